// Reading the "01.1" shape table container: the count, one shape's size and origin, and the
// check of a shape's rows that every drawing call relies on so it never reads past the table.

#include <cstdint>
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

// Tables and shapes of registered buffers already checked, each kept with the bytes it was
// checked from, so that a draw needs no search of the registry and no walk of the rows. An entry
// is dropped when its buffer is registered or forgotten (VfxDropImageCaches); until then the
// buffer's bytes are the owner's and may be read.
struct CountedTableRec {
    const void* table;
    size_t limit;
    int count;
};
struct FoundShapeRec {
    const void* table;
    int n;
    int count; // of the table when the shape was checked
    uint32_t offset;
    VfxShapeRec shape;
    uint8_t header[sizeof(ShapeHeaderRec)];
};
constexpr int COUNTED_TABLES = 256, FOUND_SHAPES = 4096;
static CountedTableRec gCountedTables[COUNTED_TABLES];
static FoundShapeRec gFoundShapes[FOUND_SHAPES];

static size_t Slot(const void* table, int n, int slots) {
    const uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(table)) ^ uint64_t(n) * 0x9E3779B1u;
    return size_t((key * 0x9E3779B97F4A7C15ull) >> 40) % size_t(slots);
}

static bool Within(const void* p, const void* base, size_t bytes) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(p), from = reinterpret_cast<uintptr_t>(base);
    return at >= from && at - from < bytes;
}

void VfxDropImageCaches(const void* base, size_t bytes) {
    for (CountedTableRec& c : gCountedTables)
        if (c.table && Within(c.table, base, bytes)) c = {};
    for (FoundShapeRec& f : gFoundShapes)
        if (f.table && Within(f.table, base, bytes)) f = {};
    VfxDropUnpackedShapes(base, bytes);
    VfxDropTurnedShapes(base, bytes);
    VfxDropFontBounds(base, bytes);
}

static int CheckedTableCount(const void* table, size_t* limit);

// The count of a shape table, or -1 when the header is damaged.
static int TableCount(const void* table, size_t* limit) {
    if (!table) return -1;
    CountedTableRec& kept = gCountedTables[Slot(table, 0, COUNTED_TABLES)];
    const uint8_t* p = static_cast<const uint8_t*>(table);
    if (kept.table == table && int32_t(VfxGetU32(p + 4)) == kept.count &&
        std::memcmp(p, SHAPE_TABLE_TAG, 4) == 0) {
        *limit = kept.limit;
        return kept.count;
    }
    const int count = CheckedTableCount(table, limit);
    if (count >= 0 && *limit != SIZE_MAX) kept = {table, *limit, count};
    return count;
}

static int CheckedTableCount(const void* table, size_t* limit) {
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

// Walks every row: each must fit the bytes left and its runs the width, exactly. *opaque says
// whether no run holds the transparent key 255.
static bool RowsFit(const uint8_t* rows, size_t bytes, int width, int height, bool* opaque) {
    *opaque = true;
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
            if (*opaque && std::memchr(row + i, 255, size_t(count))) *opaque = false;
            x += skip + count;
            i += size_t(count);
        }
        at += rowBytes;
    }
    return true;
}

bool VfxFindShape(const void* table, int n, VfxShapeRec* out) {
    if (!table || n < 0) return false;
    const uint8_t* p = static_cast<const uint8_t*>(table);
    // A shape kept from this table with the count, directory entry and header it was checked with
    // needs no look at the table's own entry: the count it holds still admits n.
    FoundShapeRec& kept = gFoundShapes[Slot(table, n, FOUND_SHAPES)];
    if (kept.table == table && kept.n == n && int32_t(VfxGetU32(p + 4)) == kept.count &&
        std::memcmp(p, SHAPE_TABLE_TAG, 4) == 0 &&
        VfxGetU32(p + 12 + 8 * size_t(n)) == kept.offset &&
        std::memcmp(p + kept.offset, kept.header, sizeof kept.header) == 0) {
        *out = kept.shape;
        return true;
    }
    size_t limit = 0;
    int count = TableCount(table, &limit);
    if (count < 0 || n >= count) return false;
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
    if (!RowsFit(out->rows, limit - offset - sizeof(ShapeHeaderRec), out->width, out->height,
                 &out->opaque)) {
        return Damaged(table, "shape rows run past their bounds");
    }
    if (limit != SIZE_MAX) {
        kept = {table, n, count, offset, *out, {}};
        std::memcpy(kept.header, s, sizeof kept.header);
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
