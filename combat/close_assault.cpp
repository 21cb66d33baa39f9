// Close assault (see close_assault.h): the chance from the attacker's morale, experience and
// suppression and what its weapons can do against the vehicle's side and top armour, the nerve
// and hesitation tests, the vehicle's passengers defending, then one roll: destroyed, immobilised
// or failed.
#include "combat/close_assault.h"

#include <algorithm>
#include <initializer_list>

#include "ai/ai_react_bombard_hex.h"
#include "battle/carrier_hit_casualties.h"
#include "battle/map_effects.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/update_morale_state.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/destroy_unit.h"
#include "combat/detonate_explosives.h"
#include "combat/fire_order.h"
#include "combat/message_pause.h"
#include "combat/record_shots_fired.h"
#include "combat/resolve_he_effect.h"
#include "combat/shock_nearby_friendly_units.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_figure_icon.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "combat/wreck_markers.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/waits.h"

// Resolves an infantry assault on a vehicle or other target from the first eligibility checks to
// the aftermath. ResolveCloseAssault filters out cases that end in explosives, ordinary fire or
// refusal, then turns the survivors' strength into one roll. Tests the assaulting unit loses on
// the way can lead to ResolveFailedAssault, which pushes it back a hex and, if it cannot go, hands
// it to CheckSurrenderOrDisperse. All of them work directly on the shared gUnit and gLoc records,
// so each morale update changes what later tests read. gMoveInterrupted tells the movement code
// that the unit's move was cut short.
uint8_t gFreeAmmo = 0; // set-up switch: assaults spend no round

constexpr int16_t EXPLOSION_SOUND = 4;
constexpr uint8_t ASSAULT_BOAT_CLASS = 42;

// Membership only adds 10 to the assault chance; it does not skip the nerve tests.
static bool IsEngineerAssaultClass(uint8_t c) {
    return InClassSet(c, {20, 140, 141, 145, 166, 170, 171, 174, 195, 250});
}
// These classes pass the nerve test on just 5 draws in 100, so they seldom get as far as the
// assault itself.
static bool IsSupportAssaultClass(uint8_t c) {
    return InClassSet(c, {54, 55, 63, 229, 243});
}
// A subset of the support classes above, so such a unit normally has to survive that 5 in 100 test
// before its own branch is reached.
static bool IsObserverAssaultClass(uint8_t c) {
    return InClassSet(c, {63, 229, 243});
}

// A larger threshold makes exposure more likely. The flag is only ever cleared here, so a unit
// already in view is unaffected.
static void Reveal(int16_t unit, int below) {
    if (RandomBelow(10) < below) gLoc[unit].hidden = 0;
}

