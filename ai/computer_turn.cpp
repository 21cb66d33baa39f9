// The computer's orders phase of one side (see computer_player.h and computer_turn.h): reaction
// turns and releases, opening fire, the main passes of fire and movement, rallies, closing fire,
// and the end of the turn. Units act in index order; every roll comes from the one random source.
#include "ai/computer_turn.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "ai/ai_objectives.h"
#include "ai/ai_rolls.h"
#include "ai/artillery_planning.h"
#include "ai/computer_moves.h"
#include "ai/computer_player.h"
#include "ai/computer_transports.h"
#include "ai/computer_turn_keys.h"
#include "ai/computer_turn_setup.h"
#include "ai/count_spotted_enemies.h"
#include "ai/deployment_corrections.h"
#include "ai/fire_plans.h"
#include "ai/hex_path.h"
#include "ai/mission_orders.h"
#include "ai/nearest_enemy.h"
#include "ai/unit_facts.h"
#include "battle/battle_driver.h"
#include "battle/movement.h"
#include "battle/reinforcements.h"
#include "battle/update_morale_state.h"
#include "combat/best_hit_chance.h"
#include "combat/close_assault.h"
#include "combat/combat_classes.h"
#include "combat/fire_order.h"
#include "combat/hit_chance.h"
#include "combat/resolve_he_effect.h"
#include "combat/spotting.h"
#include "combat/spotting_range.h"
#include "combat/spotting_runs.h"
#include "combat/update_unit_spotting.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/vfx/vfx.h"
#include "platform/win32/cursor_kinds.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"

