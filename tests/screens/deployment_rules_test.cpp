// The deployment rules without the screen: the zone at 160 columns, placement and the foxhole it
// leaves, the minefield ladder, a formation laid out around the cursor, and the battle-start
// dig-in by mission and turn.
#include <gtest/gtest.h>

#include "battle/dig_in.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "screens/deployment_zone.h"
#include "screens/formation_placement.h"
#include "screens/obstacle_building.h"
#include "shell/map_view.h"
#include "tests/fixtures/game_tables.h"

namespace {

// In the dig-in cases below, infantry gets a foxhole, while guns and tanks both get a vehicle pit.
constexpr int INFANTRY_CLASS = 1, TANK_CLASS = 13, GUN_CLASS = 9;

// Each test starts from reset tables and a 160 by 60 map, then calls Side to choose the mission
// and home edge from which the zone is worked out. The tables are globals, so whatever a test
// changes has to be undone before the next one runs.
class DeploymentRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap(160, 60);
    }
    void TearDown() override {
        ResetGameTables();
        MakeTestMap();
        // With a campaign number such as 3 the line comes from deployLine instead of the mission,
        // so a number left set would move the zone for later tests.
        gCampNum = 0;
    }
    static void Side(int side, int mission, int edge) {
        gScenario.mission[side] = static_cast<uint8_t>(mission);
        gScenario.homeEdge[side] = static_cast<uint8_t>(edge);
    }
    // A formation of n units of the class off the map, unit first..first + n - 1, HQ the first.
    static int16_t MakeFormation(int16_t f, int first, int n, int side, int unitClass) {
        // The caller picks the unit range, and two formations in one test must not overlap:
        // formation 1 takes units 0 to 9 and formation 2 takes 20 to 22. The HQ gets slot 0.
        gForm[f].inUse = 1;
        gForm[f].side = static_cast<int16_t>(side);
        gForm[f].hqUnit = static_cast<int16_t>(first);
        for (int i = 0; i < n; ++i) {
            const int u = first + i;
            PlaceTestUnit(u, -1, -1, side, unitClass);
            gUnit[u].formation = f;
            gUnit[u].formSlot = static_cast<uint8_t>(i);
            gUnit[u].men = 4;
        }
        return f;
    }
};

} // namespace

