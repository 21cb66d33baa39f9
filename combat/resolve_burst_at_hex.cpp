// The burst of a shot at its hex: the units around the aim point it may hit. (see
// resolve_burst_at_hex.h) The soft- and hard-target shots call it after their own target, the
// bombardment shell after each impact. Factors are applied in floating point and truncated.
#include "combat/resolve_burst_at_hex.h"

#include <algorithm>
#include <cstdlib>

#include "battle/update_morale_state.h"
#include "combat/armour_hit.h"
#include "combat/combat_classes.h"
#include "combat/fire_order.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
#include "combat/resolve_he_effect.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "screens/draw_hex_circle.h"
#include "shell/fractions.h"
#include "shell/game_heap.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Spreads one burst over the units around its hex. ResolveBurstAtHex works out kill value and
// radius once in a BurstRec, then walks the unit table and hands those within reach to SoftHit or
// HardHit. These lower morale first, roll for a hit, weaken it by cover, and pass what remains to
// ResolveHeEffect or ResolveArmourHit. The globals gIndirectFire and gAreaFireOrder select the
// rules, and gBurstNearMiss is set before a handler runs and cleared at the end.
constexpr int16_t HIT_CIRCLE_COLOUR = 14;
// Read at the impact hex, where it takes 2 off the kill value of direct HE. HEX_WATER is in
// HARD_COVER as well, so a burst in water is weaker and the units in that hex are also sheltered.
constexpr uint32_t SOFT_GROUND = HEX_MUD | HEX_SWAMP | HEX_WATER | HEX_SNOWDRIFT | HEX_STREAM |
                                 HEX_SOFT_SAND | HEX_VOLCANIC_SAND;
constexpr uint32_t HARD_COVER = HEX_ROUGH | HEX_STONE_BUILDING | HEX_WATER | HEX_IMPASSABLE;
// Tested after HARD_COVER, so a hex with flags from both lists shelters as hard cover.
constexpr uint32_t LIGHT_COVER = HEX_TREES | HEX_WOOD_BUILDING | HEX_HOLE | HEX_HEDGEROW;

// What the burst is: its kill value, near-miss value and radius.
struct BurstRec {
    int g = 0; // kill value
    int e = 0; // near-miss kill
    int F = 0; // radius in hexes
    bool area = false;
    // True for a cluster bombardment even when gIndirectFire is off.
    bool n = false; // indirect mode
    int kind = AMMO_HE;
    bool hesh = false;
};

// True just for the unit aimed at. A negative aim matches nobody, so no unit is left out on its
// account.
static bool InBurst(int16_t aim, int16_t i) {
    return aim >= 0 && aim < MAX_UNITS && aim == i;
}

// HE with kill 10 gives 8 on soft ground and 7 if it is area fire as well. The same weapon firing
// HEAT gives 6, or 9 if it is of the HESH class. The result is at least 1.
static int KillValue(const WeaponRec& w, int kind, bool area, int16_t x, int16_t y) {
    int g;
    if (kind == AMMO_HEAT)
        g = w.weaponClass == WEAPON_CLASS_HESH
                ? w.kill[AMMO_HE] - 1
                : std::max(1, TruncatedProduct(w.kill[AMMO_HE], 0.666));
    else
        g = w.kill[kind];
    if (kind == AMMO_HE && !gIndirectFire && (HexAt(x, y)->flags & SOFT_GROUND)) g -= 2;
    if (area) g -= 1;
    return std::max(g, 1);
}