namespace {

using ai_rolls::Is;
using ai_rolls::R;
using ai_rolls::R1;

constexpr int MIN_PASSES = 6;
constexpr int MAX_PASSES = 50;
constexpr int SPOT_RETRIES = 15;
constexpr int SHOT_LIMIT = 10;

using unit_facts::Category;

// The last direct-fire score of this computer turn: armour that shoots from where it stands
// fires only after a score above 0.
int gLastDirectFireScore = 0;

// A unit with a negative x counts as off the map even when its offMap flag is clear, so both must
// be tested before its position is used.
bool OnMap(int16_t unit) {
    return !gUnit[unit].offMap && gLoc[unit].x >= 0;
}

// Fire in the main passes asks this of the shooter, and follow-up shots ask it of the target as
// well, so a target that breaks under fire draws no further follow-up.
bool Steady(int16_t unit) {
    return gUnit[unit].status == UNIT_STATUS_READY || gUnit[unit].status == UNIT_STATUS_PINNED;
}

using unit_facts::LastUnit;

// The field also holds -1 for no target and order codes from TARGET_BOMBARD up, so the range is
// checked before it is used as an index. A target whose record is no longer in use counts as none.
bool TargetIsUnit(int16_t unit) {
    const int t = gUnit[unit].target;
    return t >= 0 && t < MAX_UNITS && gUnit[t].inUse;
}

// A unit of the phasing side the computer commands this turn, present on the map.
bool ActsThisTurn(int16_t i) {
    // Relies on gCurrentSide and gFormCon, which RunComputerTurn sets before the first pass. A
    // passenger fails the carrier test and does nothing of its own until it has been unloaded.
    const UnitRec& u = gUnit[i];
    return u.inUse && u.side == gCurrentSide && InComputerFormation(i) && u.reinfTurn == 0 &&
           OnMap(i) && u.carrier < 0;
}

// The flag is raised for this one call and lowered again at once, so that it does not carry over
// into the direct FireUnitAtTarget calls elsewhere. Spotting is refreshed only if a shot was
// really fired.
void Fire(int16_t unit) {
    gAreaFireOrder = 1;
    FireUnitAtTarget(unit, -1);
    gAreaFireOrder = 0;
    if (gFireDone) UpdateUnitSpotting(unit, 2, 0);
}

// The first enemy with men in the unit's hex; -1 none.
int16_t FirstEnemyInHex(int16_t i) {
    // The lowest index wins, and hidden enemies are not left out; the caller first makes sure that
    // a visible enemy is in the hex.
    for (int16_t j = 0; j < LastUnit(); ++j) {
        const UnitRec& e = gUnit[j];
        if (e.inUse && e.side != gUnit[i].side && e.men > 0 && gLoc[j].x == gLoc[i].x &&
            gLoc[j].y == gLoc[i].y)
            return j;
    }
    return -1;
}

// The fire passes' target search: the first enemy the unit sees within one hex, else within two;
// in the opening passes a helicopter farther off that one of its weapons reaches is taken too,
// with the best hit chance of those weapons in *heliChance. The search distance goes to *range.
int16_t SearchNearTarget(int16_t i, bool closing, int* range, int* heliChance) {
    // The first sweep takes distances 0 and 1, the second distance 2. Any enemy that near is
    // returned at once, even when the second sweep has already noted a helicopter.
    int16_t heli = -1;
    for (int reach = 2; reach <= 3; ++reach)
        for (int16_t j = 0; j < LastUnit(); ++j) {
            const UnitRec& e = gUnit[j];
            if (!e.inUse || e.side == gUnit[i].side || e.men == 0 || gLoc[j].hidden ||
                GetSpottingRange(i, j, 0) >= 98)
                continue;
            const int d = HexDistance(gLoc[i].x, gLoc[i].y, gLoc[j].x, gLoc[j].y);
            if (d < reach) {
                *range = d;
                return j;
            }
            // Helicopters are noted in the second sweep alone, after the first has found nobody
            // adjacent. A later one replaces an earlier one, and range and chance are replaced
            // with it.
            if (closing || reach != 3 || !IsHelicopterClass(e.unitClass)) continue;
            // Starting at -1 tells a helicopter that no slot reaches, which is passed over, from
            // one that is reached with a chance of 0, which is kept.
            int best = -1;
            for (int16_t s = 0; s < WEAPON_SLOTS; ++s)
                if (CanSlotReachTarget(i, j, s))
                    best = std::max<int>(best, ComputeHitChance(i, gUnit[i].weapon[s], j,
                                                                static_cast<int16_t>(d), s));
            if (best < 0) continue;
            heli = j;
            *range = d;
            *heliChance = best;
        }
    return heli;
}

// Opening (closing false) or closing fire of one unit.
void FireAtNearest(int16_t i, bool closing) {
    UnitRec& u = gUnit[i];
    // Units with a bombardment or another special order keep it: the search below would overwrite
    // their target.
    if (!ActsThisTurn(i) || u.target >= TARGET_BOMBARD || IsComputerAircraftClass(u.unitClass))
        return;
    if (!closing && u.unitClass == 134) return;
    // In closing fire these vehicles pull back before they shoot, so every distance below is
    // measured from where they end up.
    if (closing && (Is(u.unitClass, {32, 11}) || Category(i) == UNIT_CATEGORY_CARRIER ||
                    Category(i) == UNIT_CATEGORY_SOFT))
        AiUseTransport(i, true);
    // A second attempt when the first leaves the unit still shaken.
    if (u.suppression > 2) TryRally(i, 0);
    if (u.suppression > 2) TryRally(i, 0);
    // A target kept from the main passes must still have men and a spotting range of at most 98;
    // otherwise it is dropped and the search runs again.
    if (TargetIsUnit(i) && (gUnit[u.target].men == 0 || GetSpottingRange(i, u.target, 0) > 98))
        u.target = -1;
    // An enemy sharing the hex takes precedence over a target held from before.
    if (CountVisibleEnemiesInHex(gLoc[i].x, gLoc[i].y, gLoc[i].side) > 0)
        u.target = FirstEnemyInHex(i);
    // The opening passes search afresh, while closing fire keeps a target that has survived the
    // tests above.
    if (!closing) u.target = -1;
    int range = -1, heliChance = 0;
    if (!closing || !TargetIsUnit(i)) {
        const int16_t found = SearchNearTarget(i, closing, &range, &heliChance);
        if (found < 0) return;
        u.target = found;
    }
    if (!TargetIsUnit(i) || GetShotsAvailable(i, 0, 0) <= 0) return;
    const int16_t t = u.target;
    const int d = UnitDistance(i, t);
    // The range is still -1 here only when closing fire kept its target and so skipped the search.
    if (range < 0) range = NearestEnemyDistance(i);
    const int y = ComputeHitChance(i, u.weapon[0], t, static_cast<int16_t>(range), 0);
    const bool heli = IsHelicopterClass(gUnit[t].unitClass);
    // The first slot's chance replaces the one from the search when it is above 0. If that slot
    // cannot hit, the best chance of the other weapons stands.
    if (heli && y > 0) heliChance = y;
    // Steady infantry beside a tank or carrier assaults it instead of shooting. The return
    // matters: the unit must not fire as well.
    if (Category(i) == UNIT_CATEGORY_INFANTRY && d < 2 && u.status == UNIT_STATUS_READY &&
        u.suppression < 6 &&
        (Category(t) == UNIT_CATEGORY_ARMOUR || Category(t) == UNIT_CATEGORY_CARRIER)) {
        ResolveCloseAssault(i, t, 0);
        return;
    }
    // With a chance of 10 at two hexes, closing fire passes on distance alone, while opening fire
    // passes only against a helicopter. A helicopter 25 hexes off with a chance of 12 fails the
    // first test but passes in the opening passes, as 12 is above 9.
    const bool fireTest =
        (y > 15 && d < 21) || (closing ? d < 3 : y >= 40 || (heli && (heliChance > 9 || d < 3)));
    // Soft or very near targets need no further check. Against others a slot must be found that is
    // worth using, and the target's landingState must not be 1.
    const bool weaponTest = IsSoftTarget(t) || d < 3 ||
                            (ChooseBestWeaponVsTarget(i, d, t) >= 0 && gUnit[t].landingState != 1);
    if (fireTest && weaponTest) {
        FireUnitAtTarget(i, -1);
        if (gFireDone) UpdateUnitSpotting(i, 2, 0);
    }
}

// Self-propelled guns and mortars keep still while hidden, and most of them while the enemy is
// far off.
bool SelfPropelledGunHolds(int16_t i, int pass, int N) {
    // False means only that no rule here applies; MainPassHolds then goes on to its own later
    // rules.
    const int c = gUnit[i].unitClass;
    const bool hidden = gLoc[i].hidden != 0;
    if (Is(c, {21, 130})) return hidden || (R(3) + 3 > gUnit[i].hexesMoved && N > 20);
    if (c == 38) return hidden || (pass > 6 && N > 20);
    // A hidden gun of this class is free through pass 4, and after that only while an enemy is
    // within 20 hexes. One in the open is free through pass 6.
    if (c == 133) return hidden ? pass > 4 && N > 20 : pass > 6;
    if (c == 5) return hidden && N > 20;
    return Is(c, {153, 200, 201, 202, 255}) && hidden;
}

} // namespace

