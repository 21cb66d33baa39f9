// The computer's deployment (see computer_player.h and computer_deployment.h). The bands, columns
// and rows of each formation come from the side's mission and home edge; every draw comes from
// the one random source in the order written.
#include "ai/computer_deployment.h"

#include <algorithm>
#include <initializer_list>

#include "ai/ai_rolls.h"
#include "ai/computer_player.h"
#include "ai/computer_turn.h"
#include "ai/deployment_corrections.h"
#include "ai/fire_plans.h"
#include "ai/fortifications.h"
#include "ai/hex_path.h"
#include "ai/unit_facts.h"
#include "battle/dig_in.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/reinforcements.h"
#include "battle/unit_queries.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/deployment_zone.h"
#include "screens/formation_placement.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"

// Places a computer side's formations on the map and decides which units arrive later.
// DeployComputerSide fixes a line column, a row band and a step towards the home edge, then sends
// each formation either to a strip at the map's edge or, through the shared cursor, to a spot
// behind the line. Corrections follow, then late arrivals, then moves off forbidden hexes. The
// occupancy map is shared by these steps and must be rebuilt after units move. The two row arrays
// outlive the deployment, as the fire plans aim by them.
int16_t gDeployRowMin[2] = {0, 0};
int16_t gDeployRowMax[2] = {0, 0};

// Zero stands for no band drawn; PlanArtilleryUnitFire puts its own default rows in its place.
void ResetDeploymentRows() {
    for (int side = 0; side < 2; ++side) gDeployRowMin[side] = gDeployRowMax[side] = 0;
}

namespace {

using ai_rolls::Is;
using ai_rolls::R;
using ai_rolls::R1;

constexpr int HQ_CLASS = 55;
// Stored in stateCode once a formation is placed as support, so later passes send it the same way.
constexpr int SUPPORT_SETTING = 9;
// DeployFormationNear places at most this many units of a formation and leaves any others where
// they are.
constexpr int MAX_SPREAD_UNITS = 10;
constexpr int ATTEMPT_LIMIT = 999;

using unit_facts::Category;

// Returns 0 without a valid headquarters unit, although 0 also occurs as a class number in the
// lists below.
int FormationClass(int f) {
    const int hq = gForm[f].hqUnit;
    return UnitIndexValid(hq) ? gUnit[hq].unitClass : 0;
}

bool Placeable(int unit) {
    const UnitRec& u = gUnit[unit];
    return u.inUse && !u.offMap && !u.offMapSupport && u.carrier < 0 &&
           u.status <= UNIT_STATUS_ROUTED;
}

// Raises the count of the new hex but does not lower that of the old one. A caller that moves a
// unit must do that itself, as StepSideOffWaterAndMines does, or have the occupancy map rebuilt
// afterwards.
void Place(int16_t unit, int x, int y, int facing) {
    SetObjectLocation(unit, static_cast<int16_t>(x), static_cast<int16_t>(y));
    if (HexOnMap(x, y))
        gHexOccupancy[HexIndex(x, y)] = AddSaturated(gHexOccupancy[HexIndex(x, y)], 1);
    gLoc[unit].height = 0;
    gLoc[unit].hullFacing = static_cast<int16_t>(facing);
    gUnit[unit].hullAngle = HexDirectionDegrees(static_cast<int16_t>(facing));
    if (Category(unit) != UNIT_CATEGORY_INFANTRY)
        gLoc[unit].turretFacing = static_cast<int16_t>(facing);
}

// Infantry and support accept any ground. Other categories refuse woods, buildings, mud and
// impassable hexes, and armour refuses swamp as well.
bool Rejected(int unit, int x, int y) {
    const uint32_t f = HexAt(x, y)->flags;
    const int cat = Category(unit);
    if (cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_SUPPORT) return false;
    if (f & (HEX_WOOD_BUILDING | HEX_IMPASSABLE | HEX_MUD | HEX_STONE_BUILDING)) return true;
    return cat == UNIT_CATEGORY_ARMOUR && (f & HEX_SWAMP);
}

// Helicopters wait at the home edge: transports with their passengers from about mid-battle
// (empty ones later), attack helicopters (some of them, all of a defender's) a turn earlier.
void HoldBackHelicopters(int side, int m) {
    const int col = gScenario.homeEdge[side] ? gMaxX - 2 : 1;
    const int base = gMaxY / 2 + R(12) - R(12);
    const int limit = gScenario.turnLimit;
    // With a limit of 30 turns the draw gives 10 to 23 and is capped at 20. The lower bound of 2
    // covers short battles, where limit - 10 may be zero or less.
    int t = std::max(
        2, std::min(static_cast<int>(R(9) + ExtendedFraction(0.5) * limit - R(6)), limit - 10));
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.status > UNIT_STATUS_ROUTED) continue;
        const int row = std::clamp(base + R(12) - R(12), 1, gMaxY - 2);
        if (Is(u.unitClass, {53, 204, 205})) {
            Place(i, col, row, gLoc[i].hullFacing);
            // A transport with passengers comes on turn t, an empty one 6 to 14 turns later.
            SetReinforcementArrival(i, static_cast<int16_t>(col), static_cast<int16_t>(row),
                                    static_cast<int16_t>(u.loadLink >= 0 ? t : t + 6 + R(9)));
        } else if (Is(u.unitClass, {203, 221, 222}) && (R(99) > 66 || m == MISSION_DEFEND)) {
            Place(i, col, row, gLoc[i].hullFacing);
            // The lowered t stays in force for the helicopters after this one, transports
            // included: 12 becomes 9, then 6, then 3.
            if (gWideRiver == 1 || R(99) > 75) t = std::max(3, t - 3);
            SetReinforcementArrival(i, static_cast<int16_t>(col), static_cast<int16_t>(row),
                                    static_cast<int16_t>(t - 1));
        }
    }
}

} // namespace

