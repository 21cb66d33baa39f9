// The counter-battery skill multipliers by nation and date period (see counter_battery.h): each
// row gives the eight periods' values and the nations that share them.
#include <array>
#include <initializer_list>

#include "battle/counter_battery.h"

namespace {

// Rates a nation's counter-battery skill in two steps: CounterBatteryPeriod turns a year into a
// column from 0 to 7, and CounterBatteryFactor finds the nation's row and reads that column. The
// table is constant and neither function keeps any state. Nations 0 to 99 each stand in exactly
// one row, so the order of the rows does not affect the result.
struct FactorRowRec {
    std::array<int16_t, COUNTER_BATTERY_PERIODS> factor;
    std::initializer_list<int> nations;
};

const FactorRowRec kFactorRows[] = {
    {{2, 3, 4, 4, 5, 5, 5, 5}, {0}},
    {{1, 1, 1, 1, 2, 2, 3, 4}, {1}},
    {{1, 1, 2, 2, 2, 3, 3, 4}, {2, 36, 37, 38, 47, 48, 51, 54, 55, 57, 59, 60, 64, 76, 77}},
    {{1, 1, 1, 1, 1, 1, 2, 3}, {3}},
    {{1, 2, 3, 5, 3, 5, 6, 6}, {4}},
    {{1, 1, 2, 4, 3, 4, 5, 6}, {5}},
    {{1, 2, 4, 4, 3, 4, 5, 6}, {6, 27, 29}},
    {{2, 3, 4, 5, 4, 5, 6, 6}, {7, 13, 15, 52, 53}},
    {{1, 1, 1, 1, 1, 1, 1, 1}, {8, 22}},
    {{1, 1, 1, 2, 2, 4, 4, 5}, {9}},
    {{1, 1, 2, 2, 2, 2, 2, 2}, {10, 17, 40, 43, 56, 58, 62, 68, 71, 72, 81, 82, 83, 84, 88, 89}},
    {{1, 2, 2, 3, 3, 4, 5, 6}, {11}},
    {{2, 3, 3, 4, 4, 5, 6, 6}, {12, 44}},
    {{0, 1, 1, 2, 2, 3, 4, 4}, {14}},
    {{2, 3, 4, 4, 2, 2, 2, 3}, {16}},
    {{2, 3, 4, 5, 4, 4, 4, 5}, {18}},
    {{0, 1, 1, 2, 2, 3, 3, 3}, {19}},
    {{0, 1, 2, 3, 3, 4, 5, 5}, {20}},
    {{1, 1, 2, 3, 3, 4, 5, 5}, {21}},
    {{1, 1, 2, 2, 3, 3, 3, 4}, {23}},
    {{1, 2, 2, 2, 3, 3, 4, 4}, {24}},
    {{1, 1, 2, 2, 3, 3, 4, 5}, {25}},
    {{1, 1, 1, 2, 1, 2, 2, 2}, {26}},
    {{1, 2, 4, 4, 3, 4, 6, 6}, {28, 30}},
    {{1, 2, 4, 4, 3, 4, 5, 5}, {31, 32, 33, 34, 35, 46}},
    {{1, 1, 2, 2, 2, 3, 3, 3}, {39, 41, 42, 75}},
    {{1, 1, 2, 2, 2, 2, 3, 3}, {45, 63, 74, 78, 85, 87}},
    {{1, 1, 2, 2, 3, 3, 4, 4}, {49}},
    {{1, 1, 2, 2, 1, 1, 1, 1}, {50, 61, 67, 90}},
    {{1, 1, 2, 2, 4, 4, 5, 5}, {65}},
    {{1, 1, 2, 2, 4, 5, 5, 6}, {66}},
    {{1, 1, 2, 2, 2, 2, 2, 3}, {69}},
    {{1, 1, 2, 2, 2, 3, 4, 4}, {70}},
    {{1, 1, 2, 2, 2, 2, 3, 4}, {73}},
    {{1, 1, 2, 2, 2, 3, 3, 5}, {79}},
    {{1, 1, 2, 2, 2, 4, 5, 6}, {80}},
    {{1, 1, 2, 2, 3, 4, 5, 5}, {86}},
    {{1, 1, 2, 2, 2, 5, 5, 5}, {91, 92, 93, 94, 95, 96, 97, 98, 99}},
};

} // namespace

// Nation 44 in period 2 matches the row shared with nation 12 and gives 3. A 0 does not prove a
// bad argument, since nations 14, 19 and 20 have a real 0 in period 0.
int16_t CounterBatteryFactor(int nation, int period) {
    // Must come before the lookup, because indexing a std::array is unchecked.
    if (period < 0 || period >= COUNTER_BATTERY_PERIODS) return 0;
    for (const FactorRowRec& row : kFactorRows)
        for (int n : row.nations)
            if (n == nation) return row.factor[period];
    return 0;
}

// The tests rise, so each needs only its upper bound: 38 gives 0, 42 gives 3, 44 to 69 give 4, and
// 90 or more gives 7. The year 2003 must come in as 103.
int CounterBatteryPeriod(int year) {
    if (year < 39) return 0;
    if (year <= 40) return 1;
    if (year == 41) return 2;
    if (year <= 43) return 3;
    if (year <= 69) return 4;
    if (year <= 79) return 5;
    if (year <= 89) return 6;
    return 7;
}
