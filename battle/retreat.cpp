// Retreat and rout (see retreat.h).
#include "battle/retreat.h"

#include <algorithm>

#include "ai/computer_turn_keys.h"
#include "battle/bail_out_crew.h"
#include "battle/end_turn_queries.h"
#include "battle/formation_moves.h"
#include "battle/turn_messages.h"
#include "battle/update_morale_state.h"
#include "combat/destroy_unit.h"
#include "combat/fire_order.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/object_location.h"
#include "shell/random.h"

// Makes a side's shaken units leave their guns, leave the map, hold or fall back.
// RetreatRoutedUnits first runs AbandonGuns over the whole side, then RetreatOne for one unit or
// for the side in index order. RetreatOne takes a goal from Destination, asks Holds whether the
// unit stays, and otherwise passes a Retreating or Routed unit to FallBack. The phase flag is
// raised around all of this and lowered at the end, so an early return added in between must lower
// it too.
uint8_t gRetreatPhase = 0;

void ResetRetreatStatics() {
    gRetreatPhase = 0;
}

constexpr uint8_t SMOKE_SCREEN_DELAY = 222;

static bool SideBroken(int side) {
    // The two sides' flags must lie next to each other, and side must be 0 or 1.
    return gMapFlags[MAPFLAG_SIDE0_BROKEN + side] == 1;
}

// Step 2: a shaken gun or support weapon off the border may be left by its crew.
static void AbandonGuns(int side) {
    for (int16_t u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side) continue;
        // Orders are dropped for any such unit of the side, not just for guns, and before the
        // tests below can skip it.
        if (unit.status >= UNIT_STATUS_RETREATING) {
            unit.target = -1;
            unit.missionX = unit.missionY = 0;
        }
        const uint8_t category = gUnitClassCategory[unit.unitClass];
        if (unit.offMap || unit.offMapSupport || unit.airborne ||
            (unit.status != UNIT_STATUS_RETREATING && unit.status != UNIT_STATUS_ROUTED) ||
            IsHexOnMapBorder(gLoc[u].x, gLoc[u].y) ||
            (category != UNIT_CATEGORY_GUN && category != UNIT_CATEGORY_SUPPORT))
            continue;
        // This is the chance that the crew stays. A dug-in Routed crew with experience 85 that
        // passes the morale roll has 75 - 20 + 20 + 5 = 80, and leaves on a roll above 80.
        int chance = unit.dugIn ? 75 : 50;
        if (unit.status == UNIT_STATUS_ROUTED) chance -= 20;
        if (RandomBelow(200) < unit.morale) chance += 20;
        if (unit.experience > 79) chance += 5;
        if (unit.experience > 99) chance += 5;
        chance = std::clamp(chance, 5, 95);
        if (RandomBelow(99) > chance) BailOutCrew(u, 1, 0);
    }
}

// Step 3.1: the rally hex of its formation, or its home edge in its own row.
static void Destination(int16_t u, int side, int16_t* dx, int16_t* dy) {
    UnitRec& unit = gUnit[u];
    // The goal lies one column outside the map, at -1 or gMaxX, so a unit heading home keeps going
    // until it reaches the outer ring.
    const int16_t home = gScenario.homeEdge[side] == 0 ? -1 : static_cast<int16_t>(gMaxX);
    *dx = home;
    *dy = gLoc[u].y;
    const int16_t f = unit.formation;
    if (f < 0 || f >= MAX_FORMATIONS) return;
    const FormationRec& form = gForm[f];
    if (form.rallyX == 0 && form.rallyY == 0) return;
    // A coordinate of 0 keeps the default, so a rally hex of (0, 7) means the home edge in row 7.
    if (form.rallyX > 0) *dx = form.rallyX;
    if (form.rallyY > 0) *dy = form.rallyY;
    // Within 3 hexes of the rally hex a Routed unit gives up on it and makes for the home edge.
    // The mark keeps that choice on later turns, even farther away, until the unit is Retreating
    // again and the mark is cleared.
    if (GetHexRange(gLoc[u].x, gLoc[u].y, *dx, *dy) <= 3 || unit.routMark == ROUT_MARK_GIVEN_UP ||
        unit.airborne) {
        if (unit.status > UNIT_STATUS_RETREATING || unit.airborne) {
            *dx = home;
            *dy = gLoc[u].y;
            unit.routMark = ROUT_MARK_GIVEN_UP;
        } else if (unit.status == UNIT_STATUS_RETREATING) {
            unit.routMark = 0;
        }
    }
}

