// One computer unit's moves (see computer_moves.h). Column rules are measured from the map's own
// edges, so a unit heads for the far edge of any map width.
#include "ai/computer_moves.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "ai/ai_objectives.h"
#include "ai/ai_rolls.h"
#include "ai/computer_transports.h"
#include "ai/count_spotted_enemies.h"
#include "ai/hex_path.h"
#include "ai/mission_orders.h"
#include "ai/nearest_enemy.h"
#include "ai/unit_facts.h"
#include "battle/hex_utilities.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "battle/update_morale_state.h"
#include "combat/armour_hit.h"
#include "combat/combat_classes.h"
#include "combat/fire_order.h"
#include "combat/soft_target_shot.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/oob_layout.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "screens/op_fire_filter.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

using ai_rolls::Is;
using ai_rolls::R;
using unit_facts::Carries;
using unit_facts::Category;
using unit_facts::HomeEdge;
using unit_facts::MoveType;

constexpr int VICTORY_HEXES = 21;

// A scenario with no turn limit counts as 30 turns, so the 0.65 cut-offs in RunAiUnitMove fall at
// 19.5 and not at 0. The holds there use the raw limit instead.
int EffectiveLimit() {
    return gScenario.turnLimit ? gScenario.turnLimit : 30;
}

// 222 in the column marks an unused entry, and column 0 or row 0 counts as unset too. The loops
// over the victory hexes test this before they use an entry's coordinates.
bool VictoryHexSet(int k) {
    return gScenario.vhX[k] != 222 && gScenario.vhX[k] > 0 && gScenario.vhY[k] > 0 &&
           gScenario.vhX[k] < gMaxX && gScenario.vhY[k] < gMaxY;
}

// The best single slot, not the sum of the slots; 0 when no slot has a shot left.
int BestShots(int16_t unit) {
    int best = 0;
    for (int16_t s = 0; s < WEAPON_SLOTS; ++s)
        best = std::max<int>(best, GetShotsAvailable(unit, s, 0));
    return best;
}

// False means the step was refused, which is what ends the stepping loops of AiMoveTowardsTarget
// and AiChargeEnemy.
bool Step(int16_t unit, int x, int y, int mode, uint8_t force) {
    return MoveUnitOneHex(static_cast<int16_t>(x), static_cast<int16_t>(y), unit,
                          static_cast<int16_t>(mode), 1, force, 0) != 0;
}

// gAreaFireOrder is a global that must be raised just for this one call: left at 1 it would still
// be set for the next shot. Spotting is refreshed only when gFireDone reports a shot.
void AreaFire(int16_t unit) {
    gAreaFireOrder = 1;
    FireUnitAtTarget(unit, -1);
    gAreaFireOrder = 0;
    if (gFireDone) UpdateUnitSpotting(unit, 2, 0);
}

// Walks the unit along a path to its formation's first waypoint, several hexes in one call; true
// when at least one step succeeded. Within 4 hexes of the waypoint it doesn't walk: it turns to
// the second waypoint, if there is one, and asks AdvanceFormationWaypoint whether the formation
// may move on.
bool WaypointMove(int16_t unit, int f) {
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const WaypointRec w = gWay[f][0];
    if (HexDistance(static_cast<int16_t>(x), static_cast<int16_t>(y), w.x, w.y) < 5) {
        if (FormationWaypointSet(f, 1) && gUnit[unit].unitClass != 0) {
            FaceHex(unit, gWay[f][1].x, gWay[f][1].y);
            AdvanceFormationWaypoint(static_cast<int16_t>(f));
        }
        return false;
    }
    int n = FindHexPath(unit, 32000, static_cast<int16_t>(x), static_cast<int16_t>(y), w.x, w.y);
    if (n <= 0) return false;
    // Cleared before the walk because the loop reads it after each step; a value left from an
    // earlier move would stop this one after its first hex.
    gMoveInterrupted = 0;
    int moved = 0;
    for (;;) {
        // The path is stored from the destination back, so the next hex is the last entry. On odd
        // turns the unit aims one entry further and passes mode 2. With n = 10, even turns take
        // entries 9, 8, 7 and odd turns 8, 7, 6; the n > 1 test keeps the index from falling below
        // 0.
        const PathStepRec s =
            (gScenario.turn % 2 == 1 && n > 1) ? gPathSteps[n - 2] : gPathSteps[n - 1];
        const bool ok = MoveUnitOneHex(s.x, s.y, unit, (gScenario.turn % 2 == 1 && n > 1) ? 2 : 1,
                                       1, 0, 0) != 0;
        --n;
        if (ok) ++moved;
        if (gMoveInterrupted || !ok || n <= 0) break;
        if (HexDistance(gLoc[unit].x, gLoc[unit].y, w.x, w.y) <= 1) break;
        // These classes take one step per call.
        if (Is(gUnit[unit].unitClass, {41, 42, 48})) break;
    }
    if (moved) ResetOpFireFilter(unit);
    return moved > 0;
}

} // namespace

