// A unit's weapon slots: shots, reach, rounds and the cost of firing (see weapon_slots.h).
#include "combat/weapon_slots.h"

#include <initializer_list>

#include "combat/combat_classes.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"

// Works out what a unit's weapon slots can do in the turn: the shots left, the targets within
// reach and what firing costs in rounds and movement points. The answers come straight from the
// shared gUnit and gWeaponCache tables. GetShotsAvailable starts from SlotRateOfFire and takes off
// suppression, damage, movement and shots already fired. GetFiringMovementCost raises
// movePointsUsed and firedNoMove together, so that points charged for firing are not taken for
// movement.
static bool UnitOk(int16_t unit) {
    return unit >= 0 && unit < gUnitCount && unit < MAX_UNITS;
}

// Checks neither unit nor slot, so the caller does that first. Null means the slot's index names
// no weapon.
static const WeaponRec* SlotWeapon(int16_t unit, int slot) {
    const int w = gUnit[unit].weapon[slot];
    return IsWeaponIndex(w) ? &gWeaponCache[w] : nullptr;
}

bool IsSlotUsable(int16_t unit, int slot) {
    if (unit < 0 || unit >= MAX_UNITS || slot < 0 || slot >= WEAPON_SLOTS) return false;
    const UnitRec& u = gUnit[unit];
    return IsWeaponIndex(u.weapon[slot]) && u.slotPresent[slot] && !u.slotDisabled[slot];
}

int16_t GetSlotAmmoTotal(int16_t unit, int16_t slot, int16_t kind) {
    if (unit < 0 || unit >= MAX_UNITS || slot < 0 || slot >= WEAPON_SLOTS || kind >= AMMO_KINDS)
        return 0;
    const UnitRec& u = gUnit[unit];
    if (kind >= 0) return u.ammo[slot][kind];
    return static_cast<int16_t>(u.ammo[slot][0] + u.ammo[slot][1] + u.ammo[slot][2] +
                                u.ammo[slot][3]);
}

void SpendAmmoRound(int16_t unit, int16_t slot, int16_t kind) {
    if (!UnitOk(unit) || slot < 0 || slot >= WEAPON_SLOTS || kind < 0 || kind >= AMMO_KINDS) return;
    if (!gPref[PREF_AMMO]) return;
    uint8_t& rounds = gUnit[unit].ammo[slot][kind];
    if (rounds > 0) --rounds;
}

bool IsFullyArmoured(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    const UnitRec& u = gUnit[unit];
    return u.isVehicle && u.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP] > 0 &&
           u.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] > 0 &&
           u.armour[ARMOUR_ROW_REAR_HULL][AMMO_AP] > 0;
}

// Gives a rate from 2 to 9 and expects a valid unit and slot. With rateOfFire 12, warhead 1 and
// experience 75 it is 12 / 2 = 6, plus 3 for experience, and the resulting 9 is brought down to 6.
double SlotRateOfFire(int16_t unit, int16_t slot) {
    const UnitRec& u = gUnit[unit];
    const WeaponRec* w = SlotWeapon(unit, slot);
    const int warhead = w && w->warhead > 2 ? w->warhead : 2;
    double r = static_cast<double>(u.rateOfFire) / warhead;
    if (r < 1) r = 1;
    r += u.experience / 25;
    if (r < 2) r = 2;
    if (r > 6) r = u.experience >= 150 ? 9 : u.experience >= 125 ? 8 : u.experience >= 100 ? 7 : 6;
    return r;
}

static bool NoFireAfterUnloadClass(uint8_t c) {
    return InClassSet(c, {4,   5,   6,   7,   8,   9,   16,  29,  144, 149, 151, 152, 153, 154, 157,
                          158, 176, 177, 184, 193, 194, 196, 200, 201, 202, 236, 252, 254, 255});
}

