// The nearest enemy of a computer unit (see nearest_enemy.h).
#include "ai/nearest_enemy.h"

#include "combat/fire_order.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"

namespace {

// Scans the unit records once and keeps the first unit at the least distance, since a later one
// must be strictly nearer to replace it. A unit index out of range gives 999 and -1, as an empty
// search does.
int16_t Nearest(int16_t unit, bool visibleOnly, int16_t* nearest) {
    gCurrentFirer = -1;
    if (nearest) *nearest = -1;
    if (unit < 0 || unit >= MAX_UNITS) return 999;
    const int side = gLoc[unit].side;
    const int last = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    int best = 999;
    for (int16_t j = 0; j < last; ++j) {
        const UnitRec& e = gUnit[j];
        if (!e.inUse || e.side == side || e.offMapSupport || e.offMap || gLoc[j].x < 0) continue;
        if (e.status > UNIT_STATUS_PINNED) continue;
        // Each search has its own filter: the visible one drops hidden map objects but accepts
        // demolition charges, the other does the reverse.
        if (visibleOnly ? gLoc[j].hidden != 0 : e.unitClass == UNIT_CLASS_DEMOLITION) continue;
        const int d = UnitDistance(unit, j);
        if (d < best) {
            best = d;
            if (nearest) *nearest = j;
        }
    }
    return static_cast<int16_t>(best);
}

} // namespace

int16_t NearestEnemyDistance(int16_t unit) {
    return Nearest(unit, false, nullptr);
}

int16_t FindNearestEnemyUnit(int16_t unit, int16_t* nearest) {
    int16_t none = -1;
    return Nearest(unit, true, nearest ? nearest : &none);
}
