// The one-hex move step (see movement.h): admission, the allowance, the try loop with its
// side-steps, the water transitions of boats and barges, and entering the hex.
#include "battle/movement.h"

#include "ai/ai_react_bombard_hex.h"
#include "ai/hex_path.h"
#include "battle/hex_utilities.h"
#include "battle/map_effects.h"
#include "battle/move_cost.h"
#include "battle/move_hazards.h"
#include "battle/unit_queries.h"
#include "combat/update_unit_figure_icon.h"
#include "combat/update_unit_spotting.h"
#include "frontend/init_bought_unit.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "shell/game_heap.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"

// Moves one unit a single hex towards a goal. MoveUnitOneHex decides whether the unit may move,
// finds its allowance, and tries the direct way and then side-steps, accepting dearer ground as
// the tries go on. Each tried hex is first offered to WaterTransition, because launching or
// landing a craft takes the place of a step. An accepted hex goes to EnterHex, which applies
// mines, wire, relocation, cost, hazards and victory flags in a fixed order. These stages report
// through the shared unit record, so it has to be read again after each one that can stop the
// unit.
int16_t gBogDivisor;
uint8_t gMoveInterrupted = 0;

void ResetMovementStatics() {
    gMoveInterrupted = 0;
}

constexpr int COST_GOAL_ONLY = 9; // a dearer hex is entered only as the goal
// A unit that has spent nothing may enter a hex dearer than its whole allowance, as long as the
// cost stays below this.
constexpr int UNMOVED_STEP_LIMIT = 80;
constexpr int DETOUR_GIVE_UP = 8;
constexpr int BOAT_MEN = 3;
constexpr int BOAT_HE_ROUNDS = 40;
// Added to the mover's own slot, so a craft launched from slot 3 gets slot 53.
constexpr int FORMATION_SLOT_LAUNCHED = 50;
constexpr uint8_t WEAPON_CLASS_FIRST_BOAT_WEAPON = 1;
constexpr uint32_t BRIDGE_FLAGS = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;

// Does nothing for human units or for objects without a turret. With a stabiliser and a live
// target number the turret points at the target; otherwise it follows the hull of source, which is
// the unit itself in a normal step and the launching unit for a new craft.
void AlignComputerTurret(int16_t source, int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || source < 0 || source >= MAX_MAP_OBJECTS) return;
    if (!IsComputerSide(gUnit[unit].side) || gLoc[unit].turretSprite == -1) return;
    UnitRec& u = gUnit[unit];
    if (u.target >= 0 && u.target < MAX_UNITS && u.stabiliser >= 1) {
        const MapObjectRec &a = gLoc[unit], &t = gLoc[u.target];
        gLoc[unit].turretFacing = HexDirectionTo(nullptr, a.x, a.y, t.x, t.y);
        u.turretAngle = HexBearing(a.x, a.y, t.x, t.y);
    } else {
        gLoc[unit].turretFacing = gLoc[source].hullFacing;
        u.turretAngle = HexDirectionDegrees(gLoc[source].hullFacing);
    }
}

// The allowance of the hex the unit stands on: water units and amphibians afloat use their
// water speed.
static int Allowance(const UnitRec& u, int16_t unit, int move) {
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    const HexRec& hex = *HexAt(x, y);
    // Flagged water or swamp counts as wet just for units without land speed; open water counts
    // for all.
    const bool wet = ((hex.flags & (HEX_WATER | HEX_SWAMP)) && u.speed == 0) ||
                     GetHexPlane(gTerId, x, y) == GROUND_OPEN_WATER;
    if (move == MOVE_AIR || !wet) return u.speed;
    if (u.unitClass == UNIT_CLASS_HOVERCRAFT &&
        ((hex.flags & (HEX_WATER | HEX_SWAMP)) || GetHexPlane(gTerId, x, y) == GROUND_OPEN_WATER))
        return u.speed;
    if (move == MOVE_BARGE || move == MOVE_BOAT) return u.waterSpeed;
    // Other units keep their land speed on a bridge or at a height of -1 or more, so water speed
    // starts at -2.
    if ((hex.flags & BRIDGE_FLAGS) || hex.height >= -1) return u.speed;
    return u.waterSpeed;
}

