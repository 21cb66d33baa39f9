// The battle-start dig-in (see dig_in.h).
#include "battle/dig_in.h"

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "shell/object_location.h"
#include "shell/random.h"

namespace {

// Puts a side's units into foxholes or vehicle pits on turn 0. DigInSideUnits first wipes the hex
// marks under the side's existing holes, then asks DigsIn about each unit standing on the map and
// gives those that pass a hole object, a picture and a fresh hex mark. A unit and its hole are
// tied together by index alone.
constexpr int16_t FOXHOLE_PICTURE = 1464;     // + 0..2: infantry and support weapons
constexpr int16_t EMPLACEMENT_PICTURE = 1430; // + 0..3: everything else
constexpr uint32_t NO_DIG_FLAGS =
    HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_STREAM | HEX_WATER | HEX_SWAMP | HEX_TRENCH;

// The caller must have checked that x and y are on the map, because the hex record is used at
// once. Any one of the NO_DIG_FLAGS bits is enough to refuse.
bool DigsIn(const UnitRec& u, int x, int y, int side) {
    const uint8_t c = gUnitClassCategory[u.unitClass];
    const int m = gUnitClassMoveType[u.unitClass];
    if (HexAt(x, y)->flags & NO_DIG_FLAGS) return false;
    if (m == MOVE_AIR || m == MOVE_BARGE || u.carrier >= 0) return false;
    if (u.unitClass == UNIT_CLASS_LANDING_BARGE || u.unitClass == 42 ||
        u.unitClass == UNIT_CLASS_DEMOLITION)
        return false;
    if (u.reinfTurn != 0 || u.status == UNIT_STATUS_DESTROYED) return false;
    if (GetHexPlane(gTerId, x, y) == GROUND_THICK_ICE || u.offMapSupport == 1) return false;
    // An assaulting side digs in only these four categories; under the other missions that get
    // here, whatever passed the tests above digs in.
    if (gScenario.mission[side] == MISSION_ASSAULT)
        return c == UNIT_CATEGORY_GUN || c == UNIT_CATEGORY_INFANTRY ||
               c == UNIT_CATEGORY_SUPPORT || c == UNIT_CATEGORY_OFFMAP;
    return true;
}

} // namespace

void DigInSideUnits(int side) {
    // The side is checked first because it indexes the mission table.
    if (side < 0 || side > 1 || gScenario.turn > 0) return;
    if (gScenario.mission[side] == MISSION_ADVANCE || gScenario.mission[side] == MISSION_DELAY)
        return;
    // Has to run before the unit loop, which sets these same flags again; afterwards it would wipe
    // the new marks.
    for (int o = LOC_FOXHOLE_FIRST; o <= LOC_FOXHOLE_LAST; ++o) {
        const MapObjectRec& f = gLoc[o];
        if (f.side != side || !HexOnMap(f.x, f.y)) continue;
        HexAt(f.x, f.y)->flags &= ~(HEX_MARKER | HEX_VEHICLE_PIT);
    }
    for (int i = 0; i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side) continue;
        const int x = gLoc[i].x, y = gLoc[i].y;
        if (!HexOnMap(x, y)) continue; // off the map: nothing to dig
        // A refused unit loses its dug-in state, whereas one skipped by the next test keeps the
        // state it had.
        if (!DigsIn(u, x, y, side)) {
            u.dugIn = 0;
            continue;
        }
        if (x < 1 || gLoc[i].side != side || (u.movedLastTurn && !u.dugIn) ||
            u.unitClass == UNIT_CLASS_FORTIFICATIONS)
            continue;
        u.dugIn = 1;
        // Unit 7 always gets object LOC_FOXHOLE_FIRST + 7, so digging in again moves its hole
        // instead of adding a second. The foxhole range therefore needs a slot for every unit
        // index.
        const int16_t hole = static_cast<int16_t>(LOC_FOXHOLE_FIRST + i);
        SetObjectLocation(hole, static_cast<int16_t>(x), static_cast<int16_t>(y));
        MapObjectRec& f = gLoc[hole];
        f.side = static_cast<int16_t>(side);
        f.hidden = gMapFlags[MAPFLAG_SCENARIO] ? 0 : 1;
        const uint8_t c = gUnitClassCategory[u.unitClass];
        if (c == UNIT_CATEGORY_INFANTRY || c == UNIT_CATEGORY_SUPPORT) {
            f.sprite = static_cast<int16_t>(FOXHOLE_PICTURE + RandomBelow(3));
            HexAt(x, y)->flags |= HEX_MARKER;
        } else {
            f.sprite = static_cast<int16_t>(EMPLACEMENT_PICTURE + RandomBelow(4));
            HexAt(x, y)->flags |= HEX_VEHICLE_PIT;
        }
        f.hullFacing = 5;
        f.turretSprite = -1;
        f.turretFacing = -1;
    }
}
