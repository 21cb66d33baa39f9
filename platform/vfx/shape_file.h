// The shape table container ("01.1", a 32-bit count, per shape {0, offset}, then the shapes) and
// the writer that puts encoded shapes (from VfxMakeShapeFromPane) into one. The data kit and the
// zoomed terrain builder write files with it; the drawing library reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr char SHAPE_TABLE_TAG[4] = {'0', '1', '.', '1'};
// Bytes before the first shape of a table of n shapes.
constexpr size_t ShapeTableHeaderBytes(size_t n) {
    return 8 + 8 * n;
}

// One encoded shape starts with this header; rows follow, each a 16-bit byte count and then
// pairs of (transparent pixels to skip, literal pixels) with the literal pixels after each pair.
// Transparent runs longer than 255 continue in a pair with no literal pixels.
struct ShapeHeaderRec {
    uint16_t width;
    uint16_t height;
    int16_t xOrigin; // the hot spot inside the bitmap, drawn at the point given to VfxDrawShape
    int16_t yOrigin;
};
static_assert(sizeof(ShapeHeaderRec) == 8);

// The container of the shapes in order, header plus data with no padding; an empty shape keeps
// its directory entry with the offset of the next shape.
std::vector<uint8_t> BuildShapeTable(const std::vector<std::vector<uint8_t>>& shapes);
