// Shapes unpacked into plain bitmaps for the transformed draws, and the store that keeps those of
// registered tables for later draws: one arena of bounded size, filled in order and emptied whole
// when full; an entry goes when its table's buffer is registered again or forgotten.

#include <cstring>
#include <vector>

#include "platform/vfx/vfx_internal.h"

namespace {

constexpr size_t UNPACKED_ARENA_BYTES = size_t(8) << 20;
constexpr size_t UNPACKED_SHAPE_MAX = size_t(256) << 10; // larger shapes are not unpacked whole
constexpr int UNPACKED_SLOTS = 2048;

struct UnpackedShapeRec {
    const void* table;
    int n;
    const uint8_t* rows;
    int width, height;
    size_t at;
};

UnpackedShapeRec gUnpacked[UNPACKED_SLOTS];
std::vector<uint8_t> gArena;
size_t gArenaUsed = 0;

size_t Slot(const void* table, int n) {
    const uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(table)) ^ uint64_t(n) * 0x9E3779B1u;
    return size_t((key * 0x9E3779B97F4A7C15ull) >> 40) % UNPACKED_SLOTS;
}

void Unpack(const VfxShapeRec& s, uint8_t* out) {
    std::memset(out, 255, size_t(s.width) * size_t(s.height));
    const uint8_t* row = s.rows;
    for (int y = 0; y < s.height; ++y) {
        size_t rowBytes = VfxGetU16(row);
        const uint8_t* run = row + 2;
        row = run + rowBytes;
        uint8_t* line = out + size_t(y) * size_t(s.width);
        int x = 0;
        while (run < row) {
            x += run[0];
            int count = run[1];
            std::memcpy(line + x, run + 2, size_t(count));
            run += 2 + count;
            x += count;
        }
    }
}

} // namespace

void VfxDropUnpackedShapes(const void* base, size_t bytes) {
    const uintptr_t from = reinterpret_cast<uintptr_t>(base);
    for (UnpackedShapeRec& u : gUnpacked)
        if (u.table && reinterpret_cast<uintptr_t>(u.table) - from < bytes) u = {};
}

const uint8_t* VfxUnpackedShape(const void* table, int n, const VfxShapeRec& s) {
    static std::vector<uint8_t> scratch;
    const size_t bytes = size_t(s.width) * size_t(s.height);
    // An entry is kept only for a registered buffer and goes when the buffer is forgotten.
    UnpackedShapeRec& kept = gUnpacked[Slot(table, n)];
    if (kept.table == table && kept.n == n && kept.rows == s.rows && kept.width == s.width &&
        kept.height == s.height)
        return gArena.data() + kept.at;
    if (bytes > UNPACKED_SHAPE_MAX) return nullptr;
    if (VfxImageBytesFrom(s.rows) == SIZE_MAX) {
        scratch.resize(bytes);
        Unpack(s, scratch.data());
        return scratch.data();
    }
    if (gArena.empty()) gArena.resize(UNPACKED_ARENA_BYTES);
    if (UNPACKED_ARENA_BYTES - gArenaUsed < bytes) {
        for (UnpackedShapeRec& u : gUnpacked) u = {};
        gArenaUsed = 0;
    }
    kept = {table, n, s.rows, s.width, s.height, gArenaUsed};
    gArenaUsed += bytes;
    uint8_t* out = gArena.data() + kept.at;
    Unpack(s, out);
    return out;
}