// A defender's forward formations stand near the line, closest in a river crossing or on a
// beach for the classes that hold the front; the rest stand well back. The chances of the lists
// are rolled where a list reaches the formation's class.
bool IsDefenderForwardFormation(int hc, int cat) {
    // The answer can differ between two calls for the same formation, so a caller needs to ask
    // once and keep the result. Class 6 that fails its own roll still gets the even chance of
    // armour if it belongs to that category.
    if (cat == UNIT_CATEGORY_INFANTRY) return true;
    if (hc == 6 && R1(5) > 1) return true;
    if (Is(hc, {157, 2, 45, 235, 242, 249, 143, 147, 4, 176, 177, 144})) return true;
    if (cat == UNIT_CATEGORY_ARMOUR && R1(2) == 1) return true;
    return Is(hc, {206, 207, 208, 209, 194, 254, 149, 63, 229, 243, 58, 11, 213, 193, 0, 212});
}

// Asked only for forward formations at a crossing. Class 209 passes its own roll two times in
// three, and armour outside the lists has an even chance.
bool IsFrontClass(int hc, int cat) {
    if (Is(hc, {6, 157, 2, 206, 212, 213, 207, 208})) return true;
    if (hc == 209 && R1(3) > 1) return true;
    if (Is(hc, {45, 235, 242, 249, 143, 147, 164, 144})) return true;
    if (cat == UNIT_CATEGORY_ARMOUR && R1(2) == 1) return true;
    return Is(hc, {0, 193, 4, 194, 254, 149, 176, 177, 63, 229, 243, 58, 11});
}

// Counts columns from the line towards the home edge. Away from a crossing forward formations get
// 0 to 28; at one, front classes get 1 to 9 and others 1 to 17. The rest, and all formations from
// the side's 80th on, get 8 to 46.
int DefenderColumnOffset(int hc, int cat, int j, bool crossing) {
    const bool forward = IsDefenderForwardFormation(hc, cat);
    if (forward && j < 80 && !Is(hc, {5, 200, 201, 202, 255, 152})) {
        if (!crossing) return R(15) + R(15);
        return IsFrontClass(hc, cat) ? R(5) + R1(5) : R(10) + R1(8);
    }
    return 8 + R(30) + R(10);
}

// Pulls a column that lies beyond line u back to it or up to two columns behind it, and leaves
// other columns alone. The limit is rolled anew at each step: from 34 with u = 30 and home edge 0
// the walk ends at 28, 29 or 30.
int KeepBehindLine(int x, int u, int homeEdge) {
    if (homeEdge == 0 && x > u) {
        do {
            --x;
        } while (x > 1 && x > u - R(3));
    } else if (homeEdge != 0 && x < u) {
        do {
            ++x;
        } while (x < gMaxX - 2 && x < u + R(3));
    }
    return x;
}

