// Whether a slot's weapon may engage a target (see can_weapon_engage.h). A soft target that only
// anti-armour rounds could engage is thinned out: for reaction fire asked from inside a spotting
// update, and otherwise for the computer's side, so that neither spends missiles on infantry.
#include "combat/can_weapon_engage.h"

#include "battle/move_cost.h"
#include "combat/combat_classes.h"
#include "combat/hit_chance.h"
#include "combat/spotting.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"

// Close-support tanks and assault guns, whose anti-armour rounds engage infantry more readily.
static bool IsCloseSupportFirerClass(uint8_t c) {
    return InClassSet(c, {15, 18, 39, 104, 106});
}

// Step 6 while a spotting update asks for reaction fire: far targets and targets beyond half the
// weapon's range mostly pass, and missiles answer only guns.
static bool ThinForReaction(int16_t unit, int16_t target, const WeaponRec& w) {
    const int d = UnitDistance(unit, target);
    bool ok = true;
    if (d > 20 && RandomBelow(99) > (IsCloseSupportFirerClass(gUnit[unit].unitClass) ? 30 : 10))
        ok = false;
    if (ok && d > w.range / 2 && RandomBelow(99) > 30) ok = false;
    if (IsAtgmWeaponClass(w.weaponClass))
        ok = ok && gUnitClassCategory[gUnit[target].unitClass] == UNIT_CATEGORY_GUN;
    return ok;
}

// Step 6 otherwise: the computer's side thins out soft targets engaged without HE.
static bool ThinForComputer(int16_t unit, int16_t target, const WeaponRec& w) {
    const UnitRec& t = gUnit[target];
    const uint8_t cat = gUnitClassCategory[t.unitClass];
    if (!IsComputerSide(gUnit[unit].side) ||
        (cat != UNIT_CATEGORY_INFANTRY && cat != UNIT_CATEGORY_SUPPORT))
        return true;
    if (w.weaponClass == WEAPON_CLASS_HESH) return true;
    const int d = UnitDistance(unit, target);
    const bool atgm = IsAtgmWeaponClass(w.weaponClass);
    const uint32_t flags =
        HexOnMap(gLoc[target].x, gLoc[target].y) ? HexAt(gLoc[target].x, gLoc[target].y)->flags : 0;
    if (t.dugIn == 1 || (flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING))) {
        bool ok = true;
        if (d > 15 && RandomBelow(99) < 80) ok = false;
        if (ok && d > 25 && RandomBelow(99) < 50) ok = false;
        if (atgm) ok = d <= 10 && RandomBelow(99) > 85;
        if (d <= 3) ok = true;
        return ok;
    }
    if (atgm) return false;
    return RandomBelow(99) >= (d <= 5 ? 33 : 66);
}

bool CanWeaponEngage(int16_t unit, int16_t target, int16_t slot) {
    if (unit < 0 || unit >= MAX_UNITS || slot < 0 || slot >= WEAPON_SLOTS) return false;
    const UnitRec& u = gUnit[unit];
    const int wi = u.weapon[slot];
    if (!IsWeaponIndex(wi)) return false;
    const WeaponRec& w = gWeaponCache[wi];
    const uint8_t* rounds = u.ammo[slot];
    const bool he = rounds[AMMO_HE] > 0;
    const bool anyRound = he || rounds[AMMO_AP] || rounds[AMMO_SABOT] || rounds[AMMO_HEAT];
    bool result = false;
    if (target == TARGET_SMOKE && u.smokeAmmo > 0) return true;
    if (target == TARGET_DIRECT_SMOKE && u.smokeAmmo > 0) {
        if (slot == 0 || w.warhead > 3) return true;
    } else if ((target == TARGET_BOMBARD || target == TARGET_HEX) && he) {
        return true;
    } else if (target == TARGET_CLUSTER_BOMBARD && rounds[AMMO_AP] > 0) {
        return true;
    } else if (!IsSoftTarget(target)) {
        return anyRound;
    } else {
        const bool unitTarget = target >= 0 && target < MAX_UNITS;
        if (he) {
            result = true;
        } else if (unitTarget) {
            const UnitRec& t = gUnit[target];
            const uint8_t cat = gUnitClassCategory[t.unitClass];
            if (!t.isVehicle &&
                (cat == UNIT_CATEGORY_GUN || cat == UNIT_CATEGORY_INFANTRY ||
                 cat == UNIT_CATEGORY_SUPPORT) &&
                w.kill[AMMO_HE] != 0) {
                result =
                    rounds[AMMO_HEAT] >= 5 || (rounds[AMMO_HEAT] == 0 && rounds[AMMO_AP] >= 5 &&
                                               w.pen[AMMO_AP] == AP_PEN_IS_HEAT);
                // A chance being shown is not thinned: showing it draws nothing.
                if (result && !gHitChanceDisplay)
                    result = gSpottingBusy ? ThinForReaction(unit, target, w)
                                           : ThinForComputer(unit, target, w);
            }
        }
        if (unitTarget) {
            const UnitRec& t = gUnit[target];
            if ((rounds[AMMO_HEAT] || rounds[AMMO_AP] || rounds[AMMO_SABOT]) &&
                ((t.isVehicle && !t.airborne) || IsHelicopterClass(t.unitClass)))
                result = true;
        }
    }
    if (!result && target == TARGET_HEX && slot == 0 && rounds[AMMO_HE] == 0 &&
        rounds[AMMO_HEAT] >= 5)
        result = true;
    return result;
}
