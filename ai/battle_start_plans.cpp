// The computer side's battle-start plans (see computer_player.h): the destinations are cleared,
// then a computer side gets its early smoke, its units' destinations, its off-map fire and, by its
// mission, a first bombardment or smoke mission for every unit waiting off the map, each observed
// by one of its formation headquarters in turn.
#include <algorithm>

#include "ai/ai_objectives.h"
#include "ai/ai_rolls.h"
#include "ai/artillery_planning.h"
#include "ai/computer_deployment.h"
#include "ai/computer_player.h"
#include "ai/computer_turn.h"
#include "ai/fire_plans.h"
#include "ai/mission_approach.h"
#include "ai/mission_orders.h"
#include "combat/combat_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "platform/vfx/vfx.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"

using ai_rolls::Is;
using ai_rolls::R;
using ai_rolls::R1;
using ai_rolls::T;

namespace {

// Gives a side its opening orders in a fixed sequence in which chance and the mission can end the
// planning early. PlanOpeningMissions averages the enemy's positions, then for each present unit
// draws a hex, tests whether the unit can fire on it and may turn the mission into smoke on
// another hex. A formation cursor passes from one spotter search to the next, so headquarters take
// turns. The target field links the plans: a unit that already has a bombardment or smoke target
// is passed over. This limit bounds both the spotter search and the hex draw.
constexpr int MAX_TRIES = 1000;

// The next formation headquarters of the side standing on the map; false after 1000 steps.
bool NextSpotter(int side, int* cursor, int16_t* spotter) {
    // The search starts behind the current formation and wraps round, so a side with one
    // headquarters on the map gets the same spotter each time.
    for (int step = 0; step < MAX_TRIES; ++step) {
        *cursor = *cursor >= MAX_FORMATIONS - 1 ? 0 : *cursor + 1;
        const FormationRec& f = gForm[*cursor];
        if (!f.inUse || f.side != side || !UnitIndexValid(f.hqUnit)) continue;
        const MapObjectRec& o = gLoc[f.hqUnit];
        if (!gUnit[f.hqUnit].inUse || o.x < 1 || o.y < 1) continue;
        *spotter = f.hqUnit;
        return true;
    }
    return false;
}

// Slot 0 or 20 is tried first because NextSpotter steps on before it tests and would reach that
// slot last.
bool FirstSpotter(int side, int* cursor, int16_t* spotter) {
    *cursor = side * 20;
    const FormationRec& f = gForm[*cursor];
    if (f.inUse && UnitIndexValid(f.hqUnit) && gUnit[f.hqUnit].inUse && gLoc[f.hqUnit].x >= 1 &&
        gLoc[f.hqUnit].y >= 1) {
        *spotter = f.hqUnit;
        return true;
    }
    return NextSpotter(side, cursor, spotter);
}

// A hex around the enemy's centre, on its half of the map and on ground high enough for the roll;
// false when 1000 draws fail.
bool DrawOpeningHex(int cx, int cy, int* outX, int* outY) {
    const int W = gMaxX, H = gMaxY;
    for (int draw = 0; draw < MAX_TRIES; ++draw) {
        // With 64 columns and the centre at 40 this gives columns 28 to 52; rows run from 19 below
        // the centre's number to 20 above it.
        int x = T(cx + ExtendedFraction(0.2) * W - R(TruncatedProduct(W, 0.4)));
        int y = cy + 20 - R(40);
        // One draw in three takes an entry of the scenario's vhX and vhY lists instead, which must
        // pass the same tests.
        if (R(99) < 33) {
            const int t = R(21);
            x = gScenario.vhX[t];
            y = gScenario.vhY[t];
        }
        // A negative column wraps to a large number, -3 to 65533, and so fails the upper margin
        // test.
        const int ux = static_cast<uint16_t>(x);
        const bool half = (ux < W / 2 && cx > W / 2) || (ux > W / 2 && cx < W / 2);
        // The margins leave no hex on a map under 36 columns or 24 rows; the draws then run out
        // and no opening missions are given.
        if (ux < 18 || ux > W - 18 || y < 12 || y > H - 12 || half) continue;
        // Height 0 passes one roll in ten, height 4 five in ten, and height 9 or more passes each
        // time.
        if (R(10) > HexAt(ux, y)->height) continue;
        *outX = ux;
        *outY = y;
        return true;
    }
    return false;
}

bool TakesOpeningMission(int16_t k, int side, int x, int y) {
    const UnitRec& u = gUnit[k];
    const bool arm = HasLoadedArmWeapon(k);
    if (IsStrafingClass(u.unitClass) && gBeach != 1 && !arm) return false;
    const bool firer = Is(u.unitClass, {5, 10, 31, 44, 137, 151, 152, 155, 156, 200, 201, 202, 210,
                                        211, 214, 215, 223, 236, 255});
    if (!firer && !arm) return false;
    if (gLoc[k].side != side || !u.offMap) return false;
    // This tests the hex first drawn, before SmokeHex can replace it.
    if (HasMineletWeapon(k) &&
        IsNearForeignVictoryHex(static_cast<int16_t>(x), static_cast<int16_t>(y), side))
        return false;
    return u.ammo[0][AMMO_HE] != 0 && u.target != TARGET_SMOKE && u.target != TARGET_BOMBARD;
}

// The tests follow one another, so a unit that fails one roll may pass a later one. A class 5 unit
// with smoke rounds on a beach map stays with bombardment only at 1/3 times 1/10, one time in
// thirty.
bool TurnsToSmoke(const UnitRec& u) {
    if (u.smokeAmmo > 0 && R1(3) > 1 &&
        Is(u.unitClass, {5, 31, 38, 133, 137, 151, 152, 200, 201, 202, 236, 255}))
        return true;
    if (R1(3) == 1 && Is(u.unitClass, {10, 155, 210, 211})) return true;
    return gBeach == 1 && R1(10) > 1;
}

void SmokeHex(int side, int16_t spotter, int* x, int* y) {
    // Smoke falls on the side's own half, near the middle. With 64 columns a beach map gives
    // columns 28 to 30, or 33 to 35 from the high edge; other maps give 25 to 31, or 32 to 38.
    // Beach rows follow the deployment band, other rows the spotter within 5. The inner maximum of
    // the last clamp keeps its bounds in order on a low map.
    const int W = gMaxX, H = gMaxY;
    const bool high = gScenario.homeEdge[side] != 0;
    if (gBeach == 1) {
        *x = high ? T(ExtendedFraction(0.55) * W - R(TruncatedProduct(W, 0.06)))
                  : T(R(TruncatedProduct(W, 0.06)) + ExtendedFraction(0.45) * W);
        const int lo = gDeployRowMin[side], hi = gDeployRowMax[side];
        *y = R(hi + 8 - lo) + lo - 8;
    } else {
        *x = high ? T(ExtendedFraction(0.6) * W - R(TruncatedProduct(W, 0.12)))
                  : T(R(TruncatedProduct(W, 0.12)) + ExtendedFraction(0.4) * W);
        *y = gLoc[spotter].y + R(6) - R(6);
    }
    *y = std::clamp(*y, 8, std::max(8, H - 9));
}

// The opening missions of the side's units waiting off the map around the enemy's centre.
void PlanOpeningMissions(int side) {
    long sx = 0, sy = 0, count = 0;
    for (int16_t i = 0; i < std::min<int>(gUnitCount, MAX_UNITS); ++i) {
        const MapObjectRec& o = gLoc[i];
        if (!gUnit[i].inUse || o.side == side || o.x < 1 || o.x > gMaxX - 1 ||
            gUnit[i].status >= UNIT_STATUS_DESTROYED)
            continue;
        sx += o.x;
        sy += o.y;
        ++count;
    }
    if (count == 0) return;
    const int cx = static_cast<int>(sx / count), cy = static_cast<int>(sy / count);
    int cursor = 0;
    int16_t spotter = -1;
    if (!FirstSpotter(side, &cursor, &spotter)) return;
    for (int16_t k = 0; k < std::min<int>(gUnitCount, MAX_UNITS); ++k) {
        UnitRec& u = gUnit[k];
        if (!u.inUse || u.side != side || u.reinfTurn != 0) continue;
        int x = 0, y = 0;
        // The hex is drawn before the unit is tested, and one failed draw ends the plan for all
        // remaining units.
        if (!DrawOpeningHex(cx, cy, &x, &y)) return;
        if (!TakesOpeningMission(k, side, x, y)) continue;
        u.target = TARGET_BOMBARD;
        if (TurnsToSmoke(u)) {
            u.target = TARGET_SMOKE;
            SmokeHex(side, spotter, &x, &y);
        }
        // Mission coordinates are stored in one byte each.
        x = std::clamp(x, 0, 255);
        u.missionX = gUnit[spotter].missionX = static_cast<uint8_t>(x);
        u.missionY = gUnit[spotter].missionY = static_cast<uint8_t>(y);
        u.missionCaller = spotter;
        // Smoke waits 6, 12 or 18, while bombardment has no delay.
        u.missionDelay = u.target == TARGET_SMOKE ? static_cast<uint8_t>(6 * R(3) + 6) : 0;
        ChooseMissionApproachDirection(k);
        if (!NextSpotter(side, &cursor, &spotter)) return;
    }
}

} // namespace

