// The computer's fire plans (see artillery_planning.h). Map fractions are taken in floating point
// and truncated as a whole.
#include "ai/artillery_planning.h"

#include "ai/computer_deployment.h"
#include "ai/mission_approach.h"
#include "ai/mission_orders.h"
#include "gamedata/game_state.h"
#include "platform/vfx/vfx.h"
#include "shell/fractions.h"
#include "shell/map_queries.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_layout.h"

// Chooses target hexes by chance and writes them into unit mission fields for one unit, a side's
// off-map artillery or its aircraft. The single-unit plan aims by turn, home edge and the
// deployment rows, and hands its hex to the mission-order functions. The barrage averages the
// enemy's positions, draws a hex for each unit and rotates through the side's headquarters as
// observers. The air plan aims at a fixed area deep on the enemy's side. None of the three plans a
// mission when scenarioFlag is set.
static bool SideIsComputer(int side) {
    return gControlMode == side || gControlMode == CONTROL_BOTH_COMPUTER;
}

static int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// A fifth of the map's columns, truncated and held to 2 to 10, so 34 columns give 6. The lower
// bound also keeps the callers' random range of 2 * r above zero.
static int MissionRadius() {
    return Clamp(TruncatedProduct(gMaxX, 0.2), 2, 10);
}

static void ClearPlanningScreen() {
    if (gScreenWidth == 640)
        DrawActionIcon(PANE_SLOT_FULL, 0, 0);
    else if (gPanes[PANE_SLOT_FULL])
        VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
}

// A column r and the turn away from the middle of the map towards the enemy.
static int EarlyColumn(int home, int r) {
    // With 50 columns, turn 2 and r = 4, home edge 0 gives columns 24 to 27 and the other edge 22
    // to 25.
    const int turn = gScenario.turn;
    if (home == 0)
        return static_cast<int>(RandomBelow(static_cast<int16_t>(r)) +
                                ExtendedFraction(0.45) * gMaxX + turn);
    return static_cast<int>(ExtendedFraction(0.55) * gMaxX -
                            (RandomBelow(static_cast<int16_t>(r)) + turn));
}

// Carries a column further from the home edge, so bombardment falls beyond the smoke. With r = 4
// on turn 2 the step is 6 to 9 columns on a beach map and 7 to 13 elsewhere.
static int Deeper(int x, int home, int r) {
    const int turn = gScenario.turn;
    int step = RandomBelow(static_cast<int16_t>(r)) + turn + r;
    if (!gBeach) step += RandomOneToN(static_cast<int16_t>(r));
    return home == 0 ? x + step : x - step;
}

