// Unit and formation bookkeeping: records taken and given back, the unit count, stepping through
// the units and formations of a side, formation numbers and letters, the hand-over of command,
// units made from their types, the status text and who may call support fire.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/backend/headless.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"
#include "tests/gamedata/oob_fixture.h"

namespace {

using oob_fixture::OobImage;

// Nation number of the test's type file: WriteOob writes the file under it and MakeUnit puts it
// into oobNation, so a unit made by the fixture reads its type from that file.
constexpr int NATION = 12;

class UnitBookkeepingTest : public testing::Test {
protected:
    // The records are globals shared by all tests, so each test has to start from cleared tables.
    // The formations are zeroed here as well, and the fixed seed makes every random roll repeat
    // from run to run.
    void SetUp() override {
        headless::Reset();
        ResetGameTables();
        oob_fixture::ResetOobState();
        std::memset(gForm, 0, sizeof gForm);
        SeedRandom(7);
    }

    // An in-use unit of the side in the formation.
    static int16_t MakeUnit(int side, int formation = 0, int typeIndex = 0) {
        // Hands a refusal (-1) on to the caller before the index is used. The capacity test relies
        // on this when it checks each result.
        int16_t u = AllocateTestUnit(side);
        if (u < 0) return u;
        gUnit[u].formation = static_cast<int16_t>(formation);
        gUnit[u].oobNation = NATION;
        gUnit[u].oobIndex = static_cast<int16_t>(typeIndex);
        // Allocation leaves gUnitCount alone, so it is brought up to date here once the unit is in
        // use. The side -1 counts the units of all sides.
        CountSideUnits(-1);
        return u;
    }

