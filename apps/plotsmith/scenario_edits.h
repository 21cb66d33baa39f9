// The edits of the nation, rename, scenario data and icon dialogs and the problem unit list, over
// the loaded scenario in the game tables. Nothing here writes the scenario file (the main
// window's Save does); only the briefing text is written, by its own button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/plotsmith/scenario_report.h"

// Units of nation `from` (in use) get `to` as their order-of-battle nation, and as their id tag
// when asked; with victory hexes the player nations equal to `from` become `to`.
void RenationaliseScenarioUnits(int from, int to, bool changeIdTag, bool changeVictoryHexes);
// Every unit record, in use or not, named `target` (A-Z without regard to case) gets `name`
// (15 characters at most); both texts trimmed first. The count renamed.
int RenameScenarioUnits(const std::string& target, const std::string& name);

// The scenario data dialog's values as typed.
struct ScenarioDataRec {
    std::string locationName;
    std::string endTurn;
    int mapSide[2];
    int month, year, visibility;
};
ScenarioDataRec ReadScenarioData();
// Stores the values: the location name cut to 29 characters, the end turn 0 (no limit) .. 90
// (not an integer: the old one within 0..90), the map sides, date and visibility. False, storing
// nothing, when the two map sides are the same.
bool StoreScenarioData(const ScenarioDataRec& data);
// Visibility steps within 1..90; a value from the file outside it stays until stepped.
int StepVisibility(int value, int step);

constexpr size_t BRIEFING_MAX_BYTES = 999998; // what the game's text pager reads
// The slot's briefing text as the game's pager reads it: at most BRIEFING_MAX_BYTES, a control
// byte read as a space; empty without one.
std::string ReadScenarioBriefing(int slot);
// Writes the briefing (cut to the pager's bound); false when the file could not be written.
bool WriteScenarioBriefing(int slot, const std::string& text);

// The icon search's result line of unit u: "007 - Name  - i123 d124 w125 -".
std::string IconResultLine(int unit);
std::vector<std::string> SearchUnitIcons(uint16_t icon);
// Replaces icon `from` by `to` in the kinds asked for (standard, desert, winter), in the units
// and in the report's columns 8..10, marking each changed unit as changed ("Changed?" "Yes");
// the result lines of the changed units, then "Changed n".
std::vector<std::string> ReplaceUnitIcons(uint16_t from, uint16_t to, const bool kinds[3],
                                          ReportGridRec* grid);

// The problem unit list: the title line, the rule, an empty line, then one line per unit whose
// "Problem?" cell holds "yes".
std::vector<std::string> ProblemUnitList(const ScenutilStateRec& state, const ReportGridRec& grid,
                                         const std::string& title);
