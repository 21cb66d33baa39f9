// The purchase screens on the headless display over the kit's game folder: a USA force of 1985
// bought through both screens by button id, the unit list's delete buttons, the support modes
// and Max Points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "frontend/template_listing.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/button_menus.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"
#include "tests/fixtures/text_fit.h"

namespace {

// Plays the purchase screens as a user would: a test queues clicks, waits and pictures first, and
// RunPurchaseScreen then works through them until one leaves the screen. The checks afterwards
// read the unit, leader and formation tables and gSpent; where the queue is checked, it must be
// empty, which shows that the script was used up. Text on the screen is checked through a drawing
// hook that collects the strings while a run lasts.
constexpr int USA = 12;
// Ids are reused between the two screens: 2 is the first template on the main one and BUY on the
// formation one, so what a click does depends on the screen that is open.
constexpr int BUY = 2, EXIT_LIST = 4, FIRST_TYPE = 100, FIRST_TEMPLATE = 2;
constexpr int ARMOUR = 1001, INFANTRY = 1003, DONE = 999, MAX_POINTS = 103, SUPPORT = 106;

class PurchaseScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override { paths::SetGameRoot(SharedGameFolder()); }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        RebuildTypeCaches(0);
        // No nation counts as resident, so whatever an earlier test left in the buffer is not
        // taken for the USA file.
        gOobLoaded = -1;
        gScenario.nation[0] = USA;
        gScenario.nation[1] = 13;
        gScenario.month = 6;
        gScenario.year = 85;
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
        gPref[PREF_COUNTRY_EXP] = 1;
        gAllowed = 3000;
        gSpent = 0;
        gAiBuyTag = 0; // a computer purchase of an earlier test may leave its tag
        gAirControl[0] = 2;
        gRandomClockReseedEnabled = 0;
        SeedRandom(11);
    }
    void TearDown() override {
        ResetGameTables();
        RebuildTypeCaches(0);
        gOobLoaded = -1;
        gSupportMode = 0;
        gRandomClockReseedEnabled = 1;
        GameDisplayTest::TearDown();
    }
    static int32_t UnitCosts(int side) {
        int32_t sum = 0;
        // The cast reads the cost as an unsigned 16-bit number, so that a value with its top bit
        // set adds to the sum instead of lowering it.
        for (const UnitRec& u : gUnit)
            if (u.inUse && u.side == side) sum += static_cast<uint16_t>(u.cost);
        return sum;
    }
};

} // namespace

TEST_F(PurchaseScreenTest, AUsForceOf1985BoughtThroughBothScreens) {
    TextFitCheck fit;
    BuyHqFormation(0);
    ASSERT_EQ(CountSideUnits(0), 1);
    const int16_t hq = FindFirstUnitOfSide(0);

    // A group button fills the list, a template button opens the formation screen, and EXIT_LIST
    // returns to the main screen, where the next group is chosen.
    headless::ClickButton(INFANTRY);
    headless::ClickButton(FIRST_TEMPLATE);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("dbg.png").c_str());
    headless::ClickButton(FIRST_TYPE);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("purchase_formation.png").c_str());
    headless::ClickButton(BUY);
    headless::WaitForButton(BUY); // the screen stays for another purchase
    headless::ClickButton(EXIT_LIST);
    headless::ClickButton(ARMOUR);
    headless::WaitPresents(2);
    headless::Move(60, 60); // over the first template: its lead type's picture
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("purchase_main.png").c_str());
    headless::ClickButton(FIRST_TEMPLATE);
    headless::ClickButton(BUY);
    headless::ClickButton(EXIT_LIST);
    headless::ClickButton(DONE);
    EXPECT_TRUE(RunPurchaseScreen(0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    fit.Expect("the purchase screens");

    // The force HQ and the two purchases, infantry and armour, give at least three units in at
    // least three formations.
    EXPECT_GT(CountSideUnits(0), 2);
    EXPECT_GE(CountSideFormations(0), 3);
    EXPECT_EQ(gSpent, UnitCosts(0));
    EXPECT_LE(gSpent, gAllowed);
    EXPECT_EQ(gLeader[hq].rank, 8);
    EXPECT_EQ(gForm[gUnit[hq].formation].commandLevel, 3);
    for (int u = 0; u < MAX_UNITS; ++u) {
        if (!gUnit[u].inUse) continue;
        SCOPED_TRACE(u);
        // A unit's leader has the unit's own number, which is why gLeader is read by unit index
        // here.
        EXPECT_EQ(int{gUnit[u].leader}, u);
        EXPECT_NE(gLeader[u].name[0], 0) << "every leader has a name";
        EXPECT_EQ(gUnit[u].noAutoLoad, 0);
    }
}

TEST_F(PurchaseScreenTest, ExitLeavesWithFalseAndDeletingRefundsButKeepsTheForceHq) {
    gAiBuyTag = 7; // left over from a computer purchase
    BuyHqFormation(0);
    const int16_t hq = FindFirstUnitOfSide(0);
    headless::ClickButton(INFANTRY);
    headless::ClickButton(FIRST_TEMPLATE);
    headless::ClickButton(BUY);
    headless::ClickButton(EXIT_LIST);
    // Leaving this way returns false but undoes nothing: the purchase is still there for the
    // second run.
    headless::ClickButton(MENU_ESCAPE);
    EXPECT_FALSE(RunPurchaseScreen(0));
    const int32_t spentAfterBuy = gSpent;
    ASSERT_GT(CountSideUnits(0), 1);
    DeleteLastFormation(hq); // the force HQ has no delete button and is never deleted
    EXPECT_TRUE(gUnit[hq].inUse);
    EXPECT_EQ(gSpent, spentAfterBuy);
    EXPECT_EQ(gAiBuyTag, 0);

    const int16_t bought = FindNextUnitOfSide(0, hq, 0);
    const int32_t hqCost = gUnit[hq].cost;
    // The bought unit's number is known only after the first run, so the second script is queued
    // here. A delete button's id is 5000 plus the unit number.
    headless::ClickButton(5000 + bought);
    headless::WaitPresents(2);
    headless::ClickButton(DONE);
    EXPECT_TRUE(RunPurchaseScreen(0));
    EXPECT_LT(gSpent, spentAfterBuy);
    // The refund takes off the whole purchase, so the total falls back to the price of the force
    // HQ alone.
    EXPECT_EQ(gSpent, hqCost);
    EXPECT_EQ(CountSideUnits(0), 1);
    EXPECT_EQ(CountSideFormations(0), 1);
}

TEST_F(PurchaseScreenTest, MaxPointsOnceAndTheSupportModesPriceOffMapSupport) {
    gScenario.mission[0] = MISSION_DEFEND;
    headless::ClickButton(MAX_POINTS);
    headless::WaitPresents(2);
    headless::ClickButton(SUPPORT);
    headless::WaitPresents(2);
    headless::ClickButton(DONE);
    EXPECT_TRUE(RunPurchaseScreen(0));
    // One click lifts the 3000 points of SetUp to 26000, and one click on SUPPORT moves the mode
    // from 0 to 1.
    EXPECT_EQ(gAllowed, 26000);
    EXPECT_EQ(gSupportMode, 1);
    EXPECT_EQ(gSupportModeOn, 0) << "the reduction applies only while a list is priced";
}

TEST_F(PurchaseScreenTest, ListsByGroupForEveryPeriod) {
    // No purchase screen runs in this test, so the file is loaded directly before the tables and
    // lists are built from it.
    LoadOobFile(USA);
    int16_t out[OOB_TEMPLATES];
    for (int year : {50, 70, 85, 100}) {
        gScenario.year = static_cast<uint8_t>(year);
        // Which types are available depends on the date, so the table is built again after each
        // change of year.
        BuildAvailableTypeTable(0);
        for (int group = GROUP_ARMOUR; group <= GROUP_MISC; ++group) {
            SCOPED_TRACE(testing::Message() << "year " << year << " group " << group);
            EXPECT_GT(ListPurchaseTemplates(0, group, out), 0);
        }
    }
    // Off-map support only, in a support mode.
    gScenario.year = 85;
    gSupportMode = 2;
    const int n = ListPurchaseTemplates(0, GROUP_ARTILLERY, out);
    // An empty list would let the loop below pass without checking a single template.
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(TemplateIsAllOffMapSupport(out[i])) << out[i];
    gSupportMode = 0;
}

namespace {

std::vector<std::string> gTexts;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gTexts.emplace_back(text);
}
// Compares whole strings, so the expected text must equal one drawing call exactly, spaces
// included.
bool TextShown(const std::string& text) {
    return std::find(gTexts.begin(), gTexts.end(), text) != gTexts.end();
}

} // namespace