void DeployFormationNear(int16_t formation, int homeEdge, int u, int mission) {
    if (!FormationIndexValid(formation)) return;
    // The cursor carries the wanted position in, so it is held inside the map border before
    // anything is spread around it.
    gCursorX = static_cast<int16_t>(std::clamp<int>(gCursorX, 1, gMaxX - 2));
    gCursorY = static_cast<int16_t>(std::clamp<int>(gCursorY, 1, gMaxY - 2));
    const int F = homeEdge == 0 ? 0 : 3;
    // The first placeable unit decides the category for the whole formation; with none, infantry
    // is assumed.
    int c = UNIT_CATEGORY_INFANTRY;
    for (int i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].formation == formation && Placeable(i)) {
            c = Category(i);
            break;
        }
    const bool attacker = mission < 2;
    // Attackers other than guns and support, and one in three of a defender's armour formations,
    // are set down as a block at the cursor. The rest are spread unit by unit below.
    if ((attacker && c != UNIT_CATEGORY_GUN && c != UNIT_CATEGORY_SUPPORT) ||
        (!attacker && c == UNIT_CATEGORY_ARMOUR && R(3) == 1)) {
        DeployFormationAtCursor(formation);
        return;
    }
    int placed = 0;
    for (int16_t i = 0; i < MAX_UNITS && placed < MAX_SPREAD_UNITS; ++i) {
        if (gUnit[i].formation != formation || gUnit[i].side != gForm[formation].side ||
            !Placeable(i))
            continue;
        int x = gCursorX, y = gCursorY;
        // The spread widens with each try. A defender's first try stays within 2 columns and 4
        // rows of the cursor, its 21st within 22 and 24.
        for (int k = 0; k < ATTEMPT_LIMIT; ++k) {
            if (attacker) {
                x = gCursorX + R(k + 2) - R(k + 2);
                y = gCursorY + R(k + 3) - R(k + 3);
            } else {
                x = gCursorX + R(k + 3) - R(k + 3);
                y = gCursorY + R(k + 5) - R(k + 5);
            }
            // The first unit placed goes 2 to 4 columns further towards the home edge unless it is
            // of the headquarters class.
            if (placed == 0 && gUnit[i].unitClass != HQ_CLASS)
                x += homeEdge == 0 ? -(R1(3) + 1) : R1(3) + 1;
            // Bad ground, mines and occupied hexes are refused for the first 25 tries. After that
            // only the map border is, so that a crowded area does not leave the unit without a
            // place.
            if (k < 25 && Rejected(i, x, y)) continue;
            if (k < 25 && GetHexPlane(gMine, x, y)) continue;
            x = std::clamp(x, 1, gMaxX - 2);
            y = std::clamp(y, 2, gMaxY - 4);
            const bool taken = FindLiveUnitAtHex(x, y) >= 0;
            x = std::clamp(KeepBehindLine(x, u, homeEdge), 1, gMaxX - 2);
            if (taken && k < 25) continue;
            if (IsHexOnMapBorder(static_cast<int16_t>(x), static_cast<int16_t>(y))) continue;
            break;
        }
        Place(i, x, y, F);
        ++placed;
        // About a quarter of a defender's units, armour other than class 0 excepted, have their
        // hull angle turned one direction aside: from 0 to 1 or 5, from 3 to 2 or 4. The stored
        // hullFacing stays straight.
        if (!attacker && R1(4) == 1 &&
            (Category(i) != UNIT_CATEGORY_ARMOUR || gUnit[i].unitClass == 0))
            gUnit[i].hullAngle = HexDirectionDegrees(
                static_cast<int16_t>(R1(2) == 1 ? (F == 3 ? 2 : 1) : (F == 3 ? 4 : 5)));
    }
}

