// The computer side's fire plans (see fire_plans.h). Map fractions are taken in floating point and
// truncated as a whole; every roll comes from the one random source, in the order written.
#include "ai/fire_plans.h"

#include <algorithm>

#include "ai/ai_rolls.h"
#include "ai/mission_orders.h"
#include "ai/unit_facts.h"
#include "combat/artillery_delay.h"
#include "combat/bombardment_phase.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"

using ai_rolls::Is;
using ai_rolls::R;
using ai_rolls::T;

namespace {

using unit_facts::LastUnit;

// gControlMode holds the number of the computer's side or the value for both, so one comparison
// with side covers the single-side case.
bool SideIsComputer(int side) {
    return gControlMode == side || gControlMode == CONTROL_BOTH_COMPUTER;
}

bool Steady(const UnitRec& u) {
    return u.status == UNIT_STATUS_READY || u.status == UNIT_STATUS_PINNED;
}

// Both tests are needed: the offMap flag and the coordinates are separate data.
bool OnMap(int16_t i) {
    return !gUnit[i].offMap && HexOnMap(gLoc[i].x, gLoc[i].y);
}

// A missing or invalid weapon gives 0, which puts other hexes out of reach and makes
// EligibleForSchedule treat the unit as short-ranged.
int SlotZeroRange(int16_t i) {
    const int16_t w = gUnit[i].weapon[0];
    return w >= 0 && w < WEAPON_CACHE_SIZE ? gWeaponCache[w].range : 0;
}

bool Holding(int side) {
    const int m = gScenario.mission[side & 1];
    return m == MISSION_DELAY || m == MISSION_DEFEND;
}

// The unit is its own caller, so the delay is worked out from j to j. Coordinates are clamped
// because the mission fields are single bytes; range, ammunition and status are left to the caller
// to check.
void OrderOwnMission(int16_t j, int target, int x, int y, bool immediate) {
    UnitRec& u = gUnit[j];
    u.target = static_cast<int16_t>(target);
    u.missionX = static_cast<uint8_t>(std::clamp(x, 0, 255));
    u.missionY = static_cast<uint8_t>(std::clamp(y, 0, 255));
    u.missionCaller = j;
    u.missionDelay = immediate ? 0 : static_cast<uint8_t>(GetArtilleryResponseDelay(j, j, 0));
}

} // namespace

// Who owns the victory hex plays no part, and the side is taken from the map object, not from the
// unit record.
bool IsNearValuableVictoryHex(int side, int16_t unit, int radius) {
    if (!UnitIndexValid(unit) || !gUnit[unit].inUse || gLoc[unit].side == side || gLoc[unit].hidden)
        return false;
    for (int k = 0; k < 21; ++k)
        if (gScenario.vhValue[k] >= 50 &&
            HexDistance(gLoc[unit].x, gLoc[unit].y, gScenario.vhX[k], gScenario.vhY[k]) <= radius)
            return true;
    return false;
}

// Unlike the test above, the worth of the victory hex is ignored here.
bool IsNearForeignVictoryHex(int16_t x, int16_t y, int side) {
    for (int k = 0; k < 21; ++k)
        if (gScenario.vhOwner[k] != side &&
            HexDistance(x, y, gScenario.vhX[k], gScenario.vhY[k]) <= 5)
            return true;
    return false;
}

bool BombardEnemyNearObjective(int side) {
    if (side < 0 || side > 1 || !SideIsComputer(side) || gScenario.turn < 3) return false;
    int16_t enemy = -1;
    // Radius is the outer loop, so closeness to the objective beats unit order: unit 40 at 1 hex
    // is taken before unit 5 at 3 hexes. Within one radius the lowest index wins.
    for (int radius = 1; radius <= 4 && enemy < 0; ++radius)
        for (int16_t i = 0; i < LastUnit() && enemy < 0; ++i)
            if (IsNearValuableVictoryHex(side, i, radius)) enemy = i;
    if (enemy < 0) return false;
    const int ex = gLoc[enemy].x, ey = gLoc[enemy].y;
    bool any = false;
    for (int16_t j = 0; j < LastUnit(); ++j) {
        const UnitRec& u = gUnit[j];
        if (!u.inUse || u.side != side || u.reinfTurn != 0 || !(IsMortarClass(j) || IsGunClass(j)))
            continue;
        // Units that already have a smoke or bombardment mission keep it, so a second call does
        // not restart their delay.
        if (u.ammo[0][AMMO_HE] == 0 || u.target == TARGET_SMOKE || u.target == TARGET_BOMBARD ||
            !Steady(u) || !OnMap(j))
            continue;
        // Range is measured with slot 0, the same slot whose high-explosive stock was tested
        // above.
        if (HexDistance(gLoc[j].x, gLoc[j].y, ex, ey) > SlotZeroRange(j)) continue;
        OrderOwnMission(j, TARGET_BOMBARD, ex, ey, false);
        any = true;
    }
    return any;
}

