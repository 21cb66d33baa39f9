// The deployment screen run headless on a kit folder: the zone line is dark, a click places the
// current unit inside the zone and is refused past the line, Shift stacks, "a" lays the formation
// in its shape, "e" digs in, "l" loads onto a truck, four minefield adds on the build screen give
// strength 40 and picture 1429, and "q" leaves. The deployed state is saved and read back whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/save_container.h"
#include "gamedata/transport_loading.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "screens/assign_hq_screen.h"
#include "screens/build_screen.h"
#include "screens/deployment_prompts.h"
#include "screens/deployment_screen.h"
#include "screens/deployment_zone.h"
#include "screens/load_screen.h"
#include "screens/obstacle_building.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

std::vector<std::string> gLines;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gLines.emplace_back(text);
}
bool Printed(const char* part) {
    return std::any_of(gLines.begin(), gLines.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

bool gLineSeenDark = false;
void WatchLine() {
    if (gMaxX == 40 && TestHex(20, 0).mark == 1 && TestHex(20, 29).mark == 1) gLineSeenDark = true;
}

constexpr int kInfantry = 1, kTruck = 27;
constexpr int16_t kQuit = 21;

class DeploymentScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("deploy");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        MakeSmallBattle(0);
        gScenario.mission[0] = MISSION_DEFEND; // line at column 20, home edge 0
        gScenario.homeEdge[0] = 0;
        gMineBuy2[0] = 5;
        gForm[0].inUse = 1;
        gForm[0].hqUnit = 0;
        for (int i = 0; i < 4; ++i) {
            PlaceTestUnit(i, -1, -1, 0, kInfantry);
            gUnit[i].formSlot = static_cast<uint8_t>(i);
            gUnit[i].men = 8;
            gLoc[i].sprite = gLoc[i].turretSprite = -1;
        }
        gForm[1].inUse = 1;
        gForm[1].hqUnit = 4;
        PlaceTestUnit(4, 15, 14, 0, kTruck);
        gUnit[4].formation = 1;
        gUnit[4].carryCapacity = 12;
        gUnit[4].isVehicle = 1;
        gUnit[4].leavesWreck = 1;
        gLoc[4].sprite = gLoc[4].turretSprite = -1;
        EnableShiftOption();
        gLines.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        headless::SetKeyDown(VK_SHIFT, false);
        ResetGameTables();
        MakeTestMap();
        GameDisplayTest::TearDown();
    }
    // The frame point of a hex's centre in a view centred as the screen centres it.
    static void HexPoint(int cx, int cy, int x, int y, int* px, int* py) {
        ComputeScreenLayout(1);
        CentreViewOnHex(cx, cy, 0, 0);
        for (int i = 0; i < gViewWidth + 2; ++i)
            for (int j = 0; j < gViewHeight + 2; ++j) {
                int16_t hx, hy;
                if (!ViewCellToHex(i, j, &hx, &hy) || hx != x || hy != y) continue;
                HexCentreToScreen(i, j, px, py);
                *px += gPaneRects[PANE_SLOT_MAP].x0;
                *py += gPaneRects[PANE_SLOT_MAP].y0;
                return;
            }
        *px = *py = -1;
    }
    void ClickHex(int cx, int cy, int x, int y) {
        int px, py;
        HexPoint(cx, cy, x, y, &px, &py);
        ASSERT_GE(px, 0) << x << "," << y;
        headless::Click(px, py);
        headless::WaitPresents(10); // past the redraw, which drops clicks
    }
    void Key(char c) {
        headless::Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, c);
        headless::WaitPresents(5);
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(DeploymentScreenTest, PlaceStackFormDigLoadMineAndSaveTheDeployment) {
    SetZoomLevel(ZOOM_NORMAL);
    gTerId[HexIndex(19, 17)] = 40;
    headless::SetFrameHook(WatchLine);
    // Units off the map: the view opens on the map's centre.
    headless::WaitForButton(kQuit);
    ClickHex(20, 15, 18, 15); // unit 0 placed, unit 1 current
    ClickHex(20, 15, 22, 15); // past the line: refused
    ClickHex(20, 15, 20, 15); // on the line: refused
    ClickHex(20, 15, 19, 17); // water, for a unit that cannot swim: refused
    ClickHex(20, 15, 17, 12); // unit 1 placed
    headless::Shot(TestShotPath("deploy_placed.png").c_str());
    headless::Key('Q', 'q');
    RunDeploymentScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    headless::SetFrameHook(nullptr);
    EXPECT_TRUE(gLineSeenDark);
    EXPECT_EQ(int{gLoc[0].x}, 18);
    EXPECT_EQ(int{gLoc[0].y}, 15);
    EXPECT_EQ(int{gLoc[1].x}, 17);
    EXPECT_EQ(int{gLoc[1].y}, 12);
    EXPECT_EQ(int{gLoc[2].x}, -1); // no refused click placed it

    // Shift held: a click on unit 1's hex stacks the current unit (unit 0) there.
    headless::SetKeyDown(VK_SHIFT, true);
    headless::WaitForButton(kQuit);
    ClickHex(18, 15, 17, 12);
    headless::Key('Q', 'q');
    RunDeploymentScreen(0);
    headless::SetKeyDown(VK_SHIFT, false);
    EXPECT_EQ(int{gLoc[0].x}, 17);
    EXPECT_EQ(int{gLoc[0].y}, 12);
    EXPECT_EQ(int{gLoc[1].x}, 17);

    // The formation around the cursor (unit 0's hex), dug in; then unit 0 boards the truck and
    // four minefield steps go on (16, 16).
    headless::WaitForButton(kQuit);
    Key('a');
    Key('e');
    Key('l');
    ClickHex(17, 12, 15, 14); // the truck
    Key('x');
    ClickHex(17, 12, 16, 16);
    for (int i = 0; i < 4; ++i) Key('a');
    headless::Shot(TestShotPath("deploy_build.png").c_str());
    Key('q'); // the build screen
    headless::Shot(TestShotPath("deploy_done.png").c_str());
    headless::Key('Q', 'q');
    RunDeploymentScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(IsInDeploymentZone(0, gLoc[i].x, false));
        EXPECT_EQ(HexDistance(gLoc[i].x, gLoc[i].y, 17, 12) <= 2, true);
        EXPECT_EQ(gUnit[i].dugIn, 1);
    }
    EXPECT_EQ(int{gUnit[0].carrier}, 4);
    EXPECT_EQ(int{gUnit[4].loadLink}, 0);
    const int16_t mine = FindObstacleAt(LOC_MINE_FIRST, LOC_MINE_LAST, 16, 16);
    ASSERT_GE(mine, 0);
    EXPECT_EQ(int{gLoc[mine].turretFacing}, 40);
    EXPECT_EQ(int{gLoc[mine].sprite}, 1429);
    EXPECT_EQ(int{gMineBuy2[0]}, 1);
    EXPECT_EQ(gMine[HexIndex(16, 16)], 1);

    // Saved and read back: the same places, facings, dig-in, foxholes, obstacles and points.
    static MapObjectRec locs[LOC_MINE_LAST + 1];
    static UnitRec units[8];
    std::memcpy(locs, gLoc, sizeof locs);
    std::memcpy(units, gUnit, sizeof units);
    const int16_t points = gMineBuy2[0];
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 7, 0, gGameSaveBlockList), 1) << gSaveFault;
    std::memset(gLoc, 0, sizeof locs);
    std::memset(gUnit, 0, sizeof units);
    gMineBuy2[0] = 0;
    gMine[HexIndex(16, 16)] = 0;
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 7, 0, gGameSaveBlockList), 1) << gSaveFault;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(int{gLoc[i].x}, int{locs[i].x});
        EXPECT_EQ(int{gLoc[i].y}, int{locs[i].y});
        EXPECT_EQ(int{gLoc[i].hullFacing}, int{locs[i].hullFacing});
        EXPECT_EQ(gUnit[i].dugIn, units[i].dugIn);
        EXPECT_EQ(int{gUnit[i].carrier}, int{units[i].carrier});
        const int hole = LOC_FOXHOLE_FIRST + i;
        EXPECT_EQ(int{gLoc[hole].x}, int{locs[hole].x});
        EXPECT_EQ(int{gLoc[hole].sprite}, int{locs[hole].sprite});
    }
    EXPECT_EQ(std::memcmp(&gLoc[mine], &locs[mine], sizeof(MapObjectRec)), 0);
    EXPECT_EQ(int{gMineBuy2[0]}, int{points});
    EXPECT_EQ(gMine[HexIndex(16, 16)], 1);
}

