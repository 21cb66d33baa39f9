// The fire and move bookkeeping between a side's turns (see turn_bookkeeping.h).
#include "battle/turn_bookkeeping.h"

#include <algorithm>

#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"

// Carries shot counters and movement marks from one turn to the next for the units of one side.
// CapCarriedOverShots and HalveCarriedOverShots are two ways of limiting the counters, both
// measured by GetShotsAvailable. ResetSideForNewTurn turns this turn's movement into last turn's,
// lets units that stood still dig in again, and then clears the move counters.
static bool InUseOfSide(int u, int side) {
    return gUnit[u].inUse && gUnit[u].side == side;
}

void CapCarriedOverShots(int side) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        // A bombarding unit is left out altogether, with its fired marks kept.
        if (!InUseOfSide(u, side) || unit.target == TARGET_BOMBARD) continue;
        for (int k = 0; k < WEAPON_SLOTS; ++k) {
            // With 6 shots available a counter of 5 falls to 3, while one of 2 stays.
            const int half =
                GetShotsAvailable(static_cast<int16_t>(u), static_cast<int16_t>(k), 1) / 2;
            // The counter is compared as a signed byte.
            if (static_cast<int8_t>(unit.slotShots[k]) > half)
                unit.slotShots[k] = static_cast<uint8_t>(half);
        }
        unit.shotsThisTurn = 0;
        unit.hasFired = 0;
    }
}

void HalveCarriedOverShots(int side) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!InUseOfSide(u, side)) continue;
        for (int k = 0; k < WEAPON_SLOTS; ++k) {
            if (unit.target == TARGET_BOMBARD) {
                unit.slotShots[k] = 0;
                continue;
            }
            const int may = GetShotsAvailable(static_cast<int16_t>(u), static_cast<int16_t>(k), 1);
            // The cap comes before the halving: a counter of 5 with 4 available becomes 2.
            const int shots = std::min<int>(static_cast<int8_t>(unit.slotShots[k]), may);
            unit.slotShots[k] = static_cast<uint8_t>(shots / 2);
        }
        unit.shotsThisTurn = 0;
        unit.hasFired = 0;
    }
    // Leaders of both sides are reset, whatever side was passed.
    for (LeaderRec& leader : gLeader) leader.rallyUsed = 0;
}

// A unit that did not move last turn digs in again on its foxhole mark (foot troops), its pit
// mark (everything else on the ground) or a trench.
static void DigInAgain(int u) {
    UnitRec& unit = gUnit[u];
    if (unit.movedLastTurn != 0) return;
    const MapObjectRec& at = gLoc[u];
    const uint32_t flags = HexAt(at.x, at.y)->flags;
    const uint8_t category = gUnitClassCategory[unit.unitClass];
    const bool carried = unit.carrier != -1;
    if (!carried && (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT)) {
        if (flags & HEX_MARKER) unit.dugIn = 1;
    } else if (category != UNIT_CATEGORY_INFANTRY && category != UNIT_CATEGORY_SUPPORT &&
               !unit.airborne && (flags & HEX_VEHICLE_PIT)) {
        unit.dugIn = 1;
    }
    if (!carried && (flags & HEX_TRENCH)) unit.dugIn = 1;
}

void ResetSideForNewTurn(int side) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!InUseOfSide(u, side)) continue;
        unit.aiArtilleryCount /= 2;
        // Experience 80 gives infantry 30 chances in 100 to count as not having moved; at 50 or
        // below there is none.
        if (gUnitClassCategory[unit.unitClass] == UNIT_CATEGORY_INFANTRY &&
            RandomBelow(100) < unit.experience - 50)
            unit.movedLastTurn = 0;
        else
            unit.movedLastTurn = unit.hexesMoved;
        // Needs movedLastTurn as set just above, and hexesMoved may be cleared only after that
        // copy.
        DigInAgain(u);
        unit.firedNoMove = 0;
        unit.movePointsUsed = 0;
        unit.aiOrdered = 0;
        unit.hexesMoved = 0;
        unit.lastMoveDir = 9;
        // Counts down by 6 and stops at 0, as in 14, 8, 2, 0; the byte would otherwise wrap.
        unit.missionDelay = unit.missionDelay < 6 ? 0 : static_cast<uint8_t>(unit.missionDelay - 6);
        if (unit.offMap && unit.status == UNIT_STATUS_RETREATING && unit.missionDelay == 0)
            unit.status = UNIT_STATUS_READY;
        unit.unloadedThisTurn = 0;
    }
}