// Returns a weapon number, not a slot, or -1 when no usable slot reaches the range with a positive
// expected penetration. The comparison is strict, so on a tie the earlier slot wins.
int16_t ChooseBestWeaponVsTarget(int16_t unit, int range, int16_t target) {
    int16_t best = -1;
    int most = 0;
    for (int16_t s = 0; s < WEAPON_SLOTS; ++s) {
        if (!IsSlotUsable(unit, s)) continue;
        const int16_t w = gUnit[unit].weapon[s];
        const int16_t kind = ChooseAmmoForTarget(unit, s, target, nullptr, -1);
        if (kind < 0 || kind >= 4 || gWeaponCache[w].range < range) continue;
        const int e = GetExpectedPenetration(w, static_cast<int16_t>(range), kind);
        if (e > most) {
            most = e;
            best = w;
        }
    }
    return best;
}

namespace {

// The map test comes first because RunAiUnitMove passes neighbours of the unit's hex, which can
// lie off the map.
bool ObstacleMarked(int x, int y) {
    return HexOnMap(x, y) && (GetHexPlane(gMineDetect, x, y) == 1 ||
                              GetHexPlane(gWire, x, y) == 1 || GetHexPlane(gDragon, x, y) == 1);
}

// An engineer next to (or on) an enemy demolition charge holds, facing it.
void HoldAtDemolition(int16_t unit) {
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    for (int16_t j = 0; j < std::min<int>(gUnitCount, MAX_UNITS); ++j) {
        const UnitRec& e = gUnit[j];
        if (!e.inUse || e.unitClass != 134 || e.side == gUnit[unit].side || gLoc[j].hidden ||
            gLoc[j].x < 0 || e.offMap)
            continue;
        const int d = HexDistance(x, y, gLoc[j].x, gLoc[j].y);
        if (d > 1) continue;
        // The first charge found settles it. aiOrdered bars the plain step at the end of
        // RunAiUnitMove, but the call goes on and the unit may still fire. On the charge's own hex
        // there is no direction to face.
        gUnit[unit].aiOrdered = 1;
        if (d == 1) FaceHex(unit, gLoc[j].x, gLoc[j].y);
        return;
    }
}

// The armour shot of the move: true when the unit fired and the call ends.
bool ArmourShot(int16_t unit, int16_t t, int dT) {
    UnitRec& u = gUnit[unit];
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    // One choice of AP or HE serves both the penetration roll and the armour column it is compared
    // with. AP needs a target category below 2 and AP rounds in slot 0.
    const bool useAp = Category(t) < 2 && u.ammo[0][AMMO_AP] > 0;
    // Smoke is asked for at the midpoint before a weapon is chosen, so it can be ordered even when
    // no shot follows. From column 10 to a target in column 30 it goes to column 20.
    if (dT > 9)
        AssignSmokeMission(unit, static_cast<int16_t>((gLoc[t].x + x) / 2),
                           static_cast<int16_t>((gLoc[t].y + y) / 2));
    const int16_t w = ChooseBestWeaponVsTarget(unit, dT, t);
    if (w < 0) return false;
    const int p = RollPenetration(w, static_cast<int16_t>(dT), useAp ? AMMO_AP : AMMO_HE);
    // The direction runs from the target to the shooter, so a hull facing equal to it means the
    // front is hit. With d = 1, facing 1 gives the front row, facing 4 (directly away) the second
    // side row, and the other four the first side row.
    const int16_t d = HexDirectionTo(nullptr, gLoc[t].x, gLoc[t].y, gLoc[unit].x, gLoc[unit].y);
    const int16_t f = gLoc[t].hullFacing;
    const int row = f == d ? ARMOUR_ROW_FRONT_HULL
                    : (f == WrapDirection(static_cast<int16_t>(d + 3)) ||
                       d == WrapDirection(static_cast<int16_t>(f + 3)))
                        ? ARMOUR_ROW_SIDE_HULL_2
                        : ARMOUR_ROW_SIDE_HULL;
    // The unit fires only if the rolled penetration plus a small roll beats the armour. With p =
    // 80 and a roll of 3, armour 82 is fired at and armour 83 is not.
    if (gUnit[t].armour[row][useAp ? AMMO_AP : AMMO_HE] >= R(5) + p) return false;
    gAreaFireOrder = 1;
    FireUnitAtTarget(unit, -1);
    gAreaFireOrder = 0;
    u.aiOrdered = 1;
    UpdateUnitSpotting(unit, 2, 0);
    // A unit that fired before moving any hex returns false, so RunAiUnitMove carries on, with
    // aiOrdered now barring its final step.
    return u.hexesMoved > 0;
}

// The barge step of a vehicle in a river crossing.
bool BargeStep(int16_t unit) {
    // A unit that has just been loaded has a carrier and needs no step of its own. Otherwise a
    // nonzero result is used as a unit index: the vehicle steps towards an empty landing barge,
    // and goes on to the objective step below only if that unit is a loaded barge carrier.
    const int16_t b = AiLoadOntoBarge(unit);
    if (gUnit[unit].carrier >= 0) return false;
    if (b != 0) {
        if (gUnit[b].unitClass == UNIT_CLASS_LANDING_BARGE && !Carries(b))
            return MoveUnitOneHex(gLoc[b].x, gLoc[b].y, unit, 1, 1, 0, 0) != 0;
        if (!(gUnit[b].unitClass == UNIT_CLASS_BARGE_CARRIER && Carries(b))) return false;
    }
    const int k = ChooseUnitObjective(unit);
    if (k >= 99) return false;
    const int x = gLoc[unit].x;
    // The aim is three columns towards the objective, on the objective's row, though a single hex
    // is moved: from column 20 with the objective in column 50 it aims at column 23.
    const int col = gScenario.vhX[k] > x ? x + 3 : x - 3;
    return MoveUnitOneHex(static_cast<int16_t>(col), gScenario.vhY[k], unit, 1, 1, 0, 0) != 0;
}

// Shown only when the computer plays both sides.
void SayMove(int16_t unit, const char* text) {
    if (gControlMode != CONTROL_BOTH_COMPUTER) return;
    ShowComputerMoveText(unit, 16, 12, text);
}

} // namespace