    static int16_t MakeFormation(int side) {
        int16_t f = AllocateFormation(side);
        // The record is marked as taken here, so the allocations that follow go on to another
        // record and number.
        gForm[f].inUse = 1;
        return f;
    }
};

// ---- Allocation and the unit count ----

TEST_F(UnitBookkeepingTest, AllocationTakesTheFirstFreeRecordAndClearsIt) {
    int16_t a = MakeUnit(0), b = MakeUnit(0), c = MakeUnit(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(int(gUnitCount), 3);

    // Only inUse is dropped, without FreeUnit, so the 9 men stay behind as stale data. The 0 read
    // later shows that AllocateUnit clears a record before giving it out. The count stays 3
    // because unit 2, above the gap, is still in use.
    gUnit[b].inUse = 0;
    gUnit[b].men = 9;
    int16_t again = AllocateUnit(1);
    EXPECT_EQ(again, b);
    EXPECT_EQ(int(gUnitCount), 3); // not in use yet
    EXPECT_EQ(AllocateUnit(1), b); // still not in use: taken again
    const UnitRec& u = gUnit[b];
    EXPECT_EQ(u.men, 0);
    EXPECT_EQ(u.side, 1);
    EXPECT_EQ(u.inUse, 0);
    for (int link : {int(u.typeCache), int(u.loadLink), int(u.carrier), int(u.target),
                     int(u.crewLink), int(u.leader), int(u.secondWeapon[0]), int(u.secondWeapon[3]),
                     int(u.aiUnit), int(u.missionCaller)})
        EXPECT_EQ(link, -1) << "no transport partner and no spotter: 0 would name unit 0";
}

TEST_F(UnitBookkeepingTest, ASideIsRefusedAtFiveHundredUnitsAndTheTableWhenFull) {
    for (int i = 0; i < MAX_UNITS_PER_SIDE; ++i) ASSERT_GE(MakeUnit(0), 0);
    EXPECT_EQ(AllocateUnit(0), -1);
    EXPECT_EQ(CountSideUnits(0), MAX_UNITS_PER_SIDE);
    // The limit holds for each side by itself: side 0 is already refused, yet side 1 can still
    // take as many again. The two full sides together fill the whole table.
    for (int i = 0; i < MAX_UNITS_PER_SIDE; ++i) ASSERT_GE(MakeUnit(1), 0);
    EXPECT_EQ(int(gUnitCount), MAX_UNITS);
    // Side 2 now holds a single unit, far below the limit for a side, so the -1 can come only from
    // the full table. The count over all sides still includes this record.
    gUnit[10].side = 2; // a record of no side: the table is full
    gUnit[10].inUse = 1;
    EXPECT_EQ(AllocateUnit(2), -1);
    EXPECT_EQ(CountSideUnits(-1), MAX_UNITS);
}

TEST_F(UnitBookkeepingTest, TheUnitCountIsTheHighestInUseIndexPlusOne) {
    gUnit[3].inUse = 1;
    gUnit[700].inUse = 1;
    gUnit[700].side = 1;
    // The return value and gUnitCount are two different things. The call returns how many units
    // side 0 has, which is 1 (unit 3), while gUnitCount is set over both sides: unit 700 belongs
    // to side 1 and still makes it 701.
    EXPECT_EQ(CountSideUnits(0), 1);
    EXPECT_EQ(int(gUnitCount), 701);
    gUnit[700].inUse = 0;
    // Counting a side without units still brings gUnitCount down, to 4, because unit 3 of the
    // other side is now the highest in use.
    CountSideUnits(1);
    EXPECT_EQ(int(gUnitCount), 4);
    gUnit[3].inUse = 0;
    CountSideUnits(-1);
    EXPECT_EQ(int(gUnitCount), 0);
}

// ---- Freeing ----

TEST_F(UnitBookkeepingTest, FreeingTakesTheUnitOffTheMapAndReleasesItsTypeWhenLast) {
    TempGameFolder folder{"oob"};
    OobImage image;
    image.Type(0, 13, "Tank", 1, 5);
    image.Weapon(1, "Gun", 1, 20, 4);
    oob_fixture::WriteOob(folder.root, NATION, image);
    int16_t a = MakeUnit(0), b = MakeUnit(0);
    // Both units are of type 0, so the second call must give back the same cache entry. That
    // shared entry is what the two calls of FreeUnit below are measured against.
    int16_t entry = CacheUnitType(a, -1, -1);
    ASSERT_EQ(CacheUnitType(b, -1, -1), entry);
    int16_t weapon = gUnit[a].weapon[0];
    ASSERT_GE(weapon, 0);
    gLoc[a].x = 4;
    gLoc[a].y = 5;
    gLoc[a].stackCount = 2;
    // A unit's wreck has its own map record at LOC_WRECK_FIRST plus the unit's index. FreeUnit has
    // to take it off the map too, or a wreck would stay behind for a unit that no longer exists.
    gLoc[LOC_WRECK_FIRST + a].x = 4;
    gUnit[a].dugIn = 1;

    FreeUnit(a);
    EXPECT_EQ(int(gUnit[a].inUse), 0);
    EXPECT_EQ(int(gUnit[a].dugIn), 0);
    EXPECT_EQ(int(gLoc[a].x), -1);
    EXPECT_EQ(int(gLoc[a].y), -1);
    EXPECT_EQ(int(gLoc[a].stackCount), 0);
    EXPECT_EQ(int(gLoc[LOC_WRECK_FIRST + a].x), -1);
    EXPECT_EQ(int(gUnitTypeCache[entry].inUse), 1); // b still holds it
    EXPECT_EQ(int(gWeaponCache[weapon].inUse), 1);

    // With b gone nobody holds the type, so its cache entry is released, and the weapon entry that
    // the type used goes with it.
    FreeUnit(b);
    EXPECT_EQ(int(gUnitTypeCache[entry].inUse), 0);
    EXPECT_EQ(int(gWeaponCache[weapon].inUse), 0);
    FreeUnit(b);         // a free record: nothing happens
    FreeUnit(MAX_UNITS); // out of range
}

TEST_F(UnitBookkeepingTest, CommandPassesToTheLowestFitUnitOfTheFormation) {
    int16_t f = MakeFormation(0);
    int16_t leader = MakeUnit(0, f), routed = MakeUnit(0, f), abandoned = MakeUnit(0, f),
            next = MakeUnit(0, f);
    gUnit[routed].status = UNIT_STATUS_ROUTED;
    gUnit[abandoned].status = UNIT_STATUS_ABANDONED;
    // Leader records share the index of their unit, and a unit that leads itself names its own
    // index. Freeing the unit must therefore clear gLeader at the same index, or the next unit in
    // this record would inherit the rank.
    gUnit[leader].leader = leader;
    gLeader[leader].active = 1;
    gLeader[leader].rank = 5;
    gForm[f].leaderUnit = leader;
    gForm[f].hqUnit = leader;

    // The successor is looked for in index order. The leader is 0, routed 1, abandoned 2 and next
    // 3, so routed is met first and takes both posts, leader and headquarters.
    FreeUnit(leader);
    EXPECT_EQ(int(gLeader[leader].active), 0);
    EXPECT_EQ(int(gLeader[leader].rank), 0);
    EXPECT_EQ(int(gForm[f].leaderUnit), routed); // routed is still fit to lead
    EXPECT_EQ(int(gForm[f].hqUnit), routed);
    (void)next;
}

// ---- Stepping through the units ----

TEST_F(UnitBookkeepingTest, SteppingThroughTheUnitsOfASide) {
    // Indices 0 to 3 alternate between the sides: a is 0, b is 1, c is 2 and the unnamed last one,
    // 3, belongs to side 1.
    int16_t a = MakeUnit(0), b = MakeUnit(1), c = MakeUnit(0);
    MakeUnit(1);
    EXPECT_EQ(FindFirstUnitOfSide(1), b);
    EXPECT_EQ(FindNextUnitOfSide(0, a, 0), c);
    EXPECT_EQ(FindNextUnitOfSide(0, c, 0), -1);
    // The last argument lets the search go on from the start of the table. From c (2) it passes
    // unit 3 of the other side, wraps, and ends at a (0).
    EXPECT_EQ(FindNextUnitOfSide(0, c, 1), a);
    // A start of -1 means before the first record, so unit 0 itself can be found.
    EXPECT_EQ(FindNextUnitOfSide(0, -1, 0), a);
    // NextLiveUnit takes no side: from a it stops at b, the other side's unit, where
    // FindNextUnitOfSide went on to c.
    EXPECT_EQ(NextLiveUnit(a, 0), b);
    EXPECT_EQ(NextLiveUnit(3, 0), -1);
    EXPECT_EQ(NextLiveUnit(3, 1), a);
    EXPECT_EQ(FindFirstUnitOfSide(2), -1);
}

TEST_F(UnitBookkeepingTest, TheOnlyUnitIsFoundAgainOnlyWithWrap) {
    ResetGameTables();
    gUnit[5].inUse = 1;
    gUnit[5].side = 1;
    CountSideUnits(-1);
    // With wrap the search comes full circle and tests the starting unit last, so a lone unit
    // finds itself. Without wrap it ends at the end of the table.
    EXPECT_EQ(FindNextUnitOfSide(1, 5, 1), 5);
    EXPECT_EQ(FindNextUnitOfSide(1, 5, 0), -1);
    EXPECT_EQ(NextLiveUnit(5, 1), 5);
    EXPECT_EQ(NextLiveUnit(5, 0), -1);
    EXPECT_EQ(FindNextUnitOfSide(0, 5, 1), -1); // no unit of the side: the round ends
    // Record 5 is still marked in use, but the search goes by gUnitCount. A count of 0 must give
    // -1 at once and not an endless round.
    gUnitCount = 0;
    EXPECT_EQ(NextLiveUnit(0, 1), -1);
}

// ---- Formations ----

TEST_F(UnitBookkeepingTest, FormationsTakeTheLowestFreeRecordAndNumber) {
    int16_t f0 = MakeFormation(0), f1 = MakeFormation(0), g0 = MakeFormation(1);
    EXPECT_EQ(int(gForm[f0].number), 0);
    EXPECT_EQ(int(gForm[f1].number), 1);
    EXPECT_EQ(int(gForm[g0].number), 0); // numbers count per side
    EXPECT_EQ(int(gForm[f0].leaderUnit), -1);
    EXPECT_EQ(int(gForm[f0].higherHq), -1);
    ClearFormation(f0);
    EXPECT_EQ(int(gForm[f0].hqUnit), -1);
    // f1 still holds number 1, so the cleared record and its number 0 are the lowest free ones and
    // both are given out again.
    int16_t again = MakeFormation(0);
    EXPECT_EQ(again, f0);
    EXPECT_EQ(int(gForm[again].number), 0);

    for (int i = CountSideFormations(0); i < MAX_FORMATIONS_PER_SIDE; ++i)
        ASSERT_GE(MakeFormation(0), 0);
    EXPECT_EQ(AllocateFormation(0), -1);
    // The limit is counted per side: side 0 is full, yet side 1 still gets a record.
    EXPECT_GE(AllocateFormation(1), 0);
}

TEST_F(UnitBookkeepingTest, FormationLetters) {
    int16_t f = MakeFormation(0);
    const struct {
        int number;
        const char* letter;
    } cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {399, "OJ"}};
    for (const auto& c : cases) {
        gForm[f].number = static_cast<int16_t>(c.number);
        EXPECT_STREQ(GetFormationLetter(f), c.letter) << c.number;
    }
    gForm[f].inUse = 0;
    EXPECT_STREQ(GetFormationLetter(f), "");
    EXPECT_STREQ(GetFormationLetter(MAX_FORMATIONS), "");
}

TEST_F(UnitBookkeepingTest, NextAndPreviousFormationWrapRound) {
    int16_t a = MakeFormation(0);
    MakeFormation(1);
    int16_t c = MakeFormation(0);
    // The record between a and c belongs to side 1 and is passed over in both directions.
    EXPECT_EQ(FindNextFormation(a, 0), c);
    EXPECT_EQ(FindNextFormation(c, 0), a);
    EXPECT_EQ(FindPreviousFormation(c, 0), a);
    EXPECT_EQ(FindPreviousFormation(a, 0), c);
    // Side 2 has no formation, so the search finds nothing and gives back the index it started
    // from, not -1.
    EXPECT_EQ(FindNextFormation(7, 2), 7);
    EXPECT_EQ(FindPreviousFormation(7, 2), 7);
}

TEST_F(UnitBookkeepingTest, RebuildGivesEveryFormationOfASideItsOwnNumberAndAHigherHq) {
    int16_t hq = MakeUnit(0);
    int16_t other = MakeUnit(1);
    int16_t f[5];
    for (int16_t& x : f) x = MakeFormation(0);
    for (int i = 0; i < 3; ++i) gForm[f[i]].number = 4;
    gForm[f[3]].number = 1000; // from a damaged file
    gForm[f[4]].number = 0;
    gForm[f[0]].higherHq = hq;
    gForm[f[1]].higherHq = other; // the other side's unit
    gForm[f[2]].higherHq = 900;   // not in use
    gUnit[hq].unitClass = 13;
    gUnit[other].unitClass = 1;
    RebuildFormations();

    // In index order: the first 4 stays, each later holder of a held number takes the lowest
    // free one, so the last formation's 0 is held by then too.
    const int numbers[5] = {4, 0, 1, 2, 3};
    // Traced: the first keeps 4, the second takes 0 and the third 1. The 1000 is out of range and
    // becomes 2. The last one's 0 has gone to the second, so it gets 3.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(int(gForm[f[i]].number), numbers[i]) << i;
    // The first formation's headquarters was valid and stays. The unit of the other side, the
    // unused record 900 and the two left at -1 are all replaced by hq.
    for (int16_t x : f) EXPECT_EQ(int(gForm[x].higherHq), hq);
    EXPECT_EQ(int(gUnit[hq].leader), hq);
    EXPECT_EQ(int(gLeader[hq].unit), hq);
    EXPECT_EQ(int(gLeader[other].active), 1);
}

// ---- Units from their types ----

class InitUnitTest : public UnitBookkeepingTest {
protected:
    void SetUp() override {
        // The base has to run first: it resets the type file state, and only then is the file for
        // this test written.
        UnitBookkeepingTest::SetUp();
        image.Weapon(1, "Gun", 1, 25, 4);
        image.Weapon(2, "ATGM", WEAPON_CLASS_ATGM, 20, 5);
        oob_fixture::WriteOob(folder.root, NATION, image);
    }
    // A unit made from type t (written into the file first).
    int16_t Made(int t, int loadAmmo = 1, int fullInit = 1, int formSlot = 1) {
        oob_fixture::WriteOob(folder.root, NATION, image);
        // Forgets the file in memory, so the next read takes the one just written. A test can then
        // change the image between two calls of Made and see the change.
        gOobLoaded = -1;
        int16_t u = MakeUnit(0, 0, t);
        // Slot 0 is the formation's headquarters, which gets a radio without a roll. The default
        // of 1 keeps units out of that rule.
        gUnit[u].formSlot = static_cast<uint8_t>(formSlot);
        InitUnitFromType(u, loadAmmo, fullInit);
        return u;
    }
    TempGameFolder folder{"oob"};
    OobImage image;
};

TEST_F(InitUnitTest, MovementFromTheClassOrTheTypesCode) {
    struct Case {
        uint8_t unitClass, moveCode, moveClass, isVehicle;
    } cases[] = {
        {13, 0, MOVE_TRACK, 1}, {1, 0, MOVE_FOOT, 0},  {13, 8, MOVE_OVERSNOW, 1},
        {1, 4, MOVE_TRACK, 1},  {13, 1, MOVE_FOOT, 0}, {42, 0, MOVE_BOAT, 1},
    };
    int t = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(t);
        image.Type(t, c.unitClass, "T");
        // A move code of 0 leaves movement to the class; any other code in the table overrides it.
        // isVehicle follows the resulting movement, not the class: class 1 on tracks is a vehicle,
        // class 13 on foot is not.
        image.Byte(OOB_TYPE_MOVE_CODE, t, c.moveCode);
        int16_t u = Made(t);
        EXPECT_EQ(int(gUnit[u].moveClass), c.moveClass);
        EXPECT_EQ(int(gUnit[u].isVehicle), c.isVehicle);
        ++t;
    }
}

