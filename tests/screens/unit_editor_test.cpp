// The scenario editor's unit, leader and objectives editors run headless on a kit folder: each
// case presses one button, types its answers and checks the field after (Esc keeps it); the clone
// reaches only units of the same type and side; the leader editor's ranks and Esc; the objectives
// by keys and the "clear all" answers.
#include "screens/unit_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "screens/objectives_editor.h"
#include "shell/map_view.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

// The tests here script the editors: each queues clicks, keys and waits with the headless backend,
// then calls an editor, which uses up that script before it returns. The results are read from the
// global records gUnit, gLeader, gScenario and gLoc. PendingSteps at 0 shows that the whole script
// was consumed. What the screens print goes through the text hook into gTexts, which Printed
// searches. The fixture sets up a small battle on a private game folder, and Tank gives a unit
// known starting values, so a field that was kept can be told from one that was changed.
std::vector<std::string> gTexts;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gTexts.emplace_back(text);
}
// Matches any part of any text recorded since gTexts was last cleared, so text left from an
// earlier run would count too.
bool Printed(const char* part) {
    return std::any_of(gTexts.begin(), gTexts.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

constexpr int16_t ID_EXIT = 24, ID_CLONE = 30;
constexpr int kLightTank = 13;

// An answer at a prompt: the value written out behind it is erased first; "ESC" leaves it.
void Answer(const std::string& text) {
    if (text == "ESC") {
        headless::Key(VK_ESCAPE, 27);
    } else {
        // Six backspaces are enough for the starting values used here, such as a cost of 150 or
        // the name "Tiger". A longer value would keep its first characters in front of the typed
        // ones.
        for (int i = 0; i < 6; ++i) headless::Key(VK_BACK, 8);
        headless::Type(text.c_str());
        headless::Key(VK_RETURN, 13);
    }
    // The pause lets the editor take this answer and reach its next prompt before the script goes
    // on.
    headless::WaitPresents(3);
}

class ScenarioEditorScreensTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        // The fixture keeps the folder object as a member because the game root goes on naming its
        // path until the test is over.
        kit = std::make_unique<PrivateGameFolder>("unit_editor");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this test the
        // set-up would go on with no working display.
        if (HasFatalFailure()) return;
        MakeSmallBattle(0);
        ResetTypeCaches();
        gMapFlags[MAPFLAG_SCENARIO] = 1;
        ComputeScreenLayout(1);
        gTexts.clear();
        // Recording starts last and on an empty list, so nothing drawn during the set-up can
        // satisfy Printed.
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        // The hook is global: left in place, it would go on filling gTexts from the tests that
        // follow.
        SetTextDrawHook(nullptr);
        ResetGameTables();
        ResetTypeCaches();
        MakeTestMap();
        GameDisplayTest::TearDown();
    }
    // Tank n of the side, of type cache entry `type`, with a weapon in slot 2 and armour 20.
    static void Tank(int n, int side, int type) {
        PlaceTestTank(n, 5 + n, 5, side);
        UnitRec& u = gUnit[n];
        // The type is set after the placement so that units of different types can come from the
        // same helper; the clone test depends on it.
        u.typeCache = static_cast<int16_t>(type);
        u.weapon[2] = 4;
        u.slotPresent[2] = 1;
        // 20 in every row and column is the mark of an untouched armour value in the checks below.
        for (auto& row : u.armour) row[0] = row[1] = row[2] = row[3] = 20;
        u.cost = 150;
        u.radio = 0;
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

// One row of the table: the button to press, the answers to its prompts in the order asked, and
// the check on the unit afterwards. An answer more than the prompts take would show up as a
// pending step.
struct EditorCase {
    const char* name;
    int16_t button;
    std::vector<std::string> answers;
    std::function<void(const UnitRec&)> check;
};

} // namespace

TEST_F(ScenarioEditorScreensTest, UnitEditorFieldsTakeWhatIsTypedWithinTheirLimits) {
    const EditorCase cases[] = {
        {"side hull pair",
         12,
         {"40", "7", "3"},
         [](const UnitRec& u) {
             // One button edits two rows. The first answer, 40, is the steel and goes to both HE
             // and SABOT, 7 goes to HEAT, and 3 is the number of ERA blocks. The front hull, still
             // at 20, shows that other rows are left alone.
             for (int r : {ARMOUR_ROW_SIDE_HULL, ARMOUR_ROW_SIDE_HULL_2}) {
                 EXPECT_EQ(u.armour[r][AMMO_HE], 40);
                 EXPECT_EQ(u.armour[r][AMMO_SABOT], 40);
                 EXPECT_EQ(u.armour[r][AMMO_HEAT], 7);
                 EXPECT_EQ(u.era[r], 3);
             }
             EXPECT_EQ(u.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE], 20);
         }},
        {"era 25",
         11,
         {"50", "5", "25"},
         [](const UnitRec& u) { EXPECT_EQ(u.era[ARMOUR_ROW_FRONT_HULL], ERA_BLOCKS_MAX); }},
        {"armour 300 then Esc",
         17,
         {"300", "ESC"},
         [](const UnitRec& u) {
             // 300 is held at 255, not cut to its low byte, which would give 44. Esc at the second
             // prompt keeps HEAT at 20 but does not take back the steel already entered.
             EXPECT_EQ(u.armour[ARMOUR_ROW_TOP][AMMO_AP], 255);
             EXPECT_EQ(u.armour[ARMOUR_ROW_TOP][AMMO_HEAT], 20);
         }},
        {"Esc at the steel",
         13,
         {"ESC"},
         [](const UnitRec& u) { EXPECT_EQ(u.armour[ARMOUR_ROW_REAR_HULL][AMMO_HE], 20); }},
        {"weapon list from 100, then none",
         3,
         {"-2", "0"},
         [](const UnitRec& u) {
             // -2 is not stored as a weapon: it lists the weapons from 100 and the prompt stays
             // open. The 0 that follows empties the slot, which takes both an index of -1 and a
             // cleared slotPresent.
             EXPECT_TRUE(Printed("Showing up to 120 weapons starting at 100"));
             EXPECT_EQ(int{u.weapon[0]}, -1);
             EXPECT_EQ(u.slotPresent[0], 0);
         }},
        {"weapon 7 with rounds",
         4,
         {"7", "12", "3"},
         [](const UnitRec& u) {
             // Fatal because the next line uses this value as an index: with -1 it would read in
             // front of gWeaponCache.
             ASSERT_GE(int{u.weapon[1]}, 0);
             // The slot holds a cache index, while weaponIndex and weaponNation keep the weapon's
             // own number and nation. The answers are weapon 7, 12 HE rounds and 3 AP rounds; the
             // nation 12 is not typed.
             EXPECT_EQ(gWeaponCache[u.weapon[1]].key, MakeOobKey(12, 7));
             EXPECT_EQ(u.weaponIndex[1], 7);
             EXPECT_EQ(u.weaponNation[1], 12);
             EXPECT_EQ(u.slotPresent[1], 1);
             EXPECT_EQ(u.ammo[1][AMMO_HE], 12);
             EXPECT_EQ(u.ammo[1][AMMO_AP], 3);
         }},
        {"weapon 300 asks again, Esc keeps the slot",
         5,
         {"300", "ESC"},
         [](const UnitRec& u) {
             // 300 is refused and the prompt returns, so the Esc answers the second asking and the
             // weapon 4 from Tank stays.
             EXPECT_EQ(int{u.weapon[2]}, 4);
             EXPECT_EQ(u.slotPresent[2], 1);
         }},
        {"radio as typed", 9, {"5"}, [](const UnitRec& u) { EXPECT_EQ(u.radio, 5); }},
        {"misc radio",
         27,
         {"1", "2", "3", "4", "1", "6", "5"},
         [](const UnitRec& u) {
             EXPECT_EQ(u.ew, 1);
             EXPECT_EQ(u.carryCost, 2);
             EXPECT_EQ(u.carryCapacity, 3);
             EXPECT_EQ(int{u.damage}, 4);
             EXPECT_EQ(u.survivability, 6);
             // This button leaves the radio at 1, while button 9 above stores a typed 5 as it is.
             EXPECT_EQ(u.radio, 1);
         }},
        {"cost 1200", 20, {"1200"}, [](const UnitRec& u) { EXPECT_EQ(int{u.cost}, 999); }},
        {"cost Esc", 20, {"ESC"}, [](const UnitRec& u) { EXPECT_EQ(int{u.cost}, 150); }},
        {"men Esc", 10, {"ESC"}, [](const UnitRec& u) { EXPECT_EQ(u.men, 4); }},
        {"speed then Esc at water speed",
         7,
         {"9", "ESC"},
         [](const UnitRec& u) {
             // Each answer is stored as it is given: the speed of 9 survives the Esc at the water
             // speed, which stays 0.
             EXPECT_EQ(u.speed, 9);
             EXPECT_EQ(u.waterSpeed, 0);
         }},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same tank, so no case sees the values typed in the one
        // before.
        Tank(0, 0, 1);
        gTexts.clear();
        headless::ClickButton(c.button);
        headless::WaitPresents(3);
        for (const std::string& a : c.answers) Answer(a);
        headless::ClickButton(ID_EXIT);
        // The editor runs until its exit button, so the whole script, with that click as its last
        // step, has to be queued before the call.
        RunUnitEditor(0);
        EXPECT_EQ(headless::PendingSteps(), 0);
        // Holds for the Esc cases too, where the checked field keeps its value.
        EXPECT_EQ(gUnit[0].changed, 1);
        c.check(gUnit[0]);
    }
}

