// The MAP GENERATOR screen: the rows' limits as a table, arid and savannah excluding each other and
// leaving in winter, Esc at a row keeping it, and the screen opened and left, or a generation
// stopped with Esc, leaving the map as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/map_generator.h"
#include "maps/map_generator_screen.h"
#include "maps/map_hash.h"
#include "maps/map_reset.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/maps/generator_fixture.h"

namespace {

// One typed number and the value the row's field must hold afterwards. The expected value is an
// int, the type FieldOf returns, so fields of different widths are compared the same way.
struct RowCase {
    int16_t id;
    int16_t typed;
    int expected;
};

// Reads back what StoreMapGeneratorRow wrote. Rows 9, 24, 18 and 25 are held in globals and the
// others in the values record, so both places have to be covered. A row without a case here gives
// -12345, which no table entry expects, so a forgotten case fails instead of passing by chance.
int FieldOf(const MapGeneratorValuesRec& v, int16_t id) {
    switch (id) {
    case 9:
        return gRoadCode;
    case 24:
        return gTerModCode;
    case 10:
        return v.hillDensity;
    case 12:
        return v.maxHillHeight;
    case 13:
        return v.hillBaseSize;
    case 17:
        return v.roughLevel;
    case 18:
        return gFieldLevel;
    case 25:
        return gLakeLevel;
    default:
        return -12345;
    }
}

} // namespace

TEST_F(GeneratorTest, GeneratorRowsHoldTheirLimits) {
    // The limits are not all plain clamps. Row 9 turns 6 into 5, but 300 and -1 into 255, which is
    // a value of its own. Row 24 gives 7 for both 9 and -2. Row 10 is held to 0..999, row 12 to
    // 0..15, and row 13 is at least 1. Rows 17 and 18 keep large negative numbers: -300 and -32768
    // come back unchanged.
    const RowCase cases[] = {
        {9, 6, 5},        {9, 300, 255},        {9, -1, 255},    {9, 255, 255},  {9, 5, 5},
        {24, 9, 7},       {24, -2, 7},          {24, 6, 6},      {10, -5, 0},    {10, 999, 999},
        {10, 1200, 999},  {12, 16, 15},         {12, -1, 0},     {13, 0, 1},     {13, -40, 1},
        {17, -300, -300}, {18, -32768, -32768}, {17, 1000, 999}, {25, 998, 998},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.id << " typed " << c.typed);
        MapGeneratorValuesRec v{};
        // The assertion ends the whole test when a row is not known, since the field read next
        // would then hold nothing this case stored.
        ASSERT_TRUE(StoreMapGeneratorRow(&v, c.id, c.typed, 0));
        EXPECT_EQ(FieldOf(v, c.id), c.expected);
    }
    MapGeneratorValuesRec v{};
    EXPECT_FALSE(StoreMapGeneratorRow(&v, 30, 1, 0));
}

TEST_F(GeneratorTest, AridAndSavannahExcludeEachOtherAndTheSeasonRowSetsTheClimate) {
    // One record goes through all the steps, so each expectation rests on the step before:
    // savannah is switched on while arid is 1, then arid while savannah is 1.
    MapGeneratorValuesRec v{};
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_ARID, 1, 0);
    EXPECT_EQ(v.arid, 1);
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_SAVANNAH, 1, 0);
    EXPECT_EQ(v.savannah, 1);
    EXPECT_EQ(v.arid, 0);
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_ARID, 1, 0);
    EXPECT_EQ(v.savannah, 0);
    // Only 1 switches the row on here: 7 is stored as 0, not cut down to 1.
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_ARID, 7, 0);
    EXPECT_EQ(v.arid, 0);

    // The season row also writes to the region table at this location, so row 3 is the one watched
    // below. Its unchanged climate has to be checked before the winter step, which overwrites it
    // with 99.
    gScenario.locationId = 3;
    // With summer the last argument chooses the climate: 1 gives the jungle climate and sets
    // gJungleMap, 0 gives climate 2 and clears it again.
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_SEASON, 1, 1);
    EXPECT_EQ(gSeason, SEASON_SUMMER);
    EXPECT_EQ(gClimate, CLIMATE_JUNGLE);
    EXPECT_EQ(gJungleMap, 1);
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_SEASON, 1, 0);
    EXPECT_EQ(gClimate, 2);
    EXPECT_EQ(gJungleMap, 0);
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_SEASON, 0, 0);
    EXPECT_EQ(gSeason, SEASON_DESERT);
    EXPECT_EQ(gClimate, CLIMATE_ARID);
    EXPECT_EQ(gMapRegions[3].climate, RegionMapRow(3).climate); // summer and desert write nothing
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_SEASON, 2, 0);
    EXPECT_EQ(gSeason, SEASON_WINTER);
    EXPECT_EQ(gMapRegions[3].climate, 99);
    StoreMapGeneratorRow(&v, MAP_GEN_ROW_SEASON, 3, 0); // no season: nothing changes
    EXPECT_EQ(gSeason, SEASON_WINTER);
}