void PlanPrebattleBombardment(int side) {
    if (side < 0 || side > 1 || gScenario.scenarioFlag || !SideIsComputer(side)) return;
    const int turn = gScenario.turn;
    // Stands before the turn test below, so from turn 5 it is also tried on even turns and after
    // turn 9. When a bombardment is ordered, the side plans no smoke that turn.
    if (turn > 4 && BombardEnemyNearObjective(side)) return;
    if (turn > 9 || (turn > 0 && turn % 2 == 0)) return;
    const int W = gMaxX, H = gMaxY;
    for (int16_t j = 0; j < LastUnit(); ++j) {
        const UnitRec& u = gUnit[j];
        if (!u.inUse || u.side != side || u.reinfTurn != 0 || !IsMortarClass(j)) continue;
        // The roll comes first in the chain and is drawn for each mortar that gets this far.
        // Moving it behind the other tests would change the sequence of every later roll.
        if (R(99) <= 50 || u.smokeAmmo == 0 || u.target == TARGET_SMOKE ||
            u.target == TARGET_BOMBARD || !Steady(u) || !OnMap(j))
            continue;
        int x = 0, y = 0;
        // About half the missions screen the middle of the map on the mortar's own row; the others
        // fall near a random victory hex.
        if (R(99) < 51) {
            x = T(R(9) + ExtendedFraction(0.5) * W - R(9));
            y = gLoc[j].y + R(6) - R(6);
        } else {
            const int t = R(21);
            x = gScenario.vhX[t] + R(6) - R(6);
            y = gScenario.vhY[t] + R(6) - R(6);
        }
        // A hex drawn past the edge is held on the map.
        x = std::clamp(x, 1, W - 2);
        y = std::clamp(y, 1, H - 2);
        // On turn 0 the smoke lands without delay; on later turns the normal response delay
        // applies.
        OrderOwnMission(j, TARGET_SMOKE, x, y, turn == 0);
    }
}