// True keeps the unit still for this pass. N is the distance to the nearest enemy and V the number
// of enemies it sees. The first rule that fits ends the search, and some rules draw a random
// number when reached, so changing their order also changes every later roll.
bool MainPassHolds(int16_t i, int pass, int N, int V) {
    const UnitRec& u = gUnit[i];
    const int c = u.unitClass, cat = Category(i);
    const int mission = gScenario.mission[gCurrentSide & 1];
    const bool attack = mission < 2;
    // A battle without a turn limit is treated as 30 turns long, so that the early part of the
    // battle still has an end.
    const int L = gScenario.turnLimit ? gScenario.turnLimit : 30;
    const int turn = gScenario.turn;
    if (u.speed == 0 || u.aiOrdered || (GetShotsAvailable(i, 0, 0) == 0 && N < 5)) return true;
    if (u.target >= TARGET_BOMBARD) return true;
    // A gun stays where it is unless its hex reads at least 2 in gHexOccupancy.
    if (cat == UNIT_CATEGORY_GUN && GetHexPlane(gHexOccupancy, gLoc[i].x, gLoc[i].y) < 2)
        return true;
    if (cat == UNIT_CATEGORY_CARRIER && N < 4) return true;
    if ((c == 54 && N < 2) || c == 137 || (c == 245 && N < 11)) return true;
    if (IsSniperClass(static_cast<uint8_t>(c)) && N < 6) return true;
    if (Is(c, {4, 29, 144, 149, 193, 194, 254}) && N < 6) return true;
    if (Is(c, {176, 177}) && N < 9) return true;
    if (Is(c, {19, 52, 129}) && (N < 20 || pass > 6)) return true;
    if (Is(c, {73, 77, 84, 95, 97, 113, 114, 116, 119, 192, 195, 227, 233}) && N < 4) return true;
    if (SelfPropelledGunHolds(i, pass, N)) return true;
    // Half of these units hold on any one turn: unit 7 on even turns, unit 8 on odd ones.
    if (Is(c, {22, 128, 181, 29}) && (turn % 2) != (i % 2)) return true;
    if (c == 30 && (gLoc[i].hidden || pass > 4)) return true;
    if ((Is(c, {11, 32, 108}) && N < 3) || (c == 175 && N < 5)) return true;
    if (cat == UNIT_CATEGORY_SOFT && N < 3 && pass > 5) return true;
    // Armour other than classes 11 and 32 is held through pass 3, which gives the other arms four
    // passes to go ahead of it.
    if (pass <= 3 && cat == UNIT_CATEGORY_ARMOUR && c != 11 && c != 32) return true;
    // With a limit of 30 the bound is 19.5, so turns up to 19 are early.
    const bool early = turn < ExtendedFraction(0.65) * L;
    // In an early attack a unit that sees an enemy waits every other turn: unit 7 on odd turns,
    // unit 8 on even ones.
    if (attack && gWideRiver != 1 && early && V > 0 && (turn % 2) == (i % 2)) return true;
    // An attacker that has fired waits until pass 7. MainPassUnit counts each step into
    // shotsThisTurn too, so a unit that has already stepped is held by this rule as well.
    if (attack && early && gWideRiver != 1 && gBeach != 1 && u.shotsThisTurn > 0 && pass <= 6)
        return true;
    // The roll is drawn only for a defender that has not fired, because the first test ends the
    // check for the others.
    if (!attack && (u.shotsThisTurn > 0 || u.suppression > R(4) + 4)) return true;
    // The same engineers are kept out of the single-move branch in MainPassUnit, so that they
    // reach this rule.
    if (mission == MISSION_ASSAULT && IsEngineerClass(i) &&
        GetHexPlane(gDragon, gLoc[i].x, gLoc[i].y))
        return true;
    if (cat == UNIT_CATEGORY_CARRIER && turn == 0) return true;
    const int f = u.formation;
    // A formation is held until its reaction turn comes. RunReleaseLoop frees it early by setting
    // that turn to 0.
    return FormationIndexValid(f) && gForm[f].reactionTurn > turn;
}