// Home edge 1 is the high-column side, so its units head for column 3; the others head for the
// map's width less 3.
int16_t FarEdgeColumn(int side) {
    return static_cast<int16_t>(gScenario.homeEdge[side & 1] ? 3 : gMaxX - 3);
}

// Takes a column on a scale of 100 and fits it to the map. Values up to 10 or from 90 keep their
// distance from the edge, those between are scaled. On a map 60 wide, 10 stays 10, 35 becomes 21,
// 65 becomes 39 and 90 becomes 50.
int16_t MapColumn(int c) {
    if (c <= 10) return static_cast<int16_t>(c);
    if (c >= 90) return static_cast<int16_t>(gMaxX - (100 - c));
    return static_cast<int16_t>(c * gMaxX / 100);
}

// The flags add up: a road through a field scores 150, a road through trees 0. The water penalty
// applies only when water is the hex's sole flag. There is no bounds test here, so callers must
// pass a hex on the map.
int16_t GetHexOpenValue(int16_t x, int16_t y) {
    const uint32_t f = HexAt(x, y)->flags;
    int v = 0;
    if (f & HEX_TREES) v -= 100;
    if (f & HEX_STONE_BUILDING) v -= 10;
    if (f & HEX_WOOD_BUILDING) v -= 10;
    if (f == HEX_WATER) v -= 200;
    if (f & HEX_ROAD) v += 100;
    if (f & HEX_PAVED_ROAD) v += 100;
    if (f & HEX_WOOD_BRIDGE) v -= 100;
    if (f & HEX_STONE_BRIDGE) v -= 100;
    if (f & HEX_ROUGH) v -= 50;
    if (f & HEX_FIELD) v += 50;
    if (f & HEX_STREAM) v -= 50;
    if (f & HEX_SWAMP) v -= 50;
    return static_cast<int16_t>(v);
}

// Picks a rough point, either a victory hex the side doesn't own or one near the far edge, then
// searches around it for the most open hex. The result goes into gAiObjectiveX and gAiObjectiveY;
// only the column is returned, so the row must be read from the global.
int16_t ChooseSideObjectiveHex(int side) {
    side &= 1;
    int rx = gMaxX / 2, ry = gMaxY / 2;
    bool use = false;
    for (int k = 0; k < VICTORY_HEXES; ++k)
        if (gScenario.vhOwner[k] != side && VictoryHexSet(k)) use = true;
    // With equal missions two separate one-in-three rolls can drop the victory hexes, leaving them
    // in use about 4 times in 9; otherwise just one roll applies and they stay about 2 times in 3.
    if (gScenario.mission[0] == gScenario.mission[1] && RandomOneToN(3) == 1) use = false;
    if (RandomOneToN(3) == 1) use = false;
    bool found = false;
    if (use) {
        // The draws are capped at 119. If none hits a suitable hex, found stays false and the
        // far-edge point is used.
        for (int draw = 1; draw < 120; ++draw) {
            const int i = R(VICTORY_HEXES);
            if (gScenario.vhOwner[i] != side && VictoryHexSet(i)) {
                rx = gScenario.vhX[i];
                ry = gScenario.vhY[i];
                found = true;
                break;
            }
        }
    }
    if (!found) {
        // A point 15% in from the edge opposite home: on a map 50 wide, column 7 for home edge 1
        // and column 42 for home edge 0.
        rx = TruncatedProduct(gMaxX, gScenario.homeEdge[side] ? 0.15 : 0.85);
        // On a beach map a side not on assault takes the column of the first victory hex set,
        // whoever owns it; the row still comes from the roll around the middle.
        if (gBeach == 1 && gScenario.mission[side] != MISSION_ASSAULT)
            for (int k = 0; k < VICTORY_HEXES; ++k)
                if (VictoryHexSet(k)) {
                    rx = gScenario.vhX[k];
                    break;
                }
        ry = gMaxY / 2 + R(8) - R(8);
    }
    // Seven hexes from the edge keeps the whole search window, from 6 below to 5 above, on the
    // map.
    rx = std::max(7, std::min(rx, gMaxX - 7));
    ry = std::max(7, std::min(ry, gMaxY - 7));
    int best = -29999, bx = rx, by = ry;
    for (int x = rx - 6; x <= rx + 5; ++x)
        for (int y = ry - 6; y <= ry + 5; ++y) {
            // The margin also keeps the neighbours scored below on the map.
            if (x <= 3 || x >= gMaxX - 3 || y <= 3 || y >= gMaxY - 3) continue;
            int s = GetHexOpenValue(static_cast<int16_t>(x), static_cast<int16_t>(y));
            // Only a hex worth 50 or more has its neighbours and the enemies near it added; a
            // poorer hex keeps its bare terrain score.
            if (s > 49) {
                for (int16_t d = 0; d < 6; ++d) {
                    int16_t nx = 0, ny = 0;
                    StepHexInDirection(d, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx,
                                       &ny);
                    s += GetHexOpenValue(nx, ny);
                }
                for (int j = 0; j < std::min<int>(gUnitCount, MAX_UNITS); ++j) {
                    const UnitRec& e = gUnit[j];
                    if (!e.inUse || e.side == side || e.offMap || gLoc[j].x < 0) continue;
                    const int d = HexDistance(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                              gLoc[j].x, gLoc[j].y);
                    if (d > 19) continue;
                    // Close and costly enemies count most against a hex: one 5 hexes away with
                    // cost 30 takes off 45, one 19 away with cost 0 takes off 1.
                    s += d - e.cost - 20;
                    if (IsAntiAircraftFirerClass(e.unitClass)) s -= 100;
                }
            }
            // On equal scores the hex met first stays, that is the lower column and then the lower
            // row.
            if (s > best) {
                best = s;
                bx = x;
                by = y;
            }
        }
    gAiObjectiveX[side] = static_cast<int16_t>(bx);
    gAiObjectiveY[side] = static_cast<int16_t>(by);
    return static_cast<int16_t>(bx);
}

