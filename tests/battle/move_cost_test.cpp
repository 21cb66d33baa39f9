// The move cost of one hex over terrain, movement class and the class groups: aircraft, the
// impassable rules of foot units, cavalry, motorcycles and bicycles, frozen streams and fords,
// computer congestion, a defender's own mines, wire by weight, the hovercraft, the map border.
#include "battle/move_cost.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/battle/mover_fixture.h"

namespace {

constexpr int16_t IMP = MOVE_COST_IMPASSABLE;
constexpr int INFANTRY = 1, CAVALRY = 3, ARMOURED_CAR = 11, LIGHT_TANK = 12, HALFTRACK = 24,
              MEDIUM_TRUCK = 27, HELICOPTER = 53, MOTORCYCLE = 49, COMMANDO = 83, BICYCLE = 172,
              HOVERCRAFT = UNIT_CLASS_HOVERCRAFT;

// One row of the table: setUp gets the entered hex and the moving unit, may also write global
// planes such as wire or season, and expected is then the cost for an actual step.
struct CostCase {
    const char* name;
    int unitClass;
    // A std::function rather than a plain function pointer, because the rows that write per-hex
    // arrays capture the index i, and a capturing lambda doesn't convert to a pointer.
    std::function<void(HexRec&, UnitRec&)> setUp;
    int16_t expected;
};

class MoveCost : public ::testing::Test {
protected:
    void SetUp() override { MakeMoveBattle(); }
    void TearDown() override { ResetGameTables(); }
};

TEST_F(MoveCost, CasesOverTerrainClassAndGroup) {
    // The hex being priced. The mover stands next to it at (9, 10), so height rules compare those
    // two hexes.
    const int i = HexIndex(10, 10);
    const CostCase cases[] = {
        {"clear foot", INFANTRY, [](HexRec&, UnitRec&) {}, 2},
        {"clear truck", MEDIUM_TRUCK, [](HexRec&, UnitRec&) {}, 3},
        {"field tank", LIGHT_TANK, [](HexRec& h, UnitRec&) { h.flags = HEX_FIELD; }, 3},
        {"trees truck", MEDIUM_TRUCK, [](HexRec& h, UnitRec&) { h.flags = HEX_TREES; }, 3 + 6 + 2},
        {"road truck", MEDIUM_TRUCK, [](HexRec& h, UnitRec&) { h.flags = HEX_ROAD; }, 1},
        {"road uphill", MEDIUM_TRUCK,
         [](HexRec& h, UnitRec&) {
             // The climb adds one point to the flat road's 1, giving 2.
             h.flags = HEX_ROAD | HEX_SLOPE;
             h.height = 5;
         },
         2},
        {"railway alone foot", INFANTRY, [](HexRec& h, UnitRec&) { h.flags = HEX_RAILWAY; }, 2},
        {"aircraft over wire", HELICOPTER,
         [i](HexRec& h, UnitRec&) {
             // A stone building and wire together still leave the aircraft at its flat cost of 1,
             // so neither ground rule may run before the aircraft rule.
             h.flags = HEX_STONE_BUILDING;
             gWire[i] = 1;
         },
         1},
        {"impassable commando", COMMANDO, [](HexRec& h, UnitRec&) { h.flags = HEX_IMPASSABLE; }, 4},
        {"impassable foot", INFANTRY, [](HexRec& h, UnitRec&) { h.flags = HEX_IMPASSABLE; }, 6},
        {"impassable cavalry", CAVALRY, [](HexRec& h, UnitRec&) { h.flags = HEX_IMPASSABLE; }, IMP},
        {"impassable motorcycle", MOTORCYCLE, [](HexRec& h, UnitRec&) { h.flags = HEX_IMPASSABLE; },
         IMP},
        {"impassable bicycle", BICYCLE, [](HexRec& h, UnitRec&) { h.flags = HEX_IMPASSABLE; }, 20},
        {"impassable tank", LIGHT_TANK, [](HexRec& h, UnitRec&) { h.flags = HEX_IMPASSABLE; }, IMP},
        {"impassable with road", LIGHT_TANK,
         [](HexRec& h, UnitRec&) { h.flags = HEX_IMPASSABLE | HEX_RAILWAY; }, 3},
        {"stream tank", LIGHT_TANK, [](HexRec& h, UnitRec&) { h.flags = HEX_STREAM; }, 18},
        {"ford tank", LIGHT_TANK,
         [](HexRec& h, UnitRec&) {
             // Height -1 turns the stream into a ford. For the tank that halves 18 to 9, while
             // foot in the next row pays only 3.
             h.flags = HEX_STREAM;
             h.height = -1;
         },
         9},
        {"ford foot", INFANTRY,
         [](HexRec& h, UnitRec&) {
             h.flags = HEX_STREAM;
             h.height = -1;
         },
         3},
        {"frozen stream", LIGHT_TANK,
         [](HexRec& h, UnitRec&) {
             // Season 2 with month 1 freezes the stream, so the tank pays 2 instead of the 18 of
             // open water.
             h.flags = HEX_STREAM | HEX_GRASS;
             gSeason = 2;
             gScenario.month = 1;
         },
         2},
        {"frozen deep stream", LIGHT_TANK,
         [](HexRec& h, UnitRec&) {
             h.flags = HEX_STREAM | HEX_GRASS;
             h.height = -3;
             gSeason = 2;
             gScenario.month = 2;
         },
         3},
        {"stream in March", LIGHT_TANK,
         [](HexRec& h, UnitRec&) {
             // The season alone isn't enough to freeze it: season 2 is still set, but in month 3
             // the tank is back to the full 18.
             h.flags = HEX_STREAM;
             gSeason = 2;
             gScenario.month = 3;
         },
         18},
        {"winter clear foot", INFANTRY, [](HexRec&, UnitRec&) { gSeason = 2; }, 3},
        {"swamp foot", INFANTRY, [](HexRec& h, UnitRec&) { h.flags = HEX_SWAMP; }, 3},
        {"mud truck", MEDIUM_TRUCK, [](HexRec& h, UnitRec&) { h.flags = HEX_MUD; },
         12 + 1 + 1 + 16},
        {"hedgerow motorcycle", MOTORCYCLE, [](HexRec& h, UnitRec&) { h.flags = HEX_HEDGEROW; },
         11 + 2 + 4 + 6},
        {"crowded, computer", LIGHT_TANK,
         [i](HexRec&, UnitRec& u) {
             // Side 1 is the computer's here. Four units on the hex add 4 for either side, and the
             // computer pays 6 more: 2 + 4 + 6 = 12 against the human's 6.
             u.side = 1;
             gHexOccupancy[i] = 4;
         },
         2 + 4 + 6},
        {"crowded, human", LIGHT_TANK, [i](HexRec&, UnitRec&) { gHexOccupancy[i] = 4; }, 2 + 4},
        {"three, computer", LIGHT_TANK,
         [i](HexRec&, UnitRec& u) {
             u.side = 1;
             // Three units stay below the computer's surcharge, so only the count itself is added:
             // 2 + 3 = 5.
             gHexOccupancy[i] = 3;
         },
         2 + 3},
        {"pinned", LIGHT_TANK, [](HexRec&, UnitRec& u) { u.status = UNIT_STATUS_PINNED; }, 3},
        {"defender's own mines", LIGHT_TANK,
         [i](HexRec&, UnitRec&) {
             // No detection flag is set, yet the unit pays 10 as for known mines, because its own
             // side, 0, has the defending mission. Without that mission the next row pays the
             // clear 2.
             gMine[i] = 1;
             gScenario.mission[0] = MISSION_DEFEND;
         },
         10},
        {"attacker, mines unknown", LIGHT_TANK, [i](HexRec&, UnitRec&) { gMine[i] = 1; }, 2},
        {"known mines", LIGHT_TANK, [i](HexRec&, UnitRec&) { gMine[i] = gMineDetect[i] = 1; }, 10},
        {"wire light tank", LIGHT_TANK,
         [i](HexRec&, UnitRec& u) {
             gWire[i] = 1;
             // carryCost acts as the tank's weight, and heavier tanks cross wire more cheaply: 10
             // gives 25, 15 gives 15 and 25 gives 10. The second term of these sums is the
             // clear-ground cost.
             u.carryCost = 10;
         },
         25 + 2},
        {"wire medium tank", LIGHT_TANK,
         [i](HexRec&, UnitRec& u) {
             gWire[i] = 1;
             u.carryCost = 15;
         },
         15 + 2},
        {"wire heavy tank", LIGHT_TANK,
         [i](HexRec&, UnitRec& u) {
             gWire[i] = 1;
             u.carryCost = 25;
         },
         10 + 2},
        {"wire halftrack", HALFTRACK,
         [i](HexRec&, UnitRec& u) {
             gWire[i] = 1;
             u.carryCost = 10;
         },
         30 + 2},
        {"wire truck", MEDIUM_TRUCK, [i](HexRec&, UnitRec&) { gWire[i] = 1; }, 60 + 3},
        {"wire armoured car", ARMOURED_CAR,
         [i](HexRec&, UnitRec& u) {
             gWire[i] = 1;
             // At the same carryCost of 15 a tank pays 15 for the wire, but this class pays 30, so
             // weight doesn't help it as it helps a tank.
             u.carryCost = 15;
         },
         30 + 2},
        {"wire foot", INFANTRY, [i](HexRec&, UnitRec&) { gWire[i] = 1; }, 12 + 2},
        {"wire commando", COMMANDO, [i](HexRec&, UnitRec&) { gWire[i] = 1; }, 4 + 2},
        {"wire cavalry", CAVALRY, [i](HexRec&, UnitRec&) { gWire[i] = 1; }, IMP},
        {"teeth tank", LIGHT_TANK, [i](HexRec&, UnitRec&) { gDragon[i] = 1; }, IMP},
        {"teeth foot", INFANTRY, [i](HexRec&, UnitRec&) { gDragon[i] = 1; }, 2},
        {"shallow water foot", INFANTRY,
         [](HexRec& h, UnitRec&) {
             h.flags = HEX_WATER;
             h.height = -1;
         },
         9},
        {"deep water foot", INFANTRY,
         [](HexRec& h, UnitRec&) {
             h.flags = HEX_WATER;
             h.height = -3;
         },
         IMP},
        {"water amphibian", INFANTRY,
         [](HexRec& h, UnitRec& u) {
             h.flags = HEX_WATER;
             h.height = -3;
             // A water speed makes even the deep hex passable, at 1 point, for a class that is
             // otherwise refused there.
             u.waterSpeed = 4;
         },
         1},
        {"water amphibian spent", INFANTRY,
         [](HexRec& h, UnitRec& u) {
             h.flags = HEX_WATER;
             h.height = -3;
             u.waterSpeed = 4;
             // The points used have reached the water speed of 4, so the cheap rate is gone. The
             // cost rises to 9, but the hex isn't refused.
             u.movePointsUsed = 4;
         },
         9},
        {"hovercraft clear", HOVERCRAFT, [](HexRec&, UnitRec&) {}, 2},
        {"hovercraft water", HOVERCRAFT,
         [](HexRec& h, UnitRec&) {
             h.flags = HEX_WATER;
             h.height = -3;
         },
         1},
        {"hovercraft trees", HOVERCRAFT, [](HexRec& h, UnitRec&) { h.flags = HEX_TREES; }, IMP},
        {"hovercraft teeth", HOVERCRAFT, [i](HexRec&, UnitRec&) { gDragon[i] = 1; }, IMP},
        {"hovercraft wire", HOVERCRAFT, [i](HexRec&, UnitRec&) { gWire[i] = 1; }, IMP},
        {"hovercraft road", HOVERCRAFT, [](HexRec& h, UnitRec&) { h.flags = HEX_ROAD; }, 1},
        {"hovercraft rough", HOVERCRAFT, [](HexRec& h, UnitRec&) { h.flags = HEX_ROUGH; }, 6},
        {"hovercraft known mines", HOVERCRAFT, [i](HexRec&, UnitRec&) { gMineDetect[i] = 1; }, 2},
        {"no ground", LIGHT_TANK, [i](HexRec&, UnitRec&) { gTerrain[i] = 0; }, IMP},
    };
    for (const CostCase& c : cases) {
        // The rows write to global tables, so the battle is built afresh for each one; otherwise
        // the wire or winter of one row would leak into the next.
        MakeMoveBattle();
        // Counts start at zero so that the crowding rows are priced on exactly the number they
        // set.
        std::fill(std::begin(gHexOccupancy), std::end(gHexOccupancy), 0);
        UnitRec& u = PlaceMover(0, 9, 10, 0, c.unitClass);
        // This has to follow PlaceMover, since a row may change the unit just placed, and precede
        // the cost call that reads the result.
        c.setUp(gBlock[i], u);
        EXPECT_EQ(GetHexMoveCost(10, 10, 0, 1), c.expected) << c.name;
    }
}

TEST_F(MoveCost, BorderRowsAndColumnsAreRefused) {
    PlaceMover(0, 5, 5, 0, INFANTRY);
    // Rows and columns 0 and 19 form the border, and -1 and 20 lie beyond it. Only the first pair
    // names its type; the list's element type is deduced from it.
    for (const auto& [x, y] : {std::pair{0, 5}, {19, 5}, {5, 0}, {5, 19}, {-1, 5}, {20, 5}})
        EXPECT_EQ(GetHexMoveCost(static_cast<int16_t>(x), static_cast<int16_t>(y), 0, 1), IMP)
            << x << "," << y;
    // The two opposite corners just inside the border cost the normal 2, which pins the limits at
    // 1 and 18.
    EXPECT_EQ(GetHexMoveCost(1, 1, 0, 1), 2);
    EXPECT_EQ(GetHexMoveCost(18, 18, 0, 1), 2);
}

TEST_F(MoveCost, PlanningThroughDeepWaterAndFromTheExpandedHex) {
    UnitRec& u = PlaceMover(0, 5, 5, 0, INFANTRY);
    gBlock[HexIndex(6, 5)].flags = HEX_WATER;
    gBlock[HexIndex(6, 5)].height = -3;
    u.carriesBoat = 1;
    // With the last argument 1 the step is a real one, and carrying a boat doesn't open the deep
    // hex.
    EXPECT_EQ(GetHexMoveCost(6, 5, 0, 1), IMP);
    EXPECT_EQ(GetHexMoveCost(6, 5, 0, 0), 2); // planned as if launched
    // A road uphill from the hex a planner expands, not from the unit's own hex.
    gBlock[HexIndex(8, 8)].flags = HEX_ROAD | HEX_SLOPE;
    gBlock[HexIndex(8, 8)].height = 5;
    // The unit's own hex is now higher than the road hex, 9 against 5, so from there the road is
    // no climb and costs 1.
    gBlock[HexIndex(5, 5)].height = 9;
    EXPECT_EQ(GetHexMoveCost(8, 8, 0, 0), 1);
    // The fields are the set flag, x and y. Planning now measures from (7, 8), which lies below
    // height 5, so the climb point returns: 1 + 1 = 2.
    gCostFromHex = {1, 7, 8};
    EXPECT_EQ(GetHexMoveCost(8, 8, 0, 0), 2);
    // A real step ignores the planner's hex and measures from the unit's own height of 9 again.
    EXPECT_EQ(GetHexMoveCost(8, 8, 0, 1), 1);
    // The override is global and holds while set is nonzero, so it is switched off after use.
    gCostFromHex.set = 0;
}

TEST_F(MoveCost, ComputerUnitsPayForKnownDemolitions) {
    PlaceMover(0, 5, 5, 1, LIGHT_TANK);
    PlaceMover(1, 6, 5, 0, UNIT_CLASS_DEMOLITION);
    gLoc[1].hidden = 1;
    // The map is built after both units are placed, so the charge counts as one occupant and adds
    // 1 even while hidden.
    BuildHexOccupancyMap(1);
    EXPECT_EQ(GetHexMoveCost(6, 5, 0, 1), 2 + 1); // hidden enemy charge: not known
    // The map isn't rebuilt here, yet the next cost changes: hidden is read when the cost is asked
    // for, not stored when the map is built.
    gLoc[1].hidden = 0;
    EXPECT_EQ(GetHexMoveCost(6, 5, 0, 1), 2 + 1 + 20);
    EXPECT_TRUE(KnownDemolitionAtHex(0, 6, 5));
    gControlMode = CONTROL_P1_COMPUTER; // a human unit pays nothing for it
    EXPECT_EQ(GetHexMoveCost(6, 5, 0, 1), 2 + 1);
}

// After a load, before the occupancy map is built again, a known charge is found among the units:
// the map's planes are empty then and would hide it.
TEST_F(MoveCost, AStaleOccupancyMapAsksTheUnitsForKnownDemolitions) {
    PlaceMover(0, 6, 5, 0, UNIT_CLASS_DEMOLITION); // unit 0 is a unit like any other
    PlaceMover(1, 5, 5, 1, LIGHT_TANK);
    gLoc[0].hidden = 0;
    // This comes after both placements, so neither unit is in the map and the answers below must
    // come from the unit list.
    ResetHexOccupancy(); // what every load and every new battle leave
    EXPECT_TRUE(KnownDemolitionAtHex(1, 6, 5));
    // A neighbouring empty hex must still give no, so the search has to compare positions and not
    // merely find some charge.
    EXPECT_FALSE(KnownDemolitionAtHex(1, 7, 5));
    EXPECT_EQ(GetHexMoveCost(6, 5, 1, 1), 2 + 20) << "nobody counted on the hex yet";
    gLoc[0].hidden = 1;
    EXPECT_FALSE(KnownDemolitionAtHex(1, 6, 5)) << "a hidden enemy charge stays unknown";
    EXPECT_TRUE(KnownDemolitionAtHex(0, 6, 5)) << "its own side knows it";
    gLoc[0].hidden = 0;
    // Rebuilding clears the stale flag and counts the charge, so the cost goes from 22 to 2 + 1 +
    // 20 = 23.
    BuildHexOccupancyMap(1);
    // The unary plus promotes the flag to int, so a byte-sized value prints as a number on
    // failure.
    EXPECT_EQ(+gHexOccupancyStale, 0);
    EXPECT_EQ(GetHexMoveCost(6, 5, 1, 1), 2 + 1 + 20);
    EXPECT_FALSE(KnownDemolitionAtHex(1, 7, 5));
}

} // namespace
