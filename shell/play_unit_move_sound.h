// Plays a unit's movement sound.
#pragma once

#include <cstdint>

#include "gamedata/unit_rec.h"

// The sound effect the rules pick for a unit by class, size, speed and movement class (its own
// sound aside).
int16_t ChooseUnitMoveSound(const UnitRec& unit);
// The unit's own sound when it has one that plays, else the chosen one; a carried unit (carrier
// 0 or above) sounds as its carrier.
void PlayUnitMoveSound(int16_t unit);
