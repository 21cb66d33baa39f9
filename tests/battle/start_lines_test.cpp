// Start-line placement: the columns and facings of both sides, wrapping rows, units already on
// the map, water, off-map units; and the turn-end deep-water check.
#include <gtest/gtest.h>

#include "battle/start_lines.h"
#include "shell/hex_geometry.h"
#include "tests/battle/battle_fixture.h"

namespace {

// Builds small armies on a test map, runs the start placement or the deep-water check, and reads
// the result back from the location and unit tables. A unit made by the helper has no position, so
// PlaceSidesAtStart has to give it one, while a unit put down with PlaceTestUnit counts as already
// placed. Several tests address units by plain index, which needs the tables to start empty and
// the slots to be handed out in order from 0.
class StartLinesTest : public BattleTablesTest {
protected:
    // An in-use unit with men of the side, off the map.
    int16_t OffMapUnit(int side, int unitClass = 1) {
        const int16_t u = AllocateTestUnit(side);
        gUnit[u].men = 5;
        gUnit[u].unitClass = static_cast<uint8_t>(unitClass);
        gUnit[u].carrier = -1;
        CountSideUnits(-1);
        return u;
    }
};

} // namespace

// Both home edges get the same byte, yet side 1 lands on the opposite column, so only side 0's
// edge decides. On a map 40 wide the columns are 1 and 40 - 2 = 38. The tables are reset for each
// case, so both units are again the first of their side and stand in row 1.
TEST_F(StartLinesTest, ColumnsAndFacingsFollowSideZerosEdge) {
    struct Case {
        uint8_t edge0;
        int column0, column1, facing0, facing1;
    };
    // Any non-zero byte is the right edge: the facing stays 0 or 3.
    for (const Case c : {Case{0, 1, 38, 0, 3}, Case{1, 38, 1, 3, 0}, Case{7, 38, 1, 3, 0}}) {
        SCOPED_TRACE(+c.edge0);
        ResetGameTables();
        MakeTestMap(40, 30);
        gScenario.homeEdge[0] = c.edge0;
        gScenario.homeEdge[1] = c.edge0;
        const int16_t a = OffMapUnit(0), b = OffMapUnit(1);
        PlaceSidesAtStart(-1);
        EXPECT_EQ(+gLoc[a].x, c.column0);
        EXPECT_EQ(+gLoc[b].x, c.column1);
        EXPECT_EQ(+gLoc[a].hullFacing, c.facing0);
        EXPECT_EQ(+gLoc[b].hullFacing, c.facing1); // a foot unit's figure keeps no turret
        EXPECT_EQ(+gUnit[b].hullAngle, HexDirectionDegrees(static_cast<int16_t>(c.facing1)));
        EXPECT_EQ(+gLoc[a].y, 1);
        EXPECT_EQ(+gLoc[b].y, 1);
    }
}

TEST_F(StartLinesTest, AFullColumnWrapsToRowOne) {
    MakeTestMap(160, 80);
    for (int i = 0; i < 300; ++i) OffMapUnit(i % 2);
    PlaceSidesAtStart(-1);
    // Rows 1..78: side 0's 79th unit (index 156) stands in row 1 again.
    EXPECT_EQ(+gLoc[0].y, 1);
    // Even indices belong to side 0, so index 154 is its unit number 154 / 2 + 1 = 78, in the last
    // row used.
    EXPECT_EQ(+gLoc[154].y, 78);
    EXPECT_EQ(+gLoc[156].y, 1);
    EXPECT_EQ(+gLoc[156].x, 1);
    EXPECT_EQ(+gLoc[157].x, 158);
}

TEST_F(StartLinesTest, AUnitOnTheMapStaysButIsReadiedAndHidden) {
    PlaceTestUnit(0, 10, 12, 1, 1);
    gUnit[0].men = 4;
    gUnit[0].status = UNIT_STATUS_PINNED;
    gUnit[0].carrier = -1;
    PlaceSidesAtStart(-1);
    EXPECT_EQ(+gLoc[0].x, 10);
    EXPECT_EQ(+gLoc[0].y, 12);
    EXPECT_EQ(+gUnit[0].status, UNIT_STATUS_READY);
    EXPECT_EQ(+gLoc[0].hidden, 1);
}

// Units take rows in order: the walker is due in row 1 and the swimmer in row 2, both under water.
// Rows 0 to 4 are wet, so the walker moves to row 5.
TEST_F(StartLinesTest, WaterSendsAUnitToTheFirstDryRowOfItsColumn) {
    for (int y = 0; y < 5; ++y) TestHex(1, y).flags |= HEX_WATER;
    const int16_t walker = OffMapUnit(0);
    const int16_t swimmer = OffMapUnit(0);
    gUnit[swimmer].waterSpeed = 3;
    PlaceSidesAtStart(-1);
    EXPECT_EQ(+gLoc[walker].y, 5);
    EXPECT_EQ(+gLoc[swimmer].y, 2) << "an amphibious unit stays on the water";
    // A column all water: the unit stays where the column put it.
    for (int y = 0; y < gMaxY; ++y) TestHex(38, y).flags |= HEX_WATER;
    // The first two units are on the map by now, and the new one is the first of side 1, due in
    // row 1 of column 38.
    const int16_t wet = OffMapUnit(1);
    PlaceSidesAtStart(-1);
    EXPECT_EQ(+gLoc[wet].x, 38);
    EXPECT_EQ(+gLoc[wet].y, 1);
}

TEST_F(StartLinesTest, OffMapSupportGetsNoPosition) {
    const int16_t battery = OffMapUnit(0, 10);
    gUnit[battery].offMapSupport = 1;
    // The spotter has no support flag; its class 50 alone keeps it off the map, and it is marked
    // by offBoard instead of offMap.
    const int16_t spotter = OffMapUnit(1, 50);
    PlaceSidesAtStart(-1);
    EXPECT_EQ(+gLoc[battery].x, -1);
    EXPECT_EQ(+gLoc[spotter].x, -1);
    EXPECT_EQ(+gUnit[battery].offMap, 1);
    EXPECT_EQ(+gUnit[spotter].offBoard, 1);
}

// Each harmless case changes one thing from the first: the height, a bridge, the water speed, the
// class or the water flag. A drowned unit is both marked destroyed and taken off its hex.
TEST_F(StartLinesTest, DeepWaterDrownsOnlyWhatCannotSwimOrStand) {
    struct Case {
        const char* name;
        int16_t height;
        uint32_t flags;
        uint8_t waterSpeed;
        int unitClass;
        bool drowns;
    };
    const Case cases[] = {
        {"deep water", -3, HEX_WATER, 0, 1, true},
        {"a ford", -1, HEX_WATER, 0, 1, false},
        {"a bridge", -3, HEX_WATER | HEX_STONE_BRIDGE, 0, 1, false},
        {"an amphibian", -3, HEX_WATER, 2, 1, false},
        {"a hovercraft", -3, HEX_WATER, 0, 239, false},
        {"dry land", -3, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeTestMap();
        TestHex(5, 5).flags = c.flags;
        TestHex(5, 5).height = c.height;
        PlaceTestUnit(0, 5, 5, 0, c.unitClass);
        gUnit[0].men = 3;
        gUnit[0].waterSpeed = c.waterSpeed;
        gUnit[0].carrier = -1;
        DestroyUnitsInDeepWater();
        EXPECT_EQ(gUnit[0].status == UNIT_STATUS_DESTROYED, c.drowns);
        EXPECT_EQ(gLoc[0].x == -1, c.drowns);
    }
}