// Picks a strip along a map edge and gives each unit the cheapest free hex in it. Units are
// handled in index order, and the headquarters narrows the strip for those after it.
void PlaceSupportFormation(int16_t formation, int mode) {
    if (!FormationIndexValid(formation)) return;
    const int s = gForm[formation].side & 1;
    const int ms = gScenario.mission[s];
    if (gBeach == 1 && ms == MISSION_ASSAULT) return;
    const int W = gMaxX, H = gMaxY, home = gScenario.homeEdge[s] ? 1 : 0;
    gForm[formation].reactionTurn = static_cast<uint8_t>(R(9));
    // A defender reacts from about mid-battle: a limit of 30 turns gives 16 to 21, where an
    // attacker has 0 to 8.
    if (ms >= 2)
        gForm[formation].reactionTurn = static_cast<uint8_t>(
            static_cast<int>(R(6) + ExtendedFraction(0.5) * gScenario.turnLimit + 1));
    const int hc = FormationClass(formation);
    // h names the strip: 0 the lowest rows, 2 the highest rows, 1 the highest columns and 3 the
    // lowest columns. The listed classes go to the column strip at their home edge, the others
    // draw among 0 to 2.
    int h = Is(hc, {16,  30,  151, 236, 137, 245, 21,  9,   31,  130, 5,  38,
                    133, 196, 200, 201, 202, 255, 152, 154, 252, 181, 184}) ||
                    (hc == 22 && ms < 2)
                ? 1
                : R(3);
    if (home == 0 && h == 1) h = 3;
    if (mode == 1 && h == 1) h = 2;
    int xa, xb, ya, yb;
    if (h == 0 || h == 2) {
        // With 64 columns these strips cover columns 3 to 18 for home edge 0 and 44 to 59 for the
        // other, as the scan stops before xb.
        xa = home == 0 ? std::max(1, TruncatedProduct(W, 0.05)) : TruncatedProduct(W, 0.7);
        xb = home == 0 ? TruncatedProduct(W, 0.3) : TruncatedProduct(W, 0.94);
        ya = h == 0 ? 1 : H - 10;
        yb = h == 0 ? 10 : H - 2;
    } else {
        xa = h == 1 ? W - 7 : 3;
        xb = h == 1 ? W - 2 : 9;
        ya = 12;
        yb = H - 12;
    }
    xa = std::clamp(xa, 1, W - 2);
    xb = std::clamp(xb, 2, W - 3);
    const bool heavy = Is(hc, {21, 16, 30,  152, 9,   151, 236, 137, 245, 184,
                               38, 39, 133, 200, 201, 202, 255, 5,   31,  130});
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        if (gUnit[i].formation != formation || gUnit[i].side != s || gUnit[i].men == 0 ||
            !Placeable(i))
            continue;
        // A refused hex costs 222 and cannot beat the starting 98. If nothing qualifies, bx stays
        // 0 and the unit is left where it was.
        int best = 98, bx = 0, by = 0;
        for (int x = xa; x < xb; ++x)
            for (int y = std::max(ya, 1); y < std::min(yb, H - 1); ++y) {
                const int at = HexIndex(x, y);
                if (gHexOccupancy[at] != 0 || gMine[at] != 0) continue;
                int cost = GetHexMoveCost(static_cast<int16_t>(x), static_cast<int16_t>(y), i, 0);
                const uint32_t f = HexAt(x, y)->flags;
                // The listed heavy classes also refuse hexes that cost less than 2 to enter;
                // vehicles also refuse streams and buildings.
                if ((heavy && cost < 2) || (f & (HEX_WATER | HEX_IMPASSABLE)) ||
                    (gUnit[i].isVehicle &&
                     (f & (HEX_STREAM | HEX_WATER | HEX_STONE_BUILDING | HEX_WOOD_BUILDING))))
                    cost = 222;
                // An equally cheap hex replaces the current one only once in 150 rolls, so units
                // mostly take the first cheap hex of the scan, from the lowest column up.
                if (cost < best || (cost == best && R(300) < 2)) {
                    best = cost;
                    bx = x;
                    by = y;
                }
            }
        if (bx <= 0 || by <= 0) continue;
        int facing = 3 * home;
        if (h == 0) facing = home == 0 ? 1 : 2;
        if (h == 2) facing = home == 0 ? 5 : 4;
        // Place raises the occupancy count, which keeps the next unit of the loop off this hex.
        Place(i, std::min(bx, W - 1), std::min(by, H - 1), facing);
        // Once the headquarters stands, the units after it search only close around it: a
        // headquarters at column 20 leaves columns 17 to 22.
        if (i == gForm[formation].hqUnit) {
            if (h == 0 || h == 2) {
                xa = std::clamp(bx - 3, 1, W - 2);
                xb = std::clamp(bx + 3, 2, W - 3);
            } else {
                ya = by - 3;
                yb = by + 3;
            }
        }
    }
    // Listed classes of an attacker may react from the start, unless their turn is set to never.
    if (ms < 2 && Is(hc, {11,  12,  29,  32,  45,  235, 242, 249, 58,  2,   63,  229, 243,
                          82,  88,  94,  228, 234, 241, 248, 101, 108, 131, 132, 143, 147,
                          150, 164, 165, 168, 204, 221, 222, 203, 206, 207, 212, 213}) &&
        gForm[formation].reactionTurn != REACTION_TURN_NEVER)
        gForm[formation].reactionTurn = 0;
}

namespace {

// Every unit of the side standing on water (amphibious assaulters apart) or a mine steps one
// column toward its home edge at a time, at most 50 steps, while it stays inside the map.
void StepSideOffWaterAndMines(int side, int g) {
    const bool assault = gScenario.mission[side & 1] == MISSION_ASSAULT;
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.carrier >= 0 || u.airborne || gLoc[i].x < 0) continue;
        int x = gLoc[i].x;
        const int y = gLoc[i].y;
        // Water is acceptable only to a unit with a water speed whose side is assaulting; a mine
        // is acceptable to none.
        const auto bad = [&](int cx) {
            const bool water = (HexAt(cx, y)->flags & HEX_WATER) && !(u.waterSpeed && assault);
            return water || GetHexPlane(gMine, cx, y) != 0;
        };
        // Toward the home edge first; when the water reaches the border, the other way.
        for (const int dir : {g, -g}) {
            // Each direction starts from the unit's own hex, not from where the first walk ended.
            x = gLoc[i].x;
            for (int step = 0; step < 50 && bad(x); ++step) {
                const int next = x + dir;
                if (next < 2 || next > gMaxX - 2) break;
                x = next;
            }
            if (!bad(x)) break;
        }
        // With no good hex either way the unit stays where it is.
        if (bad(x)) x = gLoc[i].x;
        if (x != gLoc[i].x) {
            // Place only adds to the new hex, so the old hex gives up its count here, without
            // passing below zero.
            uint8_t& c = gHexOccupancy[HexIndex(gLoc[i].x, y)];
            c = c ? c - 1 : 0;
            Place(i, x, y, gLoc[i].hullFacing);
        }
    }
}