TEST_F(InitUnitTest, RatingsAmmunitionAndArmourComeFromTheType) {
    image.Type(3, 13, "M48 Patton With", 1, 20, 10);
    image.Byte(OOB_TYPE_SABOT_ROUNDS, 3, 6);
    image.Byte(OOB_TYPE_SPEED, 3, 12);
    image.Byte(OOB_TYPE_MEN, 3, 4);
    image.Byte(OOB_TYPE_ARMOUR_AT, 3, 9, 14, 0);
    image.Word(OOB_TYPE_COST, 3, 120);
    image.Byte(OOB_TYPE_SIZE, 3, 5);
    image.Word(OOB_TYPE_ICON, 3, 77);
    image.Byte(OOB_TYPE_SMOKE_DISCHARGERS, 3, 2);
    int16_t u = Made(3);
    const UnitRec& r = gUnit[u];
    EXPECT_EQ(int(r.unitClass), 13);
    EXPECT_STREQ(r.name, "M48 Patton With");
    EXPECT_EQ(int(r.speed), 12);
    EXPECT_EQ(int(r.men), 4);
    EXPECT_EQ(int(r.ammo[0][AMMO_HE]), 20);
    EXPECT_EQ(int(r.ammo[0][AMMO_AP]), 10);
    EXPECT_EQ(int(r.ammo[0][AMMO_SABOT]), 6);
    EXPECT_EQ(int(r.ammo[1][AMMO_SABOT]), 0);
    EXPECT_EQ(int(r.slotPresent[3]), 1);
    EXPECT_EQ(int(r.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP]), 9);
    // The range is not a byte of the type: 25 is the range of weapon 1, which SetUp wrote and the
    // type carries in its first slot.
    EXPECT_EQ(int(r.fireRange), 25);
    EXPECT_EQ(int(r.target), -1);
    EXPECT_EQ(int(r.cost), 120);
    EXPECT_EQ(int(r.size), 5);
    EXPECT_EQ(int(r.icon), 77);
    EXPECT_EQ(int(r.smokeDischargers), 2);
    EXPECT_EQ(int(r.leavesWreck), 1);
    EXPECT_EQ(int(r.airborne), 0);
}

