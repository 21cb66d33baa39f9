// Formation moves, reversing and retreat: ten units spread over their slots round a dear hex and
// mirror for the right-hand edge, all head for a cheap hex itself; a tank backs one hex at triple
// cost without turning; a routed unit walks its path and exits the map at the side edge, a pinned
// one stays; the rally marker.
#include "battle/formation_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/move_cost.h"
#include "shell/text_output.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int INFANTRY = 1, LIGHT_TANK = 12;

class FormationMoves : public MoverTest {
protected:
    FormationMoves() : MoverTest(40, 40) {}
    static void TenTanks(int side) {
        gForm[3].inUse = 1;
        gForm[3].side = static_cast<int16_t>(side);
        for (int u = 0; u < 10; ++u) {
            UnitRec& t = PlaceMover(u, 5 + u % 3, 10 + u, side, LIGHT_TANK, 60);
            t.formation = 3;
            t.formSlot = static_cast<uint8_t>(u == 9 ? 59 : u); // 59 counts as slot 9
        }
    }
};

TEST_F(FormationMoves, TenUnitsSpreadOnTheirSlotsRoundADearHex) {
    for (int edge = 0; edge < 2; ++edge) {
        MakeMoveBattle(40, 40);
        gScenario.homeEdge[0] = static_cast<uint8_t>(edge);
        TenTanks(0);
        TestHex(20, 20).flags = HEX_FIELD; // 3 points for a tank: dear
        MoveFormationToHex(3, 20, 20);
        for (int u = 0; u < 10; ++u) {
            const HexOffsetRec& o = gFormationOffsets[edge][u];
            EXPECT_EQ(+gLoc[u].x, 20 + o.dx) << "edge " << edge << " unit " << u;
            EXPECT_EQ(+gLoc[u].y, 20 + o.dy) << "edge " << edge << " unit " << u;
        }
    }
    EXPECT_EQ(gFormationOffsets[1][4].dx, -gFormationOffsets[0][4].dx);
}

// A road hex costs a tank less than 2: the first mover heads for the hex itself, not its slot.
TEST_F(FormationMoves, ACheapHexDrawsTheFirstMoverToItself) {
    TenTanks(0);
    TestHex(20, 20).flags = HEX_ROAD;
    MoveFormationToHex(3, 20, 20);
    EXPECT_EQ(+gLoc[9].x, 20);
    EXPECT_EQ(+gLoc[9].y, 20);
}

TEST_F(FormationMoves, RetreatingAndMovedUnitsStay) {
    TenTanks(0);
    gUnit[2].status = UNIT_STATUS_RETREATING;
    gUnit[3].movePointsUsed = 60;
    MoveFormationToHex(3, 20, 20);
    EXPECT_EQ(+gLoc[2].x, 7);
    EXPECT_EQ(+gLoc[3].x, 5);
    EXPECT_NE(+gLoc[0].x, 5);
}

TEST_F(FormationMoves, ATankReversesAtTripleCost) {
    UnitRec& t = PlaceMover(0, 10, 10, 0, LIGHT_TANK);
    gLoc[0].hullFacing = 0;
    t.lastMoveDir = 0;
    EXPECT_EQ(ReverseUnit(0, 0, 1), 1);
    EXPECT_EQ(+gLoc[0].x, 9);
    EXPECT_EQ(+t.movePointsUsed, 6);
    EXPECT_EQ(+gLoc[0].hullFacing, 0);
    // Out of points: it could not reverse.
    t.speed = 7;
    gPrinted.clear();
    EXPECT_EQ(ReverseUnit(0, 0, 1), 0);
    EXPECT_EQ(+gLoc[0].x, 9);
    EXPECT_TRUE(Printed("could not reverse"));
    // Infantry never reverses.
    PlaceMover(1, 12, 12, 0, INFANTRY);
    EXPECT_EQ(ReverseUnit(1, 0, 0), 0);
}

TEST_F(FormationMoves, ARoutedUnitRetreatsAlongItsPathAndExitsTheMap) {
    UnitRec& u = PlaceMover(0, 10, 10, 0, INFANTRY, 40);
    u.status = UNIT_STATUS_ROUTED;
    RetreatUnit(0, 1, 10);
    EXPECT_EQ(+u.offMap, 1);
    EXPECT_EQ(+gLoc[0].x, -1);
    EXPECT_TRUE(Printed("EXITS MAP"));
    // A pinned unit at the edge stays on the map.
    UnitRec& p = PlaceMover(1, 4, 12, 0, INFANTRY, 40);
    p.status = UNIT_STATUS_PINNED;
    p.side = 0;
    RetreatUnit(1, 1, 12);
    EXPECT_EQ(+p.offMap, 0);
}

TEST_F(FormationMoves, OneHexFromTheGoalStepsWithoutAPath) {
    PlaceMover(0, 10, 10, 0, INFANTRY, 40);
    RetreatUnit(0, 11, 10);
    EXPECT_EQ(+gLoc[0].x, 11);
    EXPECT_EQ(gUnit[0].offMap, 0);
}

TEST_F(FormationMoves, RallyMarker) {
    PlaceMover(0, 10, 10, 1, INFANTRY);
    PlaceRallyMarker(0, 12, 12);
    EXPECT_EQ(+gLoc[LOC_RALLY_MARKER].x, 12);
    EXPECT_EQ(+gLoc[LOC_RALLY_MARKER].sprite, RALLY_MARKER_PICTURE);
    EXPECT_EQ(+gLoc[LOC_RALLY_MARKER].side, 1);
    PlaceRallyMarker(0, 0, 12);
    EXPECT_EQ(+gLoc[LOC_RALLY_MARKER].x, -1);
}

} // namespace
