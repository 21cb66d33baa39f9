// What one bombardment shell does to the units standing in its impact hex (ApplyBombardmentToHex,
// declared in bombardment.h): soft units take morale checks and an HE effect scaled by size,
// movement and cover; hard and airborne units a chance of an armour hit and of losing their
// riders. The artillery-effect preference scales each product as a percentage.
#include <algorithm>
#include <cstdint>

#include "battle/update_morale_state.h"
#include "combat/armour_hit.h"
#include "combat/bombardment.h"
#include "combat/combat_classes.h"
#include "combat/experience.h"
#include "combat/hard_target_shot.h"
#include "combat/indirect_fire.h"
#include "combat/resolve_he_effect.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"
#include "shell/random.h"

// At 10 the products shrink to a tenth and at 1000 they grow tenfold; the lower limit keeps a zero
// or negative preference from cancelling the effects or turning them round.
constexpr int ARTY_EFFECT_MIN = 10, ARTY_EFFECT_MAX = 1000;

// The preference as a percentage, held in its range whatever a file or a test left there.
static int ArtyEffect() {
    return std::clamp<int>(gPref[PREF_ARTY_EFFECT], ARTY_EFFECT_MIN, ARTY_EFFECT_MAX);
}

// Integer division drops the remainder: 45 at 150 percent gives 67.
static int Scaled(int v, int percent) {
    return static_cast<int>(static_cast<int32_t>(v) * percent / 100);
}

// Class 43 counts as heavy only with a kill value above 10, while the other classes listed count
// at any strength. The result adds 15 to the vehicle value and at least 10 to the kill against
// other soft units.
static bool HeavyFirer(int firerClass, int kill, int weaponClass) {
    return InClassSet(firerClass, {62, 137, 151, 236, 245, 253}) ||
           (firerClass == 43 && kill > 10) || InClassSet(weaponClass, {8, 9, 18});
}

// Morale comes first and the HE effect last. t is a reference, so each test of its status sees
// what the checks before it did, and a unit that has already broken skips those meant for ready
// units.
static void SoftUnitEffect(int16_t i, int16_t firer, int kill, int warhead, int weaponClass,
                           uint8_t blind, int firerClass, int P) {
    UnitRec& t = gUnit[i];
    const UnitRec& f = gUnit[firer];
    const bool areaOrder = f.target == TARGET_HEX;
    // Fire from a hidden firer, or from off the map on a ready unit, costs an extra morale check.
    // For a blind area order that check is made only one time in three.
    if (gLoc[firer].hidden || (f.offMap && t.status == UNIT_STATUS_READY)) {
        if (!(blind == 1 && areaOrder) || RandomOneToN(3) == 1) CheckMoraleAfterHit(i, 1);
    }
    if (t.status == UNIT_STATUS_RETREATING && RandomBelow(99) > 66)
        UpdateMoraleState(i, static_cast<int16_t>(RandomBelow(2) + 1));
    // Digging in holds the check at strength 1. In the open it grows with movement: after 4 hexes
    // it is 2 plus draws of 0 to 2 and 0 to 3, so 2 to 7.
    if (t.dugIn && t.status == UNIT_STATUS_READY)
        CheckMoraleAfterHit(i, 1);
    else if (t.status == UNIT_STATUS_READY)
        CheckMoraleAfterHit(i,
                            static_cast<int16_t>(RandomBelow(3) + RandomBelow(t.hexesMoved) + 2));
    if (RandomBelow(99) > t.morale) UpdateMoraleState(i, 1);
    gShotRange = RANGE_FROM_ABOVE;
    // Immune classes have taken all the morale checks above by now; only the HE effect is withheld
    // from them.
    const bool immune = IsBombardmentImmuneClass(t.unitClass);
    if (t.isVehicle) {
        // Size 4, kill 10 and warhead 6 at 100 percent give 12 + 10 + 15 + 3 = 40. Dug in that
        // becomes 28, and an area order cuts it to 22, or 11 when blind.
        int C = Scaled(3 * t.size + 10 + TruncatedProduct(kill, 1.5) + warhead / 2, P);
        if (t.unitClass == UNIT_CLASS_AMMO_CARRIER || HeavyFirer(firerClass, kill, weaponClass))
            C += 15;
        if (t.dugIn) C = TruncatedProduct(C, 0.7);
        if (areaOrder) {
            C = TruncatedProduct(C, 0.8);
            if (blind == 1) C = TruncatedProduct(C, 0.5);
        }
        // C is used twice, as the value passed on and as the chance in 250 that 200 is passed
        // instead: 40 gives 16 percent.
        if (!immune)
            ResolveHeEffect(i, static_cast<int16_t>(kill), static_cast<int16_t>(warhead),
                            static_cast<int16_t>(RandomBelow(250) < C ? 200 : C), firer);
        return;
    }
    // k is a working copy of the kill that goes into F and is also passed on by itself, so a bonus
    // added before F is formed counts in both.
    int k = kill;
    if (gIndirectFire || HeavyFirer(firerClass, kill, weaponClass)) {
        k += 10;
        if (InClassSet(firerClass, {43, 137, 151, 236, 245})) {
            k += warhead;
            if (t.hexesMoved) k += 15;
        }
        if (InClassSet(weaponClass, {8, 9, 18})) k += 15;
    }
    // Movement weighs most: size 3, k 20, 2 hexes moved and warhead 8 give 6 + 20 + 40 + 4 + 20 =
    // 90, and 40 of that comes from moving.
    int F = Scaled(2 * t.size + k + 20 * t.hexesMoved + warhead / 2 + 20, P);
    if (!t.dugIn) F += 5;
    if (t.status == UNIT_STATUS_RETREATING) F += t.dugIn ? 3 : 6;
    if (t.status == UNIT_STATUS_ROUTED) F += t.dugIn ? 5 : 15;
    // The warhead value is also the percentage chance of a severe burst. The tripling comes before
    // the halving for dug-in units and the cuts for cover, so those still soften it.
    if (RandomBelow(100) < warhead) {
        F *= 3;
        k = TruncatedProduct(k, 1.5);
    }
    if (t.dugIn) F /= 2;
    k += 2 * t.hexesMoved;
    const uint32_t flags = HexAt(gLoc[i].x, gLoc[i].y)->flags;
    if (flags & (HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_STONE_BUILDING | HEX_ROUGH |
                 HEX_IMPASSABLE | HEX_TRENCH | HEX_HEDGEROW | HEX_WOOD_BUILDING))
        F = TruncatedProduct(F, t.hexesMoved ? 0.9 : 0.6);
    // These kinds of ground are all in the wider set above, so both cuts apply: for a unit that
    // has not moved, 100 becomes 60 and then 54.
    if (flags & (HEX_TREES | HEX_STONE_BUILDING | HEX_TRENCH | HEX_IMPASSABLE | HEX_ROUGH))
        F = TruncatedProduct(F, 0.9);
    if (areaOrder) {
        F = TruncatedProduct(F, 0.8);
        if (blind == 1) {
            F = TruncatedProduct(F, 0.5);
            k = TruncatedProduct(k, 0.5);
        }
    }
    // After all the cuts at least 1 is left, so a weak shell still reaches ResolveHeEffect with a
    // positive value.
    F = std::max(F, 1);
    if (!immune)
        ResolveHeEffect(i, static_cast<int16_t>(std::min(k, INT16_MAX)),
                        static_cast<int16_t>(warhead), static_cast<int16_t>(std::min(F, INT16_MAX)),
                        firer);
}

