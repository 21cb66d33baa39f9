// A crew re-mans its vehicle (see recrew_vehicle.h).
#include "battle/recrew_vehicle.h"

#include "battle/end_turn_queries.h"
#include "battle/movement.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_figure_icon.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/object_location.h"

// Puts a crew back into its vehicle by copying the crew's state and leader into the vehicle's
// records and then freeing the crew's unit. RecrewVehicle lets FirstWithin find whichever of the
// two was not given. SweepUnitsEndOfBattle sets turn 99 first, which makes RecrewVehicle skip its
// status checks.
constexpr int BATTLE_OVER_TURN = 90; // from here on state and distance no longer matter

// Takes the lowest index, not the nearest unit: with reach 3, unit 4 at distance 3 wins over unit
// 9 at distance 0.
static int16_t FirstWithin(int16_t from, int16_t reach, bool wantCrew) {
    if (!ValidUnitIndex(from)) return -1;
    for (int16_t u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || u == from) continue;
        const bool fits =
            wantCrew ? unit.oobIndex == OOB_TYPE_CREW : unit.status == UNIT_STATUS_ABANDONED;
        if (fits && UnitDistance(u, from) <= reach) return u;
    }
    return -1;
}

int16_t RecrewVehicle(int16_t vehicle, int16_t crew, int16_t reach) {
    if (!ValidUnitIndex(vehicle) && !ValidUnitIndex(crew)) return -1;
    if (vehicle < 0) vehicle = FirstWithin(crew, reach, false);
    if (crew < 0) crew = FirstWithin(vehicle, reach, true);
    if (!ValidUnitIndex(vehicle) || !ValidUnitIndex(crew)) return -1;
    UnitRec& v = gUnit[vehicle];
    UnitRec& c = gUnit[crew];
    const int turn = gScenario.turn;
    // Only on turns 1 to 89 must the vehicle be abandoned; turn 0 and turns from 90 on accept any
    // status.
    if (v.status != UNIT_STATUS_ABANDONED && turn >= 1 && turn <= 89) return -1;
    if (c.oobIndex != OOB_TYPE_CREW || UnitDistance(vehicle, crew) > reach) return -1;
    if (turn < BATTLE_OVER_TURN && (c.men == 0 || c.carrier != -1 || c.status > UNIT_STATUS_PINNED))
        return -1;

    v.status = c.status;
    v.suppression = c.suppression;
    v.men = c.men;
    v.casualties = AddSaturated(v.casualties, c.casualties);
    UpdateUnitFigureIcon(vehicle);

    gLeader[vehicle] = gLeader[crew];
    gLeader[crew].rank = 0;
    gLeader[crew].active = 0;
    const int16_t f = v.formation;
    if (f >= 0 && f < MAX_FORMATIONS && gForm[f].hqUnit == crew) {
        gForm[f].hqUnit = vehicle;
        gForm[f].leaderUnit = vehicle;
    }
    v.leader = vehicle;
    c.leader = -1;
    // The leader record was copied whole from the crew, so its unit has to be set to the vehicle.
    gLeader[vehicle].unit = vehicle;
    v.crewLink = -1;
    v.inUse = 1;
    v.core = c.core;
    c.core = 0;
    FreeUnit(crew);
    RemoveObjectFromMap(crew);
    return vehicle;
}

void SweepUnitsEndOfBattle() {
    gScenario.turn = 99;
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        // The pair is rejoined only if both crewLinks point at each other.
        if (unit.inUse && unit.core && unit.crewLink >= 0) {
            const int16_t vehicle = unit.crewLink;
            if (unit.men > 0 && ValidUnitIndex(vehicle) && gUnit[vehicle].crewLink == u &&
                gUnit[vehicle].leavesWreck)
                RecrewVehicle(vehicle, u, 999);
            // A crew still in use here was not put back and is left Ready.
            if (unit.inUse && unit.oobIndex == OOB_TYPE_CREW && unit.men > 0)
                unit.status = UNIT_STATUS_READY;
        } else if (unit.inUse && unit.core && unit.status >= UNIT_STATUS_DESTROYED) {
            unit.status = UNIT_STATUS_DESTROYED;
        } else if (!unit.core) {
            FreeUnit(u);
            RemoveObjectFromMap(u);
        }
    }
}
