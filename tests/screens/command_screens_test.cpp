// The battle's command screens run headless on a kit folder: the support mission screen with its
// empty lists in both modes, the HQ menu with its way-points and company screens, and the BATTLE
// REPORT with its roster and map review at 640 and 1024 wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "campaign/battle_end.h"
#include "campaign/battle_report_screen.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/text_screens.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "screens/hq_menu.h"
#include "screens/hq_menu_company.h"
#include "screens/hq_menu_waypoints.h"
#include "screens/map_review.h"
#include "screens/orders_screen.h"
#include "screens/support_mission_screen.h"
#include "screens/unit_roster_screen.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

// Texts in the order they were drawn, from every screen since the last clear. A test that compares
// two runs has to clear it in between.
std::vector<std::string> gLines;
// Text hook that stores a copy of each string, so the caller's buffer may be reused after the
// call.
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gLines.emplace_back(text);
}
// Looks for the part inside one drawn string at a time; text that a screen draws in two calls is
// not found as a whole.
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
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the battle would be built on a display that did not open.
        if (HasFatalFailure()) return;
        MakeSmallBattle(2);
        Tank(0, 20, 15, 0);
        Tank(1, 23, 15, 1);
        Tank(2, 21, 15, 0);
        gLines.clear();
        // Set after the base SetUp and the clear, so the recording starts with the test's own
        // screens.
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        // The hook is global and would otherwise go on recording the text of later tests.
        SetTextDrawHook(nullptr);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    // Places a tank and gives it the leader of the same number, linked both ways: the unit names
    // the leader and the leader names the unit.
    static void Tank(int unit, int x, int y, int side) {
        PlaceTestTank(unit, x, y, side);
        UnitRec& u = gUnit[unit];
        u.size = 0;
        u.morale = 70;
        u.leader = static_cast<int16_t>(unit);
        gLeader[unit].rally = 90;
        gLeader[unit].unit = static_cast<int16_t>(unit);
    }
    // Side 1's tank destroyed, side 0 holding a hex, 7 overload points for side 0.
    static void EndedBattle() {
        // The figures add up to the scores expected later: 150 for the destroyed tank and 50 for
        // the held hex make 200, and the report's 7 overload points make 207. The 4 casualties
        // come back as side 1's men lost.
        gUnit[1].status = UNIT_STATUS_DESTROYED;
        gUnit[1].cost = 150;
        gUnit[1].casualties = 4;
        gUnit[1].typeCache = 0;
        gLoc[1].side = 1;
        gScenario.vhValue[0] = 50;
        gScenario.vhOwner[0] = 0;
        gScenario.artilleryVp[1] = 7;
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
    // The headless calls only queue steps. They are played while the screen function below runs
    // its own loop, so the whole script has to be queued before that call, or the screen would
    // wait for input that never comes.
    headless::WaitForButton(SUPPORT_ID_SWITCH);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("support_mission.png").c_str());
    headless::ClickButton(SUPPORT_ID_EXIT);
    EXPECT_EQ(RunSupportMissionScreen(0, SUPPORT_MODE_BOMBARD), SUPPORT_MISSION_LEFT);
    // Hex picking: EXIT leaves with 2000.
    headless::WaitPresents(2);
    headless::ClickButton(SUPPORT_ID_EXIT);
    EXPECT_EQ(RunSupportMissionScreen(0, SUPPORT_MODE_HEX_PICK), SUPPORT_MISSION_LEFT);
    // Zero pending steps shows that the screens used up the whole script and did not leave early.
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("NO ARTILLERY UNITS AVAILABLE!"));
    EXPECT_TRUE(Printed("Spotting unit is"));
}

