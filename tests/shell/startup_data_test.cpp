// The start-up data: what a complete start leaves behind (colour tables, hooks, translations,
// preferences, map objects, names), and the exit code of each missing or damaged start-up file,
// taken by the headless exit hook.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "shell/button_menus.h"
#include "shell/button_sheets.h"
#include "shell/game_heap.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "tests/fixtures/start_up_files.h"
#include "tests/fixtures/temp_folder.h"

namespace {

class StartUpDataTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        headless::SetExitHook(headless::ThrowingExitHook);
        start_up_files::Write(root);
        UseLargeFont = 0;
        gRecorderEnabled = 1;
    }
    void TearDown() override {
        FreeGameData();
        FreeResourceCache();
        UseLargeFont = 0;
        headless::SetExitHook(nullptr);
        TempGameRoot::TearDown();
    }

    // Runs the start-up to its end through the layer's exit; -1 when it did not end the program.
    static int StartUpExitCode() {
        try {
            StartUpGameData();
        } catch (const headless::ExitCalled& exit) {
            return exit.code;
        }
        return -1;
    }
};

TEST_F(StartUpDataTest, ACompleteStartPreparesTablesHooksAndPreferences) {
    gLoc[5].x = 12;
    gLoc[31999].stackCount = 4;
    StartUpGameData();
    ASSERT_EQ(gHeapArenaSize, GAME_HEAP_WANTED);
    EXPECT_EQ(gRecorderEnabled, 1);

    const uint8_t textColours[] = {10, 11, 14, 15, 13, 118};
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++) {
        EXPECT_EQ(gColourTables[t][9], textColours[t]) << t;
        EXPECT_EQ(gColourTables[t][1], 255) << "the font's background index is not drawn";
        EXPECT_EQ(gColourTables[t][0], 0);
        EXPECT_EQ(gColourTables[t][200], 0);
    }
    const int stateTable[] = {1, 2, 4, 5, 3};
    for (int s = 0; s < BUTTON_STATE_COUNT; s++)
        EXPECT_EQ(gButtonColourTables[s], gColourTables[stateTable[s]]) << s;
    EXPECT_EQ(gAfterDrawHook, &ResetTextColours);
    EXPECT_EQ(gPressHook, &PlayInterfaceClick);
    EXPECT_EQ(gCurrentFont, gTextFont);
    for (uint8_t* image : {gFont1, gFont2, gTextFont, gQvFont1, gQvFont6, gQvFont7, gQvFont8,
                           gQvFont9, gMouseShapes, gMbmuzShapes, gPzbutShapes, gMenuButtonShapes,
                           gMenuButtonShapes2, gMenuButtonShapes3, gActionMenuShapes})
        EXPECT_TRUE(IsGameHeapBlockIntact(image));
    EXPECT_NE(gScreenWorkBlock, nullptr);

    EXPECT_EQ(gGamePalette[200 * 3], 200);
    EXPECT_EQ(gMarkTable[15], 15);
    EXPECT_EQ(gMarkTable[16], 128);
    EXPECT_EQ(gMarkTable[127], 239);
    EXPECT_EQ(gMarkTable[128], 128);
    EXPECT_EQ(gShadowTable[0], 83);
    EXPECT_EQ(gPaneClips[PANE_SLOT_FULL].right, gPaneRects[PANE_SLOT_FULL].x1 - 1);

    EXPECT_EQ((int)gLoc[5].x, -1);
    EXPECT_EQ((int)gLoc[31999].stackCount, 1);
    EXPECT_EQ((int)gLoc[31999].stackIndex, 0);

    EXPECT_EQ(gPref[PREF_SPOT0], 100);
    std::string prefs = ReadReal("game data/game preferences.ini");
    EXPECT_NE(prefs.find("PREF_MAP_HEIGHT=80"), std::string::npos) << "written back at once";
    EXPECT_EQ(std::string(gRankNames[98][10]), "Gen");
}

// A save killed half-way leaves its writer's temporary file; the next start removes it.
TEST_F(StartUpDataTest, TheStartRemovesTemporaryFilesOfCutOffWrites) {
    const char* stale[] = {"saved games/.qvsv001.dat.a1B2c3", ".pbempaths.txt.Zz9Zz9",
                           "game data/.game preferences.ini.000aaa"};
    for (const char* f : stale) {
        WriteReal(f, "half");
        std::filesystem::last_write_time(Real(f), std::filesystem::file_time_type::clock::now() -
                                                      std::chrono::hours(1));
    }
    WriteReal("saved games/qvsv001.dat", "kept");
    StartUpGameData();
    for (const char* f : stale) EXPECT_FALSE(ExistsReal(f)) << f;
    EXPECT_EQ(ReadReal("saved games/qvsv001.dat"), "kept");
}