namespace {

// No weapon in any of the four slots.
bool Unarmed(int16_t i) {
    for (int s = 0; s < 4; ++s)
        if (gUnit[i].weapon[s] >= 0) return false;
    return true;
}

// A pop-up: an attack helicopter below the top climbs there now and then to look round.
void PopUp(int16_t i, int N) {
    UnitRec& u = gUnit[i];
    if (!Is(u.unitClass, {203, 221, 222}) || u.suppression > 1 || gScenario.turn <= 1 ||
        u.heliAltitude == HELI_HIGH)
        return;
    // The distance is tested first, so no roll is drawn with an enemy within two hexes.
    if (N <= 2 || R1(6) <= 4) return;
    // The height must be set before the spotting update, which is to look from the new altitude.
    // The unit stays high afterwards, and the test above then keeps it from popping up again.
    u.heliAltitude = HELI_HIGH;
    UpdateHelicopterHeight(i, 1);
    UpdateUnitSpotting(i, 1, 0);
    char text[48];
    // The name is cut to 15 characters: with 4 before it, 18 after it and the terminator the text
    // takes at most 38 of the 48 bytes.
    std::snprintf(text, sizeof text, ">>> %.15s performs a pop-up", u.name);
    ShowComputerMoveText(i, 16, 12, text);
    int16_t enemy = -1;
    if (FindNearestEnemyUnit(i, &enemy) < 90) UpdateUnitSpotting(i, 3, 0);
}

// Armour that shoots from where it stands late in the turn rather than moving.
bool ShootsFromWhereItStands(int16_t i, int pass, int N, int V) {
    const UnitRec& u = gUnit[i];
    // Passes beyond 7 come about only while units keep acting, since MainPasses may stop after
    // six, so in a quiet turn this never applies.
    return Category(i) == UNIT_CATEGORY_ARMOUR && gWideRiver != 1 && gBeach != 1 && pass > 7 &&
           u.shotsThisTurn == 0 && unit_facts::MoveType(i) != MOVE_AIR &&
           !Is(u.unitClass, {16, 19, 21, 22, 29, 30, 38, 128, 130, 137, 181, 245}) && N < 99 &&
           V > 0;
}

// A unit in contact may unload its passengers, and mostly holds.
void HoldInContact(int16_t i, int N) {
    UnitRec& u = gUnit[i];
    // UnloadUnit stands last because it changes the game: it runs only once the distance, the roll
    // and the presence of a passenger have all allowed it. A negative result means that nobody got
    // off.
    if (N < 10 && R(3) == 0 && u.loadLink >= 0 && UnloadUnit(i, 1, 0, 0, 0) >= 0) {
        const int cat = Category(i);
        if ((cat == UNIT_CATEGORY_CARRIER || cat == UNIT_CATEGORY_SOFT) && u.speed > 0)
            AiUseTransport(i, true);
        u.aiOrdered = 1;
    }
    const int hold =
        Is(u.unitClass, {13, 14, 17, 36, 37, 59, 102, 103, 105, 131, 132, 159}) ? 70 : 90;
    // A unit that escapes this roll may still move in this pass, but it rolls again in each later
    // pass in which it is in contact.
    if (R(100) < hold) u.aiOrdered = 1;
}

// One unit's turn in a main pass; true when it acted.
bool MainPassUnit(int16_t i, int pass, int16_t* lastMover) {
    // The order is target upkeep, unloading, contact, moves with a partner, fire, then the unit's
    // own move. aiOrdered is the stop sign between these steps: once set it bars most movement for
    // the rest of the turn but still lets the unit fire.
    UnitRec& u = gUnit[i];
    const int mission = gScenario.mission[gCurrentSide & 1];
    const bool attack = mission < 2;
    const bool computer = IsComputerControlledSide(gCurrentSide);
    int N = NearestEnemyDistance(i);
    int16_t seen = -1; // the nearest enemy the unit sees
    const int V = CountSpottedEnemies(i, &seen);
    // Without a unit as target the distance is 222, too far for any of the distance tests that use
    // it.
    const int D0 = TargetIsUnit(i) ? UnitDistance(i, u.target) : 222;
    // Losing the target also lifts the stop, so a unit that was holding because of that enemy can
    // move again in this same pass.
    if (TargetIsUnit(i) &&
        (gLosList[i][u.target] == 0 || gUnit[u.target].status > UNIT_STATUS_RETREATING)) {
        u.target = -1;
        u.aiOrdered = 0;
    }
    if (pass == 0) PopUp(i, N);
    if (u.speed == 0 && u.loadLink >= 0 && u.unitClass != 41) UnloadUnit(i, 0, 0, 0, 0);
    const int cat0 = Category(i);
    const bool vehicle = cat0 == UNIT_CATEGORY_CARRIER || cat0 == UNIT_CATEGORY_SOFT;
    // An empty vehicle without weapons has no business within 20 hexes of the enemy and goes no
    // nearer.
    if (vehicle && u.loadLink < 0 && N < 21 && Unarmed(i)) u.aiOrdered = 1;
    if (ShootsFromWhereItStands(i, pass, N, V) && seen >= 0) {
        u.target = seen;
        if (gLosList[i][seen] == 1 && gLastDirectFireScore > 0) FireUnitAtTarget(i, -1);
        // A unit that fired from a water hex is not stopped, so it can still get out of the water.
        if (u.shotsThisTurn > 0 && !(HexAt(gLoc[i].x, gLoc[i].y)->flags & HEX_WATER))
            u.aiOrdered = 1;
    }
    // The roll is repeated in each pass, so a unit let through once may still be stopped later in
    // the turn.
    if (Is(u.unitClass, {19, 52, 57, 63, 129, 175, 204, 229, 243}) && R(4) + 4 > gScenario.turn)
        u.aiOrdered = 1;
    if (Is(u.unitClass, {11, 12, 32, 35, 108}) && attack && gScenario.turn <= 3)
        AiMoveTowardsTarget(i);
    // Since this too is rolled in every pass, an empty carrier grows likelier to have stopped as
    // the turn goes on; three hexes moved stop it for certain.
    if (cat0 == UNIT_CATEGORY_CARRIER && u.loadLink < 0 && (R(99) > 66 || u.hexesMoved >= 3))
        u.aiOrdered = 1;
    if (InContact(i, N, D0, V)) HoldInContact(i, N);
    if (pass <= 2 && u.suppression > 4) TryRally(i, 0);
    // Units with a special order, and those retreating or worse, leave here before any fire or
    // movement.
    if (u.target >= TARGET_BOMBARD || u.status >= UNIT_STATUS_RETREATING) return false;
    const int catNow = Category(i);
    // A visible obstacle 10 hexes off counts as 5 and makes the passengers get off; an unseen one
    // at 10 does not. The category test relies on the carrier's place in the order of the category
    // values.
    if (catNow <= UNIT_CATEGORY_CARRIER && u.loadLink >= 0 &&
        NearestObstacleTowardObjective(i) < 6 && UnloadUnit(i, 1, 0, 0, 0) >= 0) {
        if (catNow == UNIT_CATEGORY_CARRIER) AiUseTransport(i, true);
        u.aiOrdered = 1;
    }
    if (u.aiUnit < 0 && gWideRiver != 1 && gBeach != 1 && N > 20 && attack)
        PairCarrierWithPassengers(i, gCurrentSide);
    // Charges belong to the even passes, as do the shots in the fire loop below.
    if (pass % 2 == 0 && !u.aiOrdered) AiChargeEnemy(i);
    if (!u.aiOrdered && gBeach != 1 && u.carrier < 0) AiMoveUnit(i);
    // The unit may have boarded its partner during the move above. As a passenger it is done, and
    // it counts as having acted.
    if (u.carrier >= 0) return true;

    // The fire loop.
    int counter = 0;
    // Going round again means a new choice of target; a return ends the unit's pass, and the break
    // at the bottom leads on to movement. Spotting retries and shots share one counter: after 3
    // retries at most 7 shots follow, and after 10 or more just one.
    for (;;) {
        int s = ChooseDirectFireTarget(i, pass);
        // The score outlives this call: armour handled later in the turn reads it in its own
        // stand-and-shoot step, so the order of the units matters.
        gLastDirectFireScore = s;
        // The chosen target is not properly seen yet. Looking again may reveal it, and after 15
        // tries the loop goes on with what it has.
        if (TargetIsUnit(i) && s >= 0 && GetSpottingRange(i, u.target, 0) > 98 &&
            counter < SPOT_RETRIES) {
            UpdateUnitSpotting(i, 3, 0);
            ++counter;
            continue;
        }
        int shots = GetShotsAvailable(i, 0, 0);
        int D = TargetIsUnit(i) ? UnitDistance(i, u.target) : 222;
        // A hidden unit keeps its cover for anything but a good shot.
        if (s < 30 && gLoc[i].hidden) u.target = -1;
        if (TargetIsUnit(i) && gUnit[u.target].men == 0) u.target = -1;
        // Once the target is dropped, its shots, score and distance must go too, or the tests
        // below would act on an enemy that no longer counts.
        if (!TargetIsUnit(i)) {
            shots = 0;
            s = -1;
            D = 222;
        }
        // Measured again because fire and moves since the start of the pass may have changed which
        // enemy is nearest.
        N = NearestEnemyDistance(i);
        const int cat = Category(i);
        const bool dropNear =
            (cat == UNIT_CATEGORY_CARRIER && N < 8) || (cat == UNIT_CATEGORY_SOFT && N < 12);
        const bool dropArmour =
            cat == UNIT_CATEGORY_ARMOUR && (N < 4 || u.suppression > 5 || u.speed == 0);
        if (computer && u.loadLink >= 0 && (dropNear || dropArmour) && u.unitClass != 41 &&
            u.unitClass != 42) {
            if (UnloadUnit(i, 1, 0, 0, 0) >= 0) {
                if (dropNear) AiUseTransport(i, true);
                u.aiOrdered = 1;
            }
            // The unit counts as having acted whether or not anybody got off, and it neither fires
            // nor moves in this pass.
            return true;
        }
        // A unit that has already come six hexes and has the enemy in reach mostly stops here for
        // the turn.
        if (computer && u.hexesMoved >= 6 && N < R(6) + 20 && R(10) > 3) {
            u.aiOrdered = 1;
            return true;
        }
        if (cat == UNIT_CATEGORY_INFANTRY && D < 2 && u.status == UNIT_STATUS_READY &&
            u.suppression < 6 && TargetIsUnit(i) && !gUnit[u.target].airborne) {
            ResolveCloseAssault(i, u.target, 0);
            return true;
        }
        // Odd passes skip this and go on to movement, so fire and movement alternate through the
        // turn.
        if (s >= 5 && shots > 0 && pass % 2 == 0 && TargetIsUnit(i) && Steady(i)) {
            Fire(i);
            ++counter;
            // Further shots while the unit's own chance of a hit, ranged in by then, stays good.
            const auto rangedChance = [i, &u] {
                if (!TargetIsUnit(i)) return 0;
                const uint8_t ranging = u.rangingShots;
                // For the estimate, values of 0, 1, 2 and 255 count as 3, while 7 stays 7. The
                // true value is put back right after, because the shots themselves must not profit
                // from it.
                u.rangingShots = ranging == 255 || ranging < 3 ? 3 : ranging;
                const int chance = GetBestHitChance(i, u.target);
                u.rangingShots = ranging;
                return chance;
            };
            s = rangedChance();
            // Follow-up fire stops when a single shot is left, when either side is no longer
            // steady, when the chance falls below 20 or when the last order produced no shot.
            while (Steady(i) && GetShotsAvailable(i, 0, 0) > 1 && s >= 20 && TargetIsUnit(i) &&
                   Steady(u.target) && counter < SHOT_LIMIT && u.suppression < 20 && gFireDone) {
                Fire(i);
                ++counter;
                s = rangedChance();
            }
            // Shots left: the loop looks for a target again.
            if (gFireDone && GetShotsAvailable(i, 0, 0) > 1 && Steady(i) && counter < SHOT_LIMIT)
                continue;
            return true;
        }
        break;
    }

    // Moves.
    const int cat = Category(i);
    // In a river crossing or landing the attackers below the soft vehicles move by the single-move
    // branch, which skips the hold rules; otherwise those rules could leave them on the near bank.
    const bool crossing = (gWideRiver == 1 || gBeach == 1) && cat <= UNIT_CATEGORY_CARRIER &&
                          !u.aiOrdered && u.carriesBoat == 0 && attack &&
                          !Is(u.unitClass, {21, 30, 38, 130, 137, 245});
    const bool single =
        (FormationWaypointSet(u.formation, 0) && !computer) || Is(u.unitClass, {41, 42, 48}) ||
        crossing ||
        (cat == UNIT_CATEGORY_INFANTRY && !u.aiOrdered && u.status == UNIT_STATUS_READY && attack &&
         !(IsEngineerClass(i) && GetHexPlane(gDragon, gLoc[i].x, gLoc[i].y) &&
           mission == MISSION_ASSAULT));
    // These units make one RunAiUnitMove call per pass and never reach MainPassHolds or the step
    // loop.
    if (single) {
        if (RunAiUnitMove(i)) {
            *lastMover = i;
            return true;
        }
        return false;
    }
    const bool helicopter = Is(u.unitClass, {53, 204, 205});
    // A helicopter of these classes with movement left and no stop order is exempt from the hold
    // rules.
    if (!helicopter || u.aiOrdered || u.movePointsUsed + 1 >= u.speed)
        if (MainPassHolds(i, pass, N, V)) return false;
    // The hold rules keep the unit still for this pass; the rules that name a pass or a
    // moment of the battle would be meaningless if holding lasted the whole turn.
    if (u.movePointsUsed + 1 >= u.speed || u.speed == 0) return false;
    // Cleared for each unit, so that an interruption of an earlier unit's move does not end this
    // one after its first step.
    gMoveInterrupted = 0;
    bool moved = false;
    for (int step = 0; step < 2 * MAX_PASSES; ++step) {
        const bool r = RunAiUnitMove(i);
        // Each step counts as a shot in the rules that look at units which have fired. The cap at
        // 255 keeps the byte from wrapping round to 0, which would read as not having fired at
        // all.
        u.shotsThisTurn = static_cast<uint8_t>(std::min(255, u.shotsThisTurn + 1));
        if (!r) break;
        moved = true;
        if (gMoveInterrupted || u.aiOrdered) break;
        // Men on foot and support units stop short with an enemy within 12 hexes once they have
        // used more than 3 move points; a later pass may take them on.
        if ((cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_SUPPORT) &&
            NearestEnemyDistance(i) <= 12 && u.movePointsUsed > 3)
            break;
    }
    if (moved) *lastMover = i;
    return moved;
}

// A frame of the map on the side's recorder channel: the turn's start and each unit's move end
// in one, so that the other side's replay shows the units where they were and where they went.
void RecordComputerFrame() {
    if (IsAnyChannelRecording()) RecordShownFrame();
}

// Carriers, soft vehicles, scout cars and armoured cars near the enemy pull back.
void TransportPass() {
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        if (!ActsThisTurn(i) || IsStrafingClass(u.unitClass)) continue;
        const int cat = Category(i);
        // No distance is tested here: every such unit is handed to AiUseTransport, before the main
        // passes begin.
        if (cat == UNIT_CATEGORY_CARRIER || cat == UNIT_CATEGORY_SOFT || u.unitClass == 32 ||
            u.unitClass == 11)
            AiUseTransport(i, true);
    }
}

