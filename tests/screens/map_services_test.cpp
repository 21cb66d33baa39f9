// The map-screen services on a 20 x 20 map: the move range (an unmoved unit enters one costly
// hex, pinned foot soldiers and broken units stay dark, air units reach a disc), the hex terrain
// words, the flags that follow their units' hidden state, the fire-range rules, the op-fire
// presets file and the unit order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gamedata/preferences.h"
#include "platform/paths/paths.h"
#include "screens/clear_hex_highlights.h"
#include "screens/fire_range_screen.h"
#include "screens/hex_terrain_text.h"
#include "screens/op_fire_filter.h"
#include "screens/op_fire_filter_screen.h"
#include "screens/show_move_range.h"
#include "screens/unit_flag_markers.h"
#include "screens/unit_order.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/start_up_files.h"
#include "tests/fixtures/temp_folder.h"

namespace {

constexpr int kInfantry = 1, kMediumTank = 13, kHelicopter = 53;

class MapServices : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap();
        gPref[PREF_MOVE_RADIUS] = 1;
        gScenario.turn = 1;
        for (int v = 0; v < 21; ++v) gScenario.vhX[v] = gScenario.vhY[v] = 222;
    }
    void TearDown() override { ResetGameTables(); }
    static bool Lit(int x, int y) { return TestHex(x, y).mark == 0; }
};

TEST_F(MapServices, MoveRangeOfAnUnmovedUnitTakesOneCostlyHex) {
    PlaceTestUnit(0, 10, 10, 0, kInfantry);
    gUnit[0].speed = 1;
    // Trees cost a foot unit more than one point; unmoved it may still step in, left with 0.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) TestHex(x, y).flags |= HEX_TREES;
    ShowMoveRange(0);
    EXPECT_TRUE(Lit(10, 10));
    EXPECT_TRUE(Lit(11, 10));
    EXPECT_FALSE(Lit(12, 10));
    EXPECT_EQ(gMoveRangeLeft[HexIndex(11, 10)], 0);
    // Once moved it may not.
    gUnit[0].movePointsUsed = 0;
    gUnit[0].speed = 2;
    gUnit[0].movePointsUsed = 1;
    ShowMoveRange(0);
    EXPECT_FALSE(Lit(11, 10));
    EXPECT_FALSE(Lit(10, 10) && Lit(12, 10));
}

TEST_F(MapServices, MoveRangeDarkForPinnedFootAndBrokenUnitsADiscForAircraft) {
    PlaceTestUnit(0, 10, 10, 0, kInfantry);
    gUnit[0].speed = 6;
    ShowMoveRange(0);
    EXPECT_TRUE(Lit(12, 10));
    gUnit[0].status = UNIT_STATUS_PINNED;
    ShowMoveRange(0);
    EXPECT_FALSE(Lit(10, 10));
    gUnit[0].unitClass = kMediumTank; // a pinned tank still moves
    ShowMoveRange(0);
    EXPECT_TRUE(Lit(11, 10));
    gUnit[0].status = UNIT_STATUS_RETREATING;
    ShowMoveRange(0);
    EXPECT_FALSE(Lit(11, 10));
    gUnit[0].status = UNIT_STATUS_READY;
    gUnit[0].unitClass = kHelicopter;
    gUnit[0].speed = 3;
    ShowMoveRange(0);
    EXPECT_TRUE(Lit(13, 10));
    EXPECT_FALSE(Lit(14, 10));
    gPref[PREF_MOVE_RADIUS] = 0;
    ShowMoveRange(0);
    EXPECT_TRUE(Lit(1, 1));
}

std::string gDescribed;
void Capture(VfxPane, int, int, const uint8_t*, const char* text) {
    gDescribed += text;
}

