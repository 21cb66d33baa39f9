// The fire order (see fire_order.h): the checks of firer, target, ammunition and range, the turn
// toward the target, then each weapon slot handed to the resolution for its fire mode with the
// "firing" header, launch lines and pauses in the message pane. The result is the order's
// internal code plus one.
#include "combat/fire_order.h"

#include <algorithm>
#include <cstdio>

#include "ai/ai_react_bombard_hex.h"
#include "battle/map_effects.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "combat/armour_hit.h"
#include "combat/best_hit_chance.h"
#include "combat/bombardment.h"
#include "combat/can_weapon_engage.h"
#include "combat/close_assault.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/destroy_unit.h"
#include "combat/detonate_explosives.h"
#include "combat/fire_at_hex.h"
#include "combat/fire_smoke.h"
#include "combat/hard_target_shot.h"
#include "combat/hit_chance.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
#include "combat/soft_target_shot.h"
#include "combat/spotting.h"
#include "combat/spotting_range.h"
#include "combat/turn_to_face_hidden_firer.h"
#include "combat/update_unit_spotting.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/game_heap.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/sound.h"
#include "shell/startup_settings.h"
#include "shell/waits.h"

// Resolves one unit's order to shoot, whether at another unit or at a mission hex.
// FireUnitAtTarget makes an OrderRec, CheckOrder fills it while testing and turning the firer, and
// SlotLoop runs only if that returned 0, reading the same record. Refusals leave through the same
// tail as completed orders, so the recorder hooks and gFireDone are settled in one place. Much
// state passes through globals and the firer's own record: the target and mission hex come from
// UnitRec, and the chosen slot, stand-off and launch flags steer the slot rules. Orders can nest,
// so a global set here may be rewritten before the outer order ends.
uint8_t gFireDone = 0;
int16_t gCurrentFirer = -1;
// CheckOrder clears this at the start of an order and SlotLoop tests it before each slot, so a
// stop raised halfway through keeps the remaining slots from firing at a unit.
uint8_t gFirerPanicStop = 0;
uint8_t gAreaFireOrder = 0;
// Raised only around the UpdateUnitSpotting call in Launch. While it is up, SlotLoop gives ATGM
// slots a reach of 0, so a missile launch is not answered with another missile launch.
uint8_t gLaunchReaction = 0;
// 0 lets every slot take part; 1 to 4 names a single slot counted from one. A value of 2 stops
// every slot except index 1. A chosen slot also rules out the automatic close assault in
// CheckOrder.
uint8_t gChosenWeaponSlot = 0;

// Clears only the two settings that shape an order beforehand, while ResetCombatStatics below
// clears these and the running state of a fight as well.
void ResetFireOrderStatics() {
    gAreaFireOrder = 0;
    gChosenWeaponSlot = 0;
}
// Cleared before each slot is resolved and set by FireAtHex before its bombardment. Launch clears
// it again after a reaction, because a nested order writes the same flag.
uint8_t gSlotRoundSpent = 0;

// Puts the combat globals back to their idle values: no current firer is -1, not 0, since 0 is a
// valid unit index, and the ammunition kind falls back to HE.
void ResetCombatStatics() {
    gFireDone = 0;
    gCurrentFirer = -1;
    gFirerPanicStop = gAreaFireOrder = gLaunchReaction = gChosenWeaponSlot = gSlotRoundSpent = 0;
    gShotAmmoKind = AMMO_HE;
    gShotRange = 0;
    gBurstNearMiss = gIndirectFire = gStandoffAttack = gEvading = 0;
    gSpottingBusy = gDeploymentActive = gDestroyInProgress = gBombardmentShot = 0;
    gHitChanceDisplay = 0;
}

// Stands for a weapon without a practical range limit. It lies above the 999 that marks an unseen
// target, which is why CheckOrder has to test for unseen targets separately.
constexpr int16_t REACH_UNLIMITED = 1000;

// The order works in internal codes, one below the results FireUnitAtTarget returns.
static constexpr int16_t InternalCode(int16_t result) {
    return static_cast<int16_t>(result - 1);
}

