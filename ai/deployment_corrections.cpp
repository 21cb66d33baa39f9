// Corrections after the computer deployed a side (see deployment_corrections.h). Draws come from
// the one random source in the order written; every search is bounded by the map or a try count.
#include "ai/deployment_corrections.h"

#include <algorithm>
#include <initializer_list>

#include "ai/ai_rolls.h"
#include "ai/computer_deployment.h"
#include "ai/computer_transports.h"
#include "ai/hex_path.h"
#include "ai/unit_facts.h"
#include "battle/dig_in.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "combat/combat_classes.h"
#include "combat/spotting_range.h"
#include "frontend/purchase_class_sets.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "shell/hex_geometry.h"
#include "shell/object_location.h"

namespace {

using ai_rolls::Is;
using ai_rolls::R;
using ai_rolls::T;

// Random or stepwise searches may meet no fit hex at all, so these limits guarantee that they end.
constexpr int EDGE_PULL_TRIES = 33;
constexpr int PLACE_TRIES = 50;

using unit_facts::Category;

bool AirDefence(int c) {
    return IsAntiAircraftFirerClass(static_cast<uint8_t>(c));
}

// There is no bounds test here, so callers make sure the hex is on the map first.
bool Water(int x, int y) {
    return (HexAt(x, y)->flags & HEX_WATER) != 0;
}

bool Bridged(int x, int y) {
    return (HexAt(x, y)->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) != 0;
}

using unit_facts::LastUnit;

// A positive add is saturated at the top of the byte. Any other value takes off exactly one,
// whatever its size, and stops at 0. Hexes off the map are ignored, so a unit without a place can
// be passed in.
void CountOn(int x, int y, int add) {
    if (!HexOnMap(x, y)) return;
    uint8_t& c = gHexOccupancy[HexIndex(x, y)];
    c = add > 0 ? AddSaturated(c, add) : static_cast<uint8_t>(c > 0 ? c - 1 : 0);
}

void Put(int16_t unit, int x, int y) {
    SetObjectLocation(unit, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Moves the unit and keeps the occupancy counts.
void MoveCounted(int16_t unit, int x, int y) {
    // The old hex must be counted down before Put, because its position is read from the record
    // that Put changes.
    CountOn(gLoc[unit].x, gLoc[unit].y, -1);
    Put(unit, x, y);
    CountOn(x, y, 1);
}

} // namespace

// Airborne units accept any hex inside the border. For the rest, mines, wire and gDragon obstacles
// rule a hex out; vehicles are also kept out of buildings, while foot units are not. Units already
// standing on the hex are not considered, so callers that care about stacking must test that
// themselves.
bool IsHexFitForUnit(int16_t x, int16_t y, int16_t unit) {
    if (!UnitIndexValid(unit) || !HexOnMap(x, y) || IsHexOnMapBorder(x, y)) return false;
    const UnitRec& u = gUnit[unit];
    if (u.airborne) return true;
    const uint32_t f = HexAt(x, y)->flags;
    const bool obstacle =
        GetHexPlane(gMine, x, y) || GetHexPlane(gDragon, x, y) || GetHexPlane(gWire, x, y);
    if (u.isVehicle) {
        // A vehicle with a water speed in an assault may start in water or a stream, so those two
        // flags are left out of its test.
        if (u.waterSpeed && gScenario.mission[u.side & 1] == MISSION_ASSAULT)
            return !obstacle && !(f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_IMPASSABLE));
        return !obstacle && !(f & (HEX_STREAM | HEX_WATER | HEX_STONE_BUILDING | HEX_IMPASSABLE |
                                   HEX_WOOD_BUILDING));
    }
    return !obstacle && !(f & (HEX_STREAM | HEX_WATER));
}

// The count includes the asking unit when it stands on the hex. Border hexes give 0 even when
// occupied.
int16_t CountUnitObjectsAtHex(int16_t, int16_t x, int16_t y) {
    if (!HexOnMap(x, y) || IsHexOnMapBorder(x, y)) return 0;
    int16_t n = 0;
    for (int i = 0; i < LastUnit(); ++i)
        if (gLoc[i].x == x && gLoc[i].y == y) ++n;
    return n;
}

// Starts from -50 and adds for cover and height. A unit that is not air defence, on a rough hex
// with trees at height 2 holding one unit, gets -50 + 25 + 15 + 10 - 5 = -5. Unusable cases return
// fixed values far below that base. An airborne, carried or off-map unit gets the same value for
// every inner hex, so a comparison between such hexes never moves it.
int16_t ScoreDeploymentHex(int16_t unit, int16_t x, int16_t y) {
    if (!HexOnMap(x, y) || IsHexOnMapBorder(x, y)) return -333;
    const UnitRec& u = gUnit[unit];
    if (u.airborne) return -332;
    if (u.carrier >= 0) return -331;
    if (u.offMap) return -330;
    const HexRec& h = *HexAt(x, y);
    if (h.height < 0) return -222;
    const int c = u.unitClass;
    int s = -50;
    if (h.flags & HEX_ROUGH) s += 25;
    if ((h.flags & HEX_TREES) && !AirDefence(c)) s += 15;
    if (h.flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) {
        if (u.isVehicle) return -150;
        s += AirDefence(c) ? 5 : -15;
    }
    if (h.flags & HEX_HOLE) s += 15;
    if (h.flags & HEX_FIELD) s += 5;
    // Height is worth 5 points a level to ordinary units, 2 to class 29 and 1 to other air
    // defence, so high ground draws air defence far less.
    s += h.height * (!AirDefence(c) ? 5 : c == 29 ? 2 : 1);
    s -= 5 * CountUnitObjectsAtHex(unit, x, y);
    return static_cast<int16_t>(std::clamp(s, -32768, 32767));
}

// Neighbours are stepped from the starting hex, not from the latest place, so the unit ends at
// most one hex away. Only a strictly better score moves it: a tie favours staying, then the lower
// direction. The starting score already includes 5 points off for the unit itself.
void MoveToBestAdjacentHex(int16_t unit) {
    if (!UnitIndexValid(unit) || gLoc[unit].x < 0) return;
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    int best = ScoreDeploymentHex(unit, x, y);
    for (int16_t d = 0; d < 6; ++d) {
        int16_t nx = 0, ny = 0;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        if (!HexOnMap(nx, ny)) continue;
        const int s = ScoreDeploymentHex(unit, nx, ny);
        if (s > best) {
            best = s;
            Put(unit, nx, ny);
        }
    }
}

// The counts are built for this side first and then kept up to date with each move. A hex counted
// at 4 therefore loses its first two movable units, going to 3 and then 2, and the later ones
// stay.
void SpreadStackedUnits(int side) {
    BuildHexOccupancyMap(static_cast<int16_t>(side));
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        const int16_t x = gLoc[i].x, y = gLoc[i].y;
        if (u.side != side || !HexOnMap(x, y) || IsHexOnMapBorder(x, y) || u.carrier >= 0) continue;
        if (gHexOccupancy[HexIndex(x, y)] <= 2) continue;
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx = 0, ny = 0;
            StepHexInDirection(d, 1, x, y, &nx, &ny);
            if (!HexOnMap(nx, ny)) continue;
            // The first acceptable direction is taken, not the emptiest hex. Units without a water
            // speed avoid water and the border; when all six directions fail, the unit stays in
            // the stack.
            if (!u.waterSpeed && (IsHexOnMapBorder(nx, ny) || Water(nx, ny))) continue;
            MoveCounted(i, nx, ny);
            break;
        }
    }
}

