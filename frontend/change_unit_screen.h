// The CHANGE UNIT MENU: gives one unit, or every campaign core unit of its type, another unit type
// of its side's nation. The scenario editor's deployment screen and the campaign rebuild open it.
#pragma once

#include <cstdint>

// Runs until Exit.
void RunChangeUnitScreen(int16_t unit);
// Every campaign core unit of the unit's order-of-battle type becomes type newType while gMoney
// lasts (the last change may take it below 0).
void ChangeAllUnitsOfType(int16_t unit, int16_t newType, int side);
// Change One: the unit becomes type newType of the resident file, keeps its morale and (outside
// the scenario editor 95 % of) its experience, and its new price leaves gMoney.
void ChangeUnitType(int16_t unit, int16_t newType);
// True when the screen offers type k of the resident file for the unit: the side's nation, in
// service at the battle date, affordable outside the editor, and allowed by the class rules (in
// the editor those of the class group 1 Armour, 2 Artillery, 3 Infantry, 4 Misc).
bool IsChangeCandidate(int16_t unit, int16_t k, int group);
// The class group the editor's screen starts with for the unit.
int ChangeScreenGroupOf(int16_t unit);
