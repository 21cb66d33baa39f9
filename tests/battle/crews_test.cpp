// Crews: who bails out and what the crew takes with it (men, leader, command of the formation,
// the side and nation of the vehicle's map object), re-manning an abandoned vehicle from the same
// hex at the end of turn or from anywhere at deployment, and how many men of a knocked-out
// vehicle live to bail out. The crew's type is read from the kit's order-of-battle files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/bail_out_crew.h"
#include "battle/carrier_hit_casualties.h"
#include "battle/end_turn_queries.h"
#include "battle/morale_recovery.h"
#include "battle/recrew_vehicle.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/paths/paths.h"
#include "tests/battle/mover_fixture.h"
#include "tests/battle/next_draws.h"
#include "tests/fixtures/kit_folder.h"

namespace {

// Unit classes handed to PlaceTestUnit. The choice between gun and tank matters after a bail-out:
// the gun's map object is expected to lose its turretSprite, the tank's to keep it.
constexpr int kRifles = 1, kAtGun = 6, kTank = 13;
// These fill gScenario.nation, from which a crew's nation is expected to follow the side of the
// vehicle's map object: side 1 gives 44.
constexpr int kNationUs = 12, kNationGermany = 44;

// Unit 0, a tank of the side abandoned on (10, 10), and its crew, unit 1, ready with 3 men on
// (crewX, 10), linked both ways.
void AbandonedTankAndCrew(int side, int crewX) {
    PlaceTestUnit(0, 10, 10, side, kTank);
    gUnit[0].status = UNIT_STATUS_ABANDONED;
    gUnit[0].leavesWreck = 1;
    gUnit[0].crewLink = 1;
    PlaceTestUnit(1, crewX, 10, side, UNIT_CLASS_CREW);
    // This type, and not the class alone, makes the unit a crew for RecrewVehicle: the "not a
    // crew" row changes only oobIndex and expects a refusal.
    gUnit[1].oobIndex = OOB_TYPE_CREW;
    gUnit[1].men = 3;
    // Both links matter at the end of turn: a crew that still names vehicle 0 stays outside once
    // the vehicle names another unit.
    gUnit[1].crewLink = 0;
}

// Runs the tests against the kit's files and puts the shared state back afterwards. The type and
// weapon caches and the game root are globals that outlive a test, so SetUp copies them before
// anything is changed and TearDown restores them. Reset and Tank are static and can be called
// again for each row of a table, because SetUp runs only once per test.
class CrewsTest : public QuietStepTest {
protected:
    void SetUp() override {
        QuietStepTest::SetUp();
        // savedTypes is an array member, so sizeof covers the whole cache; with a pointer it would
        // copy only a few bytes.
        std::memcpy(savedTypes, gUnitTypeCache, sizeof savedTypes);
        std::memcpy(savedWeapons, gWeaponCache, sizeof savedWeapons);
        oldRoot = paths::GameRoot();
        paths::SetGameRoot(SharedGameFolder());
        // The root has just changed, so no order-of-battle file may count as loaded; data read
        // under the earlier root could otherwise pass for the kit's.
        gOobLoaded = -1;
        Reset();
    }
    void TearDown() override {
        QuietStepTest::TearDown();
        // Cleared again on the way out, so that the kit's file does not count as loaded once the
        // old root is back.
        gOobLoaded = -1;
        paths::SetGameRoot(oldRoot);
        // The crews' types and weapons were cached from the kit's files: later tests find the
        // caches as this one found them.
        std::memcpy(gUnitTypeCache, savedTypes, sizeof savedTypes);
        std::memcpy(gWeaponCache, savedWeapons, sizeof savedWeapons);
    }
    // Turn 5 of the U.S. Army (side 0) against Germany (side 1).
    static void Reset() {
        // The tables are cleared first; the map and the scenario values set below would be lost in
        // the other order.
        ResetGameTables();
        MakeTestMap(30, 30);
        // An ordinary turn in mid-battle. The re-manning rows set turn 0 (deployment) or 99 (after
        // the battle) themselves, where the rules are looser.
        gScenario.turn = 5;
        gScenario.nation[0] = kNationUs;
        gScenario.nation[1] = kNationGermany;
    }
    // Unit 0: a tank of side 0 on (10, 10) heading formation 0, with 4 men, 2 casualties, its
    // own leader (rank 5) and a passenger, unit 1, aboard.
    static UnitRec& Tank(int unitClass = kTank) {
        PlaceTestUnit(0, 10, 10, 0, unitClass);
        // The reference stays bound to the table's record, so a test that keeps it sees through v
        // what BailOutCrew or RecrewVehicle writes later.
        UnitRec& v = gUnit[0];
        v.oobNation = kNationUs;
        v.leavesWreck = 1;
        v.isVehicle = 1;
        v.men = 4;
        v.casualties = 2;
        // Above 0 the tank counts as mobile and does not bail out unforced, whatever its morale.
        // Rows that need an immobile vehicle set this to 0.
        v.speed = 6;
        v.suppression = 30;
        v.experience = 70;
        v.core = 1;
        v.formation = 0;
        v.formSlot = 3;
        v.typeCache = 0;
        v.leader = 0;
        std::snprintf(v.name, sizeof v.name, "Tank");
        // The leader's record has the same index as its unit. When the crew takes over as unit 2,
        // the leader is expected in record 2 and record 0 is cleared.
        gLeader[0].unit = 0;
        gLeader[0].rank = 5;
        gLeader[0].active = 1;
        gForm[0].inUse = 1;
        gForm[0].hqUnit = gForm[0].leaderUnit = 0;
        gLoc[0].hullFacing = 2;
        gLoc[0].turretFacing = 4;
        // A recognisable value, so that a turret kept (77) can be told from one removed (-1).
        gLoc[0].turretSprite = 77;
        gLoc[0].hidden = 1;
        gLoc[0].height = 0;
        PlaceTestUnit(1, 10, 10, 0, kRifles);
        gUnit[1].men = 8;
        // Passenger first, carrier second: afterwards unit 0's loadLink is 1, and a bail-out must
        // set it back to -1.
        PutAboard(1, 0);
        CountSideUnits(-1);
        return v;
    }