// The shot sound of a slot: the slot's or the weapon's own when the kit has it, else by the
// weapon's kind.
static int16_t ChooseShotSound(const UnitRec& u, int s, const WeaponRec& w, int reach,
                               int16_t target) {
    // Later assignments win: the slot's sound, then 53 for class 215, then the weapon's own sound.
    // The winner is used only if the kit has it; if not, the rules below decide and the earlier
    // candidates are not tried again.
    int16_t candidate = u.slotSound[s];
    if (u.unitClass == 215) candidate = 53;
    if (w.sound) candidate = w.sound;
    if (candidate && SoundEffectExists(candidate)) return candidate;
    const int wh = w.warhead, c = w.weaponClass, he = w.kill[AMMO_HE];
    const bool airFirer = IsAirFirerClass(u.unitClass);
    const uint8_t cat = gUnitClassCategory[u.unitClass];
    // The first matching rule wins, so the order matters: narrow cases stand before the broad ones
    // for the same warhead. An AAA weapon with warhead 2 and HE kill 20 gets 200, while with HE
    // kill 21 it drops to the next line and gets 213.
    if (IsFlameWeaponClass(static_cast<uint8_t>(c))) return 8;
    if (wh >= 4 && reach >= 2 && airFirer) return 23;
    if (wh == 2 && c == WEAPON_CLASS_AAA && he == 20) return 200;
    if ((wh == 2 || wh == 3) && c == WEAPON_CLASS_AAA) return 213;
    if (wh == 2 && c == WEAPON_CLASS_11 && (he == 36 || w.pen[AMMO_HE] == 9)) return 101;
    if (wh == 2 && c == WEAPON_CLASS_11 && (w.pen[AMMO_HE] == 24 || he > 7)) return 80;
    if (wh >= 2 && reach >= 2 && airFirer) return 6;
    if (wh == 1 && reach >= 2 && airFirer) return 9;
    if (c == WEAPON_CLASS_MINELETS || c == WEAPON_CLASS_BOMBLETS) return 28;
    if (wh == 2 && he > 8) return 100;
    if (wh == 2 && he > 4) return 213;
    if (target == TARGET_DIRECT_SMOKE && wh < 2) return 21;
    if (target == TARGET_SMOKE || target == TARGET_DIRECT_SMOKE)
        return static_cast<int16_t>(28 + RandomBelow(2));
    // Warhead 1 weapons of the categories up to carriers, small arms excepted, are told apart by
    // HE kill here. The same warhead on other units goes on to the last rules of the function.
    if (wh == 1 && cat <= UNIT_CATEGORY_CARRIER && c != WEAPON_CLASS_SMALL_ARMS) {
        if (he == 10) return 210;
        if (he == 11 || he == 12 || he == 14) return 208;
        if (he == 15) return 211;
        return RandomBelow(99) < 75 ? 209 : 53;
    }
    // Must stay ahead of the warhead 6 and 7 rules: in a bombardment those warheads sound as 74,
    // in other fire as 212 and 73.
    if (target == TARGET_BOMBARD && wh > 5) return 74;
    if (wh == 5 && he > 9) return 221;
    if (wh == 5 || wh == 6) return 212;
    if (wh == 7) return 73;
    if (wh >= 8) return 74;
    if (wh == 4) return 23;
    if (wh == 2 || wh == 3) return static_cast<int16_t>(28 + RandomBelow(2));
    if (wh == 0 || (wh == 1 && he < 3)) return RandomBelow(99) < 33 ? 66 : 61 + RandomBelow(5);
    // Only warhead 1 with an HE kill of 3 or more gets this far, as each other warhead has
    // returned above. HE kills of 3, 4 and 5 match none of these tests and end at 52.
    if (he >= 14) return 212;
    if (he == 13 || he == 12 || he == 10 || he == 8) return 208;
    if (he == 11) return 209;
    if (he == 9 || he == 7) return 206;
    if (he == 6) return 51;
    return 52;
}

// Bombardment and smoke missions show no distance. Otherwise a hex counts as 50 yards or 50 metres
// by QvrRangeCode, so range 6 prints as 300, and any other code prints the bare hex count.
static void PrintRangeLine(int16_t target, int range) {
    if (target == TARGET_BOMBARD || target == TARGET_SMOKE)
        AddCombatLine(18, 14, "indirect fire");
    else if (QvrRangeCode == 0)
        AddCombatLine(18, 14, "range %u yards", static_cast<unsigned>(range * 50));
    else if (QvrRangeCode == 1)
        AddCombatLine(18, 14, "range %u metres", static_cast<unsigned>(range * 50));
    else
        AddCombatLine(18, 14, "range %u hexes", static_cast<unsigned>(range));
}

static void FiringHeader(int16_t unit, int16_t t, bool unitTarget, int range, uint8_t wclass) {
    const UnitRec& u = gUnit[unit];
    // The view goes to the target so the player sees the shot land, but for an ATGM it goes to the
    // firer, where the launch and its smoke appear.
    const int16_t at = (unitTarget && !IsAtgmWeaponClass(wclass)) ? t : unit;
    if (unitTarget) {
        gCursorX = gLoc[at].x;
        gCursorY = gLoc[at].y;
        DrawOverviewMap(gViewSide, 1);
        ScrollViewToCursor();
    }
    ShowCombatMessage(18, 4, "%.15s firing", u.name);
    if (unitTarget) AppendCombatText(" at %.15s", gUnit[t].name);
    PrintRangeLine(u.target, range);
}

// The header of the first slot that fires at a unit; false under a stand-off attack, which
// shows its own line and launches nothing.
static bool OpenFiringHeader(int16_t unit, int16_t t, int range, const WeaponRec& w) {
    FiringHeader(unit, t, true, range, w.weaponClass);
    // The false result makes SlotLoop skip Launch for this first shot, so no launch smoke or
    // reaction fire arises from a stand-off attack's opening missile.
    if (gStandoffAttack) {
        AddCombatLine(18, 24, "STANDOFF ATTACK : %.15s", w.name);
        DelayMs(1000);
        return false;
    }
    ShortPauseForMessage();
    return true;
}

// Picks the firers that CheckOrder lets lay direct smoke only at range 0 or 1. Infantry category
// classes count apart from 66, 148 and 173, and the listed classes count whatever their category.
// An infantry unit of class 66 may therefore still fire direct smoke at range 5.
static bool IsDirectSmokeInfantry(uint8_t c) {
    const uint8_t cat = gUnitClassCategory[c];
    if (cat == UNIT_CATEGORY_INFANTRY) return c != 66 && c != 148 && c != 173;
    switch (c) {
    case 2:
    case 4:
    case 29:
    case 165:
    case 176:
    case 177:
    case 193:
    case 194:
    case 206:
    case 207:
    case 212:
    case 213:
    case 244:
    case 254:
    case 50:
        return true;
    default:
        return false;
    }
}

// A hidden firer may be revealed by its launch or its flash.
static void MayReveal(int16_t unit, const WeaponRec& w, int range) {
    if (!gLoc[unit].hidden) return;
    const uint8_t c = w.weaponClass;
    bool reveal;
    if (c == WEAPON_CLASS_SAM) {
        reveal = RandomBelow(99) > (range <= 20 ? 65 : 70);
    } else if (IsAtgmWeaponClass(c)) {
        reveal = RandomBelow(99) > (range < 10 ? 60 : 70);
    } else if (IsFlameWeaponClass(c) || c == WEAPON_CLASS_18) {
        reveal = RandomBelow(99) > 10;
    } else {
        // Other weapons give the firer away only with a warhead above 2, within a distance that
        // grows with the warhead, and on a roll. Warhead 5 needs a range below 5 * 4 + 21 = 41 and
        // a roll under 5.
        reveal = range < w.warhead * 4 + 21 && w.warhead > 2 && RandomBelow(30) < w.warhead;
    }
    if (reveal) gLoc[unit].hidden = 0;
}

