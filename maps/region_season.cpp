// Season and climate of a location (see region_season.h).
#include "maps/region_season.h"

#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "shell/random.h"

// The row a location id names; row 0 for an id outside the table.
static const MapRegionRec& SeasonRow(int regionId) {
    const MapRegionRec* row = FindBattleRegion(regionId);
    return row ? *row : RegionMapRow(0);
}

int WinterChance(int c, int month) {
    if (c < 3) return c;
    if (month == 12 || month == 1 || month == 2) return c * 3;
    if (month == 3 || month == 11) return c;
    return 0;
}

int RegionWinterChance(int regionId, int month) {
    return WinterChance(SeasonRow(regionId).climate, month);
}

void SetSeasonFromRegion(int regionId, int month, int summerOnly) {
    const int c = SeasonRow(regionId).climate;
    if (gMapFlags[MAPFLAG_SCENARIO] != 1) {
        const int w = RegionWinterChance(regionId, month);
        if (summerOnly || gArid == 1)
            gSeason = SEASON_SUMMER;
        else if (c == REGION_CLIMATE_ARID)
            gSeason = SEASON_DESERT;
        else if (RandomBelow(100) < w && w > 2) // the number is drawn even when w is 2 or less
            gSeason = SEASON_WINTER;
        else
            gSeason = SEASON_SUMMER;
    }
    gClimate = c == REGION_CLIMATE_JUNGLE ? CLIMATE_JUNGLE : (c == REGION_CLIMATE_ARID ? 0 : 2);
}
