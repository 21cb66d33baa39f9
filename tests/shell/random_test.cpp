// The random source: the sequence pinned from the generator's definition, seeding, the ranges of
// the three draws and which calls take a draw.
#include "shell/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Pins the generator by exact values, then checks ranges and the number of draws taken. The state
// is one global, so each test sets or seeds it before drawing. Clock reseeding is off during a
// test, which keeps the sequences repeatable, and on again afterwards.
struct RandomTest : ::testing::Test {
    void SetUp() override { gRandomClockReseedEnabled = 0; }
    void TearDown() override { gRandomClockReseedEnabled = 1; }
};

TEST_F(RandomTest, SequenceFromTheStartState) {
    gRandomState = 1;
    const int32_t expected[] = {346, 13854878, 1621890440, 816282396, 1778554774, 821126358};
    for (int32_t value : expected) EXPECT_EQ(NextRandomValue(), value);
}

TEST_F(RandomTest, SequenceFromASeed) {
    SeedRandom(12345);
    // Both factors are unsigned 32-bit, so the product wraps and just its low 32 bits count.
    EXPECT_EQ(gRandomState, 12345u * 0x015A4E35u + 1u);
    const int32_t expected[] = {1220244142, 1374406965, 308141128,
                                1558318993, 598390725,  127510960};
    for (int32_t value : expected) EXPECT_EQ(NextRandomValue(), value);
    // Seed 0 gives the start state again.
    SeedRandom(0);
    EXPECT_EQ(gRandomState, 1u);
}

TEST_F(RandomTest, DrawsAreTheValuesModuloN) {
    SeedRandom(12345);
    // These draws use up the sequence of the test above in turn, so their order matters.
    EXPECT_EQ(RandomIndex(1000), 1220244142 % 1000);
    EXPECT_EQ(RandomBelow(100), 1374406965 % 100);
    EXPECT_EQ(RandomOneToN(6), 308141128 % 6 + 1);
    // A negative n takes the dividend's sign: 0 .. |n| - 1.
    EXPECT_EQ(RandomIndex(-7), 1558318993 % 7);
}

TEST_F(RandomTest, ZeroTakesNoDraw) {
    SeedRandom(99);
    const uint64_t before = gRandomState;
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomOneToN(0), 0);
    EXPECT_EQ(RandomIndex(0), 0);
    EXPECT_EQ(gRandomState, before);
    // The result can only be 0, yet a draw is taken, which shifts all later values.
    RandomBelow(1);
    EXPECT_NE(gRandomState, before);
}

TEST_F(RandomTest, RangesOverManyDraws) {
    SeedRandom(4);
    std::set<int> below6, oneTo6, negative;
    // The seed is fixed, so the same values turn up on every run.
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomBelow(1), 0);
        EXPECT_EQ(RandomOneToN(1), 1);
        below6.insert(RandomBelow(6));
        oneTo6.insert(RandomOneToN(6));
        negative.insert(RandomBelow(-5));
    }
    EXPECT_EQ(below6, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(oneTo6, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(negative, (std::set<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 100; ++i) {
        // The size of INT32_MIN does not fit an int32_t, which makes it the edge case for negative
        // n.
        const int32_t v = RandomIndex(INT32_MIN);
        EXPECT_GE(v, 0);
    }
}

TEST_F(RandomTest, ClockReseedsOnlyWhenSwitchedOn) {
    SeedRandom(5);
    const uint64_t seeded = gRandomState;
    ReseedRandomFromClock();
    ReseedRandomFromCalendar();
    EXPECT_EQ(gRandomState, seeded);
    gRandomClockReseedEnabled = 1;
    ReseedRandomFromClock();
    EXPECT_EQ(gRandomState >> 32, 0u); // a 32-bit seed: the upper word is 0
}

} // namespace
