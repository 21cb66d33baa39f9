// The scenario fixer's rules (see scenario_report.h).
#include "apps/plotsmith/scenario_report.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_setup.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"

// Loads a scenario slot, checks its units against the weapon and order-of-battle data, shows them
// as a grid of texts and writes the edited grid back. The order is LoadScenarioSlot,
// ResetReportGrid, FillUnitReport, then StoreReportAndSaveScenario. Filling runs the weapon and
// ammunition check itself and takes the icon snapshots that the save compares with. The state
// record carries the loaded slot and the problems found from one step to the next.
const char* const kReportHeaders[REPORT_COLUMNS] = {
    "Unit",          "Name*",       "Player",  "OOB*",         "Nation",       "Changed?*",
    "Auxiliary?",    "id tag*",     "Icon*",   "Desert Icon*", "Winter Icon*", "Formation",
    "Form Leader? ", "Experience*", "Morale*", "Men*",         "OOB Index*",   "Problem?"};
const int kReportColumnWidths[REPORT_COLUMNS] = {65, 142, 46, 43, 106, 64, 64, 40, 64,
                                                 64, 73,  79, 64, 64,  49, 43, 64, 64};

// The icons as they were when the report was filled. The save compares the cells with these and
// not with the records, because ReplaceUnitIcons changes record and cell together and would
// otherwise look like no change.
uint16_t gIconSnapshot[REPORT_UNITS];
uint16_t gDesertIconSnapshot[REPORT_UNITS];
uint16_t gWinterIconSnapshot[REPORT_UNITS];

namespace {

constexpr int MAX_FORMATION_INDEX = 399;
constexpr int NATION_FALLBACK = 0; // a unit's order-of-battle number of 100 up reads nation 0
constexpr int NAME_CHARS = 15;

// The classes whose AP rounds are not checked against the weapon (strike aircraft).
bool SkipsApAmmoCheck(int unitClass) {
    return unitClass == 44 || unitClass == 214 || unitClass == 215 || unitClass == 223;
}

std::string Number(long v) {
    return std::to_string(v);
}

} // namespace

// Accepts one whole number with blanks around it: " 12 " gives 12, while an empty cell, "12a" and
// "1.5" fail. On failure *value keeps its old content, so callers either test the result or set a
// default first.
bool CellInteger(const std::string& cell, long* value) {
    const char* s = cell.c_str();
    while (*s == ' ') ++s;
    if (*s == 0) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // reject a good number.
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (end == s || errno == ERANGE) return false;
    while (*end == ' ') ++end;
    if (*end != 0) return false;
    *value = v;
    return true;
}

namespace {

// The unit-type name at the index of the resident file, empty for an index outside 0..999.
std::string OobTypeName(int index) {
    if (index < 0 || index >= OOB_UNIT_TYPES) return "";
    // Reads from the file that LoadOobFile loaded last, so the caller must load the unit's nation
    // first.
    const char* p =
        reinterpret_cast<const char*>(gOobBuffer) + OOB_TYPE_NAME + index * OOB_NAME_LENGTH;
    return std::string(p, strnlen(p, OOB_NAME_LENGTH));
}

// The number is taken as unsigned: formation -1 shows as 65535 without a letter. Formation 3 with
// the letter C and slot 2 gives "3 - C [C2]".
std::string FormationText(int16_t formation, uint8_t slot) {
    const uint16_t f = static_cast<uint16_t>(formation);
    const char* letter = f <= MAX_FORMATION_INDEX ? GetFormationLetter(formation) : "";
    return Number(f) + " - " + letter + " [" + letter + Number(slot) + "]";
}

std::string FormLeaderText(int unit, int16_t formation) {
    const uint16_t f = static_cast<uint16_t>(formation);
    // The range test must come first, since it guards the index into gForm.
    if (f > MAX_FORMATION_INDEX || gForm[f].hqUnit != unit) return "No";
    return "Yes [" + Number(f) + " - " + GetFormationLetter(formation) + "]";
}

} // namespace

// Leaves the slot's comment in gScenarioComment, replacing what was there.
std::string ScenarioSlotTitle(int slot) {
    ReadScenarioComment(slot);
    std::string text(gScenarioComment, strnlen(gScenarioComment, SAVE_TITLE_BYTES));
    // The line ends before the first CR or LF that is not its first character.
    const size_t cut = text.find_first_of("\r\n", 1);
    if (cut != std::string::npos) text.resize(cut);
    return text;
}