// Returns true only when the unit has been destroyed here, so a caller must not go on using it as
// a live unit after that. Dispersal depends on losses alone, while surrender also needs
// checkSurrender and an enemy close by. The enemy index may lie outside the unit range; then the
// tests on the enemy are skipped.
bool CheckSurrenderOrDisperse(int16_t unit, int16_t enemy, uint8_t checkSurrender) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    UnitRec& u = gUnit[unit];
    if (enemy >= 0 && enemy < MAX_UNITS) {
        const UnitRec& e = gUnit[enemy];
        if (e.airborne && (IsStrikeAircraftClass(e.unitClass) || RandomOneToN(99) > 50))
            return false;
        if (e.unitClass == UNIT_CLASS_DEMOLITION) return false;
    }
    if (u.unitClass == UNIT_CLASS_DEMOLITION) return false;
    if (RandomBelow(100) > std::min<int>(u.morale, 95) || u.leavesWreck || u.airborne) return false;
    bool gone = false;
    // Three men with 9 damage disperse, since 9 >= 3 * 3, while four men with 9 damage do not. A
    // crew reduced to its last man can also go by a draw once it is routed or worse.
    if (u.damage >= 3 * u.men || (u.unitClass == UNIT_CLASS_CREW && u.men < 2 &&
                                  u.status >= UNIT_STATUS_ROUTED && RandomBelow(99) > 60)) {
        if (!gLoc[unit].hidden) {
            ShowCombatMessage(18, 4, "%.15s Survivors disperse !!!", u.name);
            PauseForMessage();
            DelayMs(90);
        }
        // The limit is about two thirds of the damage: with 10 damage, 6 men may surrender but 7
        // may not.
        gone = true;
    } else if (checkSurrender && u.men <= TruncatedProduct(u.damage, 0.66)) {
        // Someone must be there to take the surrender: a unit of the other side less than 2 away
        // and no worse than pinned. The loop stops at the first one, so the message appears once.
        for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS && !gone; ++i) {
            const UnitRec& o = gUnit[i];
            if (!o.inUse || o.side == u.side || UnitDistance(i, unit) >= 2 ||
                o.status > UNIT_STATUS_PINNED)
                continue;
            ShowCombatMessage(18, 4, "%.15s SURRENDERS !!!", u.name);
            PauseForMessage();
            DelayMs(90);
            gone = true;
        }
    }
    if (!gone) return false;
    // The men are zeroed only after DestroyUnit, so that call still finds the unit's remaining
    // strength in its record.
    DestroyUnit(unit, 1, enemy);
    u.men = 0;
    gLoc[unit].turretSprite = -1;
    ShockNearbyFriendlyUnits(unit);
    return true;
}

// Applies the morale loss first, then a possible casualty, then a forced step back for infantry
// and support units. A unit with nowhere to go, or whose step does not succeed, faces the
// surrender check at the end. The assault code below passes mode 1, with which being dug in does
// not hold the unit in place.
void ResolveFailedAssault(int16_t unit, int16_t mode, int16_t enemy) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    RecordShotsFired(unit, -1, static_cast<int16_t>(u.damage / 2), 0);
    u.rangingShots = 0;
    UpdateMoraleState(unit, static_cast<int16_t>(RandomBelow(12) + 4));
    // The result is used below as the direction of flight. PULL_BACK_NONE skips the step and leads
    // straight to the surrender check.
    const int16_t dir = PullBackUnit(unit);
    bool stuck = dir == PULL_BACK_NONE;
    // Needing three men means this loss always leaves at least two, so it cannot wipe the unit
    // out.
    if (u.men >= 3 && RandomBelow(100) > 70) {
        u.men = static_cast<uint8_t>(u.men - 1);
        u.damage = static_cast<int16_t>(u.damage + 1);
        u.casualties = static_cast<uint8_t>(std::min(255, u.casualties + 1));
        gLoc[unit].hidden = 0;
        if (u.landingState != 1) UpdateUnitFigureIcon(unit);
        ScrollViewToCursor();
        ShowCombatMessage(300, 24, "%.15s TAKES 1 CASUALTY FROM FAILED ASSAULT! ", u.name);
        // Damage already includes the new casualty: a unit that had 4 now has 5 and takes 25 plus
        // the draw.
        UpdateMoraleState(unit, static_cast<int16_t>(RandomBelow(5) + 5 * u.damage));
        DelayMs(3000);
        PauseForMessage();
    }
    // Leaving here also skips the surrender check, even when no way back was found.
    if (u.airborne || (u.dugIn && mode > 1)) return;
    RecordShotsFired(unit, -1, 1, 0);
    const uint8_t cat = gUnitClassCategory[u.unitClass];
    if (!stuck && (cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_SUPPORT)) {
        const int16_t ox = gLoc[unit].x, oy = gLoc[unit].y;
        int16_t fx = ox, fy = oy;
        StepHexInDirection(dir, 1, ox, oy, &fx, &fy);
        gLoc[unit].hullFacing = dir;
        u.hullAngle = HexDirectionDegrees(dir);
        // Clears what the unit has already spent this turn, so the forced step does not start from
        // the assault's own cost.
        u.movePointsUsed = 0;
        u.hexesMoved = 0;
        if (u.status <= UNIT_STATUS_PINNED) {
            UpdateMoraleState(unit, static_cast<int16_t>(RandomBelow(6) + u.damage + 2));
            // Morale and damage are read after the update just above. With morale 70 and damage 5
            // the limit is 70 - 40 = 30, and a draw above it starts a retreat. Status is tested
            // again because that update may already have made it worse than pinned, and this must
            // not overwrite it.
            if (RandomBelow(100) > u.morale - 8 * u.damage && u.status <= UNIT_STATUS_PINNED)
                u.status = UNIT_STATUS_RETREATING;
        }
        // The step counts only if the unit really stands in the intended hex afterwards; otherwise
        // it is treated as stuck.
        if (MoveUnitOneHex(fx, fy, unit, 1, 0, 1, 0) && gLoc[unit].x == fx && gLoc[unit].y == fy) {
            // Visible infantry that has not broken further than retreating may screen itself. The
            // smoke falls on the hex it has just left, and more experience makes this likelier.
            if (cat == UNIT_CATEGORY_INFANTRY && !gLoc[unit].hidden &&
                u.status <= UNIT_STATUS_RETREATING && u.smokeAmmo &&
                RandomBelow(150) < u.experience) {
                u.smokeAmmo = static_cast<uint8_t>(u.smokeAmmo - 1);
                gImpactSound = 21;
                AnimateShot(fx, fy, ox, oy, 1, 1500, -1);
                AddSmokeToHex(ox, oy, 75);
            }
            gMoveInterrupted = 1;
            if (!gLoc[unit].hidden) ScrollViewToCursor();
            u.hexesMoved = 0;
            u.lastMoveDir = static_cast<uint8_t>(dir);
            gFirerPanicStop = 1;
            // Charges one point for the flight, but never pushes the total past the unit's speed
            // by doing so.
            if (u.movePointsUsed < u.speed)
                u.movePointsUsed = static_cast<uint8_t>(u.movePointsUsed + 1);
            if (!gLoc[unit].hidden) {
                ShowCombatMessage(280, 14, "%.15s retreats in panic from %.15s!", u.name,
                                  enemy >= 0 && enemy < MAX_UNITS ? gUnit[enemy].name : "");
                gCursorX = fx;
                gCursorY = fy;
                DrawOverviewMap(gViewSide, 1);
                CentreViewOnHex(fx, fy, 1, gViewSide);
                PauseForMessage();
                DelayMs(500);
            }
        } else {
            stuck = true;
        }
    }
    if (stuck) CheckSurrenderOrDisperse(unit, enemy, 1);
}

