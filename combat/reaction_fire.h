// Reaction fire: whether a unit that sees an enemy move, fire or land opens fire on it, by the
// general rules or by its op-fire filter, and the weapon choices the decision makes. The spotting
// update asks it for every enemy that sees the unit it updates.
#pragma once

#include <cstdint>

// The usable slot with the longest reach that still has rounds; -1 none.
int16_t ChooseReactionWeapon(int16_t unit, int16_t target);
// The anti-aircraft slot with the longest reach against an air target; -1 none.
int16_t ChooseAntiAircraftWeapon(int16_t unit, int16_t target);
// The decision of a unit whose filter is active, against a ground target: 1 when it fired or
// assaulted.
int16_t DecideFilteredReactionFire(int16_t unit, int16_t target);
// 1 when the unit fired at the target (the fire order fired) or assaulted it, else 0.
int16_t DecideReactionFire(int16_t unit, int16_t target);
