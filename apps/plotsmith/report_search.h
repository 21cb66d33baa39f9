// Name Search over a grid column and the export's CSV lines, over the report grid the main
// window fills. The batch scan and the export drive the main window's Load slot by slot and use
// these for what they write.
#pragma once

#include <string>
#include <vector>

// Finds text (blanks trimmed, A-Z lowered) in column `column` of rows cursor + 2 .. 1000, then
// rows 1 .. cursor; *cursor follows every index tested (row i + 1 is index i). True on a hit, with
// *cursor its index. An empty text finds nothing and leaves the cursor.
bool SearchGridColumn(const std::vector<std::vector<std::string>>& cells, int column,
                      const std::string& text, int* cursor);

// "ScenarioData.csv": the header line and unit u's line of slot n, each ending CR LF, in UTF-8
// from the game's text; a quote inside a quoted field is doubled.
std::string CsvHeaderLine();
std::string CsvUnitLine(int slot, const std::string& title, const std::vector<std::string>& row);

// The game's 8-bit text as UTF-8.
std::string GameTextToUtf8(const std::string& text);

// The scan's list line of a slot with a problem.
std::string ScanProblemLine(int slot, const std::string& title);
