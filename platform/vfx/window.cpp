// Windows (8-bit surfaces by small integer handle), panes, locking and presenting, the palette
// and the display mode. Presenting hands the window's pixels and the current palette to the
// backend; everything else of the library draws into these surfaces.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/vfx/vfx_internal.h"

namespace {

constexpr int MAX_WINDOWS = 64; // handle 0 is "none"
// Generous: a caller that forgets to destroy its temporary panes runs long before it runs out.
constexpr int MAX_PANES = 8192;

// A zeroed block of n values from calloc: a surface this large comes as the kernel zeroed it, a
// page at a time as it is first drawn, so a window nobody draws on all over costs only the pages
// drawn (a zero-filled vector would fault in every page at creation).
template <class T> struct ZeroedBuffer {
    std::unique_ptr<T, decltype(&std::free)> block{nullptr, &std::free};

    bool Assign(size_t n) {
        block.reset(static_cast<T*>(std::calloc(n, sizeof(T))));
        return block != nullptr;
    }
    void Release() { block.reset(); }
    T* data() const { return block.get(); }
    bool empty() const { return block == nullptr; }
};

struct WindowRec {
    bool used;
    int width;
    int height;
    ZeroedBuffer<uint8_t> pixels;
    ZeroedBuffer<uint32_t> owners; // kept under the headless backend only
    // The changed-page mark: the rectangle drawn on since the window was last copied whole as a
    // frame (window coordinates, right and bottom exclusive; empty when x0 >= x1).
    int changedX0, changedY0, changedX1, changedY1;
    uint32_t frameSerial;  // of the last frame copy taken of this window (gFrameSerials)
    VfxWindow copiedFrom;  // the window this one last took a whole frame of, 0 none
    uint32_t copiedSerial; // that window's frameSerial after the copy
    bool drawnSinceCopy;   // drawn on by anything but that copy since
};

WindowRec gWindows[MAX_WINDOWS];
VfxPaneRec gPanePool[MAX_PANES];
bool gPaneUsed[MAX_PANES];
uint8_t gPalette[768];
std::string gDisplayTitle; // empty: the backend keeps the title the window has
VfxClipRec gDrawClip{};    // window 0: none
VfxWindow gPresentedWindow = 0;
uint64_t gPresentCount = 0;
uint32_t gFrameSerials = 0; // frame copies taken of any window: each copy's serial is its own

bool FindSurface(VfxWindow window, VfxSurfaceRec* out) {
    if (window <= 0 || window >= MAX_WINDOWS || !gWindows[window].used) return false;
    WindowRec& w = gWindows[window];
    *out = {w.pixels.data(), w.width, w.height, w.width,
            w.owners.empty() ? nullptr : w.owners.data()};
    return true;
}

// The frame the window holds goes out before anything draws on it or reads it.
void SendWaitingFrame(VfxWindow window) {
    if (window == gPresentedWindow && window != 0 && backend::PresentPending())
        backend::FlushPresent();
}

} // namespace

uint32_t gVfxDrawOwner = 0;

bool VfxFindSurface(VfxWindow window, VfxSurfaceRec* out) {
    SendWaitingFrame(window);
    return FindSurface(window, out);
}

bool VfxResolvePaneArea(const VfxPaneRec* pane, VfxTargetRec* out) {
    if (!pane || !VfxFindSurface(pane->window, &out->surface)) return false;
    out->originX = pane->left;
    out->originY = pane->top;
    int64_t x0 = std::max<int64_t>(pane->left, 0);
    int64_t y0 = std::max<int64_t>(pane->top, 0);
    int64_t x1 = std::min<int64_t>(int64_t(pane->right) + 1, out->surface.width);
    int64_t y1 = std::min<int64_t>(int64_t(pane->bottom) + 1, out->surface.height);
    if (x0 >= x1 || y0 >= y1) return false;
    out->x0 = int(x0);
    out->y0 = int(y0);
    out->x1 = int(x1);
    out->y1 = int(y1);
    return true;
}

bool VfxResolvePaneUnmarked(const VfxPaneRec* pane, VfxTargetRec* out) {
    if (!VfxResolvePaneArea(pane, out)) return false;
    if (gDrawClip.window == 0 || gDrawClip.window != pane->window) return true;
    out->x0 = std::max(out->x0, gDrawClip.x0);
    out->y0 = std::max(out->y0, gDrawClip.y0);
    out->x1 = std::min(out->x1, gDrawClip.x1);
    out->y1 = std::min(out->y1, gDrawClip.y1);
    return out->x0 < out->x1 && out->y0 < out->y1;
}

bool VfxResolvePane(const VfxPaneRec* pane, VfxTargetRec* out) {
    if (!VfxResolvePaneUnmarked(pane, out)) return false;
    VfxMarkChanged(pane->window, out->x0, out->y0, out->x1, out->y1);
    return true;
}

