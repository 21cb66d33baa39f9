// The battle location rules (see battle_location.h).
#include "frontend/battle_location.h"

#include <cstdio>
#include <cstring>

#include "gamedata/game_state.h"
#include "maps/building_tiles.h"
#include "shell/random.h"

char gPendingLocationName[LOCATION_NAME_SIZE] = {};
int16_t gUrbanisationRequest = 0;
int16_t gGenPercent = 0;
int16_t gSeasonRequest = 0;
uint8_t gArid = 0;
uint8_t gSavannah = 0;
uint8_t gNoFieldsRequest = 0;
uint8_t gJungleFieldsRequest = 0;
uint8_t gFrozenRiverRequest = 0;
int16_t gMapDamageRequest = -1;
uint8_t gLocationState = 0;

void SetPendingLocationName(const char* name) {
    std::snprintf(gPendingLocationName, sizeof gPendingLocationName, "%.30s", name);
}

int32_t ResetLocationState() {
    gGenPercent = 0;
    gUrbanisationRequest = 0;
    gSeasonRequest = 0;
    gFrozenRiverRequest = 0;
    gArid = 0;
    gSavannah = 0;
    gPendingLocationName[0] = 0;
    gMapDamageRequest = -1;
    return -1;
}

void SetGeneratorPercent(int16_t value) {
    gGenPercent = value >= 0 && value <= 100 ? value : 0;
}

void SetSavannahSeasonFlags() {
    gAltBuildingTiles = 0;
    const bool dry = gScenario.month >= 4 && gScenario.month <= 8;
    gArid = dry;
    gSavannah = !dry;
    gSeasonRequest = 96;
}

void SetSummerSavannahFlag() {
    gAltBuildingTiles = 0;
    if (gScenario.month >= 5 && gScenario.month <= 8) {
        gSavannah = 1;
        gArid = 0;
    }
}

int32_t PickBattleLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1) {
    (void)year;
    (void)month;
    (void)nation0;
    (void)nation1;
    return ResetLocationState();
}