// Searches the side's own end of the map, column by column from low x, and takes the first
// open-water hex with no live unit on it. When none is found the unit keeps its place.
void PlaceBargeOnDeepWater(int16_t unit) {
    if (!UnitIndexValid(unit)) return;
    const int s = gUnit[unit].side & 1, W = gMaxX;
    const bool low = gScenario.homeEdge[s] == 0;
    for (int x = 1; x <= W - 2; ++x) {
        // With a width of 80, home edge 0 allows columns 9 to 19 and the other edge 61 to 71.
        if (low ? !(x > 8 && x < ExtendedFraction(0.25) * W)
                : !(x > ExtendedFraction(0.75) * W && x < W - 8))
            continue;
        // The upper row is exclusive, and both limits are cut to the map.
        for (int y = std::max<int>(gDeployRowMin[s], 0); y < std::min<int>(gDeployRowMax[s], gMaxY);
             ++y) {
            if (GetHexPlane(gTerId, x, y) != GROUND_OPEN_WATER || FindLiveUnitAtHex(x, y) >= 0)
                continue;
            Put(unit, x, y);
            BuildHexOccupancyMap(static_cast<int16_t>(s));
            return;
        }
    }
}

// Links a carrier to one infantry or support unit, then loads it when that is possible at once.
// During set-up every candidate counts as 1 hex away, so the lowest index wins; in play the
// nearest one wins. Units already linked, carried or too many for the capacity are not candidates.
void PairCarrierWithPassengers(int16_t carrier, int) {
    if (!UnitIndexValid(carrier) || !gUnit[carrier].inUse) return;
    UnitRec& c = gUnit[carrier];
    const int side = gLoc[carrier].side;
    const int cls = c.unitClass;
    // On a beach map, a carrier without a water speed that is not an air transport gets no
    // passengers.
    if (gBeach == 1 && !c.waterSpeed &&
        !UnitClassHas(static_cast<uint8_t>(cls), CLASS_FLAG_AIR_TRANSPORT))
        return;
    if (!IsCarrierClass(cls)) return;
    if (gWideRiver == 1 && !c.waterSpeed &&
        !UnitClassHas(static_cast<uint8_t>(cls), CLASS_FLAG_WATER_TRANSPORT))
        return;
    const bool setUp = gScenario.turn == 0;
    int best = 999;
    int16_t choice = -1;
    // The best distance carries over from pass to pass. The first two passes admit only the
    // carrier's own formation, later ones any formation, and a later choice must be strictly
    // nearer. With the nearest of its own at 4 hexes and an outsider at 2, pass 2 switches to the
    // outsider.
    for (int pass = 0; pass < 6; ++pass) {
        bool done = false;
        for (int16_t j = 0; j < LastUnit(); ++j) {
            const UnitRec& p = gUnit[j];
            const int cat = Category(j);
            if (j == carrier || !p.inUse || p.status > UNIT_STATUS_PINNED || p.aiUnit >= 0 ||
                p.carrier >= 0 || p.men > GetCarryCapacity(carrier) || p.side != side ||
                (cat != UNIT_CATEGORY_INFANTRY && cat != UNIT_CATEGORY_SUPPORT))
                continue;
            int d = setUp ? 1 : UnitDistance(carrier, j);
            // A distance of 9999 can never beat the starting best of 999, so it excludes the unit
            // without a separate test.
            if (Is(p.unitClass, {55, 63, 229, 243, 45, 235, 242, 249, 164, 147}) ||
                (p.unitClass == 143 && p.noAutoLoad != 1))
                d = 9999;
            if (pass < 2 && p.formation != c.formation) d = 9999;
            if (d < best) {
                best = d;
                choice = j;
                // In set-up no later candidate can be nearer than 1, so an infantry choice in the
                // first pass ends the search.
                if (setUp && cat == UNIT_CATEGORY_INFANTRY && pass == 0) {
                    done = true;
                    break;
                }
            }
        }
        if (done) break;
    }
    if (choice < 0) return;
    // Both links are written before loading is tried, so they stay when the passenger is too far
    // away or loading fails. They also keep the passenger from being chosen by another carrier.
    c.aiUnit = choice;
    gUnit[choice].aiUnit = carrier;
    // In play only a passenger within one hex is loaded now; one 3 hexes away is merely linked.
    if (!(setUp || best <= 1) || gUnit[choice].noAutoLoad == 1) return;
    if (TryLoadIntoCarrier(carrier, choice) < 0 || !setUp) return;
    const int f = gUnit[choice].formation;
    // The remaining room is filled from the units that follow in the table. The first one of
    // another category or formation, or with too many men, ends the filling instead of being
    // skipped, and these extra passengers get no link.
    for (int16_t j = static_cast<int16_t>(choice + 1); j < LastUnit(); ++j) {
        const UnitRec& n = gUnit[j];
        const int cat = Category(j);
        if ((cat != UNIT_CATEGORY_INFANTRY && cat != UNIT_CATEGORY_SUPPORT) || n.formation != f ||
            n.men > GetCarryCapacity(carrier))
            break;
        if (TryLoadIntoCarrier(carrier, j) < 0) break;
    }
}