void MainPasses() {
    int16_t lastMover = -1;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        SalPumpMessages();
        int acted = 0;
        for (int16_t i = 0; i < LastUnit(); ++i) {
            // Called before the unit is tested, so the screen is refreshed at a steady pace even
            // through long runs of units that do not act.
            RefreshComputerTurnView(i, gCurrentSide, gScenario.mission[gCurrentSide & 1]);
            if (!ActsThisTurn(i) || IsStrafingClass(gUnit[i].unitClass)) continue;
            // Twice: a key that comes in while the first one's message waits is served too.
            HandleComputerTurnKeys();
            HandleComputerTurnKeys();
            if (MainPassUnit(i, pass, &lastMover)) {
                ++acted;
                RecordComputerFrame();
            }
        }
        if (lastMover > 0 && gControlMode == CONTROL_BOTH_COMPUTER && gPref[PREF_ANIMATION] == 1)
            CentreViewOnHex(gLoc[lastMover].x, gLoc[lastMover].y, 1, gViewSide);
        // Passes 0 to 4 count as active whatever happened. Pass 5, the sixth, is the first that
        // can end the loop, by which time armour and the even-pass fire have had their chance.
        if (pass + 1 < MIN_PASSES) ++acted;
        if (acted == 0) break;
    }
}

