// A kit scenario edited with plotsmith's rules and saved as plotsmith saves it, then shown by the
// game itself: the main menu lists the new title and shows the new briefing, and the game's
// scenario loader (START's) reads every edit back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/plotsmith/scenario_edits.h"
#include "apps/plotsmith/scenario_report.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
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

using PlotsmithInTheGame = MenuScreenTest;

} // namespace

TEST_F(PlotsmithInTheGame, TheMenuListsAndLoadsAnEditedScenario) {
    // The private folder leaves out the programs' own folders: the kit's scenarios are copied in.
    for (const auto& e : std::filesystem::directory_iterator(SharedGameFolder() + "/scenarios"))
        if (e.path().filename().string().rfind("qvscn", 0) == 0)
            std::filesystem::copy_file(e.path(), File("scenarios/" + e.path().filename().string()),
                                       std::filesystem::copy_options::overwrite_existing);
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
    RenationaliseScenarioUnits(7, 6, true, true);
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
    EXPECT_EQ(+gScenario.nation[0], 6) << "France for GB";
    EXPECT_EQ(+gScenario.homeEdge[0], edge);
    EXPECT_EQ(gScenario.homeEdge[0] != 0, gScenario.homeEdge[1] == 0) << "complementary";
    EXPECT_EQ(+gScenario.scenarioFlag, 1);
}
