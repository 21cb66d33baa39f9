// Unit queries (see unit_queries.h).
#include "battle/unit_queries.h"

#include "gamedata/game_state.h"

int16_t FindLiveUnitAtHex(int16_t x, int16_t y) {
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int16_t i = 0; i < count; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.inUse && u.men > 0 && u.status < UNIT_STATUS_ABANDONED && gLoc[i].x == x &&
            gLoc[i].y == y)
            return i;
    }
    return -1;
}