// Headquarters and observers call smoke and choose artillery targets.
void PlanObserverFire(int side) {
    const bool attack = gScenario.mission[side & 1] < 2;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.men == 0 || !OnMap(i) || u.reinfTurn ||
            u.carrier >= 0 || !InComputerFormation(i) || IsStrafingClass(u.unitClass))
            continue;
        // The formation index needs no check here, because InComputerFormation has already turned
        // away invalid ones.
        const FormationRec& f = gForm[u.formation];
        const bool hq = f.hqUnit == i || f.higherHq == i;
        if (!hq && !IsObserverClass(u.unitClass) && !(u.unitClass == 41 && gBeach == 1)) continue;
        // One time in four an attacking observer also plans its own unit's fire and smoke; the
        // artillery targets below are planned every time.
        if (attack && RandomOneToN(4) == 1) {
            PlanArtilleryUnitFire(i);
            PlanAiSmoke(i);
        }
        PlanAiArtilleryTargets(i);
    }
}

// Works on the whole side, not just on formations under computer control, which is why the
// automatic rally can use it for a human side too. Each unit tries until its suppression is down
// to the given level, a try fails, or 20 tries are used up.
void RallySide(int side, int above) {
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.status >= UNIT_STATUS_ABANDONED) continue;
        for (int tries = 0; tries < 20 && gUnit[i].suppression > above; ++tries)
            if (!TryRally(i, 0)) break;
    }
}

} // namespace

bool IsComputerControlledSide(int side) {
    // Relies on the control modes for a single computer player having the same values as the side
    // numbers 0 and 1.
    return gControlMode == side || gControlMode == CONTROL_BOTH_COMPUTER;
}

bool InComputerFormation(int16_t unit) {
    const int f = gUnit[unit].formation;
    // The validity test must come first, since it guards the index into gFormCon.
    return FormationIndexValid(f) && gFormCon[f] == CONTROL_COMPUTER;
}

bool IsComputerAircraftClass(int c) {
    return Is(c, {44, 47, 50, 60, 61, 214, 215, 223});
}