// Riders on the outside of a carrier on dry ground; the roll is drawn only when they can fall.
static bool RidersCanBeThrown(const UnitRec& t, uint32_t flags) {
    return t.loadLink >= 0 && !(flags & HEX_WATER) && !t.sheltersPassengers;
}

// A chain of gates, each of which can end the matter: c decides whether the shell comes close, o
// whether it strikes, and a dug-in unit may still absorb it. Only a shell that passes all of them
// gets to ResolveArmourHit.
static void HardUnitEffect(int16_t i, int16_t firer, int16_t weapon, int warhead, int weaponClass,
                           uint8_t blind, int kind, int P) {
    UnitRec& t = gUnit[i];
    const UnitRec& f = gUnit[firer];
    const WeaponRec& w = gWeaponCache[weapon];
    const bool heavy = gIndirectFire || weaponClass == 9 || weaponClass == WEAPON_CLASS_BOMBLETS ||
                       weaponClass == WEAPON_CLASS_18 || f.target == TARGET_CLUSTER_BOMBARD;
    if (t.status == UNIT_STATUS_READY) CheckMoraleAfterHit(i, RandomOneToN(3));
    // The factors multiply and truncate in turn: warhead 3 against a dug-in unit that moved 6
    // hexes, without a heavy weapon, gives 75, then 49, then 29.
    int c = warhead < 4 ? 75 : 100;
    if (heavy) c = 100;
    if (f.target == TARGET_HEX) {
        c = TruncatedProduct(c, 0.8);
        if (blind == 1) c = TruncatedProduct(c, 0.5);
    }
    if (t.dugIn)
        c = TruncatedProduct(c, gIndirectFire || weaponClass == WEAPON_CLASS_18 ? 0.75 : 0.666);
    if (t.airborne && gLoc[i].height > 0) c = TruncatedProduct(c, 0.25);
    if (IsBombardmentImmuneClass(t.unitClass)) c = 0;
    if (t.hexesMoved > 10)
        c = TruncatedProduct(c, 0.4);
    else if (t.hexesMoved >= 6)
        c = TruncatedProduct(c, 0.6);
    else if (t.hexesMoved >= 1)
        c = TruncatedProduct(c, 0.8);
    // The test below lets the unit off when the draw is at or above c, so 29 leaves 28 chances in
    // 100. A value of 1 lets every draw off, which is why immune classes stay unharmed although
    // their 0 is raised to 1.
    c = std::max(Scaled(c, P), 1);
    if (RandomOneToN(100) >= c) {
        // A near miss can still shake an aircraft that is already suppressed; it may lose morale
        // and then takes evasive action.
        if (t.airborne && t.suppression >= 10 && RandomBelow(25) > 22) {
            UpdateMoraleState(i, RandomBelow(3));
            TakeEvasiveAction(i);
        }
        return;
    }
    const int pen = w.pen[kind & 3];
    // Up to three checks in a row, each made only while the unit is still ready, so one that
    // breaks is not tested again.
    if (t.status == UNIT_STATUS_READY) {
        CheckMoraleAfterHit(i, static_cast<int16_t>(RandomOneToN(3) + 3));
        if (warhead > 4 && t.status == UNIT_STATUS_READY)
            CheckMoraleAfterHit(i, static_cast<int16_t>(RandomOneToN(3) + 3));
        if (pen > 1 && t.status == UNIT_STATUS_READY) CheckMoraleAfterHit(i, RandomOneToN(3));
    }
    // Size 4 and warhead 8 give 26. Indirect fire on a ground vehicle adds 9, and a ready airborne
    // firer with the target in the open 15 more, making 50; the cap is 60.
    int o = 2 * t.size + warhead + 10;
    if ((gIndirectFire || weaponClass == WEAPON_CLASS_18) && t.isVehicle && !t.airborne) {
        o += t.size + 5;
        if (f.airborne && !gLoc[i].hidden && f.status == UNIT_STATUS_READY) o += 15;
    }
    o = std::min(o, 60);
    const int kv = kind == AMMO_HE ? w.kill[AMMO_HE] : warhead;
    if (RandomBelow(100) >= o) return;
    const uint32_t flags = HexAt(gLoc[i].x, gLoc[i].y)->flags;
    if (RidersCanBeThrown(t, flags) && RandomBelow(100) < warhead / 2 + 25 && !t.airborne)
        UnloadUnit(i, 0, static_cast<int16_t>(5 * kv), static_cast<int16_t>(5 * warhead), firer);
    // Riders may already have been thrown by now, since their roll comes before this one: digging
    // in shields the carrier and not them.
    if (t.dugIn && RandomBelow(100) > 60) {
        if (t.status == UNIT_STATUS_READY)
            CheckMoraleAfterHit(i, static_cast<int16_t>(RandomBelow(3) + 1));
        return;
    }
    gShotRange = RANGE_FROM_ABOVE;
    if (pen > 0 || t.status == UNIT_STATUS_READY)
        UpdateMoraleState(i, RandomOneToN(static_cast<int16_t>(pen + 1)));
    // Morale counts for 90 at most, so even the best unit can fail. With pen 5 and warhead 10 the
    // draw is out of 120, and 91 to 119 fail.
    const int m = std::min<int>(t.morale, 90);
    if (RandomBelow(static_cast<int16_t>(2 * pen + warhead + 100)) > m &&
        t.status == UNIT_STATUS_READY)
        CheckMoraleAfterHit(i, 6);
    // A second chance to throw riders. loadLink is read again, so it applies only while the
    // carrier still has a load.
    if (RidersCanBeThrown(t, flags) && RandomBelow(99) > 30 && !t.airborne)
        UnloadUnit(i, 0, static_cast<int16_t>(5 * kv), static_cast<int16_t>(5 * warhead), firer);
    ResolveArmourHit(i, weapon, RANGE_FROM_ABOVE, static_cast<int16_t>(kind), firer,
                     heavy ? 50 : 33);
}

