// Unit questions of the end-of-turn steps (see end_turn_queries.h).
#include "battle/end_turn_queries.h"

#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"

// Answers read-only questions about a unit from the global unit, map and leader tables. Each query
// checks the index first and gives a neutral answer for a bad one: false, 0, -1, or a distance of
// 999. Those reading the hex also check that the unit's position is on the map.
bool ValidUnitIndex(int unit) {
    return unit >= 0 && unit < MAX_UNITS;
}

bool UnitOnMap(int16_t unit) {
    return ValidUnitIndex(unit) && gUnit[unit].inUse && gUnit[unit].offMap == 0;
}

int MapSideOf(int16_t unit) {
    if (!ValidUnitIndex(unit)) return -1;
    const int side = gLoc[unit].side;
    return side == 0 || side == 1 ? side : -1;
}

// A 0 may mean a bad unit, a position off the map or a hex with no flags set.
uint32_t UnitHexFlags(int16_t unit) {
    if (!ValidUnitIndex(unit) || !HexOnMap(gLoc[unit].x, gLoc[unit].y)) return 0;
    return HexAt(gLoc[unit].x, gLoc[unit].y)->flags;
}

bool UnitOnBurningHex(int16_t unit) {
    if (!ValidUnitIndex(unit) || !HexOnMap(gLoc[unit].x, gLoc[unit].y)) return false;
    return HexAt(gLoc[unit].x, gLoc[unit].y)->smoke == HEX_BURNING;
}

int16_t NearestFitEnemy(int16_t unit, bool visibleOnly, int16_t* out) {
    int16_t best = NO_ENEMY_DISTANCE, who = -1;
    if (ValidUnitIndex(unit)) {
        const int side = gUnit[unit].side;
        for (int16_t e = 0; e < gUnitCount && e < MAX_UNITS; ++e) {
            const UnitRec& enemy = gUnit[e];
            if (!enemy.inUse || enemy.side == side || enemy.offMapSupport) continue;
            if (enemy.status > UNIT_STATUS_PINNED) continue;
            // Only one of the two tests applies: with visibleOnly set, a demolition charge in
            // plain view does count as an enemy.
            if (visibleOnly ? gLoc[e].hidden == 1 : enemy.unitClass == UNIT_CLASS_DEMOLITION)
                continue;
            const int16_t d = static_cast<int16_t>(UnitDistance(unit, e));
            // Strictly nearer wins, so of two enemies at equal distance the lower index is kept.
            if (d < best) {
                best = d;
                who = e;
            }
        }
    }
    if (out) *out = who;
    return best;
}

int LeaderRally(int16_t unit) {
    if (!ValidUnitIndex(unit)) return 0;
    const int16_t leader = gUnit[unit].leader;
    // The leader index is checked at both ends, so a unit without a leader never reads outside the
    // table.
    return leader >= 0 && leader < MAX_LEADERS ? gLeader[leader].rally : 0;
}
