// The game's reading of the settings file, the screen layout it leads to, and the colour-cycle
// table with the cycling steps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/vfx/vfx.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/startup_timers.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// The settings reach the tests as globals: Settings writes the ini file into the temporary game
// folder, ReadDisplaySettings reads it, and the tests compare what the globals then hold.
class StartupSettingsTest : public TempGameRoot {
protected:
    void Settings(const std::string& text) { WriteReal("game data/vantorgame.ini", text); }
};

TEST_F(StartupSettingsTest, ValuesAreHeldByTheRuleOfTheirKey) {
    // Each case stores one text under one key and reads back the global it controls. held points
    // to a function without captures, so globals of different types can be compared as long. The
    // rules differ by key: UnitMoveDelay lifts 3 to 5 but holds -1 as 65535, the year is kept
    // within 46..120, and QvrPlayer0 keeps the low byte, 258 - 256 = 2.
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        long (*held)();
        long expected;
    } cases[] = {
        {"graphics", "UnitMoveDelay", "3", [] { return (long)UnitMoveDelay; }, 5},
        {"graphics", "UnitMoveDelay", "-1", [] { return (long)UnitMoveDelay; }, 65535},
        {"graphics", "UnitMoveDelay", "70", [] { return (long)UnitMoveDelay; }, 70},
        {"graphics", "Graphdelay", "0", [] { return (long)Graphdelay; }, 0},
        {"graphics", "BattleSoundsLevel", "-1200", [] { return (long)BattleSoundsLevel; }, -1200},
        {"game", "QvrScenarioYear", "30", [] { return (long)QvrScenarioYear; }, 46},
        {"game", "QvrScenarioYear", "200", [] { return (long)QvrScenarioYear; }, 120},
        {"game", "QvrScenarioMonth", "0", [] { return (long)QvrScenarioMonth; }, 1},
        {"game", "QvrScenarioMonth", "13", [] { return (long)QvrScenarioMonth; }, 12},
        {"game", "AIAdjustPercent", "-5", [] { return (long)AIAdjustPercent; }, 0},
        {"game", "QvrPlayer0", "258", [] { return (long)QvrPlayer0; }, 2},
        {"Screen", "LaunchInFullScreen", "2", [] { return (long)LaunchInFullScreen; }, 0},
        {"Screen", "LaunchInFullScreen", "1", [] { return (long)LaunchInFullScreen; }, 1},
        {"game", "QvrInterfaceClick", "2", [] { return (long)(QvrInterfaceClick != 0); }, 1},
        {"game", "QvrInterfaceClick", "0", [] { return (long)QvrInterfaceClick; }, 0},
        {"Screen", "ScreenWidth", "9001", [] { return (long)gDesktopMode; }, 2},
        {"Screen", "ScreenWidth", "9000", [] { return (long)gDesktopMode; }, 0},
        {"debug", "FLAGCheatOn", "yes", [] { return (long)FLAGCheatOn; }, 0},
    };
    for (const Case& c : cases) {
        Settings(std::string("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n");
        ReadDisplaySettings();
        EXPECT_EQ(c.held(), c.expected) << c.key << " = " << c.stored;
    }
}

// Nothing calls Settings here, so the read finds no file. The default width must arrive both in
// ScreenWidth, the setting, and in gScreenWidth, which the layout sets.
TEST_F(StartupSettingsTest, AMissingFileGivesEveryDefault) {
    ReadDisplaySettings();
    EXPECT_EQ(UnitMoveDelay, 50);
    EXPECT_EQ(Graphdelay, 20);
    EXPECT_EQ(ScrollSpeed, 500);
    EXPECT_EQ(QvrInterfaceClick, 1);
    EXPECT_EQ(QvrPlayer0, 7);
    EXPECT_EQ(QvrPlayer1, 11);
    EXPECT_EQ(QvrScenarioYear, 70);
    EXPECT_EQ(ScreenWidth, 640);
    EXPECT_EQ(gScreenWidth, 640);
    EXPECT_EQ(LaunchInFullScreen, 0);
}

class ScreenLayoutTest : public ::testing::Test {
protected:
    // The layout is computed from these globals and kept in others, so the inputs go back first
    // and ComputeScreenLayout(0) then rebuilds the results for the next test.
    void TearDown() override {
        gDesktopMode = 0;
        gDesktopWidth = gDesktopHeight = -1;
        gFullScreenClientWidth = gFullScreenClientHeight = gFrameWidth = 0;
        LaunchInFullScreen = 0;
        gRequestedWidth = 640;
        gRequestedHeight = 480;
        ComputeScreenLayout(0);
    }
};

TEST_F(ScreenLayoutTest, TheDesignGrowsWithTheScreen) {
    gRequestedWidth = 800;
    ComputeScreenLayout(0);
    ASSERT_EQ(gScreenWidth, 800);
    // The offsets are what the screen has beyond the 640 x 480 design: 800 - 640 = 160 across. The
    // edges checked below move by X or Y, except for the picture pane.
    const int X = gLayoutOffsetX, Y = gLayoutOffsetY;
    EXPECT_EQ(X, 160);
    EXPECT_EQ(Y, gScreenHeight - 480);
    EXPECT_EQ(gLayoutRects[0].x1, X + 534);
    EXPECT_EQ(gLayoutRects[6].x0, X + 538);
    EXPECT_EQ(gPaneRects[PANE_SLOT_MAP].y1, Y + 438);
    EXPECT_EQ(gPaneRects[PANE_SLOT_OVERVIEW].y1, Y + 479) << "slot 7 takes row 6";
    EXPECT_EQ(gPaneRects[PANE_SLOT_PICTURE].x1, 64) << "the picture pane keeps its rectangle";
    EXPECT_EQ(gPaneClips[PANE_SLOT_FULL].right, X + 640 - 1);
}