static int RadiusFor(int16_t x, int16_t y, int16_t aim, int16_t firer, int16_t weapon, int16_t kind,
                     int g) {
    const UnitRec& f = gUnit[firer];
    const WeaponRec& w = gWeaponCache[weapon];
    const int wh = w.warhead, wc = w.weaponClass;
    // Warhead 70 plus a roll of 0 to 4 gives radius 2, or 3 from 72 upward. The steps below
    // override one another, so their order decides which rule wins.
    int F = std::max(1, (wh + RandomBelow(5)) / 24);
    if (F < 2 && wh >= 8) F = 2;
    if (wh < 4 && !gIndirectFire) F = 0;
    if (gIndirectFire) {
        F = std::max(F, 1);
        if (f.airborne) F = std::max(F, 2);
    }
    if (f.target == TARGET_CLUSTER_BOMBARD) F = std::min(F, 2);
    // Stands after the indirect-fire minimum, so these missiles lose their radius in that mode
    // too.
    if (wc == WEAPON_CLASS_SAM || IsAtgmWeaponClass(static_cast<uint8_t>(wc))) F = 0;
    if (kind == AMMO_HEAT) {
        if (wc != WEAPON_CLASS_HESH)
            F = 0;
        else if (F > 1)
            F = wh >= 6 ? 2 : 1;
    }
    const int fromFirer = GetHexRange(gLoc[firer].x, gLoc[firer].y, x, y);
    // Gives radius 1 back to some weapons that the rules above left at 0, provided the impact is
    // more than one hex from the firer.
    if (F == 0 && fromFirer > 1) {
        const bool mg = IsMachineGunOrBunkerClass(f.unitClass) && wc == WEAPON_CLASS_3 && wh == 1;
        const bool lobbed = wc == WEAPON_CLASS_3 && (wh == 2 || wh == 3) &&
                            (f.unitClass == 7 || (kind == AMMO_HE && w.range > 20 &&
                                                  w.accuracy > 10 && w.kill[AMMO_HE] > 9));
        const bool rapid =
            g > 7 && (((wc == WEAPON_CLASS_AAA || wc == WEAPON_CLASS_AUTOCANNON) && wh > 1) ||
                      wc == WEAPON_CLASS_11);
        if (mg || lobbed || rapid) F = 1;
    }
    // A direct shot never reaches its own firer.
    const int target = aim < 0 ? TARGET_BOMBARD : aim;
    // A negative aim is folded into TARGET_BOMBARD first, so direct ground fire at a bare hex
    // gives up one hex of radius when the burst would reach the firer.
    if (target <= TARGET_BOMBARD && !gIndirectFire && !f.airborne && fromFirer <= F && F > 0)
        F -= 1;
    return F;
}

// Uses the same helpers as ResolveBurstAtHex, but the radius contains a roll, so it may differ
// from that of a burst resolved later. The hex must lie on the map, since KillValue may read its
// flags.
int16_t GetBurstRadius(int16_t x, int16_t y, int16_t aim, int16_t firer, int16_t weapon,
                       int16_t kind) {
    if (firer < 0 || firer >= gUnitCount || firer >= MAX_UNITS || !IsWeaponIndex(weapon) ||
        kind < 0 || kind >= AMMO_KINDS)
        return 0;
    const bool area = gAreaFireOrder || gUnit[firer].target == TARGET_HEX;
    const int g = KillValue(gWeaponCache[weapon], kind, area, x, y);
    return static_cast<int16_t>(RadiusFor(x, y, aim, firer, weapon, kind, g));
}

// The pseudo-target sparing rules read the aimed-at unit; at a pseudo target nobody is spared.
static bool AimIsUnit(int16_t aim) {
    return aim >= 0 && aim < gUnitCount && aim < MAX_UNITS;
}

static void MarkHit(int16_t i, int16_t x, int16_t y) {
    // Hidden units are not marked, so the display does not give their position away.
    if (!ShowBlastCircles || gLoc[i].hidden) return;
    gBlastCircleMode = 1;
    DrawHexCircle(x, y, 0, HIT_CIRCLE_COLOUR);
    gBlastCircleMode = 0;
    PumpAndPresentPane(PANE_SLOT_FULL);
    PauseForMessage();
}

static bool HasOutsideRiders(const UnitRec& t) {
    return t.loadLink >= 0 && !t.sheltersPassengers;
}