TEST_F(ScenarioEditorScreensTest, UnitNameIsTypedAndAnEmptyLineKeepsIt) {
    Tank(0, 0, 1);
    headless::ClickButton(2);
    headless::WaitPresents(3);
    Answer("Tiger");
    headless::ClickButton(2);
    headless::WaitPresents(3);
    // The backspaces cover the five letters of "Tiger", so Return falls on an empty line, and that
    // must not blank the name.
    Answer("");
    headless::ClickButton(ID_EXIT);
    RunUnitEditor(0);
    EXPECT_STREQ(gUnit[0].name, "Tiger");
}

// "y" copies the hardware and the name to every unit of the same type and side; "n" nothing.
TEST_F(ScenarioEditorScreensTest, CloneReachesTheSameTypeAndSideOnly) {
    Tank(0, 0, 1);
    Tank(1, 0, 1); // the twin
    Tank(2, 0, 2); // another type
    Tank(3, 1, 1); // another side
    // These values differ from what Tank gives, so a copy can be seen in the other units.
    gUnit[0].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] = 99;
    gUnit[0].weapon[0] = 7;
    gUnit[0].speed = 12;
    std::strcpy(gUnit[0].name, "Leader Tank");
    headless::ClickButton(ID_CLONE);
    headless::WaitPresents(3);
    // "n" comes first, while the twin still has its own values; after a "y" a refused clone could
    // not be told from a done one.
    headless::Key('N', 'n');
    headless::WaitPresents(3);
    headless::ClickButton(ID_EXIT);
    RunUnitEditor(0);
    EXPECT_EQ(gUnit[1].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE], 20);
    headless::ClickButton(ID_CLONE);
    headless::WaitPresents(3);
    headless::Key('Y', 'y');
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("unit_editor.png").c_str());
    headless::ClickButton(ID_EXIT);
    RunUnitEditor(0);
    EXPECT_EQ(gUnit[1].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE], 99);
    EXPECT_EQ(int{gUnit[1].weapon[0]}, 7);
    EXPECT_EQ(gUnit[1].speed, 12);
    EXPECT_STREQ(gUnit[1].name, "Leader Tank");
    EXPECT_EQ(gUnit[1].changed, 1);
    // Each of these differs from unit 0 in one point only, unit 2 in type and unit 3 in side, so
    // both conditions are tested separately.
    for (int other : {2, 3}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(gUnit[other].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE], 20);
        EXPECT_NE(std::string(gUnit[other].name), "Leader Tank");
    }
    // The limits are 0 and 20, so the 25 typed in the "era 25" case ends as 20.
    EXPECT_EQ(ClampEraBlocks(-3), 0);
    EXPECT_EQ(ClampEraBlocks(21), 20);
}

