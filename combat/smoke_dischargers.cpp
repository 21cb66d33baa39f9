// A vehicle's smoke dischargers (see smoke_dischargers.h).
#include "combat/smoke_dischargers.h"

#include "battle/map_effects.h"
#include "gamedata/game_state.h"
#include "shell/animate_shot.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"

// Puts smoke one step out along the unit's facing and the two directions beside it, shows a single
// effect for all three, and then takes one use off the unit.
constexpr int16_t DISCHARGE_EFFECT = 1500;
constexpr int16_t DISCHARGE_SOUND = 21;

void FireSmokeDischargers(int16_t u) {
    // The zero test also keeps the decrement at the end from running below zero.
    if (u < 0 || u >= gUnitCount || u >= MAX_UNITS || gUnit[u].smokeDischargers == 0) return;
    const MapObjectRec& o = gLoc[u];
    const int16_t f = o.turretSprite != -1 ? o.turretFacing : o.hullFacing;
    const int16_t dirs[3] = {f, static_cast<int16_t>(f + 1), static_cast<int16_t>(f - 1)};
    for (int n = 0; n < 3; ++n) {
        int16_t x = o.x, y = o.y;
        // Facing 0 gives 0, 1 and -1, so each is wrapped before the step.
        StepHexInDirection(WrapDirection(dirs[n]), 1, o.x, o.y, &x, &y);
        AddSmokeToHex(x, y, DISCHARGER_SMOKE);
        if (n == 0) {
            gImpactSound = DISCHARGE_SOUND;
            AnimateShot(x, y, x, y, 1, DISCHARGE_EFFECT, -1);
        }
    }
    ScrollViewToCursor();
    --gUnit[u].smokeDischargers;
}
