// The fire-mission list and the air mission pages: how many target points a side may hold and the
// toggle at the cursor, which units can take an order, the lines, delays and paging of a page.
#include "screens/fire_mission_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "combat/weapon_classes.h"
#include "gamedata/data_paths.h"
#include "gamedata/type_cache.h"
#include "screens/air_mission_pages.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"
#include "tests/shell/toolkit_fixture.h"

namespace {

// Checks target point allowances, the target point toggle, which units can take an order, and the
// paging of the mission list. The tests fill the global game tables, call the screen functions
// directly and read the outcome from the row count, the gCan arrays, the buttons of a menu or the
// drawn text kept in gListLines. All tests share those globals, so the fixture resets them around
// each test, and tests that loop over cases reset them again per case. Units must be placed after
// the reset and before the call that lists them.
std::vector<std::string> gListLines;

class FireMissionList : public ::testing::Test {
protected:
    // Turn 3 with side 0 on the assault keeps the early-turn rule for defenders out of the way;
    // tests of that rule set turn 1 and MISSION_DEFEND themselves. The hook lambda captures
    // nothing, so it writes to the file-level vector.
    void SetUp() override {
        ResetGameTables();
        SetMapSize(40, 40);
        gScenario.turn = 3;
        gScenario.year = 44;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        gListLines.clear();
        SetTextDrawHook([](VfxPane, int, int, const uint8_t*, const char* text) {
            gListLines.push_back(text);
        });
        MakeWeaponRec();
    }
    // Removes the hook first, so nothing drawn during cleanup is recorded. A slot of 0 or more is
    // taken as a menu still open, which happens when a failed ASSERT leaves a test before its own
    // CloseMenu.
    void TearDown() override {
        SetTextDrawHook(nullptr);
        if (menu.menuSlot >= 0) CloseMenu(&menu);
        ClearButtonHelp();
        std::memset(gPri, 0, sizeof gPri);
        gWeaponCache[1] = WeaponRec{};
        gMapFlags[MAPFLAG_SCENARIO] = 0;
        gCursorX = gCursorY = 0;
        ResetGameTables();
    }
    // Fills slot 1, the slot that weapon[0] of every Battery names. Starting from an empty record
    // drops whatever an earlier case wrote there.
    static void MakeWeaponRec() {
        gWeaponCache[1] = WeaponRec{};
        gWeaponCache[1].weaponClass = 3;
        gWeaponCache[1].range = 200;
        gWeaponCache[1].inUse = 1;
    }
    // An off-map battery of side 0 in command contact, with HE and smoke rounds.
    static UnitRec& Battery(int unit, int unitClass = 10) {
        // Returns a reference into gUnit, so a case can spoil one condition after the battery is
        // complete. ResetGameTables ends the use of that record, so each case has to build its
        // battery again.
        PlaceTestUnit(unit, -1, -1, 0, unitClass);
        UnitRec& u = gUnit[unit];
        u.offBoard = u.offMap = u.offMapSupport = 1;
        u.weapon[0] = 1;
        u.ammo[0][AMMO_HE] = 20;
        u.smokeAmmo = 5;
        u.chqLink = 1;
        u.rateOfFire = 4;
        u.experience = u.morale = 70;
        u.formation = -1;
        return u;
    }
    ButtonMenuRec menu;
};

// Missions 0 and 3 give 5 points in year 44 without observers, and 10 in year 75 with two
// observers of rangeFinder 20. That row changes the year and the observers together, so it fixes
// only their joint effect. The last row repeats the missions of the first, and the editor flag
// alone lifts 1 point to 10.
TEST_F(FireMissionList, TargetPointsBySideMissionAndObservers) {
    struct Case {
        int mission0, mission1, year, observers, rangeFinder, ew, editor, points;
    } cases[] = {
        {1, 1, 44, 0, 0, 0, 0, 1},   {0, 3, 44, 0, 0, 0, 0, 5},  {2, 0, 44, 0, 0, 0, 0, 2},
        {0, 3, 75, 2, 20, 0, 0, 10}, {1, 0, 44, 1, 0, 15, 0, 6}, {1, 1, 44, 0, 0, 0, 1, 10},
    };
    for (const Case& c : cases) {
        // Without this the observers placed for one row would still stand, and could count, in the
        // next.
        ResetGameTables();
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        gScenario.year = static_cast<uint8_t>(c.year);
        // Written for every row, zeros included, so the flag never carries over from one row to
        // another.
        gMapFlags[MAPFLAG_SCENARIO] = static_cast<uint8_t>(c.editor);
        for (int i = 0; i < c.observers; ++i) {
            PlaceTestUnit(i, 5, 5, 0, 63);
            gUnit[i].rangeFinder = static_cast<uint8_t>(c.rangeFinder);
            gUnit[i].ew = static_cast<uint8_t>(c.ew);
        }
        EXPECT_EQ(GetMaxTargetPoints(0), c.points) << c.mission0 << " " << c.observers;
    }
}

TEST_F(FireMissionList, TheToggleSetsClearsAndLeavesPointsBeyondTheAllowance) {
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE; // one point
    gCursorX = 7, gCursorY = 8;
    ToggleTargetPoint(0);
    // The unary plus hands the macro a promoted copy of the value instead of a reference to the
    // record's field.
    EXPECT_EQ(+gPri[0][0].used, 1);
    EXPECT_EQ(+gPri[0][0].x, 7);
    EXPECT_EQ(+gPri[0][0].shown, 1);
    gCursorX = 9;
    ToggleTargetPoint(0); // all allowed points in use
    EXPECT_EQ(+gPri[0][0].x, 7);
    // Back on the hex of the set point, where the toggle clears it although the allowance is used
    // up.
    gCursorX = 7;
    ToggleTargetPoint(0);
    EXPECT_EQ(+gPri[0][0].used, 0);
    // Slot 4 lies beyond the allowance of one and is set for the cursor's hex 7, 8. The toggle
    // must neither clear it nor count it as the point in use, so slot 0 is filled and both end up
    // set.
    gPri[0][4] = {1, 0, 7, 8}; // set while more were allowed
    ToggleTargetPoint(0);
    EXPECT_EQ(+gPri[0][0].used, 1);
    EXPECT_EQ(+gPri[0][4].used, 1);
}

TEST_F(FireMissionList, EligibilityOfTheSidesUnits) {
    struct Case {
        const char* what;
        // A plain function pointer, which the table's lambdas convert to because they capture
        // nothing. Each one breaks a single condition of the ready battery, apart from the
        // aircraft row, which needs both airborne and damage.
        void (*change)(UnitRec&);
        bool bombard, smoke;
    } cases[] = {
        {"ready battery", [](UnitRec&) {}, true, true},
        {"out of contact", [](UnitRec& u) { u.chqLink = 0; }, false, false},
        {"moved", [](UnitRec& u) { u.hexesMoved = 2; }, false, false},
        {"damaged aircraft", [](UnitRec& u) { u.airborne = 1, u.damage = 1; }, false, false},
        {"small arms only", [](UnitRec&) { gWeaponCache[1].weaponClass = 1; }, false, true},
        {"pending reinforcement", [](UnitRec& u) { u.reinfTurn = 5; }, false, false},
    };
    for (const Case& c : cases) {
        // The small arms row changes the shared weapon record rather than its unit, so the record
        // is rebuilt for every row. That row loses the bombard but keeps smoke, since the battery
        // still has its 5 smoke rounds.
        MakeWeaponRec();
        ResetGameTables();
        SetMapSize(40, 40);
        gScenario.turn = 3;
        gScenario.mission[1] = MISSION_DEFEND;
        PlaceTestUnit(0, 20, 20, 0, 63);
        // Unit 0 is the spotter the list is opened for, and its mission hex is the one the
        // batteries would fire at.
        gUnit[0].missionX = gUnit[0].missionY = 20;
        UnitRec& b = Battery(1);
        c.change(b);
        // With no menu there are no buttons to look at, yet the gCan arrays are still filled,
        // which is all this test reads.
        RunFireMissionList(nullptr, 0, false, -1, 0);
        EXPECT_EQ(gCanBombard[1] == 1, c.bombard) << c.what;
        EXPECT_EQ(gCanSmoke[1] == 1, c.smoke) << c.what;
    }
}

// A battery with armour-piercing rounds offers a cluster bombard; minelets only from turn 3 and
// only from the two minelet-laying classes.
TEST_F(FireMissionList, ClusterBombardByWeaponClassUnitClassAndTurn) {
    const struct {
        uint8_t weaponClass;
        int unitClass, turn;
        bool cluster;
    } cases[] = {
        {3, 10, 3, true},
        {WEAPON_CLASS_SMALL_ARMS, 10, 3, false},
        {WEAPON_CLASS_MINELETS, 210, 3, true},
        {WEAPON_CLASS_MINELETS, 211, 3, true},
        {WEAPON_CLASS_MINELETS, 10, 3, false},
        {WEAPON_CLASS_MINELETS, 212, 3, false},
        {WEAPON_CLASS_MINELETS, 210, 2, false},
    };
    for (const auto& c : cases) {
        ResetGameTables();
        SetMapSize(40, 40);
        gScenario.turn = static_cast<decltype(gScenario.turn)>(c.turn);
        PlaceTestUnit(0, 20, 20, 0, 63);
        gUnit[0].missionX = gUnit[0].missionY = 20;
        // Set for every row, so no row depends on the class the one before it left behind.
        gWeaponCache[1].weaponClass = c.weaponClass;
        // Adds armour-piercing rounds to the 20 HE rounds Battery already gave, so the rows differ
        // only in weapon class, unit class and turn.
        Battery(1, c.unitClass).ammo[0][AMMO_AP] = 10;
        RunFireMissionList(nullptr, 0, false, -1, 0);
        EXPECT_EQ(gCanCluster[1] == 1, c.cluster)
            << "weapon class " << int(c.weaponClass) << ", unit class " << c.unitClass << ", turn "
            << c.turn;
    }
}

// The battery is otherwise ready to fire, so the empty list comes from the turn and the side's own
// mission.
TEST_F(FireMissionList, BeforeTurnTwoADefenderPlotsNothing) {
    gScenario.turn = 1;
    gScenario.mission[0] = MISSION_DEFEND;
    PlaceTestUnit(0, 20, 20, 0, 63);
    Battery(1);
    EXPECT_EQ(RunFireMissionList(nullptr, 0, false, -1, 0), 0);
}

TEST_F(FireMissionList, LinesShowDelaysAndPageAt21) {
    // Every button picture a solid 20 x 13 face.
    std::vector<uint8_t> shapes = toolkit::SolidShapes(std::vector<int>(1000, 7), 20, 13);
    uint8_t* const saved[3] = {gMenuButtonShapes, gMenuButtonShapes3, gScreenShapes};
    // These globals now point into the local vector, so they must be put back before the test
    // returns and the vector is freed.
    gMenuButtonShapes = gMenuButtonShapes3 = gScreenShapes = shapes.data();
    OpenMenu(&menu, 0, 0, 0, "");
    PlaceTestUnit(0, 20, 20, 0, 63);
    gUnit[0].missionX = gUnit[0].missionY = 20;
    for (int i = 1; i <= 23; ++i) Battery(i);
    // Unit 1 already holds a bombard order. Its button is therefore drawn pressed and gCanBombard
    // stays 0, while its delay of 8 is printed as "1.2".
    gUnit[1].target = TARGET_BOMBARD;
    gUnit[1].missionDelay = 8;
    EXPECT_EQ(RunFireMissionList(&menu, 0, true, -1, 0), MISSION_LIST_ROWS);
    EXPECT_NE(FindButton(&menu, MISSION_CMD_NEXT_PAGE), nullptr);
    EXPECT_EQ(FindButton(&menu, MISSION_CMD_FIRST_PAGE), nullptr);
    EXPECT_NE(FindButton(&menu, MISSION_CMD_ENTRY_ZONE + 2), nullptr);
    EXPECT_EQ(FindButton(&menu, MISSION_CMD_ENTRY_ZONE + 4), nullptr);
    // A row's button id is the command plus the unit number, so this is the bombard button of unit
    // 1.
    EXPECT_EQ(FindButton(&menu, MISSION_CMD_BOMBARD + 1)->state, BUTTON_PRESSED);
    EXPECT_EQ(gCanBombard[1], 0);
    EXPECT_NE(std::find(gListLines.begin(), gListLines.end(), "1.2"), gListLines.end());
    // A fresh menu keeps the first page's buttons out of the second; a leftover Next button would
    // spoil the check that the last page has none.
    CloseMenu(&menu);
    OpenMenu(&menu, 0, 0, 0, "");
    // The last argument is the row to start from: 23 batteries less the 21 already shown leave 2.
    EXPECT_EQ(RunFireMissionList(&menu, 0, false, -1, 21), 2);
    EXPECT_NE(FindButton(&menu, MISSION_CMD_FIRST_PAGE), nullptr);
    EXPECT_EQ(FindButton(&menu, MISSION_CMD_NEXT_PAGE), nullptr);
    CloseMenu(&menu);
    gMenuButtonShapes = saved[0];
    gMenuButtonShapes3 = saved[1];
    gScreenShapes = saved[2];
}

// Whether a listed unit can reach the spotter's mission hex (20, 20): off the map always; on the
// map within its weapon's range (50) and no nearer than a fifth of it (10); the classes that
// fly to their target (44) whenever undamaged. One that cannot shows its cancel button pressed
// and takes no order. A unit that is no unit lists nothing.
TEST_F(FireMissionList, AUnitThatCannotReachTheHexTakesNoOrder) {
    std::vector<uint8_t> shapes = toolkit::SolidShapes(std::vector<int>(1000, 7), 20, 13);
    uint8_t* const saved[3] = {gMenuButtonShapes, gMenuButtonShapes3, gScreenShapes};
    gMenuButtonShapes = gMenuButtonShapes3 = gScreenShapes = shapes.data();
    const struct {
        const char* what;
        int unitClass, y, damage;
        bool offMap, reaches;
    } cases[] = {
        {"off the map", 10, -1, 0, true, true},
        {"in reach", 10, 32, 0, false, true},
        {"nearer than a fifth of its range", 10, 25, 0, false, false},
        {"out of range", 10, 20 + 51, 0, false, false},
        {"a flying class next to the hex", 44, 21, 0, false, true},
        {"a damaged flying class", 44, 21, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        // The map is 80 hexes high so that the out of range row, at y 71, still lies on it.
        SetMapSize(40, 80);
        gScenario.turn = 3;
        gScenario.mission[1] = MISSION_DEFEND;
        // With range 50 the allowed distances run from 10 to 50. All units stand in the spotter's
        // column, so y 32 is 12 away and reaches, y 25 is 5 away and too near, and y 71 is 51 away
        // and too far.
        gWeaponCache[1].range = 50;
        PlaceTestUnit(0, 20, 20, 0, 63);
        gUnit[0].missionX = gUnit[0].missionY = 20;
        UnitRec& b = Battery(1, c.unitClass);
        if (!c.offMap) {
            b.offMap = b.offMapSupport = 0; // on the map, still firing at a spotted hex
            SetObjectLocation(1, 20, static_cast<int16_t>(c.y));
        }
        b.damage = static_cast<uint8_t>(c.damage);
        OpenMenu(&menu, 0, 0, 0, "");
        // A unit that cannot reach the hex is still listed, so the count is 1 in every row and
        // only its buttons and gCanBombard tell the cases apart.
        ASSERT_EQ(RunFireMissionList(&menu, 0, false, -1, 0), 1);
        const ButtonRec* cancel = FindButton(&menu, MISSION_CMD_CANCEL + 1);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->state == BUTTON_PRESSED, !c.reaches);
        EXPECT_EQ(gCanBombard[1] == 1, c.reaches);
        CloseMenu(&menu);
    }
    EXPECT_EQ(RunFireMissionList(nullptr, -1, false, -1, 0), 0);
    EXPECT_EQ(RunFireMissionList(nullptr, MAX_UNITS, false, -1, 0), 0);
    gMenuButtonShapes = saved[0];
    gMenuButtonShapes3 = saved[1];
    gScreenShapes = saved[2];
}

TEST_F(FireMissionList, AirPagesListTheirAircraftAndNotOnTheFirstTurnsOfADefence) {
    PlaceTestUnit(0, 20, 20, 0, 63);
    for (int i = 1; i <= 3; ++i) {
        Battery(i, i == 3 ? 50 : 60);
        gUnit[i].airborne = 1;
    }
    // Of the two class 60 aircraft only the undamaged unit 1 is left for the landing zone page.
    // The observation page lists unit 3, of class 50, as its count falls to 0 once that unit's
    // carrier field is set.
    gUnit[2].damage = 1;
    EXPECT_EQ(ChooseLandingZone(nullptr, 0, false, -1, 0), 1);
    EXPECT_EQ(ChooseObservationArea(nullptr, 0, false, -1, 0), 1);
    gUnit[3].carrier = 1;
    EXPECT_EQ(ChooseObservationArea(nullptr, 0, false, -1, 0), 0);
    // Unit 1 is still fit to be listed, so the 0 that follows comes from turn 1 and the defending
    // mission.
    gScenario.turn = 1;
    gScenario.mission[0] = MISSION_DEFEND;
    EXPECT_EQ(ChooseLandingZone(nullptr, 0, false, -1, 0), 0);
}

} // namespace