TEST_F(MapServices, HexTerrainWords) {
    struct Case {
        uint32_t flags;
        int16_t height;
        int season, month;
        const char* words;
    };
    const Case cases[] = {
        {HEX_TREES | HEX_ROAD | HEX_FIELD, 0, 0, 6, "Trees  Secondary Road  "},
        {HEX_RAILWAY | HEX_WOOD_BRIDGE, 0, 0, 6, "W. Rail Bridge "},
        {HEX_WATER, -1, 0, 6, "Shallow Water "},
        {HEX_WATER, -3, 0, 6, "Deep Water "},
        {HEX_STREAM, -1, 0, 6, "Ford "},
        {HEX_STREAM, 0, 2, 2, "Frozen Stream"},
        {HEX_STREAM, 0, 2, 12, "Stream  "},
        {HEX_TRENCH | HEX_SLOPE, 0, 0, 6, "Clear  Trench Slope  "},
    };
    SetTextDrawHook(Capture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        TestHex(5, 5).flags = c.flags;
        TestHex(5, 5).height = c.height;
        gSeason = static_cast<uint8_t>(c.season);
        gScenario.month = static_cast<uint8_t>(c.month);
        gDescribed.clear();
        DescribeHexTerrain(5, 5);
        EXPECT_EQ(gDescribed, c.words);
    }
    // Mines the side knows of, and the summed value of two victory hexes.
    TestHex(5, 5).flags = HEX_GRASS;
    gMineDetect[HexIndex(5, 5)] = 1;
    gScenario.vhX[0] = gScenario.vhX[3] = 5;
    gScenario.vhY[0] = gScenario.vhY[3] = 5;
    gScenario.vhValue[0] = gScenario.vhValue[3] = 50;
    gDescribed.clear();
    DescribeHexTerrain(5, 5);
    EXPECT_EQ(gDescribed, "Grass Mines Value 100");
    SetTextDrawHook(nullptr);
    gSeason = 0;
}

// The words follow the hex's height on the status line: one that would run past the line's end
// is left out with all after it (a block font, five pixels a letter, on a line 100 wide).
TEST_F(MapServices, HexTerrainWordsStopBeforeTheLineEnd) {
    const TextStateRec saved = SaveTextState();
    const VfxPane oldLine = gPanes[PANE_SLOT_TEXT_WINDOW];
    const VfxWindow window = VfxCreateWindow(200, 20);
    gPanes[PANE_SLOT_TEXT_WINDOW] = VfxCreatePane(window, 0, 0, 99, 15);
    const std::vector<uint8_t> font = start_up_files::BlockFont(8, 1);
    gCurrentFont = font.data();
    gFixedWidthText = 0;
    gTextLeftMargin = 0;
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    TestHex(5, 5).flags = HEX_TREES | HEX_TRENCH; // "Trees  Clear  Trench "
    TestHex(5, 5).height = 0;
    const struct {
        int16_t x;
        const char* words;
    } cases[] = {
        {0, "Trees  Clear  "},  // "Trench" would end at 100
        {40, "Trees  "},        // "Clear" would end at 100
        {39, "Trees  Clear  "}, // ... and here at 99
    };
    SetTextDrawHook(Capture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        SetTextCursor(c.x, 2);
        gDescribed.clear();
        DescribeHexTerrain(5, 5);
        EXPECT_EQ(gDescribed, c.words);
    }
    SetTextDrawHook(nullptr);
    VfxDestroyPane(gPanes[PANE_SLOT_TEXT_WINDOW]);
    VfxDestroyWindow(window);
    gPanes[PANE_SLOT_TEXT_WINDOW] = oldLine;
    RestoreTextState(saved);
}