// The unit list marks a bought unit "s" only while a campaign buys its support; "Encyclopaedia"
// opens the encyclopaedia and comes back to the purchase.
TEST_F(PurchaseScreenTest, TheUnitListsMarksAndTheEncyclopaedia) {
    constexpr int ENCYCLOPAEDIA = 102, ENCYCLOPAEDIA_EXIT = 199;
    BuyHqFormation(0);
    headless::ClickButton(INFANTRY);
    headless::ClickButton(FIRST_TEMPLATE);
    headless::ClickButton(BUY);
    headless::ClickButton(EXIT_LIST);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("purchase_encyclopaedia_button.png").c_str());
    headless::ClickButton(ENCYCLOPAEDIA);
    // The exit button belongs to the encyclopaedia, so its click is held back until that screen is
    // up.
    headless::WaitForButton(ENCYCLOPAEDIA_EXIT);
    headless::WaitPresents(2);
    headless::ClickButton(ENCYCLOPAEDIA_EXIT);
    headless::ClickButton(DONE);
    gTexts.clear();
    SetTextDrawHook(RecordText);
    EXPECT_TRUE(RunPurchaseScreen(0));
    // The hook comes off before the first ASSERT, which could end the test early and leave it set
    // for the next one.
    SetTextDrawHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    const int16_t bought = FindNextUnitOfSide(0, FindFirstUnitOfSide(0), 0);
    ASSERT_GE(bought, 0);
    const UnitRec& u = gUnit[bought];
    ASSERT_EQ(+u.core, 0);
    const std::string letter = GetFormationLetter(u.formation);
    // Both forms put four characters after a one-letter formation mark's start, counting the
    // letter: "A>  " and "As> ". The "s" takes the place of a space, so the name, cut to 15
    // characters, begins in the same column.
    const std::string plain = letter + ">  " + std::string(u.name).substr(0, 15);
    const std::string marked = letter + "s> " + std::string(u.name).substr(0, 15);
    EXPECT_TRUE(TextShown(plain)) << "outside a campaign no mark";
    EXPECT_FALSE(TextShown(marked));

    // In a campaign's support purchase the same unit carries the mark.
    gCamp = 2;
    // The unit from the first run is still there, so this run only opens and closes the screen.
    // The texts are cleared next because the plain form was drawn before and must now be absent.
    headless::ClickButton(DONE);
    gTexts.clear();
    SetTextDrawHook(RecordText);
    EXPECT_TRUE(RunPurchaseScreen(0));
    SetTextDrawHook(nullptr);
    gCamp = 0;
    EXPECT_TRUE(TextShown(marked));
    EXPECT_FALSE(TextShown(plain));
}
