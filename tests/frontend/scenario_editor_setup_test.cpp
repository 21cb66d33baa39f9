// The scenario editor set-up screen by command id on a kit folder: the nation buttons, the date
// steps of its own (wrapping) and the shared clamps, visibility, timed objectives, the season
// cycle, Israel and France keeping the location, deploying without units, and EXIT's backup to
// slot 999: written with no free pane, refused (and the old file kept) when the loader would refuse
// it; a damaged scenario refused by Load and a damaged or foreign map refused by CUSTOM leave the
// screen's state; a map shrunk on the preferences screen takes off what lies beyond it.
#include "frontend/scenario_editor_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_setup.h"
#include "frontend/nation_flag_grid.h"
#include "frontend/preferences_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/pane_slots.h"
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

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScenarioEditorSetupTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("editor_setup");
        paths::SetGameRoot(kit->root);
        std::filesystem::remove(kit->root + "/game data/vantorgame.ini");
        WriteTestFile(kit->root + "/game data/vantorgame.ini",
                      std::string("[game]\nQvrPlayer0=44\nQvrPlayer1=12\nQvrScenarioMonth=1\n"
                                  "QvrScenarioYear=46\n"));
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        ResetBattleRegions();
        gPref[PREF_MAP_WIDTH] = 40;
        gPref[PREF_MAP_HEIGHT] = 30;
        gMapFlags[MAPFLAG_SCENARIO] = 1;
        gTexts.clear();
        SetTextDrawHook(RecordText);
        ResetScenarioEditorSetup();
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gFixedHomeEdges = 0;
        ResetGameTables();
        MakeTestMap();
        GameDisplayTest::TearDown();
    }
    std::string Slot999() const { return kit->root + "/scenarios/qvscn999.dat"; }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(ScenarioEditorSetupTest, StartsFromAFreshScenarioWithTheDateClampedToBothNations) {
    EXPECT_EQ(+gScenario.nation[0], 44);
    EXPECT_EQ(+gScenario.nation[1], 12);
    // Germany exists only from 5/49: the screen opens at the end of the common time.
    EXPECT_EQ(+gScenario.month, 12);
    EXPECT_EQ(+gScenario.year, 120);
    EXPECT_EQ(+gScenario.visibility, 70);
    EXPECT_EQ(+gScenario.turnLimit, 27);
    EXPECT_EQ(+gScenario.mission[0], MISSION_ADVANCE);
    EXPECT_EQ(+gScenario.scenarioFlag, 1);
    EXPECT_EQ(+gSeason, SEASON_SUMMER);
    EXPECT_EQ(gMaxX, 40);
    EXPECT_EQ(+gComputerSide[1], 1);
    EXPECT_EQ(gScenario.locationName[0], 0);
    EXPECT_EQ(CountSideUnits(0), 0);
}

TEST_F(ScenarioEditorSetupTest, NationButtonsSetTheCurrentPlayersNation) {
    ActOnScenarioEditorId(1001);
    ActOnScenarioEditorId(2);
    EXPECT_EQ(+gScenario.nation[1], 44);
    EXPECT_TRUE(ScenarioEditorLocationPending());
    ActOnScenarioEditorId(1000);
    ActOnScenarioEditorId(3);
    EXPECT_EQ(+gScenario.nation[0], 1);
    ActOnScenarioEditorId(46);
    EXPECT_EQ(+gScenario.nation[0], 45);
    ResetScenarioEditorSetup();
    EXPECT_FALSE(ScenarioEditorLocationPending());
    for (int id : {6, 8}) { // Israel (4) and France (6) keep the location
        ActOnScenarioEditorId(id);
        EXPECT_EQ(+gScenario.nation[0], FlagGridNationOfId(id));
        EXPECT_FALSE(ScenarioEditorLocationPending()) << id;
    }
    EXPECT_FALSE(FlagGridShowsNation(44, 1, 47)); // Germany from 5/49
    EXPECT_TRUE(FlagGridShowsNation(44, 5, 49));
    EXPECT_FALSE(FlagGridShowsNation(60, 5, 91)); // Croatia from 6/91
    EXPECT_TRUE(FlagGridShowsNation(60, 6, 91));
}