// Puts one infantry formation, hidden, around a point on the route between the first victory hex
// and the far edge. Each missing piece, such as no foot unit, no route or no suitable formation,
// ends the work before anyone is moved.
void PlaceDefenderScreen() {
    const int s = gCurrentSide & 1, W = gMaxX;
    const int home = gScenario.homeEdge[s] ? 1 : 0;
    BuildHexOccupancyMap(static_cast<int16_t>(s));
    // The route is searched for the side's first foot unit.
    int16_t walker = -1;
    for (int16_t i = 0; i < LastUnit() && walker < 0; ++i)
        if (gUnit[i].inUse && gUnit[i].side == s && !gUnit[i].isVehicle &&
            Category(i) == UNIT_CATEGORY_INFANTRY)
            walker = i;
    if (walker < 0 || !HexOnMap(gScenario.vhX[0], gScenario.vhY[0])) return;
    const int16_t vx = gScenario.vhX[0], vy = gScenario.vhY[0];
    // The route's other end is on the victory hex's row near the edge opposite the side's own:
    // column 2 for home 1, W - 2 for home 0.
    const int16_t ex = static_cast<int16_t>(home == 1 ? 2 : W - 2);
    const int len = FindHexPath(walker, 32000, vx, vy, ex, vy);
    if (len <= 0) return;
    int n = std::min(9 + R(9), len);
    int px = -1, py = -1;
    // Walks toward the end of the path and stops at the first step in the side's own 40 per cent
    // of the width. With a length of 20 and n starting at 12, indexes 8 to 18 are tested; reaching
    // the last step gives up.
    for (;;) {
        const PathStepRec st = gPathSteps[len - n];
        if (n == 1) return;
        --n;
        if (home == 0 ? st.x <= ExtendedFraction(0.4) * W : st.x >= ExtendedFraction(0.6) * W) {
            px = st.x;
            py = st.y;
            break;
        }
    }
    const int16_t first = FindNextFormation(-1, s);
    int form = -1;
    for (int f = 0; f < MAX_FORMATIONS && form < 0; ++f) {
        const FormationRec& r = gForm[f];
        // The formation from FindNextFormation is passed over, so the screen comes from another
        // one whose headquarters is infantry.
        if (!r.inUse || r.side != s || f == first || !UnitIndexValid(r.hqUnit)) continue;
        if (Category(r.hqUnit) == UNIT_CATEGORY_INFANTRY) form = f;
    }
    if (form < 0) return;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        if (!gUnit[i].inUse || gUnit[i].formation != form || Category(i) != UNIT_CATEGORY_INFANTRY)
            continue;
        bool placed = false;
        // The block is three by three and takes one unit per empty hex, so at most nine are
        // placed; further units keep their positions.
        for (int x = px - 1; x <= px + 1 && !placed; ++x)
            for (int y = py - 1; y <= py + 1 && !placed; ++y) {
                if (!HexOnMap(x, y) || gHexOccupancy[HexIndex(x, y)] || GetHexPlane(gMine, x, y))
                    continue;
                const int cost =
                    GetHexMoveCost(static_cast<int16_t>(x), static_cast<int16_t>(y), i, 0);
                // Only a move cost from 2 to 19 is accepted for this particular unit.
                if (cost < 2 || cost > 19) continue;
                Put(i, x, y);
                // Counted at once, so the next unit finds this hex taken.
                CountOn(x, y, 1);
                // Gives direction 0 for home 0 and the opposite direction 3 for home 1.
                gLoc[i].hullFacing = static_cast<int16_t>(3 * home);
                gLoc[i].hidden = 1;
                placed = true;
            }
    }
}