// The free record craft made a unit of an order-of-battle type launched by the mover into the hex
// (x, y).
static void LaunchCraft(int16_t mover, int16_t craft, int16_t type, int16_t x, int16_t y) {
    UnitRec& m = gUnit[mover];
    // Comes first so that the heading, formation, status and points assigned below are not
    // overwritten by the initial values.
    InitBoughtUnit(craft, type, m.side, 1);
    UnitRec& c = gUnit[craft];
    SetObjectLocation(craft, x, y);
    gLoc[craft].hullFacing = gLoc[mover].hullFacing;
    c.hullAngle = HexDirectionDegrees(gLoc[mover].hullFacing);
    AlignComputerTurret(mover, craft);
    gLoc[craft].side = gLoc[mover].side;
    SetUnitIconFrames(gLoc[mover].side, craft);
    UpdateUnitFigureIcon(craft);
    c.formation = m.formation;
    c.formSlot = static_cast<uint8_t>(m.formSlot + FORMATION_SLOT_LAUNCHED);
    c.status = UNIT_STATUS_READY;
    c.movePointsUsed = 3;
    c.loadLink = -1;
}

// 0: not a water transition; 1: one was made (or tried) and the call ends with 0.
static int WaterTransition(int16_t unit, int move, int16_t nx, int16_t ny, bool* heapCheck) {
    // Handles four cases: a carrier launching its barge, a unit launching its assault boat, a boat
    // reaching land and a barge reaching land. The order matters, since the carrier is tested
    // before the general boat case.
    UnitRec& u = gUnit[unit];
    const HexRec& n = *HexAt(nx, ny);
    const bool water = (n.flags & HEX_WATER) != 0;
    if (water && !(n.flags & BRIDGE_FLAGS) && u.unitClass == UNIT_CLASS_BARGE_CARRIER &&
        u.carriesBoat > 0 && u.status < UNIT_STATUS_RETREATING && u.men > 2) {
        // The barge is taken first, so a full unit table leaves the carrier as it was.
        const int16_t barge = AllocateUnit(u.side);
        if (barge < 0) {
            *heapCheck = false;
            return 1;
        }
        UnloadUnit(unit, 1, 0, 0, 0);
        // Clearing this limits the carrier to one launch; the next water hex no longer meets the
        // condition.
        u.carriesBoat = 0;
        gUndoUnit = -1;
        u.loadLink = -1;
        LaunchCraft(unit, barge, BARGE_OOB_TYPE, nx, ny);
        return 1;
    }
    // Water crossed by a road is left out as well as bridges, so a unit does not launch its boat
    // where it can use the road.
    if (water && !(n.flags & (BRIDGE_FLAGS | HEX_ROAD | HEX_PAVED_ROAD)) &&
        u.status < UNIT_STATUS_RETREATING && u.carriesBoat == 1) {
        const int16_t boat = AllocateUnit(u.side);
        if (boat < 0) {
            *heapCheck = false;
            return 1;
        }
        LaunchCraft(unit, boat, ASSAULT_BOAT_OOB_TYPE, nx, ny);
        UnitRec& b = gUnit[boat];
        u.carriesBoat = 0;
        gLoc[boat].hidden = gLoc[unit].hidden;
        b.men = BOAT_MEN;
        // Just the first weapon of the class is copied and the search ends there; without a match
        // the boat keeps what its type gave it.
        for (int s = 0; s < 4; ++s) {
            const WeaponRec* w = u.weapon[s] >= 0 ? WeaponAt(u.weapon[s]) : nullptr;
            if (!w || w->weaponClass != WEAPON_CLASS_FIRST_BOAT_WEAPON) continue;
            b.weapon[0] = u.weapon[s];
            b.weaponNation[0] = u.weaponNation[s];
            b.weaponIndex[0] = u.weaponIndex[s];
            b.slotPresent[0] = 1;
            b.slotDisabled[0] = 0;
            b.ammo[0][AMMO_HE] = BOAT_HE_ROUNDS;
            break;
        }
        gUndoUnit = -1;
        TryLoadIntoCarrier(boat, unit);
        return 1;
    }
    if (!water && move == MOVE_BOAT) {
        gLoc[unit].x = nx;
        gLoc[unit].y = ny;
        UnloadUnit(unit, 1, 0, 0, 0);
        gUndoUnit = -1;
        return 1;
    }
    if (!water && move == MOVE_BARGE) {
        const int16_t ox = gLoc[unit].x, oy = gLoc[unit].y;
        // The barge takes the land hex's coordinates only while it unloads. If it is still in use,
        // not destroyed and on the map afterwards, it is put back on its water hex.
        gLoc[unit].x = nx;
        gLoc[unit].y = ny;
        UnloadUnit(unit, 1, 0, 0, 0);
        gUndoUnit = -1;
        if (gUnit[unit].inUse && gUnit[unit].status < UNIT_STATUS_DESTROYED && gLoc[unit].x >= 0) {
            gLoc[unit].x = ox;
            gLoc[unit].y = oy;
            SetObjectLocation(unit, ox, oy);
        }
        return 1;
    }
    return 0;
}

