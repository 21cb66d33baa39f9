// Whether a slot's weapon and its rounds suit a target at all (ammunition, target kind, air or
// ground): the question the fire order, the fire range, the hit chance survey and the computer ask
// before range and line of sight. The target is a unit 0..999 or a TARGET_* pseudo target.
#pragma once

#include <cstdint>

bool CanWeaponEngage(int16_t unit, int16_t target, int16_t slot);
