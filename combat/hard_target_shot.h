// One shot of a weapon slot at an armoured target or a unit in the air: the ammunition, the hit
// chance with the shot's own modifiers, the target's defences against missiles (close-in weapon
// system, active protection, defensive ECM, evasive manoeuvre), the hit roll, then the armour hit,
// or the damage of an air unit, a helicopter breaking off, and the burst at the point of impact.
#pragma once

#include <cstdint>

extern uint8_t gEvading; // 1 while a helicopter takes evasive action

void FireAtHardTarget(int16_t firer, int16_t slot, int16_t target);
// Damage of a hit on a unit in the air.
void DamageAirUnit(int16_t target, int16_t weapon, int16_t firer, int16_t slot, int16_t ammo);
// A helicopter breaks off two to four hexes toward its home edge.
void TakeEvasiveAction(int16_t unit);
