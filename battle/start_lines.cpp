// Start-line placement and the deep-water check (see start_lines.h).
#include "battle/start_lines.h"

#include "combat/destroy_unit.h"
#include "combat/formation_hqs.h"
#include "combat/update_unit_figure_icon.h"
#include "frontend/purchase_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "screens/unit_flag_markers.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/object_location.h"

namespace {

// Side 0's edge: any non-zero byte is the right edge.
int SideZeroEdge() {
    return gScenario.homeEdge[0] != 0 ? 1 : 0;
}

// 0 is the left edge and 1 the right; side 1's answer is derived from side 0's setting, so
// homeEdge[1] is not read here.
int EdgeOfSide(int side) {
    return side == 0 ? SideZeroEdge() : 1 - SideZeroEdge();
}

bool MissionIs(int side, int a, int b) {
    const int m = gScenario.mission[side];
    return m == a || m == b;
}

// Edge 0 gives direction 0 and edge 1 direction 3, so a unit looks across the map at the other
// side; the hex direction in gLoc and the angle in gUnit must change together.
void FaceFromEdge(int16_t unit, int edge) {
    const int16_t direction = static_cast<int16_t>(3 * edge);
    gLoc[unit].hullFacing = gLoc[unit].turretFacing = direction;
    gUnit[unit].hullAngle = gUnit[unit].turretAngle = HexDirectionDegrees(direction);
}

// The raft of an assault or advance across a wide river, for foot units that may carry one.
void GiveRaft(UnitRec& u) {
    if (!u.leavesWreck && MissionIs(0, MISSION_ASSAULT, MISSION_ADVANCE) && gWideRiver &&
        !u.airborne && !UnitClassHas(u.unitClass, CLASS_FLAG_NO_RAFT))
        u.carriesBoat = 1;
}

// Both tests need care when the constants change: side 0's mission decides for units of either
// side, and the move types up to MOVE_BARGE are taken by their order.
bool ShouldDigIn(const UnitRec& u) {
    return MissionIs(0, MISSION_ASSAULT, MISSION_DEFEND) &&
           gUnitClassMoveType[u.unitClass] <= MOVE_BARGE;
}

bool OnWater(int x, int y) {
    return (HexAt(x, y)->flags & HEX_WATER) != 0;
}

// Hidden, and off a water hex it cannot stand on: to the first dry row of its column.
void HideAndLeaveWater(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    MapObjectRec& o = gLoc[unit];
    // Set before any early return, so that units which need no move are hidden too.
    o.hidden = 1;
    if (o.x < 0 || o.y < 0 || u.reinfTurn || u.waterSpeed || u.carrier >= 0 || u.airborne) return;
    if (!OnWater(o.x, o.y)) return;
    // If rows 1 to gMaxY - 2 of the column are all water, the unit stays where it is.
    for (int y = 1; y <= gMaxY - 2; ++y)
        if (!OnWater(o.x, y)) {
            SetObjectLocation(unit, o.x, static_cast<int16_t>(y));
            return;
        }
}

bool Placeable(const UnitRec& u) {
    return u.inUse && (u.men > 0 || u.unitClass == UNIT_CLASS_DEMOLITION) &&
           u.status < UNIT_STATUS_ABANDONED;
}

// The next row of a side's column: 1 .. gMaxY - 2, then 1 again.
int16_t NextRow(int* row) {
    // With gMaxY at 20 the rows run from 1 to 18, and the 19th unit shares row 1 with the first.
    if (*row > gMaxY - 2) *row = 1;
    return static_cast<int16_t>((*row)++);
}

bool OffMapKind(const UnitRec& u) {
    return u.offMapSupport || u.unitClass == 50;
}

} // namespace

int StartColumnOfSide(int side) {
    return EdgeOfSide(side) == 0 ? 1 : gMaxX - 2;
}

int StartFacingOfSide(int side) {
    return 3 * EdgeOfSide(side);
}

void PlaceSidesAtStart(int landingSide) {
    const bool editor = gMapFlags[MAPFLAG_SCENARIO] == 1;
    // In the editor only the side named by landingSide is offered landing craft; in a game each
    // assaulting side is, if there is a beach.
    if (gScenario.mission[1] == MISSION_ASSAULT && gBeach && (!editor || landingSide == 1))
        OfferLandingCraft(1);
    if (gScenario.mission[0] == MISSION_ASSAULT && gBeach && (!editor || landingSide == 0))
        OfferLandingCraft(0);

    // This pass also covers carried units, which the placement loop below skips.
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
        if (Placeable(gUnit[i])) {
            SetUnitIconFrames(gUnit[i].side, i);
            UpdateUnitFigureIcon(i);
        }

    int row[2] = {1, 1};
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!Placeable(u) || u.carrier >= 0) continue;
        u.chqLink = 2;
        // A core vehicle with damage of at least half its cost cannot move: cost 41 gives a limit
        // of 20. The test for damage above 0 spares undamaged units whose cost / 2 is 0.
        if (u.core == 1 && u.isVehicle == 1 && !u.offMapSupport && u.damage > 0 &&
            u.damage >= u.cost / 2)
            u.speed = u.waterSpeed = 0;
        if (OffMapKind(u)) {
            u.offMap = 1;
            if (u.unitClass == 50) u.offBoard = 1;
            if (u.unitClass == 44 || u.unitClass == 223) SetUnitIconFrames(gLoc[i].side, i);
            gLoc[i].side = u.side;
        } else {
            const int side = u.side & 1;
            // Only a unit without a location takes a row; one already set on the map keeps its
            // hex, and a later reinforcement stays unplaced.
            if (gLoc[i].x == -1 && u.reinfTurn == 0)
                SetObjectLocation(i, static_cast<int16_t>(StartColumnOfSide(side)),
                                  NextRow(&row[side]));
            // A scenario played outside the editor keeps the facings already in its records.
            if (gScenario.scenarioFlag == 0 || editor) FaceFromEdge(i, EdgeOfSide(side));
            SetUnitIconFrames(side, i);
            UpdateUnitFigureIcon(i);
            if (!u.reinfTurn) u.offMap = 0;
            u.status = UNIT_STATUS_READY;
            if (side == 1 && ShouldDigIn(u)) u.dugIn = 1;
            GiveRaft(u);
        }
        HideAndLeaveWater(i);
    }
    PlaceUnitFlagMarkers();
    ReassignFormationHqs();
    // Waypoints at -1 are cleared ones; a scenario keeps its own.
    if (gScenario.scenarioFlag == 0)
        for (auto& formation : gWay)
            for (WaypointRec& w : formation) w.x = w.y = -1;
}

