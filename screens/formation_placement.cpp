// Formation placement (see formation_placement.h).
#include "screens/formation_placement.h"

#include <algorithm>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "screens/deployment_zone.h"
#include "shell/map_view.h"
#include "shell/random.h"

namespace {

// Lays out a formation's units around the cursor, facing the way their HQ faces.
// DeployFormationAtCursor reads the HQ's side, home edge, mission and facing into an HqRec, offers
// the formation to DeployVehicleFormationRandom, and only if that placed nothing applies kShape
// with a random search for a suitable hex. Both paths filter units with IsPlaceableFormationUnit,
// clamp the target and finish in PlaceFacing. Random draws are part of both layouts, so repeating
// a deployment can give other hexes.
constexpr int PLACEMENT_RETRIES = 50;

struct OffsetRec {
    int8_t dx, dy;
};
// The ten-slot shape for home edge 0; home edge 1 mirrors the column.
constexpr OffsetRec kShape[10] = {{0, 0},   {0, -1}, {0, 1},   {0, -2}, {-1, 0},
                                  {-1, -1}, {-1, 1}, {-1, -2}, {0, 2},  {-1, 2}};
constexpr OffsetRec kLine[10] = {{0, 0},  {0, -1}, {0, 1},  {0, -2}, {0, 2},
                                 {0, -3}, {0, 3},  {0, -4}, {0, 4},  {0, 5}};
// Handed out by a running count of vehicles, not by formation slot; the first nine rows lie two
// apart, which leaves gaps between the vehicles.
constexpr OffsetRec kVehicles[10] = {{0, 0},   {1, -2}, {0, 2},   {1, -4}, {0, 4},
                                     {-1, -6}, {0, 6},  {-1, -8}, {0, 8},  {0, 9}};

bool Is(int c, std::initializer_list<int> classes) {
    return std::find(classes.begin(), classes.end(), c) != classes.end();
}

// Keeps two hexes free at either end: a gMaxX of 50 allows 2..47. The inner max keeps the upper
// bound from falling below 2 on a tiny map, where std::clamp would be undefined.
int ClampX(int x) {
    return std::clamp(x, 2, std::max(2, static_cast<int>(gMaxX) - 3));
}
int ClampY(int y) {
    return std::clamp(y, 2, std::max(2, static_cast<int>(gMaxY) - 3));
}

struct HqRec {
    int side = 0, edge = 0, mission = 0;
    int16_t facing = 0, angle = 0;
    int cx = 0, cy = 0;
    bool ok = false;
};

// Leaves ok false when the formation or its HQ index is out of range; callers must test it before
// using the other fields or the HQ.
HqRec ReadHq(int16_t formation) {
    HqRec h;
    if (formation < 0 || formation >= MAX_FORMATIONS) return h;
    const int16_t hq = gForm[formation].hqUnit;
    if (hq < 0 || hq >= MAX_UNITS) return h;
    h.side = gUnit[hq].side & 1;
    h.edge = gScenario.homeEdge[h.side] ? 1 : 0;
    h.mission = gScenario.mission[h.side];
    h.facing = gLoc[hq].hullFacing;
    h.angle = gUnit[hq].hullAngle;
    h.cx = ClampX(gCursorX);
    h.cy = ClampY(gCursorY);
    h.ok = true;
    return h;
}

void PlaceFacing(int16_t unit, int x, int y, const HqRec& h) {
    PlaceDeployedUnit(unit, x, y);
    gLoc[unit].hullFacing = h.facing;
    // Infantry keep their old turretFacing; the angles below are set for every category.
    if (gUnitClassCategory[gUnit[unit].unitClass] != UNIT_CATEGORY_INFANTRY)
        gLoc[unit].turretFacing = h.facing;
    gUnit[unit].hullAngle = gUnit[unit].turretAngle = h.angle;
}

bool Unsuitable(int16_t unit, int x, int y, const HqRec& h) {
    const UnitRec& u = gUnit[unit];
    const int m = gUnitClassMoveType[u.unitClass];
    const HexRec& hex = gBlock[HexIndex(x, y)];
    const bool attacking = h.mission == MISSION_ASSAULT || h.mission == MISSION_ADVANCE;
    if ((hex.flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) && m > MOVE_FOOT) return true;
    // Water deeper than -1 stops movement types up to MOVE_TRACK, unless the unit has a water
    // speed and its side is on an assault or advance.
    if ((hex.flags & HEX_WATER) && hex.height < -1 && m <= MOVE_TRACK &&
        !(u.waterSpeed && attacking))
        return true;
    if ((hex.flags & (HEX_SWAMP | HEX_MUD | HEX_IMPASSABLE)) && m > MOVE_FOOT) return true;
    // This depends on the unit, not the hex, so no retry can clear it and the unit stays where it
    // was.
    if (u.status > UNIT_STATUS_ROUTED) return true;
    if (gMine[HexIndex(x, y)] == 1) return true;
    // Outside the editor a formation never spills over the zone line.
    return !IsInDeploymentZone(h.side, x, u.unitClass == UNIT_CLASS_DEMOLITION);
}

} // namespace

