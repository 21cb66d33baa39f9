// Reading the "01.1" shape table container: the count, one shape's size and origin, and the
// check of a shape's rows that every drawing call relies on so it never reads past the table.

#include <cstring>

#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx_internal.h"

static bool Damaged(const void* table, const char* why) {
    VfxReportDamaged(table, "shape table", why);
    return false;
}

static int DamagedCount(const void* table, const char* why) {
    VfxReportDamaged(table, "shape table", why);
    return -1;
}

// The count of a shape table, or -1 when the header is damaged.
static int TableCount(const void* table, size_t* limit) {
    if (!table) return -1;
    const uint8_t* p = static_cast<const uint8_t*>(table);
    *limit = VfxImageBytesFrom(table);
    if (*limit < 8) return DamagedCount(table, "shorter than its header");
    if (std::memcmp(p, SHAPE_TABLE_TAG, 4) != 0) return DamagedCount(table, "no 01.1 tag");
    int32_t n = int32_t(VfxGetU32(p + 4));
    if (n < 0 || ShapeTableHeaderBytes(size_t(n)) > *limit) {
        return DamagedCount(table, "directory past the end");
    }
    return n;
}

// Walks every row: each must fit the bytes left and its runs the width, exactly.
static bool RowsFit(const uint8_t* rows, size_t bytes, int width, int height) {
    size_t at = 0;
    for (int y = 0; y < height; ++y) {
        if (bytes - at < 2) return false;
        size_t rowBytes = VfxGetU16(rows + at);
        at += 2;
        if (rowBytes > bytes - at) return false;
        const uint8_t* row = rows + at;
        size_t i = 0;
        int x = 0;
        while (i < rowBytes) {
            if (rowBytes - i < 2) return false;
            int skip = row[i], count = row[i + 1];
            i += 2;
            if (size_t(count) > rowBytes - i || x + skip + count > width) return false;
            x += skip + count;
            i += size_t(count);
        }
        at += rowBytes;
    }
    return true;
}

bool VfxFindShape(const void* table, int n, VfxShapeRec* out) {
    size_t limit = 0;
    int count = TableCount(table, &limit);
    if (count < 0 || n < 0 || n >= count) return false;
    const uint8_t* p = static_cast<const uint8_t*>(table);
    uint32_t offset = VfxGetU32(p + 12 + 8 * size_t(n));
    if (offset > limit || limit - offset < sizeof(ShapeHeaderRec)) {
        return Damaged(table, "shape past the end");
    }
    const uint8_t* s = p + offset;
    out->width = VfxGetU16(s);
    out->height = VfxGetU16(s + 2);
    out->xOrigin = int16_t(VfxGetU16(s + 4));
    out->yOrigin = int16_t(VfxGetU16(s + 6));
    out->rows = s + sizeof(ShapeHeaderRec);
    // Every row takes two bytes at least (RowsFit checks that they are there); no window is wider
    // or taller than the drawing limit, so neither is a shape.
    if (out->width > VFX_MAX_SIDE || out->height > VFX_MAX_SIDE) {
        return Damaged(table, "shape larger than the drawing limits");
    }
    if (!RowsFit(out->rows, limit - offset - sizeof(ShapeHeaderRec), out->width, out->height)) {
        return Damaged(table, "shape rows run past their bounds");
    }
    return true;
}

int VfxShapeCount(const void* table) {
    size_t limit = 0;
    int n = TableCount(table, &limit);
    return n < 0 ? 0 : n;
}

int32_t VfxShapeSize(const void* table, int n) {
    VfxShapeRec s;
    if (!VfxFindShape(table, n, &s)) return 0;
    return int32_t(uint32_t(s.width) << 16 | uint32_t(s.height));
}

int32_t VfxShapeOrigin(const void* table, int n) {
    VfxShapeRec s;
    if (!VfxFindShape(table, n, &s)) return 0;
    return int32_t(uint32_t(uint16_t(s.xOrigin)) << 16 | uint32_t(uint16_t(s.yOrigin)));
}
