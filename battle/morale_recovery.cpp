// Morale recovery (see morale_recovery.h).
#include "battle/morale_recovery.h"

#include <algorithm>

#include "battle/bail_out_crew.h"
#include "battle/end_turn_queries.h"
#include "battle/recrew_vehicle.h"
#include "battle/update_morale_state.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/oob_layout.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "shell/fractions.h"
#include "shell/random.h"

// Recomputes the suppression of one side's units and lets crews return to abandoned vehicles or
// leave hopeless ones. RecoverMoraleAndRally picks the units and sends abandoned ones to the crew
// check and the rest to Recover. There a working value passes through turn, leader, cover, fire
// and neighbour effects before it is limited and stored. UpdateMoraleState runs after the store,
// and the bail-out tests read the status after that, so this order must be kept.
constexpr int NEIGHBOUR_RANGE = 7; // "within 6"

// Step 3: a crew standing in its abandoned vehicle's hex climbs back in.
static void RecrewAbandoned(int16_t u) {
    // Both links must point at each other and the linked unit must be of the crew type, so a stale
    // one-sided link puts nobody into the vehicle.
    const int16_t crew = gUnit[u].crewLink;
    if (!ValidUnitIndex(crew) || gUnit[crew].crewLink != u || gUnit[crew].oobIndex != OOB_TYPE_CREW)
        return;
    RecrewVehicle(u, crew, 0);
}

// The first matching cover wins, strongest first. With s at 40, a dug-in unit drops to 22, or to
// 13 if hidden or loaded. A hidden unit in the open may go below zero, which Recover corrects
// later.
static int CoverFactorApplied(int16_t u, int s, bool loaded, bool hidden) {
    const uint32_t flags = UnitHexFlags(u);
    if (gUnit[u].dugIn || (flags & HEX_TRENCH))
        return TruncatedProduct(s, loaded || hidden ? 0.33 : 0.55);
    if (loaded || (flags & (HEX_STONE_BUILDING | HEX_ROUGH | HEX_IMPASSABLE)))
        return TruncatedProduct(s, loaded || hidden ? 0.5 : 0.66);
    if (flags & (HEX_TREES | HEX_WOOD_BUILDING)) return TruncatedProduct(s, hidden ? 0.75 : 0.9);
    return hidden ? s - 6 : s;
}

// Step 9: friends steady the unit, routing neighbours shake it. Returns the number of friends.
static int Neighbours(int16_t u, int side, int& s) {
    const UnitRec& unit = gUnit[u];
    // A carried unit ignores its surroundings. Returning 1 spares it the penalty for having no
    // friends near.
    if (unit.carrier != -1) {
        s -= 10;
        return 1;
    }
    const int mt = gUnitClassMoveType[unit.unitClass];
    const int threshold = 14 - unit.men;
    const int16_t enemyDistance = NearestFitEnemy(u, true, nullptr);
    // Routers add a point each below the limit: at most 6 while the nearest fit enemy is 30 or
    // more away, at most 20 otherwise.
    const int routerLimit = enemyDistance >= 30 ? 7 : 21;
    int friends = 0, routers = 0;
    for (int16_t o = 0; o < gUnitCount; ++o) {
        const UnitRec& other = gUnit[o];
        if (o == u || !other.inUse || other.side != side || other.offMap) continue;
        if (other.carrier != -1) {
            if (other.carrier == u) {
                friends = 1;
                s -= 1;
            }
            continue;
        }
        const int d = UnitDistance(u, o);
        if (d >= NEIGHBOUR_RANGE) continue;
        if (other.status == UNIT_STATUS_READY) ++friends;
        if (other.status == UNIT_STATUS_ROUTED &&
            gUnitClassMoveType[other.unitClass] == MOVE_FOOT && mt > MOVE_WHEEL)
            continue;
        if ((other.status == UNIT_STATUS_RETREATING || other.status == UNIT_STATUS_ROUTED) &&
            unit.status <= UNIT_STATUS_RETREATING) {
            ++routers;
            if (routers < routerLimit) s += 1;
            continue;
        }
        if (other.status != UNIT_STATUS_READY) continue;
        // Small foot units gain less from friends: with 4 men the help stops once s is down to 10,
        // with 10 men at 4.
        if (mt == MOVE_FOOT && s <= threshold) continue;
        if (RandomBelow(10) + 5 < s)
            s -= 2;
        else if (s > 0)
            s -= 1;
    }
    return friends;
}