// A heap the system could only give in part: below 7,500,000 bytes the recorder is turned off
// and says so, and the start goes on.
TEST_F(StartUpDataTest, ASmallHeapTurnsTheRecorderOff) {
    ASSERT_TRUE(InitGameHeap(7'400'000)); // the start-up keeps a heap already taken
    testing::internal::CaptureStdout();
    StartUpGameData();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(gHeapArenaSize, 7'400'000);
    EXPECT_EQ(gRecorderEnabled, 0);
    EXPECT_NE(out.find("INSUFFICIENT memory to use recorder (<7500000)\n"), std::string::npos)
        << out;
    EXPECT_NE(gScreenWorkBlock, nullptr);
}

TEST_F(StartUpDataTest, TheLargeFontBecomesTheTextFont) {
    WriteTestFile(Real("game data/fonts/qvfont9.dat"), start_up_files::BlockFont(14, 1));
    UseLargeFont = 1;
    StartUpGameData();
    EXPECT_EQ(FontHeight(gTextFont), 14);
    EXPECT_EQ(FontHeight(gCurrentFont), 14);
}

struct ExitCase {
    const char* file; // removed, or replaced by `damage` when that is set
    const char* damage;
    int code;
};

class StartUpExitTest : public StartUpDataTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(StartUpExitTest, EndsWithTheCodeOfTheFile) {
    const ExitCase& c = GetParam();
    if (c.damage)
        WriteReal(c.file, c.damage);
    else
        std::remove(Real(c.file).c_str());
    EXPECT_EQ(StartUpExitCode(), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpExitTest,
    ::testing::Values(
        ExitCase{"game data/fonts/font1.dat", nullptr, EXIT_NO_FONT},
        ExitCase{"game data/fonts/font1.dat", "short", EXIT_NO_FONT},
        ExitCase{"game data/fonts/qvfont4.dat", nullptr, EXIT_NO_FONT},
        ExitCase{"game data/fonts/qvfont8.dat", nullptr, EXIT_NO_FONT},
        ExitCase{"game data/graphics/mouse.shp", nullptr, EXIT_NO_SHAPES},
        ExitCase{"game data/graphics/menubut2.shp", nullptr, EXIT_NO_SHAPES},
        ExitCase{"game data/graphics/actmenu.shp", nullptr, EXIT_NO_SHAPES},
        ExitCase{"game data/graphics/krvopen.shp", nullptr, EXIT_NO_SHAPES},
        ExitCase{"game data/graphics/newbut.shp", nullptr, EXIT_NO_SHAPES},
        ExitCase{"game data/pictures/interface/palette.lbm", nullptr, EXIT_NO_PALETTE},
        ExitCase{"game data/pictures/interface/palette.lbm", "FORM junk", EXIT_NO_PALETTE}),
    // Case names from the file, never from the parameter's bytes: CTest finds each case again
    // by its name.
    [](const auto& info) {
        std::string name = std::to_string(info.index) + "_";
        const char* base = std::strrchr(info.param.file, '/');
        for (const char* c = base ? base + 1 : info.param.file; *c; ++c)
            name += std::isalnum((unsigned char)*c) ? *c : '_';
        if (info.param.damage) name += "_damaged";
        return name;
    });

// A button sheet without a frame its screens use, or with a frame no drawing can read, ends the
// start as a missing sheet does, naming the file and the frame: its buttons would take no click.
TEST_F(StartUpDataTest, AButtonSheetLackingAFrameItsScreensUseEndsTheStart) {
    struct Case {
        const char* sheet;
        int frames;  // of the sheet written; -1 no shape file at all
        int damaged; // a frame whose rows run past the table; -1 none, -2 frame 20 0 wide
        const char* said;
    };
    const int battle = ButtonSheetFramesUsed("battle.shp");
    const std::string battleSaid = "frame " + std::to_string(battle - 1) + " of the " +
                                   std::to_string(battle) + " its screens use is missing";
    const Case cases[] = {
        {"krvopen.shp", 4, -1, "frame 4 of the 5 its screens use is missing"},
        {"battle.shp", battle - 1, -1, battleSaid.c_str()},
        {"batbut.shp", 44, -1, "frame 44 of the 45"},
        {"newbut.shp", 1080, -1, "frame 1080 of the 1081"},
        {"newbut.shp", 1081, 700, "frame 700 of the 1081"},
        {"pref.shp", -1, -1, "it holds no shapes"},
        {"menubut1.shp", 46, -1, "frame 46 of the 47"},
        {"pzbut.shp", 176, 0, "frame 0 of the 176"},
        {"menubut3.shp", 50, -2, "frame 20 of the 50"}, // frame 20 readable, but 0 wide
    };
    EXPECT_GE(battle, 877) << "every flag button of the nation table";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        start_up_files::Write(root);
        std::vector<uint8_t> table =
            c.frames < 0 ? std::vector<uint8_t>(40, 'x') : start_up_files::ShapeTable(c.frames);
        if (c.damaged == -2) {
            std::vector<std::vector<uint8_t>> shapes((size_t)c.frames,
                                                     start_up_files::PlainShape());
            std::vector<uint8_t> empty(sizeof(ShapeHeaderRec) + 8, 0); // 4 rows of no runs
            const ShapeHeaderRec h{0, 4, 0, 0};
            std::memcpy(empty.data(), &h, sizeof h);
            shapes[20] = empty;
            table = BuildShapeTable(shapes);
        }
        if (c.damaged >= 0) {
            // The frame's first row claims more bytes than the table holds.
            uint32_t offset = 0;
            std::memcpy(&offset, &table[12 + 8 * (size_t)c.damaged], 4);
            table[offset + sizeof(ShapeHeaderRec)] = 0xff;
            table[offset + sizeof(ShapeHeaderRec) + 1] = 0xff;
        }
        WriteTestFile(Real(std::string("game data/graphics/") + c.sheet), table);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(StartUpExitCode(), EXIT_NO_SHAPES);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("\"game data/graphics/") + c.sheet + "\" is damaged"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        FreeGameData();
        FreeResourceCache();
    }
}

