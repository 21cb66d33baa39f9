// The MAP EDIT suite: the screen run headless on a kit folder over a 40 x 30 test map, driven by
// its buttons, keys and clicks on hexes where they are drawn. It is written once and run by every
// program that shows the screen: each instantiates MapEditSuite with its hook record and what its
// screen does differently (tests/maps runs it with the game's null hooks).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/house_type_lock.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/map_edit_buttons.h"
#include "maps/map_edit_screen.h"
#include "maps/map_reset.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

// What a program's MAP EDIT does that the suite must know.
struct MapEditSuiteParam {
    const char* name;
    const MapEditHooksRec* hooks;
    bool asksQuit;     // "q" asks "Really exit" (the game); false leaves at once
    bool scenarioKeys; // '$', '^', ',', '=' and '|' act
};

inline std::string MapEditSuiteName(const ::testing::TestParamInfo<MapEditSuiteParam>& info) {
    return info.param.name;
}

namespace map_edit_suite {

inline std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}
inline void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    Lines().emplace_back(text);
}
inline bool Printed(const char* part) {
    const std::vector<std::string>& lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

} // namespace map_edit_suite

class MapEditSuite : public GameDisplayTest,
                     public ::testing::WithParamInterface<MapEditSuiteParam> {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("mapedit");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        ResetGeneratorState();
        ResetBattleRegions();
        MakeTestMap(22, 20);
        gScenario.month = 6;
        gScenario.year = 80;
        gSeason = 1;
        gClimate = 2;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
            gScenario.vhX[i] = gScenario.vhY[i] = 222;
            gScenario.vhOwner[i] = 2;
        }
        // A view larger than the map: nothing the screen does scrolls it, so the points of the
        // hexes hold for the whole run.
        SetZoomLevel(1);
        gViewX = gViewY = 0;
        ComputeScreenLayout(1);
        SetZoomLevel(1);
        ClampView();
        map_edit_suite::Lines().clear();
        SetTextDrawHook(map_edit_suite::RecordText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        ResetGameTables();
        ResetGeneratorState();
        ResetBattleRegions();
        MakeTestMap();
        gGroundType = 1;
        gShowMapText = 1;
        SetZoomLevel(ZOOM_NORMAL);
        GameDisplayTest::TearDown();
    }
    void Run() {
        RunMapEditScreen(GetParam().hooks);
        opened = false;
    }
    // Input waits for the screen's first build, which empties a pending key.
    void Ready() {
        if (opened) return;
        headless::WaitForButton(MAP_EDIT_NEXT_PAGE);
        headless::WaitPresents(1);
        opened = true;
    }

    // The frame point of a hex's centre in the view as it stands (the screen keeps the view the
    // test set up, so the points can be worked out before the steps are queued).
    static void HexPoint(int x, int y, int* px, int* py) {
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
    void ClickHex(int x, int y, int button = 0) {
        Ready();
        int px, py;
        HexPoint(x, y, &px, &py);
        ASSERT_GE(px, 0) << x << "," << y;
        headless::Click(px, py, button);
        headless::WaitPresents(4);
    }
    // A key with its character; letters as the keyboard sends them.
    void Key(int c) {
        Ready();
        headless::Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, c);
        headless::WaitPresents(3);
    }
    void Enter() {
        Ready();
        headless::Key(VK_RETURN, 13);
        headless::WaitPresents(3);
    }
    void Escape() {
        Ready();
        headless::Key(VK_ESCAPE, 27);
    }
    void TypeLine(const char* text) {
        headless::Type(text);
        Enter();
    }
    // A button pressed where it is drawn.
    void Press(int id) {
        Ready();
        headless::ClickButton(id);
        headless::WaitPresents(3);
    }
    // Leaves the screen the program's way by its quit button.
    void Quit() {
        Press(MAP_EDIT_QUIT);
        if (GetParam().asksQuit) Key('y');
    }

    std::unique_ptr<PrivateGameFolder> kit;
    bool opened = false;
};

// Include this header from one file of a test program: the tests below are defined here.

