// Plays a unit's movement sound. (see play_unit_move_sound.h).
#include "shell/play_unit_move_sound.h"

// Not built yet. No sound is played.
void PlayUnitMoveSound(int16_t) {}