// In a battle turn the load screen refuses a truck two hexes away and the unit itself, with their
// messages, and stays open until "q"; a carrier with passengers puts them down without a screen.
TEST_F(DeploymentScreenTest, TheLoadScreenRefusesWithItsMessagesAndUnloadsACarrier) {
    SetZoomLevel(ZOOM_NORMAL);
    gScenario.turn = 1;
    gCurrentSide = 0;
    for (int i = 0; i < 4; ++i) gLoc[i].x = gLoc[i].y = 15;
    gLoc[4].x = 17; // the truck, two hexes east
    gLoc[4].y = 15;
    EXPECT_EQ(RunLoadScreen(-1), -1);
    headless::WaitForButton(5);
    ClickHex(15, 15, 17, 15);
    ClickHex(15, 15, 15, 15);
    headless::Key('Q', 'q');
    EXPECT_EQ(RunLoadScreen(0), 0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("IS TOO FAR AWAY"));
    EXPECT_TRUE(Printed("<<<CAN'T LOAD SELF>>>"));
    EXPECT_LT(+gUnit[0].carrier, 0);

    gScenario.turn = 0; // in deployment any distance loads; the screen returns the carrier
    headless::WaitForButton(5);
    ClickHex(15, 15, 17, 15);
    const int16_t r = RunLoadScreen(0);
    EXPECT_EQ(+r, 4);
    EXPECT_EQ(+gUnit[0].carrier, 4);
    EXPECT_EQ(RunLoadScreen(4), 0) << "the carrier puts its passenger down";
    EXPECT_LT(+gUnit[0].carrier, 0);
    EXPECT_EQ(+gLoc[0].x, 17);

    gUnit[1].status = UNIT_STATUS_RETREATING;
    EXPECT_EQ(RunLoadScreen(1), 1);
    EXPECT_TRUE(Printed("IS FLEEING"));
}

