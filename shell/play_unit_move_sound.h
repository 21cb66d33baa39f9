// Plays a unit's movement sound.
#pragma once

#include <cstdint>

void PlayUnitMoveSound(int16_t unit);