// Shows the launch and lets the other side respond, before SlotLoop resolves the shot. SAM and
// ATGM launches are handled; any other weapon class returns without a message. The first launch of
// an order gets the stronger reaction value of 20.
static void Launch(int16_t unit, const WeaponRec& w, int range, bool firstLaunch) {
    const UnitRec& u = gUnit[unit];
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    if (w.weaponClass == WEAPON_CLASS_SAM) {
        AddSmokeToHex(x, y, static_cast<int16_t>(firstLaunch ? 15 : 10));
        if (firstLaunch) AiReactBombardHex(x, y, 20, u.side);
        AddCombatLine(18, 24, "SAM LAUNCH : %.15s", w.name);
        DelayMs(firstLaunch ? 500 : 1000);
        if (!firstLaunch) PauseForMessage();
        return;
    }
    if (!IsAtgmWeaponClass(w.weaponClass)) return;
    AddCombatLine(18, 24,
                  w.weaponClass == WEAPON_CLASS_TA_ATGM ? "TOP ATTACK ATGM LAUNCH : %.15s"
                                                        : "ATGM LAUNCH : %.15s",
                  w.name);
    DelayMs(1000);
    // A first ATGM launch leaves smoke and draws a bombardment reaction only on a roll, while each
    // later launch in the same order does so without one.
    if (!firstLaunch || RandomBelow(99) > 49) {
        AddSmokeToHex(x, y, 10);
        AiReactBombardHex(x, y, static_cast<int16_t>(firstLaunch ? 20 : 10), u.side);
    }
    // The longer the flight, the likelier the other side reacts before impact. At range 10 or less
    // the sum is never below the range, so no reaction comes; at range 25 it comes every time.
    if (RandomBelow(10) + 10 < range) {
        gLaunchReaction = 1;
        UpdateUnitSpotting(unit, 2, 0);
        gLaunchReaction = 0;
        // Orders fired as a reaction may have left the flag set, and the shot about to be resolved
        // must start with its own round unspent.
        gSlotRoundSpent = 0;
    } else if (firstLaunch) {
        DelayMs(500);
    }
}

// The working record of one order, zeroed when FireUnitAtTarget creates it. A refusal at any point
// thus leaves fired false. t keeps the target as ordered, even after CheckOrder has cleared the
// unit's own target field.
struct OrderRec {
    int16_t unit, t;
    // pseudo marks an order at the mission hex instead of a unit. softByAt allows anti-tank rounds
    // at a soft vehicle when no HE is at hand, canEngage says that some slot may hit a soft target
    // without HE, and fired tells later slots that the header has been shown.
    bool unitTarget, pseudo, softByAt, canEngage, fired;
    // nHe and nAt count slots holding such rounds within range, not the rounds themselves. longest
    // is the greatest reach among those slots, and shots holds the number allowed to each slot.
    int range, longest, shots[WEAPON_SLOTS], nHe, nAt;
    int16_t bearing;
};

// Range values of 200 and more mean no limit: 199 stays 199 hexes, 200 becomes 1000.
static int Reach(const WeaponRec& w) {
    return w.range > 199 ? REACH_UNLIMITED : w.range;
}

