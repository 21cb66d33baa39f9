// One shot of a weapon slot at an armoured target or a unit in the air: the ammunition, the hit
// chance with the shot's own modifiers, the hit roll, then the armour hit, or the damage of an
// air unit and a helicopter breaking off. Missile defences of the target are not modelled yet.
#pragma once

#include <cstdint>

void FireAtHardTarget(int16_t firer, int16_t slot, int16_t target);
// Damage of a hit on a unit in the air.
void DamageAirUnit(int16_t target, int16_t weapon, int16_t firer, int16_t slot, int16_t ammo);
// A helicopter breaks off two to four hexes toward its home edge.
void TakeEvasiveAction(int16_t unit);
