// The battle location rules: the place a new battle is fought at, chosen from the two nations and
// the date, with the name shown in the battle header and the one-shot requests the map generator
// takes for that place (urbanisation, season, arid or savannah ground, damage, building tiles,
// frozen rivers). SetUpBattleLocation calls PickBattleLocation once per new battle.
#pragma once

#include <cstdint>

#include "maps/generator_state.h" // the requests: gUrbanisationRequest, gSeasonRequest, gArid (alias
                                  // gLocationSummer), gSavannah, gGenPercent and the rest

constexpr int LOCATION_NAME_SIZE = 31; // up to 30 characters and a terminator

extern char gPendingLocationName[LOCATION_NAME_SIZE]; // alias gLocationName; empty: region's own
extern uint8_t gLocationState; // the generator flag the rules may set; cleared by the set-up

// The region id 0..250 of the battle's place, or negative for none (the caller keeps the region
// it found in the region table). Leaves the name and the requests above.
int32_t PickBattleLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1);

// The small routines every rule uses.
int32_t ResetLocationState();
void SetGeneratorPercent(int16_t value);
void SetSavannahSeasonFlags();
void SetSummerSavannahFlag();
// The regional pickers: a region id, with the name and the requests of the place. The country
// pickers start from ResetLocationState; PickRussiaLocation ignores its arguments.
int16_t PickDesertRegion(uint8_t notArid);
int32_t PickGermanyLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1);
int32_t PickNorthGermanyLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1);
int32_t PickSouthGermanyLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1);
int32_t PickFranceLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1);
int32_t PickRussiaLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1);
int32_t PickBalkansLocation();
// Stores the name, cut to 30 characters.
void SetPendingLocationName(const char* name);

// The war calendars. The Iran-Iraq war: the region of the battle month, 0 (and nothing changed)
// outside 9/1980..7/1988. The Tanzania-Uganda war (10/1978..6/1979): it keeps the requests its
// caller set and adds savannah, percent 0 and its urbanisation.
int16_t PickIranIraqLocation();
int16_t PickTanzaniaLocation();

// For tests: the next draws of the location rules take these values, each held to its draw's
// range, before they draw from the random source again. At most 64; a null list empties it.
void QueueLocationDraws(const int16_t* values, int count);
