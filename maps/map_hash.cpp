// The map hash (see map_hash.h): FNV-1a over the tables in a fixed order.
#include "maps/map_hash.h"

#include "gamedata/game_state.h"

namespace {

// Folds the map's size, hex fields, tile planes, flags and victory hexes into one running 64-bit
// value, byte by byte. Each step depends on the value before it, so reordering, adding or dropping
// an Add call changes every hash.
struct HashRec {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* data, int bytes) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        for (int i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
};

} // namespace

uint64_t HashMapTables() {
    HashRec r;
    // Only the table length is clamped, to keep the reads inside the tables; the size itself is
    // hashed as it stands.
    const int w = gMaxX < 0 ? 0 : (gMaxX > MAP_MAX_X ? MAP_MAX_X : gMaxX);
    const int n = w * MAP_COLUMN_STRIDE;
    r.Add(&gMaxX, sizeof gMaxX);
    r.Add(&gMaxY, sizeof gMaxY);
    for (int i = 0; i < n; ++i) {
        // Fields go in singly, so the mark, smoke and label of a hex and any padding stay out.
        const HexRec& hex = gBlock[i];
        r.Add(&hex.height, sizeof hex.height);
        r.Add(&hex.obstacleHeight, sizeof hex.obstacleHeight);
        r.Add(&hex.density, sizeof hex.density);
        r.Add(&hex.flags, sizeof hex.flags);
    }
    r.Add(gTerrain, n * 2);
    r.Add(gRiver, n * 2);
    r.Add(gRoad, n * 2);
    r.Add(gPaved, n * 2);
    r.Add(gField, n * 2);
    r.Add(gTerId, n * 2);
    r.Add(gMapFlags, sizeof gMapFlags);
    r.Add(gScenario.vhX, sizeof gScenario.vhX);
    r.Add(gScenario.vhY, sizeof gScenario.vhY);
    return r.h;
}
