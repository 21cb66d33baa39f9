// Bought units (see init_bought_unit.h): the type, ratings rolled about the nation's base for the
// period (or the troop-quality preference), the template's modifiers, and a leader.
#include "frontend/init_bought_unit.h"

#include <algorithm>

#include "frontend/leader_names.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_class_sets.h"
#include "frontend/quality_tables.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"

namespace {

// Fills a unit slot in one pass: identity and type first, then the rolled ratings, then armour,
// leader and flags. The order matters, because the leader step reads the unit class that the type
// lookup has just set. gCurExpMod and gCurMoraleMod must hold the purchase's modifiers before the
// call, since both ratings add them here.
constexpr int MORALE_CAP = 95;
constexpr int FORTIFICATION_MORALE_BONUS = 30;

// Leader categories of AssignLeaderName.
constexpr int LEADER_INFANTRY = 0;
constexpr int LEADER_ARTILLERY = 1;
constexpr int LEADER_ARMOUR = 2;

int LeaderCategory(uint8_t unitClass) {
    const uint8_t category = gUnitClassCategory[unitClass];
    // Tested before the categories, so a class in this set gets an artillery leader even when its
    // category is infantry or support.
    if (IsArtilleryLeaderClass(unitClass)) return LEADER_ARTILLERY;
    if (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT)
        return LEADER_INFANTRY;
    if (category == UNIT_CATEGORY_GUN || category == UNIT_CATEGORY_OFFMAP) return LEADER_ARTILLERY;
    return LEADER_ARMOUR;
}

} // namespace

int16_t InitBoughtUnit(int16_t unit, int16_t unitType, int16_t side, uint8_t withLeader) {
    // An index or side out of range changes no record.
    if (unit < 0 || unit >= MAX_UNITS || side < 0 || side > 1) return CountSideUnits(side);
    UnitRec& u = gUnit[unit];
    const int n = RatingNation(side);
    u.inUse = 1;
    u.side = static_cast<uint8_t>(side);
    u.oobNation = gScenario.nation[side];
    u.flagNation = static_cast<uint8_t>(n);
    u.oobIndex = unitType;
    u.changed = 0;
    CacheUnitType(unit, -1, -1);

    int experience, morale;
    if (gPref[PREF_COUNTRY_EXP]) {
        // Two opposite rolls keep the result centred on the base, with small shifts likelier than
        // large ones.
        experience = NationExperienceAt(n) - RandomBelow(10) + RandomBelow(10) + gCurExpMod;
        morale = NationMoraleAt(n) - RandomBelow(10) + RandomBelow(10) + gCurMoraleMod;
    } else {
        const int q = gPref[side == 1 ? PREF_TROOP_QUAL1 : PREF_TROOP_QUAL0];
        experience = q - RandomBelow(10) + RandomBelow(10) + gCurExpMod;
        morale = q - RandomBelow(10) + RandomBelow(10) + gCurMoraleMod;
    }
    // Held in the byte's range rather than wrapped, then capped.
    experience = std::clamp(experience, 0, 255);
    morale = std::min(std::clamp(morale, 0, 255), MORALE_CAP);

    u.status = UNIT_STATUS_READY;
    const UnitTypeRec* type = UnitTypeOf(unit);
    if (type) u.unitClass = type->unitClass;
    u.noAutoLoad = gAiBuyTag;
    // Added after the cap, so a fortification may pass it: a morale of 95 becomes 125.
    if (u.unitClass == UNIT_CLASS_FORTIFICATIONS)
        morale = std::min(morale + FORTIFICATION_MORALE_BONUS, 255);
    u.experience = static_cast<uint8_t>(experience);
    u.morale = static_cast<uint8_t>(morale);
    InitUnitFromType(unit, 1, 1);
    CopyUnitArmour(unit);

    if (withLeader) {
        const int category = LeaderCategory(u.unitClass);
        // The category picks the command rating that gets the full base; the other two start from
        // a quarter of it. The rank of 2 passed here is replaced below.
        const int16_t leader = AssignLeaderName(side, category, 2, unit);
        if (leader >= 0) {
            gLeader[leader].unit = unit;
            u.leader = leader;
            int rank = 2;
            // Comes before the artillery test because off-map units also have the artillery
            // category and would otherwise get rank 3.
            if (IsAirClass(u.unitClass) || IsSeniorLeaderClass(u.unitClass) ||
                gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_OFFMAP)
                rank = 4;
            else if (category == LEADER_ARTILLERY)
                rank = 3;
            else if (category == LEADER_ARMOUR && !IsSoftTarget(unit))
                rank = RandomOneToN(2) == 1 ? 2 : 3;
            gLeader[leader].rank = static_cast<uint8_t>(rank);
        }
    }

    // This can only set the flag, so a caller that wants no core unit clears it after the call, as
    // CraftPass does.
    if (gCamp == 1 && !IsNeverCoreClass(u.unitClass)) u.core = 1;
    u.dugIn = 0;
    u.status = UNIT_STATUS_READY;
    return CountSideUnits(side);
}
