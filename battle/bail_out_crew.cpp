// A crew bails out (see bail_out_crew.h).
#include "battle/bail_out_crew.h"

#include "battle/end_turn_queries.h"
#include "battle/update_morale_state.h"
#include "combat/update_unit_figure_icon.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/transport_loading.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/unit_flag_markers.h"
#include "shell/object_location.h"

// Turns a vehicle's crew into a separate unit. The checks come first, then a unit slot is
// allocated, the vehicle's record is copied into it and corrected field by field, and the crew
// receives its place, links and leader. Both records stay in use to the end, because later steps
// still read the vehicle's.
constexpr uint8_t CREW_SLOT_OFFSET = 50; // a crew's formSlot is its vehicle's + 50
constexpr uint8_t CREW_FIRE_RANGE = 2;

// The crew takes over the vehicle's leader record, and the formation's command with it.
static void HandLeaderToCrew(int16_t vehicle, int16_t crew) {
    // Copied whole before the old record is cleared, so the crew keeps the rank; only the unit
    // index then needs correcting.
    gLeader[crew] = gLeader[vehicle];
    gLeader[vehicle].rank = 0;
    gLeader[vehicle].active = 0;
    gLeader[crew].unit = crew;
    const int16_t f = gUnit[vehicle].formation;
    if (f >= 0 && f < MAX_FORMATIONS && gForm[f].hqUnit == vehicle) {
        gForm[f].hqUnit = crew;
        gForm[f].leaderUnit = crew;
    }
    gUnit[crew].leader = crew;
    gUnit[crew].fireRange = CREW_FIRE_RANGE;
}

int16_t BailOutCrew(int16_t vehicle, int16_t forced, int16_t suppressionDelta) {
    if (!ValidUnitIndex(vehicle)) return -1;
    UnitRec& v = gUnit[vehicle];
    if (!v.inUse || v.offMap || gLoc[vehicle].x < 0 || !v.leavesWreck) return -1;
    // The side comes from the map object; anything but 0 or 1 there finds no side to join.
    const int side = MapSideOf(vehicle);
    if (side < 0) return -1;
    if (!forced &&
        !(v.speed == 0 && (v.status == UNIT_STATUS_RETREATING || v.status == UNIT_STATUS_ROUTED)))
        return -1;
    const int16_t crew = AllocateUnit(side);
    if (crew < 0) return -1;

    if (v.loadLink != -1) UnloadUnit(vehicle, 0, 0, 0, 0);
    const uint8_t category = gUnitClassCategory[v.unitClass];
    if (category == UNIT_CATEGORY_GUN || category == UNIT_CATEGORY_SUPPORT)
        gLoc[vehicle].turretSprite = -1;

    UnitRec& c = gUnit[crew];
    // The copy overwrites whatever the slot held, so inUse, side and the transport links are set
    // again below; otherwise the crew would share the vehicle's load and carrier.
    c = v;
    for (uint8_t& n : c.weaponNation) n = 0;
    c.oobNation = gScenario.nation[side];
    c.oobIndex = OOB_TYPE_CREW;
    c.carryCapacity = 0;
    c.leavesWreck = 0;
    c.inUse = 1;
    c.side = static_cast<uint8_t>(side);
    c.loadLink = -1;
    c.carrier = -1;
    CountSideUnits(0);
    if (CacheUnitType(crew, -1, -1) < 0) {
        FreeUnit(crew);
        return -1;
    }
    InitUnitFromType(crew, 1, 1);

    // The men move and are not doubled: a vehicle with 4 men ends with 0 and its crew with 4.
    c.men = v.men;
    c.casualties = 0;
    v.men = 0;
    v.status = UNIT_STATUS_ABANDONED;
    // Abandoned is for the vehicle left behind; a crew that would start so is Routed instead.
    if (c.status == UNIT_STATUS_ABANDONED) c.status = UNIT_STATUS_ROUTED;
    if (v.typeCache >= 0) c.damage = v.casualties;
    c.suppression = v.suppression;
    c.formSlot = static_cast<uint8_t>(c.formSlot + CREW_SLOT_OFFSET);

    SetObjectLocation(crew, gLoc[vehicle].x, gLoc[vehicle].y);
    MapObjectRec& at = gLoc[crew];
    at.height = gLoc[vehicle].height;
    at.hidden = gLoc[vehicle].hidden;
    at.side = gLoc[vehicle].side;
    at.hullFacing = gLoc[vehicle].hullFacing;
    at.turretFacing = gLoc[vehicle].turretFacing;
    // The crew's nation flag is a map object of its own, so it must be hidden or shown separately.
    gLoc[crew + LOC_NATION_FLAG_FIRST].hidden = gLoc[vehicle].hidden;
    c.hullAngle = v.hullAngle;
    UpdateUnitFigureIcon(crew);

    // Safe to clear before the hand-over, which finds the leader by the vehicle's index and not
    // through this field.
    v.leader = -1;
    c.crewLink = vehicle;
    v.crewLink = crew;
    c.core = v.core;
    HandLeaderToCrew(vehicle, crew);

    if (forced) UpdateMoraleState(crew, suppressionDelta);
    UpdateUnitFigureIcon(crew);
    PlaceUnitFlagMarkers();
    return crew;
}
