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

// The nations of players 1 to 4 while a campaign set-up screen runs (ClipPeriodToNations reads
// them).
extern int16_t gCampaignNations[4];

// True when the period from start to end lies inside the range from first to last, both ends
// included; start and end are not compared with each other.
bool PeriodWithin(int16_t firstMonth, int16_t firstYear, int16_t lastMonth, int16_t lastYear,
                  int16_t startMonth, int16_t startYear, int16_t endMonth, int16_t endYear);
// Whether the four nations exist, by year only, over the period: with untilEnd no nation may end
// before either year, without it none may begin after either. With accept set: true untested.
bool NationsExistInPeriod(int a, int b, int c, int d, int16_t startMonth, int16_t startYear,
                          int16_t endMonth, int16_t endYear, bool untilEnd, bool accept);
// Narrows a campaign period in place to the common range of gCampaignNations. The start is
// compared with the end only where the year of one passes the other, so a period clipped to an
// end before its start keeps that order (the caller refuses it).
void ClipPeriodToNations(int16_t* startMonth, int16_t* startYear, int16_t* endMonth,
                         int16_t* endYear);