static bool OnOuterRing(int16_t u) {
    const int x = gLoc[u].x, y = gLoc[u].y;
    // With gMaxX 40 this takes in columns 0 and 39.
    return x < 1 || x > gMaxX - 2 || y < 1 || y > gMaxY - 2;
}

// Steps 3.5 to 3.7: whether the unit stands its ground this turn.
static bool Holds(int16_t u, int side, int enemyDistance, int& h, bool alone) {
    UnitRec& unit = gUnit[u];
    const bool shaken = unit.status == UNIT_STATUS_RETREATING || unit.status == UNIT_STATUS_ROUTED;
    const uint32_t flags = UnitHexFlags(u);
    const bool hidden = gLoc[u].hidden == 1;
    // h is the base for the hold rolls and goes back to RetreatOne for the recovery roll. Morale
    // 80 gives 40; dug in and shaken it is 36, or 27 with an enemy closer than 2 hexes; Routed in
    // the open it is 13.
    h = unit.morale / 2;
    if (shaken && (unit.dugIn || (flags & HEX_TRENCH) || unit.unitClass == CLASS_FORTIFICATION)) {
        h = TruncatedProduct(h, 0.9);
        if (enemyDistance < 2) h = TruncatedProduct(h, 0.75);
    } else if (unit.status == UNIT_STATUS_ROUTED) {
        h /= 3;
    }
    if (hidden) h *= 2;
    h = std::min(h, 60);

    bool hold = false;
    if (!unit.airborne) {
        if ((flags & (HEX_STONE_BUILDING | HEX_TRENCH | HEX_WOOD_BUILDING)) || unit.dugIn) {
            // The rolls are independent and one success is enough, so good cover often holds a
            // unit even when h is low.
            if (RandomBelow(100) < h) hold = true;
            if (RandomBelow(99) > 33) hold = true;
            if (enemyDistance > 3 && RandomBelow(99) < h) hold = true;
        } else if (flags & (HEX_HOLE | HEX_TREES | HEX_STONE_BUILDING | HEX_ROUGH | HEX_IMPASSABLE |
                            HEX_HEDGEROW | HEX_TRENCH | HEX_WOOD_BUILDING)) {
            if (RandomBelow(99) > 80) hold = true;
            if (enemyDistance > 6 && RandomBelow(99) < h) hold = true;
        } else if (RandomBelow(200) < h) {
            hold = true;
        }
    }
    // From here on a later rule overrides an earlier one, so the order matters: a glider holds
    // even when its side is broken, but a unit called alone does not hold.
    if (unit.unitClass == UNIT_CLASS_CREW) hold = false;
    if (SideBroken(side)) hold = false;
    if (unit.unitClass == CLASS_GLIDER) hold = true;
    if (unit.unitClass == CLASS_FORTIFICATION && enemyDistance > 1 && RandomBelow(99) > 10)
        hold = true;
    if (unit.unitClass == UNIT_CLASS_CREW) hold = false;
    if (IsHelicopterClass(unit.unitClass) && shaken) hold = false;
    if (!unit.isVehicle && !unit.airborne && unit.carrier == -1 && UnitOnBurningHex(u) &&
        unit.damage >= unit.men) {
        // This can change the unit's status, and RetreatOne reads the status after Holds returns
        // to decide whether it falls back.
        UpdateMoraleState(u, static_cast<int16_t>(RandomBelow(33) + 33));
        hold = false;
    }
    if (alone) hold = false;
    return hold;
}