void ShiftBombardTarget(int side) {
    if (side < 0 || side > 1 || !SideIsComputer(side)) return;
    const int W = gMaxX, H = gMaxY;
    const bool holding = Holding(side);
    for (int16_t i = 0; i < LastUnit(); ++i) {
        UnitRec& u = gUnit[i];
        // The side must match in both the unit record and the map object before a mission is
        // touched.
        if (!u.inUse || u.side != side || !Steady(u) || gLoc[i].side != side ||
            (u.target != TARGET_BOMBARD && u.target != TARGET_CLUSTER_BOMBARD))
            continue;
        const int mx = u.missionX, my = u.missionY;
        const bool arm = HasLoadedArmWeapon(i);
        int best = -99, crowd = 0, foes = 0, cx = mx, cy = my, cd = 0;
        for (int16_t k = 0; k < LastUnit(); ++k) {
            const UnitRec& o = gUnit[k];
            const MapObjectRec& l = gLoc[k];
            if (!o.inUse || o.status > UNIT_STATUS_ROUTED || l.hidden) continue;
            const int d = HexDistance(static_cast<int16_t>(mx), static_cast<int16_t>(my), l.x, l.y);
            // With arm set neither best nor crowd ever changes, so such a mission is neither moved
            // nor called off below.
            if (arm) {
                if (o.fireControl > 99) ++foes;
            } else if (d < 10 && l.side != side) {
                // Enemies within 9 hexes of the aim point are candidates for a new one, but those
                // within 3 alone count as already under fire.
                if (d < 4) ++foes;
                int near = WeighUnitsNearUnit(i, k, 0);
                const uint32_t road =
                    HEX_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
                // Doubling happens before the subtraction, so it weighs heavily: 6 against 4 gives
                // 2 in the open but 12 - 4 = 8 on a road. It applies to a side that delays or
                // defends, whose enemy is the one advancing.
                if (holding && (HexAt(l.x, l.y)->flags & road)) near *= 2;
                const int s = near - WeighUnitsNearUnit(i, k, 1);
                // Aim points in the two outermost rows and columns are refused. On equal scores
                // the first unit found stays.
                if (s > best && l.x >= 2 && l.x <= W - 3 && l.y >= 2 && l.y <= H - 3) {
                    best = s;
                    cx = l.x;
                    cy = l.y;
                    cd = d;
                }
            } else if (d < 4 && l.side == side) {
                if (o.men > o.damage) ++crowd;
            }
        }
        // For these two classes a bridge is a target in itself. Setting best to 0 prevents a
        // shift, and 10 extra foes mean that more than 20 own units must be near before the
        // mission is dropped.
        if ((u.unitClass == 44 || u.unitClass == 223) && !arm && HexOnMap(mx, my) &&
            (HexAt(mx, my)->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE))) {
            foes += 10;
            best = 0;
        }
        // A best target on the present aim hex has cd 0 and goes to the call-off test instead. One
        // at 6 to 9 hexes, or one found with more than 4 turns of delay left, leaves the mission
        // unchanged and also skips that test.
        if (best > 0 && !arm && cd >= 1 && cd <= 9) {
            if (cd <= 5 && u.missionDelay <= 4) {
                u.missionX = static_cast<uint8_t>(cx);
                u.missionY = static_cast<uint8_t>(cy);
                // Shifting costs time: moving 5 hexes with a delay of 4 makes it 6.
                u.missionDelay = static_cast<uint8_t>(u.missionDelay + cd / 2);
            }
        } else if (crowd > 2 * foes && u.missionDelay < 6) {
            // The shot counters and hasFired are cleared along with the target, so no trace of the
            // dropped mission stays on the unit.
            u.target = -1;
            u.shotsThisTurn = 0;
            std::fill(std::begin(u.slotShots), std::end(u.slotShots), 0);
            u.rangingShots = 0;
            u.hasFired = 0;
        }
    }
}

void SetAiDestinations(int side) {
    if (side < 0 || side > 1) return;
    const int W = gMaxX, H = gMaxY;
    const bool high = gScenario.homeEdge[side] != 0;
    const int spread = TruncatedProduct(W, 0.05);
    // Runs over the whole table without testing inUse, so empty records with this side number get
    // values too.
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (u.side != side) continue;
        // The delay centres on 60 per cent of the turn limit, about turn 12 of 20, with a small
        // spread either way.
        u.aiDelay =
            static_cast<uint8_t>(T(R(3) + ExtendedFraction(0.6) * gScenario.turnLimit - R(3)));
        // Drawn in a statement of its own, this roll surely comes before the one subtracted below;
        // C++ leaves the order of two calls within one expression open.
        const int first = R(3);
        const int row = static_cast<uint8_t>(gLoc[i].y + first - R(3));
        u.aiDestY = static_cast<uint8_t>(std::max(5, std::min(row, H - 6)));
        // Infantry on foot gets a nearer goal. On a map 100 wide it starts from about column 65
        // against 85 for the rest, or 35 against 15 when home is the high edge. The roll pushes
        // the goal further from home.
        const bool foot =
            gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_INFANTRY && u.carrier < 0;
        int x = high ? T(ExtendedFraction(foot ? 0.35 : 0.15) * W - R(spread))
                     : T(R(spread) + ExtendedFraction(foot ? 0.65 : 0.85) * W);
        x = std::max(2, std::min(x, W - 2));
        u.aiDestX = static_cast<uint8_t>(x);
    }
}

