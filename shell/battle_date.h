// The test of the battle date against a range of months, used by the location pickers, the map
// generator and the purchase rules.
#pragma once

#include <cstdint>

// True when the battle date (gScenario month and year) lies in the range, both ends included.
bool IsDateInRange(int16_t startMonth, int16_t startYear, int16_t endMonth, int16_t endYear);

// "January" .. "December" for months 1..12 (a month outside is taken modulo 12).
const char* MonthName(int month);
