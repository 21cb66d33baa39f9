// Counting the enemies a unit sees (see count_spotted_enemies.h).
#include "ai/count_spotted_enemies.h"

#include "combat/spotting_range.h"
#include "gamedata/game_state.h"

// One pass over the unit table counts enemies whose spotting entry is exactly 1 while keeping the
// smallest distance so far. The nearest result is set to -1 before the unit index is checked, so
// an invalid unit returns 0 with a defined result.
int16_t CountSpottedEnemies(int16_t unit, int16_t* nearest) {
    if (nearest) *nearest = -1;
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    int16_t count = 0;
    uint16_t best = 0xffff;
    const int last = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int16_t j = 0; j < last; ++j) {
        const UnitRec& e = gUnit[j];
        if (gLosList[unit][j] != 1 || gLoc[j].x < 0 || e.status > UNIT_STATUS_ROUTED ||
            e.side == gLoc[unit].side)
            continue;
        ++count;
        const uint16_t d = UnitDistance(unit, j);
        if (d < best) {
            best = d;
            if (nearest) *nearest = j;
        }
    }
    return count;
}