namespace map_edit_suite {

inline int CountFlag(uint32_t flag) {
    int n = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) n += (TestHex(x, y).flags & flag) != 0;
    return n;
}

} // namespace map_edit_suite

// A road tool: the first pick marks the hex, a second pick on it lays one piece, a pick elsewhere
// the segment between. A trench to the border is refused and drops the tool: picks lay nothing.
// A tramline down one column is a segment too.
TEST_P(MapEditSuite, LineToolPicksLayPiecesSegmentsAndARefusedSegmentDropsTheTool) {
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    Key('d');
    ClickHex(5, 5);
    ClickHex(5, 5);
    ClickHex(5, 5);
    ClickHex(11, 7);
    Key('n');
    Key('w');
    ClickHex(7, 14);
    ClickHex(0, 14);
    ClickHex(9, 3);
    ClickHex(11, 3);
    Key('p'); // the tramline: a segment down one column, then a single piece
    ClickHex(14, 4);
    ClickHex(14, 8);
    ClickHex(17, 10);
    ClickHex(17, 10);
    headless::Shot(
        TestShotPath((std::string("mapedit_lines_") + GetParam().name + ".png").c_str()).c_str());
    Escape();
    Run();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(TestHex(5, 5).flags & HEX_ROAD);
    EXPECT_NE(GetHexPlane(gRoad, 11, 7), TILE_NONE); // the end piece
    EXPECT_NE(GetHexPlane(gRoad, 5, 5), TILE_NONE);
    EXPECT_GE(map_edit_suite::CountFlag(HEX_ROAD), 7); // the hexes between as well
    EXPECT_EQ(TestHex(5, 5).mark, 0);
    EXPECT_TRUE(TestHex(7, 14).flags & HEX_TRENCH); // what the refused segment laid stays
    EXPECT_FALSE(TestHex(9, 3).flags & HEX_TRENCH); // the tool was dropped
    EXPECT_FALSE(TestHex(11, 3).flags & HEX_TRENCH);
    for (int y : {4, 6}) EXPECT_TRUE(TestHex(14, y).flags & HEX_TRAMLINE) << y;
    EXPECT_NE(GetHexPlane(gRoad, 14, 8), TILE_NONE); // the end piece
    EXPECT_TRUE(TestHex(17, 10).flags & HEX_TRAMLINE);
    EXPECT_EQ(TestHex(17, 10).mark, 0) << "a single piece takes its hex's mark off";
}

// A right click paints the hex and its six neighbours; with a line tool it paints nothing.
TEST_P(MapEditSuite, RightClickPaintsTheHexAndItsSixNeighbours) {
    Key('r');
    ClickHex(10, 9, 1);
    Key('d');
    ClickHex(4, 4, 1);
    Escape();
    Run();
    EXPECT_TRUE(TestHex(10, 9).flags & HEX_ROUGH);
    for (int16_t d = 0; d < 6; ++d) {
        int16_t x, y;
        StepHexInDirection(d, 1, 10, 9, &x, &y);
        EXPECT_TRUE(TestHex(x, y).flags & HEX_ROUGH) << d;
    }
    EXPECT_EQ(map_edit_suite::CountFlag(HEX_ROUGH), 7);
    EXPECT_EQ(map_edit_suite::CountFlag(HEX_ROAD), 0);
}

// The fill refuses the road, paved road and stream codes and the label code, and fills with any
// other code the hexes nearer than the range.
TEST_P(MapEditSuite, FillRefusesRoadsStreamsAndLabelsAndFillsWithinTheRange) {
    for (int c : {'d', 'p', 's', 'i'}) {
        Key(c);
        Press(MAP_EDIT_FILL);
    }
    Key('r');
    Press(MAP_EDIT_FILL);
    Escape();
    Run();
    EXPECT_EQ(map_edit_suite::CountFlag(HEX_ROAD | HEX_STREAM), 0);
    EXPECT_FALSE(map_edit_suite::Printed("Text>"));
    // The cursor starts at (50, 40) held to the inner hexes: (20, 18) here.
    int rough = 0, expected = 0;
    for (int x = 1; x < 21; ++x)
        for (int y = 1; y < 19; ++y) {
            rough += (TestHex(x, y).flags & HEX_ROUGH) != 0;
            expected += HexDistance(20, 18, x, y) < 5;
        }
    EXPECT_EQ(rough, expected);
    EXPECT_GT(expected, 0);
}