// Handles units in rows below 5 or above gMaxY - 5 and moves them inward; a is the column step
// that some tries add. Each try continues from the previous one, so the unit drifts further until
// a hex fits.
void PullUnitFromEdgeRows(int16_t unit, int a) {
    if (!UnitIndexValid(unit)) return;
    const UnitRec& u = gUnit[unit];
    if (u.offMap || u.reinfTurn || u.offMapSupport || u.carrier >= 0 || gLoc[unit].x < 0) return;
    const int16_t x0 = gLoc[unit].x, y0 = gLoc[unit].y;
    const int step = y0 < 5 ? 1 : y0 > gMaxY - 5 ? -1 : 0;
    if (step == 0) return;
    int x = x0, y = y0;
    bool fit = false;
    for (int k = 0; k < EDGE_PULL_TRIES && !fit; ++k) {
        y = std::clamp(y + step * (R(3) + 1), 0, gMaxY - 1);
        if (R(3) == 1) x = std::clamp(x + a, 0, gMaxX - 1);
        Put(unit, x, y);
        fit = IsHexFitForUnit(static_cast<int16_t>(x), static_cast<int16_t>(y), unit);
    }
    // A high roll sends the unit back even from a fit hex. The roll is drawn only after a fit was
    // found, which matters for the order of random draws.
    if (!fit || R(99) > 66) Put(unit, x0, y0);
}

