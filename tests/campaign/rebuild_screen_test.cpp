// The rebuild screen driven through the headless backend by button id: 26 core units on two pages,
// the fix cost shown and charged, the timed objectives, Expand Core, the encyclopaedia and what
// leaving does to an abandoned tank.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "campaign/rebuild_screen.h"
#include "campaign/refit.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/oob_file.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/backend/headless.h"
#include "shell/button_menus.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace {

// What the screen showed at a present.
struct PageRec {
    int rows;         // rows 1.. in a run
    bool next, first; // the page buttons
    std::string caption2, timed;
    bool operator==(const PageRec&) const = default;
};
std::vector<PageRec> gPages;

// Runs through gPresentHook, so it samples the menus while RunRebuildScreen is still busy. With no
// active menus it records nothing.
void ReadPage(int) {
    if (!gActiveMenus) return;
    // The row count may run to REBUILD_ROWS + 1, so a page with one row too many fails the tests'
    // equality check instead of being cut to the right number.
    PageRec p{};
    while (p.rows < REBUILD_ROWS + 1 && FindButton(gActiveMenus, p.rows + 1)) ++p.rows;
    p.next = FindButton(gActiveMenus, REBUILD_NEXT_PAGE);
    p.first = FindButton(gActiveMenus, REBUILD_FIRST_PAGE);
    // Button 2 is the second row. A page with a single row has no such button, and its caption is
    // recorded as empty.
    const ButtonRec* b = FindButton(gActiveMenus, 2);
    p.caption2 = b ? b->caption : "";
    const ButtonRec* t = FindButton(gActiveMenus, REBUILD_TIMED);
    p.timed = t ? t->caption : "";
    // Only the newest record is compared: repeated presents of an unchanged page collapse into one
    // entry, but going back to an earlier page adds a new one.
    if (gPages.empty() || !(gPages.back() == p)) gPages.push_back(p);
}

// Spends 100 rebuild points on the purchase of Expand Core.
bool SpendOnExpansion(const char* call, int side) {
    // Each call is logged with the points allowed at that moment, and each is answered true. Only
    // the purchase adds to gSpent.
    gAnswered.push_back({call, side, gAllowed});
    if (std::string(call) == "RunPurchaseScreen") gSpent += 100;
    return true;
}

// Sets up side 0 and side 1 of a generated campaign on top of the menu fixture and records the
// pages shown. A test adds units with MakeForce, queues its clicks, and then calls
// RunRebuildScreen, which works through them.
class RebuildScreenTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // tested here before going on.
        if (HasFatalFailure()) return;
        // -1 is neither nation's number, so a later value of 44 must come from a load made during
        // the test.
        gOobLoaded = -1;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.month = 6;
        gScenario.year = 85;
        gCampNum = CAMPAIGN_GENERATED;
        gForm[0].inUse = 1;
        gForm[0].side = 0;
        gForm[0].higherHq = gForm[0].hqUnit = gForm[0].leaderUnit = -1;
        gAnswered.clear();
        gPresentHook = ReadPage;
    }
    void TearDown() override {
        // Both hooks are cleared before the base tears down, so a later test does not inherit
        // them. The answer hook is set by one test only but cleared for each.
        gPresentHook = nullptr;
        gBattleAnswerHook = nullptr;
        MenuScreenTest::TearDown();
    }
    // n core units of side 0 of the first tank type of the kit's U.S. Army file.
    void MakeForce(int n) {
        // The position wraps after 20 units (unit 20 gets 1 again, unit 25 gets 6), while formSlot
        // stays distinct.
        for (int u = 0; u < n; ++u) {
            PlaceTestUnit(u, 3, 1 + u % 20, 0, 0);
            UnitRec& unit = gUnit[u];
            unit.oobNation = 12;
            // Tries the types from 1 up until one leaves a wreck, has men and is no off-map unit.
            // If none fits, the unit keeps type 249, the last one tried.
            for (int16_t t = 1; t < 250; ++t) {
                unit.oobIndex = t;
                InitUnitFromType(static_cast<int16_t>(u), 1, 1);
                if (unit.leavesWreck && unit.men > 0 && !unit.offMapSupport) break;
            }
            // Set after the search, so that nothing InitUnitFromType writes to these fields can
            // remain.
            unit.inUse = 1;
            unit.core = 1;
            unit.side = 0;
            unit.formation = 0;
            unit.formSlot = static_cast<uint8_t>(u);
        }
        CountSideUnits(-1);
    }
};

} // namespace