static void SoftHit(int16_t i, int d, const BurstRec& b, int16_t aim, int16_t firer,
                    const WeaponRec& w) {
    UnitRec& t = gUnit[i];
    const UnitRec& f = gUnit[firer];
    const int wc = w.weaponClass;
    // Local copies, so that cover can weaken them for this unit without changing the burst for the
    // next one.
    int e = std::max(1, b.g / 4), k = b.g, wh = w.warhead;
    // The morale checks come before the hit roll, so a unit that is missed is shaken too.
    CheckMoraleAfterHit(i, static_cast<int16_t>(b.area ? 2 : 5));
    if (wc == WEAPON_CLASS_18) CheckMoraleAfterHit(i, 10);
    if (gIndirectFire) CheckMoraleAfterHit(i, 25);
    if (AimIsUnit(aim) && gUnit[aim].airborne && gLoc[i].height >= 1) {
        // When the aim is an airborne unit, a victim above height 1 gets off with the morale
        // checks, and one at height 1 does so 2 times in 3.
        if (gLoc[i].height > 1 || RandomBelow(3) < 2) return;
    }
    bool c = false;
    // A unit in the hex has two tries, 48 in 99 and then 18 in 99, together about 58%. At 1 hex
    // there is one try of 32 in 99, at 2 hexes 23 in 99.
    if (d == 0) c = RandomBelow(99) > 50;
    const int second = d == 1 ? 66 : d == 2 ? 75 : 80;
    if (RandomBelow(99) > second) c = true;
    if (c && wc == WEAPON_CLASS_SMALL_ARMS && b.g < 4 && RandomBelow(99) > 30) c = false;
    const uint8_t cat = gUnitClassCategory[t.unitClass];
    const bool foot = cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_SUPPORT;
    // Movement exposes foot units: after 6 hexes a missed unit is rolled for again at 38 in 99.
    if (!c && foot && t.hexesMoved > 2) c = RandomBelow(99) > 66 - t.hexesMoved;
    if (!c && gIndirectFire && d == 1) c = RandomBelow(99) > (f.airborne ? 50 : 80);
    if (!c && t.isVehicle && d < 2 && !t.dugIn) c = RandomBelow(99) > 70;
    if (c && b.area && RandomBelow(99) > 40) c = false;
    if (t.landingState == 1) c = false;
    if (c) {
        const uint32_t flags = HexAt(gLoc[i].x, gLoc[i].y)->flags;
        // The shelters below add up. With kill value 10, foot that has not moved takes 6, and 1 if
        // it is dug in as well. Each shelter can also cancel the hit, and the reduced e still
        // counts for the morale check of a miss.
        if (foot && !t.hexesMoved) {
            k = TruncatedProduct(k, 0.66);
            if (RandomBelow(99) > 50) c = false;
            if (c && d > 1 && !gIndirectFire && RandomBelow(99) > 33) c = false;
        }
        if (c && t.dugIn) {
            k = TruncatedProduct(k, 0.33);
            e /= 2;
            if (RandomBelow(99) > 33) c = false;
            if (c && d > 1 && !gIndirectFire && RandomBelow(99) > 33) c = false;
        }
        if (c && (flags & HARD_COVER)) {
            e = TruncatedProduct(e, 0.75);
            k = TruncatedProduct(k, 0.66);
            if (RandomBelow(99) > 66) c = false;
        } else if (c && (flags & LIGHT_COVER)) {
            e = TruncatedProduct(e, 0.85);
            k = TruncatedProduct(k, 0.85);
            if (RandomBelow(99) > 75) c = false;
        }
        if (c && d > 1 && RandomBelow(99) > 50) {
            e = TruncatedProduct(e, 0.33);
            k = TruncatedProduct(k, 0.33);
        }
    }
    // HEAT without HESH leaves soft units around the impact with a morale check and no damage.
    if (b.kind == AMMO_HEAT && !b.hesh) c = false;
    if (!c) {
        CheckMoraleAfterHit(i, static_cast<int16_t>(e <= 1 ? 1 : e / 2));
        return;
    }
    e = std::max(e, 4);
    k = std::max(k, 1);
    // Beyond 2 hexes the effect is resolved with half the warhead.
    if (d > 2) wh = std::max(1, wh / 2);
    CheckMoraleAfterHit(i, static_cast<int16_t>(e));
    if (RandomBelow(125) > t.morale) UpdateMoraleState(i, 2);
    MarkHit(i, gLoc[i].x, gLoc[i].y);
    ResolveHeEffect(i, static_cast<int16_t>(k), static_cast<int16_t>(wh), 0, firer);
}

