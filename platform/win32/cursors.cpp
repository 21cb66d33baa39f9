// Cursors and icons: the system cursors by id, .cur and .ico files loaded through the game-folder
// resolver, and SetCursor handing the image to the backend (made into a backend cursor once).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/paths/paths.h"
#include "platform/win32/cursor_kinds.h"
#include "platform/win32/icon_file.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_internal.h"

namespace {

constexpr int MAX_IMAGES = 64;
constexpr size_t MAX_FILE_BYTES = 1 << 20;
constexpr uintptr_t IMAGE_HANDLE_BASE = 0x6100;

struct ImageRec {
    bool used;
    int systemCursor; // CURSOR_* for system cursors, -1 for images from files
    win32::IconImageRec image;
    int backendCursor; // 0 until first set
};

ImageRec gImages[MAX_IMAGES];
HCURSOR gCurrentCursor = nullptr;

HANDLE HandleOf(int index) {
    return reinterpret_cast<HANDLE>(IMAGE_HANDLE_BASE + uintptr_t(index));
}

ImageRec* FindImage(HANDLE handle) {
    uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    if (value < IMAGE_HANDLE_BASE || value >= IMAGE_HANDLE_BASE + MAX_IMAGES) return nullptr;
    ImageRec& rec = gImages[value - IMAGE_HANDLE_BASE];
    return rec.used ? &rec : nullptr;
}

int NewImage() {
    for (int i = 0; i < MAX_IMAGES; ++i)
        if (!gImages[i].used) return i;
    return -1;
}

// The game builds these names from its root folder; a name below the root is taken relative
// to it before it goes through the resolver.
std::string GamePathOf(const char* name) {
    std::string path = name;
    const std::string& root = paths::GameRoot();
    if (!root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
        (path[root.size()] == '\\' || path[root.size()] == '/'))
        path.erase(0, root.size());
    return path;
}

bool ReadImageFile(const char* name, std::vector<uint8_t>* bytes) {
    return paths::ReadWholeFile(GamePathOf(name).c_str(), bytes, MAX_FILE_BYTES) ==
               paths::READ_FILE_OK &&
           !bytes->empty();
}

} // namespace

namespace win32 {

bool ImagePixels(HANDLE image, const uint8_t** rgba, int* width, int* height) {
    ImageRec* rec = FindImage(image);
    if (rec == nullptr || rec->systemCursor >= 0) return false;
    *rgba = rec->image.rgba.data();
    *width = rec->image.width;
    *height = rec->image.height;
    return true;
}

} // namespace win32

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    int kind;
    switch (reinterpret_cast<uintptr_t>(name)) {
    case 32512:
        kind = CURSOR_ARROW;
        break;
    case 32514:
        kind = CURSOR_HOURGLASS;
        break;
    case 32515:
        kind = CURSOR_GUNSIGHT;
        break;
    default:
        return nullptr;
    }
    // One handle per system cursor, as Windows shares them.
    for (int i = 0; i < MAX_IMAGES; ++i)
        if (gImages[i].used && gImages[i].systemCursor == kind)
            return static_cast<HCURSOR>(HandleOf(i));
    int index = NewImage();
    if (index < 0) return nullptr;
    gImages[index] = ImageRec{true, kind, {}, 0};
    return static_cast<HCURSOR>(HandleOf(index));
}

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int cx, int, UINT flags) {
    if (name == nullptr || !(flags & LR_LOADFROMFILE) ||
        (type != IMAGE_CURSOR && type != IMAGE_ICON))
        return nullptr;
    std::vector<uint8_t> bytes;
    win32::IconImageRec image;
    if (!ReadImageFile(name, &bytes) ||
        !win32::DecodeIconFile(bytes.data(), bytes.size(), cx, &image))
        return nullptr;
    int index = NewImage();
    if (index < 0) return nullptr;
    gImages[index] = ImageRec{true, -1, std::move(image), 0};
    return HandleOf(index);
}

// A null cursor shows the arrow rather than none, so a missing cursor file never leaves the
// player without a pointer.
HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR before = gCurrentCursor;
    gCurrentCursor = cursor;
    ImageRec* rec = FindImage(cursor);
    if (rec == nullptr) {
        backend::SetCursorImage(CURSOR_ARROW);
    } else if (rec->systemCursor >= 0) {
        backend::SetCursorImage(rec->systemCursor);
    } else {
        if (rec->backendCursor == 0)
            rec->backendCursor =
                backend::CreateCursor(rec->image.rgba.data(), rec->image.width, rec->image.height,
                                      rec->image.hotX, rec->image.hotY);
        backend::SetCursorImage(rec->backendCursor != 0 ? rec->backendCursor : CURSOR_ARROW);
    }
    return before;
}