void ApplyBombardmentToHex(int16_t firer, int16_t, int16_t x, int16_t y, int16_t kill,
                           int16_t weapon, int16_t warhead, int16_t weaponClass, uint8_t blind,
                           int16_t firerClass, int16_t kind) {
    // The firer and weapon index the unit and weapon tables in the functions called below, so a
    // bad one has to stop here.
    if (x < 0 || y < 0 || firer < 0 || firer >= MAX_UNITS || !IsWeaponIndex(weapon)) return;
    const int P = ArtyEffect();
    const int n = std::min<int>(gUnitCount, MAX_UNITS);
    for (int16_t i = 0; i < n; ++i) {
        const UnitRec& t = gUnit[i];
        if (!t.inUse || t.status >= UNIT_STATUS_ABANDONED) continue;
        if (gLoc[i].x != x || gLoc[i].y != y) continue;
        // A soft unit in the air is handled as a hard one. The firer takes stress once for each
        // soft unit worked on and none for the others.
        if (IsSoftTarget(i) && !t.airborne) {
            SoftUnitEffect(i, firer, kill, warhead, weaponClass, blind, firerClass, P);
            AddUnitStress(firer);
        } else {
            HardUnitEffect(i, firer, weapon, warhead, weaponClass, blind, kind, P);
        }
    }
}