TEST_F(InitUnitTest, ClassFlagsAndClassRules) {
    image.Type(1, 53, "Helicopter");
    image.Type(2, 10, "Battery", 1, 30);
    image.Type(3, 134, "Charge");
    // Speed and vision are set to 5 in the file so that the zeros expected below can come only
    // from the rule for the class.
    image.Byte(OOB_TYPE_SPEED, 3, 5);
    image.Byte(OOB_TYPE_VISION, 3, 5);
    image.Type(4, 67, "Rifles", 0, 0);
    image.Byte(OOB_TYPE_SMOKE_DISCHARGERS, 4, 3);
    image.Type(5, 19, "Qv ATGM", 2, 4);
    image.Type(6, 54, "Crew");

    int16_t heli = Made(1);
    EXPECT_EQ(int(gUnit[heli].airborne), 1);
    EXPECT_EQ(int(gUnit[heli].sheltersPassengers), 1);
    EXPECT_EQ(int(gUnit[heli].leavesWreck), 0);
    int16_t battery = Made(2);
    EXPECT_EQ(int(gUnit[battery].offMapSupport), 1);
    EXPECT_EQ(int(gUnit[battery].offMap), 1);
    EXPECT_EQ(int(gUnit[battery].offBoard), 1);
    // The type gives its 30 rounds to the first slot only, but an off-map battery must have them
    // in all four.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(int(gUnit[battery].ammo[s][AMMO_HE]), 30);
    int16_t charge = Made(3);
    EXPECT_EQ(int(gUnit[charge].speed), 0);
    EXPECT_EQ(int(gUnit[charge].vision), 0);
    int16_t rifles = Made(4);
    EXPECT_EQ(int(gUnit[rifles].smokeDischargers), 0);
    EXPECT_EQ(int(gUnit[rifles].leavesWreck), 0);
    EXPECT_GE(int(gUnit[rifles].smokeAmmo), 2); // infantry roll
    int16_t atgm = Made(5);
    EXPECT_EQ(int(gUnit[atgm].smokeAmmo), 0);
    int16_t crew = Made(6);
    EXPECT_EQ(int(gUnit[crew].smokeAmmo), 1);

    // A field gun rolls its smoke as artillery: two draws of 1..3, one of 0..2, and 3 more.
    image.Type(7, 9, "Field Gun", 1, 10);
    SeedRandom(11);
    const int a = RandomOneToN(3), b = RandomOneToN(3), r = RandomBelow(3);
    // Seeding again replays the three draws just taken, so the unit must roll the same numbers.
    // This holds only while the smoke roll draws first and in this order. The result lies between
    // 1 + 1 + 0 + 3 = 5 and 3 + 3 + 2 + 3 = 11.
    SeedRandom(11);
    EXPECT_EQ(int(gUnit[Made(7)].smokeAmmo), a + b + r + 3);
}