void VfxMarkDrawn(VfxWindow window, const VfxTargetRec& t, int64_t x0, int64_t y0, int64_t x1,
                  int64_t y1) {
    x0 = std::max<int64_t>(x0, t.x0), y0 = std::max<int64_t>(y0, t.y0);
    x1 = std::min<int64_t>(x1, t.x1), y1 = std::min<int64_t>(y1, t.y1);
    if (x0 < x1 && y0 < y1) VfxMarkChanged(window, int(x0), int(y0), int(x1), int(y1));
}

void VfxMarkChanged(VfxWindow window, int x0, int y0, int x1, int y1) {
    if (window <= 0 || window >= MAX_WINDOWS || !gWindows[window].used || x0 >= x1 || y0 >= y1)
        return;
    WindowRec& w = gWindows[window];
    w.drawnSinceCopy = true;
    if (w.changedX0 >= w.changedX1 || w.changedY0 >= w.changedY1) {
        w.changedX0 = x0, w.changedY0 = y0, w.changedX1 = x1, w.changedY1 = y1;
        return;
    }
    w.changedX0 = std::min(w.changedX0, x0);
    w.changedY0 = std::min(w.changedY0, y0);
    w.changedX1 = std::max(w.changedX1, x1);
    w.changedY1 = std::max(w.changedY1, y1);
}

bool VfxCopyFrame(const VfxPaneRec* source, int sx, int sy, const VfxPaneRec* target, int tx,
                  int ty, int transparent) {
    VfxSurfaceRec s, t;
    if (!source || !target || sx != 0 || sy != 0 || tx != 0 || ty != 0 ||
        (transparent >= 0 && transparent <= 255) || source->window == target->window ||
        gDrawClip.window == target->window || !FindSurface(source->window, &s) ||
        !FindSurface(target->window, &t) || s.width != t.width || s.height != t.height ||
        source->left != 0 || source->top != 0 || target->left != 0 || target->top != 0 ||
        source->right < s.width - 1 || source->bottom < s.height - 1 ||
        target->right < t.width - 1 || target->bottom < t.height - 1)
        return false;
    WindowRec& from = gWindows[source->window];
    WindowRec& to = gWindows[target->window];
    int x0 = 0, y0 = 0, x1 = s.width, y1 = s.height;
    if (to.copiedFrom == source->window && to.copiedSerial == from.frameSerial &&
        !to.drawnSinceCopy) {
        // The target holds the source as it was at the last copy: only what changed since goes.
        x0 = std::max(from.changedX0, 0), y0 = std::max(from.changedY0, 0);
        x1 = std::min(from.changedX1, s.width), y1 = std::min(from.changedY1, s.height);
    }
    for (int y = y0; x0 < x1 && y < y1; ++y) {
        const size_t at = size_t(y) * size_t(s.pitch) + size_t(x0);
        const size_t into = size_t(y) * size_t(t.pitch) + size_t(x0);
        std::memcpy(t.pixels + into, s.pixels + at, size_t(x1 - x0));
        if (t.owners && s.owners)
            std::memcpy(t.owners + into, s.owners + at, size_t(x1 - x0) * sizeof(uint32_t));
        else if (t.owners)
            std::fill_n(t.owners + into, size_t(x1 - x0), gVfxDrawOwner);
    }
    VfxMarkChanged(target->window, x0, y0, x1, y1);
    from.changedX0 = from.changedY0 = from.changedX1 = from.changedY1 = 0;
    from.frameSerial = ++gFrameSerials;
    to.copiedFrom = source->window;
    to.copiedSerial = from.frameSerial;
    to.drawnSinceCopy = false;
    return true;
}

VfxClipRec VfxSetDrawClip(const VfxClipRec& clip) {
    const VfxClipRec old = gDrawClip;
    gDrawClip = clip;
    return old;
}

VfxWindow VfxCreateWindow(int width, int height) {
    if (width <= 0 || height <= 0 || width > VFX_MAX_SIDE || height > VFX_MAX_SIDE) return 0;
    for (int h = 1; h < MAX_WINDOWS; ++h) {
        if (gWindows[h].used) continue;
        WindowRec& w = gWindows[h];
        const size_t n = size_t(width) * size_t(height);
        if (!w.pixels.Assign(n)) return 0;
        // Only the script harness asks who drew a pixel; people's runs keep no owners.
        if (backend::Current() != backend::Kind::Headless)
            w.owners.Release();
        else if (!w.owners.Assign(n)) {
            w.pixels.Release();
            return 0;
        }
        w.used = true;
        w.width = width;
        w.height = height;
        w.changedX0 = w.changedY0 = 0;
        w.changedX1 = width;
        w.changedY1 = height;
        w.copiedFrom = 0;
        w.drawnSinceCopy = true;
        w.frameSerial = ++gFrameSerials; // no copy taken of the window this handle named before
        return h;
    }
    return 0;
}