// Returns a victory hex index, OBJECTIVE_NONE or OBJECTIVE_AI_DEST, so a caller must check for
// values above 98 before indexing. It isn't a pure query: it rolls dice and can clear or shift the
// unit's aiDest and aiDelay, so two calls in one move, such as those through IsRowClearToObjective
// and RunAiUnitMove, may differ.
int16_t ChooseUnitObjective(int16_t unit) {
    UnitRec& u = gUnit[unit];
    const int side = gLoc[unit].side & 1;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    int k = OBJECTIVE_NONE, least = 222;
    for (int i = 0; i < VICTORY_HEXES; ++i) {
        if (gScenario.vhOwner[i] == side || gScenario.vhValue[i] <= 1 || !VictoryHexSet(i))
            continue;
        const int d = HexDistance(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                  gScenario.vhX[i], gScenario.vhY[i]);
        if (d < least) {
            least = d;
            k = i;
        }
    }
    // A unit with a destination and a delay turn waits for that turn, unless the orders lapse
    // early. They are wiped, and the nearest objective returned, when the objective is within 6
    // hexes, an enemy within 10, or the destination column is reached; the fast classes also lose
    // them after a quarter of the turn limit or when the objective is nearer than the roll t.
    if (u.aiDestX && u.aiDestY && u.aiDelay && gScenario.scenarioFlag == 0) {
        const int t = R(12) + 6;
        int16_t nearest = -1;
        const int dv = FindNearestEnemyUnit(unit, &nearest);
        const bool fast = Is(u.unitClass, {11,  12,  14,  15,  18,  32,  45,  49,  58,  80,
                                           81,  82,  88,  94,  101, 108, 131, 143, 147, 150,
                                           164, 168, 172, 175, 178, 179, 187, 188, 189, 190}) ||
                          Category(unit) == UNIT_CATEGORY_CARRIER || u.unitClass == 35;
        const bool notReached =
            HomeEdge(unit) == 1 ? (x > u.aiDestX && x > 5) : (x < u.aiDestX && x < MapColumn(96));
        if ((!fast || (least >= t && gScenario.turn <= gScenario.turnLimit / 4)) && least > 6 &&
            dv > 10 && notReached) {
            if (gScenario.turn < u.aiDelay) {
                // With aiDelay 8 on turn 4, an objective 25 hexes off gives OBJECTIVE_NONE. One 15
                // off falls through to the general tests below, with the orders kept.
                if (k == OBJECTIVE_NONE || least > 20) return OBJECTIVE_NONE;
            } else {
                u.aiDestX = u.aiDestY = u.aiDelay = 0;
                return static_cast<int16_t>(k);
            }
        } else {
            u.aiDestX = u.aiDestY = u.aiDelay = 0;
            return static_cast<int16_t>(k);
        }
    }
    // These classes ignore the victory hexes. The shifted destination is written back to the unit,
    // so each call builds on the one before.
    if (Is(u.unitClass, {203, 221, 222, 204})) {
        u.aiDestX = static_cast<uint8_t>(u.aiDestX + R(4) - R(4));
        u.aiDestY = static_cast<uint8_t>(u.aiDestY + R(4) - R(4));
        u.aiDestX = static_cast<uint8_t>(std::clamp<int>(u.aiDestX, 2, gMaxX - 2));
        u.aiDestY = static_cast<uint8_t>(std::clamp<int>(u.aiDestY, 6, gMaxY - 7));
        return OBJECTIVE_AI_DEST;
    }
    // Past this point distance can rule an objective out; a set scenarioFlag or a mission from
    // MISSION_DELAY up takes the nearest one however far it is.
    if (gScenario.scenarioFlag || gScenario.mission[side] >= MISSION_DELAY)
        return static_cast<int16_t>(k);
    if (u.airborne && gScenario.turn < R(2) + 1) return OBJECTIVE_NONE;
    // From a rolled turn on, the distance limit no longer applies.
    if (gScenario.turn >= R(4) + 6) return static_cast<int16_t>(k);
    int16_t nearest = -1;
    const int dv = FindNearestEnemyUnit(unit, &nearest);
    // Early in the game a distant objective is refused. At 15 hexes a listed class with no enemy
    // within 10 still goes for it, while other units get OBJECTIVE_NONE.
    const int threshold =
        Is(u.unitClass, {11, 12, 32, 36, 37, 49, 108, 131, 150, 172, 175, 179, 187, 188}) && dv > 10
            ? 22
            : 13;
    return static_cast<int16_t>(least >= threshold ? OBJECTIVE_NONE : k);
}

