// The deployment zone (see deployment_zone.h).
#include "screens/deployment_zone.h"

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"
#include "shell/object_location.h"

namespace {

// Works out the column that bounds a side's zone and tests placements against it. DeploymentLine
// supplies that column both to the dark mark on the map and to the ordinary zone test, so the two
// agree. CanPlaceUnitAt only answers; PlaceDeployedUnit moves the unit without asking it, so
// callers must test first.
bool Attacking(int side) {
    return gScenario.mission[side] == MISSION_ASSAULT || gScenario.mission[side] == MISSION_ADVANCE;
}

bool Editor() {
    return gMapFlags[MAPFLAG_SCENARIO] != 0;
}

} // namespace

int DeploymentLine(int side) {
    if (side < 0 || side > 1) return 0;
    const int half = gMaxX / 2;
    // With gMaxX 50, half is 25 and an attacker's offset 10: column 15 when homeEdge is 0,
    // otherwise 35.
    const int offset = Attacking(side) ? TruncatedProduct(half, 0.4) : 0;
    int line = gScenario.homeEdge[side] == 0 ? half - offset : half + offset;
    // A deployLine of 0 means the campaign set none, so the computed column stands.
    if (gCampNum == 3 && gScenario.deployLine[side] != 0) line = gScenario.deployLine[side];
    return line;
}

bool IsInDeploymentZone(int side, int x, bool demolition) {
    if (Editor()) return true;
    if (side < 0 || side > 1) return false;
    const bool homeLeft = gScenario.homeEdge[side] == 0;
    if (demolition) {
        const int half = gMaxX / 2;
        return homeLeft ? x <= half : x >= half;
    }
    const int line = DeploymentLine(side);
    return homeLeft ? x < line : x > line;
}

void MarkDeploymentLine(int side) {
    if (Editor()) return;
    const int line = DeploymentLine(side);
    // A campaign's own line may lie off the map; this keeps it from indexing gBlock.
    if (line < 0 || line >= gMaxX) return;
    for (int y = 0; y < gMaxY; ++y) gBlock[HexIndex(line, y)].mark = 1;
}

bool CanPlaceUnitAt(int16_t unit, int x, int y) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return false;
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY) return false;
    const UnitRec& u = gUnit[unit];
    if (u.carrier >= 0) return false;
    if (gUnitClassMoveType[u.unitClass] != MOVE_FOOT &&
        (gBlock[HexIndex(x, y)].flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)))
        return false;
    if (!IsInDeploymentZone(u.side, x, u.unitClass == UNIT_CLASS_DEMOLITION)) return false;
    return u.offMapSupport == 0 && u.status < UNIT_STATUS_ABANDONED;
}

void PlaceDeployedUnit(int16_t unit, int x, int y) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    // A unit moved after entrenching leaves its foxhole behind and is no longer dug in.
    if (gUnit[unit].dugIn) {
        gUnit[unit].dugIn = 0;
        // Foxhole objects are numbered by unit, so this removes only the one belonging to this
        // unit.
        RemoveObjectFromMap(static_cast<int16_t>(LOC_FOXHOLE_FIRST + unit));
        ClearOrphanFoxholeMarks();
    }
    SetObjectLocation(unit, static_cast<int16_t>(x), static_cast<int16_t>(y));
}