// The first rule that names the class decides, so the order counts: classes 203, 221 and 222 are
// settled before the general rule for aircraft. A class without a rule is never in contact. For
// class 35 with a target, an enemy at 11 hexes is contact and one at 12 is not.
bool InContact(int16_t unit, int N, int D, int V) {
    const UnitRec& u = gUnit[unit];
    const int c = u.unitClass;
    const bool target = TargetIsUnit(unit);
    const auto in = [c](int lo, int hi) { return c >= lo && c <= hi; };
    if (Is(c, {19, 29, 57}) || IsMachineGunTeamClass(static_cast<uint8_t>(c))) return target;
    if (c == 30) return target && u.target > 0;
    if (Is(c, {23, 24, 25, 217, 219, 220, 237, 238, 239}) || in(12, 15) || in(102, 109) ||
        in(32, 37) || c == 59 || in(120, 127) || Is(c, {159, 245, 251}))
        return target && N < 12;
    if (in(17, 18) || in(26, 28)) return target && N < 24;
    if (Is(c, {22, 128, 181, 52, 167})) return target && N < 20;
    if (c == 175) return target && N < 20 && gScenario.turn < R(4) + 10;
    if (Is(c, {203, 221, 222})) return target || N < 3;
    if (gUnitClassMoveType[c] == MOVE_AIR) return target && N > 5 && D < 15 && V > 0;
    return false;
}

void RunFirePasses(bool closing) {
    // The second round lets units use shots they have left, and lets those early in the order
    // react to what later units revealed in the first.
    for (int pass = 0; pass < 2; ++pass) {
        SalPumpMessages();
        for (int16_t i = 0; i < LastUnit(); ++i) {
            RefreshComputerTurnView(i, gCurrentSide, gScenario.mission[gCurrentSide & 1]);
            HandleComputerTurnKeys();
            FireAtNearest(i, closing);
        }
    }
}

void RefreshComputerTurnView(int index, int side, int mission) {
    // One unit index in ten redraws the screen, 0 included: 45 units give five redraws in a pass.
    if (index % 10 != 0) return;
    ShowMissionScreen(side, mission);
    PresentScreen();
}

void SetUpReactionTurns(int side) {
    const int mission = gScenario.mission[side & 1];
    for (FormationRec& f : gForm) {
        // A reaction turn already set for the formation is respected.
        if (!f.inUse || f.side != side || f.reactionTurn != 0) continue;
        if (mission == MISSION_DEFEND) {
            f.reactionTurn = REACTION_TURN_AI;
        } else if (mission == MISSION_DELAY) {
            f.reactionTurn = REACTION_TURN_AI;
            if (R(99) > 70) {
                const int a = R(4), b = R(2);
                // With a limit of 20 and equal rolls this gives 11, which is above the 1.5 of the
                // next test, so the formation waits until turn 15.
                int v = static_cast<int>(a - b + ExtendedFraction(0.555) * gScenario.turnLimit);
                // Any delay above 7.5 % of the battle becomes three quarters of it: all but the
                // shortest battles hold such a formation until then.
                if (v > ExtendedFraction(0.075) * gScenario.turnLimit)
                    v = TruncatedProduct(gScenario.turnLimit, 0.75);
                // In a very short battle the second roll can outweigh the rest. Without the floor
                // at 0 a negative result would wrap round to a large turn in the byte.
                f.reactionTurn = static_cast<uint8_t>(std::max(0, v));
            }
        }
    }
}

// The result is a percentage based on the share of victory-hex value the side does not hold; hexes
// held by nobody count as not held. The rolls inside make it differ from call to call, so
// RunComputerTurn asks once and uses the answer for every formation.
int ComputeReleaseChance(int side) {
    int mine = 0, all = 0;
    for (int k = 0; k < VICTORY_HEX_COUNT; ++k) {
        all += gScenario.vhValue[k];
        if (gScenario.vhOwner[k] != side) mine += gScenario.vhValue[k];
    }
    // The floor of 1 avoids a division by zero when no victory hex has a value; the share is then
    // 0.
    int r = 100 * mine / std::max(all, 1);
    const int turn = gScenario.turn, limit = gScenario.turnLimit;
    // With 40 of 100 points missing and a limit of 30, the chance is 40 from turn 10 on, now and
    // then cut to 15. Before turn 10 the same share falls through to 0.
    if (r >= 33 && r <= 50 && turn >= limit / 3) {
        if (R(100) > 90) r = 15;
        return r;
    }
    if (R(100) < 5 && r > 50) {
        r = 100;
        if (turn <= limit / 2)
            r = 33;
        else
            r = R(100) > 50 ? 33 : 100;
        return r;
    }
    if (r >= 75 && r < 90 && R(100) < 25) return turn <= limit / 2 ? 50 : 100;
    // A side that holds next to nothing gets half its share: 100 gives a chance of 50.
    if (r >= 90) return r / 2;
    return 0;
}

void RunReleaseLoop(int side, int chance) {
    const int mission = gScenario.mission[side & 1];
    const bool attack = mission < 2;
    const int turn = gScenario.turn, limit = gScenario.turnLimit;
    // The loop goes by unit but frees whole formations, so each unit is another roll for its
    // formation. At a chance of 50, three units free theirs about seven times in eight. Once freed
    // it is no longer held, and its other units roll no more.
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        const int f = u.formation;
        if (!FormationIndexValid(f)) continue;
        FormationRec& form = gForm[f];
        int c = chance;
        const bool held = form.reactionTurn > 0 && form.reactionTurn != REACTION_TURN_NEVER;
        // One unit of these classes is enough to free its whole formation at once when the side
        // attacks.
        if (attack && u.inUse && u.side == side && held && u.reinfTurn == 0 &&
            Is(u.unitClass, {2,   11,  12,  29,  32,  45,  58,  63,  82,  88,  94,  101, 108,
                             131, 132, 143, 147, 150, 164, 165, 168, 203, 204, 206, 207, 212,
                             213, 221, 222, 228, 229, 234, 235, 241, 242, 243, 248, 249})) {
            form.reactionTurn = 0;
            continue;
        }
        // Changes the chance for this one unit's roll; the next unit starts again from the side's
        // chance.
        if (attack && turn <= 12 && Category(i) == UNIT_CATEGORY_ARMOUR &&
            form.reactionTurn != REACTION_TURN_NEVER && R(100) > 50) {
            if (form.reactionTurn == REACTION_TURN_AI && turn < 4)
                c = 10;
            else if ((u.unitClass == 11 || u.unitClass == 32) && R(99) > 60)
                c = 80;
        }
        if (u.inUse && u.side == side && held && R(100) < c) {
            // Ordinary turns below 90 are simply cancelled. Values from 90 up are freed in the
            // first three quarters of the battle; after that a second roll is needed, with 15 in
            // 100 for a value of 95 and never less than 3.
            if (form.reactionTurn < 90)
                form.reactionTurn = 0;
            else if (turn <= ExtendedFraction(0.75) * limit ||
                     R(100) < std::max(3, 110 - form.reactionTurn))
                form.reactionTurn = 0;
        }
    }
}