namespace {

// One turn of a programme while it is being worked out. The coordinates are full ints so that the
// creeping aim may pass the map edge before WriteEntry stores it in bytes.
struct PlanEntry {
    int x, y, kind;
};

void WriteEntry(int16_t unit, int k, const PlanEntry& e) {
    uint8_t* p = gExtraBlock.artilleryProgramme[unit] + ProgrammeEntryOffset(k);
    // A hex that crept past the edge is stored off the map, where the phase fires nothing.
    const bool on = e.x >= 0 && e.x < gMaxX && e.y >= 0 && e.y < gMaxY;
    p[0] = static_cast<uint8_t>(on ? e.x : 255);
    p[1] = static_cast<uint8_t>(on ? e.y : 255);
    p[2] = static_cast<uint8_t>(e.kind);
}

// Decides by a chain of tests in which a failed roll passes the unit on to the next test. The
// number of rolls drawn therefore depends on the unit, and reordering the chain changes both the
// odds and the random sequence.
bool EligibleForSchedule(int16_t i) {
    const UnitRec& u = gUnit[i];
    if (u.carrier >= 0) return false;
    bool out = false;
    if (u.airborne && R(99) > 50)
        out = true;
    else if (IsHelicopterClass(u.unitClass))
        out = true;
    else if (!u.offMap && R(99) > 50)
        out = true;
    else if (Is(u.unitClass, {31, 137, 151, 210, 211}) && R(99) > 20)
        out = true;
    else if (u.offMap && R(99) > 80)
        out = true;
    else if (SlotZeroRange(i) < 30)
        out = true;
    // Grades 1 and 2 override the whole chain, though the rolls have been drawn by then.
    return !out || u.fireSupportGrade == 1 || u.fireSupportGrade == 2;
}

// Replaces the running aim instead of adjusting it, so a programme that goes on creeping does so
// from the objective.
void ClampObjective(int* x, int* y, int jitter) {
    const int W = gMaxX, H = gMaxY;
    const int t = R(21);
    *x = std::clamp(gScenario.vhX[t] + R(jitter) - R(jitter), 2, W - 2);
    *y = std::clamp(gScenario.vhY[t] + R(jitter) - R(jitter), 2, H - 2);
}

} // namespace

