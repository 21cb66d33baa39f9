// Whether a slot's weapon may engage a target at all (ammunition, target kind, air or ground), the
// question the fire order and the fire range ask before range and line of sight.
#pragma once

#include <cstdint>

bool CanWeaponEngage(int16_t unit, int16_t target, int16_t slot);