TEST_F(DeploymentRulesTest, TheZoneAt160Columns) {
    struct Case {
        int mission, edge, x;
        bool demolition, editor, inZone;
    };
    const Case cases[] = {
        {MISSION_ASSAULT, 0, 47, false, false, true},
        {MISSION_ASSAULT, 0, 48, false, false, false},
        {MISSION_ADVANCE, 1, 113, false, false, true},
        {MISSION_ADVANCE, 1, 112, false, false, false},
        {MISSION_DEFEND, 1, 81, false, false, true},
        {MISSION_DEFEND, 1, 80, false, false, false},
        {MISSION_DELAY, 0, 79, false, false, true},
        {MISSION_DEFEND, 0, 80, true, false, true},
        {MISSION_DEFEND, 0, 81, true, false, false},
        {MISSION_ASSAULT, 0, 150, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mission " << c.mission << " edge " << c.edge << " x " << c.x);
        Side(0, c.mission, c.edge);
        // Set on every pass, so that the editor case cannot open the zone for another case.
        gMapFlags[MAPFLAG_SCENARIO] = c.editor ? 1 : 0;
        EXPECT_EQ(IsInDeploymentZone(0, c.x, c.demolition), c.inZone);
    }
    gMapFlags[MAPFLAG_SCENARIO] = 0;
    Side(0, MISSION_ASSAULT, 0);
    MarkDeploymentLine(0);
    // The marked column is the first one refused, 48, and it is marked from row 0 to row 59, the
    // last of the map.
    EXPECT_EQ(TestHex(48, 0).mark, 1);
    EXPECT_EQ(TestHex(48, 59).mark, 1);
    EXPECT_EQ(TestHex(47, 10).mark, 0);
    gCampNum = 3; // a linked campaign's own line
    gScenario.deployLine[0] = 30;
    EXPECT_EQ(DeploymentLine(0), 30);
    EXPECT_FALSE(IsInDeploymentZone(0, 30, false));
}

TEST_F(DeploymentRulesTest, PlacementRefusesOutsideTheZoneAndClearsTheDigIn) {
    Side(0, MISSION_DEFEND, 0);
    PlaceTestUnit(0, 10, 10, 0, INFANTRY_CLASS);
    PlaceTestUnit(1, 11, 10, 0, TANK_CLASS);
    PaintTestHex(12, 10, 1, HEX_STONE_BUILDING);
    EXPECT_TRUE(CanPlaceUnitAt(0, 79, 5));
    EXPECT_FALSE(CanPlaceUnitAt(0, 80, 5));
    EXPECT_TRUE(CanPlaceUnitAt(0, 12, 10)) << "foot units may stand in buildings";
    EXPECT_FALSE(CanPlaceUnitAt(1, 12, 10));
    // Unit 0 is a valid carrier, so 0 here means carried. Column 20 lies inside the zone, which
    // leaves the carrier as the only reason to refuse.
    gUnit[1].carrier = 0;
    EXPECT_FALSE(CanPlaceUnitAt(1, 20, 20)) << "a carried unit moves with its carrier";

    DigInSideUnits(0);
    // Without a foxhole to begin with, the checks after the move would prove nothing.
    ASSERT_EQ(gUnit[0].dugIn, 1);
    ASSERT_EQ(+gLoc[LOC_FOXHOLE_FIRST].x, 10);
    PlaceDeployedUnit(0, 20, 12);
    // Moving a dug-in unit must undo three things together: the unit's own state, the foxhole
    // object and the marker flag on the hex it left.
    EXPECT_EQ(gUnit[0].dugIn, 0);
    EXPECT_EQ(+gLoc[LOC_FOXHOLE_FIRST].x, -1) << "the foxhole stays off the map";
    EXPECT_EQ(TestHex(10, 10).flags & HEX_MARKER, 0u);
    EXPECT_EQ(+gLoc[0].x, 20);
}

TEST_F(DeploymentRulesTest, FourMinefieldStepsMakeStrengthFortyAndTheLastPicture) {
    gMineBuy2[0] = 6;
    // Each step costs one point and adds 10 to the strength, kept in turretFacing: five steps make
    // 50 and leave one point of the six. The picture is already the last one, 1429, at 40, and
    // drops to 1428 at 30.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(AddMinefieldAt(0, 5, 5));
    const int16_t o = FindObstacleAt(LOC_MINE_FIRST, LOC_MINE_LAST, 5, 5);
    ASSERT_GE(o, 0);
    EXPECT_EQ(+gLoc[o].turretFacing, 50);
    EXPECT_EQ(+gLoc[o].sprite, 1429);
    EXPECT_EQ(+gLoc[o].hidden, 1);
    EXPECT_EQ(gMine[HexIndex(5, 5)], 1);
    ASSERT_TRUE(SubtractMinefieldAt(0, 5, 5));
    EXPECT_EQ(+gLoc[o].turretFacing, 40);
    EXPECT_EQ(+gLoc[o].sprite, 1429);
    ASSERT_TRUE(SubtractMinefieldAt(0, 5, 5));
    EXPECT_EQ(+gLoc[o].sprite, 1428);
    // Three more steps take the strength from 30 to 0. The object then leaves the map, the hex is
    // no longer mined and all five points are back; a further step finds nothing to subtract.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SubtractMinefieldAt(0, 5, 5));
    EXPECT_FALSE(SubtractMinefieldAt(0, 5, 5));
    EXPECT_EQ(+gLoc[o].x, -1);
    EXPECT_EQ(gMine[HexIndex(5, 5)], 0);
    EXPECT_EQ(gMineBuy2[0], 6);
    EXPECT_FALSE(AddMinefieldAt(0, 0, 5)) << "the first column";
    gWire[HexIndex(6, 6)] = 1;
    EXPECT_FALSE(AddMinefieldAt(0, 6, 6));
    gMineBuy2[0] = 0;
    EXPECT_FALSE(AddMinefieldAt(0, 7, 7));
}

TEST_F(DeploymentRulesTest, AFormationKeepsToTheZoneAndAUnitWithoutAHexStaysPut) {
    Side(0, MISSION_ASSAULT, 0); // zone: columns below 48
    MakeFormation(1, 0, 10, 0, TANK_CLASS);
    // The cursor stands on the last allowed column, so the formation can spread only towards the
    // home edge.
    gCursorX = 47;
    gCursorY = 30;
    DeployFormationAtCursor(1);
    for (int u = 0; u < 10; ++u) {
        SCOPED_TRACE(u);
        // A unit that was never placed would still be at -1 and fail here.
        EXPECT_GE(+gLoc[u].x, 40);
        EXPECT_LT(+gLoc[u].x, 48);
        EXPECT_LE(std::abs(+gLoc[u].y - 30), 8);
    }
    // Nowhere to stand: every hex mined.
    MakeFormation(2, 20, 3, 0, TANK_CLASS);
    // Column 20 is well inside the zone, so the mines alone keep the units off the map.
    for (int i = 0; i < MAP_HEX_COUNT; ++i) gMine[i] = 1;
    gCursorX = 20;
    DeployFormationAtCursor(2);
    for (int u = 20; u < 23; ++u) EXPECT_EQ(+gLoc[u].x, -1) << u;
}

TEST_F(DeploymentRulesTest, DigInByMissionAndTurn) {
    struct Case {
        int mission, turn, unitClass;
        int dugIn;
        int16_t firstPicture, lastPicture;
        uint32_t mark;
    };
    // Only defenders and assaulting infantry dig in, and only on turn 0. The picture may be any in
    // the range; in the refused cases the picture and mark fields are not read.
    const Case cases[] = {
        {MISSION_DEFEND, 0, INFANTRY_CLASS, 1, 1464, 1466, HEX_MARKER},
        {MISSION_DEFEND, 0, GUN_CLASS, 1, 1430, 1433, HEX_VEHICLE_PIT},
        {MISSION_DEFEND, 0, TANK_CLASS, 1, 1430, 1433, HEX_VEHICLE_PIT},
        {MISSION_ASSAULT, 0, TANK_CLASS, 0, 0, 0, 0},
        {MISSION_ASSAULT, 0, INFANTRY_CLASS, 1, 1464, 1466, HEX_MARKER},
        {MISSION_ADVANCE, 0, INFANTRY_CLASS, 0, 0, 0, 0},
        {MISSION_DELAY, 0, INFANTRY_CLASS, 0, 0, 0, 0},
        {MISSION_DEFEND, 1, INFANTRY_CLASS, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mission " << c.mission << " turn " << c.turn << " class " << c.unitClass);
        // A fresh map for each case, so that a marker or pit flag from the last one is not
        // counted.
        MakeTestMap(160, 60);
        Side(0, c.mission, 0);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        PlaceTestUnit(3, 10, 10, 0, c.unitClass);
        DigInSideUnits(0);
        EXPECT_EQ(gUnit[3].dugIn, c.dugIn);
        // The foxhole slot follows the unit's number, so unit 3 has the fourth.
        const MapObjectRec& hole = gLoc[LOC_FOXHOLE_FIRST + 3];
        if (c.dugIn) {
            EXPECT_EQ(+hole.x, 10);
            EXPECT_GE(+hole.sprite, c.firstPicture);
            EXPECT_LE(+hole.sprite, c.lastPicture);
            EXPECT_EQ(+hole.hidden, 1);
            // Both flags are masked in, so a pit that also set the foxhole marker would fail.
            EXPECT_EQ(TestHex(10, 10).flags & (HEX_MARKER | HEX_VEHICLE_PIT), c.mark);
        } else {
            EXPECT_EQ(+hole.x, -1);
        }
    }
    // The last case leaves the turn at 1, when even a defender does not dig in.
    gScenario.turn = 0;
}

// Where a defender's infantry may not dig: buildings, streams, water, swamps and trenches, and
// ground 431; the plain hex beside them takes the foxhole.
TEST_F(DeploymentRulesTest, DigInRefusedWhereTheHexCannotBeDug) {
    struct Case {
        const char* what;
        uint32_t flags;
        int16_t ground;
        int dugIn;
    };
    // Each refused case differs from plain ground in one flag or in the ground number alone;
    // ground 430 shows that its neighbour 431 is a special case.
    const Case cases[] = {
        {"plain ground", 0, 1, 1},
        {"a stone building", HEX_STONE_BUILDING, 1, 0},
        {"a wooden building", HEX_WOOD_BUILDING, 1, 0},
        {"a stream", HEX_STREAM, 1, 0},
        {"water", HEX_WATER, 1, 0},
        {"a swamp", HEX_SWAMP, 1, 0},
        {"a trench", HEX_TRENCH, 1, 0},
        {"ground 431", 0, 431, 0},
        {"ground 430", 0, 430, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTestMap(160, 60);
        Side(0, MISSION_DEFEND, 0);
        gScenario.turn = 0;
        PlaceTestUnit(3, 10, 10, 0, INFANTRY_CLASS);
        TestHex(10, 10).flags |= c.flags;
        SetHexPlane(gTerId, 10, 10, c.ground);
        DigInSideUnits(0);
        EXPECT_EQ(gUnit[3].dugIn, c.dugIn);
        EXPECT_EQ(+gLoc[LOC_FOXHOLE_FIRST + 3].x, c.dugIn ? 10 : -1);
    }
    SCOPED_TRACE("side 1 digs in as side 0 does");
    MakeTestMap(160, 60);
    // Column 12 is outside side 1's zone, which starts at 81 for this mission and edge, yet the
    // unit is expected to dig in: the dig-in does not depend on the zone.
    Side(1, MISSION_DEFEND, 1);
    PlaceTestUnit(4, 12, 10, 1, INFANTRY_CLASS);
    DigInSideUnits(1);
    EXPECT_EQ(gUnit[4].dugIn, 1);
    EXPECT_EQ(+gLoc[LOC_FOXHOLE_FIRST + 4].x, 12);
}