void PlanAiFireSchedules(int side, int centre, int rowMin, int rowMax) {
    if (side < 0 || side > 1 || !SideIsComputer(side)) return;
    const int W = gMaxX, H = gMaxY;
    int N = gScenario.mission[side] == MISSION_ASSAULT ? 15 : 8;
    if (R(99) > 70) ++N;
    if (R(99) > 70) ++N;
    // The last bound keeps every entry index within PROGRAMME_LAST_TURN, and the turn limit avoids
    // planning beyond the battle.
    N = std::min({N, 40, static_cast<int>(gScenario.turnLimit), PROGRAMME_LAST_TURN + 1});
    // The first turn with air strikes, drawn once so that all aircraft of the side share it.
    const int o = R(99) > 70 ? R(3) + 2 : 1;
    // Also drawn once for the side: when set, all programmes turn to objectives on entries 3 to 5.
    // The year tests below can only raise the chance.
    bool V = R(99) > 80;
    const int year = gScenario.year;
    if (year >= 70 && year <= 89 && R(99) > 75) V = true;
    if (year >= 90 && R(99) > 66) V = true;
    // Clears the programme mark of every unit first, so a unit passed over below does not keep an
    // earlier programme.
    for (int16_t i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].side == side) gExtraBlock.artilleryProgramme[i][0] = 0;
    const bool high = gScenario.homeEdge[side] != 0;
    const int ahead = high ? -1 : 1;
    int n = 0;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.unitClass == 50 || !u.offBoard) continue;
        if (!EligibleForSchedule(i)) continue;
        // Counts accepted units only. The remainders of n below spread the starting places and
        // pick which units switch to objectives.
        ++n;
        int x = 0, y = 0;
        if (u.offMap) {
            x = W / 2;
            y = R(15) + centre - R(15);
            // Off-map units start on the middle column near the centre row, and every third is
            // pushed further ahead.
            if (n % 3 == 0) {
                const int d = R(99) > 80 ? R(3) + 12 : R(4) + 4;
                x += ahead * d;
            }
        } else {
            // On-map units start two hexes on their own side of the middle and alternate between
            // the two ends of the row band.
            x = high ? W / 2 + 2 : W / 2 - 2;
            y = n % 2 ? R(6) + rowMin + 3 : rowMax - 3 - R(6);
        }
        // The upper bounds are applied last and win. With rows 10 to 30 on a map 40 high, y is
        // held between 7 and 32.
        y = std::min({std::max({y, rowMin - 3, 2}), rowMax + 2, H - 3});
        gExtraBlock.artilleryProgramme[i][0] = 1;
        // Blanks the turns after the barrage so that no old entry is fired.
        for (int k = N; k <= PROGRAMME_LAST_TURN; ++k)
            WriteEntry(i, k, PlanEntry{255, 255, PROGRAMME_KIND_NONE});
        for (int k = 0; k < N; ++k) {
            // The entry takes the aim before it advances: from column 50 a low-edge side fires at
            // 50, 52, 54 and so on, with now and then one column more.
            PlanEntry e{x, y, PROGRAMME_KIND_BOMBARD};
            x += 2 * ahead;
            if (u.ammo[0][AMMO_AP] > 2 && k >= 1 && k <= 3 && R(99) > 20)
                e.kind = PROGRAMME_KIND_CLUSTER;
            if (R(99) > 70) x += ahead;
            if ((u.offMap && n % 4 == 0 && !u.airborne && k < 5) || (V && k > 2 && k < 6)) {
                ClampObjective(&x, &y, 12);
                // An objective close to the far edge would soon send the creeping aim off the map,
                // so it is pulled back a little.
                if (high && x < 5) x = R(10) + 5;
                if (!high && x > W - 5) x = W - 5 - R(10);
                e.x = x;
                e.y = y;
            }
            if (u.airborne) {
                // Aircraft do not creep: from entry o to entry 9 each strike gets an objective of
                // its own.
                if (k < o || k > 9) {
                    e.kind = PROGRAMME_KIND_NONE;
                } else {
                    ClampObjective(&x, &y, 9);
                    e.x = x;
                    e.y = y;
                }
            } else if (!u.offMap) {
                // Smoke can replace the cluster kind chosen above on entry 2.
                if ((k == 0 || k == 2 || k == 4) && R(99) > 33 && u.smokeAmmo > 2)
                    e.kind = PROGRAMME_KIND_SMOKE;
                const int range = SlotZeroRange(i);
                const MapObjectRec& l = gLoc[i];
                if (range <
                    HexDistance(l.x, l.y, static_cast<int16_t>(e.x), static_cast<int16_t>(e.y))) {
                    // Out of range, the aim is pulled back along the columns. With range 40, a
                    // unit at column 10 and no roll, n2 is 31 and the new column 41.
                    int n2 = range - 9;
                    if (R(99) > 40) n2 -= R(6);
                    n2 = std::max(n2, 9);
                    int nx = 0;
                    if (!high) {
                        nx = l.x + n2;
                        if (nx < W / 4) nx = R(6) + W / 4;
                    } else {
                        nx = l.x - n2;
                        if (nx > ExtendedFraction(0.75) * W)
                            nx = T(ExtendedFraction(0.75) * W - R(6));
                    }
                    int ny = l.y + R(5) - R(5);
                    nx = std::clamp(nx, 10, std::max(10, W - 10));
                    ny = std::clamp(ny, 5, std::max(5, H - 5));
                    // Measured again because the quarter line, the row roll and the clamps can
                    // carry the new hex out of range; the turn is then left without fire.
                    if (range <
                        HexDistance(l.x, l.y, static_cast<int16_t>(nx), static_cast<int16_t>(ny))) {
                        e.kind = PROGRAMME_KIND_NONE;
                    } else {
                        // Only the entry changes. x and y keep creeping from the planned line, not
                        // from the shortened one.
                        e.x = nx;
                        e.y = ny;
                    }
                }
            }
            WriteEntry(i, k, e);
        }
    }
}

// The values are clamped to fit byte fields. Turn 0 means no waiting, as the planners here skip
// units whose reinfTurn is not zero.
void SetReinforcementArrival(int16_t unit, int16_t x, int16_t y, int16_t turn) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    u.reinfTurn = static_cast<uint8_t>(std::clamp<int>(turn, 0, 255));
    u.arrivalX = static_cast<uint8_t>(std::clamp<int>(x, 0, 255));
    u.arrivalY = static_cast<uint8_t>(std::clamp<int>(y, 0, 255));
    u.arrivalChance = 100;
}
