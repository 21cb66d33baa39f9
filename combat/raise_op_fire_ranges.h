// A unit fired on widens its op-fire filter against the kind of unit that fired at it, so its
// reaction fire answers that kind from as far off as the shot came; called by the soft and the
// hard shot.
#pragma once

#include <cstdint>

// Whether a roll of the weapon's penetration at the range with the ammunition kind, raised by
// 15 per cent, beats the target's weakest armour of that kind (the top counts when the firer's
// hex is more than 9 higher). The roll is random: two calls may differ.
bool CanPenetrateWeakestArmour(int16_t weapon, int16_t range, int16_t kind, int16_t firer,
                               int16_t target);
// owner was fired on by firer with the weapon at the range; nothing while its filter is off.
void RaiseOpFireRangesWhenFiredOn(int16_t owner, int16_t firer, int16_t range, int16_t weapon);
