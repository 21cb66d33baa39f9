// The one-hex move step: who may move, the side-steps of modes 1 and 2, the goal-only rule for dear
// hexes, no straight reversal, dragon's teeth, the first step of an unmoved unit, the border,
// byte counts held at 255, bogging and building collapse, and the undo cancelled by each
// irreversible event.
#include "battle/movement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/move_cost.h"
#include "shell/text_output.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int INFANTRY = 1, LIGHT_TANK = 12, MEDIUM_TRUCK = 27, COMMANDO = 83;

class MoveStep : public MoverTest {
protected:
    static bool At(int unit, int x, int y) { return gLoc[unit].x == x && gLoc[unit].y == y; }
};

TEST_F(MoveStep, PinnedFootStaysAPinnedVehicleMoves) {
    PlaceMover(0, 5, 10, 0, INFANTRY).status = UNIT_STATUS_PINNED;
    EXPECT_EQ(MoveUnitOneHex(9, 10, 0, 1, 0, 1, 0), 0);
    EXPECT_TRUE(At(0, 5, 10));
    PlaceMover(1, 5, 12, 0, LIGHT_TANK).status = UNIT_STATUS_PINNED;
    EXPECT_EQ(MoveUnitOneHex(9, 12, 1, 1, 0, 1, 0), 1);
    EXPECT_TRUE(At(1, 6, 12));
    EXPECT_EQ(gUnit[1].movePointsUsed, 3); // pinned: congestion term + 1
    EXPECT_EQ(gUnit[1].hexesMoved, 1);
    EXPECT_EQ(gUnit[1].lastMoveDir, 0);
}