// The corrections after the formations stand: crowding, barges, carriers, the defender's
// screen, the edge rows, water and the deployment line.
void CorrectDeployment(int side, int m) {
    const bool attacker = m < 2;
    SpreadStackedUnits(side);
    // Each unit is moved in turn, so the later passes let the earlier ones respond to hexes taken
    // or freed since. A beach attacker is left out of this loop.
    for (int pass = 0; pass < 3; ++pass)
        for (int16_t i = 0; i < MAX_UNITS; ++i) {
            const UnitRec& u = gUnit[i];
            if (!u.inUse || u.side != side || u.carrier >= 0 || u.status > UNIT_STATUS_ROUTED ||
                u.men == 0 || gLoc[i].x < 0 || u.offMap || u.offMapSupport)
                continue;
            if (gBeach == 1 && attacker) continue;
            if (gUnitClassMoveType[u.unitClass] == MOVE_BARGE)
                PlaceBargeOnDeepWater(i);
            else
                MoveToBestAdjacentHex(i);
            if (attacker) PairCarrierWithPassengers(i, side);
        }
    LoadSideIntoTransports(static_cast<int16_t>(side), attacker ? 1 : 0, attacker ? 0 : 1);
    if (!attacker) PlaceDefenderScreen();
    DigInSideUnits(side);
    SpreadStackedUnits(side);
    // The steps above move units about, so the counts are taken afresh for what follows.
    BuildHexOccupancyMap(static_cast<int16_t>(side));
}

} // namespace