static void FallBack(int16_t u, int16_t dx, int16_t dy) {
    UnitRec& unit = gUnit[u];
    const uint8_t move = gUnitClassMoveType[unit.unitClass];
    if (gLoc[u].hidden != 1 && move != MOVE_BARGE && move != MOVE_BOAT && move != MOVE_AIR)
        ShowTurnMessage(16, 16, "%.15s RETREATING\n", unit.name);
    if (unit.status == UNIT_STATUS_RETREATING &&
        gUnitClassCategory[unit.unitClass] == UNIT_CATEGORY_INFANTRY && unit.smokeAmmo &&
        gLoc[u].hidden != 1) {
        // The smoke is aimed at the unit's own hex, so it must be fired before RetreatUnit moves
        // the unit away.
        unit.missionX = static_cast<uint8_t>(gLoc[u].x);
        unit.missionY = static_cast<uint8_t>(gLoc[u].y);
        unit.target = TARGET_DIRECT_SMOKE;
        unit.missionDelay = 0;
        FireUnitAtTarget(u, -1);
        unit.missionDelay = SMOKE_SCREEN_DELAY;
    }
    // RetreatUnit shows "RETREATING" on each shown step and "EXITS MAP" at a side edge.
    RetreatUnit(u, dx, dy);
}

static void RetreatOne(int16_t u, int side, bool alone) {
    UnitRec& unit = gUnit[u];
    int16_t dx = 0, dy = 0;
    // This runs before the off-map test because it also updates routMark, not just the goal.
    if (unit.inUse && unit.side == side) Destination(u, side, &dx, &dy);
    HandleComputerTurnKeys();
    if (!unit.inUse || unit.side != side || unit.offMap || unit.status > UNIT_STATUS_ROUTED) return;
    const int enemyDistance = NearestFitEnemy(u, false, nullptr);
    // Status is not asked beyond the test above, so a unit in good order on the outer ring leaves
    // too. Passengers are passed over, and a unit with no men is destroyed rather than put off the
    // map.
    if (unit.carrier == -1 && OnOuterRing(u)) {
        RemoveObjectFromMap(u);
        if (unit.men == 0)
            DestroyUnit(u, 1, -1);
        else
            unit.offMap = 1;
        return;
    }
    int h = 0;
    if (Holds(u, side, enemyDistance, h, alone)) {
        // Recovery needs a distant enemy: below 10 hexes it fails, at 14 about half the rolls
        // pass, from 19 on the distance no longer stops it. Suppression 50 then becomes 40.
        if (RandomBelow(100) <= h && RandomBelow(10) + 10 <= enemyDistance && !SideBroken(side)) {
            unit.suppression = static_cast<uint8_t>(TruncatedProduct(unit.suppression, 0.8));
            UpdateMoraleState(u, 0);
        }
        return;
    }
    if (unit.status == UNIT_STATUS_RETREATING || unit.status == UNIT_STATUS_ROUTED)
        FallBack(u, dx, dy);
}

void RetreatRoutedUnits(int side, int16_t unit) {
    if (side < 0 || side > 1) return;
    if (unit >= MAX_UNITS || unit < -1) return;
    if (unit >= 0 && gUnit[unit].unitClass == UNIT_CLASS_DEMOLITION) return;
    gRetreatPhase = 1;
    AbandonGuns(side);
    if (unit >= 0) {
        // Passing true makes Holds refuse in the end, so a shaken unit falls back at once unless
        // it leaves the map first.
        RetreatOne(unit, side, true);
    } else {
        for (int16_t u = 0; u < gUnitCount; ++u) RetreatOne(u, side, false);
    }
    gRetreatPhase = 0;
}