// Ranks beyond the table show the fallback; Esc keeps name and rank; a unit without a leader, or
// whose formation has no headquarters, opens nothing.
TEST_F(ScenarioEditorScreensTest, LeaderEditorRanksNamesAndMissingLeaders) {
    Tank(0, 0, 1);
    gUnit[0].leader = 0;
    gLeader[0].nation = 12;
    gLeader[0].rank = 11;
    std::strcpy(gLeader[0].name, "Smith");
    EXPECT_STREQ(LeaderRankTitle(12, 11), "Rank 11");
    EXPECT_STREQ(LeaderRankTitle(12, 255), "Rank 255");
    // Rank 3 has a title of its own in the table, so the fallback must not appear for it.
    EXPECT_STRNE(LeaderRankTitle(12, 3), "Rank 3");

    headless::ClickButton(21); // unit leader
    headless::WaitPresents(3);
    headless::ClickButton(2);
    headless::WaitPresents(3);
    Answer("ESC");
    headless::ClickButton(3);
    headless::WaitPresents(3);
    Answer("ESC");
    headless::ClickButton(4);
    headless::WaitPresents(3);
    Answer("300"); // the low byte
    headless::Shot(TestShotPath("leader_editor.png").c_str());
    // Closes the leader editor: the clicks after it are for the unit editor's buttons again.
    headless::ClickButton(25);
    headless::WaitPresents(3);
    // No leader of the formation's HQ: the button does nothing.
    headless::ClickButton(22);
    headless::WaitPresents(3);
    headless::ClickButton(ID_EXIT);
    RunUnitEditor(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("Rank 11 Smith"));
    EXPECT_STREQ(gLeader[0].name, "Smith");
    EXPECT_EQ(gLeader[0].rank, 11);
    // 300 & 0xFF is 44: unlike the armour, which stops at 255, this field keeps the low byte.
    EXPECT_EQ(gLeader[0].rally, 300 & 0xFF);

    gUnit[0].leader = -1;
    headless::ClickButton(21);
    headless::WaitPresents(3);
    headless::ClickButton(ID_EXIT);
    RunUnitEditor(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    // No input is queued here, so the call has to come back without waiting for any.
    RunLeaderEditor(MAX_LEADERS); // no such record: returns at once
}

// Objectives by keys: n and p wrap, a and s stop at 245 and 5, Enter places the current
// objective at the cursor and its flag stands there.
TEST_F(ScenarioEditorScreensTest, ObjectivesMoveByKeysAndStopAtTheirLimits) {
    for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
        gScenario.vhX[i] = static_cast<uint8_t>(3 + i);
        gScenario.vhY[i] = 4;
        gScenario.vhValue[i] = 50;
        gScenario.vhOwner[i] = 2;
    }
    // Both values stand one step of 5 from their limit, so the first key reaches it and the second
    // must change nothing.
    gScenario.vhValue[20] = 240;
    gScenario.vhValue[0] = 10;
    // Cleared so that the 1 checked at the end has to come from the run.
    gPref[PREF_OBJ_FLAGS] = 0;
    // The key code of a letter is its capital while the character stays small, so 'a' is sent as
    // code 'A'. Digits have the same number for both.
    auto key = [](int c) {
        headless::Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, c);
        headless::WaitPresents(3);
    };
    headless::WaitForButton(10);
    headless::WaitPresents(2);
    key('p'); // 0 -> 20
    key('a'); // 240 -> 245
    key('a'); // stays
    key('n'); // 20 -> 0
    key('s'); // 10 -> 5
    key('s'); // stays
    key('v'); // owner 2 -> 0
    // Together the two keys move the cursor one column and one row, from (3, 4) to (4, 5).
    key('6');
    key('2');
    headless::Key(VK_RETURN, 13); // objective 0 from (3, 4) to (4, 5)
    headless::WaitPresents(4);
    headless::Shot(TestShotPath("objectives_editor.png").c_str());
    headless::Key('Q', 'q');
    RunObjectivesEditor();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gScenario.vhValue[20], 245);
    EXPECT_EQ(gScenario.vhValue[0], 5);
    EXPECT_EQ(gScenario.vhOwner[0], 0);
    EXPECT_EQ(gScenario.vhX[0], 4);
    EXPECT_EQ(gScenario.vhY[0], 5);
    EXPECT_EQ(int{gLoc[LOC_VICTORY_FLAG_FIRST].x}, 4);
    EXPECT_EQ(int{gLoc[LOC_VICTORY_FLAG_FIRST].y}, 5);
    EXPECT_EQ(int{gPref[PREF_OBJ_FLAGS]}, 1);
}