TEST_F(MoveStep, ModesSideStepsAndDearHexes) {
    // Mode 2 enters a hex of cost 9 at once (shallow water for foot).
    PlaceMover(0, 5, 10, 0, INFANTRY);
    TestHex(6, 10).flags = HEX_WATER;
    TestHex(6, 10).height = -1;
    EXPECT_EQ(MoveUnitOneHex(9, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_TRUE(At(0, 6, 10));
    EXPECT_EQ(gUnit[0].movePointsUsed, 9);

    // Mode 1: a commando faces impassable ground of cost 4 ahead and on both sides; it enters the
    // hex ahead only after both side-steps were refused.
    MakeMoveBattle();
    PlaceMover(0, 5, 10, 0, COMMANDO);
    for (auto [x, y] : {std::pair{6, 10}, {5, 9}, {5, 11}}) TestHex(x, y).flags = HEX_IMPASSABLE;
    EXPECT_EQ(MoveUnitOneHex(9, 10, 0, 1, 0, 1, 0), 1);
    EXPECT_TRUE(At(0, 6, 10));
    EXPECT_EQ(gUnit[0].movePointsUsed, 4);
    // ... and with a cheap side hex it side-steps instead.
    MakeMoveBattle();
    PlaceMover(0, 5, 10, 0, COMMANDO);
    TestHex(6, 10).flags = HEX_IMPASSABLE;
    for (auto [x, y] : {std::pair{5, 9}, {5, 11}}) TestHex(x, y).flags = HEX_ROAD;
    EXPECT_EQ(MoveUnitOneHex(9, 10, 0, 1, 0, 1, 0), 1);
    EXPECT_TRUE(At(0, 5, 9) || At(0, 5, 11));

    // Cost 10 or more only as the goal: a tank and stone buildings ahead and aside.
    MakeMoveBattle();
    PlaceMover(0, 5, 10, 0, LIGHT_TANK);
    for (auto [x, y] : {std::pair{6, 10}, {5, 9}, {5, 11}})
        TestHex(x, y).flags = HEX_STONE_BUILDING;
    gRoad[HexIndex(6, 10)] = 0; // a road tile: no collapse
    EXPECT_EQ(MoveUnitOneHex(9, 10, 0, 2, 0, 1, 0), 0);
    EXPECT_TRUE(At(0, 5, 10));
    EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_TRUE(At(0, 6, 10));
    EXPECT_EQ(gUnit[0].movePointsUsed, 12);
}

TEST_F(MoveStep, NoStraightReversalAndNoTeeth) {
    UnitRec& u = PlaceMover(0, 10, 10, 0, LIGHT_TANK);
    u.lastMoveDir = 0;
    EXPECT_EQ(MoveUnitOneHex(7, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_FALSE(At(0, 9, 10)); // side-stepped
    MakeMoveBattle();
    PlaceMover(0, 10, 10, 0, LIGHT_TANK).lastMoveDir = 0;
    EXPECT_EQ(MoveUnitOneHex(9, 10, 0, 2, 0, 1, 0), 1); // back onto the goal
    EXPECT_TRUE(At(0, 9, 10));

    MakeMoveBattle();
    PlaceMover(0, 5, 10, 0, LIGHT_TANK);
    PlaceMover(1, 5, 12, 0, INFANTRY);
    gDragon[HexIndex(6, 10)] = gDragon[HexIndex(6, 12)] = 1;
    EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_FALSE(At(0, 6, 10));
    EXPECT_EQ(MoveUnitOneHex(6, 12, 1, 2, 0, 1, 0), 1);
    EXPECT_TRUE(At(1, 6, 12));
}

TEST_F(MoveStep, FirstStepOfAnUnmovedUnit) {
    UnitRec& u = PlaceMover(0, 5, 10, 0, LIGHT_TANK, 5);
    TestHex(6, 10).flags = HEX_STONE_BUILDING;
    gRoad[HexIndex(6, 10)] = 0;
    EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_EQ(+u.movePointsUsed, 12); // above its speed of 5
    MakeMoveBattle();
    UnitRec& moved = PlaceMover(0, 5, 10, 0, LIGHT_TANK, 5);
    moved.movePointsUsed = 1;
    TestHex(6, 10).flags = HEX_STONE_BUILDING;
    gRoad[HexIndex(6, 10)] = 0;
    EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 0);
    EXPECT_TRUE(At(0, 5, 10));
}

TEST_F(MoveStep, BorderColumnsAndRowsAreNeverEntered) {
    PlaceMover(0, 1, 10, 0, INFANTRY);
    EXPECT_EQ(MoveUnitOneHex(0, 10, 0, 2, 0, 1, 0), 0);
    EXPECT_TRUE(At(0, 1, 10));
    PlaceMover(1, 18, 11, 0, INFANTRY);
    EXPECT_EQ(MoveUnitOneHex(19, 11, 1, 2, 0, 1, 0), 0);
    EXPECT_TRUE(At(1, 18, 11));
    PlaceMover(2, 10, 1, 0, INFANTRY);
    MoveUnitOneHex(10, 0, 2, 2, 0, 1, 0); // may side-step along row 1
    EXPECT_EQ(+gLoc[2].y, 1);
    // A unit standing on the border does not move at all.
    PlaceMover(3, 0, 10, 0, INFANTRY);
    EXPECT_EQ(MoveUnitOneHex(3, 10, 3, 2, 0, 1, 0), 0);
}

TEST_F(MoveStep, CountsHoldAt255AndTheComputerHold) {
    UnitRec& u = PlaceMover(0, 5, 10, 0, LIGHT_TANK, 255);
    u.hexesMoved = 255;
    u.movePointsUsed = 254;
    EXPECT_EQ(MoveUnitOneHex(8, 10, 0, 2, 0, 1, 0), 0); // 254 + 2 > 255: no room left
    u.movePointsUsed = 253;
    EXPECT_EQ(MoveUnitOneHex(8, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_EQ(+u.hexesMoved, 255);
    EXPECT_EQ(+u.movePointsUsed, 255);
    // A computer unit the computer has given its move is held unless forced.
    UnitRec& c = PlaceMover(1, 5, 14, 1, LIGHT_TANK);
    c.aiOrdered = 1;
    EXPECT_EQ(MoveUnitOneHex(8, 14, 1, 2, 0, 0, 0), 0);
    EXPECT_EQ(MoveUnitOneHex(8, 14, 1, 2, 0, 1, 0), 1);
    // A human unit is always forced.
    u.aiOrdered = 1;
    u.movePointsUsed = 0;
    EXPECT_EQ(MoveUnitOneHex(8, 10, 0, 2, 0, 0, 0), 1);
}

TEST_F(MoveStep, ReversingCostsTripleAndKeepsTheFacing) {
    UnitRec& u = PlaceMover(0, 10, 10, 0, LIGHT_TANK);
    gLoc[0].hullFacing = 0;
    EXPECT_EQ(MoveUnitOneHex(7, 10, 0, 2, 0, 1, 1), 1);
    EXPECT_TRUE(At(0, 9, 10));
    EXPECT_EQ(+u.movePointsUsed, 6);
    EXPECT_EQ(+gLoc[0].hullFacing, 0);
    EXPECT_EQ(+u.lastMoveDir, LAST_MOVE_NONE);
}

TEST_F(MoveStep, BoggingOffWithoutBreakdownsAndNeverForHovercraft) {
    int bogged = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        MakeMoveBattle();
        SeedRandom(seed);
        UnitRec& u = PlaceMover(0, 5, 10, 0, MEDIUM_TRUCK);
        u.experience = 0;
        TestHex(6, 10).flags = HEX_SWAMP;
        MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0);
        bogged += u.speed == 0;
    }
    EXPECT_GT(bogged, 10); // a green truck in a swamp bogs down often
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        for (int kind = 0; kind < 2; ++kind) {
            MakeMoveBattle();
            SeedRandom(seed);
            UnitRec& u = PlaceMover(0, 5, 10, 0, kind ? UNIT_CLASS_HOVERCRAFT : MEDIUM_TRUCK);
            u.experience = 0;
            if (!kind) gPref[PREF_BREAK] = 0;
            TestHex(6, 10).flags = HEX_SWAMP;
            EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
            EXPECT_GT(u.speed, 0) << "seed " << seed << " kind " << kind;
        }
    }
}

// Three bogging cases worked by hand: a truck (wheels) of size 3 entering a swamp as its first
// hex: base (3 + 3 x 1 + 25) x 100 = 3100, chance = value / 60.
TEST_F(MoveStep, BoggingByHand) {
    const auto run = [](uint32_t seed, uint8_t experience) {
        MakeMoveBattle();
        SeedRandom(seed);
        UnitRec& u = PlaceMover(0, 5, 10, 0, MEDIUM_TRUCK);
        u.experience = experience;
        TestHex(6, 10).flags = HEX_SWAMP;
        MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0);
        return u.speed == 0;
    };
    // Experience 100 (counted 90): the first draw above 90 makes the value 4650 (chance 77),
    // else a second draw below 10 halves it to 1550 (chance 25), else 3100 (chance 51). The roll
    // is the next draw + 1.
    int checked = 0;
    for (uint32_t seed = 1; seed <= 200 && checked < 30; ++seed) {
        SeedRandom(seed);
        const int d1 = RandomBelow(100);
        int chance, roll;
        if (d1 > 90) {
            chance = 77;
            roll = RandomOneToN(100);
        } else {
            const int d2 = RandomBelow(100);
            chance = d2 < 10 ? 25 : 51;
            roll = RandomOneToN(100);
        }
        EXPECT_EQ(run(seed, 100), roll < chance) << "seed " << seed;
        ++checked;
    }
}

TEST_F(MoveStep, BuildingCollapseUnderAVehicle) {
    int immobilised = 0, collapsed = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        MakeMoveBattle();
        gPrinted.clear();
        SeedRandom(seed);
        UnitRec& u = PlaceMover(0, 5, 10, 0, LIGHT_TANK);
        TestHex(6, 10).flags = HEX_WOOD_BUILDING;
        gUndoUnit = 0;
        EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
        EXPECT_EQ(TestHex(6, 10).flags & (HEX_WOOD_BUILDING | HEX_STONE_BUILDING), 0u);
        EXPECT_NE(TestHex(6, 10).flags & HEX_ROUGH, 0u);
        EXPECT_EQ(gUndoUnit, -1);
        EXPECT_GT(TestHex(6, 10).smoke, 0);
        if (u.speed == 0) {
            ++immobilised;
            EXPECT_TRUE(Printed("IMMOBILISED"));
            EXPECT_EQ(+gLoc[1000].x, 6);
            EXPECT_EQ(+gLoc[1000].sprite, IMMOBILISED_PICTURE);
        } else {
            ++collapsed;
            EXPECT_TRUE(Printed("Structure Collapses"));
        }
    }
    EXPECT_GT(immobilised, 0);
    EXPECT_GT(collapsed, 0);
}