void PlanArtilleryUnitFire(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const int s = gLoc[unit].side == 1 ? 1 : 0;
    // Zero means that no deployment band was drawn, as after ResetDeploymentRows; nearly the whole
    // height of the map then serves.
    if (gDeployRowMin[s] == 0) gDeployRowMin[s] = 5;
    if (gDeployRowMax[s] == 0) gDeployRowMax[s] = static_cast<int16_t>(gMaxY - 5);
    if (RandomOneToN(2) == 1 && gScenario.nation[s] == 44 && gBeach == 0) return;
    if (gScenario.scenarioFlag) return;
    const int mission = gScenario.mission[s];
    // An assault is the one mission that goes on from here.
    if (mission == MISSION_DELAY || mission == MISSION_DEFEND || mission != MISSION_ASSAULT) return;
    const int turn = gScenario.turn;
    if (turn >= 10) return;
    const int lo = gDeployRowMin[s], hi = gDeployRowMax[s];
    // The band is stretched 12 rows towards row 0: with rows 20 to 45 the draw gives 8 to 44
    // before the clamp.
    const int y = Clamp(RandomBelow(static_cast<int16_t>(hi - lo + 12)) + lo - 12, 5, gMaxY - 5);
    const bool narrow = gMaxX < 40;
    const int home = gScenario.homeEdge[s];
    int x = EarlyColumn(home, narrow ? 2 : 4);
    if (turn < 5) {
        // Six calls in ten lay smoke, about 16 in 100 bombard and the rest give no order.
        if (RandomOneToN(10) > 4) {
            AssignSmokeMission(unit, static_cast<int16_t>(x), static_cast<int16_t>(y));
        } else if (RandomOneToN(10) > 6) {
            x = Clamp(Deeper(x, home, narrow ? 2 : 4), 2, gMaxX - 2);
            AssignBombardHex(unit, static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
        return;
    }
    // From turn 5 to 9 smoke keeps its six in ten, but bombardment drops to about 12 in 100 and
    // reaches deeper.
    if (RandomOneToN(10) > 4) {
        x = Clamp(x, 1, gMaxX - 2);
        AssignSmokeMission(unit, static_cast<int16_t>(x), static_cast<int16_t>(y));
    } else if (RandomOneToN(10) > 7) {
        x = Clamp(Deeper(x, home, narrow ? 3 : 6), 1, gMaxX - 2);
        AssignBombardHex(unit, static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
}

// A unit that already has a bombardment or smoke target is refused, so missions set earlier are
// not overwritten.
static bool TakesPartInBarrage(int16_t i, int side) {
    const UnitRec& u = gUnit[i];
    static constexpr int kClasses[] = {10, 155, 156, 31, 44, 152, 130, 5, 133, 223, 21};
    bool listed = false;
    for (int c : kClasses) listed = listed || c == u.unitClass;
    return listed && gLoc[i].side == side && u.offMap && u.ammo[0][AMMO_HE] > 0 &&
           u.target != TARGET_BOMBARD && u.target != TARGET_SMOKE;
}

// The next formation headquarters of the side on the map; false after 1000 attempts.
static bool NextHeadquarters(int side, int* cursor, int16_t* hq) {
    // The cursor moves before it tests, so the current formation comes up last and a sole
    // headquarters is simply returned again.
    for (int attempts = 1; attempts < 1000; ++attempts) {
        *cursor = *cursor >= MAX_FORMATIONS - 1 ? 0 : *cursor + 1;
        const FormationRec& f = gForm[*cursor];
        *hq = f.inUse && f.side == side ? f.hqUnit : -1;
        if (*hq >= 0 && *hq < MAX_UNITS && gLoc[*hq].x >= 1 && gLoc[*hq].y >= 1) return true;
    }
    return false;
}

// Aims around the average position of the enemy units that are on the map and not destroyed. The
// hex is drawn before the unit is tested, so units that take no part use up random draws too.
void AssignSideBombard(int side) {
    if (gScenario.scenarioFlag) return;
    const int r = MissionRadius();
    gScenario.currentRecChannel = -1;
    if (!SideIsComputer(side)) return;
    ClearPlanningScreen();
    long sx = 0, sy = 0, n = 0;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const MapObjectRec& o = gLoc[i];
        if (!gUnit[i].inUse || o.side == side || o.x <= 0 || o.x >= gMaxX ||
            gUnit[i].status >= UNIT_STATUS_DESTROYED)
            continue;
        sx += o.x;
        sy += o.y;
        ++n;
    }
    // Without an enemy on the map there is no centre, and the division below would be by zero.
    if (n == 0) return;
    const int cx = static_cast<int>(sx / n), cy = static_cast<int>(sy / n);
    // The first observer comes from formation slot 1 or 21. If that slot names no valid unit, the
    // side gets no barrage.
    int cursor = side * 20 + 1;
    int16_t hq = gForm[cursor].hqUnit;
    if (hq < 0 || hq >= MAX_UNITS) return;
    const int home = gScenario.homeEdge[side];
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.reinfTurn) continue;
        for (int attempt = 1;; ++attempt) {
            int tx = cx + r - RandomBelow(static_cast<int16_t>(2 * r));
            int ty = cy + 10 - RandomBelow(20);
            // Two draws in three leave the enemy's centre for a column about a fifth of the map
            // from the far edge, on a row spread over the map's height.
            if (RandomOneToN(3) > 1) {
                ty = RandomBelow(static_cast<int16_t>(gMaxY - 20)) + 10;
                tx = static_cast<int>(
                    (home == 0 ? ExtendedFraction(0.8) * gMaxX : ExtendedFraction(0.2) * gMaxX) +
                    RandomBelow(static_cast<int16_t>(r)) - RandomBelow(static_cast<int16_t>(r)));
            }
            // Three draws in four move to a river or road hex of the column; a negative answer
            // keeps the row drawn.
            if (RandomOneToN(4) != 1) {
                const int16_t road = PickRiverOrRoadHexInColumn(static_cast<int16_t>(tx));
                if (road >= 0) ty = road;
            }
            tx = Clamp(tx, 2, gMaxX - 2);
            ty = Clamp(ty, 4, gMaxY - 6);
            // The observer's mission fields hold the drawn hex, and the firing unit copies it from
            // there below.
            gUnit[hq].missionX = static_cast<uint8_t>(tx);
            gUnit[hq].missionY = static_cast<uint8_t>(ty);
            if (attempt >= 1000) return;
            // The accepted area is narrower than the clamp limits, so a hex that the clamp had to
            // pull in is drawn again instead of piling up at the edge. The thousandth attempt ends
            // the whole plan.
            if (tx >= 3 && tx <= gMaxX - 3 && ty >= 8 && ty <= gMaxY - 8) break;
        }
        if ((u.unitClass == 44 || u.unitClass == 223) && RandomBelow(99) > 25) continue;
        if (!TakesPartInBarrage(i, side)) continue;
        UnitRec& p = gUnit[i];
        p.target = TARGET_BOMBARD;
        ChooseMissionApproachDirection(i);
        p.missionX = gUnit[hq].missionX;
        p.missionY = gUnit[hq].missionY;
        p.missionCaller = hq;
        p.missionDelay = 0;
        // The observer changes after each assigned mission, not after each unit looked at.
        if (!NextHeadquarters(side, &cursor, &hq)) return;
    }
}

void AssignSideAirMissions(int side) {
    if (gScenario.scenarioFlag) return;
    gScenario.currentRecChannel = -1;
    if (!SideIsComputer(side)) return;
    // Class 44 joins in about 18 of 99 battles; in roughly a quarter of those its chance per unit
    // rises from 45 to 75 percent.
    const bool fighterBombers = RandomBelow(99) > 80;
    int chance = 45;
    if (fighterBombers && RandomBelow(99) > 75) chance = 75;
    ClearPlanningScreen();
    // One delay of 1 to 3 is shared by the side so that its missions stay together: class 214 uses
    // d, class 44 d or d + 1, the others d + 1.
    const int d = RandomBelow(3) + 1;
    const int y = gMaxY / 2;
    const int x = static_cast<int>(gScenario.homeEdge[side] == 0 ? ExtendedFraction(0.85) * gMaxX
                                                                 : ExtendedFraction(0.15) * gMaxX);
    static constexpr int kAircraft[] = {214, 62, 253, 215, 60, 61, 47, 50};
    for (int16_t i = 0; i < gUnitCount; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side) continue;
        bool listed = false;
        for (int c : kAircraft) listed = listed || c == u.unitClass;
        if (!listed && !(u.unitClass == 44 && fighterBombers && RandomBelow(100) < chance))
            continue;
        u.target = TARGET_BOMBARD;
        ChooseMissionApproachDirection(i);
        // With 48 columns and home edge 0 the aim column is 40 and r is 9, so draws run from 32 to
        // 49 and are held to 45.
        const int r = MissionRadius();
        // Narrow maps would put the aim past the edge: it is held two hexes inside.
        const int mx = x + r - RandomBelow(static_cast<int16_t>(2 * r));
        const int my = y + 10 - RandomBelow(20);
        u.missionX = static_cast<uint8_t>(Clamp(mx, 2, gMaxX - 3));
        u.missionY = static_cast<uint8_t>(Clamp(my, 2, gMaxY - 3));
        u.missionCaller = -1;
        if (u.unitClass == 44)
            u.missionDelay = static_cast<uint8_t>(d + RandomBelow(2));
        else if (u.unitClass == 214)
            u.missionDelay = static_cast<uint8_t>(d);
        else
            u.missionDelay = static_cast<uint8_t>(d + 1);
    }
}