// A font the drawing library refuses ends the start as a missing one does, and is named.
TEST_F(StartUpDataTest, AFontTheDrawingLibraryRefusesEndsTheStart) {
    struct {
        const char* file;
        void (*damage)(std::vector<uint8_t>& font);
    } cases[] = {
        {"qvfont4.dat", [](std::vector<uint8_t>& f) { std::memcpy(&f[8], "\xff\xff\xff\x7f", 4); }},
        {"font1.dat", [](std::vector<uint8_t>& f) { std::memset(&f[8], 0xff, 4); }},
        {"font2.dat",
         [](std::vector<uint8_t>& f) {
             for (int i = 8; i < 24; i++) f[i] ^= 0xff;
         }},
        {"qvfont9.dat", [](std::vector<uint8_t>& f) { f.resize(f.size() - 1); }},
    };
    for (const auto& c : cases) {
        start_up_files::Write(root);
        std::vector<uint8_t> font = start_up_files::BlockFont(9, 1);
        c.damage(font);
        WriteTestFile(Real(std::string("game data/fonts/") + c.file), font);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(StartUpExitCode(), EXIT_NO_FONT) << c.file;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        FreeGameData(); // the next case starts afresh, as TearDown would leave it
        FreeResourceCache();
    }
}

// A screen larger than the whole game heap leaves no room for its work block.
TEST_F(StartUpDataTest, AScreenLargerThanTheHeapEndsWithTheWorkBlockCode) {
    const int32_t width = gScreenWidth, height = gScreenHeight;
    gScreenWidth = 8000;
    gScreenHeight = 8000;
    EXPECT_EQ(StartUpExitCode(), EXIT_NO_WORK_BLOCK);
    gScreenWidth = width;
    gScreenHeight = height;
}

// --- Names
// -----------------------------------------------------------------------------------------

class NamesTest : public TempGameRoot {};

TEST_F(NamesTest, LeaderNamesKeepFifteenCharactersAndLongLinesAreReadInPieces) {
    WriteReal("game data/names/ldr05.dat",
              "Hans Mueller\r\nAbcdefghijklmnopqrstuvwxyzABCDEFGHIJ\nLast\n");
    ReadLeaderNames();
    EXPECT_EQ(std::string(gLeaderNames[5][0]), "Hans Mueller");
    EXPECT_EQ(std::string(gLeaderNames[5][1]), "Abcdefghijklmno");
    EXPECT_EQ(std::string(gLeaderNames[5][2]), "CDEFGHIJ") << "the rest of a 36-character line";
    EXPECT_EQ(std::string(gLeaderNames[5][3]), "Last");
    EXPECT_EQ(gLeaderNames[5][4][0], 0);
    EXPECT_EQ(gLeaderNames[6][0][0], 0) << "a missing file leaves the nation's names empty";
}

TEST_F(NamesTest, RankNamesKeepEightPrintableCharactersOverTheDefaults) {
    WriteReal("game data/ranks/rnk03.dat", "Sergeantxx\nLt{1}\n\xc3\xa9x\n");
    ReadRankNames();
    EXPECT_EQ(std::string(gRankNames[3][0]), "Sergeant");
    EXPECT_EQ(std::string(gRankNames[3][1]), "Lt") << "'{' lies outside 32..122 and ends it";
    EXPECT_EQ(gRankNames[3][2][0], 0);
    EXPECT_EQ(gRankNames[3][2][2], 'x');
    EXPECT_EQ(std::string(gRankNames[3][3]), "Sgt") << "ranks the file does not give keep theirs";
    EXPECT_EQ(std::string(gRankNames[4][0]), "Rec");
}

} // namespace