// "Clear all": yes puts every objective on (2, 2); a value 0..250 and an owner 0..2 are taken,
// anything else (a negative number, 300, 3) leaves them.
TEST_F(ScenarioEditorScreensTest, ClearAllAnswersAsATable) {
    // The three answers are independent. With yes, 300 and 0 the objectives move to (2, 2) and get
    // owner 0 but keep their value of 50; without yes, a value of 0 is still taken while x stays
    // 9.
    struct Case {
        bool yes;
        int16_t value, owner;
        int wantX, wantValue, wantOwner;
    } cases[] = {
        {true, 100, 2, 2, 100, 2}, {false, -1, 3, 9, 50, 1},    {true, 300, 0, 2, 50, 0},
        {false, 0, 1, 9, 0, 1},    {false, 250, -1, 9, 250, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yes << " " << c.value << " " << c.owner);
        for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
            gScenario.vhX[i] = gScenario.vhY[i] = 9;
            gScenario.vhValue[i] = 50;
            gScenario.vhOwner[i] = 1;
        }
        ClearAllObjectives(c.yes, c.value, c.owner);
        // The first and the last objective stand for the whole list.
        for (int i : {0, 20}) {
            EXPECT_EQ(gScenario.vhX[i], c.wantX);
            EXPECT_EQ(gScenario.vhValue[i], c.wantValue);
            EXPECT_EQ(gScenario.vhOwner[i], c.wantOwner);
        }
    }
    // The same answers on the screen: "y", 100, 2.
    headless::WaitForButton(14);
    headless::WaitPresents(2);
    headless::Key('C', 'c');
    headless::WaitPresents(3);
    headless::Key('Y', 'y');
    headless::WaitPresents(3);
    Answer("100");
    Answer("2");
    headless::Key('Q', 'q');
    RunObjectivesEditor();
    EXPECT_EQ(headless::PendingSteps(), 0);
    // The last row of the table left x at 9, the value at 250 and the owner at 1, so all three
    // numbers here come from the screen.
    EXPECT_EQ(gScenario.vhX[5], 2);
    EXPECT_EQ(gScenario.vhValue[5], 100);
    EXPECT_EQ(gScenario.vhOwner[5], 2);
}
