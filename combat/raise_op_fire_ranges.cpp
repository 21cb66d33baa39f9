// The op-fire filter widened by the fire that meets its unit (see raise_op_fire_ranges.h): an
// aircraft lifts the hold on anti-aircraft fire, a soft vehicle raises the soft range, a vehicle
// that can hurt the unit the armour range and the armour limits, a gun or a foot unit its own
// range.
#include "combat/raise_op_fire_ranges.h"

#include <algorithm>

#include "combat/armour_hit.h"
#include "combat/hit_chance.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "screens/op_fire_filter.h"
#include "shell/fractions.h"

static int16_t HexHeightOf(int16_t unit) {
    const MapObjectRec& at = gLoc[unit];
    return HexOnMap(at.x, at.y) ? HexAt(at.x, at.y)->height : 0;
}

bool CanPenetrateWeakestArmour(int16_t weapon, int16_t range, int16_t kind, int16_t firer,
                               int16_t target) {
    if (firer < 0 || firer >= MAX_UNITS || target < 0 || target >= MAX_UNITS || kind < 0 ||
        kind >= AMMO_KINDS)
        return false;
    const int p = TruncatedProduct(RollPenetration(weapon, range, kind), 1.15);
    const UnitRec& t = gUnit[target];
    int weakest = t.armour[ARMOUR_ROW_FRONT_HULL][kind];
    for (int row = ARMOUR_ROW_FRONT_HULL; row <= ARMOUR_ROW_REAR_TURRET; ++row)
        weakest = std::min<int>(weakest, t.armour[row][kind]);
    if (HexHeightOf(target) + 9 < HexHeightOf(firer))
        weakest = std::min<int>(weakest, t.armour[ARMOUR_ROW_TOP][kind]);
    return p >= weakest;
}

// A range field grows past a shot from as far off as the field or farther.
static void Raise(uint8_t& field, int16_t range) {
    if (range >= field) field = static_cast<uint8_t>(std::min(255, range + 1));
}

void RaiseOpFireRangesWhenFiredOn(int16_t owner, int16_t firer, int16_t range, int16_t weapon) {
    if (owner < 0 || owner >= MAX_UNITS || firer < 0 || firer >= MAX_UNITS) return;
    OpFireFilterRec& filter = OpFireFilterOf(owner);
    if (!filter.active) return;
    const UnitRec& f = gUnit[firer];
    if (f.airborne) {
        filter.aaaHold = 0;
        return;
    }
    if (f.isVehicle) {
        if (IsSoftTarget(firer)) {
            Raise(filter.softRange, range);
            return;
        }
        const int kind = gShotAmmoKind;
        if ((kind != AMMO_AP && kind != AMMO_SABOT && kind != AMMO_HEAT) ||
            !CanPenetrateWeakestArmour(weapon, range, static_cast<int16_t>(kind), firer, owner))
            return;
        Raise(filter.afvRange, range);
        const uint8_t g = f.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP];
        if (filter.afvArmourMax < g) filter.afvArmourMax = g;
        if (filter.afvArmourMin > g) filter.afvArmourMin = g;
        return;
    }
    const uint8_t category = gUnitClassCategory[f.unitClass];
    if (category == UNIT_CATEGORY_GUN)
        Raise(filter.atgRange, range);
    else if (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT)
        Raise(filter.infRange, range);
}