// Steps 1 to 12: every check before the slots fire. 0 to go on, else the code to end with.
static int16_t CheckOrder(OrderRec& o, int shots) {
    const int16_t unit = o.unit;
    UnitRec& u = gUnit[unit];
    const int16_t t = u.target;
    o.t = t;
    // A demolition charge is set off from afar, so it needs a radio and a working headquarters
    // link before anything else is looked at.
    if (u.unitClass == UNIT_CLASS_DEMOLITION) {
        if (!u.radio) return InternalCode(FIRE_RESULT_NO_RADIO);
        if (!u.chqLink) return InternalCode(FIRE_RESULT_NO_CONTACT);
    }
    // Charges are detonated, not fired. The first slot that goes off ends the order, and an area
    // order is refused outright. If nothing explodes the loop moves on to the next slot.
    for (int s = 0; s < WEAPON_SLOTS; ++s) {
        if (!IsSlotUsable(unit, s) ||
            gWeaponCache[u.weapon[s]].weaponClass != WEAPON_CLASS_EXPLOSIVES)
            continue;
        if (gAreaFireOrder || t >= TARGET_BOMBARD) return InternalCode(FIRE_RESULT_CHARGE_ORDER);
        if (DetonateExplosives(unit)) return InternalCode(FIRE_RESULT_EXPLODED);
    }
    CheckGameHeap();
    gFireDone = 0;
    SetRecorderHooks(1); // the order's messages go into the turn's recording
    gCurrentFirer = unit;
    gFirerPanicStop = 0;
    if (u.status >= UNIT_STATUS_RETREATING) return InternalCode(FIRE_RESULT_FIRER_BROKEN);
    if (u.reinfTurn) return InternalCode(FIRE_RESULT_NOT_ARRIVED);
    // Indices 0 to 999 are units, larger values name mission targets. A negative target takes the
    // mission branch below for now and is turned away further down.
    o.unitTarget = t >= 0 && t <= 999;
    if (o.unitTarget) {
        const UnitRec& tu = gUnit[t];
        // An aircraft whose damage has reached its front hull HE armour value is already lost and
        // cannot be fired at again.
        if (IsFixedWingClass(tu.unitClass) &&
            tu.damage >= tu.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE])
            return InternalCode(FIRE_RESULT_BAD_FIRER);
        if (tu.side == u.side) return InternalCode(FIRE_RESULT_OWN_SIDE);
    }
    // A replay starts the order from the firer and the target as they stand now.
    RecordEvent(REC_EVENT_LOCATION, unit);
    RecordEvent(REC_EVENT_UNIT, unit);
    if (o.unitTarget) {
        o.range = UnitDistance(unit, t);
        RecordEvent(REC_EVENT_LOCATION, t);
        RecordEvent(REC_EVENT_UNIT, t);
    } else {
        // The mission hex must lie at least one hex inside the map edge. With gMaxX at 40, columns
        // 1 to 38 are accepted.
        if (u.missionX < 1 || u.missionX > gMaxX - 2 || u.missionY < 1 || u.missionY > gMaxY - 2)
            return InternalCode(FIRE_RESULT_OFF_MAP_HEX);
        o.range = HexDistance(gLoc[unit].x, gLoc[unit].y, u.missionX, u.missionY);
        o.pseudo = true;
    }
    int total = 0;
    for (int s = 0; s < WEAPON_SLOTS; ++s) {
        o.shots[s] = 0;
        if (!IsSlotUsable(unit, s)) continue;
        const WeaponRec& w = gWeaponCache[u.weapon[s]];
        const int reach = Reach(w);
        // Guided weapons other than ARM and PGM cannot be used inside their minimum range, so a
        // slot that is too close is not counted as having ammunition for this target.
        const int least =
            (IsGuidedWeaponClass(w.weaponClass) && w.weaponClass != WEAPON_CLASS_ARM &&
             w.weaponClass != WEAPON_CLASS_PGM && !gStandoffAttack)
                ? w.minRange
                : 0;
        // A caller passing 0 or more gives each usable slot that many shots; a negative number
        // asks GetShotsAvailable for what the unit has left.
        o.shots[s] = shots >= 0 ? shots : GetShotsAvailable(unit, static_cast<int16_t>(s), 0);
        total += o.shots[s];
        // survey only decides whether the slot's ammunition is counted. Off-map units, strikers
        // and bombardment or smoke missions are counted even with no shots left, while o.shots and
        // total keep the real number.
        int survey = o.shots[s];
        if (u.offMap || IsStrikerClass(u.unitClass)) survey = 9;
        if (t == TARGET_BOMBARD || t == TARGET_SMOKE) survey = 6;
        // Only slots that can reach this distance are counted, so when all of them fall short the
        // order is treated below as one without suitable ammunition.
        if (survey > 0 && least <= o.range && o.range <= reach) {
            const uint8_t* r = u.ammo[s];
            if (r[AMMO_HE]) ++o.nHe;
            if (r[AMMO_AP] || r[AMMO_SABOT] || r[AMMO_HEAT]) ++o.nAt;
            if (r[AMMO_HE] || r[AMMO_AP] || r[AMMO_SABOT] || r[AMMO_HEAT])
                o.longest = std::max(o.longest, reach);
        }
    }
    const bool soft = IsSoftTarget(t) || t < 0;
    const bool tVehicle = o.unitTarget && gUnit[t].isVehicle;
    // Collects the ways the ammunition can fail to suit the target; the chain below then forgives
    // particular cases. A smoke mission needs only smoke rounds, so it passes with no other
    // ammunition counted.
    bool problem = (o.nHe == 0 && o.nAt == 0) || (t == TARGET_SMOKE && u.smokeAmmo == 0) ||
                   (t == TARGET_CLUSTER_BOMBARD && o.nAt == 0) ||
                   (o.unitTarget && soft && o.nHe == 0);
    // Asks CanWeaponEngage slot by slot and stops at the first yes. With heFree set it considers
    // only slots without HE that hold AP or HEAT, which shows whether an anti-tank slot has a use
    // of its own beside an HE slot.
    auto engages = [&](bool heFree) {
        for (int16_t s = 0; s < WEAPON_SLOTS; ++s) {
            if (!IsSlotUsable(unit, s)) continue;
            const uint8_t* r = u.ammo[s];
            if (heFree && (r[AMMO_HE] || !(r[AMMO_AP] || r[AMMO_HEAT]))) continue;
            if (CanWeaponEngage(unit, t, s)) return true;
        }
        return false;
    };
    if (problem) {
        if ((t == TARGET_DIRECT_SMOKE || t == TARGET_SMOKE) && u.smokeAmmo) {
            problem = false;
        } else if (t == TARGET_BOMBARD && o.nHe >= 1) {
            problem = false;
        } else if (soft && o.nHe == 0 && tVehicle && o.nAt >= 1) {
            // Anti-tank rounds may replace HE against a soft vehicle, but not against fixed-wing
            // aircraft.
            if (IsFixedWingClass(gUnit[t].unitClass)) {
                u.target = -1;
                gCurrentFirer = -1;
                return InternalCode(FIRE_RESULT_NO_AMMO);
            }
            o.softByAt = true;
            problem = false;
        } else if (!tVehicle && o.nAt >= 1) {
            o.canEngage = engages(false);
            problem = false;
        } else {
            u.target = -1;
            gCurrentFirer = -1;
            return InternalCode(FIRE_RESULT_NO_AMMO);
        }
    }
    if (!tVehicle && o.nAt >= 1 && !o.canEngage && soft) o.canEngage = engages(true);
    // Off-map units, air firers and targets from 1001 upward pass with no shots left, as their
    // shooting is not limited by this count.
    if (total == 0 && !u.offMap && t < 1001 && !IsAirFirerClass(u.unitClass)) {
        u.target = -1;
        return InternalCode(FIRE_RESULT_NO_SHOTS);
    }
    if (t < 0) {
        u.target = -1;
        return InternalCode(FIRE_RESULT_NO_TARGET);
    }
    if (!u.inUse) {
        u.target = -1;
        gFireDone = 0;
        return InternalCode(FIRE_RESULT_NOT_IN_USE);
    }
    gUndoUnit = -1; // a fire order cancels the move undo
    const int16_t fx = gLoc[unit].x, fy = gLoc[unit].y;
    if (o.unitTarget) {
        const UnitRec& tu = gUnit[t];
        const uint8_t tMove = tu.unitClass == 0 ? MOVE_TRACK : gUnitClassMoveType[tu.unitClass];
        const uint8_t tcat = gUnitClassCategory[tu.unitClass];
        // A soft target with no HE in reach goes on only by one of the two exceptions found above,
        // canEngage for targets that are not vehicles or softByAt for vehicles. Otherwise the
        // target is dropped.
        if (soft && o.nHe == 0) {
            if (o.canEngage && !tu.isVehicle && o.nAt >= 1) {
                if (tcat != UNIT_CATEGORY_GUN && tcat != UNIT_CATEGORY_INFANTRY &&
                    tcat != UNIT_CATEGORY_SUPPORT) {
                    u.target = -1;
                    gCurrentFirer = -1;
                    gFireDone = 0;
                    return InternalCode(FIRE_RESULT_NOT_ARRIVED);
                }
            } else if (!o.softByAt) {
                u.target = -1;
                gCurrentFirer = -1;
                gFireDone = 0;
                return InternalCode(FIRE_RESULT_NO_HE);
            }
        }
        // Replaces the plain distance with the spotting range. The reach test below, the header
        // and all slot rules work with this value, while the ammunition count above used the map
        // distance.
        o.range = GetSpottingRange(unit, t, GetUnitVision(unit));
        // Infantry next to an armoured ground vehicle storms it instead of firing, provided its
        // nerve holds and no slot was chosen. With morale 75 the limit is 7: suppression 4 and 2
        // shots this turn pass, suppression 4 and 3 shots do not.
        if (o.range < 2 && u.slotShots[0] < 6 &&
            gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_INFANTRY &&
            tu.armour[ARMOUR_ROW_REAR_HULL][AMMO_HE] > 0 &&
            u.suppression + u.shotsThisTurn < u.morale / 10 &&
            (tMove == MOVE_WHEEL || tMove == MOVE_AT_WHEEL || tMove == MOVE_TRACK) &&
            gChosenWeaponSlot == 0) {
            // The assault costs movement, so at least 2 points must be left. With fewer, a human
            // player is told why and the order carries on as ordinary fire.
            if (u.speed - u.movePointsUsed > 1) {
                ResolveCloseAssault(unit, t, 1);
                return InternalCode(FIRE_RESULT_ASSAULT);
            }
            if (!IsComputerSide(u.side)) {
                CentreViewOnHex(fx, fy, 1, gViewSide);
                ShowCombatMessage(16, 12, "%.15s has insufficient MP to assault!", u.name);
                PauseForMessage();
            }
        }
        const int16_t dir = HexDirectionTo(nullptr, fx, fy, gLoc[t].x, gLoc[t].y);
        o.bearing = HexBearing(fx, fy, gLoc[t].x, gLoc[t].y);
        const uint8_t cat = gUnitClassCategory[u.unitClass];
        // The facing for the map object and the bearing for the unit describe the same turn and
        // have to change together. In the same hex there is no direction to turn to.
        if (o.range != 0 && cat != UNIT_CATEGORY_INFANTRY && u.unitClass != 62 &&
            u.unitClass != 253) {
            gLoc[unit].turretFacing = dir;
            u.turretAngle = o.bearing;
        }
        const bool noTurret =
            !gUnitClassTurreted[u.unitClass] || o.range < 2 || gLoc[unit].turretSprite == -1;
        const int slot0Class =
            IsWeaponIndex(u.weapon[0]) ? gWeaponCache[u.weapon[0]].weaponClass : 0;
        // A firer without a usable turret must swing its hull. It may do so in its own side's
        // turn, when slot 0 holds an AAA weapon or autocannon, or before it has any ranging shots.
        const bool caseA =
            noTurret && (gLoc[unit].side == gCurrentSide || slot0Class == WEAPON_CLASS_AAA ||
                         slot0Class == WEAPON_CLASS_AUTOCANNON || u.rangingShots == 0);
        // The fourth slot bears only within 45 degrees of the hull, as SlotLoop refuses it beyond
        // that, so a unit with a suitable weapon there turns its hull even if it has a turret.
        const bool caseB = u.weapon[3] > 0 && IsWeaponIndex(u.weapon[3]) &&
                           gWeaponCache[u.weapon[3]].weaponClass > 5;
        // The roll is drawn whenever the three tests before it hold, even if caseA or caseB has
        // already settled the matter. Folding it into the condition below would change the
        // sequence of random numbers.
        const bool caseC = u.weapon[3] >= 4 && o.range < 4 && soft && RandomOneToN(4) == 1;
        if (o.range != 0 && u.unitClass != 0 && !IsStrikerClass(u.unitClass) &&
            (cat == UNIT_CATEGORY_GUN || u.speed > 0) && (caseA || caseB || caseC)) {
            gLoc[unit].hullFacing = dir;
            u.hullAngle = o.bearing;
        }
        // Class 0 units were left out of the hull turn above. Without a turret sprite they can
        // fire only within 45 degrees of their present heading, so a target 46 degrees off ends
        // the order.
        if (u.unitClass == 0 && AngleDifference(u.hullAngle, o.bearing) > 45 &&
            !(fx == gLoc[t].x && fy == gLoc[t].y) && gLoc[unit].turretSprite == -1) {
            gCurrentFirer = -1;
            gFireDone = 0;
            return InternalCode(FIRE_RESULT_CANNOT_TURN);
        }
    } else {
        if (u.missionX >= gMaxX || u.missionY >= gMaxY ||
            !(t == TARGET_BOMBARD || t == TARGET_SMOKE || t == TARGET_DIRECT_SMOKE ||
              t == TARGET_HEX || t == TARGET_CLUSTER_BOMBARD) ||
            u.missionDelay != 0)
            return InternalCode(FIRE_RESULT_BAD_PSEUDO);
        o.range = HexDistance(fx, fy, u.missionX, u.missionY);
        const int16_t dir = HexDirectionTo(nullptr, fx, fy, u.missionX, u.missionY);
        o.bearing = HexBearing(fx, fy, u.missionX, u.missionY);
        const uint8_t cat = gUnitClassCategory[u.unitClass];
        if (cat != UNIT_CATEGORY_INFANTRY && !IsStrikerClass(u.unitClass)) {
            gLoc[unit].turretFacing = dir;
            u.turretAngle = o.bearing;
        }
        if ((cat == UNIT_CATEGORY_GUN || u.speed > 0) &&
            (!gUnitClassTurreted[u.unitClass] || o.range < 2 || gLoc[unit].turretSprite == -1) &&
            !IsStrikerClass(u.unitClass) && (u.unitClass != 0 || gLoc[unit].turretSprite != -1)) {
            gLoc[unit].hullFacing = dir;
            u.hullAngle = o.bearing;
        }
        // In these two missions the firer sees the hex for itself, so it is entered as its own
        // caller.
        if (t == TARGET_DIRECT_SMOKE || t == TARGET_HEX) u.missionCaller = unit;
        if (t == TARGET_DIRECT_SMOKE && IsDirectSmokeInfantry(u.unitClass) && o.range > 1)
            return InternalCode(FIRE_RESULT_BAD_PSEUDO);
        // Keeps smoke from failing the reach test when no slot was counted: with longest 0 and a
        // hex 12 away, min(12, 0) makes the range 0, which is not beyond longest.
        if (t == TARGET_BOMBARD || t == TARGET_SMOKE) o.range = std::min(o.range, o.longest);
    }
    // A stand-off attack skips this test, since SlotLoop puts its own fixed range in place of the
    // measured one.
    if (!gStandoffAttack) {
        // A spotting range of 999 is a unit the firer cannot see, whatever its weapons' reach.
        const bool unseen = o.unitTarget && o.range >= RANGE_NONE;
        if (unseen || o.range > REACH_UNLIMITED || o.range > o.longest) {
            // Ground firers are refused for an unseen target. Aircraft are judged by reach alone:
            // at range 999 a longest reach of 1000 lets them go on, while 60 ends the order.
            if (!IsAirFirerClass(u.unitClass)) {
                u.target = -1;
                return (unseen || o.range > REACH_UNLIMITED)
                           ? InternalCode(FIRE_RESULT_UNSEEN)
                           : InternalCode(FIRE_RESULT_BEYOND_REACH);
            }
            if (o.range > o.longest) {
                u.target = -1;
                return InternalCode(FIRE_RESULT_AIR_BEYOND_REACH);
            }
        }
    }
    if (o.pseudo) {
        gCursorX = u.missionX;
        gCursorY = u.missionY;
        DrawOverviewMap(gViewSide, 1);
        ScrollViewToCursor();
    }
    gFireDone = 0;
    return 0;
}