    std::string oldRoot;
    UnitTypeRec savedTypes[UNIT_TYPE_CACHE_SIZE];
    WeaponRec savedWeapons[WEAPON_CACHE_SIZE];
};

} // namespace

// Each row starts from a fresh Tank and changes only what its function sets. Forcing waives the
// need for an immobile and shaken unit, but not the later conditions: a wreck to leave, a unit in
// use and on the map, a map object of side 0 or 1, and an order-of-battle file for the nation.
TEST_F(CrewsTest, OnlyAnImmobileShakenUnitBailsOutUnlessForced) {
    struct Case {
        const char* what;
        int forced;
        // A plain function pointer, so the lambdas cannot capture anything: they reach the game's
        // state through v and the globals.
        void (*set)(UnitRec& v);
        bool bails;
    };
    const Case cases[] = {
        {"ready and mobile", 0, [](UnitRec&) {}, false},
        {"ready and mobile, forced", 1, [](UnitRec&) {}, true},
        {"immobile, retreating", 0,
         [](UnitRec& v) {
             v.speed = 0;
             v.status = UNIT_STATUS_RETREATING;
         },
         true},
        {"immobile, routed", 0,
         [](UnitRec& v) {
             v.speed = 0;
             v.status = UNIT_STATUS_ROUTED;
         },
         true},
        {"immobile, pinned", 0,
         [](UnitRec& v) {
             v.speed = 0;
             v.status = UNIT_STATUS_PINNED;
         },
         false},
        {"mobile, routed", 0, [](UnitRec& v) { v.status = UNIT_STATUS_ROUTED; }, false},
        {"no wreck to leave", 1, [](UnitRec& v) { v.leavesWreck = 0; }, false},
        {"off the map", 1, [](UnitRec& v) { v.offMap = 1; }, false},
        {"not in use", 1, [](UnitRec& v) { v.inUse = 0; }, false},
        {"map object of side 2", 1, [](UnitRec&) { gLoc[0].side = 2; }, false},
        {"map object of side -1", 1, [](UnitRec&) { gLoc[0].side = -1; }, false},
        {"a nation without an order-of-battle file", 1, [](UnitRec&) { gScenario.nation[0] = 250; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.set(Tank());
        const int16_t crew = BailOutCrew(0, static_cast<int16_t>(c.forced), 0);
        EXPECT_EQ(crew >= 0, c.bails) << crew;
        // Rows that bail out end here, as the next test examines the crew itself. What follows
        // checks that a refusal leaves the vehicle manned and takes no record.
        if (c.bails) continue;
        EXPECT_EQ(crew, -1);
        // The unary plus hands gtest an int copy of the field; a byte-sized field would otherwise
        // be printed as a character.
        EXPECT_EQ(+gUnit[0].men, 4);
        // The tank is unit 0 and its passenger unit 1, so a crew would have taken record 2.
        EXPECT_EQ(+gUnit[2].inUse, 0) << "no record taken";
    }
    Reset();
    Tank();
    // Even a forced call must refuse an index outside the table, below it or above it.
    EXPECT_EQ(BailOutCrew(-1, 1, 0), -1);
    EXPECT_EQ(BailOutCrew(1000, 1, 0), -1);
}

// Follows one crew out of its vehicle and back in. The second half works on the records the first
// half leaves, so the two cannot be reordered or run apart.
TEST_F(CrewsTest, TheCrewTakesTheMenTheLeaderAndTheCommandAndStandsBesideTheWreck) {
    UnitRec& v = Tank();
    // Immobile and retreating, the unit may bail out with forced at 0.
    v.speed = 0;
    v.status = UNIT_STATUS_RETREATING;
    const int16_t crew = BailOutCrew(0, 0, 0);
    ASSERT_EQ(crew, 2);
    const UnitRec& c = gUnit[crew];
    EXPECT_EQ(+c.inUse, 1);
    EXPECT_EQ(+c.oobIndex, OOB_TYPE_CREW);
    EXPECT_EQ(+c.oobNation, kNationUs);
    EXPECT_EQ(+c.unitClass, UNIT_CLASS_CREW) << "from the order-of-battle type";
    EXPECT_EQ(+c.side, 0);
    // Since a unit without a wreck to leave is refused, a crew cannot bail out in its turn.
    EXPECT_EQ(+c.leavesWreck, 0);
    EXPECT_EQ(+c.carryCapacity, 0);
    // The men go over; the vehicle is left empty and abandoned.
    EXPECT_EQ(+c.men, 4);
    EXPECT_EQ(+c.casualties, 0);
    EXPECT_EQ(+c.damage, 2) << "the vehicle's casualties";
    EXPECT_EQ(+c.suppression, 30);
    // The crew takes the status the vehicle had before the bail-out. It has to be copied before
    // the vehicle is marked abandoned, or the crew would be abandoned too.
    EXPECT_EQ(+c.status, UNIT_STATUS_RETREATING);
    EXPECT_EQ(+v.men, 0);
    EXPECT_EQ(+v.status, UNIT_STATUS_ABANDONED);
    // The tank's slot 3 plus 50.
    EXPECT_EQ(+c.formSlot, 53);
    EXPECT_EQ(+c.fireRange, 2);
    EXPECT_EQ(+c.core, 1);
    // On the vehicle's hex, as it was shown.
    EXPECT_EQ(+gLoc[crew].x, 10);
    EXPECT_EQ(+gLoc[crew].y, 10);
    EXPECT_EQ(+gLoc[crew].hidden, 1);
    EXPECT_EQ(+gLoc[crew].hullFacing, 2);
    // A unit's nation flag has its own map object, at LOC_NATION_FLAG_FIRST plus the unit's index.
    // It must be hidden along with the crew, or it would give the hex away.
    EXPECT_EQ(+gLoc[crew + LOC_NATION_FLAG_FIRST].hidden, 1);
    EXPECT_EQ(+gLoc[0].turretSprite, 77) << "a tank keeps its turret";
    // Linked both ways; the leader and the formation's command go with the crew.
    EXPECT_EQ(+c.crewLink, 0);
    EXPECT_EQ(+v.crewLink, crew);
    EXPECT_EQ(+v.leader, -1);
    EXPECT_EQ(+c.leader, crew);
    EXPECT_EQ(+gLeader[crew].unit, crew);
    EXPECT_EQ(+gLeader[crew].rank, 5);
    EXPECT_EQ(+gLeader[0].rank, 0);
    EXPECT_EQ(+gLeader[0].active, 0);
    // Tank made unit 0 both the headquarters and the leader's unit, so both references have to
    // move to the crew.
    EXPECT_EQ(+gForm[0].hqUnit, crew);
    EXPECT_EQ(+gForm[0].leaderUnit, crew);
    // The passenger got out.
    EXPECT_EQ(+v.loadLink, -1);
    EXPECT_EQ(+gUnit[1].carrier, -1);

    // Back in: the end of turn's re-manning from the same hex gives everything back.
    gUnit[crew].status = UNIT_STATUS_PINNED;
    gUnit[crew].casualties = 1;
    gUnit[crew].men = 3;
    gUnit[crew].core = 0;
    // The arguments are vehicle, crew and reach. Reach 0 is enough because the crew still stands
    // on the vehicle's hex.
    EXPECT_EQ(RecrewVehicle(0, crew, 0), 0);
    EXPECT_EQ(+v.men, 3);
    EXPECT_EQ(+v.status, UNIT_STATUS_PINNED);
    // The vehicle kept its own 2 casualties, and the crew's 1 is added to them.
    EXPECT_EQ(+v.casualties, 3);
    EXPECT_EQ(+v.leader, 0);
    EXPECT_EQ(+v.crewLink, -1);
    // Taken from the crew, which was set to 0 above; the vehicle itself had 1.
    EXPECT_EQ(+v.core, 0);
    EXPECT_EQ(+gLeader[0].unit, 0);
    EXPECT_EQ(+gLeader[0].rank, 5);
    EXPECT_EQ(+gLeader[0].active, 1);
    EXPECT_EQ(+gLeader[crew].rank, 0);
    EXPECT_EQ(+gForm[0].hqUnit, 0);
    EXPECT_EQ(+gForm[0].leaderUnit, 0);
    // The crew's record is free again and its map object off the map, at x -1.
    EXPECT_EQ(+gUnit[crew].inUse, 0);
    EXPECT_EQ(+gLoc[crew].x, -1);
}

TEST_F(CrewsTest, TheCrewJoinsTheSideAndNationOfTheVehiclesMapObject) {
    // A captured vehicle: its record still says side 0, its map object side 1.
    UnitRec& v = Tank();
    // Only the map object changes sides. The record keeps side 0 and the U.S. nation, so a crew
    // built from the record would fail the checks below.
    gLoc[0].side = 1;
    const int16_t crew = BailOutCrew(0, 1, 0);
    ASSERT_GE(crew, 0);
    EXPECT_EQ(+gUnit[crew].side, 1);
    EXPECT_EQ(+gUnit[crew].oobNation, kNationGermany);
    EXPECT_EQ(+gLoc[crew].side, 1);
    EXPECT_EQ(+v.status, UNIT_STATUS_ABANDONED);
}

TEST_F(CrewsTest, AGunsCrewLeavesTheGunWithoutItsSecondFrame) {
    Tank(kAtGun);
    ASSERT_GE(BailOutCrew(0, 1, 0), 0);
    // Tank set 77 for the gun as well, so -1 shows that the bail-out removed it.
    EXPECT_EQ(+gLoc[0].turretSprite, -1);
}

// Reach is the greatest distance in hexes between crew and vehicle: 0 demands the same hex, and
// 999 makes distance irrelevant on this map. With reach 999 a crew without men, a carried one or a
// unit of another type is still refused.
TEST_F(CrewsTest, ReManningNeedsTheSameHexAtTheEndOfTurnAndNothingAtDeployment) {
    struct Case {
        const char* what;
        // A -1 for the vehicle or the crew asks RecrewVehicle to look for it within reach; with
        // both at -1 there is nothing to start from.
        int16_t vehicle, crew, reach;
        void (*set)();
        int16_t result;
    };
    // Vehicle 0 abandoned on (10, 10); its crew, unit 1, ready with 3 men, 2 hexes east.
    const Case cases[] = {
        {"2 hexes off, reach 0", 0, 1, 0, [] {}, -1},
        {"2 hexes off, reach 999", 0, 1, 999, [] {}, 0},
        {"same hex, reach 0", 0, 1, 0, [] { gLoc[1].x = 10; }, 0},
        {"same hex, pinned", 0, 1, 0,
         [] {
             gLoc[1].x = 10;
             gUnit[1].status = UNIT_STATUS_PINNED;
         },
         0},
        {"same hex, retreating", 0, 1, 0,
         [] {
             gLoc[1].x = 10;
             gUnit[1].status = UNIT_STATUS_RETREATING;
         },
         -1},
        {"retreating, after the battle", 0, 1, 999,
         [] {
             gUnit[1].status = UNIT_STATUS_RETREATING;
             // A retreating crew is refused at turn 5, but goes back in once the battle is over.
             gScenario.turn = 99;
         },
         0},
        {"no men", 0, 1, 999, [] { gUnit[1].men = 0; }, -1},
        {"carried", 0, 1, 999, [] { gUnit[1].carrier = 3; }, -1},
        {"not a crew", 0, 1, 999, [] { gUnit[1].oobIndex = 12; }, -1},
        {"the vehicle not abandoned", 0, 1, 999, [] { gUnit[0].status = UNIT_STATUS_READY; }, -1},
        {"not abandoned, at deployment", 0, 1, 999,
         [] {
             gUnit[0].status = UNIT_STATUS_READY;
             // At turn 0 the vehicle need not be abandoned; the row before this one, at turn 5, is
             // refused for that reason.
             gScenario.turn = 0;
         },
         0},
        {"the vehicle looked for within reach", -1, 1, 2, [] {}, 0},
        {"the vehicle looked for, out of reach", -1, 1, 1, [] {}, -1},
        {"the crew looked for within reach", 0, -1, 2, [] {}, 0},
        {"neither given", -1, -1, 999, [] {}, -1},
        {"indices past the table", 1000, 1000, 999, [] {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // The crew at x 12 is 2 hexes from the vehicle at x 10, so the search succeeds with reach
        // 2 and fails with reach 1.
        AbandonedTankAndCrew(0, 12);
        gUnit[0].casualties = 250;
        gUnit[1].casualties = 10;
        gUnit[1].leader = 1;
        // Runs after the common setup, so that a row can override any of it.
        c.set();
        EXPECT_EQ(RecrewVehicle(c.vehicle, c.crew, c.reach), c.result);
        if (c.result < 0) {
            EXPECT_EQ(+gUnit[1].inUse, 1);
            EXPECT_EQ(+gUnit[0].men, 0);
            continue;
        }
        EXPECT_EQ(+gUnit[0].men, 3);
        // A plain byte would wrap 260 round to 4.
        EXPECT_EQ(+gUnit[0].casualties, 255) << "250 + 10 held at 255";
        EXPECT_EQ(+gUnit[1].inUse, 0);
    }
}

TEST_F(CrewsTest, AtTheEndOfTurnACrewClimbsBackInOnlyOnItsVehiclesHex) {
    struct Case {
        const char* what;
        int distance;
        int16_t vehicleLink; // the vehicle's crewLink
        bool back;
    };
    const Case cases[] = {{"same hex", 0, 1, true},
                          {"next hex", 1, 1, false},
                          {"2 hexes off", 2, 1, false},
                          {"a crew the vehicle does not name", 0, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Distances 0, 1 and 2 put the crew at x 10, 11 and 12. Both units belong to side 1, the
        // side that is rallied below.
        AbandonedTankAndCrew(1, 10 + c.distance);
        // Overwrites the link the helper made. In the last row the crew still names vehicle 0 but
        // the vehicle names unit 5, and the crew stays out.
        gUnit[0].crewLink = c.vehicleLink;
        RecoverMoraleAndRally(1);
        EXPECT_EQ(+gUnit[0].men, c.back ? 3 : 0);
        EXPECT_EQ(+gUnit[1].inUse, c.back ? 0 : 1);
    }
}

// Survivability 4 against a hit of strength 0: all survive on a draw of 4 or less in 20, else
// some (0 to all) on a draw below 6 in 10.
static int SurvivorsOfSurvivability4(NextDraws& r, int men) {
    if (r.Below(20) <= 4) return men;
    // The bound is men + 1, so 4 men give 0 to 4 survivors: even a good draw can leave nobody
    // alive.
    return r.Below(10) < 6 ? r.Below(static_cast<int16_t>(men + 1)) : 0;
}

// Checks the casualties against a forecast of the random draws. Each expect function has to ask
// for the same draws, in the same order and with the same bounds, as CarrierHitCasualties; a
// change in the order of draws there must be repeated here.
TEST_F(CrewsTest, HowManyOfAKnockedOutVehiclesMenLiveToBailOut) {
    struct Case {
        const char* what;
        int survivability, experience, severity, casualties;
        // The survivors the draws give (before the crew's own draws).
        int (*expect)(NextDraws& r, int men);
    };
    const Case cases[] = {
        {"survivability 0, experience 0, strength 10: nobody", 0, 0, 10, 2,
         [](NextDraws&, int) { return 0; }},
        {"survivability 4, strength 0", 4, 0, 0, 2, SurvivorsOfSurvivability4},
        {"survivability 4, 254 casualties before: held at 255", 4, 0, 0, 254,
         SurvivorsOfSurvivability4},
        {"survivability 1, experience 90, strength 20", 1, 90, 20, 2,
         [](NextDraws& r, int men) {
             int s = men;
             // The limit is -3, below any draw, so the whole crew never gets away here. The draw
             // is still made, because it moves the sequence on for the next ones.
             if (r.Below(20) > 1 - 4)
                 s = r.Below(150) < 90 && r.Below(10) < 3 ? r.Below(static_cast<int16_t>(men + 1))
                                                          : 0;
             // A last chance for one man, drawn only when nobody has survived so far.
             if (s == 0 && r.Below(100) < 40) s = 1;
             return s;
         }},
    };
    for (const Case& c : cases) {
        int none = 0, some = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            Reset();
            UnitRec& v = Tank();
            v.survivability = static_cast<uint8_t>(c.survivability);
            v.experience = static_cast<uint8_t>(c.experience);
            v.casualties = static_cast<uint8_t>(c.casualties);
            // Seeding comes first, then the forecast, then the real call, so that both start from
            // the same point in the sequence.
            SeedRandom(seed);
            NextDraws r;
            const int survivors = c.expect(r, 4);
            CarrierHitCasualties(0, static_cast<int16_t>(c.severity));
            if (survivors == 0) {
                ++none;
                EXPECT_EQ(+v.men, 4) << "nothing changes";
                EXPECT_EQ(+v.status, UNIT_STATUS_READY);
                EXPECT_EQ(+v.loadLink, 1) << "the passenger stays aboard";
                EXPECT_EQ(+gUnit[2].inUse, 0);
                continue;
            }
            ++some;
            EXPECT_EQ(+v.status, UNIT_STATUS_ABANDONED);
            // The dead are added to the earlier casualties: with 1 survivor of 4, 2 become 5,
            // while 254 would become 257 and is held at 255.
            EXPECT_EQ(+v.casualties, std::min(255, c.casualties + 4 - survivors));
            ASSERT_EQ(+v.crewLink, 2);
            EXPECT_EQ(+gUnit[2].men, survivors);
            EXPECT_EQ(+gUnit[1].carrier, -1) << "the passenger got out";
        }
        // Makes sure the 60 seeds reached both outcomes, so that neither branch above goes
        // untested. With survivability 0 nobody ever survives, so that row is left out.
        if (c.survivability > 0) {
            EXPECT_GT(none, 0) << c.what;
            EXPECT_GT(some, 0) << c.what;
        }
    }
}

// These vehicles must be turned away before the first draw, since an extra draw would shift the
// random results of whatever comes after.
TEST_F(CrewsTest, AVehicleOnTheBorderOnWaterOrEmptyMakesNoDraw) {
    struct Case {
        const char* what;
        void (*set)(UnitRec& v);
    };
    const Case cases[] = {
        {"on the border", [](UnitRec&) { gLoc[0].x = 0; }},
        {"on water", [](UnitRec&) { TestHex(10, 10).flags |= HEX_WATER; }},
        {"no men", [](UnitRec& v) { v.men = 0; }},
        {"no wreck to leave", [](UnitRec& v) { v.leavesWreck = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        UnitRec& v = Tank();
        c.set(v);
        const uint64_t before = gRandomState;
        CarrierHitCasualties(0, 50);
        // An unchanged generator state shows that no number was drawn, which the outcome alone
        // could not.
        EXPECT_EQ(gRandomState, before);
        EXPECT_EQ(+v.crewLink, -1);
    }
    Reset();
    Tank();
    const uint64_t before = gRandomState;
    CarrierHitCasualties(-1, 50);
    CarrierHitCasualties(2, 50); // at gUnitCount
    EXPECT_EQ(gRandomState, before);
}
