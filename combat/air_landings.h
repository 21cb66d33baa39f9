// Glider landings and paradrops, flown at the end of the side's turn, and the landing of the
// troops they set down. The end-of-turn sequence calls LaunchAirLandings and then ResolveLandings
// for the side whose turn ends.
#pragma once

#include <cstdint>

// Flies the side's due glider landings (class 47) and paradrops (classes 60 and 61). On turn 0
// nothing flies: the first due unit is put back by one turn.
void LaunchAirLandings(int side);
void FlyLandingMission(int16_t unit);
void FlyParadropMission(int16_t unit);
// Drops the carrier's first passenger one hex behind it under a parachute; 1 when one jumped.
int16_t UnloadLandedPassengers(int16_t carrier);
// Lands the troops the side's aircraft dropped this turn, with the mishaps of the landing.
void ResolveLandings(int side);

// The parachute pictures of a dropped unit until it lands.
constexpr int16_t PARACHUTE_SPRITE_FIRST = 2129;
constexpr int PARACHUTE_SPRITES = 3;
