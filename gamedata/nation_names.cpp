// Nation names and date ranges (see nation_names.h).
#include "gamedata/nation_names.h"

#include <initializer_list>

// Maps a nation number to its name and its months of existence, then answers questions about
// periods from those ranges. The checks and the period calculations all get a range through
// NationDateRange, so one changed table row reaches them all. Years decide first, and a month
// counts only in a boundary year, except in NationsExistInPeriod, which ignores months.
// ClipPeriodToNations takes its nations from the shared gCampaignNations, which must hold the
// wanted four before the call.
const char* const gNationName[NATION_COUNT] = {
    "Germany",
    "Egypt",
    "Poland",
    "Syria",
    "Israel",
    "Japan",
    "France",
    "GB",
    "PLO",
    "Jordan",
    "Iran",
    "Russia",
    "U.S.Army",
    "U.S.M.C.",
    "China",
    "Australia",
    "Gulf States",
    "Iraq",
    "India",
    "N.Korea",
    "S.Korea",
    "Taiwan",
    "Mujahideen",
    "N.Vietnam",
    "S.Vietnam",
    "Pakistan",
    "Afghanistan",
    "Belgium",
    "Netherlands",
    "Norway",
    "Canada",
    "Greece",
    "Turkey",
    "Spain",
    "Italy",
    "Denmark",
    "DDR",
    "Czechoslovakia",
    "Hungary",
    "Romania",
    "Libya",
    "Yugoslavia",
    "Green",
    "Red",
    "Germany",
    "Argentina",
    "Austria",
    "Cyprus",
    "Brazil",
    "Cuba",
    "Algeria",
    "Slovakia",
    "South Africa",
    "Switzerland",
    "Thailand",
    "Albania",
    "Angola",
    "Bosnia-Herzegovina ",
    "Cambodia",
    "Chile",
    "Croatia",
    "Nigeria",
    "Chad",
    "Ethiopia",
    "Saudi Arabia",
    "Finland",
    "Sweden",
    "Sudan",
    "Lebanon",
    "Kenya",
    "Chechnya",
    "Indonesia",
    "Viet Cong",
    "Portugal",
    "Malaysia",
    "Zimbabwe",
    "South Yemen",
    "Yemen",
    "Eritrea",
    "Ukraine",
    "United Nations",
    "Mozambique",
    "Ecuador",
    "El Salvador",
    "Nicaragua",
    "Peru",
    "Rhodesia",
    "Bulgaria",
    "Somalia",
    "Tanzania",
    "Uganda",
    "Uruguay",
    "Paraguay",
    "93",
    "94",
    "95",
    "96",
    "97",
    "98",
    "99",
};

namespace {

// The range fields run month, year, month, year: {24, {1, 48, 4, 75}} lasts from January 1948 to
// April 1975. The nation number is an index into gNationName, so renumbering the names means
// renumbering these rows.
struct LimitedNationRec {
    int16_t nation;
    NationDateRangeRec range;
};

// The nations that do not exist for the whole of 1946..2020.
// clang-format off
constexpr LimitedNationRec kLimitedNations[] = {
    { 4, { 5, 48, 12, 120}}, // Israel
    { 5, { 7, 54, 12, 120}}, // Japan
    {18, { 8, 47, 12, 120}}, // India
    {19, { 2, 48, 12, 120}}, // N.Korea
    {20, { 9, 48, 12, 120}}, // S.Korea
    {23, { 1, 48, 12, 120}}, // N.Vietnam
    {24, { 1, 48,  4,  75}}, // S.Vietnam
    {25, { 8, 47, 12, 120}}, // Pakistan
    {36, {10, 49,  9,  90}}, // DDR
    {44, { 5, 49, 12, 120}}, // Germany
    {47, { 8, 60, 12, 120}}, // Cyprus
    {50, {11, 54, 12, 120}}, // Algeria
    {51, { 1, 93, 12, 120}}, // Slovakia
    {56, {11, 75, 12, 120}}, // Angola
    {57, { 3, 92, 12, 120}}, // Bosnia-Herzegovina
    {61, {10, 60, 12, 120}}, // Nigeria
    {62, { 8, 60, 12, 120}}, // Chad
    {67, { 1, 56, 12, 120}}, // Sudan
    {70, {11, 90, 12, 120}}, // Chechnya
    {72, {12, 46,  4,  75}}, // Viet Cong
    {75, { 5, 80, 12, 120}}, // Zimbabwe
    {76, {11, 67,  4,  90}}, // South Yemen
    {78, { 1, 63, 12, 120}}, // Eritrea
    {79, { 8, 91, 12, 120}}, // Ukraine
    {81, { 9, 74, 12, 120}}, // Mozambique
    {86, { 1, 48,  4,  80}}, // Rhodesia
    {88, { 7, 60, 12, 120}}, // Somalia
    {89, { 4, 64, 12, 120}}, // Tanzania
    {90, {10, 62, 12, 120}}, // Uganda
};
// clang-format on

} // namespace

const char* NationName(int nation) {
    return nation >= 0 && nation < NATION_COUNT ? gNationName[nation] : "";
}

NationDateRangeRec NationDateRange(int nation) {
    // Rows are matched by number, so their order is free; with two rows for one nation the first
    // would win.
    for (const LimitedNationRec& row : kLimitedNations)
        if (row.nation == nation) return row.range;
    return NATION_DATE_DEFAULT;
}

