// Armour hits and penetration (see armour_hit.h). The hit is told in the message pane: the
// location and weapon, the penetration against the armour at its angle and the ammunition, then
// the outcome. Reactive armour (reactive_armour.h) may stop the hit first; flame may set the hex
// burning; HE from above may only splinter; HE on fortifications costs men.
#include "combat/armour_hit.h"

#include <algorithm>
#include <cstdio>

#include "battle/carrier_hit_casualties.h"
#include "battle/map_effects.h"
#include "battle/update_morale_state.h"
#include "combat/bombardment.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/destroy_unit.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
#include "combat/reactive_armour.h"
#include "combat/record_shots_fired.h"
#include "combat/shock_nearby_friendly_units.h"
#include "combat/update_unit_figure_icon.h"
#include "combat/weapon_classes.h"
#include "combat/wreck_markers.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/armour_angles.h"
#include "shell/fractions.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/waits.h"

// Nonzero when the burst fell beside the target. ResolveHitWith then lowers the odds of a real
// hit, moves hits off the top, trims the HE excess and cuts the crew-loss chance. It reads the
// flag and leaves it set.
uint8_t gBurstNearMiss = 0;

void EmptyArmourHook() {}
// Feeds only the early morale check in ResolveHitWith; the penetration and location rules use the
// range passed as a parameter instead.
int16_t gShotRange = 0;

// Both tables are indexed by level * 5 + aspect and must stay in step. Slot 7, level 1 with aspect
// 2, gives location 5 (rear turret) and armour row 7. Aspects 1 and 3 are the two sides: they
// share a location but have separate armour rows.
const int16_t gHitSlotLocation[15] = {0, 1, 2, 1, 6, 3, 4, 5, 4, 6, 6, 6, 6, 6, 6};
const int16_t gHitSlotArmourRow[15] = {0, 1, 3, 2, 8, 4, 5, 7, 6, 8, 8, 8, 8, 8, 8};
static const char* const kHitLocationName[8] = {"FRONT HULL",   "SIDE HULL",      "REAR HULL",
                                                "FRONT TURRET", "SIDE TURRET",    "REAR TURRET",
                                                "TOP",          "NON-PENETRATING"};
static const char* const kHitLocationShortName[8] = {"FRONT", "SIDE", "REAR", "FRONT",
                                                     "SIDE",  "REAR", "TOP",  "NON-PENETRATING"};
// Indexed directly by the AMMO_ value, so the order here has to match those constants.
static const char* const kAmmoKindName[4] = {"HE", "AP", "SABOT", "HEAT"};

constexpr int16_t EXPLOSION_SOUND = 4;
constexpr int16_t PENETRATION_SOUND = 22;
constexpr int16_t RICOCHET_SOUND = 81;
constexpr int16_t SMALL_RICOCHET_SOUND = 82;
constexpr int HULL_DOWN_REDRAWS = 16; // the redraw of a hull-down hit is bounded

// A weapon record outside gWeaponCache, so a blast can go through the same resolution as a shot.
// Its AP value stays zero, which keeps ResolveHitWith and RollPenetrationOf from turning the blast
// into a HEAT attack.
static const WeaponRec kBlastWeapon = [] {
    WeaponRec w{};
    w.weaponClass = 6;
    w.warhead = 8;
    w.pen[AMMO_HE] = 3;
    w.kill[AMMO_HE] = 48;
    w.range = 1;
    w.inUse = 1;
    std::snprintf(w.name, sizeof w.name, "Blast");
    return w;
}();