// A new HQ: the formation's HQ unit and support units are refused with their messages; a core unit
// joins only a core formation; a unit that joins takes the next slot.
TEST_F(DeploymentScreenTest, ANewHqRefusesHqAndSupportUnitsAndKeepsCoreUnitsCore) {
    gCurrentSide = 0;
    gForm[0].commandLevel = 1;
    RunAssignHqScreen(0); // unit 0 heads formation 0
    EXPECT_TRUE(Printed("Company HQ units may not"));
    gForm[1].core = 2;
    RunAssignHqScreen(4);
    EXPECT_TRUE(Printed("Support units may not"));
    EXPECT_EQ(+gUnit[4].formation, 1);

    for (int i = 0; i < 5; ++i) gLoc[i].x = gLoc[i].y = 5;
    gUnit[1].core = 1;
    EXPECT_FALSE(AssignUnitToFormationOf(1, 4)) << "a core unit into a support formation";
    gUnit[1].core = 0;
    EXPECT_TRUE(AssignUnitToFormationOf(1, 4));
    EXPECT_EQ(+gUnit[1].formation, 1);
    EXPECT_EQ(+gUnit[1].formSlot, 1); // after the truck
    EXPECT_FALSE(AssignUnitToFormationOf(1, 4)) << "already in that formation";
}

