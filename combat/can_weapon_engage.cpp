// Whether a slot's weapon may engage a target (see weapon_engage.h).
#include "combat/can_weapon_engage.h"

// Not built yet. Every present weapon may engage: only range and the line of fire decide.
bool CanWeaponEngage(int16_t, int16_t, int16_t) {
    return true;
}