static void Recover(int16_t u, int side) {
    UnitRec& unit = gUnit[u];
    int s = unit.suppression;
    const int had = s;
    const int turn = gScenario.turn;
    const int mt = gUnitClassMoveType[unit.unitClass];
    const bool loaded = unit.carrier != -1;
    const bool hidden = gLoc[u].hidden == 1;
    if (unit.unitClass == CLASS_FORTIFICATION) s = TruncatedProduct(s, 0.36);
    if (turn > 0 && s > 5 && turn % 3 == 0) s = TruncatedProduct(s, 0.9);
    // A broken side gains suppression on units no worse than pinned. The early-turn relief goes
    // only to a side that is not broken.
    if (gMapFlags[MAPFLAG_SIDE0_BROKEN + side] == 1) {
        if (unit.status <= UNIT_STATUS_PINNED) s += RandomBelow(10) + 9;
    } else if (turn < 15 && s > 0) {
        s -= 1;
    }
    if (RandomBelow(static_cast<int16_t>(turn + 100)) < LeaderRally(u) && s > 0) s -= 1;
    s = CoverFactorApplied(u, s, loaded, hidden);
    if (unit.chqLink == 0 && !unit.airborne) s += 5;
    if (!loaded && !unit.airborne && UnitOnBurningHex(u)) {
        s += 15;
        if (mt == MOVE_FOOT && unit.men > 0 && RandomBelow(200) < s) {
            unit.men -= 1;
            unit.damage += 1;
            if (unit.casualties < 255) unit.casualties += 1;
        }
    }
    if (unit.speed == 0 && unit.waterSpeed == 0 &&
        (mt == MOVE_WHEEL || mt == MOVE_AT_WHEEL || mt == MOVE_AMPHIB))
        s += 3;
    if (Neighbours(u, side, s) == 0) s += 1;
    s = std::max(s, 0);
    if (gUnitClassCategory[unit.unitClass] == UNIT_CATEGORY_INFANTRY && unit.damage > unit.men)
        s = std::max(s, 10);
    // A unit that began with suppression keeps at least 1, so only one that had none can end at 0.
    if (had > 0 && s == 0) s = 1;
    unit.suppression = static_cast<uint8_t>(std::min(s, 99));
    UpdateMoraleState(u, 0);
    if (mt == MOVE_AIR && unit.damage > 0) unit.status = UNIT_STATUS_RETREATING;

    if (!HexOnMap(gLoc[u].x, gLoc[u].y) ||
        gTerId[HexIndex(gLoc[u].x, gLoc[u].y)] == GROUND_OPEN_WATER)
        return;
    if (unit.status != UNIT_STATUS_RETREATING && unit.status != UNIT_STATUS_ROUTED) return;
    const uint8_t category = gUnitClassCategory[unit.unitClass];
    // A routed fortification is left by its crew on one roll in six. Elsewhere immobile units bail
    // out when retreating or routed, guns and support units only when routed.
    if (unit.unitClass == CLASS_FORTIFICATION) {
        if (unit.status == UNIT_STATUS_ROUTED && RandomOneToN(6) == 1) BailOutCrew(u, 0, 0);
    } else if ((unit.speed == 0 && unit.waterSpeed == 0) ||
               (unit.status == UNIT_STATUS_ROUTED &&
                (category == UNIT_CATEGORY_GUN || category == UNIT_CATEGORY_SUPPORT))) {
        BailOutCrew(u, 0, 0);
    }
}

void RecoverMoraleAndRally(int side) {
    if (side < 0 || side > 1) return;
    for (int16_t u = 0; u < gUnitCount; ++u) {
        UnitRec& unit = gUnit[u];
        // Reinforcements still waiting off the map have their suppression cleared here, as the
        // test below skips them.
        if (unit.side == side && unit.reinfTurn > 0 && unit.offMap == 1) unit.suppression = 0;
        if (!unit.inUse || unit.side != side || unit.offMap || unit.reinfTurn != 0 ||
            unit.status >= UNIT_STATUS_DESTROYED)
            continue;
        if (unit.status == UNIT_STATUS_ABANDONED)
            RecrewAbandoned(u);
        else
            Recover(u, side);
    }
}