// Works from the line column u and the step g, which points to the home edge; a formation's column
// is u plus g times its distance from the line. The random draws depend on this order of steps, so
// moving one changes the deployments that follow it.
void DeployComputerSide(int side) {
    if (side < 0 || side > 1) return;
    gCurrentSide = static_cast<int16_t>(side);
    BuildHexOccupancyMap(static_cast<int16_t>(side));
    const int W = gMaxX, H = gMaxY;
    const int m = gScenario.mission[side] & 3;
    const bool attacker = m < 2;
    const bool river = gWideRiver == 1 && gMapFlags[10] == 0;
    const int home = gScenario.homeEdge[side] ? 1 : 0;
    // A defender's line is the middle of the map. An attacker's lies a quarter in from its home
    // edge, or about two fifths at a wide river: 64 columns give 16 or 48, and 25 or 38 with the
    // river.
    int u = W / 2;
    if (attacker) {
        u = home == 0 ? TruncatedProduct(W, river ? 0.4 : 0.25)
                      : TruncatedProduct(W, river ? 0.6 : 0.75);
    }
    int rMin = 1, rMax = H - 1;
    if (m == MISSION_ASSAULT) {
        // A beach assault always gets a window of 26 rows. Elsewhere that happens one time in
        // three, half of the map's height is chosen two times in nine, and otherwise the full
        // height stays.
        if (gBeach == 1 || R1(3) == 1) {
            rMin = R(H - 26) + 1;
            rMax = std::min(rMin + 25, H - 1);
        } else if (R1(3) == 1) {
            if (R1(2) == 1) {
                rMin = 2;
                rMax = static_cast<int>(ExtendedFraction(0.5) * H - (R(8) + R(8)));
            } else {
                rMin = static_cast<int>(R(8) + R(8) + ExtendedFraction(0.5) * H);
                rMax = H - 2;
            }
        }
    } else if (m == MISSION_ADVANCE && R1(4) == 1) {
        if (R1(3) == 1) {
            rMin = R(H - 26) + 1;
            rMax = std::min(rMin + 25, H - 1);
        } else if (R1(2) == 1) {
            rMin = 5;
            rMax = static_cast<int>(ExtendedFraction(0.6) * H - (R(8) + R(8)));
        } else {
            rMin = static_cast<int>(R(8) + R(8) + ExtendedFraction(0.4) * H);
            rMax = H - 5;
        }
    }
    // The band is saved before the block below may narrow it, so the fire plans that read these
    // arrays see the band first drawn.
    gDeployRowMin[side] = static_cast<int16_t>(rMin);
    gDeployRowMax[side] = static_cast<int16_t>(rMax);
    if ((gControlMode == side || gControlMode == CONTROL_BOTH_COMPUTER) &&
        gScenario.mission[0] != gScenario.mission[1] && m <= 1 && R(99) > 33) {
        // The attack gathers within 10, 15 or 20 rows of one vhY entry, and the fire schedules get
        // the same rows. A row of 30 and X = 15 give rows 15 to 45.
        const int t = R(21);
        int X = 10;
        if (R(99) > 30) X += 5;
        if (R(99) > 50) X += 5;
        rMin = std::max(1, gScenario.vhY[t] - X);
        rMax = std::min(H - 2, gScenario.vhY[t] + X);
        PlanAiFireSchedules(side, gScenario.vhY[t], rMin, rMax);
    }
    const int g = home == 0 ? -1 : 1;
    // The line gives up the middle column. A defender at a river steps back once more, while on a
    // beach the net effect is forward: with 64 columns and the high home edge u goes 32, 33, 34,
    // then 30.
    if (u == W / 2) u += g;
    if (!attacker && (gWideRiver == 1 || gBeach == 1)) {
        u += g;
        if (gBeach == 1) u -= 4 * g;
    }
    if (m == MISSION_DEFEND) PlaceDefenderFortifications();
    for (int16_t i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].side == side) {
            gLoc[i].hullFacing = static_cast<int16_t>(home ? 3 : 0);
            gUnit[i].hullAngle = HexDirectionDegrees(gLoc[i].hullFacing);
        }

    // P is the row that formations of template type 1 gather around; it carries over from one
    // formation and pass to the next.
    int P = 20;
    // Pass 0 takes categories 4 and 5 with classes 11 and 48, pass 1 the rest of category 1.
    // Formations outside these three categories come up in both pass 2 and pass 3, so the last
    // pass places them anew.
    for (int k = 0; k < 4; ++k) {
        int j = 0;
        for (int16_t f = 0; f < MAX_FORMATIONS; ++f) {
            FormationRec& form = gForm[f];
            if (!form.inUse || form.side != side) continue;
            // Counted before the pass filter, so a formation has the same j in each pass.
            ++j;
            const int hq = form.hqUnit;
            if (!UnitIndexValid(hq) || gUnit[hq].offMap) continue;
            const int hc = gUnit[hq].unitClass;
            const int cat = gUnitClassCategory[hc];
            const bool pass0 = cat == 4 || cat == 5 || hc == 11 || hc == 48;
            const bool pass1 = cat == 1 && hc != 11;
            const bool pass23 = cat != 1 && cat != 4 && cat != 5;
            if ((k == 0 && !pass0) || (k == 1 && !pass1) || (k >= 2 && !pass23)) continue;
            const int tt = GetFormationTemplateType(f);
            // Class 152 goes to the support strips three times in four; the other listed classes
            // always do.
            if (form.stateCode == SUPPORT_SETTING || Is(hc, {21, 16, 9}) ||
                (hc == 152 && R1(8) > 2) ||
                Is(hc, {30, 38, 184, 137, 245, 151, 236, 133, 130, 196})) {
                if (gBeach == 1 && m == MISSION_DEFEND) continue;
                PlaceSupportFormation(f, 0);
                form.stateCode = SUPPORT_SETTING;
                continue;
            }
            // About one in seven of the remaining type 1 formations goes to an edge strip. Its
            // stateCode is not changed, so a later pass may place it differently.
            if (R(100) < 15 && cat != 3 && cat != 4 &&
                !Is(hc, {38, 0, 4, 193, 194, 254, 149, 176, 177, 144}) && tt == 1) {
                if (gBeach == 1 && m == MISSION_DEFEND) continue;
                PlaceSupportFormation(f, 1);
                continue;
            }
            int off;
            if (!attacker) {
                off = DefenderColumnOffset(hc, cat, j, river || gBeach == 1);
            } else if (cat == 4 || cat == 5 ||
                       Is(hc, {5, 153, 38, 200, 201, 202, 255, 152, 11, 32, 108})) {
                // An attacker's categories 4 and 5 stand 0 to 6 columns behind the line, category
                // 1 4 to 12, category 2 13 to 27 and the rest 7 to 21, apart from the classes
                // named in the lists.
                off = R(4) + R(4);
            } else if (cat == 2 || Is(hc, {19, 22, 30, 63, 229, 243, 57, 204, 128, 129})) {
                off = 12 + R1(8) + R(8);
            } else if (cat == 1) {
                off = 4 + R(5) + R(5);
            } else {
                off = 6 + R1(8) + R(8);
            }
            int x = u + g * off;
            if (cat == 4 && j < 60 && hc != HQ_CLASS) x = u + g * (R(6) + R(6));
            if (Is(hc, {6, 157, 158, 2, 244, 142, 146, 165}))
                x = std::clamp(x, TruncatedProduct(W, 0.25), TruncatedProduct(W, 0.75));
            if (hc == 8) x = std::clamp(x, TruncatedProduct(W, 0.15), TruncatedProduct(W, 0.85));
            if (hc == 29) x = std::clamp(x, TruncatedProduct(W, 0.3), TruncatedProduct(W, 0.7));
            if (tt == 2) x += g * (R(3) + 3);
            if (hc == HQ_CLASS) {
                // Headquarters-class formations ignore the line and stand near their home edge: 64
                // columns give 59 or 60, mirrored to 5 or 4.
                int e = static_cast<int>(ExtendedFraction(0.94) * W - R(TruncatedProduct(W, 0.03)) -
                                         R(TruncatedProduct(W, 0.04)));
                if (home == 1) {
                    x = e > W - 1 || e <= W / 2 ? W - 1 : e;
                } else {
                    x = W - e;
                    if (x < 1 || x >= W / 2) x = 1;
                }
            }
            if (attacker && gWideRiver == 1 && k > 0 && tt != 1)
                x +=
                    (hc == 48 || cat == 4 || Is(hc, {5, 200, 201, 202, 255, 153})) ? 10 * g : 3 * g;
            bool wide = false;
            int y;
            // Every tenth formation, class 8 and those not of type 1 draw a fresh row and move P
            // there. Other formations stay within 7 rows of P for an attacker and 14 for a
            // defender.
            if (tt != 1 || j % 10 == 0 || hc == 8) {
                P = rMin + R(std::max(1, rMax - rMin));
                y = P;
                // In the last pass the first 23 formations may stand outside the band; wide tells
                // the clamp below to use nearly the full height.
                if (gBeach != 1 && j < 24 && k == 3) {
                    y = 5 + R(std::max(1, H - 5));
                    P = y;
                    wide = true;
                }
            } else {
                if (Is(hc, {152, 11, 32, 108, 48, 21, 16, 9, 8, 137, 245, 151, 236, 184}) ||
                    (hc == 6 && R1(3) > 1 && !attacker))
                    P = P + R(8) - R(8);
                const int o = attacker ? 8 : 15;
                y = P + R(o) - R(o);
            }
            if (!attacker && gUnit[hq].noAutoLoad == 1 && R1(3) > 1) {
                const int t = R(21);
                // An entry with column 222 is passed over and the formation keeps its place.
                if (gScenario.vhX[t] != 222) {
                    y = gScenario.vhY[t] + R(10) - R(10);
                    x = gScenario.vhX[t] + R(6) - R(6);
                    // With a limit of 30 turns the reaction turn falls between 11 and 27.
                    form.reactionTurn = static_cast<uint8_t>(std::max(
                        0, static_cast<int>(R(9) - R(9) +
                                            ExtendedFraction(0.65) * gScenario.turnLimit)));
                }
            }
            y = wide ? std::clamp(y, 5, H - 5) : std::clamp(y, rMin, rMax);
            x = std::clamp(x, 1, W - 2);
            // DeployFormationNear takes its position from the cursor, not from parameters.
            gCursorX = static_cast<int16_t>(x);
            gCursorY = static_cast<int16_t>(y);
            DeployFormationNear(f, home, u, m);
        }
    }
    CorrectDeployment(side, m);
    // Arrivals are set after the formations stand, because they move units to the home edge or
    // take whole formations out of the opening.
    if (gScenario.scenarioFlag == 0 && IsComputerControlledSide(side)) HoldBackHelicopters(side, m);
    if (gScenario.scenarioFlag == 0) DelayArmourFormations(side);
    HoldBackReinforcements();
    StepSideOffWaterAndMines(side, g);
    for (int16_t i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && (gUnit[i].offMap || gUnit[i].offMapSupport)) RemoveObjectFromMap(i);
    // An assaulting side may keep units on the edge rows.
    if (m != MISSION_ASSAULT)
        for (int16_t i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].side == side && gLoc[i].x >= 0)
                PullUnitFromEdgeRows(i, g);
    MoveUnitsOffFlaggedHexes(side);
    ConfineSideToDeploymentZone(side, g);
    // Dug in again because the steps since CorrectDeployment may have moved units.
    DigInSideUnits(side);
    DeployDemolitionUnits(side);
    BuildHexOccupancyMap(static_cast<int16_t>(side));
}

