// Transport loading: the boarding refusals as one table, the chain order of three passengers,
// load sizes and the 20-unit limit, unloading (all on the carrier's hex, deep water refused once
// the battle began, the border destroys), and the assault boat freed when it lands.
#include "gamedata/transport_loading.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle/unit_queries.h"
#include "tests/battle/mover_fixture.h"

namespace {

// Builds small battles by hand, loads units into carriers and reads the links back. A carrier's
// loadLink starts a chain through its passengers, and each passenger's carrier field points back
// one step, so loading, unloading and the load sums all depend on both directions agreeing. The
// fixture makes a fresh battle before each test and resets the game tables after it, because the
// units, hexes and scenario are globals.
constexpr int INFANTRY = 1, LIGHT_TANK = 12, HALFTRACK = 24, MEDIUM_TRUCK = 27, FIELD_GUN = 9,
              HELICOPTER = 53;

class TransportLoading : public ::testing::Test {
protected:
    void SetUp() override { MakeMoveBattle(); }
    void TearDown() override { ResetGameTables(); }
};

// One boarding attempt: the classes place the two units, setUp then changes what matters for the
// case, and expected is the result of TryLoadIntoCarrier.
struct BoardCase {
    const char* name;
    int carrierClass, passengerClass;
    std::function<void(UnitRec& c, UnitRec& p)> setUp;
    int16_t expected; // 0: loaded into the carrier (unit 0)
};

TEST_F(TransportLoading, BoardingRefusals) {
    // Load size 12, from a cost of 8 and 4 men. A truck of capacity 12 refuses it all the same, so
    // the plain number does not decide alone; the truck of 112 takes it.
    const auto gun = [](UnitRec& p) {
        p.leavesWreck = 1;
        p.carryCost = 8;
        p.men = 4;
    };
    const auto vehicle = [](UnitRec& p) { p.carryCost = 10; };
    const BoardCase cases[] = {
        {"truck 112 takes a gun", MEDIUM_TRUCK, FIELD_GUN,
         [&](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 112;
             gun(p);
         },
         0},
        {"truck 12 refuses a gun", MEDIUM_TRUCK, FIELD_GUN,
         [&](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             gun(p);
         },
         LOAD_REFUSED_CAPACITY},
        {"truck 12 takes infantry", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             p.men = 10;
         },
         0},
        {"too many men", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             p.men = 13;
         },
         LOAD_REFUSED_CAPACITY},
        {"barge 240 takes a vehicle", UNIT_CLASS_LANDING_BARGE, LIGHT_TANK,
         [&](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 240;
             vehicle(p);
         },
         0},
        {"retreating passenger", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             p.status = UNIT_STATUS_RETREATING;
         },
         LOAD_REFUSED_STATUS},
        {"routed carrier", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec&) {
             c.carryCapacity = 12;
             c.status = UNIT_STATUS_ROUTED;
         },
         LOAD_REFUSED_STATUS},
        {"airborne carrier on trees", HELICOPTER, INFANTRY,
         [](UnitRec& c, UnitRec&) {
             c.carryCapacity = 12;
             TestHex(5, 5).flags = HEX_TREES;
         },
         LOAD_REFUSED_NO_LANDING},
        {"carried passenger", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             p.carrier = 2;
         },
         LOAD_REFUSED_CHAINED},
        {"passenger carries units", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             p.loadLink = 2;
         },
         LOAD_REFUSED_CHAINED},
        {"other side", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             p.side = 1;
         },
         LOAD_REFUSED_INVALID},
        {"not in use", MEDIUM_TRUCK, INFANTRY,
         [](UnitRec& c, UnitRec& p) {
             c.carryCapacity = 12;
             p.inUse = 0;
         },
         LOAD_REFUSED_INVALID},
    };
    for (const BoardCase& k : cases) {
        // Starts afresh for every case, so links, statuses and hex flags set by one do not decide
        // the next.
        MakeMoveBattle();
        UnitRec& c = PlaceMover(0, 5, 5, 0, k.carrierClass);
        UnitRec& p = PlaceMover(1, 5, 5, 0, k.passengerClass);
        // Unit 2 gives the chained cases a real unit for their carrier or loadLink to point at.
        PlaceMover(2, 6, 5, 0, INFANTRY);
        // A default that fits capacity 12. It must come before setUp, which replaces it in cases
        // such as the 13 men.
        p.men = 2;
        k.setUp(c, p);
        // Set to a unit so that a successful load can be seen to clear it to -1.
        gUndoUnit = 0;
        const int16_t r = TryLoadIntoCarrier(0, 1);
        if (k.expected == 0) {
            EXPECT_EQ(r, 0) << k.name;
            // The unary plus hands the macro a promoted value instead of the field itself.
            EXPECT_EQ(+c.loadLink, 1) << k.name;
            EXPECT_EQ(+p.carrier, 0) << k.name;
            EXPECT_EQ(+gLoc[1].x, -1) << k.name;
            EXPECT_EQ(gUndoUnit, -1) << k.name;
        } else {
            // A refusal must leave no trace: the carrier stays empty and the passenger stays on
            // its hex.
            EXPECT_EQ(r, k.expected) << k.name;
            EXPECT_EQ(+c.loadLink, -1) << k.name;
            EXPECT_EQ(+gLoc[1].x, 5) << k.name;
        }
    }
}