std::string ScenarioSlotTitleLine(int slot) {
    const std::string title = ScenarioSlotTitle(slot);
    return title.empty() ? Number(slot) + " - UNUSED - " : title;
}

// Years count from 1900 and change century at 100: month 5 of 85 gives "05/1985", month 6 of 103
// gives "06/2003".
std::string BattleDateLabel(int month, int year) {
    char text[32];
    if (year <= 99) {
        std::snprintf(text, sizeof text, "%2.2d/19%2.2d", month, year);
    } else {
        std::snprintf(text, sizeof text, "%2.2d/20%2.2d", month, year - 100);
    }
    return text;
}

bool LoadScenarioSlot(ScenutilStateRec* state, int slot) {
    if (slot < 0 || slot >= SCENARIO_SLOTS) return false;
    if (!ReadSaveFile(SAVE_KIND_SCENARIO, slot, 0, nullptr)) return false;
    PrepareUnitsForBattle();
    // Set after the read has succeeded; a failed load keeps the earlier slot number, which is the
    // slot a save writes to.
    state->loadedSlot = static_cast<int16_t>(slot);
    return true;
}

// Must run before FillUnitReport. That function writes two cells for a unit not in use, so old
// texts would stay in the others, and it sets problemFound but does not clear it. The grid must
// already have its full size, since the cells are emptied and not created.
void ResetReportGrid(ScenutilStateRec* state, ReportGridRec* grid) {
    for (std::vector<std::string>& row : grid->cells)
        for (std::string& cell : row) cell.clear();
    for (int c = 0; c < REPORT_COLUMNS; ++c) grid->cells[0][c] = kReportHeaders[c];
    state->problemFound = false;
}

void CheckUnitWeaponsAndAmmo(ScenutilStateRec* state) {
    // Clears the results of all units first, because the second pass skips units not in use and
    // would leave them the last scenario's marks.
    for (int u = 0; u < REPORT_UNITS; ++u)
        for (int j = 0; j < 4; ++j) {
            state->weaponProblemId[u][j] = -1;
            for (int k = 0; k < 4; ++k) state->badAmmo[u][j][k] = 0;
        }
    for (int u = 0; u < REPORT_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        LoadOobFile(unit.oobNation);
        for (int j = 0; j < 4; ++j) {
            const int w = unit.weapon[j];
            if (w < 0) continue; // no weapon
            const uint8_t* a = unit.ammo[j];
            const int rounds = a[AMMO_HE] + a[AMMO_AP] + a[AMMO_SABOT] + a[AMMO_HEAT];
            // This test guards the index into gWeaponCache below. Such a weapon is reported
            // whatever its rounds, and its ammunition is not checked.
            if (w >= WEAPON_CACHE_SIZE) { // no weapon the cache can hold
                state->weaponProblemId[u][j] = w;
                continue;
            }
            const WeaponRec& weapon = gWeaponCache[w];
            const bool named = weapon.name[0] != 0;
            // Weapon and rounds must go together. A named weapon without rounds and rounds without
            // a named weapon are both problems; an unnamed weapon with no rounds is an empty slot.
            if ((named && rounds == 0) || (!named && rounds > 0)) state->weaponProblemId[u][j] = w;
            if (a[AMMO_AP] > 0 && !SkipsApAmmoCheck(unit.unitClass)) {
                const uint8_t pen = weapon.pen[AMMO_AP];
                // An AP value of AP_PEN_IS_HEAT stands for the HEAT penetration, so the rounds are
                // bad when that one is 0 as well.
                if (pen == 0 || (pen == AP_PEN_IS_HEAT && weapon.pen[AMMO_HEAT] == 0))
                    state->badAmmo[u][j][AMMO_AP] = 1;
            }
            // Sabot and HEAT rounds are checked in the first weapon slot only; AP and HE rounds
            // are checked in all four.
            if (j == 0) {
                if (a[AMMO_SABOT] > 0 && weapon.pen[AMMO_SABOT] == 0)
                    state->badAmmo[u][j][AMMO_SABOT] = 1;
                if (a[AMMO_HEAT] > 0 && weapon.pen[AMMO_HEAT] == 0)
                    state->badAmmo[u][j][AMMO_HEAT] = 1;
            }
            // HE is judged by its kill value, while the other kinds are judged by penetration.
            if (a[AMMO_HE] > 0 && weapon.kill[AMMO_HE] == 0) state->badAmmo[u][j][AMMO_HE] = 1;
        }
    }
}