TEST_F(MoveStep, IrreversibleEventsCancelTheUndo) {
    // Capturing a victory hex.
    PlaceMover(0, 5, 10, 0, INFANTRY);
    gScenario.vhX[0] = 6;
    gScenario.vhY[0] = 10;
    gScenario.vhOwner[0] = 1;
    gUndoUnit = 0;
    EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_EQ(gScenario.vhOwner[0], 0);
    EXPECT_EQ(gUndoUnit, -1);
    EXPECT_EQ(+gLoc[LOC_VICTORY_FLAG_FIRST].x, 6);
    // A plain step keeps it.
    gUndoUnit = 0;
    EXPECT_EQ(MoveUnitOneHex(9, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_EQ(gUndoUnit, 0);
    // Dust behind a fast vehicle in a dry summer.
    MakeMoveBattle();
    UnitRec& t = PlaceMover(1, 5, 12, 0, LIGHT_TANK);
    t.hexesMoved = 4;
    gScenario.visibility = 80;
    gClimate = 0;
    gUndoUnit = 1;
    EXPECT_EQ(MoveUnitOneHex(8, 12, 1, 2, 0, 1, 0), 1);
    EXPECT_EQ(TestHex(5, 12).smoke, 20);
    EXPECT_EQ(gUndoUnit, -1);
    // A retreating unit captures nothing.
    MakeMoveBattle();
    PlaceMover(0, 5, 10, 0, INFANTRY).status = UNIT_STATUS_RETREATING;
    gScenario.vhX[0] = 6;
    gScenario.vhY[0] = 10;
    gScenario.vhOwner[0] = 1;
    EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
    EXPECT_EQ(gScenario.vhOwner[0], 1);
}

TEST_F(MoveStep, WireCasualtiesSpareNobodyButHoldAt255) {
    int lost = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        MakeMoveBattle();
        gPrinted.clear();
        SeedRandom(seed);
        UnitRec& u = PlaceMover(0, 5, 10, 0, INFANTRY);
        u.casualties = 254;
        u.suppression = 90;
        gWire[HexIndex(6, 10)] = 1;
        EXPECT_EQ(MoveUnitOneHex(6, 10, 0, 2, 0, 1, 0), 1);
        if (u.men < 10) {
            ++lost;
            EXPECT_GE(u.casualties, 255);
            EXPECT_TRUE(Printed("CROSSING WIRE"));
        }
    }
    EXPECT_GT(lost, 0);
}

} // namespace