// Step 5: what the attacker's weapons in slots 1 to 3 can do against the vehicle.
struct AssaultWeapons {
    // canPenetrate is never set without canEngage. The flags accumulate over the slots, so one
    // suitable weapon is enough.
    bool canEngage = false, canPenetrate = false, flame = false;
};

// Slot 0 is not looked at. Each weapon is judged by the first branch it matches, so one with
// usable AP rounds is not tried again with HEAT. Against an open top, passed as 0, AP and HEAT
// need not beat the side armour.
static AssaultWeapons SurveyWeapons(const UnitRec& a, int side, int top, bool fort) {
    AssaultWeapons r;
    for (int s = 1; s < WEAPON_SLOTS; ++s) {
        if (!IsWeaponIndex(a.weapon[s])) continue;
        const WeaponRec& w = gWeaponCache[a.weapon[s]];
        if (w.pen[AMMO_AP] && a.ammo[s][AMMO_AP]) {
            r.canEngage = true;
            // Equality is not enough: against side armour 10, penetration 10 fails and 11
            // succeeds.
            if (w.pen[AMMO_AP] > side || top == 0) r.canPenetrate = true;
        } else if (w.pen[AMMO_HEAT] && a.ammo[s][AMMO_HEAT]) {
            r.canEngage = true;
            if (w.pen[AMMO_HEAT] > side || top == 0) r.canPenetrate = true;
        } else if (w.weaponClass == WEAPON_CLASS_8) {
            r.canEngage = r.canPenetrate = r.flame = true;
        } else if (w.weaponClass == WEAPON_CLASS_2 && w.range < 2 && w.warhead > 2 &&
                   w.pen[AMMO_HE] && a.ammo[s][AMMO_HE]) {
            // The thicker the side, the rarer the chance: armour 4 gives one in five, and armour 0
            // always passes. Unlike AP and HEAT, penetration equal to the armour is enough here.
            if (RandomOneToN(static_cast<int16_t>(side + 1)) == 1) {
                r.canEngage = true;
                if (w.pen[AMMO_HE] >= side) r.canPenetrate = true;
            }
        } else if (top == 0 || fort) {
            r.canEngage = r.canPenetrate = true;
        }
    }
    return r;
}