bool IsPlaceableFormationUnit(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    const UnitRec& u = gUnit[unit];
    return u.inUse && u.reinfTurn == 0 && u.men > 0 && u.auxStatus != AUX_FIXED && u.carrier < 0 &&
           u.offMapSupport == 0 && u.offMap == 0;
}

void DeployFormationAtCursor(int16_t formation) {
    const HqRec h = ReadHq(formation);
    if (!h.ok) return;
    // A false result means that no unit was moved, so the shape below starts from untouched
    // positions.
    if (DeployVehicleFormationRandom(formation)) return;
    for (int i = 0; i < MAX_UNITS; ++i) {
        const int16_t unit = static_cast<int16_t>(i);
        if (gUnit[i].formation != formation || !IsPlaceableFormationUnit(unit)) continue;
        // Slot 5 is {-1, -1}: one column lower for home edge 0, one higher for edge 1, one row up
        // for both.
        const OffsetRec o = kShape[gUnit[i].formSlot % 10];
        int x = h.cx + (h.edge == 0 ? o.dx : -o.dx);
        int y = h.cy + o.dy;
        if (RandomBelow(3) == 1) {
            x = RandomBelow(4) + h.cx - RandomBelow(4);
            y = RandomBelow(6) + h.cy - RandomBelow(6);
        }
        // Clamping comes before Unsuitable, which indexes the map arrays with these coordinates.
        x = ClampX(x);
        y = ClampY(y);
        int retries = 0;
        // Each retry steps on from the last hex tried, not from the slot's own, so the search can
        // drift away from the shape.
        while (Unsuitable(unit, x, y, h) && retries < PLACEMENT_RETRIES) {
            y = ClampY(y + RandomBelow(2) - RandomBelow(2));
            x = ClampX(x + RandomBelow(3) - RandomBelow(3));
            ++retries;
        }
        if (Unsuitable(unit, x, y, h)) continue; // no hex found: the unit stays where it was
        PlaceFacing(unit, x, y, h);
    }
}

bool DeployVehicleFormationRandom(int16_t formation) {
    const HqRec h = ReadHq(formation);
    if (!h.ok) return false;
    if (h.mission == MISSION_ASSAULT || h.mission == MISSION_ADVANCE) return false;
    // From here on the layout is for infantry HQs of sides neither assaulting nor advancing, and a
    // draw above 90 still leaves the formation to the ten-slot shape.
    if (RandomBelow(99) > 90) return false;
    const int16_t hq = gForm[formation].hqUnit;
    if (gUnitClassCategory[gUnit[hq].unitClass] != UNIT_CATEGORY_INFANTRY) return false;
    const int back = h.edge == 0 ? -1 : 1;
    int vehicles = 0;
    bool placed = false;
    for (int i = 0; i < MAX_UNITS; ++i) {
        const int16_t unit = static_cast<int16_t>(i);
        if (gUnit[i].formation != formation || !IsPlaceableFormationUnit(unit)) continue;
        const UnitRec& u = gUnit[i];
        const int slot = u.formSlot % 10;
        int x, y;
        if (u.isVehicle || u.offBoard) {
            const OffsetRec o = kVehicles[vehicles++ % 10];
            int depth = 4;
            if (RandomBelow(99) > 50) depth = 3;
            // The second draw overrides the first, so depth 3 survives only when this one fails.
            // At edge 0 with the cursor column at 20, the second vehicle at depth 4 starts from
            // column 20 + 1 - 4 = 17.
            if (RandomBelow(99) > 50) depth = 5;
            x = h.cx + o.dx + back * depth;
            y = h.cy + o.dy;
        } else {
            const OffsetRec o = kLine[slot];
            x = h.cx + o.dx;
            y = h.cy + o.dy;
        }
        // Slot 0 goes back exactly two columns whatever the draw; the listed classes go back two
        // or three.
        if (slot == 0 || Is(u.unitClass, {206, 212, 213, 207, 208, 209, 4, 176, 177, 29}))
            x += back * ((RandomBelow(99) > 50 && slot != 0) ? 3 : 2);
        if (Is(u.unitClass, {45, 235, 242, 249, 143, 147, 2, 244, 142, 146})) x -= back * 3;
        if (slot != 0 && RandomBelow(99) > 50) x += back;
        if (RandomBelow(99) > 40) y += RandomBelow(99) > 50 ? -1 : 1;
        x = ClampX(x);
        y = ClampY(y);
        // Outside the editor the layout too keeps to the zone; a unit it would put past the
        // line stays where it was.
        if (!IsInDeploymentZone(h.side, x, u.unitClass == UNIT_CLASS_DEMOLITION)) continue;
        PlaceFacing(unit, x, y, h);
        placed = true;
    }
    // Stays false when the zone check turned down every unit, and the caller then tries the shape.
    return placed;
}