TEST_F(ScenarioEditorSetupTest, DateStepsWrapTheYearsAndKeepTheNationsCommonTime) {
    struct Case {
        int n0, n1, month, year, id, wantMonth, wantYear;
    } cases[] = {
        {93, 94, 12, 80, 202, 1, 80}, // next month from December keeps the year
        {93, 94, 1, 80, 201, 12, 80}, // previous month from January
        {36, 93, 9, 90, 202, 1, 90},  // East Germany ends 9/90
        {36, 93, 5, 90, 240, 10, 49}, // next year out of East Germany's time: its start
        {93, 94, 6, 50, 237, 6, 120}, // previous decade at 1950: 2020
        {93, 94, 6, 120, 240, 6, 46}, // next year from 2020: 1946
        {93, 94, 6, 46, 239, 6, 120}, // previous year from 1946: 2020
        {93, 94, 6, 115, 238, 6, 46}, // next decade past 2020
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.month << "/" << c.year);
        gScenario.nation[0] = static_cast<uint8_t>(c.n0);
        gScenario.nation[1] = static_cast<uint8_t>(c.n1);
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.year = static_cast<uint8_t>(c.year);
        EXPECT_TRUE(ActOnScenarioEditorId(c.id));
        EXPECT_EQ(+gScenario.month, c.wantMonth);
        EXPECT_EQ(+gScenario.year, c.wantYear);
        EXPECT_TRUE(ScenarioEditorLocationPending());
    }
}

TEST_F(ScenarioEditorSetupTest, VisibilityTimedObjectivesAndSeasonCycle) {
    gScenario.visibility = 89;
    ActOnScenarioEditorId(1900);
    ActOnScenarioEditorId(1900);
    EXPECT_EQ(+gScenario.visibility, 90);
    gScenario.visibility = 2;
    ActOnScenarioEditorId(1901);
    ActOnScenarioEditorId(1901);
    EXPECT_EQ(+gScenario.visibility, 1);
    std::vector<int> timed;
    for (int i = 0; i < 11; ++i) {
        ActOnScenarioEditorId(1404);
        timed.push_back(gScenario.timedValue);
    }
    EXPECT_EQ(timed, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0}));
    // The season button shown is the season's: summer, then desert, winter, summer again.
    ActOnScenarioEditorId(1601);
    EXPECT_EQ(+gSeason, SEASON_DESERT);
    ActOnScenarioEditorId(1600);
    EXPECT_EQ(+gSeason, SEASON_WINTER);
    ActOnScenarioEditorId(1602);
    EXPECT_EQ(+gSeason, SEASON_SUMMER);
    // The map sides: Swap exchanges and locks, Lock toggles.
    gScenario.homeEdge[0] = 0;
    gScenario.homeEdge[1] = 1;
    ActOnScenarioEditorId(1903);
    EXPECT_EQ(+gScenario.homeEdge[0], 1);
    EXPECT_EQ(+gFixedHomeEdges, 1);
    ActOnScenarioEditorId(1902);
    EXPECT_EQ(+gFixedHomeEdges, 0);
}

TEST_F(ScenarioEditorSetupTest, DeployingAPlayerWithoutUnitsSaysSo) {
    for (int id : {1302, 1301}) {
        gTexts.clear();
        EXPECT_TRUE(ActOnScenarioEditorId(id));
        EXPECT_TRUE(Printed("You cannot deploy this player until you buy him some troops!")) << id;
    }
}

// EXIT backs the scenario up to slot 999 even when no pane is free for its notice.
TEST_F(ScenarioEditorSetupTest, ExitBacksUpToSlot999WithNoFreePane) {
    std::vector<int> lent;
    for (int slot; (slot = AllocPaneSlot(0, 0, 10, 10)) >= 0;) lent.push_back(slot);
    ActOnScenarioEditorId(198);
    for (int slot : lent) FreePaneSlot(slot);
    EXPECT_TRUE(ScenarioEditorExitRequested());
    ASSERT_TRUE(std::filesystem::exists(Slot999()));
    ReadScenarioComment(999);
    EXPECT_STREQ(gScenarioComment, "AUTOSAVED SCENARIO");
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_TURN_P1);
}

// A state the loader would refuse (a unit beyond the map) is not written: the old file stays
// and the notice names the file.
TEST_F(ScenarioEditorSetupTest, ARefusedBackupSaysSoAndKeepsTheOldFile) {
    WriteTestFile(Slot999(), std::string("an older backup"));
    PlaceTestTank(0, 5, 5, 0);
    gLoc[0].x = static_cast<int16_t>(gMaxX + 3);
    ActOnScenarioEditorId(198);
    EXPECT_EQ(Bytes(Slot999()), (std::vector<char>{'a', 'n', ' ', 'o', 'l', 'd', 'e', 'r', ' ', 'b',
                                                   'a', 'c', 'k', 'u', 'p'}));
    EXPECT_TRUE(Printed("qvscn999.dat: not saved"));
}