// Slides each unit standing in unbridged water along its row toward its home edge. With home edge
// 0 and water in columns 10 to 12, a unit at 12 ends at 9. The slide also stops at the map limit,
// so a row without dry ground can leave it in water.
void MoveUnitsOffFlaggedHexes(int side) {
    const int step = gScenario.homeEdge[side & 1] ? 1 : -1;
    const bool amphibious = gBeach == 1 && gScenario.mission[side & 1] == MISSION_ASSAULT;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || gLoc[i].x < 0 || gLoc[i].y < 0 || u.carrier >= 0 ||
            u.offMap || !Is(Category(i), {1, 2, 4, 5, 6}) || IsAircraftOrHeloClass(u.unitClass))
            continue;
        int x = gLoc[i].x;
        const int y = gLoc[i].y;
        // Units with a water speed stay afloat in a beach assault, where starting in water is
        // intended by this test.
        if (!Water(x, y) || Bridged(x, y) || (u.waterSpeed && amphibious)) continue;
        while (Water(x, y) && !Bridged(x, y) && x + step >= 1 && x + step <= gMaxX - 1) x += step;
        Put(i, x, y);
    }
    // Runs after the whole side has moved, so digging in works with the final hexes.
    DigInSideUnits(side);
}

// Sets the side's first unit near its back edge, then pulls units at or beyond a limit line back
// behind it. g must be 1 for the high-x side or -1 for the low-x side, as it also serves as the
// column step.
void ConfineSideToDeploymentZone(int side, int g) {
    if (gScenario.scenarioFlag == 1 || side < 0 || side > 1) return;
    const int W = gMaxX, H = gMaxY;
    const int16_t f = FindFirstUnitOfSide(side);
    if (!UnitIndexValid(f)) return;
    // A carried first unit keeps its place in its carrier; the line still holds for the rest.
    if (gUnit[f].carrier < 0) {
        int x = g == 1
                    ? std::min(T(R(TruncatedProduct(W, 0.04)) + ExtendedFraction(0.92) * W), W - 1)
                    : std::max(T(ExtendedFraction(0.08) * W - R(TruncatedProduct(W, 0.04))), 1);
        int y = H / 2 + R(12) - R(12);
        bool fit = IsHexFitForUnit(static_cast<int16_t>(x), static_cast<int16_t>(y), f);
        for (int k = 0; k < PLACE_TRIES && !fit; ++k) {
            y += R(3) - R(3);
            if (R(3) == 1) x += R(2) + R(2);
            x = std::clamp(x, 2, W - 2);
            // Retries may wander in x, but are held to about the rear 15 per cent of the width and
            // the middle third of the rows. When no try fits, the unit keeps its old place.
            if (g == 1) x = std::max(x, TruncatedProduct(W, 0.85));
            if (g == -1) x = std::min(x, TruncatedProduct(W, 0.15));
            y = std::clamp(y, H / 3, TruncatedProduct(H, 0.6667));
            fit = IsHexFitForUnit(static_cast<int16_t>(x), static_cast<int16_t>(y), f);
        }
        if (fit) Put(f, x, y);
    }
    // Missions below 2 move the line toward the side's own edge. With a width of 100, m is 20 and
    // the line is 70 for g 1 or 30 for g -1; other missions use the middle, 50.
    const int m = gScenario.mission[side] < 2 ? TruncatedProduct(W / 2, 0.4) : 0;
    const int line = g == 1 ? W / 2 + m : W / 2 - m;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        if (i == f || !u.inUse || u.side != side || gLoc[i].x < 0 || gLoc[i].y < 0 ||
            u.offMapSupport || u.status >= UNIT_STATUS_ABANDONED)
            continue;
        const int16_t x0 = gLoc[i].x, y = gLoc[i].y;
        const bool out = IsHexOnMapBorder(x0, y) || (g == 1 ? x0 <= line : x0 >= line);
        if (!out) continue;
        int x = g == 1 ? std::min(line + 1, W - 1) : std::max(line - 1, 1);
        // The search starts just behind the line and steps toward the home edge, keeping the
        // unit's row.
        for (int k = 0; k < PLACE_TRIES &&
                        !IsHexFitForUnit(static_cast<int16_t>(x), static_cast<int16_t>(y), i);
             ++k)
            x = std::clamp(x + g, 1, W - 1);
        Put(i, x, y);
    }
}
