// The attack missions of armed aircraft, flown by the bombardment phase for a strike aircraft whose
// bombard mission is due: the bomb run of level bombers, the orbit of a gunship, and the dive
// attack of fighter-bombers with its stand-off missiles. Each flight crosses the map in the flight
// frame (air_flight.h), where enemy anti-aircraft fire meets it.
#pragma once

#include <cstdint>

void FlyBombRun(int16_t unit);
void FlyGunshipRun(int16_t unit);
void FlyDiveAttack(int16_t unit);

// Fires the unit's remaining HE rounds at the hex as a bombardment; false when none are left.
bool ReleaseBombsOnHex(int16_t unit, int16_t x, int16_t y);
// True when a slot with a precision-guided weapon still holds HE rounds.
bool HasLoadedPgm(int16_t unit);
// True when a slot with an anti-radiation missile still holds HE rounds.
bool HasLoadedArm(int16_t unit);
// True when the side has an area SAM in use and not abandoned.
bool SideHasAreaSam(int side);