TEST_F(MapServices, FlagsFollowTheirUnitsHiddenState) {
    PlaceTestUnit(0, 4, 4, 0, kInfantry);
    PlaceTestUnit(1, 8, 8, 1, kInfantry);
    PlaceTestUnit(2, 0, 6, 1, kInfantry); // column 0: no flag
    gLoc[0].hidden = 1;
    gLoc[1].hidden = 0; // an enemy already seen keeps its flag shown
    PlaceUnitFlagMarkers();
    EXPECT_EQ(gLoc[LOC_NATION_FLAG_FIRST + 0].hidden, 1);
    EXPECT_EQ(gLoc[LOC_NATION_FLAG_FIRST + 1].hidden, 0);
    EXPECT_EQ(int{gLoc[LOC_NATION_FLAG_FIRST + 1].x}, 8);
    EXPECT_EQ(int{gLoc[LOC_NATION_FLAG_FIRST + 2].x}, -1);
    gUnit[1].carrier = 0; // loaded: the flag comes off
    PlaceUnitFlagMarkers();
    EXPECT_EQ(int{gLoc[LOC_NATION_FLAG_FIRST + 1].x}, -1);
}

TEST_F(MapServices, FireRangeRules) {
    EXPECT_EQ(FireRangeForCommand(FIRE_RANGE_QUARTER, 10), 2);
    EXPECT_EQ(FireRangeForCommand(FIRE_RANGE_QUARTER + 1, 10), 5);
    EXPECT_EQ(FireRangeForCommand(FIRE_RANGE_QUARTER + 2, 10), 7);
    EXPECT_EQ(FireRangeForCommand(FIRE_RANGE_MAX, 10), 10);
    EXPECT_EQ(FireRangeForCommand(FIRE_RANGE_ZERO + 5, 10), 5);
    EXPECT_EQ(FireRangeFromTyped(300), 200);
    EXPECT_EQ(FireRangeFromTyped(-1), 0);
    EXPECT_EQ(FireRangeFromTyped(255), 255);
    PlaceTestUnit(0, 4, 4, 0, kInfantry);
    for (int s = 0; s < 4; ++s) gUnit[0].weapon[s] = -1;
    EXPECT_EQ(MaxLoadedWeaponRange(0), 2); // nothing loaded
}

TEST_F(MapServices, OpFirePresetsFile) {
    TempFolder folder("opfire");
    std::filesystem::create_directories(folder.root + "/game data");
    const std::string saved = paths::GameRoot();
    paths::SetGameRoot(folder.root);
    OpFireFilterRec f{};
    f.active = 1;
    ReadOpFirePreset(2, &f); // no file: the defaults
    EXPECT_EQ(f.active, 0);
    EXPECT_EQ(f.afvArmourMax, 255);
    EXPECT_EQ(f.afvRange, 66);
    EXPECT_EQ(f.infRange, 9);
    EXPECT_EQ(f.softRange, 11);
    EXPECT_EQ(int{f.overwatchX}, -1);
    f.infRange = 4;
    f.circleInf = 1;
    ASSERT_TRUE(WriteOpFirePreset(2, f));
    OpFireFilterRec back{};
    ReadOpFirePreset(2, &back);
    EXPECT_EQ(back.infRange, 4);
    EXPECT_EQ(back.circleInf, 1);
    // Edited by hand: a flag of 2 is off, a number keeps its low 8 bits, a word gives the default.
    std::ofstream(folder.root + "/game data/opfire.ini")
        << "[opfire3]\nCircleEngageAFV=2\nAFVEngagementRange=300\nInfEngagementRange=many\n";
    ReadOpFirePreset(3, &back);
    EXPECT_EQ(back.circleAfv, 0);
    EXPECT_EQ(back.afvRange, 300 & 0xFF);
    EXPECT_EQ(back.infRange, 9);
    EXPECT_FALSE(WriteOpFirePreset(4, f));
    paths::SetGameRoot(saved);
}

TEST_F(MapServices, PlatoonApplyCountsUnitsInUse) {
    PlaceTestUnit(0, 4, 4, 0, kInfantry);
    PlaceTestUnit(1, 5, 4, 0, kInfantry);
    PlaceTestUnit(2, 6, 4, 0, kInfantry);
    gUnit[2].formation = 3;
    OpFireFilterRec work = OpFireFilterOf(0);
    work.infRange = 7;
    EXPECT_EQ(ApplyOpFireFilterToPlatoon(0, &work), 2);
    EXPECT_EQ(OpFireFilterOf(1).infRange, 7);
    EXPECT_EQ(OpFireFilterOf(1).active, 1);
    EXPECT_EQ(OpFireFilterOf(2).active, 0);
    ResetAllOpFireFilters();
}

