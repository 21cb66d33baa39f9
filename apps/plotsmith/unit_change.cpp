// The change unit data dialog's rules (see unit_change.h).
#include "apps/plotsmith/unit_change.h"

#include <cstdio>
#include <cstring>

#include "frontend/init_bought_unit.h"
#include "frontend/unit_cost.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"

namespace {

// Builds the texts for changing a unit to another type and carries out the change.
// FillUnitChangeLists pairs each type line with a typeMap entry, and that type index is what
// TypeChangeDetails and ChangeUnitClass take. Type data is read from the one resident
// order-of-battle file, so these three load the file of the side's nation first, while OobName and
// TypeExistsAtScenarioDate rely on their caller having done it.
constexpr int NAME_CHARS = 15;

// Names sit in fixed fields of OOB_NAME_LENGTH bytes; strnlen stops at the field's end when a name
// fills it without a terminating zero.
std::string OobName(int offset) {
    const char* p = reinterpret_cast<const char*>(gOobBuffer) + offset;
    return std::string(p, strnlen(p, OOB_NAME_LENGTH));
}

std::string ClassText(int unitClass) {
    char text[64];
    std::snprintf(text, sizeof text, "Class: %3.3d %s", unitClass, gUnitClassName[unitClass]);
    return text;
}

// The mask keeps the index to 0 or 1.
int NationOfSide(int side) {
    return gScenario.nation[side & 1];
}

} // namespace

bool IsReportProblemUnit(const ReportGridRec& grid, int unit) {
    // Row 0 holds the headers, so unit 0 is read from row 1.
    return grid.cells[unit + 1][COL_PROBLEM].find_first_of("Yy") != std::string::npos;
}

bool TypeExistsAtScenarioDate(int t) {
    const int year = gScenario.year, month = gScenario.month;
    const int firstYear = OobByteAt(OOB_TYPE_FIRST_YEAR + t);
    const int lastYear = OobByteAt(OOB_TYPE_LAST_YEAR + t);
    if (year < firstYear || year > lastYear) return false;
    // Months matter only in the boundary years, and both boundary months are included. A type
    // running from 6/80 to 3/85 is refused in 5/80 and 4/85, but offered in 6/80, 3/85 and any
    // month of 81 to 84.
    if (firstYear == year && OobByteAt(OOB_TYPE_FIRST_MONTH + t) > month) return false;
    if (lastYear == year && OobByteAt(OOB_TYPE_LAST_MONTH + t) < month) return false;
    return true;
}

void FillUnitChangeLists(int side, bool onlyProblemUnits, bool onlyProblemClasses,
                         const ReportGridRec& grid, UnitChangeListsRec* lists) {
    std::memset(lists->problemClass, 0, sizeof lists->problemClass);
    lists->unitLines.clear();
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    const int nation = NationOfSide(side);
    LoadOobFile(nation);
    char line[160];
    for (int n = 0; n < MAX_UNITS; ++n) {
        const UnitRec& unit = gUnit[n];
        if (unit.inUse && unit.side == side) {
            const bool problem = IsReportProblemUnit(grid, n);
            // Every slot gets a line, even when filtered out, so that a line's position in
            // unitLines equals the unit number.
            if (onlyProblemUnits && !problem) {
                std::snprintf(line, sizeof line, "%3.3d %s", n, "-Non Problem Unit-");
            } else {
                // Problem units reach this branch whichever filter is on, so problemClass is
                // complete before the type loop below uses it.
                if (problem) lists->problemClass[unit.unitClass] = 1;
                char label[32];
                std::snprintf(label, sizeof label, "%s%d", GetFormationLetter(unit.formation),
                              unit.formSlot);
                std::snprintf(line, sizeof line,
                              "%3.3d - %s - %.15s - OOB index: %3.3d Class: %3.3d %s", n, label,
                              unit.name, unit.oobIndex, unit.unitClass,
                              gUnitClassName[unit.unitClass]);
            }
        } else {
            std::snprintf(line, sizeof line, "%3.3d %s", n, unit.inUse ? "-Enemy Unit-" : "---");
        }
        lists->unitLines.push_back(line);
    }
    lists->typeLines.clear();
    lists->typeMap.clear();
    // Going through the classes in the outer loop sorts the types by class, then by index: types 3
    // and 9 of class 5 and type 4 of class 2 come out as 4, 3, 9.
    for (int k = 0; k < 256; ++k)
        for (int t = 0; t < OOB_UNIT_TYPES; ++t) {
            if (OobByteAt(OOB_TYPE_NATION + t) != nation) continue;
            const int unitClass = OobByteAt(OOB_TYPE_CLASS + t);
            if (onlyProblemClasses && !lists->problemClass[unitClass]) continue;
            if (unitClass != k || !TypeExistsAtScenarioDate(t)) continue;
            std::snprintf(line, sizeof line, "%s  - Class: %3.3d %s",
                          OobName(OOB_TYPE_NAME + t * OOB_NAME_LENGTH).c_str(), k,
                          gUnitClassName[k]);
            // Both lists grow together; typeMap[i] must stay the type shown in typeLines[i].
            lists->typeLines.push_back(line);
            lists->typeMap.push_back(static_cast<int16_t>(t));
        }
}