// The slot loop: each slot that may fire goes to its resolution. Returns the internal code.
static int SlotLoop(OrderRec& o, bool& refused) {
    const int16_t unit = o.unit, t = o.t;
    UnitRec& u = gUnit[unit];
    int code = 0;
    // Lives outside the loop, so a change made for one slot, such as the fixed 50 of a stand-off
    // attack, holds for the slots after it.
    int range = o.range;
    const bool attackAir = IsStrikerClass(u.unitClass);
    const uint8_t cat = gUnitClassCategory[u.unitClass];
    const uint8_t tClass = o.unitTarget ? gUnit[t].unitClass : 0;
    const uint8_t tMove =
        o.unitTarget ? (tClass == 0 ? MOVE_TRACK : gUnitClassMoveType[tClass]) : 255;
    const bool tAir = tMove == MOVE_AIR;
    for (int s = 0; s < WEAPON_SLOTS; ++s) {
        if (!IsSlotUsable(unit, s) || !CanSlotReachTarget(unit, t, static_cast<int16_t>(s)) ||
            !CanWeaponEngage(unit, t, static_cast<int16_t>(s)))
            continue;
        if (o.pseudo && gWeaponCache[u.weapon[s]].warhead < 2 && t != TARGET_DIRECT_SMOKE &&
            t != TARGET_HEX)
            continue;
        if (gFirerPanicStop && o.unitTarget) {
            refused = true;
            return InternalCode(FIRE_RESULT_PANIC);
        }
        gSlotRoundSpent = 0;
        // A striker attacks with HE only, so s moves on to the next slot that has some. If there
        // is none the order ends, even when an earlier slot has already fired.
        if (attackAir) {
            while (s < WEAPON_SLOTS && !(IsWeaponIndex(u.weapon[s]) && u.ammo[s][AMMO_HE])) ++s;
            if (s >= WEAPON_SLOTS) {
                refused = true;
                return InternalCode(FIRE_RESULT_AIR_NO_HE);
            }
        }
        // Assault boats are not worth a missile: ATGM slots are passed over, and the order ends if
        // nothing else remains.
        if (tClass == UNIT_CLASS_ASSAULT_BOAT && o.unitTarget) {
            while (s < WEAPON_SLOTS && (!IsWeaponIndex(u.weapon[s]) ||
                                        IsAtgmWeaponClass(gWeaponCache[u.weapon[s]].weaponClass)))
                ++s;
            if (s >= WEAPON_SLOTS) {
                refused = true;
                return InternalCode(FIRE_RESULT_NO_BOAT_SLOT);
            }
        }
        const int16_t wi = u.weapon[s];
        const WeaponRec& w = gWeaponCache[wi];
        const uint8_t wc = w.weaponClass;
        int shots = o.shots[s];
        if (attackAir) shots = 9;
        // Smoke has its own allowance of two below the rate of fire but at least 2, so a rate of 6
        // gives 4 and a rate of 3 gives 2.
        if (t == TARGET_SMOKE || t == TARGET_DIRECT_SMOKE) shots = std::max(2, u.rateOfFire - 2);
        if (shots == 0) continue;
        int reach = Reach(w);
        int least = gStandoffAttack ? 1 : w.minRange;
        // Chosen before the stopping rules run, so it also changes for a slot that ends up not
        // firing.
        gImpactSound = ChooseShotSound(u, s, w, reach, t);
        const bool tSoft = IsSoftTarget(t);
        bool hard = false;
        if (o.unitTarget) {
            const UnitRec& tu = gUnit[t];
            // A hard shot needs a vehicle-like target and either a guided weapon, a helicopter
            // target or a target that is not soft. A gun firing at a soft truck takes the soft
            // path, while an ATGM at the same truck takes the hard path and so gets its launch
            // line.
            hard = (tu.isVehicle || tClass == 0 || tClass == 16 ||
                    (wc == WEAPON_CLASS_ARM && tu.fireControl > 99)) &&
                   (IsGuidedWeaponClass(wc) || IsHelicopterClass(tClass) || !tSoft);
        }
        // Rules that stop this slot.
        if (tAir && cat == UNIT_CATEGORY_INFANTRY) {
            if (!(wc == WEAPON_CLASS_SAM || wc == WEAPON_CLASS_AAA || IsAtgmWeaponClass(wc) ||
                  wc == WEAPON_CLASS_SMALL_ARMS))
                reach = 0;
        } else if (tAir) {
            if (IsFlameWeaponClass(wc)) {
                refused = true;
                return InternalCode(FIRE_RESULT_FLAME_AT_AIR);
            }
            if ((tClass == 44 || tClass == 223) && wc != WEAPON_CLASS_SAM &&
                wc != WEAPON_CLASS_AAA && wc != WEAPON_CLASS_AUTOCANNON) {
                reach = 0;
                // At range 0 a reach of 0 would still pass the comparison, because 0 is not less
                // than 0. Raising the range by one makes the slot fail there too.
                ++range;
            }
            if (attackAir && reach < 2) {
                reach = 0;
                code = InternalCode(FIRE_RESULT_AIR_SHORT_REACH) + s;
            }
        }
        if (t == TARGET_DIRECT_SMOKE && cat == UNIT_CATEGORY_INFANTRY && s > 0) {
            refused = true;
            return InternalCode(FIRE_RESULT_SMOKE_SLOT);
        }
        if (o.pseudo && s > 0 && w.warhead == 0 && !u.offBoard) reach = 0;
        // A SAM without an AP kill value can hurt nothing on the ground, so it is kept for air
        // targets.
        if (wc == WEAPON_CLASS_SAM && w.kill[AMMO_AP] == 0 && !(o.unitTarget && IsAirClass(tClass)))
            reach = 0;
        if (gChosenWeaponSlot >= 1 && gChosenWeaponSlot <= 4 && s != gChosenWeaponSlot - 1)
            reach = 0;
        if (wc == WEAPON_CLASS_ARM && !(o.unitTarget && gUnit[t].fireControl >= 100)) reach = 0;
        if (IsAtgmWeaponClass(wc) && gLaunchReaction) reach = 0;
        // Rounds without HE are held back from foot units that leave no wreck, unless the player
        // chose the slot or CheckOrder found that such fire can engage the target.
        if (o.unitTarget && t < gUnitCount && tMove == MOVE_FOOT && gChosenWeaponSlot == 0 &&
            u.ammo[s][AMMO_HE] == 0 && gUnit[t].leavesWreck == 0 && !o.canEngage)
            reach = 0;
        // Only PGM, ARM and SAM with a reach above 99 can stand off. The distance is then taken as
        // 50 hexes, so the weapon needs a reach of at least 50 and the header shows 2500 yards or
        // metres.
        if (gStandoffAttack) {
            if (reach > 0 && (wc == WEAPON_CLASS_PGM || wc == WEAPON_CLASS_ARM ||
                              (wc == WEAPON_CLASS_SAM && reach > 99))) {
                least = 0;
                range = 50;
            } else {
                reach = 0;
                code = InternalCode(FIRE_RESULT_NO_STANDOFF) + s;
            }
        }
        // The decision.
        const int offHull = AngleDifference(o.bearing, u.hullAngle);
        if (reach < range) {
            // Kept as the order has always done it: a weapon at cache index 0 (a real weapon)
            // leaves the code as it was; no rule reads the difference.
            if (wi > 0) code = InternalCode(FIRE_RESULT_OUT_OF_RANGE);
            continue;
        }
        if (IsGuidedWeaponClass(wc) && range < least && !gStandoffAttack) {
            code = InternalCode(FIRE_RESULT_TOO_CLOSE);
            continue;
        }
        // A turret does not help the fourth slot. With the target 50 degrees off the hull, a
        // turreted tank can still use its first three slots while this one is refused.
        if (s == 3 && offHull >= 46 && !u.offMap && !IsStrikerClass(u.unitClass) &&
            u.unitClass != 215) {
            code = InternalCode(FIRE_RESULT_NOT_FACING);
            continue;
        }
        if (offHull >= 46 && range != 0 && !gStandoffAttack && IsStrikerClass(u.unitClass)) {
            code = InternalCode(FIRE_RESULT_NOT_FACING);
            continue;
        }
        if (gLoc[unit].turretSprite == -1 && !u.offMap && range != 0 && !attackAir &&
            offHull > 45) {
            code = InternalCode(FIRE_RESULT_NO_TURRET);
            continue;
        }
        if (attackAir && w.range > 1 && range < 2) {
            code = InternalCode(FIRE_RESULT_AIR_TOO_CLOSE) + s;
            continue;
        }
        // Firing.
        const int16_t hx = o.pseudo ? u.missionX : gLoc[t].x;
        const int16_t hy = o.pseudo ? u.missionY : gLoc[t].y;
        // Smoke does not set fired, so an order that lays nothing but smoke leaves gFireDone at 0.
        if (t == TARGET_SMOKE || t == TARGET_DIRECT_SMOKE) {
            FireSmoke(unit, static_cast<int16_t>(s), hx, hy);
            code = InternalCode(FIRE_RESULT_SMOKE);
            continue;
        }
        // Once another weapon has fired, armour tends to hold its light weapons beyond 6 hexes. At
        // range 8 the weapon is held on a roll below 80, so a crew with experience 60 never fires
        // it and only crews above 80 have a chance to.
        if (s > 0 && o.fired && w.warhead < 2 && w.pen[AMMO_HE] + w.pen[AMMO_AP] == 0 &&
            RandomBelow(u.experience) < range * 10 && cat == UNIT_CATEGORY_ARMOUR &&
            u.unitClass != 0 && !attackAir && range > 6) {
            code = InternalCode(FIRE_RESULT_AREA_OR_HELD);
            continue;
        }
        if (wc == WEAPON_CLASS_MINELETS || wc == WEAPON_CLASS_BOMBLETS ||
            t == TARGET_CLUSTER_BOMBARD) {
            FireAtHex(unit, static_cast<int16_t>(s), hx, hy);
            code = InternalCode(FIRE_RESULT_AREA_OR_HELD);
            // FireAtHex puts a striker down one hex past the target, but range still holds the
            // distance from before. An attack that began at 0 or 1 hexes gets one drop only.
            if (attackAir && range < 2) break;
            continue;
        }
        if (o.unitTarget && gUnit[t].men == 0 && tClass != UNIT_CLASS_DEMOLITION) {
            code = InternalCode(FIRE_RESULT_NO_MEN) + s;
            continue;
        }
        // Boats and class 18 weapons are resolved as soft fire even when the target counted as
        // hard, so they get neither a launch line nor the reveal roll.
        const bool soft = !hard || o.pseudo || tMove == MOVE_BOAT || wc == WEAPON_CLASS_18;
        if (o.pseudo) {
            if (!o.fired) {
                ShowCombatMessage(18, 4, "%.15s firing", u.name);
                if (gStandoffAttack) {
                    AddCombatLine(18, 24, "STANDOFF ATTACK : %.15s", w.name);
                    DelayMs(1000);
                } else {
                    PrintRangeLine(t, range);
                }
            }
            // One shell a shot of the slot (the shell itself is the side effects' work).
            for (int n = 0; n < shots; ++n)
                ResolveBombardmentMission(unit, static_cast<int16_t>(s), u.missionX, u.missionY);
            o.fired = true;
            code = InternalCode(FIRE_RESULT_BOMBARDED);
            continue;
        }
        gMoveInterrupted = 1;
        if (soft) {
            if (!o.fired) OpenFiringHeader(unit, t, range, w);
            FireAtSoftTarget(unit, static_cast<int16_t>(s), t);
            // Comes after the shot, so the target meets this fire with the facing it had when the
            // order was given.
            TurnToFaceHiddenFirer(t, unit);
            o.fired = true;
            code = InternalCode(FIRE_RESULT_DIRECT);
            // A sniper's small arms get an extra roll to set off a demolition charge after the
            // normal shot. With an HE penetration of 3 the chance is 20 + 30 = 50 in 100.
            if (tClass == UNIT_CLASS_DEMOLITION && IsSniperClass(u.unitClass) &&
                wc == WEAPON_CLASS_SMALL_ARMS) {
                const int chance = 20 + 10 * w.pen[AMMO_HE];
                if (RandomBelow(100) < chance) {
                    AddCombatLine(18, 24, "Demolition Destroyed");
                    DelayMs(1000);
                    DetonateExplosives(t);
                } else {
                    AddCombatLine(18, 24, "Demolition Hit - No effect");
                    DelayMs(1000);
                }
            }
            continue;
        }
        if (!o.fired) {
            if (OpenFiringHeader(unit, t, range, w)) Launch(unit, w, range, true);
        } else {
            Launch(unit, w, range, false);
        }
        // Guided weapons can come this way against a soft target; they have had their launch, but
        // the damage is still worked out by the soft rules.
        if (!tSoft)
            FireAtHardTarget(unit, static_cast<int16_t>(s), t);
        else
            FireAtSoftTarget(unit, static_cast<int16_t>(s), t);
        o.fired = true;
        // Follows the resolution, so the shot itself is still fired from hiding and only later
        // events see the firer revealed.
        MayReveal(unit, w, range);
        code = InternalCode(FIRE_RESULT_HARD);
    }
    return code;
}