// Zooming while the bombard menu narrows the map leaves the view as wide as the map again.
TEST_F(CommandScreensTest, TheViewIsWholeAgainAfterZoomingInTheBombardMenu) {
    ComputeScreenLayout(1);
    SetZoomLevel(ZOOM_NORMAL);
    // Taken at normal zoom before the menu opens. The script zooms in once and out once, so the
    // view must end at the same level and the same size.
    const int16_t width = gViewWidth, height = gViewHeight;
    headless::WaitForButton(SUPPORT_ID_ZOOM_IN);
    headless::ClickButton(SUPPORT_ID_ZOOM_IN);
    headless::WaitPresents(3);
    // The next click waits for the buttons to be there again after the zoom has redrawn the
    // screen.
    headless::WaitForButton(SUPPORT_ID_ZOOM_OUT);
    headless::ClickButton(SUPPORT_ID_ZOOM_OUT);
    headless::WaitPresents(3);
    headless::WaitForButton(SUPPORT_ID_EXIT);
    headless::ClickButton(SUPPORT_ID_EXIT);
    EXPECT_EQ(RunSupportMissionScreen(0, SUPPORT_MODE_BOMBARD), SUPPORT_MISSION_LEFT);
    EXPECT_EQ(gZoomLevel, ZOOM_NORMAL);
    EXPECT_EQ(gViewWidth, width);
    EXPECT_EQ(gViewHeight, height);
}

TEST_F(CommandScreensTest, TheBattleReportAt640And1024WithRosterAndMapReview) {
    EndedBattle();
    for (int width : {640, 1024}) {
        SCOPED_TRACE(width);
        // Keeps the 4:3 shape: 640 gives 480 and 1024 gives 768.
        OpenScreen(width, width * 3 / 4);
        ComputeScreenLayout(1); // as the battle leaves the screen
        ASSERT_NE(gPanes[PANE_SLOT_FULL], nullptr);
        ASSERT_EQ(gBattleQuit, 0);
        // Drops the text of the first width, which could otherwise satisfy the checks for the
        // second.
        gLines.clear();
        headless::WaitForButton(REPORT_ID_PLAYER1);
        headless::WaitPresents(1);
        headless::Shot(
            TestShotPath(("battle_report_" + std::to_string(width) + ".png").c_str()).c_str());
        // Opens the roster from the report. Escape closes it, and the frames waited for after each
        // step let the report come back before the next button is clicked.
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
        // A value easy to recognise: the map review changes the turn while it runs and has to
        // restore this one.
        gScenario.turn = 99;
        // Plays the queued script. At the second width it runs on tables this loop has not reset,
        // yet 200 points, 4 men and 1 AFV are expected again, so the figures have to be worked out
        // anew and not added to the old ones.
        FinishBattle();
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_EQ(+gScenario.score[0], 200u)
            << "the hex and the destroyed tank; the report adds the 7 overload points";
        EXPECT_EQ(+gScenario.menLostBattle[1], 4);
        EXPECT_EQ(+gScenario.lossesBattle[1][1], 1) << "an AFV";
        EXPECT_TRUE(Printed("BATTLE REPORT"));
        // Matched with its exact column spacing; 207 is the stored 200 plus the 7 overload points.
        EXPECT_TRUE(Printed("TOTAL SCORE                     207                 0"));
        EXPECT_EQ(+gScenario.battleResult[0], 2);
        EXPECT_EQ(+gScenario.battleResult[1], -2);
        EXPECT_EQ(+gScenario.turn, 99) << "the review put the turn back";
    }
}

// Formation 0 a company of side 0 (its HQ tank 0), formation 1 a platoon under it (tank 2),
// formation 2 another company of side 0 (tank 3).
static void MakeCompanies() {
    const struct {
        int16_t hq;
        uint8_t level;
        const char* name;
    } kForms[] = {{0, 1, "Able"}, {2, 0, "First"}, {3, 1, "Baker"}};
    for (int f = 0; f < 3; ++f) {
        FormationRec& form = gForm[f];
        form.inUse = 1;
        form.side = 0;
        form.number = static_cast<int16_t>(f);
        form.hqUnit = kForms[f].hq;
        form.leaderUnit = kForms[f].hq;
        form.commandLevel = kForms[f].level;
        // Holds a unit number, not a formation number: 0 is tank 0, the HQ of Able, and -1 means
        // no higher HQ.
        form.higherHq = f == 1 ? 0 : -1;
        std::snprintf(form.name, sizeof form.name, "%s", kForms[f].name);
        gUnit[kForms[f].hq].formation = static_cast<int16_t>(f);
    }
    // Keeps side 1's tank out of the three formations set up here.
    gUnit[1].formation = 3;
    // The pair -1, -1 marks an unused way-point, so the end of a chain can be recognised.
    for (auto& chain : gWay)
        for (WaypointRec& w : chain) w = {-1, -1};
}

