// Counting the enemies a unit sees (see count_spotted_enemies.h).
#include "ai/count_spotted_enemies.h"

#include "gamedata/game_state.h"

// Not built yet. Counts the seen enemy units on the map up to Routed; remembers no nearest one.
int16_t CountSpottedEnemies(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    int16_t count = 0;
    for (int16_t j = 0; j < gUnitCount; ++j) {
        const UnitRec& e = gUnit[j];
        if (gLosList[unit][j] == 1 && gLoc[j].x >= 0 && e.status <= UNIT_STATUS_ROUTED &&
            e.side != gLoc[unit].side)
            ++count;
    }
    return count;
}
