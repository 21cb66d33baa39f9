// The store of turned and scaled shapes (see vfx_internal.h): one arena of bounded size, filled
// in order and emptied whole when full, and a slot table keyed by shape, turn and scales.

#include <cstring>
#include <vector>

#include "platform/vfx/vfx_internal.h"

namespace {

// The arena is sized once, on the first keep, and never grows, so row pointers into it stay good
// until it is emptied.
constexpr size_t TURNED_ARENA_BYTES = size_t(16) << 20;
constexpr int TURNED_SLOTS = 8192;

struct TurnedShapeRec {
    const void* table;
    int n;
    // Compared by address, not by content.
    const uint8_t* sourceRows; // the source shape, checked again on every look-up
    int sourceWidth, sourceHeight;
    int rotation;
    int32_t xScale, yScale;
    VfxShapeRec turned; // rows point into the arena
};

TurnedShapeRec gTurned[TURNED_SLOTS];
std::vector<uint8_t> gArena;
size_t gArenaUsed = 0;

// The remainder keeps the sign of a negative angle, so -900 becomes 2700, while 4500 becomes 900.
// Look-up and keep both pass through here, so equal turns share one key.
int NormalTurn(int rotation) {
    const int r = rotation % 3600;
    return r < 0 ? r + 3600 : r;
}

// Each key has just one slot: two keys that land on the same one displace each other, and the
// later keep wins.
size_t Slot(const void* table, int n, int rotation, int32_t xScale, int32_t yScale) {
    uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(table));
    key = key * 31 + uint64_t(uint32_t(n));
    key = key * 31 + uint64_t(uint32_t(rotation));
    key = key * 31 + uint64_t(uint32_t(xScale));
    key = key * 31 + uint64_t(uint32_t(yScale));
    return size_t((key * 0x9E3779B97F4A7C15ull) >> 40) % TURNED_SLOTS;
}

// Different keys can share a slot, so the whole key is compared, along with the source's rows and
// size.
bool Matches(const TurnedShapeRec& k, const void* table, int n, const VfxShapeRec& s, int rotation,
             int32_t xScale, int32_t yScale) {
    return k.table == table && k.n == n && k.sourceRows == s.rows && k.sourceWidth == s.width &&
           k.sourceHeight == s.height && k.rotation == rotation && k.xScale == xScale &&
           k.yScale == yScale;
}

// Low byte first, the order VfxGetU16 reads.
void PutU16(std::vector<uint8_t>& out, size_t at, size_t value) {
    out[at] = uint8_t(value & 0xFF);
    out[at + 1] = uint8_t(value >> 8);
}

// Encodes a bitmap (255 transparent) as shape rows; false when a row passes 16 bits.
bool EncodeRows(const uint8_t* bitmap, int width, int height, std::vector<uint8_t>& out) {
    out.clear();
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = bitmap + size_t(y) * size_t(width);
        const size_t start = out.size();
        // Room for the row's byte count, known only once its runs are written.
        out.push_back(0);
        out.push_back(0);
        int x = 0;
        while (x < width) {
            int skip = 0;
            while (x < width && line[x] == 255) ++x, ++skip;
            if (x >= width) break; // trailing transparency needs no pair
            // A skip must fit one byte, so longer gaps are split with empty runs: 600 gives (255,
            // 0), (255, 0), then a skip of 90.
            while (skip > 255) {
                out.push_back(255);
                out.push_back(0);
                skip -= 255;
            }
            // A run of 300 drawn pixels becomes one of 255 and, on the next pass, one of 45 with
            // skip 0.
            int count = 0;
            while (x + count < width && line[x + count] != 255 && count < 255) ++count;
            out.push_back(uint8_t(skip));
            out.push_back(uint8_t(count));
            out.insert(out.end(), line + x, line + x + count);
            x += count;
        }
        const size_t rowBytes = out.size() - start - 2;
        if (rowBytes > 0xFFFF) return false;
        PutU16(out, start, rowBytes);
    }
    return true;
}

} // namespace

// The result points into the slot table, so a later keep or drop may overwrite or clear it; use it
// before then.
const VfxShapeRec* VfxTurnedShape(const void* table, int n, const VfxShapeRec& s, int rotation,
                                  int32_t xScale, int32_t yScale) {
    rotation = NormalTurn(rotation);
    const TurnedShapeRec& kept = gTurned[Slot(table, n, rotation, xScale, yScale)];
    if (!Matches(kept, table, n, s, rotation, xScale, yScale)) return nullptr;
    return &kept.turned;
}

const VfxShapeRec* VfxKeepTurnedShape(const void* table, int n, const VfxShapeRec& s, int rotation,
                                      int32_t xScale, int32_t yScale, const uint8_t* bitmap,
                                      int width, int height, int xOrigin, int yOrigin) {
    rotation = NormalTurn(rotation);
    static std::vector<uint8_t> encoded;
    if (!EncodeRows(bitmap, width, height, encoded) || encoded.size() > TURNED_ARENA_BYTES)
        return nullptr;
    if (gArena.empty()) gArena.resize(TURNED_ARENA_BYTES);
    if (TURNED_ARENA_BYTES - gArenaUsed < encoded.size()) {
        // Every slot goes before the arena is refilled from the start, or old entries would point
        // at another shape's rows.
        for (TurnedShapeRec& t : gTurned) t = {};
        gArenaUsed = 0;
    }
    uint8_t* rows = gArena.data() + gArenaUsed;
    if (!encoded.empty()) std::memcpy(rows, encoded.data(), encoded.size());
    gArenaUsed += encoded.size();
    TurnedShapeRec& kept = gTurned[Slot(table, n, rotation, xScale, yScale)];
    // Opaque is true because the encoder ends each run at a 255, so no run can hold one.
    kept = {table,   n,        s.rows,
            s.width, s.height, rotation,
            xScale,  yScale,   VfxShapeRec{rows, width, height, xOrigin, yOrigin, true}};
    return &kept.turned;
}

// Only the slots are cleared; their arena bytes stay taken until the arena is next emptied. The
// unsigned difference wraps to a huge value for a table below base, so one comparison checks both
// ends.
void VfxDropTurnedShapes(const void* base, size_t bytes) {
    const uintptr_t from = reinterpret_cast<uintptr_t>(base);
    for (TurnedShapeRec& t : gTurned)
        if (t.table && reinterpret_cast<uintptr_t>(t.table) - from < bytes) t = {};
}