void VfxDestroyWindow(VfxWindow window) {
    if (window <= 0 || window >= MAX_WINDOWS) return;
    SendWaitingFrame(window);
    gWindows[window].used = false;
    gWindows[window].pixels.Release();
    gWindows[window].owners.Release();
    if (gPresentedWindow == window) gPresentedWindow = 0;
}

// Surfaces need no preparation beyond creation; the call stays for the game's sequence.
int VfxPrepareWindow(VfxWindow window, int, int) {
    VfxSurfaceRec s;
    return FindSurface(window, &s) ? 1 : 0;
}

VfxPane VfxCreatePane(VfxWindow window, int x0, int y0, int x1, int y1) {
    VfxSurfaceRec s;
    if (!FindSurface(window, &s)) return nullptr;
    for (int i = 0; i < MAX_PANES; ++i) {
        if (gPaneUsed[i]) continue;
        gPaneUsed[i] = true;
        gPanePool[i] = {window, x0, y0, x1, y1};
        return &gPanePool[i];
    }
    return nullptr;
}

// Records the game built itself are not the library's to free.
void VfxDestroyPane(VfxPane pane) {
    if (pane < gPanePool || pane >= gPanePool + MAX_PANES) return;
    gPaneUsed[pane - gPanePool] = false;
}

int VfxLockWindow(VfxWindow window, int) {
    VfxSurfaceRec s;
    return FindSurface(window, &s) ? 1 : 0;
}

int VfxUnlockWindow(VfxWindow window, int show) {
    VfxSurfaceRec s;
    if (!FindSurface(window, &s)) return 0;
    if (show) {
        // Another window's frame waiting goes out first; this one's is replaced.
        if (window != gPresentedWindow) SendWaitingFrame(gPresentedWindow);
        backend::RequestPresent(s.pixels, s.width, s.height, s.pitch, gPalette);
        gPresentedWindow = window;
        ++gPresentCount;
    }
    return 1;
}

uint32_t VfxSetDrawOwner(uint32_t owner) {
    const uint32_t old = gVfxDrawOwner;
    gVfxDrawOwner = owner;
    return old;
}

int64_t VfxClaimPaneArea(VfxPane pane, int x0, int y0, int x1, int y1) {
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t)) return 0;
    const int64_t l = std::max<int64_t>(t.x0, t.originX + x0);
    const int64_t r = std::min<int64_t>(t.x1, t.originX + x1);
    const int64_t top = std::max<int64_t>(t.y0, t.originY + y0);
    const int64_t bottom = std::min<int64_t>(t.y1, t.originY + y1);
    if (l >= r || top >= bottom) return 0;
    for (int64_t y = top; y < bottom; ++y) VfxOwnRun(t.surface, l, y, r - l);
    return (r - l) * (bottom - top);
}

void VfxNoteWindowDrawn(VfxWindow window, int x0, int y0, int x1, int y1) {
    VfxSurfaceRec s;
    if (!VfxFindSurface(window, &s) || !s.owners) return;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, s.width), y1 = std::min(y1, s.height);
    VfxMarkChanged(window, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) VfxOwnRun(s, x0, y, x1 - x0);
}

uint64_t VfxPresentCount() {
    return gPresentCount;
}

const uint32_t* VfxPresentedOwners(int* width, int* height) {
    VfxSurfaceRec s;
    if (!VfxFindSurface(gPresentedWindow, &s) || !s.owners) return nullptr;
    *width = s.width;
    *height = s.height;
    return s.owners;
}

void VfxSetPaletteEntry(int index, const uint8_t* rgb, int) {
    if (index < 0 || index > 255 || !rgb) return;
    std::memcpy(gPalette + 3 * index, rgb, 3);
}

const uint8_t* VfxCurrentPalette() {
    return gPalette;
}

void VfxSetDisplayTitle(const char* title) {
    gDisplayTitle = title ? title : "";
}

int VfxSetDisplayMode(int width, int height, int bits, int windowed, int) {
    if (bits != 8 || width <= 0 || height <= 0) return 0;
    const char* title = gDisplayTitle.empty() ? nullptr : gDisplayTitle.c_str();
    return backend::OpenWindow(title, width, height, windowed == 0) ? 1 : 0;
}

uint8_t* VfxWindowPixels(VfxWindow window, int* width, int* height, int* pitch) {
    VfxSurfaceRec s;
    if (!VfxFindSurface(window, &s)) return nullptr;
    // The caller may draw anywhere through the pointer.
    VfxMarkChanged(window, 0, 0, s.width, s.height);
    if (width) *width = s.width;
    if (height) *height = s.height;
    if (pitch) *pitch = s.pitch;
    return s.pixels;
}