static bool StoppedInPlace(const UnitRec& u) {
    return u.speed == 0 || u.men == 0;
}

// Entering the hex n from the unit's hex, up to the hazards; false when an obstacle of the hex
// left stopped the unit in place.
static void EnterHexSteps(int16_t unit, int move, bool overSnow, int16_t dir, int16_t nx,
                          int16_t ny, int cost, uint8_t updateSpotting, uint8_t reversing) {
    UnitRec& u = gUnit[unit];
    // Copied before the unit is relocated, because the dust and the reaction to a captured flag
    // need the hex left behind.
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    // Mines in the old hex come first. A unit stopped by them stays there, pays no points and
    // meets none of the new hex's hazards.
    if (GetHexPlane(gMine, x, y) && move != MOVE_AIR) {
        EnterMinefield(x, y, unit);
        if (StoppedInPlace(u)) return;
    }
    // Wire in either hex leads to a single call, so going from one wired hex to another is tested
    // once per step.
    if (move == MOVE_FOOT && (GetHexPlane(gWire, x, y) || GetHexPlane(gWire, nx, ny))) {
        WireCrossingCasualties(12, unit);
        if (StoppedInPlace(u)) return;
    }
    // In reverse the hull keeps its heading, and lastMoveDir further down keeps its old value.
    if (!reversing) {
        gLoc[unit].hullFacing = dir;
        u.hullAngle = HexDirectionDegrees(dir);
        AlignComputerTurret(unit, unit);
    }
    // Animation is skipped for a hidden unit while the computer is phasing, which would otherwise
    // give its position away.
    if (gPref[PREF_ANIMATION] == 1 && (!ComputerIsPhasing() || !gLoc[unit].hidden))
        MoveUnitMarker(unit, nx, ny);
    else
        SetObjectLocation(unit, nx, ny);
    if (move != MOVE_AIR) {
        // From here on the unit is in the new hex. Being stopped no longer ends the routine: the
        // wreck marker is brought along and the step is still charged.
        if (TriggerDemolitions(unit) && StoppedInPlace(u))
            SetObjectLocation(static_cast<int16_t>(unit + WRECK_OBJECT_OFFSET), nx, ny);
    }
    if (move != MOVE_AIR && GetHexPlane(gMine, nx, ny)) {
        EnterMinefield(nx, ny, unit);
        if (StoppedInPlace(u))
            SetObjectLocation(static_cast<int16_t>(unit + WRECK_OBJECT_OFFSET), nx, ny);
    } else if (GetHexPlane(gDragon, nx, ny)) {
        // Being the other branch of the mine test, this surcharge is not added when a ground unit
        // enters a mined hex.
        cost += 1;
    }
    // Charged before the hazards run, because they read hexesMoved; both sums stop at 255 instead
    // of wrapping to a small number.
    u.movePointsUsed = AddSaturated(u.movePointsUsed, cost);
    u.hexesMoved = AddSaturated(u.hexesMoved, 1);
    if (!reversing) u.lastMoveDir = static_cast<uint8_t>(dir);

    const MoveStepRec step = {unit,
                              x,
                              y,
                              nx,
                              ny,
                              static_cast<int16_t>(cost),
                              static_cast<int16_t>(move),
                              overSnow,
                              reversing != 0};
    CollapseBuildingUnderVehicle(step);
    FlattenWireUnderVehicle(step);
    TryBogDown(step);
    // Retreating units and aircraft take no victory hexes. A flag that already belongs to the side
    // is passed over, so crossing one's own hex does not cancel the undo.
    if (u.status < UNIT_STATUS_RETREATING && move != MOVE_AIR) {
        const uint8_t side = static_cast<uint8_t>(gLoc[unit].side);
        for (int16_t i = 0; i < 21; ++i)
            if (gScenario.vhX[i] == nx && gScenario.vhY[i] == ny && gScenario.vhOwner[i] != side) {
                gScenario.vhOwner[i] = side;
                PlaceVictoryFlag(i);
                gUndoUnit = -1;
                AiReactBombardHex(x, y, 66, side);
            }
    }
    RaiseDust(step);
    if (updateSpotting == 1) UpdateUnitSpotting(unit, 1, 0);
}