// True lets RunAiUnitMove skip the path search and step straight at its destination. Only the
// unit's own row is examined, from its column to the objective's. No objective, or one less than 5
// columns away, gives false, so the path search is used.
bool IsRowClearToObjective(int16_t unit) {
    const int mt = MoveType(unit);
    if (mt == MOVE_BARGE || mt == MOVE_BOAT) return true;
    if (mt == MOVE_TRACK && gWideRiver == 1) return false;
    const int k = ChooseUnitObjective(unit);
    if (k > 98) return false;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const int lo = std::min<int>(x, gScenario.vhX[k]), hi = std::max<int>(x, gScenario.vhX[k]);
    if (hi - lo < 5) return false;
    int m = 1;
    // The cost allowed per hex rises from 4 to 8 over the first five columns and then stays at 8.
    // It is counted from the lower column, whichever end the unit stands at.
    for (int c = lo; c < hi; ++c, ++m)
        if (GetHexMoveCost(static_cast<int16_t>(c), static_cast<int16_t>(y), unit, 1) >
            std::min(m, 5) + 3)
            return false;
    return true;
}

// Takes up to three steps towards an enemy target, or towards the objective if there is none.
// aiOrdered is set even when the first step is refused, so the unit isn't handled here again while
// it stays set.
void AiMoveTowardsTarget(int16_t unit) {
    UnitRec& u = gUnit[unit];
    if (u.status != UNIT_STATUS_READY || u.aiOrdered) return;
    const int k = ChooseUnitObjective(unit);
    int dx, dy;
    // Target values from MAX_UNITS up aren't unit indexes, so the range is tested before gUnit is
    // read.
    if (u.target >= 0 && u.target < MAX_UNITS && gUnit[u.target].side != u.side) {
        dx = gLoc[u.target].x;
        dy = gLoc[u.target].y;
    } else {
        if (k > 98) return;
        dx = gScenario.vhX[k];
        dy = gScenario.vhY[k];
    }
    if (gControlMode == CONTROL_BOTH_COMPUTER && u.target >= 0 && u.target < MAX_UNITS &&
        dx == gLoc[u.target].x && dy == gLoc[u.target].y) {
        char text[48];
        std::snprintf(text, sizeof text, "%.15s moving towards TARGET", u.name);
        SayMove(unit, text);
    }
    for (int i = 0; i < 3 && Step(unit, dx, dy, 1, 1); ++i) {
    }
    u.aiOrdered = 1;
}

// Sends a ready infantry unit at the nearest enemy it sees, provided some enemy is within 4 hexes
// and the one seen is not hidden and has no shots in slot 0. The distance and the enemy come from
// separate searches and may concern different units.
void AiChargeEnemy(int16_t unit) {
    UnitRec& u = gUnit[unit];
    if (GetShotsAvailable(unit, 0, 0) < 99 || u.status != UNIT_STATUS_READY || u.target > 1000 ||
        u.aiOrdered || u.speed == 0 || Category(unit) != UNIT_CATEGORY_INFANTRY)
        return;
    const int N = NearestEnemyDistance(unit);
    int16_t c = -1; // the nearest enemy the unit sees
    const int V = CountSpottedEnemies(unit, &c);
    if (N > 98 || V < 1) return;
    if (c < 0 || c >= MAX_UNITS) return;
    // Guns and these two classes count as having no shots, so they can be charged even when they
    // could fire.
    int cShots = GetShotsAvailable(c, 0, 0);
    if (Category(c) == UNIT_CATEGORY_GUN || Is(gUnit[c].unitClass, {16, 30})) cShots = 0;
    if (cShots > 0 || N > 4 || gLoc[c].hidden) return;
    int16_t dx = gLoc[c].x, dy = gLoc[c].y;
    // Armour is approached from behind: with the hull facing direction 1, the goal is the
    // neighbouring hex in direction 4.
    if (Category(c) == UNIT_CATEGORY_ARMOUR)
        StepHexInDirection(WrapDirection(static_cast<int16_t>(gLoc[c].hullFacing + 3)), 1, dx, dy,
                           &dx, &dy);
    if (gControlMode == CONTROL_BOTH_COMPUTER) {
        char text[64];
        std::snprintf(text, sizeof text, "%.15s charging towards %.15s", u.name, gUnit[c].name);
        SayMove(unit, text);
    }
    for (int i = 0; i < 20 && Step(unit, dx, dy, 1, 0); ++i) {
    }
    u.aiOrdered = 1;
    // The unit was ready when it set out, so this catches one whose status worsened on the way:
    // beyond pinned it doesn't fire.
    if (u.status <= UNIT_STATUS_PINNED) {
        u.target = c;
        AreaFire(unit);
    }
}