int16_t GetShotsAvailable(int16_t unit, int16_t slot, uint8_t ignoreMovement) {
    if (!UnitOk(unit) || slot < 0 || slot >= WEAPON_SLOTS) return 0;
    const UnitRec& u = gUnit[unit];
    if (u.landingState == 1) return 0; // set down by a landed aircraft this turn
    const WeaponRec* w = SlotWeapon(unit, slot);
    if (!w || u.slotDisabled[slot] || u.status >= UNIT_STATUS_RETREATING) return 0;
    // An empty slot 0 still counts while smoke rounds remain.
    if (GetSlotAmmoTotal(unit, slot, -1) == 0 && !(slot == 0 && u.smokeAmmo > 0)) return 0;
    const uint8_t cls = w->weaponClass;
    const bool guided = cls == WEAPON_CLASS_SAM || IsAtgmWeaponClass(cls);
    const bool moveShoot = gPref[PREF_MOVE_SHOOT] != 0;
    if (u.unloadedThisTurn == 1 && moveShoot) {
        if (NoFireAfterUnloadClass(u.unitClass) && cls != WEAPON_CLASS_SMALL_ARMS) return 0;
        if (guided) return 0;
    }
    // The shot count is a real until it is truncated at the end, in extended precision.
    long double s = SlotRateOfFire(unit, slot), m = s;
    // The bombard bonus applies while firing has charged nothing to firedNoMove. m grows with s
    // because it stays the full rate from which the movement loss is taken.
    if (u.target == TARGET_BOMBARD && u.firedNoMove == 0) {
        if (InClassSet(u.unitClass, {31, 137, 151, 236, 245})) {
            s *= 3;
            m *= 3;
        } else if (InClassSet(u.unitClass, {5, 38, 133, 153, 200, 201, 202, 255})) {
            s *= ExtendedFraction(1.5);
            m *= ExtendedFraction(1.5);
        } else {
            s += 1;
            m += 1;
        }
    }
    const bool pinnedAaa =
        u.status >= UNIT_STATUS_PINNED && cls == WEAPON_CLASS_AAA && w->warhead < 2;
    // Suppression takes shots from a fully armoured unit only when it is pinned and fires an AAA
    // weapon with warhead below 2. Without such armour a ground unit loses a fifth of its
    // suppression, an airborne one nothing.
    if (IsFullyArmoured(unit)) {
        if (pinnedAaa) s -= u.suppression / 5;
    } else if (!u.airborne) {
        s -= u.suppression / 5;
        if (pinnedAaa) s -= 1;
    }
    if (u.damage > 0 && cls != WEAPON_CLASS_SMALL_ARMS) {
        s -= ExtendedFraction(0.5) * u.damage;
        if (u.damage >= u.men) s -= 2;
        // The floor keeps damage alone from silencing the weapon; the movement loss below can
        // still bring the count under 1.
        if (s < 1) s = 1;
    }
    if (!ignoreMovement && u.speed > 0 && moveShoot &&
        !InClassSet(u.unitClass, {44, 47, 60, 61, 62, 214, 215, 223, 253})) {
        // With m 6, 4 of 8 points moved and no stabiliser, the loss is 6 * 4 / 8 * 0.5 = 1.5
        // shots.
        const int moved = u.movePointsUsed - u.firedNoMove;
        if (moved > 0)
            s -= m * moved / u.speed * ExtendedFraction(u.stabiliser > 0 ? 1.0 / 3 : 0.5);
    }
    if (s < 0) s = 0;
    int n = static_cast<int>(s);
    if (guided && n > 0) {
        if (n > 2) n = 2;
        if (!u.airborne && u.hexesMoved > 0) {
            if (!u.stabiliser || !u.isVehicle) {
                n = 0;
            } else {
                // From the cap of 2, a vehicle with stabiliser 4 keeps one guided shot after 1 hex
                // and none after 3, because 3 is more than 4 / 2.
                n -= 1;
                if (n > 0 && u.hexesMoved > u.stabiliser / 2) n -= 1;
                if (n > 0 && u.hexesMoved > 3) n -= 1;
            }
        }
        if (!u.airborne && u.unloadedThisTurn && moveShoot) n = 0;
        if (u.airborne && IsHelicopterClass(u.unitClass) && u.hexesMoved > 0) {
            if (n > 1 && u.hexesMoved > u.stabiliser) n -= 1;
            if (n > 1 && u.hexesMoved > 2 * u.stabiliser) n -= 1;
        }
    }
    if (cls == WEAPON_CLASS_MINELETS && !InClassSet(u.unitClass, {31, 137, 151, 210, 236, 245}))
        n = 1;
    // shotsThisTurn belongs to the unit, so the same number comes off whichever slot is asked
    // about.
    n -= u.shotsThisTurn;
    return static_cast<int16_t>(n < 0 ? 0 : n);
}