TEST_F(ScreenLayoutTest, AWindowedDesktopOf1366IsNarrowedAndKeptInsideTheScreen) {
    gDesktopMode = 2;
    gDesktopWidth = 1366;
    gDesktopHeight = 768;
    ComputeScreenLayout(0);
    EXPECT_EQ(gScreenWidth, 1360);
    EXPECT_EQ(gRequestedWidth, 1366);
    // 1360 - 640 = 720 and 768 - 480 = 288: the offset follows the narrowed width, not the
    // requested 1366.
    EXPECT_EQ(gLayoutOffsetX, 720);
    EXPECT_EQ(gLayoutOffsetY, 288);

    gFullScreenClientWidth = 1300;
    gFullScreenClientHeight = 740;
    gFrameWidth = 4;
    ComputeScreenLayout(0);
    // 1292 is the client width of 1300 less twice the frame of 4. The offset loses 1366 - 1292 =
    // 74 and becomes 646, so it is not simply 1292 - 640 = 652.
    EXPECT_EQ(gScreenWidth, 1292);
    EXPECT_EQ(gLayoutOffsetX, 720 - (1366 - 1292)) << "reduced from the requested width";
    EXPECT_EQ(gScreenHeight, 740);
    EXPECT_EQ(gLayoutOffsetY, 288 - 28);

    LaunchInFullScreen = 1;
    ComputeScreenLayout(0);
    EXPECT_EQ(gScreenWidth, 1366) << "full screen takes the whole desktop";
    EXPECT_EQ(gScreenHeight, 768);
}

// --- Colour cycling ------------------------------------------------------------------------------

class PaletteCycleTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        std::memcpy(saved, gCycleRanges, sizeof saved);
        for (PaletteCycleRec& r : gCycleRanges) r.phase = 0;
        // Each of an entry's three components holds the entry's own index, so a colour read back
        // later tells which entry it came from.
        for (int i = 0; i < 768; i++) gGamePalette[i] = (uint8_t)(i / 3);
        UploadPalette();
    }
    void TearDown() override {
        std::memcpy(gCycleRanges, saved, sizeof saved);
        gPaletteCycling = 0;
        TempGameRoot::TearDown();
    }
    static int Entry(int index) { return VfxCurrentPalette()[index * 3]; }
    PaletteCycleRec saved[CYCLE_RANGE_COUNT];
};

TEST_F(PaletteCycleTest, CycleFileLinesReplaceTheirRangesAndBadLinesKeepThem) {
    // A line belongs to the range at its own position, and a bad line still uses up its place: the
    // fifth line lands in range 4, and ranges from 5 on have no line.
    WriteReal("game data/cycle.dat", "10 13 4 0\n20 22 3 1\nbad line\n30 31 300 0\n40 44 5 2\n");
    ReadCycleTable();
    EXPECT_EQ(gCycleRanges[0].first, 10);
    EXPECT_EQ(gCycleRanges[1].phase, 1);
    EXPECT_EQ(gCycleRanges[2].first, saved[2].first) << "not four numbers";
    EXPECT_EQ(gCycleRanges[3].first, saved[3].first) << "a number outside 0..255";
    EXPECT_EQ(gCycleRanges[4].last, 44);
    for (int r = 5; r < CYCLE_RANGE_COUNT; r++)
        EXPECT_EQ(gCycleRanges[r].first, saved[r].first) << r;
}

TEST_F(PaletteCycleTest, EachStepMovesARangeOneEntryUpAndStoppingPutsThePaletteBack) {
    StartPaletteCycling();
    EXPECT_EQ(gPaletteCycleCountdown, 1);
    CyclePalette(); // the countdown runs out: phase 0 changes nothing yet
    EXPECT_EQ(Entry(241), 241);
    // The phase is now 1, so an entry in a range takes the colour of the one below it: 241 shows
    // 240, and 240, the first of 240..243, shows 243.
    CyclePalette();
    EXPECT_EQ(Entry(241), 240);
    EXPECT_EQ(Entry(240), 243) << "the last colour wraps to the first";
    EXPECT_EQ(Entry(120), 127);
    StopPaletteCycling();
    EXPECT_EQ(Entry(241), 241);
    EXPECT_EQ(Entry(120), 120);
}

TEST_F(PaletteCycleTest, ARangeWhoseCountDoesNotFitItChangesNothingOutsideIt) {
    // The range holds six entries but claims 200, with phase 5. Colour 250 goes to 250 + 5 = 255;
    // 251 would go to 256, which is 56 in a byte, and must not be written there.
    for (PaletteCycleRec& r : gCycleRanges) r = {250, 255, 200, 5};
    gPaletteCycling = 1;
    gPaletteCycleCountdown = 0;
    CyclePalette(); // 251 + 5 > 255 aims at 56: skipped
    EXPECT_EQ(Entry(56), 56);
    EXPECT_EQ(Entry(255), 250);
}

} // namespace
