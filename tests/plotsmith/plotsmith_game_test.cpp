// A kit scenario edited with plotsmith's rules and saved as plotsmith saves it, then shown by the
// game itself: the main menu lists the new title and shows the new briefing, and the game's
// scenario loader (START's) reads every edit back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/plotsmith/scenario_edits.h"
#include "apps/plotsmith/scenario_report.h"
#include "battle/battle_driver.h"
#include "campaign/battle_report_screen.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/text_screens.h"
#include "platform/backend/headless.h"
#include "shell/text_output.h"
#include "tests/frontend/menu_fixture.h"

namespace {

std::vector<std::string> gShown;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gShown.push_back(text);
}

bool Shown(const std::string& text) {
    for (const std::string& line : gShown)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int gComputerTurns = 0;
void CountComputerTurns(int, int, const char* call) {
    gComputerTurns += std::string(call).rfind("RunComputerTurn", 0) == 0;
}

// Units in use of the side.
int SideUnits(int side) {
    int n = 0;
    for (const UnitRec& u : gUnit) n += u.inUse && u.side == side;
    return n;
}

class PlotsmithInTheGame : public MenuScreenTest {
protected:
    // The private folder leaves out the programs' own folders: the kit's scenarios are copied in.
    void CopyKitScenarios() const {
        for (const auto& e : std::filesystem::directory_iterator(SharedGameFolder() + "/scenarios"))
            if (e.path().filename().string().rfind("qvscn", 0) == 0)
                std::filesystem::copy_file(e.path(),
                                           File("scenarios/" + e.path().filename().string()),
                                           std::filesystem::copy_options::overwrite_existing);
    }
};

} // namespace

TEST_F(PlotsmithInTheGame, TheMenuListsAndLoadsAnEditedScenario) {
    CopyKitScenarios();
    auto state = std::make_unique<ScenutilStateRec>();
    auto grid = std::make_unique<ReportGridRec>();
    ASSERT_TRUE(LoadScenarioSlot(state.get(), 0)) << gSaveFault;
    ResetReportGrid(state.get(), grid.get());
    FillUnitReport(state.get(), grid.get());
    ScenarioDataRec data = ReadScenarioData();
    data.endTurn = "0";
    data.locationName = "Edited ridge";
    data.mapSide[0] = 1 - data.mapSide[0];
    data.mapSide[1] = 1 - data.mapSide[0];
    ASSERT_TRUE(StoreScenarioData(data));
    RenationaliseScenarioUnits(11, 14, true, true);
    ASSERT_TRUE(StoreReportAndSaveScenario(*state, grid.get())) << gSaveFault;
    ASSERT_TRUE(SaveScenarioTitle(0, "Edited in plotsmith"));
    ASSERT_TRUE(WriteScenarioBriefing(0, "Storm the edited ridge before dusk."));
    const uint8_t edge = gScenario.homeEdge[0];

    // The menu opens on the scenario list with slot 0 selected and its text shown.
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("plotsmith_in_the_menu.png").c_str());
    headless::ClickButton(999);
    gShown.clear();
    SetTextDrawHook(RecordText);
    RunMainMenu();
    SetTextDrawHook(nullptr);
    EXPECT_TRUE(Shown("Edited in plotsmith"));
    EXPECT_TRUE(Shown("Storm")) << "the briefing";
    EXPECT_TRUE(Shown("Kit: Desert crossroads")) << "the other kit scenarios are listed";

    ResetGameTables();
    ASSERT_TRUE(LoadScenario(0)) << gSaveFault;
    EXPECT_EQ(+gScenario.turnLimit, 0);
    EXPECT_STREQ(gScenario.locationName, "Edited ridge");
    EXPECT_EQ(+gScenario.nation[0], 14) << "China for Russia";
    EXPECT_GT(SideUnits(0), 0);
    EXPECT_GT(SideUnits(1), 0);
    EXPECT_EQ(+gScenario.homeEdge[0], edge);
    EXPECT_EQ(gScenario.homeEdge[0] != 0, gScenario.homeEdge[1] == 0) << "complementary";
    EXPECT_EQ(+gScenario.scenarioFlag, 1);
}

TEST_F(PlotsmithInTheGame, EachKitScenarioHoldsBothForcesAndPlays) {
    CopyKitScenarios();
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        // plotsmith's loader and report: units on both sides.
        auto state = std::make_unique<ScenutilStateRec>();
        auto grid = std::make_unique<ReportGridRec>();
        ASSERT_TRUE(LoadScenarioSlot(state.get(), slot)) << gSaveFault;
        EXPECT_GT(SideUnits(0), 3);
        EXPECT_GT(SideUnits(1), 3);
        ResetReportGrid(state.get(), grid.get());
        FillUnitReport(state.get(), grid.get());

        // The game's scenario start: both sides by the computer, one turn each, to the report.
        ResetGameTables();
        ASSERT_TRUE(LoadScenario(slot)) << gSaveFault;
        const int units[2] = {SideUnits(0), SideUnits(1)};
        EXPECT_GT(units[0], 3);
        EXPECT_GT(units[1], 3);
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCompDeploy[0] = gCompDeploy[1] = 1;
        gScenario.turnLimit = 1;
        headless::SetPumpCap(1000000); // the computer's turns poll while the report waits
        headless::WaitForButton(REPORT_ID_PLAYER1);
        headless::ClickButton(REPORT_ID_CONTINUE);
        headless::WaitForButton(TEXT_SCREEN_GO_ON);
        headless::ClickButton(TEXT_SCREEN_GO_ON);
        gComputerTurns = 0;
        gBattleTraceHook = CountComputerTurns;
        RunBattle();
        gBattleTraceHook = nullptr;
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
        EXPECT_GE(gComputerTurns, 2) << "each side played its turn";
        int onMap[2] = {};
        for (int i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gLoc[i].x >= 0) ++onMap[gUnit[i].side & 1];
        EXPECT_GT(onMap[0], 0) << "deployed";
        EXPECT_GT(onMap[1], 0);
        ResetGameTables();
    }
}