static void HardHit(int16_t i, int d, const BurstRec& b, int16_t aim, int16_t firer, int16_t weapon,
                    int16_t x, int16_t y) {
    UnitRec& t = gUnit[i];
    const UnitRec& f = gUnit[firer];
    const WeaponRec& w = gWeaponCache[weapon];
    const int wc = w.weaponClass;
    int e = std::max(1, b.g / 4);
    // Direct fire does not touch hard targets beyond 2 hexes, not even their morale.
    if (d > 2 && !gIndirectFire && !b.n) return;
    CheckMoraleAfterHit(i, 2);
    if (wc == WEAPON_CLASS_18) CheckMoraleAfterHit(i, 25);
    if (gIndirectFire || b.n) CheckMoraleAfterHit(i, 15);
    if (AimIsUnit(aim) && t.airborne && gLoc[i].height == 1) {
        const int armour = gUnit[aim].armour[ARMOUR_ROW_SIDE_HULL][AMMO_HE];
        if (RandomBelow(static_cast<int16_t>(5 * t.hexesMoved + 30)) + 5 * armour > 10) return;
    }
    const int need = d == 0 ? 30 : d == 1 ? 50 : d == 2 ? 66 : 75;
    // Larger vehicles are easier to hit: size 5 at 1 hex needs a roll above 45, which is 53
    // chances in 99.
    bool h = RandomBelow(99) > need - t.size;
    if (!h && gIndirectFire && b.F == 1) h = RandomBelow(99) > (f.airborne ? 40 : 70);
    if (h && b.area && RandomBelow(99) > 40) h = false;
    if (h) {
        const uint32_t flags = HexAt(gLoc[i].x, gLoc[i].y)->flags;
        if (t.dugIn) {
            e /= 2;
            if (RandomBelow(99) > 33) h = false;
            if (h && d > 1 && !gIndirectFire && RandomBelow(99) > 33) h = false;
        }
        if (h && (flags & HARD_COVER)) {
            e = TruncatedProduct(e, 0.5);
            if (RandomBelow(99) > 66) h = false;
        } else if (h && (flags & LIGHT_COVER)) {
            e = TruncatedProduct(e, 0.85);
            if (RandomBelow(99) > 80) h = false;
        }
        if (h && b.kind == AMMO_HE && !gIndirectFire) {
            if (d == 1 && RandomBelow(99) < 25) h = false;
            if (d > 1 && RandomBelow(99) < 50) h = false;
        }
        if (h && wc == WEAPON_CLASS_18 && d > 1 && RandomBelow(99) > w.warhead + t.size) h = false;
    }
    // These two tests stand last so that no roll above can put the hit back.
    if (t.airborne && gLoc[i].height > 1) h = false;
    if (t.landingState == 1) h = false;
    if (!h) {
        CheckMoraleAfterHit(i, 1);
        // Even a miss makes the riders on the outside dismount, 28 times in 99.
        if (HasOutsideRiders(t) && RandomBelow(99) > 70) UnloadUnit(i, 0, 4, 2, -1);
        return;
    }
    e = std::max(e, 2);
    const bool inHex = gLoc[i].x == x && gLoc[i].y == y;
    CheckMoraleAfterHit(i, static_cast<int16_t>(inHex ? e : 1));
    if (RandomBelow(100) > t.morale) UpdateMoraleState(i, 2);
    MarkHit(i, gLoc[i].x, gLoc[i].y);
    // HEAT and HESH bursts skip the armour here, but the riders below are still struck.
    // RANGE_FROM_ABOVE is passed in place of a distance.
    if (b.kind != AMMO_HEAT && !b.hesh)
        ResolveArmourHit(i, weapon, RANGE_FROM_ABOVE, static_cast<int16_t>(b.kind), firer, -1);
    if (HasOutsideRiders(t))
        UnloadUnit(i, 0, static_cast<int16_t>(b.g), static_cast<int16_t>(w.warhead), firer);
}