// Load of a damaged scenario: the failure box, and the editor's scenario as it was.
TEST_F(ScenarioEditorSetupTest, ARefusedScenarioLeavesTheScreensState) {
    WriteTestFile(kit->root + "/scenarios/qvscn004.dat", std::string(300, 'x'));
    const ScenarioRec before = gScenario;
    headless::WaitForButton(504);
    headless::ClickButton(504);
    headless::WaitPresents(3);
    headless::ClickButton(800);
    headless::WaitPresents(1);
    headless::Key(VK_SPACE, ' '); // ends the failure box's wait
    headless::WaitPresents(3);
    headless::ClickButton(MENU_ESCAPE);
    ActOnScenarioEditorId(1500);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(std::memcmp(&before, &gScenario, sizeof before), 0);
    EXPECT_TRUE(Printed("Save game failed to load"));
}

// The map made lower on the preferences screen: the unit and the objective beyond the new bottom
// row come off the map, those inside stay, and the backup that follows is one the loader takes.
TEST_F(ScenarioEditorSetupTest, AMapShrunkInThePreferencesTakesOffWhatLiesBeyondIt) {
    LoadPreferences();
    gPref[PREF_MAP_WIDTH] = 40;
    gPref[PREF_MAP_HEIGHT] = 30;
    SavePreferences();
    MakeTestMap(40, 30);
    PlaceTestTank(0, 5, 5, 0);
    PlaceTestTank(1, 6, 28, 1);
    gScenario.vhX[0] = 3;
    gScenario.vhY[0] = 29;
    gScenario.vhX[1] = 3;
    gScenario.vhY[1] = 3;
    headless::WaitForButton(142);
    headless::WaitPresents(3);
    headless::ClickButton(142); // map height down one step
    headless::WaitPresents(3);
    headless::ClickButton(PREF_SCREEN_EXIT);
    ActOnScenarioEditorId(197);
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_LT(gMaxY, 29);
    EXPECT_EQ(gMaxX, 40);
    EXPECT_EQ(+gLoc[0].x, 5);
    EXPECT_EQ(+gLoc[0].y, 5);
    EXPECT_LT(+gLoc[1].x, 0) << "off the map until the next DEPLOY";
    EXPECT_EQ(+gScenario.vhX[0], 222);
    EXPECT_EQ(+gScenario.vhY[0], 222);
    EXPECT_EQ(+gScenario.vhX[1], 3);
    EXPECT_EQ(+gScenario.vhY[1], 3);
    ActOnScenarioEditorId(198);
    EXPECT_TRUE(std::filesystem::exists(Slot999()));
    EXPECT_FALSE(Printed("not saved"));
}

// CUSTOM's map list on a damaged map and on a picture put in a map's place: each is refused
// naming the file, and the map stays as it was.
TEST_F(ScenarioEditorSetupTest, ADamagedOrForeignMapIsRefusedAndTheMapStays) {
    struct MapFileRec {
        const char* name;
        std::string bytes;
    };
    const MapFileRec files[] = {
        {"damaged", std::string("QVRTS_SAVE_V100 damaged")},
        {"a picture", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(600, '\x07')},
    };
    for (const MapFileRec& f : files) {
        SCOPED_TRACE(f.name);
        WriteTestFile(kit->root + "/maps/qvmap04.dat", f.bytes);
        TestHex(3, 3).height = 17;
        const int32_t width = gMaxX, height = gMaxY;
        std::vector<HexRec> before(gBlock, gBlock + MAP_HEX_COUNT);
        gSaveFault[0] = 0;
        headless::WaitForButton(6);
        headless::ClickButton(6); // slot 4
        headless::WaitPresents(1);
        headless::Key(VK_SPACE, ' '); // ends the failure box's wait
        ActOnScenarioEditorId(1401);
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_NE(std::string(gSaveFault).find("qvmap04.dat"), std::string::npos) << gSaveFault;
        EXPECT_EQ(gMaxX, width);
        EXPECT_EQ(gMaxY, height);
        EXPECT_EQ(std::memcmp(before.data(), gBlock, sizeof(HexRec) * MAP_HEX_COUNT), 0);
    }
}