TEST(DeploymentPrompts, AnswersAreHeldToTheirRanges) {
    struct Case {
        int16_t (*rule)(int16_t, int16_t);
        int16_t answer, current, expected;
    };
    const int32_t width = gMaxX;
    gMaxX = 160;
    const Case cases[] = {
        {GameLengthFromAnswer, 0, 7, 1},
        {GameLengthFromAnswer, 300, 7, 90},
        {GameLengthFromAnswer, 45, 7, 45},
        {GameLengthFromAnswer, PROMPT_CANCELLED, 7, 7},
        {GameLengthFromAnswer, -5, 7, 1},
        {VisibilityFromAnswer, 120, 30, 90},
        {VisibilityFromAnswer, 0, 30, 0},
        {VisibilityFromAnswer, PROMPT_CANCELLED, 30, 30},
        {MapIdFromAnswer, 251, 3, 250},
        {MapIdFromAnswer, -1, 3, 0},
        {MapIdFromAnswer, PROMPT_CANCELLED, 3, 3},
        {DeployLineFromAnswer, 30, 0, 30},
        {DeployLineFromAnswer, 500, 0, 159},
        {DeployLineFromAnswer, -1, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " from " << c.current);
        EXPECT_EQ(c.rule(c.answer, c.current), c.expected);
    }
    EXPECT_EQ(RiverWidthFromAnswer(PROMPT_CANCELLED), 0);
    EXPECT_EQ(RiverWidthFromAnswer(12), 9);
    EXPECT_EQ(RiverWidthFromAnswer(-3), 0);
    EXPECT_EQ(RiverWidthFromAnswer(4), 4);
    gMaxX = width;
}

TEST(BuildZone, HalfTheMapOrTheLinkedLineHeldToFiveFromTheEdges) {
    const int32_t width = gMaxX;
    gMaxX = 160;
    gScenario.homeEdge[1] = 1;
    EXPECT_FALSE(IsInBuildZone(1, 79));
    EXPECT_TRUE(IsInBuildZone(1, 80));
    gCampNum = 3;
    gScenario.deployLine[1] = 30;
    EXPECT_EQ(BuildLine(1), 30);
    EXPECT_TRUE(IsInBuildZone(1, 30));
    gScenario.deployLine[1] = 2;
    EXPECT_EQ(BuildLine(1), 5);
    gCampNum = 0;
    gScenario.deployLine[1] = 0;
    gScenario.homeEdge[1] = 0;
    gMaxX = width;
}

namespace {

// Unit 0 on (10, 15) facing east: the hexes ahead of it lit and those behind it dark in one frame.
bool gArcSeen = false;
int gArcFrames = 0;
void WatchArc() {
    if (TestHex(14, 15).mark == 0 && TestHex(6, 15).mark == 1) gArcSeen = true;
    if (++gArcFrames > 20000) headless::ThrowingExitHook(98); // a screen that never ends
}

} // namespace

// "v" shows the area the current unit sees the way it faces, not all round it.
TEST_F(DeploymentScreenTest, VShowsTheArcTheUnitFaces) {
    SetZoomLevel(ZOOM_NORMAL);
    gLoc[0].x = 10;
    gLoc[0].y = 15;
    gUnit[0].hullAngle = gUnit[0].turretAngle = 0; // east
    gArcSeen = false;
    gArcFrames = 0;
    headless::SetFrameHook(WatchArc);
    headless::Move(300, 200); // on the map, away from the edges that scroll it
    headless::WaitForButton(kQuit);
    headless::WaitPresents(5);
    Key('v');
    headless::Key('Q', 'q');
    RunDeploymentScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(gArcSeen);
}

// The commands the orders screen shares answer here too: "p" and "n" step through the units,
// "5" switches the labels, "+" zooms in.
TEST_F(DeploymentScreenTest, TheSharedCommandsStepZoomAndSwitchHere) {
    SetZoomLevel(ZOOM_NORMAL);
    const uint8_t labels = gShowUnitLabels;
    headless::Move(300, 200); // on the map, away from the edges that scroll it
    headless::WaitForButton(kQuit);
    for (char key : {'n', 'p', 'n', 'n', '5'}) Key(key); // units 1, 0, 1, 2
    ClickHex(20, 15, 18, 15);                            // unit 2 placed
    headless::Key(0xBB, '+');
    headless::WaitPresents(5);
    headless::Key('Q', 'q');
    RunDeploymentScreen(0);
    const uint8_t labelsAfter = gShowUnitLabels;
    gShowUnitLabels = labels;
    const int16_t zoom = gZoomLevel;
    SetZoomLevel(ZOOM_NORMAL);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(int{gLoc[2].x}, 18);
    EXPECT_EQ(int{gLoc[2].y}, 15);
    EXPECT_EQ(int{gLoc[0].x}, -1);
    EXPECT_EQ(int{gLoc[1].x}, -1);
    EXPECT_NE(labelsAfter, labels);
    EXPECT_EQ(zoom, ZOOM_NORMAL + 1);
}