TEST_F(CommandScreensTest, TheHqMenuSetsWayPointsAndShowsTheCompany) {
    // SetUp places only tanks 0 to 2, and MakeCompanies makes tank 3 the HQ of Baker.
    Tank(3, 24, 20, 0);
    MakeCompanies();
    gCurrentSide = 0;
    headless::WaitForButton(HQ_ID_WAYPOINTS + 0);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("hq_menu.png").c_str());
    // The button ids are a base plus the formation number, so this hands Baker, formation 2, to
    // the computer. Its button then turns into the TO_HUMAN one, which the next step waits for.
    headless::ClickButton(HQ_ID_TO_COMPUTER + 2);
    headless::WaitForButton(HQ_ID_TO_HUMAN + 2); // the page drawn again
    headless::ClickButton(HQ_ID_WAYPOINTS + 0);
    headless::WaitForButton(WAYPOINT_ID_RETURN);
    // From the HQ's hex (20, 15): one hex right, stored; ten rows down onto the map, stored.
    // Each key waits for the frames of the last one's redraw.
    for (int key : {int{'6'}, VK_RETURN, int{'m'}, VK_RETURN}) {
        headless::WaitPresents(6);
        // The first argument is the virtual key and the second the character. They differ only for
        // the letter, whose key code is the upper-case M; for the digit and Return they are equal.
        headless::Key(key == 'm' ? 'M' : key, key);
    }
    headless::WaitPresents(8);
    headless::Shot(TestShotPath("waypoints.png").c_str());
    headless::Key(VK_ESCAPE, 27);
    headless::WaitForButton(HQ_ID_WAYPOINTS + 0); // back in the menu (the ids of both overlap)
    headless::ClickButton(HQ_ID_COMPANY);
    headless::WaitForButton(COMPANY_ID_EXIT);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("company.png").c_str());
    // The company and cross-attachment screens share their ids: each change waits for frames.
    headless::ClickButton(COMPANY_ID_ATTACH);
    headless::WaitPresents(2);
    headless::ClickButton(COMPANY_ID_ATTACH); // under Baker, the only other company
    headless::WaitPresents(3);
    headless::ClickButton(COMPANY_ID_EXIT);
    headless::WaitPresents(2);
    headless::ClickButton(HQ_ID_EXIT);
    gScenario.turn = 0; // the cross-attachment is offered before the battle
    EXPECT_EQ(RunHqMenu(0), 0) << "the company's formation was the last current";
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(+gWay[0][0].x, 21) << gWay[0][0].y;
    EXPECT_EQ(+gWay[0][0].y, 15);
    EXPECT_EQ(+gWay[0][1].x, 21);
    EXPECT_EQ(+gWay[0][1].y, 25);
    // Only two points were stored, so the third must still be unused.
    EXPECT_EQ(+gWay[0][2].x, -1);
    // The 3 is Baker's HQ tank; Baker's formation number is 2.
    EXPECT_EQ(+gForm[1].higherHq, 3) << "the platoon went to Baker";
    EXPECT_EQ(+gFormCon[2], CONTROL_COMPUTER);
    EXPECT_TRUE(Printed("STRUCTURE OF A COMPANY"));
    EXPECT_TRUE(Printed("Platoon Assigned To C Company"));
}