bool CanSlotReachTarget(int16_t unit, int16_t target, int16_t slot) {
    if (unit < 0 || unit >= MAX_UNITS || slot < 0 || slot >= WEAPON_SLOTS) return false;
    const UnitRec& u = gUnit[unit];
    if (u.carrier >= 0) return false;
    // An index that names no unit passes, and so does a slot without a weapon further down, so
    // true alone does not mean that the slot can fire.
    if (target < 0 || target >= gUnitCount || target >= MAX_UNITS) return true;
    const UnitRec& t = gUnit[target];
    if (t.unitClass == UNIT_CLASS_DEMOLITION && !IsSniperClass(u.unitClass)) return false;
    const WeaponRec* w = SlotWeapon(unit, slot);
    if (!w || !t.airborne) return true;
    const uint8_t cls = w->weaponClass;
    if (t.unitClass == 62 || t.unitClass == 253) {
        // From year 61, counted from 1900, only a SAM with range over 199 will do: an AAA weapon
        // of range 150 reaches these classes in 60 but not in 61.
        if ((cls != WEAPON_CLASS_SAM && cls != WEAPON_CLASS_AAA) || w->range <= 104) return false;
        return gScenario.year < 61 || (cls == WEAPON_CLASS_SAM && w->range > 199);
    }
    if (cls == WEAPON_CLASS_AAA || cls == WEAPON_CLASS_SAM) return true;
    const int d = UnitDistance(unit, target);
    if (cls == WEAPON_CLASS_SMALL_ARMS && gLoc[target].height < 2 && d < 11 && w->warhead < 2 &&
        w->range > 3)
        return true;
    if (!IsHelicopterClass(t.unitClass)) return false;
    if (t.heliAltitude == HELI_LANDED) return true;
    if (cls == WEAPON_CLASS_SMALL_ARMS && d < 3 && w->warhead < 2 && w->range > 3) return true;
    if (IsHelicopterClass(u.unitClass) && d <= 10 && InClassSet(cls, {1, 2, 3, 11, 19}))
        return true;
    // Has to stand before the test for an unmoved target, or these weapon classes would reach a
    // hovering helicopter.
    if (InClassSet(cls, {8, 9, 16, 17, 18})) return false;
    if (t.hexesMoved == 0) return true;
    if (t.hexesMoved < u.stabiliser / 2 && u.hexesMoved == 0 && w->range > 10 &&
        t.heliAltitude < HELI_HIGH)
        return true;
    if (cls == WEAPON_CLASS_AUTOCANNON) return true;
    return cls == WEAPON_CLASS_BOMBLETS && t.heliAltitude < HELI_HIGH;
}

void GetFiringMovementCost(int16_t unit, int16_t slot) {
    if (!UnitOk(unit) || slot < 0 || slot >= WEAPON_SLOTS) return;
    if (!gPref[PREF_MOVE_SHOOT]) return;
    UnitRec& u = gUnit[unit];
    if (InClassSet(u.unitClass, {10, 31, 44, 47, 60, 61, 155, 156, 223})) return;
    if (HexOnMap(gLoc[unit].x, gLoc[unit].y) &&
        (HexAt(gLoc[unit].x, gLoc[unit].y)->flags & HEX_WATER))
        return;
    // Adding the same amount to both counters keeps their difference, which GetShotsAvailable
    // reads as movement. The cap stops the uint8_t from wrapping.
    auto grow = [&u](int by) {
        const int f = u.firedNoMove + by, used = u.movePointsUsed + by;
        u.firedNoMove = static_cast<uint8_t>(f > 255 ? 255 : f);
        u.movePointsUsed = static_cast<uint8_t>(used > 255 ? 255 : used);
    };
    const int speed = u.speed, f = u.firedNoMove;
    if (speed == 0) {
        u.firedNoMove = 1;
        u.movePointsUsed = 1;
    } else if (speed <= 4) {
        if (f <= 1) grow(1);
    } else if (speed <= 6) {
        if (f <= 2) grow(1);
    } else if (f < speed / 2) {
        // Spreads half the speed over the rate of fire, rounded. At speed 20 and rate 4 a shot
        // costs 10 / 4 + 0.5 = 3, and charging stops once firedNoMove is 10 or more, here after
        // four shots at 12.
        grow(static_cast<int>(speed * 0.5 / SlotRateOfFire(unit, slot) + 0.5));
    }
}
