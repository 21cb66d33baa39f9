// The animation of a shot or an explosion (see animate_shot.h).
#include "shell/animate_shot.h"

#include "shell/sound.h"

int16_t gImpactSound = 0;

// Not built yet. No frames are drawn; the impact sound plays.
void AnimateShot(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {
    PlaySoundEffect(gImpactSound);
}