// Returns the FIRE_RESULT code of the order, or 0 when no slot reported anything. shots limits
// each slot, and a negative value leaves the number to the unit. The target must already stand in
// the unit's record.
int16_t FireUnitAtTarget(int16_t unit, int shots) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) {
        gFireDone = 0;
        return FIRE_RESULT_BAD_FIRER;
    }
    // A nested order (reaction fire from inside this one) leaves the outer order's hooks on.
    const bool hooked = RecorderHooksOn();
    OrderRec o{};
    o.unit = unit;
    int code = CheckOrder(o, shots);
    if (code == 0) {
        bool refused = false;
        code = SlotLoop(o, refused);
        if (!refused) {
            // For a mission hex a single code replaces whatever the slots reported, unless the
            // order was refused.
            if (o.pseudo) code = InternalCode(FIRE_RESULT_PSEUDO_TARGET);
            UnitRec& u = gUnit[unit];
            // When an armoured firer and the infantry it shoots at are both pinned, the firer lets
            // go of the target, so a repeated order needs a new one.
            if (o.unitTarget && gUnitClassCategory[u.unitClass] <= UNIT_CATEGORY_CARRIER &&
                gUnitClassCategory[gUnit[o.t].unitClass] == UNIT_CATEGORY_INFANTRY &&
                u.status == UNIT_STATUS_PINNED && gUnit[o.t].status == UNIT_STATUS_PINNED) {
                u.target = -1;
                u.rangingShots = 255;
            }
        }
    }
    CheckGameHeap();
    // Written last on purpose: a nested order sets the same flag for its own fire, and the caller
    // must see the outcome of this one.
    gFireDone = o.fired ? 1 : 0;
    if (!hooked) SetRecorderHooks(0);
    // Adding one undoes InternalCode. A code of 0 means that no slot got as far as reporting, and
    // it is returned as 0 instead of being raised to a real result.
    return static_cast<int16_t>(code > 0 ? code + 1 : 0);
}
