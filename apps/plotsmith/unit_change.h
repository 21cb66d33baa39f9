// The change unit data dialog's rules: the unit lines of a side, the unit types of its nation at
// the scenario date, and re-creating a unit as another type through the game's own purchase
// routines (the unit keeps its experience and morale; the cost is booked to gSpent and gMoney).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/plotsmith/scenario_report.h"

struct UnitChangeListsRec {
    std::vector<std::string> unitLines; // one per unit slot 0..999
    std::vector<std::string> typeLines;
    std::vector<int16_t> typeMap; // the order-of-battle type index of each type line
    uint8_t problemClass[256];
};

// A unit is a problem unit when its "Problem?" cell holds a "Y" or "y".
bool IsReportProblemUnit(const ReportGridRec& grid, int unit);
// Fills the lists of the side; makes the side's nation's file resident and sets the scenario-map
// flag.
void FillUnitChangeLists(int side, bool onlyProblemUnits, bool onlyProblemClasses,
                         const ReportGridRec& grid, UnitChangeListsRec* lists);
// Whether type t of the resident file is offered at the scenario's month and year.
bool TypeExistsAtScenarioDate(int t);

// The detail labels: name, class, men, cost and four weapon names.
struct UnitDetailsRec {
    std::string name, unitClass, men, cost, slot;
    std::string weapon[4];
};
UnitDetailsRec UnitChangeDetails(int unit);
UnitDetailsRec TypeChangeDetails(int side, int type);

// Re-creates the unit as type `type` of its side's file; keeps the name when asked. The cost.
int ChangeUnitClass(int unit, int type, bool keepName);