// Calls the rules directly, without a screen or the fixture, so the test has to reset the shared
// tables itself at its start and end.
TEST(HqMenuRules, WayPointsInsideTheBorderOnlyAndTheLeaderFix) {
    ResetGameTables();
    // Columns run from 0 to 39 and rows from 0 to 29, and the outermost hexes are refused. So
    // 38,28 is the last hex accepted, while column 39 and row 29 fail. The way-point number may go
    // up to 124.
    MakeTestMap(40, 30);
    struct Case {
        int n;
        int16_t x, y;
        bool stored;
    } const cases[] = {{0, 5, 5, true},    {124, 38, 28, true}, {0, 0, 5, false},
                       {0, 5, 0, false},   {0, 39, 5, false},   {0, 5, 29, false},
                       {125, 5, 5, false}, {-1, 5, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " at " << c.x << "," << c.y);
        gWay[4][0] = gWay[4][124] = {-1, -1};
        EXPECT_EQ(StoreWaypoint(4, c.n, c.x, c.y), c.stored);
    }
    // MAX_FORMATIONS is the first formation number past the end.
    EXPECT_FALSE(StoreWaypoint(MAX_FORMATIONS, 0, 5, 5));
    // The HQ in slot 2; slot 0 with men takes over and the leaders swap.
    for (int u : {5, 6, 7}) {
        PlaceTestUnit(u, u, 3);
        gUnit[u].formation = 4;
        gUnit[u].men = 3;
        // Leaders 50, 60 and 70 show by their number which unit they came from.
        gUnit[u].leader = static_cast<int16_t>(u * 10);
    }
    gUnit[5].formSlot = 2;
    gUnit[6].formSlot = 0;
    // Unit 6 also sits in slot 0 and has a lower number than unit 7, so a search upwards that
    // ignored the men would pick it.
    gUnit[6].men = 0; // no men: passed over
    gUnit[7].formSlot = 0;
    gForm[4].inUse = 1;
    gForm[4].hqUnit = 5;
    gForm[4].higherHq = -1;
    // Unit 7 becomes the HQ and trades leaders with unit 5: 7 gets 50 and 5 gets 70.
    FixFormationLeader(4);
    EXPECT_EQ(+gForm[4].hqUnit, 7);
    EXPECT_EQ(+gUnit[7].leader, 50);
    EXPECT_EQ(+gUnit[5].leader, 70);
    FixFormationLeader(4); // already in slot 0
    EXPECT_EQ(+gForm[4].hqUnit, 7);
    EXPECT_EQ(CompanyOfFormation(4), -1) << "a platoon without a higher HQ";
    // Unit 7 belongs to formation 4, so looking up the formation of the higher HQ leads back to 4.
    // The value serves only to make that lookup visible.
    gForm[4].higherHq = 7;
    EXPECT_EQ(CompanyOfFormation(4), 4) << "the higher HQ's formation";
    ResetGameTables();
}

// The report's lines, from its title on.
static std::vector<std::string> ReportLines() {
    const auto first = std::find_if(gLines.begin(), gLines.end(), [](const std::string& l) {
        return l.find("BATTLE REPORT") != std::string::npos;
    });
    return {first, gLines.end()};
}

TEST_F(CommandScreensTest, AGameSavedAtTheReportShowsTheSameFiguresWhenLoaded) {
    EndedBattle();
    gScenario.turn = 99;
    auto answerReport = [] {
        // The mouse rests off the buttons in both runs, so no hover help differs between them.
        headless::Move(0, 0);
        headless::ClickButton(REPORT_ID_CONTINUE);
        headless::WaitForButton(TEXT_SCREEN_GO_ON);
        headless::ClickButton(TEXT_SCREEN_GO_ON);
    };
    // Queued before FinishBattle, which shows the report and plays these steps while it runs.
    answerReport();
    FinishBattle();
    const std::vector<std::string> shown = ReportLines();
    ASSERT_FALSE(shown.empty());
    // Set by hand so that the saved game records that it stands at the report.
    gScenario.battlePhase = BATTLE_PHASE_REPORT;
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 5, 0, gGameSaveBlockList), 1) << gSaveFault;
    // Kept in a local because the next battle and the load both overwrite the table.
    const uint32_t score = gScenario.score[0];

    MakeSmallBattle(2); // another game in between
    ASSERT_TRUE(LoadSavedGame(5, 0));
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_REPORT);
    EXPECT_EQ(+gScenario.score[0], score);
    // Without this ReportLines would start at the first run's title and return both reports.
    gLines.clear();
    answerReport();
    // Shows the report from the loaded figures without going through FinishBattle, so the score
    // must still equal the saved one afterwards.
    ShowBattleReport();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(ReportLines(), shown) << "the report of the loaded game";
    EXPECT_EQ(+gScenario.score[0], score) << "showing it again scores nothing";
}
