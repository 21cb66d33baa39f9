// The battle date test (see battle_date.h).
#include "shell/battle_date.h"

#include "gamedata/game_state.h"

bool IsDateInRange(int16_t startMonth, int16_t startYear, int16_t endMonth, int16_t endYear) {
    const int16_t month = gScenario.month, year = gScenario.year;
    if (year > endYear || year < startYear) return false;
    // The months count only in the boundary years: for June 1944 to February 1945, January 1945
    // passes although 1 is below 6.
    if (year == startYear && month < startMonth) return false;
    if (year == endYear && month > endMonth) return false;
    return true;
}

const char* MonthName(int month) {
    static const char* const kNames[12] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    // C++ remainders keep the sign, so the second step lifts negatives into 0..11: month -12 gives
    // -1, then 11, December.
    return kNames[((month + 11) % 12 + 12) % 12];
}