// Entering the hex n; the step's result is always 1, also when the unit was stopped in place.
static void EnterHex(int16_t unit, int move, bool overSnow, int16_t dir, int16_t nx, int16_t ny,
                     int cost, uint8_t updateSpotting, uint8_t reversing) {
    // The steps may return early at several points; keeping them in a separate function means that
    // dugIn is set again on every path.
    EnterHexSteps(unit, move, overSnow, dir, nx, ny, cost, updateSpotting, reversing);
    UnitRec& u = gUnit[unit];
    u.dugIn = 0;
    if ((HexAt(nx, ny)->flags & HEX_TRENCH) && move != MOVE_AIR &&
        (u.landingState < 1 || u.landingState > 3))
        u.dugIn = 1;
}

// Returns 1 once a hex has been accepted and 0 otherwise, also after a launch or landing, so 0
// does not prove that nothing changed.
uint8_t MoveUnitOneHex(int16_t goalX, int16_t goalY, int16_t unit, int16_t mode,
                       uint8_t updateSpotting, uint8_t force, uint8_t reversing) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    UnitRec& u = gUnit[unit];
    // Only the side gControlMode names keeps its halted units still: a unit of a human side, and
    // every unit of a battle between two computer sides, steps whatever the computer told it.
    if (u.side != gControlMode) force = 1;
    if (u.aiOrdered == 1 && force != 1) return 0;
    // Moving ends a bombardment, smoke or cluster mission, and any other target is kept just by
    // units with a stabiliser. Strike aircraft are exempt. This happens before the tests below, so
    // the target may be lost even if no step follows.
    if (!UnitClassHas(u.unitClass, CLASS_FLAG_STRIKE_AIRCRAFT)) {
        if (u.target == TARGET_BOMBARD || u.target == TARGET_SMOKE ||
            u.target == TARGET_CLUSTER_BOMBARD) {
            u.missionX = u.missionY = 0;
            u.missionCaller = -1;
            u.rangingShots = 0;
            u.target = -1;
        } else if (u.stabiliser < 1) {
            u.target = -1;
        }
    }
    if (unit >= gUnitCount || IsHexOnMapBorder(gLoc[unit].x, gLoc[unit].y)) return 0;
    if (gScenario.turn > 0) gExtraBlock.artilleryProgramme[unit][0] = 0;
    // Must be rebuilt for the mover's side before the loop, which reads the occupancy of each
    // tried hex.
    BuildHexOccupancyMap(u.side);
    const bool overSnow = u.moveClass == MOVE_OVERSNOW;
    // MOVE_OVERSNOW is tested first and becomes MOVE_TRACK, its origin kept in the flag; any other
    // class above MOVE_AIR moves as foot.
    const int move = overSnow ? MOVE_TRACK : (u.moveClass > MOVE_AIR ? MOVE_FOOT : u.moveClass);

    bool heapCheck = true;
    // Wrapped in a lambda so that each return inside still reaches the heap check at the end.
    const uint8_t result = [&]() -> uint8_t {
        const int allowanceAtStart = Allowance(u, unit, move);
        const int allowance = allowanceAtStart < 0 ? 0 : allowanceAtStart;
        const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
        const int16_t dir0 = GetHexDirection(x, y, goalX, goalY);
        int16_t dir = dir0;
        // The count also sets how dear a hex may be, so mode 1 starts at 3 and mode 2 at 6,
        // skipping the stricter rounds. Suppressed foot units go through all of them whatever the
        // mode.
        int detour = mode * 3;
        if (move == MOVE_FOOT && u.suppression > 0) detour = 0;
        if (move == MOVE_FOOT && u.status == UNIT_STATUS_PINNED) return 0;
        int16_t firstSide = 1;
        for (;;) {
            if (allowance == 0 || u.status > UNIT_STATUS_ROUTED) return 0;
            int16_t nx, ny;
            StepHexInDirection(dir, 1, x, y, &nx, &ny);
            int cost = GetHexMoveCost(nx, ny, unit, 1);
            if (reversing) cost *= 3;
            const int16_t seen = FindLiveUnitAtHex(nx, ny);
            // Recorded before the hex is judged, so a unit found there is noted even if the step
            // is then refused.
            if (seen >= 0 && HexOnMap(nx, ny) && gHexOccupancy[HexIndex(nx, ny)] > 0)
                gLosList[unit][seen] = 1;
            // Comes before the test for points left, so a unit that has used up its allowance can
            // still launch or land.
            if (WaterTransition(unit, move, nx, ny, &heapCheck)) return 0;
            if (allowance <= u.movePointsUsed) return 0;
            const bool goal = nx == goalX && ny == goalY;
            bool refused = nx < 1 || nx > MapWidth() - 2 || ny < 1 || ny > MapHeight() - 2;
            refused = refused || (move != MOVE_FOOT && GetHexPlane(gDragon, nx, ny) && !u.airborne);
            // Stops a unit from stepping straight back: after direction 2, direction 5 is refused
            // unless it leads to the goal.
            refused =
                refused || (!goal && u.lastMoveDir < 6 && dir == WrapDirection(u.lastMoveDir + 3));
            // The cost limit loosens by rounds: 1 for counts 0 to 2, 3 for 3 to 5, then 9. A hex
            // of cost 4 is thus refused until count 6. The goal is exempt from all three limits.
            refused = refused || (cost > 1 && detour < 3 && !goal);
            refused = refused || (cost > 3 && detour < 6 && !goal);
            refused = refused || (cost > COST_GOAL_ONLY && !goal);
            // A suitable hex that is too dear ends the call instead of leading to a side-step.
            // With an allowance of 6 and nothing spent, a cost of 12 is accepted; with 1 point
            // spent it is not.
            if (!refused && cost + u.movePointsUsed > allowance &&
                !(u.movePointsUsed == 0 && cost < UNMOVED_STEP_LIMIT))
                return 0;
            if (!refused) {
                EnterHex(unit, move, overSnow, dir, nx, ny, cost, updateSpotting, reversing);
                return 1;
            }
            ++detour;
            if (detour > DETOUR_GIVE_UP) return 0;
            // Each round tries straight ahead, then one side chosen at random, then the other.
            // From direction 0 with firstSide -1 that is 0, 5, 1.
            if (detour == 1 || detour == 4 || detour == 7) {
                firstSide = RandomBelow(2) == 0 ? 1 : -1;
                dir = WrapDirection(static_cast<int16_t>(dir0 + firstSide));
            } else if (detour == 2 || detour == 5 || detour == 8) {
                dir = WrapDirection(static_cast<int16_t>(dir0 - firstSide));
            } else {
                dir = dir0;
            }
            if ((move == MOVE_BARGE || move == MOVE_BOAT || move == MOVE_AMPHIB) && detour > 5) {
                goalX = nx;
                goalY = ny;
            }
        }
    }();
    if (heapCheck) CheckGameHeap();
    return result;
}