// Drops the first waypoint once enough of the formation has closed up on it. Only units of
// gCurrentSide that are fast enough and in a fit state are counted.
void AdvanceFormationWaypoint(int16_t f) {
    if (!FormationWaypointSet(f, 0)) return;
    int near = 4, far = 0;
    bool field = false;
    for (int i = 0; i < std::min<int>(gUnitCount, MAX_UNITS); ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != gCurrentSide || u.formation != f || u.speed <= 5) continue;
        if (u.status >= (u.isVehicle ? 6 : 5)) continue;
        // A carried unit without a map column has no hex to measure from or look up.
        if (u.carrier >= 0 && gLoc[i].x < 0) continue;
        const int d = HexDistance(gLoc[i].x, gLoc[i].y, gWay[f][0].x, gWay[f][0].y);
        if (HexAt(gLoc[i].x, gLoc[i].y)->flags & HEX_FIELD) field = true;
        if (d <= 4) near += 4;
        far = std::max(far, d);
    }
    // Each unit within 4 hexes adds 4 to a base of 4, and the sum must reach the distance of the
    // farthest unit. Units at 2, 3 and 11 give 12 against 11 and move on; units at 2, 6 and 11
    // give 8 and wait. One counted unit on a field hex lets the formation on regardless.
    if (near < far && !field) return;
    for (int k = 0; k + 1 < WAYPOINTS_PER_FORMATION; ++k) gWay[f][k] = gWay[f][k + 1];
    // -1 is what FormationWaypointSet reads as unset, so the list ends cleanly after the shift.
    gWay[f][WAYPOINTS_PER_FORMATION - 1] = {-1, -1};
}