TEST_F(InitUnitTest, FootUnitsGetARaftToAssaultAcrossAWideRiver) {
    image.Type(1, 67, "Rifles");
    image.Type(2, 3, "Cavalry");
    // Made puts its units on side 0, so it is that side's mission that counts. The raft also
    // depends on the river and the class: cavalry goes without, and so do rifles once the river is
    // not wide.
    gScenario.mission[0] = MISSION_ASSAULT;
    gWideRiver = 1;
    EXPECT_EQ(int(gUnit[Made(1)].carriesBoat), 1);
    EXPECT_EQ(int(gUnit[Made(2)].carriesBoat), 0);
    gWideRiver = 0;
    EXPECT_EQ(int(gUnit[Made(1)].carriesBoat), 0);
}

TEST_F(InitUnitTest, TheRadioChanceIsTheRarityByteWithoutItsUnitsDigit) {
    image.Type(1, 13, "Tank");
    for (uint8_t rarity : {uint8_t(9), uint8_t(92)}) {
        image.Byte(OOB_TYPE_RARITY, 1, rarity);
        int radios = 0;
        for (int i = 0; i < 20; ++i) radios += gUnit[Made(1)].radio;
        // A rarity of 9 is nothing but a units digit, so the chance drops to 0 and no unit gets a
        // radio. With 92 the nine tens remain, and all twenty units are expected to have one.
        EXPECT_EQ(radios, rarity == 9 ? 0 : 20) << int(rarity);
    }
    image.Byte(OOB_TYPE_RARITY, 1, 0);
    EXPECT_EQ(int(gUnit[Made(1, 1, 1, 0)].radio), 1); // the formation's headquarters always has one
}