void RunComputerTurn(int side) {
    // The side indexes arrays of two, so anything else must be turned away before the first
    // access.
    if (side < 0 || side > 1) return;
    if (gAiObjectiveX[side] < 1 || gAiObjectiveY[side] < 1) ChooseSideObjectiveHex(side);
    const int mission = gScenario.mission[side];
    if (gScenario.turn > 98) return;
    // Units still due to arrive are put off the map before ArriveReinforcements runs, so that they
    // cannot act or be counted as present early.
    for (int16_t i = 0; i < LastUnit(); ++i) {
        UnitRec& u = gUnit[i];
        if (u.inUse && u.men > 0 && !u.offMap && Steady(i) && u.reinfTurn > 0) u.offMap = 1;
    }
    // The player watches from the middle of the map, in a view sized to the battle layout.
    SetCursorKind(CURSOR_HOURGLASS);
    ComputeScreenLayout(1);
    SetZoomLevel(gZoomLevel);
    if (gPanes[PANE_SLOT_MAP]) VfxWipePane(gPanes[PANE_SLOT_MAP], PALETTE_BLACK);
    CentreViewOnHex(gMaxX / 2, gMaxY / 2, 1, gViewSide);
    ShowMissionScreen(side, mission);
    const bool computer = IsComputerControlledSide(side);
    if (computer) {
        // Must come before RunReleaseLoop, which can then free some of these formations in the
        // same turn.
        if (gScenario.turn == 1 && gScenario.scenarioFlag == 0) SetUpReactionTurns(side);
        ArriveReinforcements(side);
        RunSpottingRuns(side);
    }
    gChosenWeaponSlot = 0;
    gLastDirectFireScore = 0;
    ScanForNearbyEnemies(side);
    TriggerLinkedDemolitions(side);
    const int releaseChance = ComputeReleaseChance(side);
    PlanPrebattleBombardment(side);
    RunReleaseLoop(side, releaseChance);
    SalPumpMessages();
    // Twice: a partner that the first round freed late is offered to the units before it.
    PairCarriersWithInfantry(side);
    PairCarriersWithInfantry(side);
    // From here on the passes find their units through gCurrentSide; the planning steps above were
    // given the side directly.
    gCurrentSide = static_cast<int16_t>(side);
    // Against a human the view is the human's, so the computer's turn shows what that player may
    // see. Otherwise the acting side's own view is used.
    gViewSide = static_cast<uint8_t>(side == gControlMode ? 1 - side : side);
    // The turn goes onto the side's recorder channel, for the human side's replay; between two
    // computer sides nobody replays it.
    if (computer && !IsComputerControlledSide(1 - side)) {
        DisableChannelRecording(1 - side);
        StartRecordingChannel(static_cast<int16_t>(side));
        RecordComputerFrame();
    }
    // ActsThisTurn reads these marks, so they must be in place before the first fire pass.
    // Formations of a side the computer does not play keep their setting, and those already handed
    // to the computer still act.
    for (int f = 0; f < MAX_FORMATIONS; ++f) {
        if (!gForm[f].inUse) continue;
        const int s = gForm[f].side;
        if ((s == 0 &&
             (gControlMode == CONTROL_P1_COMPUTER || gControlMode == CONTROL_BOTH_COMPUTER)) ||
            (s == 1 &&
             (gControlMode == CONTROL_P2_COMPUTER || gControlMode == CONTROL_BOTH_COMPUTER)))
            gFormCon[f] = CONTROL_COMPUTER;
    }
    // A stop lasts for the whole turn, so last turn's must be cleared or those units would stand
    // still again.
    for (int16_t i = 0; i < LastUnit(); ++i)
        if (gUnit[i].inUse && gUnit[i].side == side) gUnit[i].aiOrdered = 0;
    ShowMissionScreen(side, mission);
    // The interrupt is cleared before the turn is marked active, so a request left from an earlier
    // turn has no effect on this one.
    gComputerTurnInterrupt = 0;
    gComputerTurnActive = 1;
    RunFirePasses(false);
    LoadOntoTransport(side, mission);
    TransportPass();
    MainPasses();
    // Rallying comes before closing fire, so that units calmed down to 5 can still take part in
    // it.
    if (computer) RallySide(side, 5);
    RunFirePasses(true);
    PlanObserverFire(side);
    ShiftBombardTarget(side);
    for (int16_t f = 0; f < MAX_FORMATIONS; ++f) AdvanceFormationWaypoint(f);
    // Goes further than the rally above, down to 1, and depends on the preference alone, not on
    // who plays the side.
    if (gPref[PREF_AUTO_RALLY]) RallySide(side, 1);
    ShowMissionScreen(side, mission);
    HandleComputerTurnKeys();
    gComputerTurnActive = 0;
    SetCursorKind(CURSOR_ARROW);
}