UnitDetailsRec UnitChangeDetails(int n) {
    // Placeholders stand for an inactive or out-of-range unit, and remain in any weapon field not
    // filled below.
    UnitDetailsRec d{"Inactive", " ---", " --- ", " ---", "", {" ---", " ---", " ---", " ---"}};
    if (n < 0 || n >= MAX_UNITS || !gUnit[n].inUse) return d;
    const UnitRec& unit = gUnit[n];
    d.name.assign(unit.name, strnlen(unit.name, NAME_CHARS));
    d.unitClass = ClassText(unit.unitClass);
    d.men = "Men : " + std::to_string(unit.men);
    // Read as unsigned because ChangeUnitClass stores the cost through int16_t: 40000 is stored as
    // -25536 and shows as 40000 again.
    d.cost = "Cost @70: " + std::to_string(static_cast<uint16_t>(unit.cost));
    for (int j = 0; j < 4; ++j) {
        const int w = unit.weapon[j];
        // Cache entries 0..499 are read; any other index shows no weapon.
        if (w >= 0 && w < WEAPON_CACHE_SIZE)
            d.weapon[j].assign(gWeaponCache[w].name, strnlen(gWeaponCache[w].name, NAME_CHARS));
    }
    return d;
}

UnitDetailsRec TypeChangeDetails(int side, int t) {
    UnitDetailsRec d{"", " ---", " --- ", " ---", "", {" ---", " ---", " ---", " ---"}};
    if (t < 0 || t >= OOB_UNIT_TYPES) return d;
    LoadOobFile(NationOfSide(side));
    d.name = OobName(OOB_TYPE_NAME + t * OOB_NAME_LENGTH);
    d.unitClass = ClassText(OobByteAt(OOB_TYPE_CLASS + t));
    d.men = "Men : " + std::to_string(OobByteAt(OOB_TYPE_MEN + t));
    d.cost = "Cost @70: " + std::to_string(OobWordAt(OOB_TYPE_COST + 2 * t));
    d.slot = "OOB Slot: " + std::to_string(t);
    for (int j = 0; j < 4; ++j) {
        const int w = OobByteAt(OOB_TYPE_WEAPON + t * OOB_TYPE_SLOTS + j);
        // Weapon 0 means an empty slot and keeps the placeholder.
        if (w != 0 && w < OOB_WEAPONS) d.weapon[j] = OobName(OOB_WEAPON_NAME + w * OOB_NAME_LENGTH);
    }
    return d;
}

// Both n and type are used as indexes directly, so the caller must pass a valid unit slot and a
// type of the side's file.
int ChangeUnitClass(int n, int type, bool keepName) {
    UnitRec& unit = gUnit[n];
    // Saved before InitBoughtUnit sets the record up anew, and written back after it.
    const uint8_t experience = unit.experience, morale = unit.morale;
    char name[NAME_CHARS + 1] = {};
    std::memcpy(name, unit.name, NAME_CHARS);
    unit.damage = 0;
    for (int j = 0; j < 4; ++j) {
        unit.weapon[j] = -1;
        unit.secondWeapon[j] = -1;
        unit.weaponNation[j] = 0;
        unit.weaponIndex[j] = 0;
    }
    // Must come before the cost and name reads below, which take their data from the resident
    // file.
    LoadOobFile(NationOfSide(unit.side));
    InitBoughtUnit(static_cast<int16_t>(n), static_cast<int16_t>(type), unit.side, 0);
    const int cost = GetUnitTypeCost(OobWordAt(OOB_TYPE_COST + 2 * type), unit.side, 0, 0);
    // The same amount moves from gMoney to gSpent, so their sum does not change.
    gSpent += cost;
    gMoney -= cost;
    unit.experience = experience;
    unit.morale = morale;
    unit.cost = static_cast<int16_t>(cost);
    // Unticked, the unit takes its new type's name.
    const std::string typeName = OobName(OOB_TYPE_NAME + type * OOB_NAME_LENGTH);
    if (!keepName) std::snprintf(name, sizeof name, "%s", typeName.c_str());
    // The whole field is cleared first so that no tail of a longer name remains; a type name is
    // cut to 15 characters.
    std::memset(unit.name, 0, sizeof unit.name);
    std::memcpy(unit.name, name, NAME_CHARS);
    return cost;
}