namespace {

// Runs the screen headless over a generated 40 x 30 map. The helpers only queue steps;
// RunMapGeneratorScreen then plays them and returns when the screen is left. A test therefore
// queues its whole input, ending with the quit button, before it runs the screen and looks at the
// globals. Steps still pending afterwards mean the screen closed earlier than the test planned.
class MapGeneratorScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        // The folder object is a member because the game root points into it for as long as the
        // test runs.
        kit = std::make_unique<PrivateGameFolder>("mapgen");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before going on without a display.
        if (HasFatalFailure()) return;
        ResetForGeneration();
        gMaxX = 40;
        gMaxY = 30;
        gScenario.locationId = 1;
        gScenario.month = 6;
        gSeason = SEASON_SUMMER;
        gClimate = 2;
        SeedRandom(3);
        GenerateMapForRegion(0);
        SetZoomLevel(2);
        gViewX = gViewY = 0;
        // These are planted after the generation, which would otherwise consume the requests and
        // write its own record. All but savannah differ from 0, so a test can tell a cleared
        // request from one never set.
        gMapGenRecord.arid = 1;
        gMapGenSavannah = 0;
        gUrbanisationRequest = 4;
        gSeasonRequest = 2;
        gMapDamageRequest = 255;
    }
    // The map, the generator state and the zoom are globals shared with the tests that follow, so
    // they are put back before the base class closes down.
    void TearDown() override {
        ResetForGeneration();
        MakeTestMap();
        SetZoomLevel(ZOOM_NORMAL);
        GameDisplayTest::TearDown();
    }
    // Holds back the steps that follow until the Generate button exists and a frame has been
    // shown, so that no input comes before the screen is built.
    static void Ready() {
        headless::WaitForButton(MAP_GEN_GENERATE);
        headless::WaitPresents(1);
    }
    // The three presents give the screen time to act on the click before the next step. The final
    // quit clicks call ClickButton directly instead, so that no wait is queued for after the
    // screen has closed.
    static void Press(int id) {
        headless::ClickButton(id);
        headless::WaitPresents(3);
    }
    // Answers a prompt, so a Press on the row that opens it must come first.
    static void Line(const char* text) {
        headless::Type(text);
        headless::Key(VK_RETURN, 13);
        headless::WaitPresents(3);
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

// Opened and left: the map and the location's rows are as they were, arid and savannah come from
// the generation record, and the one-shot requests are cleared.
TEST_F(MapGeneratorScreenTest, OpeningAndQuittingChangesNoMapAndClearsTheRequests) {
    // The hash covers the map tables only; the location's region row is copied and compared
    // separately.
    const uint64_t before = HashMapTables();
    const MapRegionRec row = gMapRegions[1];
    Ready();
    headless::Shot(TestShotPath("mapgen_screen.png").c_str());
    headless::ClickButton(MAP_GEN_QUIT);
    RunMapGeneratorScreen();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(HashMapTables(), before);
    EXPECT_EQ(std::memcmp(&row, &gMapRegions[1], sizeof row), 0);
    EXPECT_EQ(gArid, 1);
    EXPECT_EQ(gSavannah, 0);
    EXPECT_EQ(gUrbanisationRequest, 0);
    // This one is cleared to -1, which stands for no set-up value, while the others go to 0. The
    // damage request also ends at 0 here, where a generation leaves it at -1.
    EXPECT_EQ(gSetupUrbanisation, -1);
    EXPECT_EQ(gSeasonRequest, 0);
    EXPECT_EQ(gMapDamageRequest, 0);
    EXPECT_EQ(gWideRiverRequest, 0);
    EXPECT_EQ(gBeachRequest, 0);
}

// Rows by clicks on their values: a road code of 6 gives 5, Esc at the hill density keeps it,
// savannah turns arid off, winter takes both rows away and leaves both values 0.
TEST_F(MapGeneratorScreenTest, RowsAreTypedEscapeKeepsARowAndWinterDropsAridAndSavannah) {
    Ready();
    Press(9);
    Line("6");
    Press(10);
    // Esc at a prompt closes the prompt and not the screen, as the rows pressed after it are still
    // handled.
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(3);
    Press(MAP_GEN_ROW_SAVANNAH);
    Line("1");
    Press(MAP_GEN_ROW_SEASON);
    Line("2");
    headless::WaitForButton(MAP_GEN_ROW_SEASON);
    headless::Shot(TestShotPath("mapgen_winter.png").c_str());
    headless::ClickButton(MAP_GEN_QUIT);
    RunMapGeneratorScreen();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gRoadCode, 5);
    EXPECT_EQ(gSeason, SEASON_WINTER);
    EXPECT_EQ(gArid, 0);
    EXPECT_EQ(gSavannah, 0);
    // The button list outlives the run as the screen last built it, so a missing help line shows
    // that the arid row is gone from the winter layout.
    EXPECT_EQ(FindButtonHelp(MAP_GEN_ROW_ARID), nullptr);
    EXPECT_NE(FindButtonHelp(MAP_GEN_ROW_SEASON), nullptr);
}

// A generation with hill density 999 stopped with Esc: the map before Generate comes back.
TEST_F(MapGeneratorScreenTest, EscapeDuringAGenerationPutsTheMapBack) {
    const uint64_t before = HashMapTables();
    const MapObjectRec flag = gLoc[LOC_VICTORY_FLAG_FIRST];
    const uint8_t vhX = gScenario.vhX[0];
    Ready();
    Press(10);
    Line("999");
    // Clicked without Press, whose three presents of waiting would come between the click and the
    // Esc that has to reach the running generation.
    headless::ClickButton(MAP_GEN_GENERATE);
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(3);
    headless::ClickButton(MAP_GEN_QUIT);
    RunMapGeneratorScreen();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(HashMapTables(), before);
    EXPECT_EQ(gScenario.vhX[0], vhX);
    EXPECT_EQ(std::memcmp(&flag, &gLoc[LOC_VICTORY_FLAG_FIRST], sizeof flag), 0);
    // A stop flag or hook left behind would carry over into the next generation, such as the one
    // the second half of this test runs to its end.
    EXPECT_EQ(gGenerationStopped, 0);
    EXPECT_EQ(gGenerationProgressHook, nullptr);

    // Generated to the end, the map is a new one.
    Ready();
    Press(MAP_GEN_GENERATE);
    headless::ClickButton(MAP_GEN_QUIT);
    RunMapGeneratorScreen();
    EXPECT_NE(HashMapTables(), before);
}
