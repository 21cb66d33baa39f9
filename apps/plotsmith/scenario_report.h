// The scenario fixer's rules, over the game's own tables: the slot list's title lines, loading a
// slot, the 18-column unit report with its weapon and ammunition check, and storing the edited
// report back into the unit records before the scenario is saved. The main window binds them to
// its widgets; the tests call them directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int SCENARIO_SLOTS = 1000;
constexpr int REPORT_COLUMNS = 18;
constexpr int REPORT_ROWS = 1001; // row 0 the headers, row u + 1 unit u
constexpr int REPORT_UNITS = 1000;

enum ReportColumn {
    COL_UNIT,
    COL_NAME,
    COL_PLAYER,
    COL_OOB,
    COL_NATION,
    COL_CHANGED,
    COL_AUXILIARY,
    COL_ID_TAG,
    COL_ICON,
    COL_DESERT_ICON,
    COL_WINTER_ICON,
    COL_FORMATION,
    COL_FORM_LEADER,
    COL_EXPERIENCE,
    COL_MORALE,
    COL_MEN,
    COL_OOB_INDEX,
    COL_PROBLEM,
};

extern const char* const kReportHeaders[REPORT_COLUMNS];
extern const int kReportColumnWidths[REPORT_COLUMNS];

// The report grid as text cells, [row][column].
struct ReportGridRec {
    std::vector<std::vector<std::string>> cells = std::vector<std::vector<std::string>>(
        REPORT_ROWS, std::vector<std::string>(REPORT_COLUMNS));
};

// What the main window keeps of the loaded scenario (alias TFormScenutilMain's fields).
struct ScenutilStateRec {
    int sourceSlot = -1, targetSlot = -1;
    int16_t loadedSlot = -1;
    int searchCursor = 0;
    bool problemFound = false;
    int weaponProblemId[REPORT_UNITS][4]; // weapon cache index of a mismatch, -1 none
    uint8_t badAmmo[REPORT_UNITS][4][4];  // [unit][slot][AMMO_*]: rounds the weapon cannot use
};

// The icon numbers the report showed when it was last filled; Save compares against them.
extern uint16_t gIconSnapshot[REPORT_UNITS];
extern uint16_t gDesertIconSnapshot[REPORT_UNITS];
extern uint16_t gWinterIconSnapshot[REPORT_UNITS];

// A slot's line in the lists: its title's first line, or "n - UNUSED - " without one.
std::string ScenarioSlotTitleLine(int slot);
// The slot's own title (the title file's first line), empty without one.
std::string ScenarioSlotTitle(int slot);
// The battle date as the report shows it: "06/1985", or "06/2005" for year 105.
std::string BattleDateLabel(int month, int year);

// Reads the slot's scenario into the game tables and prepares its units for battle; false (the
// tables as the failed read left them) when it cannot be read.
bool LoadScenarioSlot(ScenutilStateRec* state, int slot);

void ResetReportGrid(ScenutilStateRec* state, ReportGridRec* grid);
// The weapon and ammunition check over the in-use units (fills weaponProblemId and badAmmo).
void CheckUnitWeaponsAndAmmo(ScenutilStateRec* state);
void FillUnitReport(ScenutilStateRec* state, ReportGridRec* grid);
void RefreshReportMoraleExperience(ReportGridRec* grid);
// Reads the starred columns into the unit records and writes the scenario of the loaded slot;
// false when the write failed (the records keep what was stored into them).
bool StoreReportAndSaveScenario(const ScenutilStateRec& state, ReportGridRec* grid);
// Writes the title file of the slot from the title text (cut to its 199 bytes); false when the
// title is empty, not game text, or the file could not be written.
bool SaveScenarioTitle(int slot, const std::string& title);

// A typed cell as an integer: digits with an optional sign and blanks around; false otherwise.
bool CellInteger(const std::string& cell, long* value);