// Rolls the penetration of one shot at range b. It first settles which value and ammunition kind
// really apply, then the effective range v against the reference range g, and then rolls by kind:
// HE is mostly chance, AP and sabot fall off with range, HEAT ignores range but may misfire. The
// result is never below zero.
int16_t RollPenetrationOf(const WeaponRec& w, int16_t b, int16_t ammo) {
    if (ammo < 0 || ammo >= AMMO_KINDS) return 0;
    int e = w.pen[ammo];
    // AP_PEN_IS_HEAT is a marker, not a penetration. It has to be swapped for the HEAT value
    // before any arithmetic uses it.
    if (ammo == AMMO_AP && e == AP_PEN_IS_HEAT) {
        e = w.pen[AMMO_HEAT];
        ammo = AMMO_HEAT;
    }
    // Under indirect fire a round with an AP value strikes as HEAT, using that value, or the HEAT
    // value where the marker stands.
    if (gIndirectFire && ammo == AMMO_HE && w.pen[AMMO_AP] != 0) {
        e = w.pen[AMMO_AP] == AP_PEN_IS_HEAT ? w.pen[AMMO_HEAT] : w.pen[AMMO_AP];
        ammo = AMMO_HEAT;
    }
    int f = w.warhead;
    // Indirect fire ignores the real warhead size: it counts as 3, with two separate chances to
    // gain one, so 3 to 5.
    if (gIndirectFire) {
        f = 3;
        if (RandomBelow(99) > 70) ++f;
        if (RandomBelow(99) > 70) ++f;
    }
    // g is a divisor below, so a weapon with range 0 counts as range 1.
    int g = w.range ? w.range : 1;
    int v = b;
    const uint8_t c = w.weaponClass;
    // For this class each hex counts as ten, capped at the weapon's range: with g = 40, range 3
    // becomes 30 and range 6 becomes 40.
    if (c == WEAPON_CLASS_11 && f < 3) v = std::min(b * 10, g);
    // Treating the shot as fired from range 1 removes the fall-off for guided weapons and indirect
    // fire. It must come after the class 11 scaling so that it overrides it.
    if (IsGuidedWeaponClass(c) || gIndirectFire) v = 1;
    // Sabot falls off over minRange instead of range. Zero there means no sabot performance, and
    // returning also avoids a division by zero.
    if (ammo == AMMO_SABOT) {
        g = w.minRange;
        if (g == 0) return 0;
    }
    int m = 0;
    if (ammo == AMMO_HE) {
        if (e == 0) {
            // A weapon without an HE value can still score a single point, but only with a warhead
            // of 2 or more.
            m = RandomBelow(75) <= f && f >= 2 ? 1 : 0;
        } else if (e == 1 && f == 1 && g > 35 && b < 7 && w.accuracy > 19 && !gBombardmentShot &&
                   (c == 3 || c == 4 || c == 5 || c == 19)) {
            m = 1 + (RandomBelow(99) <= 25 ? 1 : 0);
            m += RandomBelow(99) <= 25 ? 1 : 0;
            if (w.pen[AMMO_AP] > 1 && RandomBelow(99) <= 33) ++m;
            if (b < 3 && RandomBelow(99) < 67) ++m;
            // This last roll can throw away everything gathered above, leaving 0, or 1 at very
            // short range.
            if (RandomBelow(99) <= 25) {
                m = 0;
                if (b <= 2 && RandomBelow(99) <= 66) m = 1;
            }
        } else if (e == 1) {
            // Most shots with an HE value of 1 end here with nothing; the rest score 1 to 3, and a
            // bombardment shot is held to 1.
            if (RandomBelow(100) < 81) return 0;
            const int r = (f < RandomBelow(99) || f < 2 || gBombardmentShot) ? 1 : 2;
            m = (b > 2 || RandomBelow(99) > 66 || gBombardmentShot) ? r : r + 1;
        } else {
            // Averaging three rolls bunches the results around half the HE value, so the full
            // value is rare. The die that follows adds up to the warhead on 1, cancels the effect
            // on 5 and takes one off on 6.
            m = (RandomBelow(static_cast<int16_t>(e)) + RandomOneToN(static_cast<int16_t>(e)) +
                 RandomOneToN(static_cast<int16_t>(e))) /
                3;
            const int u = RandomOneToN(6);
            if (u == 1) m += RandomOneToN(static_cast<int16_t>(f));
            if (u == 5) m = 0;
            if (u == 6) m -= 1;
            // These classes have a floor under a poor roll, granted only on a further chance: with
            // e = 20, classes 16 and 17 may be lifted to 6 and class 14 to 3. It can also rescue a
            // shot that the die just cancelled.
            const double share = c == 14 ? 0.15 : (c == 16 || c == 17) ? 0.33 : 0;
            if (share > 0) {
                const int floor = TruncatedProduct(e, share);
                if (m < floor && RandomBelow(99) > 60) m = floor;
            }
        }
    } else if (ammo == AMMO_AP || ammo == AMMO_SABOT) {
        if (v < 1) v = 1;
        // Penetration falls in a straight line from the full value at range 0 to a third of it at
        // full range. With e = 12, g = 40 and v = 10 the sum is (12 + 18) / 3 = 10.
        int o = (e + (g - v) * e * 2 / g) / 3;
        // Within a tenth of the range the full value is restored: at v = 4 the formula gives 11,
        // and this puts it back to 12.
        if (o < e && (g / 10 >= v || v < 2)) o = e;
        if (f < 3) {
            m = o + (RandomBelow(100) > 90 ? 1 : 0);
        } else {
            m = o;
            if (f * 10 >= v) m = RandomBelow(100) < 67 ? o + 1 : f + o - 2;
        }
        if (ammo == AMMO_SABOT && f * 2 >= v && RandomBelow(99) > 75) {
            m += 1;
            if (f >= v && RandomBelow(99) > 75) m += 1;
        }
        // Most of the bonuses just added are withdrawn here, so they show in only about one shot
        // in ten. The order matters, because the small-weapon bonus below comes later and is not
        // withdrawn.
        if (o < m && RandomBelow(100) > 10) m = o;
        // From a quarter of the range outward a shot may lose a point, less often the larger the
        // warhead.
        if (m > 0 && !(ExtendedFraction(0.25) * g > v) && f < RandomBelow(10)) m -= 1;
        if (f < 3 && m <= 1 && b < 7 && !gBombardmentShot && w.accuracy > 13 &&
            RandomBelow(99) > 40)
            m += 1;
    } else {
        // HEAT starts from its full value plus the average of two warhead rolls, whatever the
        // range.
        m = e + (RandomBelow(static_cast<int16_t>(f)) + RandomBelow(static_cast<int16_t>(f))) / 2;
        if (c >= 20 && c <= 24) m += RandomBelow(static_cast<int16_t>(f)) + 5;
        // The roll decides how well the charge works: 1 to 17 weaken it in steps, 96 and up
        // strengthen it. Before year 70 the harsher result of each pair always applies, so a roll
        // of 5 quarters the value, while later it is usually only cut to a third.
        const int r = RandomOneToN(100);
        const int y = gScenario.year;
        if (r == 1)
            m = (y < 70 || RandomBelow(99) < 34) ? 0 : m / 5;
        else if (r <= 3)
            m /= 5;
        else if (r <= 8)
            m = (y < 70 || RandomBelow(99) < 34) ? m / 4 : m / 3;
        else if (r <= 17)
            m = (y < 70 || RandomBelow(99) < 34) ? m / RandomOneToN(3) : TruncatedProduct(m, 0.75);
        else if (r >= 96)
            m += RandomOneToN(static_cast<int16_t>(f));
        // HESH starts again from its base value, discarding the misfire result above, and has its
        // own chances to double or to drop to a quarter.
        if (c == WEAPON_CLASS_HESH) {
            m = e +
                (RandomBelow(static_cast<int16_t>(f)) + RandomBelow(static_cast<int16_t>(f))) / 2;
            if (RandomBelow(100) < 20) m += RandomOneToN(static_cast<int16_t>(f / 2));
            if (RandomBelow(20) < f) m *= 2;
            if (RandomBelow(100) < 20) m = std::max(1, m / 4);
        }
    }
    return static_cast<int16_t>(m < 0 ? 0 : m);
}

// Like RollPenetrationOf, except that class 11 HE is treated more generously at very short range.
// ResolveHitWith uses it for fixed-wing firers within range 5.
int16_t RollPenetrationForHitOf(const WeaponRec& w, int16_t b, int16_t ammo) {
    if (ammo < 0 || ammo >= AMMO_KINDS) return 0;
    const int c = w.warhead, d = w.pen[ammo];
    // Drawn on every call with valid ammunition, even when only the class 11 branch uses it.
    // Moving it into that branch would shift the sequence of later random rolls.
    const int r0 = RandomBelow(static_cast<int16_t>(c + 1));
    if (ammo == AMMO_HE && w.weaponClass == WEAPON_CLASS_11) {
        if (w.range <= 1 && b == 0 && d > 3) {
            const int p = RollPenetrationOf(w, b, ammo);
            // A roll above half the value plus one stands; a lower one is raised. With d = 8, a
            // roll of 6 is kept, while 3 becomes 4, or 4 plus a further 1 to 4.
            if (d / 2 + 1 < p) return static_cast<int16_t>(p);
            if (RandomBelow(99) < 21) return static_cast<int16_t>(p + 1);
            return static_cast<int16_t>(p + 1 + RandomOneToN(static_cast<int16_t>(d / 2)));
        }
        // Between ranges 1 and 5 the value keeps its full strength on half of the rolls and is
        // otherwise scaled down. With d = 10, r0 = 2 and h = 75, 12 is halved to 6. At least 1 is
        // left.
        if (c > 1 && b > 0 && b < 6 && !gBombardmentShot && d > 3) {
            const int h = RandomOneToN(100);
            int p = d + r0;
            if (h >= 90)
                p = TruncatedProduct(p, 0.4);
            else if (h >= 70)
                p = TruncatedProduct(p, 0.5);
            else if (h >= 50)
                p = TruncatedProduct(p, 0.75);
            return static_cast<int16_t>(std::max(p, 1));
        }
    }
    return RollPenetrationOf(w, b, ammo);
}

