// A hit armoured or carrier vehicle swings its hull and turret toward the attacker and may fire
// its smoke dischargers. The hard-target shot calls it after each hit.
#pragma once

#include <cstdint>

void TurnToFaceAttacker(int16_t unit, int16_t attacker);
// The facing reactions' experience roll at distance d.
bool PassFacingExperienceRoll(int16_t unit, int d);
// Turns the unit toward the hex: the hull when it can move (and turnHull), the turret always. The
// stored angles are the bearing + 17.
void TurnUnitToward(int16_t unit, int16_t x, int16_t y, bool turnHull);
