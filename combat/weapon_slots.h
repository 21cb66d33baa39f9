// A unit's four weapon slots: the shots a slot may still fire this turn, whether it reaches a
// target, its rounds and their spending, and the movement points that firing costs. The fire
// order, the shot resolutions, the hit chance, reaction fire and the screens ask these.
#pragma once

#include <cstdint>

constexpr int WEAPON_SLOTS = 4;

// The slot holds a weapon, is present and is not knocked out.
bool IsSlotUsable(int16_t unit, int slot);
// 0 = none.
int16_t GetShotsAvailable(int16_t unit, int16_t slot, uint8_t ignoreMovement);
bool CanSlotReachTarget(int16_t unit, int16_t target, int16_t slot);
// A vehicle with steel armour above 0 on front, side and rear hull.
bool IsFullyArmoured(int16_t unit);
// Rounds of the kind in the slot; a negative kind sums all four.
int16_t GetSlotAmmoTotal(int16_t unit, int16_t slot, int16_t kind);
// One round of the kind, when ammunition is tracked and the slot holds one.
void SpendAmmoRound(int16_t unit, int16_t slot, int16_t kind);
// Charges the movement points that firing the slot costs.
void GetFiringMovementCost(int16_t unit, int16_t slot);
// The unit's shots per turn with the slot's weapon (before suppression, damage and movement).
double SlotRateOfFire(int16_t unit, int16_t slot);