// "k" steps the top hill level 5 .. 15 and back to 5; its code paints a hill of that level.
TEST_P(MapEditSuite, TopHillLevelWrapsFromFifteenToFive) {
    for (int i = 0; i < 10; ++i) Key('k');
    Enter(); // level 15 at the cursor
    ClickHex(8, 8);
    Key('k'); // 5 again
    Enter();  // at (8, 8)
    Escape();
    Run();
    EXPECT_EQ(int{TestHex(20, 18).height}, 150);
    EXPECT_EQ(int{TestHex(8, 8).height}, 50);
}

// Esc leaves at once; the quit button asks first where the program asks.
TEST_P(MapEditSuite, EscapeLeavesAtOnceAndQuitAsksWhereTheProgramAsks) {
    Press(MAP_EDIT_QUIT);
    if (GetParam().asksQuit) Key('n');
    Key('2');
    Enter();
    Escape();
    Run();
    if (GetParam().asksQuit) {
        EXPECT_TRUE(map_edit_suite::Printed("Really exit (have you saved your edits?) Y/N "));
        EXPECT_EQ(int{TestHex(20, 18).height}, 20);
        EXPECT_EQ(headless::PendingSteps(), 0);
    } else {
        EXPECT_EQ(int{TestHex(20, 18).height}, 0);
        EXPECT_GT(headless::PendingSteps(), 0);
    }
}

// In December the stream and water buttons stand where January shows the frozen stream and thick
// ice; each shows its own help line.
TEST_P(MapEditSuite, DecemberShowsStreamAndWaterAndJanuaryFrozenStreamAndIce) {
    gSeason = 2;
    gScenario.month = 12;
    headless::WaitForButton(16);
    headless::WaitForButton(12);
    Escape();
    Run();
    ASSERT_NE(FindButtonHelp(16), nullptr);
    EXPECT_STREQ(FindButtonHelp(16), "Make a Stream - Set Start and End Points [S]\n");
    EXPECT_EQ(FindButtonHelp(75), nullptr);
    gScenario.month = 1;
    Press(75);
    ClickHex(5, 6);
    ClickHex(9, 6);
    Press(74);
    ClickHex(5, 12);
    Escape();
    Run();
    EXPECT_STREQ(FindButtonHelp(75), "Add Frozen Stream to Hex [S]\n");
    EXPECT_EQ(FindButtonHelp(16), nullptr);
    EXPECT_TRUE(TestHex(9, 6).flags & HEX_STREAM);
    EXPECT_EQ(GetHexPlane(gTerId, 5, 12), 431); // thick ice
}

// "#" clears every label on "y" and nothing on "n"; code 54 types a label for the hex, keeps it
// on Esc, and asks nothing when all 99 slots are taken.
TEST_P(MapEditSuite, LabelsAreTypedKeptOnEscapeAndClearedWithHash) {
    Key('i');
    Enter();
    TypeLine("Old Mill");
    ClickHex(8, 8);
    headless::Key(VK_ESCAPE, 27); // at the label prompt: the hex keeps what it had
    headless::WaitPresents(3);
    Key('#');
    Key('n');
    Escape();
    TestHex(8, 8).label = 7;
    std::strcpy(gMapText[7], "Farm");
    Run();
    const int n = TestHex(20, 18).label;
    ASSERT_GT(n, 0);
    EXPECT_STREQ(gMapText[n], "Old Mill");
    EXPECT_EQ(TestHex(8, 8).label, 7);
    EXPECT_STREQ(gMapText[7], "Farm");

    Key('#');
    Key('y');
    Escape();
    Run();
    EXPECT_EQ(TestHex(20, 18).label, 0);
    EXPECT_EQ(gMapText[n][0], 0);

    for (int s = 1; s < MAP_TEXT_LABELS; ++s) std::strcpy(gMapText[s], "taken");
    map_edit_suite::Lines().clear();
    Key('i');
    Enter();
    Escape();
    Run();
    EXPECT_FALSE(map_edit_suite::Printed("Text>"));
    EXPECT_EQ(TestHex(20, 18).label, 0);
}

