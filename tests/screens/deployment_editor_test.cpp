// The deployment screen's scenario-editor commands and the purchase map view's editor buttons, run
// headless on a kit folder: '#' sets the reinforcement turn of a unit and its passenger and the
// unit's chance, '9' cycles the auxiliary status and refuses side 1 and the headquarters; from the
// map view MAP EDIT, the objectives editor and the MAP GENERATOR open and return to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "maps/generator_state.h"
#include "maps/map_edit_screen.h"
#include "maps/map_generator_screen.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "screens/deployment_screen.h"
#include "screens/map_screen_state.h"
#include "shell/map_view.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

std::vector<std::string> gTexts;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gTexts.emplace_back(text);
}
bool Printed(const char* part) {
    return std::any_of(gTexts.begin(), gTexts.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

constexpr int16_t kQuit = 21;

class DeploymentEditorTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("deploy_editor");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        MakeSmallBattle(0);
        ResetGeneratorState();
        gTexts.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gMapViewEditable = 0;
        ResetGameTables();
        ResetGeneratorState();
        MakeTestMap();
        GameDisplayTest::TearDown();
    }
    static void Key(int c) {
        headless::Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, c);
        headless::WaitPresents(5);
    }
    static void Line(const char* text) {
        headless::Type(text);
        headless::Key(VK_RETURN, 13);
        headless::WaitPresents(5);
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(DeploymentEditorTest, ReinforcementAndAuxiliaryCommandsOfTheEditor) {
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    PlaceTestTank(0, 5, 5, 0); // the force's headquarters: the side's first unit
    PlaceTestTank(1, 8, 6, 0);
    PlaceTestUnit(2, -1, -1, 0, 1); // unit 1's passenger
    gUnit[1].loadLink = 2;
    gUnit[2].carrier = 1;
    gUnit[1].formSlot = 1; // the order of "next unit"
    gUnit[2].formSlot = 2;
    PlaceTestTank(3, 12, 12, 1);
    headless::WaitForButton(kQuit);
    headless::WaitPresents(20);
    Key('9'); // the headquarters: refused
    Key('n');
    Key('#');
    Line("5");
    Line("60");
    Key('9');
    Key('9');
    headless::ClickButton(kQuit);
    RunDeploymentScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("The HQ unit will NOT form part of the auxiliary troops"));
    EXPECT_EQ(gUnit[0].auxStatus, AUX_NONE);
    EXPECT_EQ(gUnit[1].reinfTurn, 5);
    EXPECT_EQ(gUnit[2].reinfTurn, 5);
    EXPECT_EQ(gUnit[1].arrivalChance, 60);
    EXPECT_EQ(gUnit[1].auxStatus, AUX_FIXED);
    EXPECT_EQ(gUnit[2].auxStatus, AUX_FIXED);
    EXPECT_EQ(gUnit[1].arrivalX, 8);
    EXPECT_EQ(gUnit[1].arrivalY, 6);

    // A third press comes back to none; side 1 is refused.
    gTexts.clear();
    headless::WaitForButton(kQuit);
    headless::WaitPresents(20);
    Key('n');
    Key('9');
    headless::ClickButton(kQuit);
    RunDeploymentScreen(0);
    EXPECT_EQ(gUnit[1].auxStatus, AUX_NONE);
    EXPECT_EQ(gUnit[1].arrivalX, 0);
    gUnit[3].auxStatus = AUX_FIXED;
    headless::WaitForButton(kQuit);
    headless::WaitPresents(20);
    Key('9');
    headless::ClickButton(kQuit);
    RunDeploymentScreen(1);
    EXPECT_TRUE(Printed("Auxiliary status is only valid for the Human player"));
    EXPECT_EQ(gUnit[3].auxStatus, AUX_NONE);
}

// The purchase map view of a quick battle: Edit Map, the objectives and the generator open their
// screens and each returns to the map view.
TEST_F(DeploymentEditorTest, MapViewOpensTheEditorsAndReturns) {
    gMapViewEditable = 1;
    gScenario.locationId = 1;
    gMapGenRecord.arid = 0;
    gUrbanisationRequest = 3;
    headless::WaitForButton(223);
    headless::WaitPresents(20);
    headless::Shot(TestShotPath("map_view_editable.png").c_str());
    headless::ClickButton(223);
    headless::WaitForButton(MAP_EDIT_NEXT_PAGE);
    headless::WaitPresents(2);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(10);
    headless::Shot(TestShotPath("map_view_after_edit.png").c_str());
    // Each wait names a button only the screen waited for shows.
    headless::WaitForButton(207);
    headless::WaitPresents(3);
    headless::ClickButton(13);
    headless::WaitForButton(12); // the objectives editor's subtract
    headless::WaitPresents(2);
    headless::ClickButton(10); // its quit
    headless::WaitForButton(207);
    headless::WaitPresents(3);
    headless::ClickButton(207);
    headless::WaitForButton(MAP_GEN_GENERATE);
    headless::WaitPresents(2);
    headless::ClickButton(MAP_GEN_QUIT);
    headless::WaitForButton(223);
    headless::WaitPresents(3);
    headless::ClickButton(kQuit);
    RunDeploymentScreen(2);
    EXPECT_EQ(headless::PendingSteps(), 0);
    // The generator screen clears the one-shot requests; the map view puts them back.
    EXPECT_EQ(gUrbanisationRequest, 3);
}
