// Base experience and morale of a nation's troops by period band, built into the program: the
// prices, the ratings of bought units and their leaders all read them.
#pragma once

#include <cstdint>

constexpr int QUALITY_NATIONS = 100;
constexpr int QUALITY_BANDS = 15;

extern const int16_t gExpTable[QUALITY_NATIONS][QUALITY_BANDS];
extern const int16_t gMoraleTable[QUALITY_NATIONS][QUALITY_BANDS];

// The period band 0..14 of a battle year (years since 1900): one a year 1939..1944, then one a
// decade from 1945 (the first only 1945..1949).
int PeriodBand(int year);
// The table values of the nation (0 outside 0..99) at the battle year of gScenario.
int16_t NationExperienceAt(int nation);
int16_t NationMoraleAt(int nation);
