// Writes the shape table container around shapes already encoded by VfxMakeShapeFromPane.

#include "platform/vfx/shape_file.h"

#include <cstring>

// Sizes one buffer for the whole table up front, then fills in the tag, the count and a directory
// entry per shape as it appends the shape bytes, storing numbers low byte first on any host.
static void PutU32(uint8_t* at, uint32_t v) {
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
    at[2] = uint8_t(v >> 16);
    at[3] = uint8_t(v >> 24);
}

std::vector<uint8_t> BuildShapeTable(const std::vector<std::vector<uint8_t>>& shapes) {
    size_t total = ShapeTableHeaderBytes(shapes.size());
    for (const auto& s : shapes) total += s.size();
    std::vector<uint8_t> out(total, 0);
    std::memcpy(out.data(), SHAPE_TABLE_TAG, 4);
    PutU32(out.data() + 4, uint32_t(shapes.size()));
    // Offsets count from the table's start: shapes of 10 and 6 bytes get 24 and 34, total 40.
    size_t offset = ShapeTableHeaderBytes(shapes.size());
    for (size_t k = 0; k < shapes.size(); ++k) {
        PutU32(out.data() + 8 + 8 * k, 0);
        PutU32(out.data() + 12 + 8 * k, uint32_t(offset));
        // An empty vector's data() may be null, which memcpy must not receive even for zero bytes.
        if (!shapes[k].empty())
            std::memcpy(out.data() + offset, shapes[k].data(), shapes[k].size());
        offset += shapes[k].size();
    }
    return out;
}
