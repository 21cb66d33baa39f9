// Season and climate of a location (see region_season.h).
#include "maps/region_season.h"

#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "shell/random.h"

int RegionWinterChance(int regionId, int month) {
    const int c = RegionMapRow(regionId).climate;
    if (c < 3) return c;
    if (month == 12 || month == 1 || month == 2) return c * 3;
    if (month == 3 || month == 11) return c;
    return 0;
}

void SetSeasonFromRegion(int regionId, int month, int summerOnly) {
    const int c = RegionMapRow(regionId).climate;
    if (gMapFlags[MAPFLAG_SCENARIO] != 1) {
        const int w = RegionWinterChance(regionId, month);
        if (summerOnly || gArid == 1)
            gSeason = SEASON_SUMMER;
        else if (c == REGION_CLIMATE_ARID)
            gSeason = SEASON_DESERT;
        else if (w > 2 && RandomBelow(100) < w)
            gSeason = SEASON_WINTER;
        else
            gSeason = SEASON_SUMMER;
    }
    gClimate = c == REGION_CLIMATE_JUNGLE ? CLIMATE_JUNGLE : (c == REGION_CLIMATE_ARID ? 0 : 2);
}