// Most ways out come before the roll, and several have already cost movement points, morale or
// concealment. A nonzero fromFireOrder means the fire order asked for the assault, so the
// fallbacks to FireUnitAtTarget are skipped and that order is not entered again from here.
void ResolveCloseAssault(int16_t A, int16_t D, int16_t fromFireOrder) {
    if (A < 0 || A >= MAX_UNITS || D < 0 || D >= MAX_UNITS) return;
    UnitRec& a = gUnit[A];
    UnitRec& d = gUnit[D];
    if (d.men == 0 || a.slotShots[0] >= 6) return;
    if (gUnitClassMoveType[d.unitClass] == MOVE_AIR || IsFixedWingClass(d.unitClass) ||
        d.unitClass == 47)
        return;
    if (gLoc[A].x < 1 || gLoc[A].y < 1 || gLoc[D].x < 1 || gLoc[D].y < 1) return;
    if (gUnitClassCategory[a.unitClass] != UNIT_CATEGORY_INFANTRY &&
        !IsInfantryAntiTankClass(a.unitClass))
        return;
    const int dist = HexDistance(gLoc[A].x, gLoc[A].y, gLoc[D].x, gLoc[D].y);
    // Explosives take precedence over everything below: the unit is put in the target's hex and
    // detonates, before any movement points are checked or charged.
    for (int s = 0; s < WEAPON_SLOTS; ++s)
        if (IsWeaponIndex(a.weapon[s]) && !a.slotDisabled[s] &&
            gWeaponCache[a.weapon[s]].weaponClass == WEAPON_CLASS_EXPLOSIVES &&
            a.ammo[s][AMMO_HE]) {
            SetObjectLocation(A, gLoc[D].x, gLoc[D].y);
            DetonateExplosives(A);
            return;
        }
    // Two unspent points are needed: speed 6 with 5 used leaves 1, which is refused.
    if (a.speed - a.movePointsUsed < 2) {
        if (!IsComputerSide(a.side)) {
            CentreViewOnHex(gLoc[A].x, gLoc[A].y, 1, gViewSide);
            ShowCombatMessage(16, 12, "%.15s has insufficient MP to assault!", a.name);
            PauseForMessage();
        }
        if (!fromFireOrder) {
            FireUnitAtTarget(A, -1);
            AiReactBombardHex(gLoc[A].x, gLoc[A].y, 33, a.side);
        }
        return;
    }
    a.movePointsUsed = AddSaturated(a.movePointsUsed, 2);
    AiReactBombardHex(gLoc[A].x, gLoc[A].y, 33, a.side);
    int top = d.armour[ARMOUR_ROW_TOP][AMMO_AP];
    // The HEAT value of the side armour is preferred, with the AP value standing in when it is
    // zero.
    int side = d.armour[ARMOUR_ROW_SIDE_HULL][AMMO_HEAT] ? d.armour[ARMOUR_ROW_SIDE_HULL][AMMO_HEAT]
                                                         : d.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP];
    // A vehicle with an unarmoured rear hull or rear turret is treated as open-topped one time in
    // five, which eases nearly every later step.
    if ((d.armour[ARMOUR_ROW_REAR_HULL][AMMO_AP] == 0 ||
         d.armour[ARMOUR_ROW_REAR_TURRET][AMMO_AP] == 0) &&
        top != 0 && RandomOneToN(5) == 1)
        top = 0;
    if (top == 0) side = TruncatedProduct(side, 0.8);
    const bool fort = d.unitClass == 0;
    const AssaultWeapons weapons = SurveyWeapons(a, side, top, fort);
    const bool hidden = gLoc[A].hidden != 0;
    // Morale 70, experience 60 and suppression 10 give 65 - 5 = 60. With no bonuses the 1.2 below
    // makes it 72, and a weapon that engages but cannot penetrate lowers it to 54. Failure is a
    // draw above this figure, so a value over 100 cannot fail.
    int c = (a.morale + a.experience) / 2 - a.suppression / 2;
    if (a.dugIn && dist > 0) c += 60;
    if (IsInfantryAntiTankClass(a.unitClass) || IsEngineerAssaultClass(a.unitClass) || top == 0 ||
        weapons.flame)
        c += 10;
    if (hidden) c = TruncatedProduct(c, 1.1);
    // A retreating vehicle gives 1.4 and a routed one 1.6; any other case that gets here gives
    // 1.1.
    if (top == 0 || d.status != UNIT_STATUS_READY || weapons.flame)
        c = TruncatedProduct(c, d.status == UNIT_STATUS_RETREATING ? 1.4
                                : d.status == UNIT_STATUS_ROUTED   ? 1.6
                                                                   : 1.1);
    c = TruncatedProduct(c, 1.2);
    if (!weapons.canEngage) c = TruncatedProduct(c, 0.75);
    if (!weapons.canPenetrate) c = TruncatedProduct(c, 0.75);
    if (gScenario.nation[a.side & 1] == 5) c = std::max(c, 95);
    if (fort) c = 999;
    const int chance = c;
    // Infantry anti-tank classes skip both nerve tests and go on to their own choice between
    // firing and assaulting.
    if (!IsInfantryAntiTankClass(a.unitClass)) {
        bool goesOn = true;
        if (IsSupportAssaultClass(a.unitClass)) goesOn = RandomOneToN(100) <= 5;
        // A unit with more damage than men needs a draw of 1 to 16 no higher than its men: 4 men
        // go on one time in four.
        if (goesOn && a.damage > a.men) goesOn = RandomOneToN(16) <= a.men;
        if (!goesOn) {
            UpdateMoraleState(A, static_cast<int16_t>(RandomBelow(10) + 2 * a.damage + 10));
            Reveal(A, 4);
            gMoveInterrupted = 1;
            if (RandomOneToN(100) > chance) ResolveFailedAssault(A, 1, D);
            return;
        }
        // The chance is tested here only when the weapons fall short; a unit able to engage and
        // penetrate passes without a draw.
        if ((!weapons.canEngage || !weapons.canPenetrate) && RandomBelow(100) > chance) {
            Reveal(A, 4);
            ResolveFailedAssault(A, 1, D);
            return;
        }
    }
    // A shaken unit, a crew, or any unit facing a target without side armour fires instead of
    // closing in.
    if (a.suppression > 9 || a.status != UNIT_STATUS_READY || a.unitClass == UNIT_CLASS_CREW ||
        d.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] == 0) {
        if (!fromFireOrder) FireUnitAtTarget(A, -1);
        return;
    }
    if (IsInfantryAntiTankClass(a.unitClass) && RandomBelow(100) > 50 && !fromFireOrder) {
        FireUnitAtTarget(A, -1);
        if (RandomBelow(a.morale) < a.suppression) {
            UpdateMoraleState(A, static_cast<int16_t>(RandomBelow(4) + 4));
            Reveal(A, 4);
            gMoveInterrupted = 1;
        }
        return;
    }
    // Every path through this block returns, so these classes never reach the assault roll.
    if (IsObserverAssaultClass(a.unitClass)) {
        if (!fromFireOrder) {
            if (RandomOneToN(100) > chance) {
                ResolveFailedAssault(A, 1, D);
                return;
            }
            FireUnitAtTarget(A, -1);
        }
        if (RandomBelow(a.morale) < 10 * a.suppression) {
            UpdateMoraleState(A, static_cast<int16_t>(RandomBelow(10) + 10));
            Reveal(A, 4);
            gMoveInterrupted = 1;
            if (RandomOneToN(100) > chance) ResolveFailedAssault(A, 1, D);
        }
        return;
    }
    // Suppression weighs less against a shaken vehicle or from hiding: with suppression 5, draws
    // below 20 stop the unit instead of draws below 50. An open top skips the test altogether.
    const int factor = (d.status != UNIT_STATUS_READY || hidden) ? 4 : 10;
    if (top > 0 && RandomBelow(a.morale) < a.suppression * factor) {
        UpdateMoraleState(A, static_cast<int16_t>(RandomBelow(10) + 10));
        Reveal(A, 4);
        if (RandomOneToN(100) > chance) ResolveFailedAssault(A, 1, D);
        gMoveInterrupted = 1;
        return;
    }
    a.movedLastTurn = 1;
    gMoveInterrupted = 1;
    gCursorX = gLoc[A].x;
    gCursorY = gLoc[A].y;
    CentreViewOnHex(gLoc[A].x, gLoc[A].y, 1, gViewSide);
    // The vehicle's passengers defend it.
    {
        int s = a.men;
        if (a.men > a.damage) s = TruncatedProduct(s, 0.75);
        if (IsWeaponIndex(a.weapon[0])) s *= gWeaponCache[a.weapon[0]].kill[AMMO_HE];
        if (dist == 0 && hidden) s *= 3;
        if (a.men > a.damage || IsSupportAssaultClass(a.unitClass)) s = TruncatedProduct(s, 0.4);
        const uint32_t flags =
            HexOnMap(gLoc[D].x, gLoc[D].y) ? HexAt(gLoc[D].x, gLoc[D].y)->flags : 0;
        // The whole flag word is compared, so passengers stay aboard only where the hex is water
        // and nothing else.
        if (d.loadLink >= 0 && flags != HEX_WATER) {
            gImpactSound = static_cast<int16_t>(RandomBelow(99) < 33 ? 66 : 61 + RandomBelow(5));
            AnimateShot(gLoc[A].x, gLoc[A].y, gLoc[D].x, gLoc[D].y, 1, 1561, -1);
            const int16_t p = UnloadUnit(D, 0, static_cast<int16_t>(s + 5 * a.men + 5),
                                         static_cast<int16_t>(a.men + 35), A);
            if (p >= 0 && p < MAX_UNITS) {
                UnitRec& pu = gUnit[p];
                if (pu.men && pu.status == UNIT_STATUS_READY)
                    UpdateMoraleState(p, static_cast<int16_t>(RandomBelow(8) + 4));
                // Ten assaulting men against passengers with 8 men and 2 damage give a draw from
                // 42 that must fall below 8 to stop the assault. The separate one in twelve
                // applies whatever state the passengers are in. The movement points charged
                // earlier stay spent.
                if ((pu.inUse && !pu.leavesWreck &&
                     RandomBelow(static_cast<int16_t>(a.men + pu.damage + 30)) < pu.men) ||
                    RandomOneToN(12) == 5) {
                    ShowCombatMessage(16, 16, "INFANTRY ASSAULT ABORTED");
                    UpdateMoraleState(A, static_cast<int16_t>(RandomBelow(10) + 10));
                    if (pu.suppression >= 9) UpdateMoraleState(p, -2);
                    Reveal(A, 5);
                    gMoveInterrupted = 1;
                    PauseForMessage();
                    return;
                }
            }
        }
    }
    ShowCombatMessage(12, 4, "%.15s ASSAULTING", a.name);
    AddCombatLine(12, 14, "%.15s ", d.name);
    const bool eliteNation = gScenario.nation[a.side & 1] == 5;
    // P is first the mark a weapon must reach, then the strength of the assault. Each weapon that
    // reaches it raises the mark to its own value.
    int P = a.men;
    if (eliteNation) P = TruncatedProduct(P, 1.1);
    if (a.men > a.damage) P = TruncatedProduct(P, 0.75);
    int warhead = 2, best = -1, bestKind = AMMO_HE;
    for (int s = 1; s < WEAPON_SLOTS; ++s) {
        if (!IsWeaponIndex(a.weapon[s])) continue;
        const WeaponRec& w = gWeaponCache[a.weapon[s]];
        const int kind =
            (w.pen[AMMO_AP] && a.ammo[s][AMMO_AP]) || (w.pen[AMMO_HEAT] && a.ammo[s][AMMO_HEAT])
                ? AMMO_AP
                : AMMO_HE;
        // For this weapon class the bonus cancels the side armour in the value below, so thickness
        // does not count against it.
        const int bonus = w.weaponClass == WEAPON_CLASS_8 ? side : 0;
        if (GetSlotAmmoTotal(A, static_cast<int16_t>(s), static_cast<int16_t>(kind)) <= 0) continue;
        // Penetration 30 against side 10 with 8 men gives 28. On equal values the later slot wins.
        const int v = w.pen[AMMO_HEAT] + bonus - side + a.men;
        if (v >= P && (w.range < 2 || kind == AMMO_AP)) {
            best = s;
            bestKind = kind;
            P = v;
            warhead = w.warhead;
        }
    }
    if (best >= 0) {
        AddCombatLine(12, 24, "with %.15s", gWeaponCache[a.weapon[best]].name);
        PauseForMessage();
    } else {
        // Without a chosen weapon the strength is cut by a third here and again after experience
        // is applied; nation 5 is spared the second cut.
        P = TruncatedProduct(P, 0.66);
    }
    // From here P is on a larger scale: 28 with experience 50 becomes 1400, which is why it is
    // divided by 70 at the end.
    P = a.experience * P;
    if (best < 0 && !eliteNation) P = TruncatedProduct(P, 0.66);
    if (dist == 0 || a.hexesMoved == 0) P = TruncatedProduct(P, 1.5);
    if (hidden) P *= 2;
    if (a.damage > a.men / 2 || (a.men < 3 && !InClassSet(a.unitClass, {2, 142, 146, 244})))
        P = TruncatedProduct(P, 0.75);
    if (d.status != UNIT_STATUS_READY || d.dugIn) P *= 2;
    // Together with the doubling above, an open-topped vehicle that is not ready multiplies the
    // strength by eight.
    if (top == 0) {
        P *= 2;
        if (d.status != UNIT_STATUS_READY) P *= 2;
    }
    if (RandomBelow(100) > a.experience) P /= 2;
    const int moved = std::max<int>(a.movePointsUsed, a.hexesMoved);
    // The two points charged at the start already count: a unit that has not left its hex normally
    // lands in the second case and keeps half. Having moved exactly one hex is tested first and
    // keeps three quarters.
    if (a.movePointsUsed > 0 || a.hexesMoved > 0) {
        if (a.movePointsUsed == 1 || a.hexesMoved == 1)
            P = TruncatedProduct(P, 0.75);
        else if (a.movePointsUsed == 2 || a.hexesMoved == 2)
            P = TruncatedProduct(P, 0.5);
        else if (moved >= 3)
            P = TruncatedProduct(P, 0.33);
        if (d.movePointsUsed > 0 || d.hexesMoved > 0) P = TruncatedProduct(P, 0.75);
    }
    // Charged after the movement factors have been read, so this third point does not weaken the
    // current assault.
    a.movePointsUsed = static_cast<uint8_t>(std::min(255, a.movePointsUsed + 1));
    // A moving target is harder to hit: after 5 hexes, 20/25 or 80 per cent remains. Multiplying
    // first keeps the integer division from losing that fraction.
    P = P * 20 / (d.hexesMoved + 20);
    if (best >= 0) {
        if (!gFreeAmmo)
            SpendAmmoRound(A, static_cast<int16_t>(best), static_cast<int16_t>(bestKind));
        ApplyShellToTerrain(gLoc[D].x, gLoc[D].y, a.weapon[best], 1);
    }
    // The target is shaken whatever the roll brings. This comes before its status is read for the
    // minimum power below, so a vehicle shaken by this very assault already counts as not ready.
    UpdateMoraleState(D, static_cast<int16_t>(RandomBelow(10) + 5));
    // A strength of 1400 gives 20. Side armour 10 caps power at 60, and armour 30 would cap it at
    // 0. The minimums must come after the cap, so that even the thickest armour leaves a power of
    // 5.
    int power = P / 70;
    power = std::min(power, 90 - 3 * side);
    power = std::max(power, 5);
    if (top == 0) power = std::max(power, 20);
    if (hidden) power = std::max(power, 17);
    if (d.status != UNIT_STATUS_READY) power = std::max(power, 17);
    const int16_t picture = warhead < 5 ? 1513 : warhead < 8 ? 1548 : 1526;
    RecordShotsFired(A, -1, 1, 1);
    UpdateMoraleState(A, 10);
    const int r = RandomBelow(100);
    // With power 20, rolls 0 to 19 destroy and 20 to 39 immobilise. A target that cannot move,
    // unless it is class 0, is destroyed on the whole range up to 39.
    if (r < power || (r < 2 * power && !fort && d.speed == 0)) {
        AnimateShot(gLoc[A].x, gLoc[A].y, gLoc[D].x, gLoc[D].y, 1, picture, -1);
        if (d.unitClass == ASSAULT_BOAT_CLASS)
            RemoveObjectFromMap(D);
        else
            PlaceWreckFireMarker(D, WRECK_BURNING, 3);
        AddCombatLine(280, 14, " %.15s DESTROYED *****", d.name);
        ScrollViewToCursor();
        PlayRecordedSound(EXPLOSION_SOUND);
        PauseForMessage();
        // The passengers' losses are settled while the carrier still exists; DestroyUnit comes
        // last.
        CarrierHitCasualties(D, 50);
        DestroyUnit(D, 1, A);
    } else if (r < 2 * power && !InClassSet(d.unitClass, {0, 42, 134}) && d.speed > 0 &&
               !d.airborne) {
        AnimateShot(gLoc[A].x, gLoc[A].y, gLoc[D].x, gLoc[D].y, 1, picture, -1);
        AddCombatLine(280, 14, "%.15s IMMOBILISED >>>>>", d.name);
        Reveal(A, 3);
        gMoveInterrupted = 1;
        PlaceWreckFireMarker(D, WRECK_SMOKE, 0);
        ScrollViewToCursor();
        // With speed at zero, a later assault finds the doubled range for destruction open against
        // this vehicle.
        d.waterSpeed = d.speed = 0;
        d.damage = static_cast<int16_t>(d.damage + 1);
        d.status = UNIT_STATUS_PINNED;
        UpdateMoraleState(D, static_cast<int16_t>(RandomBelow(10) + 5));
        PauseForMessage();
    } else {
        // Also reached by rolls in the immobilising range when the target is airborne or of an
        // excluded class.
        AnimateShot(gLoc[A].x, gLoc[A].y, gLoc[D].x, gLoc[D].y, 0, picture, -1);
        Reveal(A, 4);
        // Experience protects against the further morale loss: at 70, only draws above 70 cause
        // it.
        if (RandomBelow(100) > a.experience)
            UpdateMoraleState(A, static_cast<int16_t>(RandomBelow(10) + 5));
        gMoveInterrupted = 1;
        AddCombatLine(280, 14, "Assault Fails");
        PauseForMessage();
        RecordShotsFired(A, -1, 6, 0);
    }
}
