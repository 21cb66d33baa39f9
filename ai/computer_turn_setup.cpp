// The computer side's set-up at the start of its turn (see computer_turn_setup.h).
#include "ai/computer_turn_setup.h"

#include <algorithm>

#include "ai/ai_rolls.h"
#include "ai/computer_turn.h"
#include "ai/nearest_enemy.h"
#include "ai/unit_facts.h"
#include "combat/fire_order.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"

using ai_rolls::R;

namespace {

using unit_facts::LastUnit;

bool OnMap(int16_t unit) {
    return !gUnit[unit].offMap && gLoc[unit].x >= 0 && gLoc[unit].y >= 0;
}

struct FacingRec {
    int16_t hull, turret, hullAngle, turretAngle;
};

// Direction and angle are stored separately for hull and turret, and Face may change all four, so
// they are saved and put back as one set.
FacingRec SaveFacing(int16_t unit) {
    return {gLoc[unit].hullFacing, gLoc[unit].turretFacing, gUnit[unit].hullAngle,
            gUnit[unit].turretAngle};
}

void RestoreFacing(int16_t unit, const FacingRec& f) {
    gLoc[unit].hullFacing = f.hull;
    gLoc[unit].turretFacing = f.turret;
    gUnit[unit].hullAngle = f.hullAngle;
    gUnit[unit].turretAngle = f.turretAngle;
}

// The hull, and the turret of a unit drawn with one, turned to the direction.
void Face(int16_t unit, int16_t direction) {
    const int16_t a = HexDirectionDegrees(direction);
    gLoc[unit].hullFacing = direction;
    gUnit[unit].hullAngle = a;
    // A turret sprite of -1 means there is no turret to turn, so the turret fields keep their
    // values.
    if (gLoc[unit].turretSprite != -1) {
        gLoc[unit].turretFacing = direction;
        gUnit[unit].turretAngle = a;
    }
}

// A unit that passes the experience roll with an enemy nearer than 7 hexes spots once in each of
// the six directions. Whether or not it swept, an enemy nearer than 50 then gives it one more
// spotting update and perhaps a target.
void LookRound(int16_t i) {
    UnitRec& u = gUnit[i];
    const FacingRec saved = SaveFacing(i);
    // The target on entry is kept for the comparison at the end: a target the unit already had
    // does not count as new, so the old facings return.
    const int16_t before = u.target;
    if (R(125) < u.experience && NearestEnemyDistance(i) < 7)
        for (int16_t d = 0; d < 6; ++d) {
            Face(i, d);
            UpdateUnitSpotting(i, 3, 0);
        }
    int16_t enemy = -1;
    if (FindNearestEnemyUnit(i, &enemy) < 50) {
        // After a sweep the unit still faces direction 5, the last one tried; without a sweep it
        // keeps the facing it came with.
        UpdateUnitSpotting(i, 3, 0);
        // The nearest enemy is taken only when spotting left the unit without a target and the
        // spotting range to that enemy is below 999.
        if (u.target < 0 && enemy >= 0 && GetSpottingRange(i, enemy, 0) < 999) u.target = enemy;
    }
    const bool newTarget = u.target >= 0 && u.target < MAX_UNITS && u.target != before;
    if (!newTarget) RestoreFacing(i, saved);
}

} // namespace

void ScanForNearbyEnemies(int side) {
    if (side < 0 || side > 1 || !IsComputerControlledSide(side)) return;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        // Carried units, aircraft and units whose target value is TARGET_BOMBARD or higher are
        // passed over, so a bombardment order is not disturbed here. Only ready or pinned units
        // look round.
        if (!u.inUse || u.side != side || !InComputerFormation(i) ||
            IsComputerAircraftClass(u.unitClass) || !OnMap(i) || u.carrier >= 0 ||
            u.target >= TARGET_BOMBARD ||
            (u.status != UNIT_STATUS_READY && u.status != UNIT_STATUS_PINNED))
            continue;
        if (R(105) < u.suppression) LookRound(i);
    }
}

// Starts at 0 and grows with each enemy in reach. A first enemy of 8 men that is not soft gives 30
// + 8 = 38; a soft one gives 38 + 24 = 62. A second, hard enemy of 5 men then adds only its men,
// making 67, because the floor of 30 is already passed.
int16_t GetDemolitionTriggerChance(int16_t demolition) {
    if (demolition < 0 || demolition >= MAX_UNITS) return 0;
    const int side = gLoc[demolition].side;
    int chance = 0;
    // The search ends once the chance reaches 90, since the result is capped there and further
    // enemies could not raise it.
    for (int16_t j = 0; j < LastUnit() && chance < 90; ++j) {
        const UnitRec& e = gUnit[j];
        if (!e.inUse || gLoc[j].side == side || gLoc[j].hidden || e.offMapSupport || e.airborne ||
            e.status > UNIT_STATUS_RETREATING || !OnMap(j) || UnitDistance(demolition, j) >= 2)
            continue;
        chance = std::max(chance, 30) + e.men;
        if (IsEngineerClass(j)) chance = 90;
        if (IsSoftTarget(j)) chance += 3 * e.men;
    }
    return static_cast<int16_t>(std::min(chance, 90));
}

void TriggerLinkedDemolitions(int side) {
    if (side < 0 || side > 1 || gScenario.turn < 1 || !IsComputerControlledSide(side)) return;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.unitClass != UNIT_CLASS_DEMOLITION || !OnMap(i) || !u.radio ||
            u.chqLink == 0)
            continue;
        const int chance = GetDemolitionTriggerChance(i);
        // A chance of 0 skips the roll altogether, so a charge with no enemy in reach uses no
        // random draw.
        if (chance > 0 && R(100) < chance) FireUnitAtTarget(i, -1);
    }
}