int16_t RollPenetrationForHit(int16_t weapon, int16_t range, int16_t ammo) {
    return IsWeaponIndex(weapon) ? RollPenetrationForHitOf(gWeaponCache[weapon], range, ammo) : 0;
}

int16_t RollPenetration(int16_t weapon, int16_t range, int16_t ammo) {
    return IsWeaponIndex(weapon) ? RollPenetrationOf(gWeaponCache[weapon], range, ammo) : 0;
}

// The estimate without any dice, so repeated calls agree. It follows the same range rules as
// RollPenetrationOf but ignores indirect fire. With d = 12, g = 40 and range 10, t is 30: AP gives
// 10, and HE gives 54 / 6 = 9 plus half the warhead. HEAT returns its value unchanged by range.
int16_t GetExpectedPenetrationOf(const WeaponRec& w, int16_t b, int16_t ammo) {
    if (ammo < 0 || ammo >= AMMO_KINDS) return 0;
    int d = w.pen[ammo];
    if (ammo == AMMO_AP && d == AP_PEN_IS_HEAT) {
        d = w.pen[AMMO_HEAT];
        ammo = AMMO_HEAT;
    }
    int g = w.range ? w.range : 1;
    int v = b;
    if (w.weaponClass == WEAPON_CLASS_11 && w.warhead < 3) v = std::min(b * 10, g);
    if (IsGuidedWeaponClass(w.weaponClass)) v = 1;
    if (ammo == AMMO_SABOT) {
        g = w.minRange;
        if (g == 0) return 0;
    }
    const int t = d + (g - v) * d * 2 / g;
    if (ammo == AMMO_HE) return static_cast<int16_t>((t + t * 80 / 100) / 6 + w.warhead / 2);
    if (ammo == AMMO_HEAT) return static_cast<int16_t>(d);
    return static_cast<int16_t>(t / 3);
}

int16_t GetExpectedPenetration(int16_t weapon, int16_t range, int16_t ammo) {
    return IsWeaponIndex(weapon) ? GetExpectedPenetrationOf(gWeaponCache[weapon], range, ammo) : 0;
}

static bool Hidden(int16_t t) {
    return gLoc[t].hidden != 0;
}

// A unit off the map yields 0. The callers compare for equality with HEX_WATER, so a water hex
// that carries another flag as well does not count as water for them.
static uint32_t FlagsAt(int16_t unit) {
    return HexOnMap(gLoc[unit].x, gLoc[unit].y) ? HexAt(gLoc[unit].x, gLoc[unit].y)->flags : 0;
}

static void Sound(int16_t t, int16_t n) {
    if (!Hidden(t)) PlayRecordedSound(n);
}

// Takes at most the men still present, so the unsigned count cannot wrap. Each man lost also adds
// a point of damage. It does not destroy an emptied unit; that is left to the caller.
static void LoseCrew(UnitRec& u, int16_t t, int cas) {
    cas = std::min<int>(cas, u.men);
    u.men = static_cast<uint8_t>(u.men - cas);
    u.damage = static_cast<int16_t>(u.damage + cas);
    u.casualties = static_cast<uint8_t>(std::min(255, u.casualties + cas));
    (void)t;
}

// Ends the unit with its marker, the shock to its neighbours and the message. In open water the
// unit is taken off the map instead of leaving a wreck.
static void KnockOut(int16_t t, int16_t f, int16_t wreck) {
    UnitRec& u = gUnit[t];
    if (FlagsAt(t) == HEX_WATER)
        RemoveObjectFromMap(t);
    else
        PlaceWreckFireMarker(t, wreck, wreck == WRECK_BURNING ? 3 : 0);
    ShockNearbyFriendlyUnits(t);
    ScrollViewToCursor();
    if (!Hidden(t)) AddCombatLine(18, 14, "%.15s DESTROYED ", u.name);
    DestroyUnit(t, 1, f);
}

// Also guards against repeats: Immobilise sets speed to 0, so a unit already stopped fails the
// test.
static bool CanImmobilise(const UnitRec& u, int16_t t) {
    return u.speed > 0 && gUnitClassMoveType[u.unitClass] != MOVE_BARGE &&
           FlagsAt(t) != HEX_WATER && !u.airborne;
}

// Speed gone, Pinned; a unit already worse off has its passengers hit, or with a location hit
// only the blast heard.
static void Immobilise(UnitRec& u, int16_t t, int w, bool locationHit = false) {
    u.speed = u.waterSpeed = 0;
    if (u.status <= UNIT_STATUS_PINNED)
        u.status = UNIT_STATUS_PINNED;
    else if (locationHit)
        Sound(t, EXPLOSION_SOUND);
    else
        CarrierHitCasualties(t, static_cast<int16_t>(w));
    PlaceWreckFireMarker(t, WRECK_SMOKE, 0);
    u.damage = static_cast<int16_t>(u.damage + 1);
    if (!Hidden(t)) {
        ScrollViewToCursor();
        AddCombatLine(18, 14, "%.15s IMMOBILISED", u.name);
    }
}

// Disables a weapon slot and empties its ammunition. A later turret hit that finds slot 0 already
// disabled costs the whole crew.
static void SlotOut(UnitRec& u, int s) {
    u.slotDisabled[s] = 1;
    u.ammo[s][AMMO_HE] = u.ammo[s][AMMO_AP] = 0;
}

