// What the drawing library's files share among themselves: the window table, the resolution of
// a pane into a clip rectangle of its window, the bounds of registered image bytes and the
// once-only damage report. Nothing outside platform/vfx includes this header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/vfx/vfx.h"

// Windows are kept within these sides so every pixel offset fits easily in 32 bits and an
// encoded shape row fits its 16-bit byte count.
constexpr int VFX_MAX_SIDE = 16384;

struct VfxSurfaceRec {
    uint8_t* pixels;
    int width;
    int height;
    int pitch;
    uint32_t* owners; // who drew each pixel (same pitch); null when the window keeps none
};

// The owner every write stamps beside its pixels (VfxSetDrawOwner).
extern uint32_t gVfxDrawOwner;

// The owners of a row of the surface, null when it keeps none.
inline uint32_t* VfxOwnerRow(const VfxSurfaceRec& s, int64_t y) {
    return s.owners ? s.owners + size_t(y) * size_t(s.pitch) : nullptr;
}
// Stamps n pixels of a row from x on with the current owner.
inline void VfxOwnRun(const VfxSurfaceRec& s, int64_t x, int64_t y, int64_t n) {
    if (!s.owners || n <= 0) return;
    uint32_t* o = s.owners + size_t(y) * size_t(s.pitch) + size_t(x);
    for (int64_t k = 0; k < n; ++k) o[k] = gVfxDrawOwner;
}

// A pane resolved for drawing: the window's surface, the window position of the pane's (0, 0),
// and the clip rectangle (pane within window) in window coordinates, right and bottom exclusive.
struct VfxTargetRec {
    VfxSurfaceRec surface;
    int64_t originX;
    int64_t originY;
    int x0;
    int y0;
    int x1;
    int y1;
};

// The window's surface for drawing or reading. A window whose frame waits to go out sends it
// first (VfxCopyFrame, which puts the next frame in its place, does not).
bool VfxFindSurface(VfxWindow window, VfxSurfaceRec* out);
// Notes that the rectangle (window coordinates, right and bottom exclusive) of the window was
// drawn on: the changed-page mark, which drawing through a pane sets (VfxResolvePane).
void VfxMarkChanged(VfxWindow window, int x0, int y0, int x1, int y1);
// A copy of the whole of one window onto the whole of another of its size at (0, 0), with no
// transparent colour (the present's copy of the drawing page): copies only what was drawn on the
// source since the last such copy between the two, when the target was not drawn on since, and
// clears the source's mark. False, and nothing done, when the copy is not of that kind.
bool VfxCopyFrame(const VfxPaneRec* source, int sx, int sy, const VfxPaneRec* target, int tx,
                  int ty, int transparent);
// False when the pane is null, its window does not exist or nothing of it lies on the window (for
// drawing: within the draw clip of its window, if one is set). Reading pixels, the source of a copy
// and making shapes take the pane's whole area.
bool VfxResolvePane(const VfxPaneRec* pane, VfxTargetRec* out);
bool VfxResolvePaneArea(const VfxPaneRec* pane, VfxTargetRec* out);
// VfxResolvePane for a drawing that marks only the rectangle it draws on (VfxMarkDrawn: window
// coordinates, right and bottom exclusive, cut to the target's clip) instead of the whole pane.
bool VfxResolvePaneUnmarked(const VfxPaneRec* pane, VfxTargetRec* out);
void VfxMarkDrawn(VfxWindow window, const VfxTargetRec& t, int64_t x0, int64_t y0, int64_t x1,
                  int64_t y1);

// Bytes that may be read from p on: to the end of the registered buffer holding p, or SIZE_MAX
// when p lies in no registered buffer (the image is then read as it stands).
size_t VfxImageBytesFrom(const void* p);
// Drops everything the library keeps about images lying in [base, base + bytes) (found shapes,
// counted tables, unpacked shapes, font bounds): called whenever a buffer is registered or
// forgotten, since the owner frees it afterwards and another image may later sit at the same
// address.
void VfxDropImageCaches(const void* base, size_t bytes);
void VfxDropUnpackedShapes(const void* base, size_t bytes);
void VfxDropFontBounds(const void* base, size_t bytes);
// Says once per image address on stderr that the image is damaged and is not drawn.
void VfxReportDamaged(const void* image, const char* kind, const char* why);

// One shape of a table, checked whole against the table's bounds: its rows start at `rows`
// (the format is in platform/vfx/shape_file.h).
struct VfxShapeRec {
    const uint8_t* rows;
    int width;
    int height;
    int xOrigin;
    int yOrigin;
    bool opaque; // no pixel of its runs is 255, so a plain draw copies each run whole
};
// False when the table is damaged (said once) or has no shape n. A shape of a registered buffer
// is checked once and kept until its buffer is forgotten.
bool VfxFindShape(const void* table, int n, VfxShapeRec* out);
// Shape n of the table as a plain bitmap, width * height bytes, 255 where transparent; kept for
// later draws (within a bounded amount of memory) when the table lies in a registered buffer;
// null for a shape above 256 KB unpacked, which the caller reads row by row instead.
const uint8_t* VfxUnpackedShape(const void* table, int n, const VfxShapeRec& s);

// Turned or scaled shapes of registered tables, each drawn once into a shape of its own (runs as
// in shape_file.h, origin at the anchor) and kept within a bounded amount of memory; an entry
// goes when its table's buffer is registered again or forgotten. Null when none is kept, or when
// the drawn bitmap cannot be kept (too large, or runs past a 16-bit row).
constexpr size_t TURNED_SHAPE_MAX_BYTES = size_t(64) << 10;
const VfxShapeRec* VfxTurnedShape(const void* table, int n, const VfxShapeRec& s, int rotation,
                                  int32_t xScale, int32_t yScale);
const VfxShapeRec* VfxKeepTurnedShape(const void* table, int n, const VfxShapeRec& s, int rotation,
                                      int32_t xScale, int32_t yScale, const uint8_t* bitmap,
                                      int width, int height, int xOrigin, int yOrigin);
void VfxDropTurnedShapes(const void* base, size_t bytes);

inline uint16_t VfxGetU16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t VfxGetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