void ResolveBurstAtHex(int16_t x, int16_t y, int16_t aim, int16_t firer, int16_t weapon,
                       int16_t kind) {
    if (firer < 0 || firer >= gUnitCount || firer >= MAX_UNITS || !IsWeaponIndex(weapon) ||
        kind < 0 || kind >= AMMO_KINDS)
        return;
    const UnitRec& f = gUnit[firer];
    const WeaponRec& w = gWeaponCache[weapon];
    BurstRec b;
    b.area = gAreaFireOrder || f.target == TARGET_HEX;
    b.n = f.target == TARGET_CLUSTER_BOMBARD || gIndirectFire;
    b.kind = kind;
    b.hesh = w.weaponClass == WEAPON_CLASS_HESH;
    // Sabot and direct AP have no burst; AP goes on only in indirect mode.
    if (kind == AMMO_SABOT || (kind == AMMO_AP && !b.n) || w.weaponClass == WEAPON_CLASS_MINELETS)
        return;
    b.g = KillValue(w, kind, b.area, x, y);
    b.e = b.area ? 1 : std::max(1, b.g / 2);
    // Needs b.g to be set already, because the rule for rapid-fire weapons depends on the kill
    // value.
    b.F = RadiusFor(x, y, aim, firer, weapon, kind, b.g);
    if (ShowBlastCircles && b.F > 0) {
        gBlastCircleMode = 1;
        DrawHexCircle(x, y, static_cast<int16_t>(b.F), BlastCircleColour());
        gBlastCircleMode = 0;
        PumpAndPresentPane(PANE_SLOT_FULL);
        DelayMs(1000);
    }
    // Read once before the loop, so the same unit stays left out even if resolving a hit changes
    // the firer's target.
    const int16_t firerTarget = f.target;
    const int n = std::min<int>(gUnitCount, MAX_UNITS);
    for (int16_t i = 0; i < n; ++i) {
        const UnitRec& t = gUnit[i];
        // The firer's own target is left out along with aim, and so are units that are off the
        // map, not yet arrived, carried or not in use.
        if (i == firer || InBurst(aim, i) || InBurst(firerTarget, i) || t.offMap ||
            t.reinfTurn != 0 || t.carrier >= 0 || !t.inUse)
            continue;
        const MapObjectRec& o = gLoc[i];
        if (o.x < 0 || o.y < 0) continue;
        const bool inHex = o.x == x && o.y == y;
        // Nothing further than the radius can be hit: a cheap test before the distance.
        if (!inHex && std::max(std::abs(o.x - x), std::abs(o.y - y)) > b.F) continue;
        int d = GetHexRange(o.x, o.y, x, y);
        bool hit = false;
        if (inHex && !gIndirectFire) {
            CheckMoraleAfterHit(i, static_cast<int16_t>(b.e));
            gBurstNearMiss = 0;
            // In direct fire a unit in the impact hex counts as distance 0 and is passed on
            // without a roll. Area fire spares it 48 times in 99.
            d = 0;
            hit = true;
            if (b.area && RandomBelow(99) > 50) {
                hit = false;
                gBurstNearMiss = 1;
            }
        } else if (d <= b.F) {
            hit = !(b.area && RandomBelow(99) > 50);
            if (d > 0) gBurstNearMiss = 1;
        }
        // Abandoned units, and those with a higher status value, are skipped here, after the
        // morale check for the impact hex.
        if (!hit || t.status >= UNIT_STATUS_ABANDONED) continue;
        // A soft unit in the air goes to HardHit, which holds the rules for flying targets.
        if (IsSoftTarget(i) && !t.airborne)
            SoftHit(i, d, b, aim, firer, w);
        else
            HardHit(i, d, b, aim, firer, weapon, x, y);
    }
    // Cleared so that later hits outside a burst are not taken for near misses.
    gBurstNearMiss = 0;
    CheckGameHeap();
}