TEST_F(TransportLoading, VehiclesPerCarrier) {
    // A barge of 240 takes two vehicles; a halftrack of 220 refuses a second one.
    UnitRec& barge = PlaceMover(0, 5, 5, 0, UNIT_CLASS_LANDING_BARGE);
    barge.carryCapacity = 240;
    PlaceMover(1, 5, 5, 0, LIGHT_TANK).carryCost = 10;
    PlaceMover(2, 5, 5, 0, LIGHT_TANK).carryCost = 10;
    EXPECT_EQ(TryLoadIntoCarrier(0, 1), 0);
    EXPECT_EQ(TryLoadIntoCarrier(0, 2), 0);
    // Two vehicles at a cost of 10 each.
    EXPECT_EQ(GetCarriedLoad(0), 20);
    UnitRec& apc = PlaceMover(3, 6, 5, 0, HALFTRACK);
    apc.carryCapacity = 220;
    PlaceMover(4, 6, 5, 0, LIGHT_TANK).carryCost = 5;
    PlaceMover(5, 6, 5, 0, LIGHT_TANK).carryCost = 5;
    // Success returns the carrier's number, here 3, so a caller must not test for 0 alone.
    EXPECT_EQ(TryLoadIntoCarrier(3, 4), 3);
    // Refused as a second vehicle and not for capacity.
    EXPECT_EQ(TryLoadIntoCarrier(3, 5), LOAD_REFUSED_VEHICLE);
}

TEST_F(TransportLoading, ChainOrderAndUnloading) {
    UnitRec& truck = PlaceMover(0, 5, 5, 0, MEDIUM_TRUCK);
    truck.carryCapacity = 30;
    // The passengers stand one to three hexes away, so loading itself asks for no shared hex, and
    // the unload below shows them being moved to the truck's.
    for (int p = 1; p <= 3; ++p) PlaceMover(p, 5 + p, 5, 0, INFANTRY).men = 3;
    for (int p = 1; p <= 3; ++p) ASSERT_EQ(TryLoadIntoCarrier(0, static_cast<int16_t>(p)), 0);
    // carrier -> third -> second -> first, each carrier field pointing at the one in front.
    EXPECT_EQ(+truck.loadLink, 3);
    EXPECT_EQ(+gUnit[3].loadLink, 2);
    EXPECT_EQ(+gUnit[2].loadLink, 1);
    EXPECT_EQ(+gUnit[1].loadLink, -1);
    EXPECT_EQ(+gUnit[3].carrier, 0);
    // A passenger's carrier is the unit directly in front of it, which may be another passenger.
    // To find the vehicle, walk the chain: 1 to 2 to 3 to 0.
    EXPECT_EQ(+gUnit[2].carrier, 3);
    EXPECT_EQ(+gUnit[1].carrier, 2);
    EXPECT_EQ(FindTopCarrier(1), 0);
    EXPECT_EQ(FollowCarrierChain(1), 0);
    // Three squads of 3 men.
    EXPECT_EQ(GetCarriedLoad(0), 9);

    // Deep water refuses the unload once the battle has begun.
    TestHex(5, 5).flags = HEX_WATER;
    TestHex(5, 5).height = -3;
    EXPECT_EQ(UnloadUnit(0, 0, 0, 0, -1), UNLOAD_REFUSED_WATER);
    gScenario.turn = 0;
    TestHex(5, 5).flags = 0;
    TestHex(5, 5).height = 0;
    // Empties the whole chain in one call. That all three come out also shows that the refused
    // unload left the links whole.
    EXPECT_EQ(UnloadUnit(0, 0, 0, 0, -1), 1);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(+gLoc[p].x, 5) << p;
        EXPECT_EQ(+gUnit[p].carrier, -1) << p;
        EXPECT_EQ(+gUnit[p].loadLink, -1) << p;
    }
    EXPECT_EQ(+truck.loadLink, -1);
}

