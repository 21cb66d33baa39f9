// Column floods for the path search (see hex_path_guide.h). A flood reads the map's planes through
// the move cost with nobody on the map and no slope climbed, so units moving between searches
// never make it wrong; anything else on the map that changes (a mine found, a building knocked
// down) throws every flood away, as a copy of what the floods read tells.
#include "ai/hex_path_guide.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "ai/hex_path.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"

namespace {

constexpr int GUIDE_SLOTS = 8;    // kinds of mover among a side's routed units, both edges
constexpr int16_t OFF_FLOOD = -1; // the border: the flood never steps onto it

struct GuideRec {
    bool used;
    MoveCostUnitRec mover; // LeastMoveCostMover of the units it serves
    int column;
    uint32_t lastAsked;
    int32_t cost[MAP_HEX_COUNT];
};
GuideRec gGuides[GUIDE_SLOTS];
uint32_t gAskCount = 0;

// What the floods read of the map when they were made: the columns up to gSeenWidth of every
// plane the move cost reads, the hex record's flags and height apart.
int gSeenWidth = 0, gSeenHeight = 0;
uint32_t gSeenFlags[MAP_HEX_COUNT];
int16_t gSeenHexHeight[MAP_HEX_COUNT];
uint16_t gSeenTerrain[MAP_HEX_COUNT];
int16_t gSeenTerId[MAP_HEX_COUNT];
uint8_t gSeenMine[MAP_HEX_COUNT], gSeenDragon[MAP_HEX_COUNT], gSeenWire[MAP_HEX_COUNT],
    gSeenMineDetect[MAP_HEX_COUNT];

template <class T> bool SamePlane(const T* seen, const T* now, int count) {
    return std::memcmp(seen, now, sizeof(T) * static_cast<size_t>(count)) == 0;
}

bool MapAsSeen() {
    if (gSeenWidth != MapWidth() || gSeenHeight != MapHeight()) return false;
    const int count = gSeenWidth * MAP_COLUMN_STRIDE;
    if (!SamePlane(gSeenTerrain, gTerrain, count) || !SamePlane(gSeenTerId, gTerId, count) ||
        !SamePlane(gSeenMine, gMine, count) || !SamePlane(gSeenDragon, gDragon, count) ||
        !SamePlane(gSeenWire, gWire, count) || !SamePlane(gSeenMineDetect, gMineDetect, count))
        return false;
    bool same = true;
    for (int i = 0; i < count; ++i)
        same &= (gBlock[i].flags == gSeenFlags[i]) & (gBlock[i].height == gSeenHexHeight[i]);
    return same;
}

void SeeMap() {
    gSeenWidth = MapWidth();
    gSeenHeight = MapHeight();
    const int count = gSeenWidth * MAP_COLUMN_STRIDE;
    std::copy(gTerrain, gTerrain + count, gSeenTerrain);
    std::copy(gTerId, gTerId + count, gSeenTerId);
    std::copy(gMine, gMine + count, gSeenMine);
    std::copy(gDragon, gDragon + count, gSeenDragon);
    std::copy(gWire, gWire + count, gSeenWire);
    std::copy(gMineDetect, gMineDetect + count, gSeenMineDetect);
    for (int i = 0; i < count; ++i) {
        gSeenFlags[i] = gBlock[i].flags;
        gSeenHexHeight[i] = gBlock[i].height;
    }
}

bool SameMover(const MoveCostUnitRec& a, const MoveCostUnitRec& b) {
    // Two records that differ only in padding count as two movers: a flood more, never a wrong one.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The flood's scratch: the least cost of entering each hex, and one first-in-first-out list per
// cost reached (the search's open list, in the other direction and from the lowest up).
int16_t gEnterCost[MAP_HEX_COUNT];
struct FloodEntryRec {
    int32_t hex;
    int32_t next;
};
constexpr int FLOOD_CAPACITY = 7 * MAP_HEX_COUNT;
FloodEntryRec gFloodOpen[FLOOD_CAPACITY];
int32_t gFloodHead[GUIDE_OUT_OF_REACH], gFloodTail[GUIDE_OUT_OF_REACH];

// A least-cost flood outward from every inner hex of the column: a hex's cost is that of entering
// the neighbour it steps to plus that neighbour's.
void Flood(GuideRec& guide) {
    const MoveCostUnitRec& m = guide.mover;
    const int width = MapWidth(), height = MapHeight();
    std::fill(std::begin(guide.cost), std::end(guide.cost), GUIDE_OUT_OF_REACH);
    std::fill(gEnterCost, gEnterCost + width * MAP_COLUMN_STRIDE, OFF_FLOOD);
    for (int16_t x = 1; x < width - 1; ++x)
        for (int16_t y = 1; y < height - 1; ++y)
            gEnterCost[HexIndex(x, y)] = EmptyHexMoveCost(m, x, y);
    std::fill(std::begin(gFloodHead), std::end(gFloodHead), -1);
    int used = 0;
    const auto add = [&used](int32_t hex, int32_t cost) {
        gFloodOpen[used] = {hex, -1};
        if (gFloodHead[cost] < 0)
            gFloodHead[cost] = used;
        else
            gFloodOpen[gFloodTail[cost]].next = used;
        gFloodTail[cost] = used;
        ++used;
    };
    for (int y = 1; y < height - 1; ++y) {
        const int hex = HexIndex(guide.column, y);
        guide.cost[hex] = 0;
        add(hex, 0);
    }
    bool full = false;
    for (int32_t reached = 0; reached < GUIDE_OUT_OF_REACH; ++reached) {
        for (int32_t e = gFloodHead[reached]; e >= 0; e = gFloodOpen[e].next) {
            const int hex = gFloodOpen[e].hex;
            if (guide.cost[hex] != reached) continue; // reached more cheaply since
            const int32_t via = reached + gEnterCost[hex];
            const auto relax = [&](int, int next) {
                if (gEnterCost[next] == OFF_FLOOD || guide.cost[next] <= via) return;
                guide.cost[next] = via;
                // A hex enters the lists only when its cost falls, six times at most, so the lists
                // never fill; were they to, the flood would bound nothing.
                if (used < FLOOD_CAPACITY)
                    add(next, via);
                else
                    full = true;
            };
            if (via >= GUIDE_OUT_OF_REACH) continue;
            VisitHexNeighbours(hex, relax);
        }
    }
    if (full) std::fill(std::begin(guide.cost), std::end(guide.cost), 0);
}

} // namespace

const int32_t* ColumnGuide(const MoveCostUnitRec& mover, int column) {
    if (!mover.valid || column < 1 || column > MapWidth() - 2) return nullptr;
    if (!MapAsSeen()) {
        for (GuideRec& g : gGuides) g.used = false;
        SeeMap();
    }
    const MoveCostUnitRec least = LeastMoveCostMover(mover);
    ++gAskCount;
    GuideRec* slot = &gGuides[0];
    for (GuideRec& g : gGuides) {
        if (g.used && g.column == column && SameMover(g.mover, least)) {
            g.lastAsked = gAskCount;
            return g.cost;
        }
        if (!g.used || (slot->used && g.lastAsked < slot->lastAsked)) slot = &g;
    }
    slot->used = true;
    slot->mover = least;
    slot->column = column;
    slot->lastAsked = gAskCount;
    Flood(*slot);
    return slot->cost;
}

void ResetHexPathGuides() {
    for (GuideRec& g : gGuides) g.used = false;
    gSeenWidth = gSeenHeight = 0;
}
