// Units by hex and the move-undo snapshot.
#include <gtest/gtest.h>

#include "battle/unit_queries.h"
#include "tests/battle/battle_fixture.h"

namespace {

// Checks the lookups of units by hex and the one-unit snapshot behind undoing a move.
// SelectUnitRecord takes the snapshot and names its unit in gUndoUnit; StoreUnitRecord writes that
// snapshot back into the live tables. gUndoUnit is global, so it is set back to -1 after each
// test.
class UnitQueriesTest : public BattleTablesTest {
protected:
    void TearDown() override {
        gUndoUnit = -1;
        BattleTablesTest::TearDown();
    }
};

} // namespace

// Unit 0 is not in use and is never counted; hidden unit 2 drops out of the visible count only.
// The search gives 1 although unit 3 was placed first, and -1 for coordinates off the map.
TEST_F(UnitQueriesTest, CountingAndFindingByHex) {
    PlaceTestUnit(3, 4, 4, 1);
    PlaceTestUnit(1, 4, 4, 0);
    PlaceTestUnit(2, 4, 4, 0);
    gLoc[2].hidden = 1;
    PlaceTestUnit(0, 4, 4, 0);
    gUnit[0].inUse = 0;
    EXPECT_EQ(CountUnitsAtHex(4, 4), 3);
    EXPECT_EQ(CountVisibleUnitsAtHex(4, 4), 2);
    EXPECT_EQ(FindLiveUnitAtHex(4, 4), 1);
    EXPECT_EQ(FindLiveUnitAtHex(5, 4), -1);
    EXPECT_EQ(FindLiveUnitAtHex(-1, 5), -1);
    EXPECT_EQ(FindLiveUnitAtHex(gMaxX, 4), -1);
}

TEST_F(UnitQueriesTest, UndoPutsTheSnapshotBackAndCanBeRepeated) {
    PlaceTestUnit(2, 6, 7, 0);
    gUnit[2].movePointsUsed = 3;
    gUnit[2].hexesMoved = 1;
    gUnit[2].hullAngle = 63;
    gUnit[2].turretAngle = 117;
    SelectUnitRecord(2);
    for (int undo = 0; undo < 2; ++undo) {
        SCOPED_TRACE(undo);
        gLoc[2].x = 9;
        gLoc[2].y = 9;
        gUnit[2].movePointsUsed = 12;
        gUnit[2].status = UNIT_STATUS_PINNED;
        gUnit[2].hexesMoved = 4;
        gUnit[2].hullAngle = gUnit[2].turretAngle = 0;
        StoreUnitRecord();
        EXPECT_EQ(+gLoc[2].x, 6);
        EXPECT_EQ(+gLoc[2].y, 7);
        EXPECT_EQ(+gUnit[2].movePointsUsed, 3);
        EXPECT_EQ(+gUnit[2].status, UNIT_STATUS_READY);
        EXPECT_EQ(+gUnit[2].hexesMoved, 1);
        EXPECT_EQ(+gUnit[2].hullAngle, 63);
        EXPECT_EQ(+gUnit[2].turretAngle, 117);
        EXPECT_EQ(gUndoUnit, 2) << "the snapshot stays";
    }
}

// Selecting an invalid index keeps the earlier snapshot of unit 0, taken at x 3. A negative
// gUndoUnit must stop the restore, or x would go from 8 back to 3.
TEST_F(UnitQueriesTest, NoUnitOrANegativeOneDoesNothing) {
    PlaceTestUnit(0, 3, 3, 0);
    SelectUnitRecord(0);
    SelectUnitRecord(-1);
    SelectUnitRecord(5); // not below gUnitCount
    EXPECT_EQ(gUndoUnit, 0);
    gUndoUnit = -1;
    gLoc[0].x = 8;
    StoreUnitRecord();
    EXPECT_EQ(+gLoc[0].x, 8);
    gUndoUnit = -7;
    StoreUnitRecord();
    EXPECT_EQ(+gLoc[0].x, 8);
}
