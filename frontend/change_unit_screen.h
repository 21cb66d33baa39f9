// The CHANGE UNIT MENU: gives one unit, or every campaign core unit of its type, another unit type
// of its side's nation. The scenario editor's deployment screen and the campaign rebuild open it.
#pragma once

#include <cstdint>

// Runs until Exit.
void RunChangeUnitScreen(int16_t unit);
// Every campaign core unit of the unit's type becomes type newType while gMoney lasts.
void ChangeAllUnitsOfType(int16_t unit, int16_t newType, int side);