TEST_F(MapServices, UnitOrderByFormationAndSlot) {
    PlaceTestUnit(0, 4, 4, 0, kInfantry);
    PlaceTestUnit(1, 5, 4, 0, kInfantry);
    PlaceTestUnit(2, 6, 4, 0, kInfantry);
    PlaceTestUnit(3, 7, 4, 0, kInfantry);
    gUnit[0].formation = 1;
    gUnit[0].formSlot = 1;
    gUnit[1].formation = 0;
    gUnit[1].formSlot = 2;
    gUnit[2].formation = 1;
    gUnit[2].formSlot = 0;
    gUnit[3].formation = 0;
    gUnit[3].formSlot = 1;
    gUnit[3].carrier = 2; // carried: skipped
    EXPECT_EQ(NextUnitInOrder(1, 0, 0), 2);
    EXPECT_EQ(NextUnitInOrder(2, 0, 0), 0);
    EXPECT_EQ(NextUnitInOrder(0, 0, 0), 1); // wraps to the first formation
    EXPECT_EQ(PrevUnitInOrder(2), 1);
    EXPECT_EQ(PrevUnitInOrder(1), 0) << "below the lowest formation: the highest one's last";
    gUnit[2].status = UNIT_STATUS_ROUTED + 1; // broken: skipped
    EXPECT_EQ(NextUnitInOrder(1, 0, 0), 0);
    gUnit[2].status = UNIT_STATUS_READY;
    gUnit[2].reinfTurn = 3; // a reinforcement still to come: skipped
    EXPECT_EQ(NextUnitInOrder(1, 0, 0), 0);
}

// Next and previous leave a formation only for another one: a side whose only formation is the
// unit's own gives the unit itself at the formation's last (next) and first (previous) slot.
TEST_F(MapServices, UnitOrderNeverWrapsWithinTheFormation) {
    for (int u = 0; u < 3; ++u) {
        PlaceTestUnit(u, 4 + u, 4, 0, kInfantry);
        gUnit[u].formation = 2;
        gUnit[u].formSlot = static_cast<uint8_t>(u);
    }
    EXPECT_EQ(NextUnitInOrder(0, 0, 0), 1);
    EXPECT_EQ(NextUnitInOrder(2, 0, 0), 2);
    EXPECT_EQ(PrevUnitInOrder(1), 0);
    EXPECT_EQ(PrevUnitInOrder(0), 0);
    // With a formation below, the last slot goes on to its first unit, the first slot back to its
    // last one; with one above, the first slot goes back to the highest formation's last unit.
    PlaceTestUnit(3, 8, 4, 0, kInfantry);
    PlaceTestUnit(4, 9, 4, 0, kInfantry);
    gUnit[3].formation = gUnit[4].formation = 1;
    gUnit[3].formSlot = 4;
    gUnit[4].formSlot = 3;
    EXPECT_EQ(NextUnitInOrder(2, 0, 0), 4);
    EXPECT_EQ(NextUnitInOrder(0, 0, 0), 1) << "unit 0's own next slot";
    EXPECT_EQ(PrevUnitInOrder(0), 3);
    EXPECT_EQ(PrevUnitInOrder(4), 2) << "below the first formation: the highest one's last";
    EXPECT_EQ(NextUnitInOrder(3, 0, 0), 0) << "the next formation above";
    EXPECT_EQ(NextUnitInOrder(-1, 0, 0), 4) << "no unit: the first of the lowest formation";
    gUnit[0].formation = 0; // unit 0 alone in the lowest formation
    EXPECT_EQ(NextUnitInOrder(2, 0, 0), 0) << "past the highest formation: the lowest's first";
}

} // namespace
