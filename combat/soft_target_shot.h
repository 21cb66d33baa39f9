// One weapon slot firing at a soft target unit (infantry, teams, guns, soft vehicles, aircraft on
// the ground): the ammunition, the kill value, the hit chance with the shot's own modifiers, one
// d100 roll a shot, near misses that suppress, wild shots, and the hits handed to the HE effect.
// Also the ammunition a slot would choose against a target, which the hard shot and the computer
// ask.
#pragma once

#include <cstdint>

void FireAtSoftTarget(int16_t unit, int16_t slot, int16_t target);
// AMMO_* the slot would fire at the target, or AMMO_NONE; good (when given) is set to 1 when the
// best kind expects to penetrate the armour it meets.
int16_t ChooseAmmoForTarget(int16_t unit, int16_t slot, int16_t target, uint8_t* good,
                            int16_t location);
// A firer off the map is drawn from the middle of its own map edge.
void ClampToOwnMapEdge(int16_t unit, int16_t* x, int16_t* y);
