// Refit and repair of core units (see refit.h). The refit's draws come in the order of its steps:
// the smoke rounds, then the radio.
#include "campaign/refit.h"

#include <algorithm>
#include <cstring>

#include "battle/recrew_vehicle.h"
#include "battle/update_morale_state.h"
#include "frontend/init_bought_unit.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"

namespace {

// Between battles core units are put in order by two separate routes. The free refit copies
// ammunition and equipment from the unit's type and clears the last battle's counters and links;
// the repair deals with damage and men, taking its price from gMoney and adding it to gSpent. The
// bulk functions walk gUnit and hand the matching indices to the single-unit ones, which write
// straight into the unit records.
constexpr int16_t REPAIR_REACH = 999;

bool MissionsInclude(int mission) {
    return gScenario.mission[0] == mission || gScenario.mission[1] == mission;
}

uint16_t Damage(const UnitRec& u) {
    return static_cast<uint16_t>(u.damage);
}

} // namespace

void RefitUnitFromType(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const UnitTypeRec* type = UnitTypeOf(unit);
    if (!type) return;
    const UnitTypeRec& t = *type;
    UnitRec& u = gUnit[unit];
    u.smokeAmmo = 0;
    u.firedNoMove = 0;
    u.casualties = 0;
    // Either mission entry counts, and defend wins over delay when both occur, so the bonus is 6,
    // 3 or 0.
    const int bonus = MissionsInclude(MISSION_DEFEND) ? 6 : MissionsInclude(MISSION_DELAY) ? 3 : 0;
    u.fireControl = t.fireControl;
    u.ew = t.ew;
    for (int s = 0; s < 4; ++s) {
        if (u.weapon[s] < 0) continue;
        u.slotDisabled[s] = 0;
        u.ammo[s][AMMO_HE] = t.ammo[s][0];
        u.ammo[s][AMMO_AP] = t.ammo[s][1];
        u.ammo[s][AMMO_SABOT] = 0;
        u.ammo[s][AMMO_HEAT] = 0;
        // Slots 1 to 3 end with no HEAT or sabot; only slot 0 gets them back from the type.
        if (s != 0) continue;
        if (t.heatRounds != 0) u.ammo[0][AMMO_HEAT] = t.heatRounds;
        if (t.sabotRounds != 0) u.ammo[0][AMMO_SABOT] = t.sabotRounds;
    }
    RollRefitSmokeRounds(unit, bonus);
    // The draw can only grant a radio: a miss leaves the old value in place.
    if (RandomBelow(100) < OobRadioChance(t.radioChance)) u.radio = 1;
    const uint8_t category = gUnitClassCategory[u.unitClass];
    u.smokeDischargers = category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT ||
                                 category == UNIT_CATEGORY_OFFMAP
                             ? 0
                             : t.smokeDischargers;
    // A badly damaged core unit sent off the map for repair comes back with its class's mark.
    u.offMapSupport = UnitClassHas(u.unitClass, CLASS_FLAG_OFFMAP_SUPPORT) ? 1 : 0;
    UpdateMoraleState(unit, -999);
    // Index 0 is a valid unit, so the target and the links are emptied with -1.
    u.target = -1;
    u.shotsThisTurn = 0;
    std::memset(u.slotShots, 0, sizeof u.slotShots);
    u.hasFired = 0;
    u.hexesMoved = 0;
    u.movedLastTurn = 0;
    u.movePointsUsed = 0;
    u.loadLink = -1;
    u.carrier = -1;
}

void RefitPlayerUnits() {
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || !u.core || u.side != 0) continue;
        RefitUnitFromType(i);
        u.dugIn = 0;
    }
}

int FixCostShown(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    const int damage = Damage(u);
    // Halves are rounded up here but down in FixUnit: damage 7 on a unit of cost 20 shows min(4,
    // 10) = 4 and is charged min(3, 10) = 3.
    int cost = std::min((damage + 1) / 2, (static_cast<uint16_t>(u.cost) + 1) / 2);
    if (cost == 0 && damage > 0) cost = 1;
    return cost;
}

int FixUnit(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return 0;
    UnitRec& u = gUnit[unit];
    const UnitTypeRec* type = UnitTypeOf(unit);
    if (!type) return 0;
    const uint16_t typeCost = static_cast<uint16_t>(type->cost);
    // This cap stays even when the repair is then refused for lack of points. Damage 50 on a type
    // costing 30 becomes 30.
    if (Damage(u) > typeCost) u.damage = static_cast<int16_t>(typeCost);
    int cost = std::min(Damage(u) / 2, static_cast<uint16_t>(u.cost) / 2);
    if (Damage(u) > 0 && cost == 0) cost = 1;
    if (cost > gMoney) return 0;
    u.damage = 0;
    const int16_t crew = u.crewLink;
    // The crew returns only if its own link points back at this vehicle, so a stale one-way link
    // is ignored.
    if (crew >= 0 && crew < MAX_UNITS && gUnit[crew].crewLink == unit && u.leavesWreck)
        RecrewVehicle(unit, crew, REPAIR_REACH);
    if (u.men == 0) InitBoughtUnit(unit, u.oobIndex, u.side, 1);
    // The rebuild may have filled another cache entry: the type is read again.
    if (const UnitTypeRec* now = UnitTypeOf(unit)) {
        u.speed = now->speed;
        u.waterSpeed = now->waterSpeed;
        u.men = now->men;
    }
    CopyUnitArmour(unit);
    gMoney -= cost;
    gSpent += cost;
    u.status = UNIT_STATUS_READY;
    u.firedNoMove = 0;
    UpdateMoraleState(unit, -999);
    return cost;
}

void FixAllUnits(int side) {
    // A unit that gMoney can't cover is passed over and the loop goes on: with 5 points and prices
    // 4, 3 and 1, the first and third are repaired.
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].side == side) FixUnit(i);
}