TEST_F(TransportLoading, UnloadOnTheBorderDestroysAndTheBoatIsFreed) {
    UnitRec& truck = PlaceMover(0, 5, 5, 0, MEDIUM_TRUCK);
    truck.carryCapacity = 30;
    PlaceMover(1, 6, 5, 0, INFANTRY).men = 3;
    ASSERT_EQ(TryLoadIntoCarrier(0, 1), 0);
    // Moved after loading by writing the position directly, so the passenger is still linked when
    // the unload starts.
    gLoc[0].x = 0; // the carrier stands on the border column
    // The passenger is lost on the border, so nothing counts as unloaded and the result differs
    // from the 1 of a normal landing.
    EXPECT_EQ(UnloadUnit(0, 0, 0, 0, -1), UNLOAD_NOTHING);
    EXPECT_EQ(+gUnit[1].status, UNIT_STATUS_DESTROYED);

    // The boat case needs its own battle, since units 0 and 1 are used again.
    MakeMoveBattle();
    UnitRec& boat = PlaceMover(0, 5, 5, 0, 42);
    boat.carryCapacity = 20;
    boat.oobIndex = 246;
    UnitRec& squad = PlaceMover(1, 6, 5, 0, INFANTRY, 6);
    squad.men = 8;
    ASSERT_EQ(TryLoadIntoCarrier(0, 1), 0);
    EXPECT_EQ(UnloadUnit(0, 0, 0, 0, -1), 1);
    // The squad takes the boat along as a flag, and the boat's own unit is given up: no longer in
    // use and off the map.
    EXPECT_EQ(+squad.carriesBoat, 1);
    EXPECT_EQ(+squad.hexesMoved, 3);
    // Landing uses up the squad's whole move.
    EXPECT_EQ(+squad.movePointsUsed, squad.speed);
    EXPECT_EQ(+boat.inUse, 0);
    EXPECT_EQ(+gLoc[0].x, -1);
}

TEST_F(TransportLoading, LoadSizesAndChainLimits) {
    UnitRec& gun = PlaceMover(0, 5, 5, 0, FIELD_GUN);
    gun.leavesWreck = 1;
    gun.carryCost = 8;
    gun.men = 4;
    EXPECT_EQ(GetLoadSizeClass(0), 1);
    // The cost of 8 plus 4 men.
    EXPECT_EQ(GetLoadSize(0), 12);
    UnitRec& ammo = PlaceMover(1, 5, 5, 0, UNIT_CLASS_AMMO_CARRIER, 0);
    ammo.isVehicle = 1;
    ammo.men = 1;
    EXPECT_EQ(GetLoadSizeClass(1), 1);
    EXPECT_EQ(GetLoadSize(1), 6);
    PlaceMover(2, 5, 5, 0, UNIT_CLASS_FORTIFICATIONS).carryCapacity = 200;
    // The stored 200 is not the capacity in use: for this class it comes out as 15, so callers
    // should ask GetCarryCapacity and not read the field.
    EXPECT_EQ(GetCarryCapacity(2), 15);
    // A damaged chain that loops: the walks stop at their limits.
    gUnit[3].loadLink = 4;
    // Units 3 and 4 point at each other in both directions, so neither walk ever meets a -1.
    gUnit[4].loadLink = 3;
    gUnit[3].carrier = 4;
    gUnit[4].carrier = 3;
    EXPECT_EQ(GetCarriedLoad(3), CARRIED_LOAD_OVERFLOW);
    EXPECT_EQ(FindTopCarrier(3), -1);
    // Where this walk stops depends on its step limit, so the check accepts either unit of the
    // loop.
    EXPECT_GE(FollowCarrierChain(3), 3);
}

} // namespace

namespace {

TEST_F(TransportLoading, FormationsBoardTheirNearestTransports) {
    gForm[2].inUse = 1;
    gForm[2].side = 0;
    // The return type must be spelled out as a reference. Without it the lambda would return a
    // copy, and the capacity or men set on the result would be lost.
    const auto member = [](UnitRec& u) -> UnitRec& {
        u.formation = 2;
        return u;
    };
    // Truck 0 stands one hex from squad 3 and truck 1 one hex from squad 2, so filling in unit
    // order would give the wrong pairs. Both squads together are 16 men and would fit one truck of
    // 30, so only distance separates them.
    member(PlaceMover(0, 5, 5, 0, MEDIUM_TRUCK)).carryCapacity = 30;
    member(PlaceMover(1, 12, 5, 0, MEDIUM_TRUCK)).carryCapacity = 30;
    member(PlaceMover(2, 11, 5, 0, INFANTRY)).men = 8;
    member(PlaceMover(3, 6, 5, 0, INFANTRY)).men = 8;
    member(PlaceMover(4, 6, 6, 0, UNIT_CLASS_HQ)).men = 4;
    PlaceMover(5, 6, 6, 0, INFANTRY).formation = 7; // another formation's squad
    // The same units are tried under both missions, the defender first, because a load would
    // change the setup for the second call.
    gScenario.mission[0] = MISSION_DEFEND;
    LoadFormationsIntoTransports(0, 1);
    EXPECT_EQ(+gUnit[2].carrier, -1) << "a defender loads nothing";
    gScenario.mission[0] = MISSION_ASSAULT;
    LoadFormationsIntoTransports(0, 1);
    EXPECT_EQ(+gUnit[2].carrier, 1);
    EXPECT_EQ(+gUnit[3].carrier, 0);
    EXPECT_EQ(+gUnit[4].carrier, -1) << "staff kept on foot";
    EXPECT_EQ(+gUnit[5].carrier, -1);
    // The whole side: the other formation's squad finds room too.
    LoadSideIntoTransports(0, 1, 0);
    // Any carrier will do: the field may name a truck or a passenger already in its chain.
    EXPECT_GE(+gUnit[5].carrier, 0);
}

} // namespace
