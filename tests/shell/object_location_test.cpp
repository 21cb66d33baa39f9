// SetObjectLocation: unit stacks on the hexes entered and left, the nationality flag that moves
// with a live unit, and the indices and hexes it refuses.
#include "shell/object_location.h"

#include <gtest/gtest.h>

#include "tests/shell/map_fixture.h"

namespace {

struct ObjectLocationTest : ::testing::Test {
    void SetUp() override {
        MakeTestMap(20, 20);
        PlaceTestUnit(2, 5, 5);
        PlaceTestUnit(7, 5, 5);
        PlaceTestUnit(4, 8, 8);
        RestackHex(5, 5);
    }
    static void ExpectStack(int unit, int index, int count) {
        EXPECT_EQ(+gLoc[unit].stackIndex, index) << "unit " << unit;
        EXPECT_EQ(+gLoc[unit].stackCount, count) << "unit " << unit;
    }
};

TEST_F(ObjectLocationTest, StacksAreNumberedByUnitIndex) {
    SetObjectLocation(4, 5, 5);
    EXPECT_EQ(+gLoc[4].x, 5);
    EXPECT_EQ(+gLoc[4].y, 5);
    ExpectStack(2, 0, 3);
    ExpectStack(4, 1, 3);
    ExpectStack(7, 2, 3);
    // The hex it leaves is renumbered too.
    SetObjectLocation(2, 9, 9);
    ExpectStack(2, 0, 1);
    ExpectStack(4, 0, 2);
    ExpectStack(7, 1, 2);
    EXPECT_EQ(RestackHex(5, 5), 2);
}

TEST_F(ObjectLocationTest, OnlyUnitsInUseAreStacked) {
    gUnit[7].inUse = 0;
    SetObjectLocation(4, 5, 5);
    ExpectStack(2, 0, 2);
    ExpectStack(4, 1, 2);
    // Wrecks and other objects are not stacked.
    gLoc[1500].stackCount = 77;
    SetObjectLocation(1500, 5, 5);
    EXPECT_EQ(+gLoc[1500].stackCount, 77);
    ExpectStack(4, 1, 2);
}

TEST_F(ObjectLocationTest, BorderHexesAreNotStacked) {
    EXPECT_EQ(RestackHex(0, 5), 0);
    EXPECT_EQ(RestackHex(19, 5), 0);
    EXPECT_EQ(RestackHex(-1, -1), 0);
    gLoc[4].stackCount = 9;
    SetObjectLocation(4, 0, 5);
    EXPECT_EQ(+gLoc[4].x, 0);
    EXPECT_EQ(+gLoc[4].stackCount, 9);
}

TEST_F(ObjectLocationTest, FlagMovesWithALiveUnit) {
    const int flag = 4 + LOC_NATION_FLAG_FIRST;
    gLoc[4].hidden = 1;
    gLoc[4].side = 1;
    SetObjectLocation(4, 6, 7);
    EXPECT_EQ(+gLoc[flag].x, 6);
    EXPECT_EQ(+gLoc[flag].y, 7);
    EXPECT_EQ(+gLoc[flag].hidden, 1);
    EXPECT_EQ(+gLoc[flag].side, 1);
    // Routed still counts as live; abandoned and destroyed units leave their flag where it is.
    gUnit[4].status = UNIT_STATUS_ROUTED;
    SetObjectLocation(4, 6, 8);
    EXPECT_EQ(+gLoc[flag].y, 8);
    for (uint8_t status : {UNIT_STATUS_ABANDONED, UNIT_STATUS_DESTROYED}) {
        gUnit[4].status = status;
        SetObjectLocation(4, 9, 9);
        EXPECT_EQ(+gLoc[flag].x, 6);
        EXPECT_EQ(+gLoc[flag].y, 8);
    }
    // Taking a live unit off the map takes its flag off too.
    gUnit[4].status = UNIT_STATUS_READY;
    RemoveObjectFromMap(4);
    EXPECT_EQ(+gLoc[4].x, -1);
    EXPECT_EQ(+gLoc[4].y, -1);
    EXPECT_EQ(+gLoc[flag].x, -1);
}

TEST_F(ObjectLocationTest, MovesFarOffTheMapStackNothing) {
    SetObjectLocation(4, 500, -300);
    EXPECT_EQ(+gLoc[4].x, 500);
    EXPECT_EQ(RestackHex(500, -300), 0);
    SetObjectLocation(4, 5, 5); // and back: the far hex is left without harm
    ExpectStack(4, 1, 3);
}

TEST_F(ObjectLocationTest, IndicesOutsideTheTableAreIgnored) {
    SetObjectLocation(-1, 3, 3);
    SetObjectLocation(static_cast<int16_t>(MAX_MAP_OBJECTS), 3, 3);
    SetObjectLocation(INT16_MAX, 3, 3);
    SetObjectLocation(MAX_MAP_OBJECTS - 1, 3, 3);
    EXPECT_EQ(+gLoc[MAX_MAP_OBJECTS - 1].x, 3);
    // A non-unit object moves alone: no flag follows it.
    EXPECT_EQ(+gLoc[LOC_NATION_FLAG_FIRST].x, -1);
}

} // namespace