// All four pointers are written without a null test, so the caller must supply each one.
void GetNationDateRange(int nation, int16_t* firstMonth, int16_t* firstYear, int16_t* lastMonth,
                        int16_t* lastYear) {
    const NationDateRangeRec r = NationDateRange(nation);
    *firstMonth = r.firstMonth;
    *firstYear = r.firstYear;
    *lastMonth = r.lastMonth;
    *lastYear = r.lastYear;
}

bool NationExistsAt(int nation, uint8_t month, uint8_t year) {
    const NationDateRangeRec r = NationDateRange(nation);
    // Whole years are settled first. For nation 24, May 1974 passes with its month never compared,
    // while May 1975 gets as far as the last line and fails there, 5 being past 4.
    if (year < r.firstYear || year > r.lastYear) return false;
    if (year == r.firstYear && month < r.firstMonth) return false;
    return !(year == r.lastYear && month > r.lastMonth);
}

NationDateRangeRec GetCommonNationPeriod(int a, int b, int c, int d) {
    const NationDateRangeRec ranges[4] = {NationDateRange(a), NationDateRange(b),
                                          NationDateRange(c), NationDateRange(d)};
    // Starting from the default range means the result can never reach outside January 1946 to
    // December 2020.
    NationDateRangeRec out = NATION_DATE_DEFAULT;
    for (const NationDateRangeRec& r : ranges)
        if (r.firstYear > out.firstYear) out.firstYear = r.firstYear;
    // Needs the final firstYear, hence a second pass: only nations starting in that year may raise
    // the month. Nations 5 (July 1954) and 50 (November 1954) give November 1954; a nation
    // starting in December 1946 would not affect it.
    for (const NationDateRangeRec& r : ranges)
        if (r.firstYear == out.firstYear && r.firstMonth > out.firstMonth)
            out.firstMonth = r.firstMonth;
    // The end mirrors the start, earliest year and then earliest month within it. Nations 36 and
    // 57 give March 1992 to September 1990, the reversed result that marks no common time.
    for (const NationDateRangeRec& r : ranges)
        if (r.lastYear < out.lastYear) out.lastYear = r.lastYear;
    for (const NationDateRangeRec& r : ranges)
        if (r.lastYear == out.lastYear && r.lastMonth < out.lastMonth) out.lastMonth = r.lastMonth;
    return out;
}

// None of these four has a row in kLimitedNations, so until a screen changes them the common
// period is the full default range.
int16_t gCampaignNations[4] = {11, 7, 12, 30};

bool PeriodWithin(int16_t firstMonth, int16_t firstYear, int16_t lastMonth, int16_t lastYear,
                  int16_t startMonth, int16_t startYear, int16_t endMonth, int16_t endYear) {
    // The start is tested only against the lower bound and the end only against the upper, so the
    // answer relies on a start that is not after its end.
    if (startYear < firstYear || endYear > lastYear) return false;
    if (startYear == firstYear && startMonth < firstMonth) return false;
    return !(endYear == lastYear && endMonth > lastMonth);
}

bool NationsExistInPeriod(int a, int b, int c, int d, int16_t startMonth, int16_t startYear,
                          int16_t endMonth, int16_t endYear, bool untilEnd, bool accept) {
    (void)startMonth; // months are not compared
    (void)endMonth;
    if (accept) return true;
    for (int nation : {a, b, c, d}) {
        const NationDateRangeRec r = NationDateRange(nation);
        // Equal years pass: nation 24, ending in April 1975, still accepts a period ending in
        // December 1975.
        if (untilEnd && (endYear > r.lastYear || startYear > r.lastYear)) return false;
        if (!untilEnd && (endYear < r.firstYear || startYear < r.firstYear)) return false;
    }
    return true;
}

void ClipPeriodToNations(int16_t* startMonth, int16_t* startYear, int16_t* endMonth,
                         int16_t* endYear) {
    const NationDateRangeRec c = GetCommonNationPeriod(gCampaignNations[0], gCampaignNations[1],
                                                       gCampaignNations[2], gCampaignNations[3]);
    // Year and month move together; raising November 1946 to a common start of March 1992 by year
    // alone would leave November 1992.
    if (*startYear < c.firstYear) {
        *startYear = c.firstYear;
        *startMonth = c.firstMonth;
    }
    if (*startYear == c.firstYear && *startMonth < c.firstMonth) *startMonth = c.firstMonth;
    // Comes after the raise above, which can push the start year past the end year.
    if (*startYear > *endYear) {
        *startYear = *endYear;
        *startMonth = *endMonth;
    }
    // The end is lowered after the comparison of start and end years, so a start of 1980 stays
    // when the end drops to April 1975.
    if (*endYear > c.lastYear) {
        *endYear = c.lastYear;
        *endMonth = c.lastMonth;
    }
    if (*endYear == c.lastYear && *endMonth > c.lastMonth) *endMonth = c.lastMonth;
    if (*endYear == *startYear) {
        if (*startYear == c.firstYear) {
            if (*startMonth < c.firstMonth) *startMonth = c.firstMonth;
            // The end month has not been held to the common start before this point. With a common
            // start of March 1992, January to February 1992 becomes March to March.
            if (*endMonth < c.firstMonth) *endMonth = c.firstMonth;
        } else if (*startYear == c.lastYear) {
            // Likewise the first check of the start month against the common end: with an end of
            // April 1975, June to December 1975 becomes April to April.
            if (*startMonth > c.lastMonth) *startMonth = c.lastMonth;
            if (*endMonth > c.lastMonth) *endMonth = c.lastMonth;
        } else if (*startMonth > *endMonth) {
            *startMonth = *endMonth;
        }
    }
}