// Men are lost one at a time for as long as the roll stays below k: at k = 50 there is about one
// chance in two of a first loss and one in four of a second. The caller caps k at 90, so the run
// can end before the crew is gone. A point of damage is added even when nobody is lost.
static void CrewLosses(UnitRec& u, int16_t t, int k, int m) {
    while (u.men > 0 && RandomBelow(100) < k) {
        LoseCrew(u, t, 1);
        UpdateMoraleState(t, static_cast<int16_t>(m));
        RecordShotsFired(t, -1, 1, 0);
        if (!Hidden(t)) AppendCombatText("*");
    }
    if (!Hidden(t)) AppendCombatText("*");
    u.damage = static_cast<int16_t>(u.damage + 1);
}

// The end of a hit that did no harm. It can still shake the target: small warheads only when the
// fire is direct and the unit is ready, larger ones in every case.
static void NoEffect(UnitRec& u, int16_t t, int w, bool direct) {
    if (!Hidden(t)) {
        AddCombatLine(12, 14, "No Effect");
        DelayMs(500);
    }
    if (w < 2) {
        Sound(t, SMALL_RICOCHET_SOUND);
        if (direct && u.status == UNIT_STATUS_READY) {
            CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(static_cast<int16_t>(w)) + 1));
            // The status is read again because the morale check just made may have changed it.
            if (u.status == UNIT_STATUS_READY && RandomBelow(10) < 3) u.status = UNIT_STATUS_PINNED;
        }
    } else {
        Sound(t, RICOCHET_SOUND);
        CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(5) + 1));
    }
    if (!Hidden(t)) PauseForMessage();
}

// HE (or HESH that failed to penetrate) on a fortification: 1 when it took casualties and the
// hit ends.
static bool FortificationCasualties(UnitRec& u, int16_t t, int16_t f, int w, int p, int a,
                                    bool hesh) {
    // Thicker armour widens the roll and so lowers the odds; the cap keeps it within 16 bits. With
    // a = 25, w = 6 and p = 3 the roll is out of 150 and must fall below 30. A separate small
    // chance costs men whatever the armour.
    const int16_t bound = static_cast<int16_t>(std::min(4 * a + 50, 32767));
    if (!(RandomBelow(bound) < 2 * w + 6 * p || RandomBelow(100) > 95)) return false;
    int cas = 1;
    if (RandomBelow(bound) < 2 * w) {
        cas = 2;
        if (RandomBelow(bound) < 2 * w) cas = 3;
    }
    if (hesh && RandomBelow(20) < w) ++cas;
    // Limited here as well as in LoseCrew, so that the message gives the number of men really
    // lost.
    cas = std::min<int>(cas, u.men);
    LoseCrew(u, t, cas);
    if (u.landingState != 1) UpdateUnitFigureIcon(t);
    if (!Hidden(t) && cas > 0)
        AddCombatLine(300, 24,
                      cas > 1 ? " %d men are CASUALTIES  (%d)   " : " %d CASUALTY  (%d)    ", cas,
                      u.damage);
    if (u.men == 0) {
        ShockNearbyFriendlyUnits(t);
        if (!Hidden(t)) AddCombatLine(18, 14, "%.15s DESTROYED ", u.name);
        DestroyUnit(t, 1, f);
    }
    if (!Hidden(t)) PauseForMessage();
    return true;
}

