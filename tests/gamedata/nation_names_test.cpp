// Nation names and date ranges: one table per query.
#include <gtest/gtest.h>

#include "gamedata/nation_names.h"

// Checks the lookups by nation number: the name, the first and last month of existence, whether a
// nation exists in a given month, and the period that four nations share. The existence and common
// period cases follow from the ranges in the date range test, so a changed range has to be carried
// through to them.
TEST(NationNamesTest, NamesByNumber) {
    const struct {
        // Names end at 92. Numbers from 93 to 99 come back as their own digits, and anything
        // outside 0 to 99 as an empty string, never null. The space after Bosnia-Herzegovina is
        // part of the name.
        int nation;
        const char* name;
    } cases[] = {{0, "Germany"},
                 {44, "Germany"},
                 {12, "U.S.Army"},
                 {36, "DDR"},
                 {57, "Bosnia-Herzegovina "},
                 {92, "Paraguay"},
                 {93, "93"},
                 {99, "99"},
                 {100, ""},
                 {-1, ""},
                 {255, ""}};
    for (const auto& c : cases) EXPECT_STREQ(NationName(c.nation), c.name) << c.nation;
}

TEST(NationNamesTest, DateRanges) {
    // Numbers out of range, such as -5 and 300, get the same wide range as nation 0 instead of an
    // error.
    const struct {
        int nation;
        NationDateRangeRec range;
    } cases[] = {{36, {10, 49, 9, 90}},  {44, {5, 49, 12, 120}}, {24, {1, 48, 4, 75}},
                 {0, {1, 46, 12, 120}},  {60, {1, 46, 12, 120}}, {91, {1, 46, 12, 120}},
                 {-5, {1, 46, 12, 120}}, {300, {1, 46, 12, 120}}};
    for (const auto& c : cases) {
        int16_t fm, fy, lm, ly;
        GetNationDateRange(c.nation, &fm, &fy, &lm, &ly);
        EXPECT_EQ(fm, c.range.firstMonth) << c.nation;
        EXPECT_EQ(fy, c.range.firstYear) << c.nation;
        EXPECT_EQ(lm, c.range.lastMonth) << c.nation;
        EXPECT_EQ(ly, c.range.lastYear) << c.nation;
    }
}

TEST(NationNamesTest, ExistenceIncludesBothEnds) {
    // The year has to be compared before the month: 12/45 is too early for a start of 1/46
    // although its month is the later one.
    const struct {
        int nation, month, year;
        bool exists;
    } cases[] = {{36, 10, 49, true},  {36, 9, 49, false}, {36, 9, 90, true}, {36, 10, 90, false},
                 {36, 1, 120, false}, {44, 4, 49, false}, {44, 5, 49, true}, {0, 1, 46, true},
                 {0, 12, 120, true},  {0, 12, 45, false}, {0, 1, 121, false}};
    for (const auto& c : cases)
        EXPECT_EQ(
            NationExistsAt(c.nation, static_cast<uint8_t>(c.month), static_cast<uint8_t>(c.year)),
            c.exists)
            << c.nation << " " << c.month << "/" << c.year;
}

TEST(NationNamesTest, CommonPeriod) {
    // The result runs from the latest start to the earliest end. Nations 36 and 44 give 10/49, the
    // later start, to 9/90, the earlier end; the zeros don't narrow it, as nation 0 has the widest
    // range.
    const struct {
        int a, b, c, d;
        NationDateRangeRec period;
    } cases[] = {{36, 44, 0, 0, {10, 49, 9, 90}},
                 {36, 51, 36, 51, {1, 93, 9, 90}}, // never together: the start after the end
                 {24, 72, 86, 0, {1, 48, 4, 75}},
                 {0, 0, 0, 0, {1, 46, 12, 120}}};
    for (const auto& c : cases) {
        const NationDateRangeRec p = GetCommonNationPeriod(c.a, c.b, c.c, c.d);
        EXPECT_EQ(p.firstMonth, c.period.firstMonth);
        EXPECT_EQ(p.firstYear, c.period.firstYear);
        EXPECT_EQ(p.lastMonth, c.period.lastMonth);
        EXPECT_EQ(p.lastYear, c.period.lastYear);
    }
}
