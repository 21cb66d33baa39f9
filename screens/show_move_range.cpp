// The move range (see show_move_range.h): a depth-first search over the move costs from the unit's
// hex, re-entering a hex only with more points left than it was reached with, on a stack at most
// 222 deep. A unit that has not moved this turn may always enter one adjacent passable hex, however
// costly, and is left with 0 points there.
#include "screens/show_move_range.h"

#include <algorithm>

#include "ai/hex_path.h"
#include "battle/move_cost.h"
#include "combat/spotting_range.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "screens/clear_hex_highlights.h"
#include "shell/hex_geometry.h"

// Marks the hexes a unit can still reach by darkening the whole map and then lighting hexes again.
// ShowMoveRange settles the movement type and the points left; aircraft are then lit by plain
// distance, other units by SearchRange. The array of points left doubles as the search's record of
// visited hexes, so the map must be darkened, which resets it, before a search starts. The
// occupancy map is also built first, ahead of the move cost queries.
int16_t gMoveRangeLeft[MAP_HEX_COUNT];
int32_t gMoveRangeSteps = 0;

static constexpr int MOVE_RANGE_DEPTH = 222;
static constexpr uint32_t kWaterCrossing =
    HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_ROAD | HEX_PAVED_ROAD;

struct RangeFrameRec {
    int16_t x, y, points;
    int8_t nextDirection;
};

// -1 has to mean unreached because 0 is a real result: a hex entered with the last point.
static void DarkenWholeMap() {
    for (int x = 0; x < MapWidth(); ++x)
        for (int y = 0; y < MapHeight(); ++y) {
            HexAt(x, y)->mark = 1;
            gMoveRangeLeft[HexIndex(x, y)] = -1;
        }
}

static bool Interior(int16_t x, int16_t y) {
    return x > 0 && x < MapWidth() - 1 && y > 0 && y < MapHeight() - 1;
}

static void SearchRange(int16_t unit, int16_t points, int16_t start) {
    static RangeFrameRec stack[MOVE_RANGE_DEPTH];
    int depth = 0;
    const MapObjectRec& at = gLoc[unit];
    if (!HexOnMap(at.x, at.y)) return;
    gMoveRangeLeft[HexIndex(at.x, at.y)] = points;
    HexAt(at.x, at.y)->mark = 0;
    stack[depth++] = {at.x, at.y, points, 0};
    while (depth > 0) {
        // The stack is a fixed array, so this reference stays valid when a new frame is pushed
        // above it.
        RangeFrameRec& top = stack[depth - 1];
        if (top.nextDirection > 5) {
            --depth;
            continue;
        }
        int16_t nx = 0, ny = 0;
        StepHexInDirection(top.nextDirection++, 1, top.x, top.y, &nx, &ny);
        if (!Interior(nx, ny)) continue;
        // The cost depends on the hex being left, so the origin is set again for each step and
        // switched off when the search ends.
        gCostFromHex = {1, top.x, top.y};
        const int16_t cost = GetHexMoveCost(nx, ny, unit, 0);
        const int16_t old = gMoveRangeLeft[HexIndex(nx, ny)];
        const int16_t p = top.points;
        // The -1 test admits a first step that costs too much. With 2 points, all unspent, and a
        // cost of 5, 2 - 5 = -3 is not above -1, yet the hex is entered with 0 left.
        const bool better = p - cost > old || old == -1;
        const bool affordable = p >= cost || (p == start && cost != MOVE_COST_IMPASSABLE);
        if (!better || !affordable) continue;
        const int16_t left = static_cast<int16_t>(std::max(p - cost, 0));
        gMoveRangeLeft[HexIndex(nx, ny)] = left;
        HexAt(nx, ny)->mark = 0;
        ++gMoveRangeSteps;
        // A hex reached with 0 points is lit but not searched from.
        if (left >= 1 && depth < MOVE_RANGE_DEPTH) stack[depth++] = {nx, ny, left, 0};
    }
    gCostFromHex.set = 0;
}

void ShowMoveRange(int16_t unit) {
    gMoveRangeSteps = 0;
    if (unit < 0 || unit >= MAX_UNITS) return;
    const UnitRec& u = gUnit[unit];
    const MapObjectRec& at = gLoc[unit];
    int moveType = gUnitClassMoveType[u.unitClass];
    if (HexOnMap(at.x, at.y)) {
        const uint32_t flags = HexAt(at.x, at.y)->flags;
        // A unit with land speed standing on a bridge or road over water keeps its land movement
        // type.
        if ((flags & HEX_WATER) && u.waterSpeed > 0 && (u.speed == 0 || !(flags & kWaterCrossing)))
            moveType = MOVE_BARGE;
    }
    if (gPref[PREF_MOVE_RADIUS] == 0) {
        ClearHexHighlights();
        return;
    }
    const int allowance = moveType == MOVE_BARGE ? u.waterSpeed : u.speed;
    const int16_t points = static_cast<int16_t>(allowance - u.movePointsUsed);
    // -1 never equals the points of a frame, which are at least 1, so a unit that has moved gets
    // no free step.
    const int16_t start = u.movePointsUsed == 0 ? points : -1;
    BuildHexOccupancyMap(at.side);
    DarkenWholeMap();
    // Returning after the darkening leaves the whole map dark, the unit's own hex included.
    if (points < 1 || u.status > UNIT_STATUS_PINNED) return;
    if (moveType == MOVE_FOOT && u.status == UNIT_STATUS_PINNED) return;
    if (moveType == MOVE_AIR) {
        for (int x = 0; x < MapWidth(); ++x)
            for (int y = 0; y < MapHeight(); ++y)
                if (GetHexRange(static_cast<int16_t>(x), static_cast<int16_t>(y), at.x, at.y) <=
                    points)
                    HexAt(x, y)->mark = 0;
        return;
    }
    SearchRange(unit, points, start);
}