TEST_F(InitUnitTest, AScenarioKeepsItsCostAndSizeAndAChangedUnitItsIcons) {
    image.Type(1, 13, "Tank");
    image.Word(OOB_TYPE_COST, 1, 100);
    image.Word(OOB_TYPE_ICON, 1, 40);
    image.Word(OOB_TYPE_DESERT_ICON, 1, 41);
    oob_fixture::WriteOob(folder.root, NATION, image);
    gScenario.scenarioFlag = 1;
    int16_t u = MakeUnit(0, 0, 1);
    gUnit[u].cost = 55;
    gUnit[u].changed = 1;
    gUnit[u].icon = 9;
    InitUnitFromType(u, 0, 0);
    EXPECT_EQ(int(gUnit[u].cost), 55);
    EXPECT_EQ(int(gUnit[u].icon), 9);
    EXPECT_EQ(int(gUnit[u].desertIcon), 41);
    EXPECT_EQ(int(gUnit[u].winterIcon), 9); // none in the type: the unit's icon
    gScenario.scenarioFlag = 0;
    // The unit is still marked as changed, but a full initialisation outside a scenario takes cost
    // and icon from the type all the same.
    InitUnitFromType(u, 0, 1);
    EXPECT_EQ(int(gUnit[u].cost), 100);
    EXPECT_EQ(int(gUnit[u].icon), 40);
}

TEST_F(InitUnitTest, AUnitWhoseTypeCannotBeReadIsLeftAsItWas) {
    int16_t u = MakeUnit(0, 0, 1);
    gUnit[u].oobNation = 77; // no such file
    gUnit[u].men = 6;
    // There is no file for nation 77, so the call must give up before it writes to the unit.
    // Otherwise the 6 men would be lost.
    InitUnitFromType(u, 1, 1);
    EXPECT_EQ(int(gUnit[u].typeCache), -1);
    EXPECT_EQ(int(gUnit[u].men), 6);
}

// ---- Status text and support fire ----