namespace {

bool IsArmouredClass(int c) {
    return Is(c, {13, 14, 59, 102, 103, 105, 107, 131, 175}) ||
           gUnitClassCategory[c] == UNIT_CATEGORY_CARRIER;
}

bool FormationHasArmour(int f, int side) {
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.commandLevel != 0 || form.side != side) return false;
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.inUse && u.side == side && u.formation == f &&
            (IsArmouredClass(u.unitClass) || u.unitClass == 36 || u.unitClass == 37))
            return true;
    }
    return false;
}

// The formation's units wait as reinforcements for the turn, entering at (x, y); false when it
// has no armour or one of its units already waits.
bool DelayFormationAsReinforcement(int f, int x, int y, int turn, int side) {
    if (!FormationHasArmour(f, side)) return false;
    // All units are checked before one is changed, so a formation is never half delayed; one with
    // a helicopter already held back is refused too.
    for (const UnitRec& u : gUnit)
        if (u.inUse && u.formation == f && u.reinfTurn > 0) return false;
    for (int16_t i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].formation == f)
            SetReinforcementArrival(i, static_cast<int16_t>(x), static_cast<int16_t>(y),
                                    static_cast<int16_t>(turn));
    return true;
}

int HeldBackTurn(bool missionsDiffer, bool attacker) {
    const int limit = gScenario.turnLimit;
    // With a limit of 40 turns this gives 15 to 28. Under differing missions an attacker gets 8 to
    // 12, and about one defender in twelve 11 to 17.
    int t = static_cast<int>(R(9) + ExtendedFraction(0.5) * limit - R(6));
    if (missionsDiffer) {
        if (attacker)
            t = static_cast<int>(R(3) + ExtendedFraction(0.25) * limit - R(3));
        else if (R(99) > 90)
            t = static_cast<int>(R(5) + ExtendedFraction(0.33) * limit - R(3));
    }
    // The lower bound of 3 wins when limit - 10 is smaller.
    return std::max(3, std::min(t, limit - 10));
}

} // namespace

