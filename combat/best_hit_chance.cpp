// The best hit chance (see best_hit_chance.h). The survey asks each slot with HE rounds' chance at
// a soft target and AP's at a hard one, whatever the last shot fired, and leaves gShotAmmoKind as
// it found it; the chance a screen shows is the same survey under the display flag.
#include "combat/best_hit_chance.h"

#include "combat/can_weapon_engage.h"
#include "combat/hit_chance.h"
#include "combat/spotting_range.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"

uint8_t gStandoffAttack = 0;

int16_t GetBestHitChance(int16_t unit, int16_t target) {
    if (unit < 0 || unit >= MAX_UNITS || target < 0 || target >= gUnitCount || target >= MAX_UNITS)
        return 0;
    const uint8_t savedKind = gShotAmmoKind;
    gShotAmmoKind = IsSoftTarget(target) ? AMMO_HE : AMMO_AP;
    const int16_t range = static_cast<int16_t>(UnitDistance(unit, target));
    int16_t best = 0;
    for (int16_t slot = 0; slot < WEAPON_SLOTS; ++slot) {
        if (!IsSlotUsable(unit, slot) || !CanSlotReachTarget(unit, target, slot) ||
            !CanWeaponEngage(unit, target, slot))
            continue;
        const int16_t chance =
            ComputeHitChance(unit, gUnit[unit].weapon[slot], target, range, slot);
        if (chance > best) best = chance;
    }
    gShotAmmoKind = savedKind;
    return best;
}

int16_t GetShownHitChance(int16_t unit, int16_t target) {
    const uint8_t saved = gHitChanceDisplay;
    gHitChanceDisplay = 1;
    const int16_t chance = GetBestHitChance(unit, target);
    gHitChanceDisplay = saved;
    return chance;
}
