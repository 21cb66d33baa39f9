// The two effects played over the map view: the flight of a projectile from firer to target with
// its impact, and a burst of explosion frames at a point. Both do nothing while the animation
// preference is off.
#pragma once

#include <cstdint>

// Sound of the next waited impact, 0 = chosen by the effect id; the combat code sets and clears it.
extern int16_t gImpactSound;

// (x0, y0) to (x1, y1) are hexes, or with x0 or y0 negative -x0 fires at unit -y0; exact puts the
// impact at the target's centre rather than scattering it. The effect id is icon file * 100 +
// first frame; weapon is a weapon-cache index (-1 none), which picks the projectile and whether
// the impact is a heavy one of four bursts. Records the shot for the replay of the turn.
void AnimateShot(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t exact, int16_t effect,
                 int16_t weapon);
// The projectile's objects for AnimateShot, and the impact point in pane pixels: 0 nothing to
// show, 1 the impact only, 2 the projectile objects are started.
int PrepareShotAnimation(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t exact,
                         int16_t effect, int16_t weapon, int* impactX, int* impactY);
// n bursts (at most 9) of the effect at (x, y) of the map pane, spread over that many hexes; with
// wait set the impact sound plays and the bursts run to their end.
void PlayEffectAtHex(int x, int y, int16_t effect, int n, int spread, int wait);