void DelayArmourFormations(int side) {
    if (side < 0 || side > 1) return;
    const bool differ = gScenario.mission[0] != gScenario.mission[1];
    // About four battles in five pass this roll; differing missions must pass it twice, which
    // leaves about two in three.
    if (R(99) > 79) return;
    if (differ && R(99) > 79) return;
    if (!(gControlMode == side || gControlMode == CONTROL_BOTH_COMPUTER)) return;
    const bool attacker = gScenario.mission[side] < 2;
    const int c = gScenario.homeEdge[side] ? gMaxX - 2 : 1;
    int row = gMaxY / 2 + R(12) - R(12);
    int turn = HeldBackTurn(differ, attacker);
    int n = 0;
    for (int f = 0; f < MAX_FORMATIONS; ++f) n += FormationHasArmour(f, side);
    if (n == 0) return;
    struct RowRec {
        int upTo, most, chance, fewest;
    };
    // The number of armour formations picks the row. Ten of them give at most 2 held back, 15
    // percent for each per sweep and at least 1 wanted.
    constexpr RowRec kRows[] = {{6, 1, 10, 0},  {12, 2, 15, 1}, {24, 4, 20, 2},
                                {39, 6, 25, 3}, {49, 8, 35, 4}, {9999, 10, 40, 5}};
    RowRec r = kRows[0];
    for (const RowRec& k : kRows)
        if (n <= k.upTo) {
            r = k;
            break;
        }
    if (differ) {
        // Halving leaves a side with six or fewer armour formations a most of 0, so no sweep runs
        // and none is held back.
        r.most /= 2;
        r.fewest = std::max(1, r.fewest / 2);
    }
    // The fewest is tested after each sweep: with a fewest of 0 one sweep still runs.
    int delayed = 0;
    // Sweeps repeat until the fewest is reached; 98 bounds them when the remaining formations
    // cannot be delayed.
    for (int sweep = 0; sweep < 98 && r.most > 0; ++sweep) {
        for (int16_t f = 0; f < MAX_FORMATIONS && delayed < r.most; ++f) {
            if (!FormationHasArmour(f, side) || R(100) >= r.chance) continue;
            if (!DelayFormationAsReinforcement(f, c, std::clamp(row, 1, gMaxY - 2), turn, side))
                continue;
            ++delayed;
            row = gMaxY / 2 + R(12) - R(12);
            // Only the first formation held back uses a turn that depends on the missions. Later
            // ones are drawn around half the turn limit, each with its own entry row.
            turn = HeldBackTurn(false, attacker);
        }
        if (delayed >= r.fewest) break;
    }
}