// ";" locks the house type last drawn and unlocks it again.
TEST_P(MapEditSuite, SemicolonLocksAndUnlocksTheHouseType) {
    gLastHouseType = 12;
    gLockedHouseType = -1;
    Key(';');
    Escape();
    Run();
    EXPECT_EQ(gLockedHouseType, 12);
    EXPECT_TRUE(map_edit_suite::Printed("Locked house to type 12"));
    Key(';');
    Escape();
    Run();
    EXPECT_EQ(gLockedHouseType, -1);
    EXPECT_TRUE(map_edit_suite::Printed("Houses UNLOCKED "));
    gLastHouseType = -1;
}

// The hex prompts store the number typed; Esc keeps the field. The prompts leave the text where
// the screen found it: a prompt printed afterwards (a wide river's width) is seen.
TEST_P(MapEditSuite, HexPromptsStoreTheNumberAndEscapeKeepsTheField) {
    const TextStateRec text = SaveTextState();
    TestHex(20, 18).density = 9;
    Key('*');
    TypeLine("35");
    Key('>');
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(3);
    Key('<');
    TypeLine("4");
    Escape();
    Run();
    EXPECT_EQ(int{TestHex(20, 18).height}, 35);
    EXPECT_EQ(int{TestHex(20, 18).density}, 9);
    EXPECT_EQ(int{TestHex(20, 18).obstacleHeight}, 4);
    EXPECT_EQ(gCurrentTextPane, text.pane);
    EXPECT_EQ(gColourTables[0][FONT_PIXEL_INK], text.ink);
}

// Both pages in summer, winter and desert, for a person to look at.
TEST_P(MapEditSuite, BothPagesInEverySeason) {
    struct SeasonRec {
        uint8_t season, climate;
        const char* name;
    };
    for (const SeasonRec& c :
         {SeasonRec{1, 2, "summer"}, SeasonRec{2, 2, "winter"}, SeasonRec{0, 0, "desert"}}) {
        SCOPED_TRACE(c.name);
        gSeason = c.season;
        gClimate = c.climate;
        Ready();
        headless::WaitPresents(2);
        const std::string base = std::string("mapedit_") + GetParam().name + "_" + c.name;
        headless::Shot(TestShotPath((base + "_page0.png").c_str()).c_str());
        Press(MAP_EDIT_NEXT_PAGE);
        headless::WaitPresents(2);
        headless::Shot(TestShotPath((base + "_page1.png").c_str()).c_str());
        Escape();
        Run();
        EXPECT_EQ(headless::PendingSteps(), 0);
    }
}

// The scenario keys: '$' and '^' ask about a beach landing or a river crossing and '|' names the
// location where the program has them; elsewhere they ask and change nothing.
TEST_P(MapEditSuite, ScenarioKeysActOnlyWhereTheProgramHasThem) {
    const bool has = GetParam().scenarioKeys;
    for (const char* key : {"$", "^", "|"}) {
        Ready();
        headless::Type(key);
        headless::WaitPresents(3);
        if (has && key[0] != '|') Key('n');
    }
    Escape();
    Run();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(map_edit_suite::Printed("BEACH LANDING"), has);
    EXPECT_EQ(map_edit_suite::Printed("RIVER CROSSING ASSAULT"), has);
    EXPECT_EQ(map_edit_suite::Printed("Currently using Qv Vantor map location ID"), has);
    EXPECT_EQ(gBeach, 0);
    EXPECT_EQ(gWideRiver, 0);
}