void PlaceSideAtPosition(int side) {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (u.inUse && u.side == side && !u.offMapSupport && !u.reinfTurn) u.offMap = 0;
    }
    if (gCampNum != 3) {
        if (MissionIs(1, MISSION_ASSAULT, MISSION_ADVANCE) && gBeach) OfferLandingCraft(1);
        if (MissionIs(0, MISSION_ASSAULT, MISSION_ADVANCE) && gBeach) OfferLandingCraft(0);
    }
    const int16_t column = static_cast<int16_t>(gScenario.homeEdge[side] != 0 ? gMaxX - 2 : 1);
    int row = 1;
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side) continue;
        if (u.core && u.damage == 0) u.placed = 0;
        if (u.core && u.status >= UNIT_STATUS_DESTROYED) {
            u.offMap = 1;
            continue;
        }
        if (u.damage < u.cost && u.carrier < 0 && u.status <= UNIT_STATUS_ROUTED) {
            u.chqLink = 2;
            if (u.offMapSupport || u.unitClass == 50 || IsStrikeAircraftClass(u.unitClass) ||
                u.offBoard) {
                u.offMap = 1;
                RemoveObjectFromMap(i);
                if (IsAirClass(u.unitClass)) {
                    SetUnitIconFrames(gLoc[i].side, i);
                    gLoc[i].side = u.side;
                }
                continue;
            }
            // Side 0's fixed units return to their arrival hex with their facing untouched and use
            // up no row of the column.
            if (side == 0 && u.auxStatus == AUX_FIXED) {
                SetObjectLocation(i, u.arrivalX, u.arrivalY);
            } else {
                SetObjectLocation(i, column, NextRow(&row));
                FaceFromEdge(i, EdgeOfSide(side));
            }
            SetUnitIconFrames(side, i);
            UpdateUnitFigureIcon(i);
            u.offMap = 0;
            // A unit that digs in keeps its old status; the others are made ready, and only side
            // 0's lose an earlier dug-in state.
            if (ShouldDigIn(u)) {
                u.dugIn = 1;
            } else {
                u.status = UNIT_STATUS_READY;
                if (side == 0) u.dugIn = 0;
            }
            GiveRaft(u);
            if (gLoc[i].x >= 0 && gLoc[i].x < gMaxX) HideAndLeaveWater(i);
        } else if (u.core && u.damage >= u.cost / 2) {
            // Reached when the fitness test above fails, as for a core unit with cost 40 and
            // damage 40: it sits this battle out as off-map support, ready and with its
            // suppression cleared.
            u.placed = 1;
            u.offMap = 1;
            u.offMapSupport = 1;
            u.status = UNIT_STATUS_READY;
            u.suppression = 0;
            u.aiArtilleryCount = 0;
            gLoc[i].hidden = 1;
            RemoveObjectFromMap(i);
        }
    }
    PlaceUnitFlagMarkers();
    if (gScenario.scenarioFlag == 0)
        for (auto& formation : gWay)
            for (WaypointRec& w : formation) w.x = w.y = -1;
}

void DestroyUnitsInDeepWater() {
    constexpr uint32_t kFooting = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_STREAM | HEX_SWAMP;
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        // Runs before the tests below, so minelet slots are disabled for every unit record outside
        // the two classes, drowned or not.
        if (u.unitClass != 210 && u.unitClass != 211)
            for (int s = 0; s < 4; ++s) {
                const WeaponRec* w = WeaponAt(u.weapon[s]);
                if (w && w->weaponClass == WEAPON_CLASS_MINELETS) u.slotDisabled[s] = 1;
            }
        const MapObjectRec& o = gLoc[i];
        if (!u.inUse || u.waterSpeed || u.unitClass == 239 || u.carrier >= 0 || u.offMapSupport ||
            u.reinfTurn || o.x <= 0 || o.y <= 0 || gUnitClassMoveType[u.unitClass] == MOVE_AIR)
            continue;
        const HexRec* hex = HexAt(o.x, o.y);
        // Deep means a height of -2 or lower; at -1 a unit can still stand.
        if (!(hex->flags & HEX_WATER) || hex->height >= -1 || (hex->flags & kFooting)) continue;
        // -1 takes the place of the captor a surrender would name, as no unit caused the loss.
        DestroyUnit(i, 1, -1);
        RemoveObjectFromMap(i);
    }
}