// The clearing of the objective and destinations comes before the test for computer control, so it
// happens for a human side too.
void PlanAiBattleStart(int side) {
    if (side < 0 || side > 1) return;
    gScenario.currentRecChannel = -1;
    // A new battle chooses the side's objective hex again on its first computer turn.
    gAiObjectiveX[side] = gAiObjectiveY[side] = -1;
    for (UnitRec& u : gUnit) {
        u.aiDestX = 0;
        u.aiDestY = 0;
        u.aiDelay = 0;
    }
    if (!IsComputerControlledSide(side) || gScenario.scenarioFlag) return;
    const int mission = gScenario.mission[side];
    const int16_t s = static_cast<int16_t>(side);
    const bool attacking = mission == MISSION_ASSAULT || mission == MISSION_ADVANCE;
    // Equal missions bring this bombardment without a roll; otherwise an attacker gets it one time
    // in three.
    if (gScenario.mission[0] == gScenario.mission[1] || (attacking && R(99) > 65))
        PlanPrebattleBombardment(side);
    if (R(100) < 85) SetAiDestinations(side);
    switch (mission) {
    case MISSION_DELAY:
    case MISSION_DEFEND:
        // About one time in twelve a defending side skips the air and opening missions; off a
        // beach map it gets the barrage instead.
        if (R(99) > 90) {
            if (gBeach != 1) AssignSideBombard(s);
            return;
        }
        break;
    case MISSION_ADVANCE:
        // When both sides advance, planning ends here whether or not the barrage is rolled.
        if (gScenario.mission[1 - side] == MISSION_ADVANCE) {
            if (R(99) > 90) AssignSideBombard(s);
            return;
        }
        if (R1(6) == 6) return;
        break;
    default:
        break;
    }
    // Air missions go first: the aircraft they target are then refused by TakesOpeningMission and
    // keep their orders.
    AssignSideAirMissions(s);
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    PlanOpeningMissions(side);
}