void FillUnitReport(ScenutilStateRec* state, ReportGridRec* grid) {
    std::memset(gIconSnapshot, 0, sizeof gIconSnapshot);
    std::memset(gDesertIconSnapshot, 0, sizeof gDesertIconSnapshot);
    std::memset(gWinterIconSnapshot, 0, sizeof gWinterIconSnapshot);
    // Has to run before the rows are filled, as the "Problem?" cells are built from its results.
    CheckUnitWeaponsAndAmmo(state);
    for (int u = 0; u < REPORT_UNITS; ++u) {
        std::vector<std::string>& row = grid->cells[u + 1];
        row[COL_UNIT] = Number(u);
        UnitRec& unit = gUnit[u];
        if (!unit.inUse) {
            row[COL_NAME] = " - INACTIVE - ";
            continue;
        }
        row[COL_NAME] = std::string(unit.name, strnlen(unit.name, sizeof unit.name));
        row[COL_PLAYER] = Number(unit.side);
        row[COL_OOB] = Number(unit.oobNation);
        // Repairs the record after the OOB cell has taken the number as loaded. A unit with 120
        // shows 120 beside the name of nation 0, and the repaired number selects the file below.
        if (unit.oobNation >= NATION_COUNT) unit.oobNation = NATION_FALLBACK;
        row[COL_NATION] = NationName(unit.oobNation);
        row[COL_CHANGED] = unit.changed ? "Yes" : "No";
        row[COL_AUXILIARY] = unit.auxStatus ? "Yes" : "No";
        row[COL_ID_TAG] = Number(unit.flagNation);
        row[COL_ICON] = Number(unit.icon);
        row[COL_DESERT_ICON] = Number(unit.desertIcon);
        row[COL_WINTER_ICON] = Number(unit.winterIcon);
        gIconSnapshot[u] = unit.icon;
        gDesertIconSnapshot[u] = unit.desertIcon;
        gWinterIconSnapshot[u] = unit.winterIcon;
        row[COL_FORMATION] = FormationText(unit.formation, unit.formSlot);
        row[COL_FORM_LEADER] = FormLeaderText(u, unit.formation);
        row[COL_EXPERIENCE] = Number(unit.experience);
        row[COL_MORALE] = Number(unit.morale);
        row[COL_MEN] = Number(unit.men);
        // Shown as unsigned, so a stored -1 reads 65535; the save converts it back the same way.
        row[COL_OOB_INDEX] = Number(static_cast<uint16_t>(unit.oobIndex));
        // An index past the file's 1000 types is an empty slot.
        LoadOobFile(unit.oobNation);
        const bool empty = OobTypeName(static_cast<uint16_t>(unit.oobIndex)).empty();
        row[COL_PROBLEM] = empty ? "Yes" : "No";
        if (empty) state->problemFound = true;
        bool weapon = false, ammo = false;
        for (int j = 0; j < 4; ++j) {
            weapon = weapon || state->weaponProblemId[u][j] >= 0;
            for (int k = 0; k < 4; ++k) ammo = ammo || state->badAmmo[u][j][k] != 0;
        }
        if (weapon || ammo) {
            state->problemFound = true;
            // Replaces the plain "Yes" of an unknown type. Each text keeps the word "Yes", which
            // ProblemUnitList looks for.
            row[COL_PROBLEM] = weapon && ammo ? "Yes - Wpn + Ammo"
                               : ammo         ? "Yes - Ammo "
                                              : "Yes - Wpn ";
        }
    }
}

// Brings the grid up to date after the ratings have changed the records; otherwise the save would
// write the old numbers back. The other columns are left alone, so edits typed there but not yet
// saved are kept.
void RefreshReportMoraleExperience(ReportGridRec* grid) {
    for (int u = 0; u < REPORT_UNITS; ++u) {
        std::vector<std::string>& row = grid->cells[u + 1];
        if (gUnit[u].inUse) {
            row[COL_EXPERIENCE] = Number(gUnit[u].experience);
            row[COL_MORALE] = Number(gUnit[u].morale);
        } else {
            row[COL_EXPERIENCE].clear();
            row[COL_MORALE].clear();
        }
    }
}

