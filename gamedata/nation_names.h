// The game's nations: the name of every nation number and the months in which each exists. One
// table for the game and the data kit (whose order-of-battle files and leader names follow it);
// the set-up screens, the save titles, the phase menus and the campaigns ask it.
#pragma once

#include <cstdint>

constexpr int NATION_COUNT = 100;

// A date range, both ends included; years counted from 1900.
struct NationDateRangeRec {
    int16_t firstMonth, firstYear, lastMonth, lastYear;
};
// January 1946 to December 2020: every nation the table does not limit.
constexpr NationDateRangeRec NATION_DATE_DEFAULT = {1, 46, 12, 120};

// Index = nation number. 0 and 44 both read "Germany"; 93..99 read their own digits.
extern const char* const gNationName[NATION_COUNT];
// The name, or "" for a number outside 0..99 (safe for a byte read from a file).
const char* NationName(int nation);

// The nation's range; NATION_DATE_DEFAULT for a number the table does not limit.
NationDateRangeRec NationDateRange(int nation);
void GetNationDateRange(int nation, int16_t* firstMonth, int16_t* firstYear, int16_t* lastMonth,
                        int16_t* lastYear);
// True when the month and year lie inside the nation's range, both ends included.
bool NationExistsAt(int nation, uint8_t month, uint8_t year);
// The part of time in which all four nations exist (a caller with fewer repeats one); nations
// that never meet give a start after the end.
NationDateRangeRec GetCommonNationPeriod(int a, int b, int c, int d);