TEST_F(RebuildScreenTest, TwentySixUnitsPageByTwentyFiveAndARowShowsItsFixCost) {
    MakeForce(26);
    // Damage 7 shows a cost of 4, half rounded up, though the repair itself charges 3.
    gUnit[1].damage = 7;
    gUnit[1].cost = 100;
    gScenario.timedValue = 30;
    // gPages outlives a test and SetUp does not empty it. The indexes used below need it to start
    // with this screen's first page.
    gPages.clear();
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("rebuild-first-page.png").c_str());
    headless::ClickButton(REBUILD_NEXT_PAGE);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("rebuild-second-page.png").c_str());
    headless::ClickButton(REBUILD_FIRST_PAGE);
    headless::WaitPresents(3);
    headless::ClickButton(2); // Fix mode: row 2 is unit 1
    headless::WaitPresents(3);
    headless::ClickButton(REBUILD_TIMED);
    headless::WaitPresents(3);
    headless::ClickButton(REBUILD_CONTINUE);
    // With no points at the start, the repair of unit 1 can only be paid from the award the screen
    // gives first.
    gMoney = 0;
    RunRebuildScreen(0);
    // Nothing left in the queue means the screen stayed open through each click up to CONTINUE.
    EXPECT_EQ(headless::PendingSteps(), 0);
    // The pages in the order they were shown (a page seen again is not listed again).
    ASSERT_GE(gPages.size(), 4u);
    const PageRec& first = gPages[0];
    EXPECT_EQ(first.rows, REBUILD_ROWS);
    EXPECT_TRUE(first.next);
    EXPECT_FALSE(first.first);
    EXPECT_NE(first.caption2.find("Fix Cost   4"), std::string::npos) << first.caption2;
    EXPECT_EQ(first.timed, "Timed Objectives - 30");
    const PageRec& second = gPages[1];
    EXPECT_EQ(second.rows, 1);
    EXPECT_FALSE(second.next);
    EXPECT_TRUE(second.first);
    const PageRec& last = gPages.back();
    EXPECT_NE(last.caption2.find("Fix Cost   0"), std::string::npos) << last.caption2;
    EXPECT_EQ(last.timed, "Timed Objectives OFF");
    // The unary plus makes an int of the field, so the macro compares a value and does not bind to
    // the field itself.
    EXPECT_EQ(+gUnit[1].damage, 0);
    EXPECT_EQ(+gScenario.timedValue, 0);
}

TEST_F(RebuildScreenTest, ExpandCoreSpendsThePointsAndLeavingRefitsAnAbandonedTankOffTheMap) {
    MakeForce(3);
    UnitRec& tank = gUnit[2];
    tank.status = UNIT_STATUS_ABANDONED;
    tank.damage = 20;
    tank.men = 0;
    // Emptied so that the rounds found at the end can only have come from the refit.
    std::memset(tank.ammo, 0, sizeof tank.ammo);
    const UnitTypeRec* type = UnitTypeOf(2);
    ASSERT_NE(type, nullptr);
    gBattleAnswerHook = SpendOnExpansion;
    gScenario.battleResult[0] = BATTLE_RESULT_DRAW;
    headless::WaitPresents(3);
    headless::ClickButton(REBUILD_EXPAND_CORE);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("rebuild-after-expansion.png").c_str());
    headless::ClickButton(REBUILD_CONTINUE);
    gMoney = 500;
    RunRebuildScreen(0);
    // Fatal, because the sum below holds only for exactly one purchase of 100: 500 + 250 - 100 =
    // 650.
    ASSERT_EQ(Answered("RunPurchaseScreen").size(), 1u);
    // The award for a draw (at least 150, + 100) came first; the purchase spent 100 of it.
    EXPECT_EQ(gMoney, 500 + 250 - 100);
    EXPECT_EQ(gExpandCore, 0);
    EXPECT_EQ(gPurchaseNoExit, 0);
    EXPECT_EQ(+gLoc[2].x, -1) << "an unrepaired abandoned tank stays off the map";
    EXPECT_EQ(+tank.status, UNIT_STATUS_ABANDONED);
    EXPECT_EQ(+tank.damage, 20);
    EXPECT_EQ(+tank.ammo[0][AMMO_HE], type->ammo[0][0]) << "but has its type's rounds again";
    EXPECT_EQ(+tank.ammo[0][AMMO_AP], type->ammo[0][1]);
    EXPECT_EQ(+gUnit[0].unloadMark, 1) << "the core units are marked";
}

TEST_F(RebuildScreenTest, PlayerTwoOfAPbemCampaignKeepsHisPointsAndFileAndCannotChangeTheTimer) {
    gCampNum = CAMPAIGN_PBEM;
    gScenario.timedValue = 9;
    // Player two's points lie in gMoney2[1]. gMoney starts at 0, so the 650 expected at the end
    // shows that the 400 were taken from there and written back with the award.
    gMoney2[1] = 400;
    gMoney = 0;
    headless::WaitPresents(3);
    headless::ClickButton(REBUILD_TIMED_PLAYER2);
    headless::WaitPresents(3);
    headless::ClickButton(REBUILD_ENCYCLOPAEDIA);
    // The encyclopaedia has to be open before its EXIT is clicked.
    headless::WaitForButton(102);
    headless::WaitPresents(3);
    headless::ClickButton(199); // the encyclopaedia's EXIT
    headless::WaitPresents(5);
    headless::ClickButton(REBUILD_CONTINUE);
    RunRebuildScreen(1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(+gScenario.timedValue, 9);
    EXPECT_EQ(gOobLoaded, 44) << "side 1's file, not the one the encyclopaedia gave back";
    EXPECT_EQ(gMoney2[1], 400 + 250) << "his points, stored back";
}

TEST_F(RebuildScreenTest, TheScreenAt1024) {
    // The fixture has already opened a screen, so its surfaces are released before the larger one
    // is opened.
    ReleaseScreenSurfaces();
    OpenScreen(1024, 768);
    MakeForce(3);
    gPages.clear();
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("rebuild-1024.png").c_str());
    headless::ClickButton(REBUILD_CONTINUE);
    RunRebuildScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_FALSE(gPages.empty());
    EXPECT_EQ(gPages.back().rows, 3);
}