// Carries out one move decision and returns true only when the unit moved. The order matters:
// holds and firing come first, then the first destination rule that fits wins, then a path step
// replaces the destination if the row is blocked. aiOrdered set by a hold doesn't end the call; it
// is tested before the final step, while the waypoint and barge moves return earlier without
// looking at it.
bool RunAiUnitMove(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    UnitRec& u = gUnit[unit];
    // aiDestY is kept when the delay runs out, and still serves as the row to head for when the
    // unit has no objective.
    if (u.aiDelay <= gScenario.turn) {
        u.aiDelay = 0;
        u.aiDestX = 0;
    }
    if ((u.speed == 0 && u.waterSpeed == 0) || u.target >= TARGET_BOMBARD) return false;
    const int E = HomeEdge(unit);
    const int cat = Category(unit), mt = MoveType(unit), cls = u.unitClass;
    const bool crew = u.oobIndex == OOB_TYPE_CREW;
    const bool clear = IsRowClearToObjective(unit);
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const bool onWater = (HexAt(x, y)->flags & HEX_WATER) != 0;
    if (u.speed == 0 && !onWater) return false;
    const bool river = gWideRiver == 1;
    const int f = u.formation;
    const int16_t h = FormationIndexValid(f) ? gForm[f].hqUnit : -1;
    int16_t hAt = h;
    // A headquarters being carried is measured from its carrier. With no headquarters the distance
    // is 999, which fails the upper limit of 98 in the rejoin rules.
    if (UnitIndexValid(h) && gUnit[h].carrier >= 0) hAt = FollowCarrierChain(h);
    const int dHQ = UnitIndexValid(hAt) ? UnitDistance(unit, hAt) : 999;
    if (u.target >= 0 && u.target < MAX_UNITS && gUnit[u.target].side == u.side) u.target = -1;
    const bool targetUnit = u.target >= 0 && u.target < MAX_UNITS && gUnit[u.target].inUse;
    const int myShots = BestShots(unit);
    const bool engineer = IsEngineerClass(unit);
    if (engineer) HoldAtDemolition(unit);
    const int N = NearestEnemyDistance(unit);
    const int V = CountSpottedEnemies(unit);
    int16_t nearest = -1;
    int dv = FindNearestEnemyUnit(unit, &nearest);
    // A hidden unit with an enemy within 3 hexes counts that enemy one hex further off, which
    // loosens the holds: at 3 hexes the dv < 4 hold no longer applies.
    if (gLoc[unit].hidden && N < 4) ++dv;

    // Holds.
    const int rawLimit = gScenario.turnLimit, turn = gScenario.turn;
    if (myShots < 2 && dv < 3 && R(99) < 80) u.aiOrdered = 1;
    const bool listA =
        Is(cls, {4,   19,  29,  32,  45,  48,  54,  55,  56,  57,  58,  63,  80,  81,
                 82,  94,  101, 109, 143, 144, 147, 149, 164, 168, 176, 177, 193, 194,
                 203, 221, 222, 228, 229, 234, 235, 241, 242, 243, 248, 249, 254});
    // These classes are all in listA too. With an enemy within 5 they hold until 80% of the turn
    // limit, turn 16 of 21, and after that on about half the rolls. The rest of listA hold when
    // they see an enemy, or usually when one is adjacent.
    const bool listB = Is(cls, {4,   29,  45,  48,  54,  55,  56,  57,  63,  109, 143, 144, 147,
                                149, 164, 176, 177, 193, 194, 229, 235, 242, 243, 249, 254});
    if (listA && dv <= 5) {
        if (listB) {
            if (turn <= ExtendedFraction(0.8) * rawLimit || R(100) <= 50) u.aiOrdered = 1;
        } else if ((dv < 2 && R(100) > 20) || V > 0) {
            u.aiOrdered = 1;
        }
    }
    if (!listA && dv < 4 && ExtendedFraction(0.6) * rawLimit > turn && R(100) > 40) u.aiOrdered = 1;

    // Obstacles and the headquarters.
    if (engineer && ObstacleMarked(x, y)) {
        // An engineer standing on a marked obstacle stays there and the call ends.
        u.aiOrdered = 1;
        return false;
    }
    if (engineer && !u.aiOrdered)
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx = 0, ny = 0;
            StepHexInDirection(d, 1, static_cast<int16_t>(x), static_cast<int16_t>(y), &nx, &ny);
            if (!ObstacleMarked(nx, ny)) continue;
            FaceHex(unit, nx, ny);
            // On most rolls the engineer stops, facing the obstacle. Otherwise it looks at no
            // further neighbours and moves on as other units do.
            if (R(99) <= 90) {
                u.aiOrdered = 1;
                return false;
            }
            break;
        }
    if (cls == 55 && gLoc[unit].hidden && N <= 20) {
        u.aiOrdered = 1;
        return false;
    }

    // Firing from the move.
    int dT = 222;
    // When this block is skipped dT stays 222, which the later rules read as no target near:
    // waypoints are allowed and closing with the target is not.
    if (targetUnit && myShots >= 1 && !onWater && !Is(cls, {41, 42, 48, 60, 61})) {
        const int16_t t = u.target;
        dT = UnitDistance(unit, t);
        const int tc = Category(t);
        const bool infantry = cat == UNIT_CATEGORY_INFANTRY;
        // Fire control sets the reach: with fireControl 4 the target must be less than 22 hexes
        // away.
        if (tc == UNIT_CATEGORY_ARMOUR && !IsAirFirerClass(gUnit[t].unitClass) && mt != MOVE_FOOT &&
            dT < 3 * u.fireControl + 10 && ArmourShot(unit, t, dT))
            return false;
        // Within 3 hexes infantry also fires at category 3, which other units leave alone.
        if ((!infantry && dT < 4 && tc > 3) || (infantry && dT < 4 && tc >= 3)) {
            AreaFire(unit);
            return false;
        }
    }

    // Where to go.
    int crewX = -1, crewY = -1;
    // A crew whose vehicle stands abandoned gets that hex as its fallback destination. Any other
    // crew has none, and returns false below unless an earlier rule has picked a place.
    if (crew) {
        const int16_t v = u.crewLink;
        if (UnitIndexValid(v) && gUnit[v].status == UNIT_STATUS_ABANDONED) {
            crewX = gLoc[v].x;
            crewY = gLoc[v].y;
        } else {
            UpdateMoraleState(unit, 99);
        }
    }
    const int L = EffectiveLimit();
    const int nearEdge = E == 0 ? gMaxX - 1 : 1; // the far edge's last column
    int destX = -1, destY = -1;
    bool chosen = false;
    // Setting chosen shuts out the later rules, so their order is their priority.
    const auto go = [&](int cx, int cy) {
        destX = cx;
        destY = cy;
        chosen = true;
    };
    if (Is(cls, {53, 204, 205})) {
        if (Carries(unit))
            AiMoveTransportHelicopter(unit);
        else if (!IsArmedHelicopter(unit))
            go(E == 0 ? 5 : gMaxX - 5, 5 + R(gMaxY - 10));
    }
    // The carrier with its boat aims one column forward, or six on every third turn, and skips the
    // remaining rules.
    if (!chosen && river && cls == UNIT_CLASS_BARGE_CARRIER && u.carriesBoat == 1) {
        const int by = turn % 3 == 0 ? 6 : 1;
        return MoveUnitOneHex(static_cast<int16_t>(E == 0 ? x + by : x - by),
                              static_cast<int16_t>(y), unit, 1, 1, 1, 0) != 0;
    }
    // An empty barge or hovercraft turns back to the home side, class 46 stopping further out than
    // the others.
    if (!chosen && gBeach == 1 && (mt == MOVE_BARGE || cls == UNIT_CLASS_HOVERCRAFT) &&
        !Carries(unit)) {
        if (cls == 46)
            go(MapColumn(E == 0 ? 35 : 65), y);
        else
            go(MapColumn(E == 0 ? 10 : 90), y);
    }
    if (!chosen && river &&
        ((mt == MOVE_BARGE && !Carries(unit)) ||
         (cls == UNIT_CLASS_BARGE_CARRIER && u.carriesBoat != 1)))
        go(MapColumn(E == 0 ? 10 : 90), y);
    // The formation's waypoints take over only with no enemy within 5 and no target within 3.
    if (!chosen && FormationWaypointSet(f, 0) && dT > 3 && !onWater && !crew && N > 5)
        return WaypointMove(unit, f);
    if (!chosen && river && mt == MOVE_BOAT && Carries(unit)) {
        go(nearEdge, y);
        if (unit == h)
            AssignSmokeMission(unit, static_cast<int16_t>(E == 0 ? x + 20 : x - 20),
                               static_cast<int16_t>(y));
    }
    if (!chosen && onWater && u.waterSpeed) go(nearEdge, y);
    if (!chosen && mt == MOVE_BARGE && Carries(unit)) go(nearEdge, y);
    if (!chosen && river && !clear && gScenario.mission[gLoc[unit].side & 1] <= MISSION_ADVANCE &&
        (mt == MOVE_AT_WHEEL || mt == MOVE_TRACK) && cls != UNIT_CLASS_HOVERCRAFT &&
        u.waterSpeed == 0 && u.carriesBoat == 0)
        return BargeStep(unit);
    // Before 65% of the limit, about half the time, a unit closes with a target less than 10 hexes
    // away that has no artillery counted against it.
    if (!chosen && targetUnit && dT < 10 && u.chqLink > 0 && myShots > 0 && mt != MOVE_BARGE &&
        mt != MOVE_BOAT && turn < ExtendedFraction(0.65) * L &&
        gUnit[u.target].aiArtilleryCount == 0 && gUnit[u.target].status <= UNIT_STATUS_ROUTED &&
        RandomOneToN(6) > 3 && !crew)
        go(gLoc[u.target].x, gLoc[u.target].y);
    if (!chosen && UnitIndexValid(h) && h != unit && !crew && N > 5 && !river &&
        gUnit[h].status <= UNIT_STATUS_PINNED && gUnit[h].speed > 0 && u.speed > 0 &&
        !u.aiBoardedBarge && turn > 6 && turn < ExtendedFraction(0.65) * L && mt != MOVE_BARGE &&
        mt != MOVE_BOAT) {
        // A unit without a radio rejoins from 5 hexes away, but only before it has moved; from 10
        // hexes away a unit goes back with up to two hexes already moved.
        const bool rule1 = dHQ >= 5 && dHQ <= 98 && u.hexesMoved == 0 && !u.radio;
        const bool rule2 = dHQ >= 10 && dHQ <= 98 && u.hexesMoved < 3;
        if (rule1 || rule2)
            go(gLoc[hAt].x < 0 ? x : gLoc[hAt].x, gLoc[hAt].y < 0 ? y : gLoc[hAt].y);
    }
    if (!chosen) {
        if (crew || u.speed == 0 || u.status >= UNIT_STATUS_RETREATING) {
            if (crewX < 0) return false;
            destX = crewX;
            destY = crewY;
        } else {
            const int k = ChooseUnitObjective(unit);
            if (k <= 98) {
                destX = gScenario.vhX[k];
                destY = gScenario.vhY[k];
            } else {
                destX = FarEdgeColumn(gLoc[unit].side);
                destY = y;
                if (k == OBJECTIVE_AI_DEST && u.aiDestX != 0) {
                    destX = u.aiDestX;
                    destY = u.aiDestY;
                } else if (k == OBJECTIVE_NONE && u.aiDestY > 0) {
                    destY = u.aiDestY;
                }
            }
            // A goal more than 10 columns off is replaced by the midpoint on the unit's own row:
            // from column 10 to 50 that is column 30. If it is water, the point slides on away
            // from the unit to the first dry column, stopping short of the map's edge.
            if (std::abs(destX - x) > 10) {
                destY = y;
                const int half = (x + destX) / 2;
                const int dir = half < x ? -1 : 1;
                destX = half;
                while ((HexAt(destX, destY)->flags & HEX_WATER) && destX + dir > 2 &&
                       destX + dir < gMaxX - 2)
                    destX += dir;
            }
        }
    }
    destX = std::clamp(destX, 0, gMaxX - 1);
    destY = std::clamp(destY, 0, gMaxY - 1);

    // The path step.
    if (!clear && !onWater && mt != MOVE_BARGE && mt != MOVE_BOAT && cls != 48 &&
        (!river || (cat == UNIT_CATEGORY_ARMOUR && !u.carriesBoat))) {
        const int n = FindHexPath(unit, 32000, static_cast<int16_t>(x), static_cast<int16_t>(y),
                                  static_cast<int16_t>(destX), static_cast<int16_t>(destY));
        // The headquarters lays waypoints for its formation 15, 25 and 35 steps along its path. A
        // path of 30 steps sets the first two, from entries 15 and 5, and leaves the third as it
        // was.
        if (n > 15 && unit == h) {
            gWay[f][0] = {gPathSteps[n - 15].x, gPathSteps[n - 15].y};
            if (n > 25) gWay[f][1] = {gPathSteps[n - 25].x, gPathSteps[n - 25].y};
            if (n > 35) gWay[f][2] = {gPathSteps[n - 35].x, gPathSteps[n - 35].y};
            if (turn == 3 || turn == 5) return false;
        } else if (n > 1) {
            destX = gPathSteps[n - 1].x;
            destY = gPathSteps[n - 1].y;
            const int16_t o = FindLiveUnitAtHex(destX, destY);
            // If a friend stands on the first hex of the path the unit aims at the second; n > 1
            // guarantees there is one.
            if (o >= 0 && gUnit[o].side == u.side) {
                destX = gPathSteps[n - 2].x;
                destY = gPathSteps[n - 2].y;
            }
        } else if (n == 0) {
            // No path means no move. A path of a single step leaves the destination as it is.
            return false;
        }
    }
    // This is where the holds set above take effect on the plain step.
    if ((destX == x && destY == y) || u.aiOrdered) return false;
    const bool r = Step(unit, destX, destY, 1, 0);
    if (r) ResetOpFireFilter(unit);
    return r;
}

// Checks the formation and waypoint numbers before reading gWay, so callers may pass a formation
// that isn't valid. Zero, negative and off-map coordinates all count as unset.
bool FormationWaypointSet(int f, int k) {
    return FormationIndexValid(f) && k >= 0 && k < WAYPOINTS_PER_FORMATION && gWay[f][k].x > 0 &&
           gWay[f][k].y > 0 && gWay[f][k].x < gMaxX && gWay[f][k].y < gMaxY;
}