TEST_F(UnitBookkeepingTest, StatusTexts) {
    struct Case {
        uint8_t status, isVehicle, speed, dugIn, aux, reinf, hexesMoved;
        int16_t carrier;
        const char* text;
        uint8_t unitClass = 0;
    } cases[] = {
        {UNIT_STATUS_READY, 0, 0, 0, 0, 0, 0, -1, "Ready"},
        {UNIT_STATUS_PINNED, 1, 5, 0, 0, 0, 0, -1, "Buttoned"},
        {UNIT_STATUS_READY, 1, 0, 0, 0, 0, 0, -1, "Immobilised"},
        // An ammunition carrier or an area SAM whose type has no speed is not immobilised.
        {UNIT_STATUS_READY, 1, 0, 0, 0, 0, 0, -1, "Ready", UNIT_CLASS_AMMO_CARRIER},
        {UNIT_STATUS_READY, 1, 0, 0, 0, 0, 0, -1, "Ready", UNIT_CLASS_AREA_SAM},
        {UNIT_STATUS_DESTROYED, 1, 0, 0, 0, 0, 0, -1, "Destroyed"},
        {UNIT_STATUS_READY, 1, 5, 0, 0, 0, 0, 3, "Passenger"},
        {UNIT_STATUS_PINNED, 0, 0, 1, 0, 0, 0, -1, "Pinned,Dug In"},
        {UNIT_STATUS_DESTROYED, 0, 0, 1, 0, 0, 0, -1, "Destroyed"},
        {UNIT_STATUS_READY, 0, 0, 0, AUX_FIXED, 0, 0, -1, "Ready [Fix]"},
        {UNIT_STATUS_READY, 0, 0, 0, 0, 7, 0, -1, "Reinforce 7 "},
        {UNIT_STATUS_READY, 1, 9, 0, 0, 0, 2, -1, "Ready, moving at 4 mph"},
        {9, 0, 0, 0, 0, 0, 0, -1, "Unknown"},
    };
    gScenario.turn = 0;
    int16_t u = MakeUnit(0);
    gLoc[u].x = gLoc[u].y = 3;
    for (const Case& c : cases) {
        // One unit serves all rows, so every field that a row names is written each time; nothing
        // of the row before may leak into the text.
        UnitRec& r = gUnit[u];
        r.status = c.status;
        r.isVehicle = c.isVehicle;
        r.speed = c.speed;
        r.dugIn = c.dugIn;
        r.auxStatus = c.aux;
        r.reinfTurn = c.reinf;
        r.hexesMoved = c.hexesMoved;
        r.carrier = c.carrier;
        r.unitClass = c.unitClass;
        EXPECT_STREQ(FormatUnitStatus(u, 1), c.text);
    }
    gScenario.turn = 2;
    gUnit[u].auxStatus = AUX_AUXILIARY;
    gUnit[u].status = UNIT_STATUS_READY;
    gUnit[u].isVehicle = 0;
    gUnit[u].reinfTurn = 0;
    gUnit[u].hexesMoved = 0;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready");
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    gUnit[u].reinfTurn = 3;
    gUnit[u].arrivalX = 10;
    gUnit[u].arrivalY = 11;
    gUnit[u].arrivalChance = 50;
    // The same call gave a bare Ready above. With the scenario flag set and an arrival ahead it
    // adds the auxiliary mark, the turn, the hex and the chance.
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready [Aux],Reinforce turn 3 at 10:11 50%");
}

TEST_F(UnitBookkeepingTest, WhoMayCallSupportFire) {
    int16_t f = MakeFormation(0);
    int16_t hq = MakeUnit(0, f), rifle = MakeUnit(0, f), observer = MakeUnit(0, f),
            mortarHq = MakeUnit(0);
    gForm[f].hqUnit = hq;
    gUnit[hq].unitClass = 13;
    gUnit[rifle].unitClass = 67;
    gUnit[observer].unitClass = 63;
    gUnit[mortarHq].unitClass = 5;
    // A formation has one headquarters, so the mortar unit needs a formation of its own to be one
    // as well. It shows that with the preference on, being a headquarters is not enough for class
    // 5.
    gUnit[mortarHq].formation = static_cast<int16_t>(MakeFormation(0));
    gForm[gUnit[mortarHq].formation].hqUnit = mortarHq;
    for (int16_t u : {hq, rifle, observer, mortarHq}) gUnit[u].radio = 1;

    gPref[PREF_SPOTTER] = 0;
    for (int16_t u : {hq, rifle, observer, mortarHq}) EXPECT_TRUE(CanCallSupportFire(u)) << u;
    gPref[PREF_SPOTTER] = 1;
    EXPECT_TRUE(CanCallSupportFire(hq));
    EXPECT_FALSE(CanCallSupportFire(rifle));
    EXPECT_TRUE(CanCallSupportFire(observer));
    EXPECT_FALSE(CanCallSupportFire(mortarHq));
    gUnit[observer].status = UNIT_STATUS_RETREATING;
    EXPECT_FALSE(CanCallSupportFire(observer));
    gUnit[hq].radio = 0;
    EXPECT_FALSE(CanCallSupportFire(hq));
    // The first index past the units in use is refused, not read as a unit.
    EXPECT_FALSE(CanCallSupportFire(static_cast<int16_t>(gUnitCount)));
}

TEST_F(InitUnitTest, ARefillAfterALoadKeepsAnAircraftAndItsPassengersOffTheMap) {
    image.Type(1, 60, "Transport");
    image.Type(2, 96, "Paratroops");
    int16_t plane = Made(1), para = Made(2);
    EXPECT_EQ(int(gUnit[plane].offMap), 0); // a new transport starts on the map
    // The turn start lifted both off the map; the file is saved and loaded again.
    gUnit[plane].offMap = gUnit[plane].offMapSupport = gUnit[plane].offBoard = 1;
    gUnit[para].offMap = 1;
    // The refill works from the types again, and by its type a new transport starts on the map.
    // The off-map flags must therefore be kept from the record, while airborne is still set.
    RebuildTypeCaches(0);
    EXPECT_EQ(int(gUnit[plane].offMap), 1);
    EXPECT_EQ(int(gUnit[plane].offMapSupport), 1);
    EXPECT_EQ(int(gUnit[plane].offBoard), 1);
    EXPECT_EQ(int(gUnit[para].offMap), 1);
    EXPECT_EQ(int(gUnit[plane].airborne), 1);
}

