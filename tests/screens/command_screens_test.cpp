// The battle's command screens run headless on a kit folder: the support mission screen with its
// empty lists in both modes, and the BATTLE REPORT with its roster and map review at 640 and 1024
// wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "campaign/battle_end.h"
#include "campaign/battle_report_screen.h"
#include "gamedata/preferences.h"
#include "gamedata/text_screens.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "screens/hq_menu.h"
#include "screens/map_review.h"
#include "screens/orders_screen.h"
#include "screens/support_mission_screen.h"
#include "screens/unit_roster_screen.h"
#include "shell/button_menus.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

constexpr int kMediumTank = 13;

std::vector<std::string> gLines;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gLines.emplace_back(text);
}
bool Printed(const std::string& part) {
    return std::any_of(gLines.begin(), gLines.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

class CommandScreensTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("commands");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        MakeSmallBattle(2);
        Tank(0, 20, 15, 0);
        Tank(1, 23, 15, 1);
        Tank(2, 21, 15, 0);
        gLines.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    static void Tank(int unit, int x, int y, int side) {
        PlaceTestUnit(unit, x, y, side, kMediumTank);
        UnitRec& u = gUnit[unit];
        std::snprintf(u.name, sizeof u.name, "Tank %d", unit);
        u.speed = 4;
        u.men = 4;
        u.morale = 70;
        u.experience = 70;
        u.isVehicle = 1;
        u.leader = static_cast<int16_t>(unit);
        for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
        gLoc[unit].turretSprite = -1;
        gLoc[unit].sprite = -1;
        gLeader[unit].rally = 90;
        gLeader[unit].unit = static_cast<int16_t>(unit);
    }
    void EndTurn() {
        headless::Key('Q', 'q');
        headless::WaitPresents(1);
        headless::Key('Y', 'y');
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(CommandScreensTest, TheSupportMissionScreenWithItsListsEmpty) {
    headless::WaitForButton(SUPPORT_ID_SWITCH);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("support_mission.png").c_str());
    headless::ClickButton(SUPPORT_ID_EXIT);
    EXPECT_EQ(RunSupportMissionScreen(0, SUPPORT_MODE_BOMBARD), SUPPORT_MISSION_LEFT);
    // Hex picking: EXIT leaves with 2000.
    headless::WaitPresents(2);
    headless::ClickButton(SUPPORT_ID_EXIT);
    EXPECT_EQ(RunSupportMissionScreen(0, SUPPORT_MODE_HEX_PICK), SUPPORT_MISSION_LEFT);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("NO ARTILLERY UNITS AVAILABLE!"));
    EXPECT_TRUE(Printed("Spotting unit is"));
}

TEST_F(CommandScreensTest, TheBattleReportAt640And1024WithRosterAndMapReview) {
    gUnit[1].status = UNIT_STATUS_DESTROYED;
    gUnit[1].cost = 150;
    gUnit[1].casualties = 4;
    gUnit[1].typeCache = 0;
    gLoc[1].side = 1;
    gScenario.vhValue[0] = 50;
    gScenario.vhOwner[0] = 0;
    gScenario.artilleryVp[1] = 7;
    for (int width : {640, 1024}) {
        SCOPED_TRACE(width);
        OpenScreen(width, width * 3 / 4);
        ComputeScreenLayout(1); // as the battle leaves the screen
        ASSERT_NE(gPanes[PANE_SLOT_FULL], nullptr);
        ASSERT_EQ(gBattleQuit, 0);
        gLines.clear();
        headless::WaitForButton(REPORT_ID_PLAYER1);
        headless::WaitPresents(1);
        headless::Shot(
            TestShotPath(("battle_report_" + std::to_string(width) + ".png").c_str()).c_str());
        headless::ClickButton(REPORT_ID_PLAYER2);
        headless::WaitPresents(2);
        headless::Shot(TestShotPath(("roster_" + std::to_string(width) + ".png").c_str()).c_str());
        headless::Key(VK_ESCAPE, 27);
        headless::WaitPresents(2);
        headless::ClickButton(REPORT_ID_VIEW_MAP);
        headless::WaitPresents(2);
        headless::Shot(
            TestShotPath(("map_review_" + std::to_string(width) + ".png").c_str()).c_str());
        headless::Key(VK_ESCAPE, 27);
        headless::WaitPresents(2);
        headless::ClickButton(REPORT_ID_CONTINUE);
        headless::WaitForButton(TEXT_SCREEN_GO_ON);
        headless::ClickButton(TEXT_SCREEN_GO_ON);
        gScenario.turn = 99;
        FinishBattle();
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_EQ(+gScenario.score[0], 200u)
            << "the hex and the destroyed tank; the report adds the 7 overload points";
        EXPECT_EQ(+gScenario.menLostBattle[1], 4);
        EXPECT_EQ(+gScenario.lossesBattle[1][1], 1) << "an AFV";
        EXPECT_TRUE(Printed("BATTLE REPORT"));
        EXPECT_TRUE(Printed("TOTAL SCORE                     207                 0"));
        EXPECT_EQ(+gScenario.battleResult[0], 2);
        EXPECT_EQ(+gScenario.battleResult[1], -2);
        EXPECT_EQ(+gScenario.turn, 99) << "the review put the turn back";
    }
}
