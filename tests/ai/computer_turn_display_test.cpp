// The computer's turn against a person, drawn headless in the kit's art: its movers are shown
// step by step, and the keys z, s, m, y, o and a pressed while it moves change their settings
// without stopping the turn. A picture of the map after the turn is written to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ai/computer_moves.h"
#include "ai/computer_player.h"
#include "ai/computer_turn_keys.h"
#include "battle/battle_driver.h"
#include "battle/start_lines.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "tests/ai/computer_sides.h"
#include "tests/ai/kit_display_fixture.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/kit_palette.h"
#include "tests/maps/generator_fixture.h"

namespace {

int gFrames = 0;

void CountFrame() {
    ++gFrames;
}

class ComputerTurnDisplay : public KitDisplayTest {
protected:
    void TearDown() override {
        headless::SetFrameHook(nullptr);
        KitDisplayTest::TearDown();
    }
};

} // namespace

TEST_F(ComputerTurnDisplay, AgainstAPersonTheMoversShowAndTheKeysAreObeyed) {
    GenerateTestMap({62, 50, 40, -1, 6, 4});
    gScenario.visibility = 30;
    SeedRandom(6);
    // Both bought and deployed by the computer.
    BuyComputerSides({MISSION_DEFEND, MISSION_ASSAULT, 2500, 2500, 20});
    PlaceVictoryHexes();
    DeployComputerSide(0);
    DeployComputerSide(1);
    gControlMode = CONTROL_P2_COMPUTER; // a person plays side 0
    gScenario.turn = 7;
    for (int i = 0; i < MAX_UNITS; ++i) gLoc[i].hidden = 0;
    MapObjectRec before[MAX_UNITS];
    std::copy(gLoc, gLoc + MAX_UNITS, before);

    gPref[PREF_ANIMATION] = 1;
    gPref[PREF_SOUND] = 1;
    gPref[PREF_OBJ_FLAGS] = 0;
    gPref[PREF_DELAY] = 0;
    gSmoothMove = 1;
    SetZoomLevel(2);
    gComputerTurnInterrupt = 0;
    for (char key : {'z', 's', 'm', 'y', 'o', 'a'}) {
        headless::WaitPresents(3);
        headless::Key(key >= 'a' ? key - 'a' + 'A' : key, key);
    }
    gFrames = 0;
    headless::SetFrameHook(CountFrame);
    RunComputerTurn(1);
    headless::SetFrameHook(nullptr);

    EXPECT_EQ(headless::PendingSteps(), 0) << "every key was read during the turn";
    EXPECT_EQ(gZoomLevel, 3);
    EXPECT_EQ(gPref[PREF_SOUND], 0);
    EXPECT_EQ(gSmoothMove, 0);
    EXPECT_EQ(gPref[PREF_DELAY], 1);
    EXPECT_EQ(gPref[PREF_OBJ_FLAGS], 1);
    EXPECT_EQ(gPref[PREF_ANIMATION], 0);
    EXPECT_EQ(gComputerTurnInterrupt, 0) << "none of these keys stops the battle";
    int moved = 0, humanMoved = 0, mover = -1;
    for (int i = 0; i < MAX_UNITS; ++i) {
        if (!gUnit[i].inUse || before[i].x < 0) continue;
        const bool m = gLoc[i].x != before[i].x || gLoc[i].y != before[i].y;
        (gUnit[i].side == 1 ? moved : humanMoved) += m;
        if (m && gUnit[i].side == 1 && gLoc[i].x >= 0) mover = i;
    }
    EXPECT_GT(moved, 3) << "the computer's side moved";
    EXPECT_EQ(humanMoved, 0) << "the person's units are not the computer's";
    EXPECT_GT(gFrames, 20) << "its moves were drawn as they happened";

    ASSERT_GE(mover, 0);
    SetZoomLevel(1);
    CentreViewOnHex(gLoc[mover].x, gLoc[mover].y, 0, 1);
    RedrawMapView(1, 0);
    const std::string png = std::string(KORVAN_BINARY_DIR) + "/tests/ai/computer_turn_movers.png";
    EXPECT_TRUE(headless::WriteLastFramePng(png.c_str()));
}

TEST_F(ComputerTurnDisplay, TheWaypointChainsAreDrawnAndTheLastOneCounted) {
    MakeTestMap(40, 30);
    for (int f = 0; f < 2; ++f) {
        gForm[f].inUse = 1;
        gForm[f].side = 0;
        gForm[f].hqUnit = static_cast<int16_t>(f);
        gUnit[f].inUse = 1;
        gUnit[f].carrier = -1;
        gLoc[f].x = 5;
        gLoc[f].y = static_cast<int16_t>(5 + 10 * f);
        for (WaypointRec& w : gWay[f]) w = {-1, -1};
    }
    gUnitCount = 2;
    gWay[0][0] = {10, 5};
    gWay[0][1] = {15, 8};
    gWay[0][3] = {20, 10}; // 2 unset: passed over
    gWay[1][0] = {12, 15};
    SetZoomLevel(1);
    EXPECT_EQ(DrawFormationWaypoints(10, 8, 0), 4);
    int own = 0, width = 0, height = 0;
    for (uint8_t c : headless::LastFrame(&width, &height)) own += c == 14;
    EXPECT_GT(own, 20) << "the formation's chain in colour 14";
    EXPECT_EQ(DrawFormationWaypoints(10, 8, 1), 1);
    gWay[1][0] = {0, 15}; // the map's first column is no way-point
    EXPECT_EQ(DrawFormationWaypoints(10, 8, 1), 0);
}

namespace {

int16_t gFirstViewX = -1, gFirstViewY = -1, gFirstViewWidth = -1;

void NoteFirstView() {
    if (gFirstViewWidth >= 0) return;
    gFirstViewX = gViewX;
    gFirstViewY = gViewY;
    gFirstViewWidth = gViewWidth;
}

} // namespace

// A turn that starts with the view unsized and in a corner (as after a load with no screen yet)
// first shows the middle of the map in a view sized to the battle layout.
TEST_F(ComputerTurnDisplay, TheTurnOpensOnTheMiddleOfTheMapInASizedView) {
    GenerateTestMap({62, 50, 40, -1, 6, 4});
    SeedRandom(6);
    BuyComputerSides({MISSION_DEFEND, MISSION_ASSAULT, 1500, 1500, 20});
    PlaceVictoryHexes();
    DeployComputerSide(0);
    DeployComputerSide(1);
    gControlMode = CONTROL_P2_COMPUTER;
    gScenario.turn = 3;
    gPref[PREF_DELAY] = 0;
    gViewX = gViewY = 0;
    gViewWidth = gViewHeight = 0;
    gFirstViewWidth = -1;
    headless::SetFrameHook(NoteFirstView);
    RunComputerTurn(1);
    headless::SetFrameHook(nullptr);

    ASSERT_GT(gFirstViewWidth, 0);
    EXPECT_GT(gViewHeight, 0);
    const int cx = gFirstViewX + gFirstViewWidth / 2, cy = gFirstViewY + gViewHeight / 2;
    EXPECT_NEAR(cx, gMaxX / 2, 1);
    EXPECT_NEAR(cy, gMaxY / 2, 1);
}
