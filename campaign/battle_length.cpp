// The battle length (see battle_length.h). Signed 16-bit arithmetic; divisions truncate.
#include "campaign/battle_length.h"

#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "shell/random.h"

// Adds up the extra turns in steps: the shortfall below 21, a map-size term that counts in full
// for defend and delay missions and by half otherwise, the river, beach, climate or season draw,
// and the region's bonus. A side under 70 takes turns off by a random draw, so the number of draws
// depends on the map. The last clamp follows the bonus, which could otherwise pass the limit.
int16_t GetBattleLengthTurns(int16_t regionId) {
    const int limit = gScenario.turnLimit;
    int extra = limit < 21 ? 21 - limit : 0;
    int s = 0;
    // A width of 100 gives 2 * 2 + 1, or 5.
    if (gMaxX > 80) s = 2 * ((gMaxX - 80) / 10) + 1;
    if (gMaxX < 70) s -= RandomBelow(2) + 2;
    if (gMaxY > 80) {
        const int q = (gMaxY - 80) / 10;
        s += q + q / 2 + 1;
    }
    if (gMaxY < 70) s -= RandomBelow(2) + 2;
    const uint8_t* mission = gScenario.mission;
    if (mission[0] == MISSION_DEFEND || mission[1] == MISSION_DEFEND)
        extra += RandomOneToN(8) + s + 8;
    else if (mission[0] == MISSION_DELAY || mission[1] == MISSION_DELAY)
        extra += RandomOneToN(6) + s + 2;
    else
        extra += s / 2;
    if (gWideRiver == 1 || gBeach == 1 || gClimate == 3 || gSeason == 2)
        extra += RandomOneToN(8) + 6;
    if (extra > BATTLE_MAX_TURN_LIMIT) extra = BATTLE_MAX_TURN_LIMIT;
    // Only the table's own rows: an id past its end adds nothing.
    if (const MapRegionRec* region = FindBattleRegion(regionId)) extra += region->turnBonus;
    if (limit + extra > BATTLE_MAX_TURN_LIMIT) extra = BATTLE_MAX_TURN_LIMIT - limit;
    return static_cast<int16_t>(extra);
}
