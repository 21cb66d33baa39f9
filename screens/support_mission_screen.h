// The support-mission screen of a unit: mode 1 plans bombardment, airborne and spotter missions;
// mode 0 is the hex selection of the area-fire and direct-smoke orders.
#pragma once

#include <cstdint>

constexpr int16_t SUPPORT_MISSION_LEFT = 2000; // mode 0 left by EXIT without a hex

// Mode 0: the range in hexes to the chosen hex (its position in the unit's mission hex), or
// SUPPORT_MISSION_LEFT.
int16_t RunSupportMissionScreen(int16_t unit, int mode);