// Carries one hit from start to end: exempt targets, suppression and flame, the place struck, its
// armour, the penetration rolled, then the outcome. Many steps return early, and the morale
// effects applied before them stand. The caller must have checked t; a negative f means there is
// no firer, and every use of gUnit[f] or gLoc[f] has to stay behind firerOk. The weapon comes as a
// record so that kBlastWeapon needs no place in the cache.
static void ResolveHitWith(int16_t t, const WeaponRec& weapon, int16_t range, int16_t ammo,
                           int16_t f, int16_t hitRoll) {
    UnitRec& u = gUnit[t];
    if (u.status >= UNIT_STATUS_DESTROYED) {
        u.casualties = static_cast<uint8_t>(std::min(255, u.casualties + u.men));
        u.men = 0;
        return;
    }
    const int wr = weapon.warhead;
    // Two warhead sizes are kept: w counts as 6 under indirect fire and drives most rolls, while
    // wr stays the weapon's own and drives the slot losses and most immobilising chances.
    const int w = gIndirectFire ? 6 : wr;
    const bool indirect = range == RANGE_FROM_ABOVE;
    if (indirect && IsFixedWingClass(u.unitClass)) return;
    if (indirect && IsHelicopterClass(u.unitClass) && RandomOneToN(100) > 33) return;
    if (weapon.weaponClass == WEAPON_CLASS_MINELETS) return;
    const bool firerOk = f >= 0 && f < MAX_UNITS;
    // Suppression of the hit.
    int s = 1;
    // Fire from a hidden unit shakes a ready target by 1 to 3 instead of 1, with small weapons
    // beyond range 1 held to 2. Hits from above skip this and get their morale check further down.
    if (firerOk && gLoc[f].hidden && u.status == UNIT_STATUS_READY) {
        s = RandomBelow(3) + 1;
        if (w < 3 && range > 1) s = std::min(s, 2);
    }
    if (u.status != UNIT_STATUS_READY && range > 1 && w <= 3) s = 0;
    if (s > 0 && !indirect) UpdateMoraleState(t, static_cast<int16_t>(s));
    // Flame sets fire, or glances off a target on the move.
    bool setsFire = false;
    if (weapon.weaponClass == WEAPON_CLASS_8 || weapon.weaponClass == WEAPON_CLASS_9 ||
        weapon.weaponClass == WEAPON_CLASS_18) {
        setsFire = RandomBelow(99) <= w + 25;
        // A target standing still can escape as well, at 25 against 33 for a moving one.
        if (RandomBelow(100) < (u.hexesMoved > 0 ? 33 : 25)) {
            NoEffect(u, t, w, !indirect);
            return;
        }
    }
    // The nearer the shot, the likelier this extra check; at gShotRange 0 the first test always
    // passes. Each point of suppression counts five against morale.
    if (RandomBelow(3) + 1 > gShotRange && u.status == UNIT_STATUS_READY &&
        RandomBelow(125) + 5 * u.suppression > u.morale)
        CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(static_cast<int16_t>(w)) +
                                                    (gShotRange > 2 && w < 3 ? 2 : 6)));
    // Where it strikes.
    int16_t level = 0, aspect = 0;
    aspect = firerOk ? TargetHitAspect(t, f, &level, indirect) : HIT_ASPECT_TOP;
    if (!firerOk) level = HIT_PART_TOP;
    int16_t angle = firerOk ? AngleOffFacing(t, f, aspect, level) : 0;
    const uint32_t hexFlags = FlagsAt(t);
    // Hull down means dug in, or not having moved while in cover or at least two height levels
    // above the firer.
    const bool hullDown =
        u.dugIn ||
        (u.hexesMoved == 0 &&
         ((hexFlags &
           (HEX_TREES | HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_STREAM | HEX_ROUGH)) ||
          (firerOk && HexOnMap(gLoc[t].x, gLoc[t].y) && HexOnMap(gLoc[f].x, gLoc[f].y) &&
           HexAt(gLoc[t].x, gLoc[t].y)->height > HexAt(gLoc[f].x, gLoc[f].y)->height + 1)));
    if (firerOk && level == HIT_PART_HULL && u.unitClass != 0 &&
        !IsMortarFirerClass(gUnit[f].unitClass) && range > 1 && range < weapon.range / 2 &&
        hullDown) {
        // The strike is drawn again until it misses the hull. Aspect and angle are renewed with
        // each draw so that they stay a matching pair, and if all the draws hit the hull the
        // turret is taken.
        for (int i = 0; i < HULL_DOWN_REDRAWS && level == HIT_PART_HULL; ++i) {
            aspect = TargetHitAspect(t, f, &level, indirect);
            angle = AngleOffFacing(t, f, aspect, level);
        }
        if (level == HIT_PART_HULL) level = HIT_PART_TURRET;
    }
    if (indirect) angle = 0;
    bool shownHeat = false, hesh = false;
    // Must happen before the armour is looked up, because ammo also selects the armour column.
    if (ammo == AMMO_AP && weapon.pen[AMMO_AP] == AP_PEN_IS_HEAT) {
        ammo = AMMO_HEAT;
        shownHeat = true;
    }
    // HESH runs on under the HEAT index with the hesh flag set. It ignores the striking angle, and
    // its morale check comes whether or not it gets through.
    if (ammo == AMMO_HEAT && weapon.weaponClass == WEAPON_CLASS_HESH && !indirect) {
        hesh = true;
        angle = 0;
        CheckMoraleAfterHit(t, static_cast<int16_t>(w));
    }
    if (ammo == AMMO_HE && weapon.weaponClass == WEAPON_CLASS_SAM && !u.airborne &&
        weapon.pen[AMMO_HEAT] != 0 && weapon.pen[AMMO_HEAT] >= weapon.pen[AMMO_HE]) {
        ammo = AMMO_HEAT;
        shownHeat = true;
    }
    // From above: a top attack, or HE that may only splinter.
    const bool topAttack =
        indirect &&
        (ammo == AMMO_AP || weapon.weaponClass == WEAPON_CLASS_BOMBLETS || gIndirectFire);
    if (topAttack && weapon.pen[AMMO_AP] != 0) {
        ammo = AMMO_HEAT;
        shownHeat = true;
    }
    if (indirect && !topAttack && ammo == AMMO_HE) {
        // c is the chance of a real hit; above it only splinters arrive. A burst on a dug-in
        // vehicle with w = 4 goes from 80 to 70 to 35. Unit class 0 does not get the halving for
        // being dug in, and the chance never drops below 10.
        int c = gBurstNearMiss ? 40 : 80;
        if (w <= 4) c -= 10;
        if (gBurstNearMiss && (RandomBelow(12) < w || RandomBelow(100) < 25)) c = 25;
        if (u.unitClass != 0 && u.dugIn) c /= 2;
        c = std::max(c, 10);
        if (RandomBelow(99) > c) {
            CheckMoraleAfterHit(t, 2);
            if (RandomBelow(99) > 80) CheckMoraleAfterHit(t, 5);
            if (!Hidden(t)) AddCombatLine(12, 4, "%.15s hit by shell splinters", u.name);
            NoEffect(u, t, w, !indirect);
            return;
        }
    }
    const int slot = std::clamp(level * 5 + std::clamp<int>(aspect, 0, 4), 0, 14);
    int16_t location = gHitSlotLocation[slot];
    int row = gHitSlotArmourRow[slot];
    // Without a turret, turret hits move to the matching hull face: location 5 becomes 2, and slot
    // 2 gives armour row 3. Either side uses row 1.
    if (!gUnitClassTurreted[u.unitClass] && location >= HIT_FRONT_TURRET &&
        location <= HIT_REAR_TURRET) {
        location = static_cast<int16_t>(location - HIT_FRONT_TURRET);
        row = gHitSlotArmourRow[location == HIT_SIDE_HULL ? 1 : location == HIT_REAR_HULL ? 2 : 0];
    }
    if (level == HIT_PART_HULL && u.speed > 0) {
        // b raises the odds of a non-penetrating side hit: 15 in 100 for direct HE with w above 2,
        // 5 for other ammunition.
        const int b = ammo == AMMO_HE && w > 2 ? (topAttack ? 1 : indirect ? 5 : 10) : 0;
        if ((location == HIT_FRONT_HULL || location == HIT_REAR_HULL) && RandomBelow(100) < b - 10)
            location = HIT_NON_PENETRATING;
        else if (location == HIT_SIDE_HULL && RandomBelow(100) < b + 5)
            location = HIT_NON_PENETRATING;
    }
    if (indirect && u.status == UNIT_STATUS_READY) CheckMoraleAfterHit(t, 1);
    if (indirect && ammo == AMMO_HE && location == HIT_TOP) {
        const bool firerAirborne = firerOk && gUnit[f].airborne;
        if (!firerAirborne && !gBurstNearMiss) {
            if (u.armour[ARMOUR_ROW_TOP][AMMO_AP] == 0 && RandomBelow(99) > 60) {
                location = u.dugIn ? HIT_FRONT_TURRET : HIT_NON_PENETRATING;
                row = u.dugIn ? ARMOUR_ROW_FRONT_TURRET : ARMOUR_ROW_SIDE_HULL;
            }
        } else if (gBurstNearMiss) {
            location = HIT_FRONT_TURRET;
            row = ARMOUR_ROW_FRONT_TURRET;
            if (!u.dugIn) {
                if (RandomBelow(99) > 50) {
                    location = HIT_NON_PENETRATING;
                    row = ARMOUR_ROW_SIDE_HULL;
                }
                if (RandomBelow(99) > 50) {
                    location = HIT_SIDE_HULL;
                    row = ARMOUR_ROW_SIDE_HULL;
                }
            }
        }
    }
    int a;
    if (location == HIT_NON_PENETRATING) {
        row = ARMOUR_ROW_SIDE_HULL;
        a = u.armour[row][ammo];
    } else {
        const uint8_t c = weapon.weaponClass;
        // Weapons of these classes may come down on the top even in direct fire: about one in
        // three for the first group and one in five for bomblets.
        if (location != HIT_TOP && (((c == WEAPON_CLASS_TA_ATGM || c == WEAPON_CLASS_TA_HEAT ||
                                      c == WEAPON_CLASS_KRV_LAW) &&
                                     RandomOneToN(30) > 20) ||
                                    (c == WEAPON_CLASS_BOMBLETS && RandomOneToN(99) >= 80))) {
            location = HIT_TOP;
            row = ARMOUR_ROW_TOP;
        }
        // A top attack is measured against the HEAT column even when the ammunition stayed HE.
        a = u.armour[row][topAttack ? AMMO_HEAT : ammo];
        // Where HEAT protection exceeds AP protection, the surplus usually counts against HESH.
        // With 20 against 14, d is 6 and the armour becomes 32. Otherwise a large warhead may cut
        // it to about two thirds.
        if (hesh) {
            const int d = u.armour[row][AMMO_HEAT] - u.armour[row][AMMO_AP];
            if (d > 0 && RandomBelow(30) > w)
                a += 2 * d;
            else if (RandomBelow(30) < w)
                a = TruncatedProduct(a, 0.66);
        }
        const ReactiveHitKind kind = hesh                ? REACTIVE_HIT_HESH
                                     : ammo == AMMO_HEAT ? REACTIVE_HIT_HEAT
                                                         : REACTIVE_HIT_OTHER;
        // Comes before the penetration roll, so a hit stopped here does no further harm, though
        // the suppression already applied remains.
        if (ResolveReactiveArmour(t, row, w, c, kind, topAttack)) return;
    }
    // The armour at the angle.
    if (u.unitClass == 0) {
        // Against unit class 0 a hit roll below 70 may meet 15 more armour, more often as the
        // range grows.
        const int first = RandomBelow(10);
        if (first < RandomBelow(static_cast<int16_t>(range + 2)) && hitRoll < 70) a += 15;
    }
    if (ammo != AMMO_HE) {
        if (hesh && u.unitClass == 0) {
            a = TruncatedProduct(a, 0.8);
            if (RandomBelow(20) < w) a = TruncatedProduct(a, 0.5);
        } else if (!hesh) {
            const int plate = row == 8 ? -1 : std::min(row <= 3 ? std::min(row, 2) : row - 1, 5);
            const int slope = plate >= 0 ? u.slope[plate] : 0;
            // Calculated in tenths so that adding 5 rounds to the nearest whole: 87 tenths becomes
            // 9. HE and HESH skip the slope.
            a = (SlopedArmourThickness(static_cast<int16_t>(a * 10),
                                       static_cast<int16_t>(slope + angle)) +
                 5) /
                10;
        }
    }
    // The percentage set for the target's side: armour 12 at 125 becomes 15, and 100 leaves it
    // unchanged.
    a = a * gPref[u.side ? PREF_TANK_TOUGH1 : PREF_TANK_TOUGH0] / 100;
    // The penetration rolled.
    int p;
    bool smallCalibre = false;
    if (range <= 5 && firerOk && gUnit[f].airborne && !IsHelicopterClass(gUnit[f].unitClass)) {
        p = RollPenetrationForHitOf(weapon, range, ammo);
    } else {
        // A top attack with an AP value is rolled as HE; under indirect fire RollPenetrationOf
        // turns that back into the AP value with a HEAT spread.
        p = RollPenetrationOf(weapon, range,
                              topAttack && weapon.pen[AMMO_AP] != 0 ? AMMO_HE : ammo);
        const uint8_t c = weapon.weaponClass;
        // Gives light guns a chance at close range when the HE roll came to nothing. The
        // smallCalibre flag then spares this point from the HE thinning below, which would often
        // cancel it.
        if (ammo == AMMO_HE && range < 15 && !indirect && RandomBelow(15) > range && p == 0 &&
            (c == 3 || c == 4 || c == 5 || c == 19) && wr < 3 && weapon.pen[AMMO_HE] > 0 &&
            weapon.kill[AMMO_HE] > 9) {
            p = 1;
            smallCalibre = true;
            if (RandomBelow(11) > range && firerOk && RandomBelow(99) < gUnit[f].experience) ++p;
        }
    }
    if (setsFire) {
        // Large enough to outdo ordinary armour: w = 6 adds 124. The hex itself catches fire only
        // about half the time, and then its smoke state, its tile and the layer switch have to be
        // set together.
        p += 4 * w + 100;
        if (RandomBelow(99) < 50 && HexOnMap(gLoc[t].x, gLoc[t].y)) {
            const int i = HexIndex(gLoc[t].x, gLoc[t].y);
            gBlock[i].smoke = HEX_SMOKE_BURNING;
            gSmoke[i] = static_cast<int16_t>(32 * TILES_PER_FILE + 20 + RandomBelow(10));
            gSmokeLayerOn = 1;
        }
        UpdateMoraleState(t, 15);
    }
    if (ammo == AMMO_HE && p >= a && !smallCalibre) {
        // HE that matches the armour still has to hold. With p = 8 and a = 5 the excess of 3 gives
        // an even chance, otherwise p drops to 0. A near miss trims the excess first and can push
        // it below zero, where almost nothing holds.
        int m = p - a;
        if (gBurstNearMiss && m > 0 && !topAttack && !gIndirectFire) {
            --m;
            if (RandomBelow(99) > 25) --m;
            if (RandomBelow(99) > 66 && m > 0 && w < 6) --m;
            if (RandomBelow(99) > 66 && m > 0 && w < 4) --m;
        }
        const int stand = m > 5    ? 90
                          : m == 5 ? 75
                          : m == 4 ? 66
                          : m == 3 ? 50
                          : m == 2 ? 45
                          : m == 1 ? 33
                          : m == 0 ? 25
                                   : 0;
        if (RandomBelow(100) > stand) p = 0;
    } else if (ammo != AMMO_HE && p >= a && p > 0 && range > 3) {
        // Near-equal results at longer range may lose a point. This matters because p == a still
        // penetrates, but only p above a can destroy the target outright further down.
        if (p == a && RandomBelow(99) > 50) --p;
        if (p == a + 1 && RandomBelow(99) > 25) --p;
        if (p > a + 9 && RandomBelow(99) > 66) ++p;
    }
    ClearMessagePane();
    // A good hit roll by an experienced firer may add penetration. Beyond range 10 it also takes a
    // hit roll of 80 and good fire control and range finding. Hidden targets are left out, and a
    // blast never qualifies because its hit roll is -1.
    if (firerOk && hitRoll >= 65 && range <= 20 && p > 0 && p < 999 && !Hidden(t) &&
        ammo != AMMO_HE &&
        (range <= 10 ||
         (gUnit[f].fireControl > 29 && gUnit[f].rangeFinder >= 20 && hitRoll >= 80))) {
        const int chance = std::min<int>(gUnit[f].experience, 95);
        if (RandomBelow(100) < chance) {
            int extra = 1;
            if (range < 6 && RandomBelow(120) < chance)
                extra = RandomBelow(static_cast<int16_t>(p / 2)) + 2;
            if (range >= 6 && RandomBelow(120) < chance) extra += 2;
            if (range < 2 && RandomBelow(120) < chance && p < a) extra += 1;
            AddCombatLine(220, 24, "Shot hits target weak point for %d extra penetration", extra);
            DelayMs(1500);
            p += extra;
        }
    }
    if (!Hidden(t)) {
        const char* const* names = gUnitClassTurreted[u.unitClass] && gLoc[t].turretSprite != -1
                                       ? kHitLocationName
                                       : kHitLocationShortName;
        if (u.unitClass == 0 || gUnitClassMoveType[u.unitClass] >= MOVE_BARGE) {
            AddCombatLine(12, 4, "%.15s hit by %.15s", u.name, weapon.name);
        } else {
            if (location != HIT_NON_PENETRATING) {
                const int x = names == kHitLocationName ? 280 : 240;
                if (ammo == AMMO_HE)
                    AddCombatLineInk(PALETTE_TEXT + 1, x, 14, "Pen %d Arm %d", p, a);
                else
                    AddCombatLineInk(PALETTE_TEXT + 1, x, 14, "Pen %d Arm %d @ %d degrees", p, a,
                                     angle);
            }
            AddCombatLine(12, 4, "%s hit by %.15s", names[location], weapon.name);
        }
        if (shownHeat)
            AppendCombatText(" using HEAT ammo");
        else if (hesh)
            AppendCombatText(" using HESH ammo");
        else
            AppendCombatText(" using %s ammo ", kAmmoKindName[ammo]);
    }
    const bool arm = weapon.weaponClass == WEAPON_CLASS_ARM;
    // Only units with fire control above 99 can lose their radar this way. An anti-radiation
    // missile also has its penetration cut to under half, so it often stops here; a hit that still
    // matches the armour goes on to the normal outcomes.
    if ((arm || (RandomBelow(10) < w && location == HIT_TOP)) && u.fireControl > 99) {
        u.fireControl = 0;
        u.damage = static_cast<int16_t>(u.damage + 1);
        if (arm) p = RandomBelow(static_cast<int16_t>(p)) / 2;
        if (p < a) {
            if (!Hidden(t)) {
                AddCombatLine(12, 14, "Radar Knocked Out");
                PlayRecordedSound(PENETRATION_SOUND);
            }
            return;
        }
    }
    if (u.unitClass == 0 && p <= a && (ammo == AMMO_HE || hesh) &&
        FortificationCasualties(u, t, f, w, p, a, hesh))
        return;
    // Helicopters have no non-penetrating outcome, so from here on the armour comparison applies
    // to them.
    if (IsHelicopterClass(u.unitClass) && location == HIT_NON_PENETRATING)
        location = HIT_FRONT_HULL;
    // Soft vehicles lose men or are immobilised; they never reach the armoured outcomes.
    if (u.isVehicle && IsSoftTarget(t) && !u.airborne) {
        // The chance grows with warhead and penetration: w = 2 and p = 2 already reach 50, which
        // every roll is below. Armour is not compared at all.
        if (RandomBelow(50) < 6 * w + 6 * p + 26) {
            int cas = 0;
            if (RandomBelow(static_cast<int16_t>(50 - u.size)) < std::max(33, 6 * w) &&
                location != HIT_NON_PENETRATING)
                cas = u.men - RandomBelow(2);
            else if (RandomBelow(99) < 3 * w + 60)
                cas = 1;
            cas = std::clamp(cas, 0, static_cast<int>(u.men));
            UpdateMoraleState(t, static_cast<int16_t>(7 * cas));
            UpdateMoraleState(t, 3);
            LoseCrew(u, t, cas);
            if (cas > 0 && !Hidden(t))
                AddCombatLine(
                    300, 24, cas > 1 ? " %d men are CASUALTIES  (%d)   " : " %d CASUALTY  (%d)    ",
                    cas, u.damage);
            if (u.men == 0) {
                ShockNearbyFriendlyUnits(t);
                if (!Hidden(t)) AddCombatLine(18, 14, "%.15s DESTROYED ", u.name);
                DestroyUnit(t, 1, f);
                PlaceWreckFireMarker(t, WRECK_BURNING, 3);
            } else if (location == HIT_NON_PENETRATING) {
                if (u.speed == 0 && u.waterSpeed == 0) {
                    UpdateMoraleState(t, 17);
                    if (u.status <= UNIT_STATUS_PINNED)
                        u.status = UNIT_STATUS_PINNED;
                    else if (RandomBelow(130) < u.morale)
                        CarrierHitCasualties(t, static_cast<int16_t>(w));
                } else if (RandomOneToN(3) == 1) {
                    UpdateMoraleState(t, 17);
                    Immobilise(u, t, w);
                    // Takes back the damage point that Immobilise added.
                    u.damage = static_cast<int16_t>(u.damage - 1);
                }
            }
        }
        CheckMoraleAfterHit(t, static_cast<int16_t>(w + 3));
        if (!Hidden(t)) PauseForMessage();
        return;
    }
    // A non-penetrating hit goes on regardless of the armour, since its own case below decides it.
    if (p < a && location != HIT_NON_PENETRATING) {
        NoEffect(u, t, w, !indirect);
        return;
    }
    Sound(t, PENETRATION_SOUND);
    // An abandoned unit is revealed and marked destroyed directly. It skips KnockOut, so it leaves
    // no new wreck marker and its neighbours are not shocked.
    if (u.status >= UNIT_STATUS_ABANDONED) {
        gLoc[t].hidden = 0;
        u.casualties = static_cast<uint8_t>(std::min(255, u.casualties + u.men));
        u.men = 0;
        u.status = UNIT_STATUS_DESTROYED;
        return;
    }
    // KnockOut and Immobilise scroll the view to this cursor, so it must be set before them.
    gCursorX = gLoc[t].x;
    gCursorY = gLoc[t].y;
    // The chance in 100 of each further crew loss, with the reductions applied in turn. With w = 6
    // it starts at 90; HE from above makes it 45, and a near miss 29.
    int k = std::min(90, 7 * w + 50);
    if (indirect && ammo == AMMO_HE && !gIndirectFire) k /= 2;
    if (ammo == AMMO_HE && w < 4) k /= 2;
    if (gBurstNearMiss) k = TruncatedProduct(k, 0.66);
    k = std::max(k, 5);
    if (location != HIT_NON_PENETRATING && p > a) {
        if (u.status == UNIT_STATUS_READY || RandomBelow(99) > u.morale)
            UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(6) + w));
        const bool overkill = p > 5 * a && RandomBelow(99) > 50;
        bool survives, barge = false;
        if (gUnitClassMoveType[u.unitClass] == MOVE_BARGE) {
            // A barge wears down instead: the roll is added to its damage for as long as the total
            // stays below its survivability.
            const int r = RandomBelow(static_cast<int16_t>(w));
            survives = r + u.damage < u.survivability;
            if (survives) u.damage = static_cast<int16_t>(u.damage + r);
            barge = true;
        } else {
            // Survival needs every test passed. Survivability 3 passes the first on half of the
            // rolls, and a warhead of 15 or more always fails the second. Penetration above five
            // times the armour may add a third, even chance.
            survives = RandomOneToN(6) < u.survivability + 1 && RandomBelow(15) >= w &&
                       (!overkill || RandomOneToN(100) <= 50);
        }
        if (!survives) {
            Sound(t, EXPLOSION_SOUND);
            CarrierHitCasualties(
                t,
                static_cast<int16_t>(barge || RandomBelow(99) > std::min(95, w + 80) ? w / 2 : w));
            KnockOut(t, f, WRECK_BURNING);
            if (!Hidden(t)) PauseForMessage();
            return;
        }
    }
    const bool worseThanPinned = u.status > UNIT_STATUS_PINNED;
    switch (location) {
    case HIT_NON_PENETRATING:
        // A warhead of 1 cannot immobilise here, and a dug-in unit is exempt.
        if (RandomBelow(static_cast<int16_t>(w + 1)) > 1 && CanImmobilise(u, t) &&
            RandomBelow(100) >= 66 && !u.dugIn) {
            Immobilise(u, t, w);
            (void)worseThanPinned;
        } else if (!Hidden(t)) {
            AddCombatLine(18, 14, "No Effect");
        }
        if (!Hidden(t)) {
            DelayMs(333);
            PauseForMessage();
        }
        return;
    case HIT_TOP:
    case HIT_FRONT_TURRET:
    case HIT_SIDE_TURRET:
    case HIT_REAR_TURRET: {
        if (location == HIT_TOP && RandomBelow(100) < 5 * wr + 15 && CanImmobilise(u, t)) {
            Immobilise(u, t, w, true);
            if (!Hidden(t)) AppendCombatText("*");
            break;
        }
        // Slots 0 and 1 go with turret and top hits, 2 and 3 with hull hits. The chance is at
        // least 60; on a turret face a warhead of 5 gives 75, and 7 or more makes it certain.
        const int out = std::max(60, (location == HIT_TOP ? 10 : 15) * wr);
        if (RandomBelow(100) < out) {
            if (u.slotDisabled[0]) {
                Sound(t, EXPLOSION_SOUND);
                LoseCrew(u, t, u.men);
            }
            SlotOut(u, 0);
        }
        if (RandomBelow(100) < out) SlotOut(u, 1);
        CrewLosses(u, t, k, 6);
        break;
    }
    case HIT_FRONT_HULL: {
        const int out = std::max(60, 15 * wr);
        if (RandomBelow(100) < out) SlotOut(u, 2);
        if (RandomBelow(100) < out) SlotOut(u, 3);
        CrewLosses(u, t, k, 6);
        break;
    }
    default: {
        // Side and rear hull hits try the drive first, and a stopped unit keeps its slots and
        // crew. Unlike the front, there is no floor of 60 for the slot losses.
        const int immob = 5 * wr + (location == HIT_REAR_HULL ? 15 : 10);
        if (RandomBelow(100) < immob && CanImmobilise(u, t)) {
            Immobilise(u, t, w, true);
            if (!Hidden(t)) AppendCombatText("*");
            break;
        }
        if (RandomBelow(100) < 15 * wr) SlotOut(u, 2);
        if (RandomBelow(100) < 15 * wr) SlotOut(u, 3);
        CrewLosses(u, t, k, RandomBelow(5) + 4);
        break;
    }
    }
    // The cases above only remove men, so this is where an emptied unit is finally knocked out.
    if (u.men == 0) {
        Sound(t, EXPLOSION_SOUND);
        CarrierHitCasualties(t, static_cast<int16_t>(w));
        KnockOut(t, f, WRECK_KNOCKED_OUT);
    }
    if (!Hidden(t)) PauseForMessage();
}

// Checks the indexes for ResolveHitWith and ignores a bad one. A negative firer is let through on
// purpose: it stands for a hit without a firer, which strikes the top.
void ResolveArmourHit(int16_t target, int16_t weapon, int16_t range, int16_t ammo, int16_t firer,
                      int16_t hitRoll) {
    if (target < 0 || target >= MAX_UNITS || firer >= MAX_UNITS || !IsWeaponIndex(weapon)) return;
    ResolveHitWith(target, gWeaponCache[weapon], range, ammo, firer, hitRoll);
}

void ResolveBlastArmourHit(int16_t target, int16_t source) {
    if (target < 0 || target >= MAX_UNITS || source >= MAX_UNITS) return;
    // The hit roll of -1 stays below every threshold for a well-aimed shot, and RANGE_FROM_ABOVE
    // sends the blast through the rules for hits from above.
    ResolveHitWith(target, kBlastWeapon, RANGE_FROM_ABOVE, AMMO_HE, source, -1);
}