// Copies the starred cells into the units in use and then writes the loaded slot. A cell that is
// not a whole number leaves its field as it was. Without a loaded slot nothing is changed.
bool StoreReportAndSaveScenario(const ScenutilStateRec& state, ReportGridRec* grid) {
    if (state.loadedSlot < 0) return false;
    gScenario.scenarioFlag = 1;
    for (int u = 0; u < REPORT_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        std::vector<std::string>& row = grid->cells[u + 1];
        long v = 0;
        std::memset(unit.name, 0, sizeof unit.name);
        std::memcpy(unit.name, row[COL_NAME].data(),
                    std::min<size_t>(row[COL_NAME].size(), NAME_CHARS));
        if (CellInteger(row[COL_OOB], &v)) {
            unit.oobNation = static_cast<uint8_t>(v);
            if (unit.oobNation >= NATION_COUNT) unit.oobNation = NATION_FALLBACK;
        }
        if (CellInteger(row[COL_ID_TAG], &v))
            unit.flagNation = static_cast<uint8_t>(std::clamp(v, 0L, 100L));
        // The records are packed: icons go through values, never through pointers to fields.
        bool iconChanged = false;
        // Returns the value to store: the record's own for an unreadable cell, else the typed one.
        // A typed icon that differs from the snapshot marks the unit as changed.
        const auto icon = [&](int column, uint16_t value, uint16_t snapshot) {
            if (!CellInteger(row[column], &v)) return value;
            const uint16_t typed = static_cast<uint16_t>(v);
            if (typed != snapshot) {
                unit.changed = 1;
                iconChanged = true;
            }
            return typed;
        };
        unit.icon = icon(COL_ICON, unit.icon, gIconSnapshot[u]);
        unit.desertIcon = icon(COL_DESERT_ICON, unit.desertIcon, gDesertIconSnapshot[u]);
        unit.winterIcon = icon(COL_WINTER_ICON, unit.winterIcon, gWinterIconSnapshot[u]);
        if (CellInteger(row[COL_MORALE], &v)) unit.morale = static_cast<uint8_t>(v);
        if (CellInteger(row[COL_EXPERIENCE], &v)) unit.experience = static_cast<uint8_t>(v);
        if (CellInteger(row[COL_MEN], &v)) unit.men = static_cast<uint8_t>(v);
        if (CellInteger(row[COL_OOB_INDEX], &v))
            unit.oobIndex = static_cast<int16_t>(static_cast<uint16_t>(v));
        // A changed icon outranks this cell, so a "No" beside a new icon does not clear the mark.
        // Otherwise any text with a "y" sets it, other text clears it and an empty cell leaves it.
        if (!iconChanged && !row[COL_CHANGED].empty()) {
            std::string lower = row[COL_CHANGED];
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            unit.changed = lower.find('y') != std::string::npos ? 1 : 0;
        }
        // Shows what was really stored: a typed -1 becomes 65535, and an unreadable text becomes
        // the index the unit still has.
        row[COL_OOB_INDEX] = Number(static_cast<uint16_t>(unit.oobIndex));
    }
    return WriteSaveFile(SAVE_KIND_SCENARIO, state.loadedSlot, 0, nullptr) != 0;
}

bool SaveScenarioTitle(int slot, const std::string& title) {
    if (slot < 0 || slot >= SCENARIO_SLOTS || title.empty()) return false;
    // Zero-filled, so the comparison below covers the whole field and not just the typed part. The
    // copy stops one byte short and leaves a terminator.
    char wanted[SAVE_TITLE_BYTES] = {};
    std::memcpy(wanted, title.data(), std::min<size_t>(title.size(), SAVE_TITLE_BYTES - 1));
    std::memcpy(gScenarioComment, wanted, SAVE_TITLE_BYTES);
    WriteScenarioComment(slot);
    // The write is atomic but says nothing of a failure: read the file back.
    ReadScenarioComment(slot);
    return std::memcmp(gScenarioComment, wanted, SAVE_TITLE_BYTES) == 0;
}