TEST_F(InitUnitTest, TheFormationTemplateTypeComesFromTheResidentFile) {
    image.Byte(OOB_TEMPLATE_TYPE, 7, 3);
    oob_fixture::WriteOob(folder.root, NATION, image);
    // The template type is read from the file held in memory, so it has to be loaded first.
    ASSERT_NE(LoadOobFile(NATION), nullptr);
    int16_t f = MakeFormation(0);
    gForm[f].formTemplate = 7;
    EXPECT_EQ(GetFormationTemplateType(f), 3);
    // No template, a negative one and the index one past the last all fall back to type 1, as does
    // a formation index of -1.
    for (int16_t none : {int16_t(0), int16_t(-4), int16_t(OOB_TEMPLATES)}) {
        gForm[f].formTemplate = none;
        EXPECT_EQ(GetFormationTemplateType(f), 1) << none;
    }
    EXPECT_EQ(GetFormationTemplateType(-1), 1);
}

TEST_F(UnitBookkeepingTest, FoxholeMarksStayOnlyWhereAFoxholeOfASideStands) {
    SetMapSize(20, 20);
    // All three hexes also get trees, to show that the clean-up clears the marker bit alone. Hex 4
    // gets no foxhole record at all.
    for (int x : {2, 3, 4}) HexAt(x, 5)->flags |= HEX_MARKER | HEX_TREES;
    gLoc[LOC_FOXHOLE_FIRST + 10] = MapObjectRec{};
    gLoc[LOC_FOXHOLE_FIRST + 10].x = 2;
    gLoc[LOC_FOXHOLE_FIRST + 10].y = 5;
    gLoc[LOC_FOXHOLE_FIRST + 11] = MapObjectRec{};
    gLoc[LOC_FOXHOLE_FIRST + 11].x = 3;
    gLoc[LOC_FOXHOLE_FIRST + 11].y = 5;
    gLoc[LOC_FOXHOLE_FIRST + 11].side = -1; // of no side
    ClearOrphanFoxholeMarks();
    EXPECT_TRUE(HexAt(2, 5)->flags & HEX_MARKER);
    EXPECT_FALSE(HexAt(3, 5)->flags & HEX_MARKER);
    EXPECT_FALSE(HexAt(4, 5)->flags & HEX_MARKER);
    EXPECT_TRUE(HexAt(4, 5)->flags & HEX_TREES);
}

// Has to live outside the test: the hook's lambda captures nothing, so it cannot reach a local
// variable.
std::vector<std::string> gDrawnTexts;

TEST_F(UnitBookkeepingTest, AUnitErrorIsPrintedOnTheMessageBar) {
    gDrawnTexts.clear();
    SetTextDrawHook(
        [](VfxPane, int, int, const uint8_t*, const char* text) { gDrawnTexts.push_back(text); });
    ShowUnitError(0, "%.15s cannot move %d", "Panzer IV Ausf. H long", 3);
    std::string longText(700, 'x');
    ShowUnitError(0, "%s", longText.c_str());
    // The hook is taken out before the checks, so no later test draws into this list, even when an
    // assertion ends this one early.
    SetTextDrawHook(nullptr);
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_MESSAGE);
    ASSERT_EQ(gDrawnTexts.size(), 2u);
    EXPECT_EQ(gDrawnTexts[0], "Panzer IV Ausf. cannot move 3");
    // The 700 characters are cut to 500, so an overlong message is shortened and not dropped.
    EXPECT_EQ(gDrawnTexts[1].size(), 500u);
}

TEST_F(UnitBookkeepingTest, AdjustedValue) {
    int16_t u = MakeUnit(0);
    gUnit[u].cost = 40;
    gUnit[u].morale = gUnit[u].experience = 70; // the ratings at which value equals cost
    gSpecialBattle = 4;
    // With the last argument set, special battle 4 makes the value five times as high: 40 x 5 =
    // 200. Without the argument, or in battle 0, the value stays at 40.
    EXPECT_EQ(GetAdjustedUnitValue(u, 1), 200);
    EXPECT_EQ(GetAdjustedUnitValue(u, 0), 40);
    gSpecialBattle = 0;
    EXPECT_EQ(GetAdjustedUnitValue(u, 1), 40);
    gUnit[u].morale = gUnit[u].experience = 0;
    // The exact product is 28.16, and the fraction is lost in the whole-number result.
    EXPECT_EQ(GetAdjustedUnitValue(u, 1), 28); // 40 x 0.88 x 0.8
    gUnit[u].cost = 0;
    // A unit that costs nothing is still worth 1: the value does not fall to 0.
    EXPECT_EQ(GetAdjustedUnitValue(u, 1), 1);
}

} // namespace
