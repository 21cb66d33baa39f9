// hexforge's screens on a kit folder: the MAP EDIT suite with the editor's hooks, what the
// editor's screen does besides (its undo pushes, its automatic save), its main menu and its
// settings column.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "apps/hexforge/editor_main_menu.h"
#include "apps/hexforge/editor_map_edit.h"
#include "apps/hexforge/editor_program.h"
#include "apps/hexforge/map_selection.h"
#include "apps/hexforge/paste_buffer.h"
#include "apps/hexforge/undo_ring.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/nation_flag_grid.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "maps/map_snapshot.h"
#include "shell/input.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/startup_settings.h"
#include "tests/maps/map_edit_suite.h"

namespace {
const MapEditSuiteParam kHexforge{"hexforge", &kEditorMapEditHooks, false, false};
}

INSTANTIATE_TEST_SUITE_P(Hexforge, MapEditSuite, ::testing::Values(kHexforge), MapEditSuiteName);

// The editor's screen and menu on the suite's fixture, the editor's records put back afterwards.
class HexforgeScreen : public MapEditSuite {
public:
    // For the steps of a table of cases.
    using MapEditSuite::ClickHex;
    using MapEditSuite::Enter;
    using MapEditSuite::Key;
    using MapEditSuite::Press;
    // At 640 x 480 the editor's column is the third page.
    void OwnPage() {
        Press(MAP_EDIT_NEXT_PAGE);
        Press(MAP_EDIT_NEXT_PAGE);
    }

protected:
    void SetUp() override {
        MapEditSuite::SetUp();
        ResetEditorRecords();
    }
    void TearDown() override {
        ResetEditorRecords();
        gArrowLeft = 0;
        MapEditSuite::TearDown();
    }
    static void ResetEditorRecords() {
        ResetUndoRing();
        ResetSelection();
        gPasteBuffer.full = 0;
        gPasteBuffer.width = gPasteBuffer.height = -1;
        gPasteOffered = 0;
        gEditorMapChanged = 0;
    }
    std::filesystem::path GameFile(const char* rel) const {
        return std::filesystem::path(kit->root) / rel;
    }
};
INSTANTIATE_TEST_SUITE_P(Hexforge, HexforgeScreen, ::testing::Values(kHexforge), MapEditSuiteName);

// The ring gets a state before a change and only then: each case paints one hex first, so that a
// push after it is a new state beside the one the screen kept when it opened. A loaded map is one
// a save holds.
TEST_P(HexforgeScreen, UndoStatesArePushedBeforeChangesOnly) {
    struct CaseRec {
        const char* name;
        void (*steps)(HexforgeScreen* t);
        int pushes;
        uint8_t unsaved = 1;
    };
    const CaseRec cases[] = {
        {"painting click", [](HexforgeScreen* t) { t->Key('2'), t->ClickHex(6, 6); }, 1},
        {"code-6 click",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Press(EDITOR_SELECT);
             t->Press(EDITOR_STOP);
             t->ClickHex(6, 6);
         },
         0},
        {"first line pick", [](HexforgeScreen* t) { t->Key('d'), t->ClickHex(6, 6); }, 0},
        {"erase answered no", [](HexforgeScreen* t) { t->Key('x'), t->Key('n'); }, 0},
        {"erase answered yes", [](HexforgeScreen* t) { t->Key('x'), t->Key('y'); }, 1},
        {"fill from the second page",
         [](HexforgeScreen* t) {
             t->Press(MAP_EDIT_NEXT_PAGE);
             t->Press(MAP_EDIT_FILL);
         },
         1},
        {"cut",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Press(EDITOR_SELECT);
             t->Press(EDITOR_ALL);
             t->Press(EDITOR_CUT);
         },
         1},
        {"map loc cancelled",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Key(',');
             headless::Key(VK_ESCAPE, 27);
             headless::WaitPresents(3);
         },
         0},
        {"load map",
         [](HexforgeScreen* t) {
             // The map as it opened, saved in slot 3 (the paint is queued, not done).
             ASSERT_EQ(WriteSaveFile(SAVE_KIND_MAP, 3, 0, gMapSaveBlockList), 1);
             t->OwnPage();
             t->Press(EDITOR_LOAD_MAP);
             headless::ClickButton(2 + 3);
             headless::WaitForButton(MAP_EDIT_NEXT_PAGE);
             headless::WaitPresents(2);
         },
         1, 0},
        {"map gen",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Press(EDITOR_MAP_GEN);
             headless::WaitForButton(8);
             headless::Key(VK_ESCAPE, 27);
             headless::WaitForButton(MAP_EDIT_NEXT_PAGE);
             headless::WaitPresents(2);
         },
         1},
    };
    for (const CaseRec& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEditorRecords();
        MakeTestMap(22, 20);
        Key('r');
        ClickHex(3, 3);
        c.steps(this);
        Escape();
        Run();
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_EQ(gUndoCount, 1 + c.pushes);
        EXPECT_EQ(gEditorMapChanged, c.unsaved);
    }
}

// Five quiet minutes on the virtual clock save slot 999 once, with its title and the map objects;
// a QuickSave by hand does not move the next one; an arrow key pending skips it; a failed write
// says so and writes no title.
TEST_P(HexforgeScreen, AutomaticSaveRunsFiveQuietMinutesAfterTheLast) {
    MapEditStateRec s;
    kEditorMapEditHooks.entry(s);
    SetObjectLocation(1500, 4, 5);
    Sleep(AUTO_SAVE_INTERVAL_MS - 10);
    EXPECT_EQ(kEditorMapEditHooks.preDispatch(s, MENU_NONE), MENU_NONE);
    EXPECT_EQ(kEditorMapEditHooks.preDispatch(s, 12), 12) << "a command is carried out as it is";
    Sleep(20);
    ASSERT_EQ(kEditorMapEditHooks.preDispatch(s, MENU_NONE), EDITOR_QUICK_SAVE);
    EXPECT_EQ(kEditorMapEditHooks.preDispatch(s, MENU_NONE), MENU_NONE) << "once";
    gEditorMapChanged = 1;
    EXPECT_TRUE(kEditorMapEditHooks.command(s, EDITOR_QUICK_SAVE));
    EXPECT_EQ(gEditorMapChanged, 0);
    EXPECT_TRUE(map_edit_suite::Printed("AUTO Saved Map to save slot 999"));
    ASSERT_TRUE(std::filesystem::exists(GameFile("maps/qvmap999.dat")));
    gMapComment[0] = 0;
    ReadMapComment(AUTO_SAVE_MAP_SLOT);
    EXPECT_STREQ(gMapComment, "AUTO-SAVE MAP 999");
    SetObjectLocation(1500, -1, -1);
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_MAP, AUTO_SAVE_MAP_SLOT, 0, gMapLoadBlockList), 1)
        << gSaveFault;
    EXPECT_EQ(gLoc[1500].x, 4);
    EXPECT_EQ(gLoc[1500].y, 5);

    // A QuickSave by hand between: the next automatic one still comes five minutes after the last.
    Sleep(AUTO_SAVE_INTERVAL_MS / 2);
    kEditorMapEditHooks.command(s, EDITOR_QUICK_SAVE);
    Sleep(AUTO_SAVE_INTERVAL_MS / 2);
    EXPECT_EQ(kEditorMapEditHooks.preDispatch(s, MENU_NONE), EDITOR_QUICK_SAVE);

    // Due with an arrow key pending: dropped, and the interval starts again.
    Sleep(AUTO_SAVE_INTERVAL_MS);
    gArrowLeft = 1;
    EXPECT_EQ(kEditorMapEditHooks.preDispatch(s, MENU_NONE), MENU_NONE);
    gArrowLeft = 0;
    EXPECT_EQ(kEditorMapEditHooks.preDispatch(s, MENU_NONE), MENU_NONE);

    // The maps folder cannot take the file: the failure is shown, never the success, and the old
    // title stays.
    std::filesystem::remove_all(GameFile("maps"));
    std::ofstream(GameFile("maps")) << "not a folder";
    map_edit_suite::Lines().clear();
    gEditorMapChanged = 1;
    EXPECT_FALSE(QuickSaveMap());
    EXPECT_TRUE(map_edit_suite::Printed("AUTO Save to map save slot 999 - FAILED !!"));
    EXPECT_FALSE(map_edit_suite::Printed("AUTO Saved Map"));
    EXPECT_EQ(gEditorMapChanged, 1);
    std::filesystem::remove(GameFile("maps"));
    std::filesystem::create_directory(GameFile("maps"));
}

// A map the loader would refuse (an object off its 22 x 20 hexes) is not quick-saved: nothing is
// written, the failure is shown with the fault that names the file, and the edits stay unsaved.
TEST_P(HexforgeScreen, QuickSaveWritesNoMapTheLoaderWouldRefuse) {
    gLoc[1500].x = 30;
    gLoc[1500].y = 5;
    gEditorMapChanged = 1;
    EXPECT_FALSE(QuickSaveMap());
    gLoc[1500].x = gLoc[1500].y = -1;
    EXPECT_FALSE(std::filesystem::exists(GameFile("maps/qvmap999.dat")));
    EXPECT_FALSE(std::filesystem::exists(GameFile("maps/qvmap999.cmt")));
    EXPECT_TRUE(map_edit_suite::Printed("AUTO Save to map save slot 999 - FAILED !!"));
    EXPECT_TRUE(map_edit_suite::Printed("qvmap999.dat: not saved, map object 1500"));
    EXPECT_FALSE(map_edit_suite::Printed("AUTO Saved Map"));
    EXPECT_EQ(gEditorMapChanged, 1);
}

// Closing the window with edits no save holds writes slot 999; without edits nothing is written.
TEST_P(HexforgeScreen, ClosingTheWindowSavesUnsavedEdits) {
    SaveEditsOnWindowClose();
    EXPECT_FALSE(std::filesystem::exists(GameFile("maps/qvmap999.dat")));
    gEditorMapChanged = 1;
    SaveEditsOnWindowClose();
    EXPECT_TRUE(std::filesystem::exists(GameFile("maps/qvmap999.dat")));
    EXPECT_EQ(gEditorMapChanged, 0);
}

// The main menu: the date arrows wrap the month and the years 46..120, the season button cycles
// summer, desert, winter; EXIT leaves at once without edits and asks with them.
TEST_P(HexforgeScreen, MainMenuStepsTheDateAndSeasonAndAsksBeforeLeavingEdits) {
    gScenario.year = 50;
    gScenario.month = 12;
    headless::WaitForButton(EDITOR_MENU_EDIT);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("hexforge_menu.png").c_str());
    for (int id : {EDITOR_MENU_DECADE_DOWN, EDITOR_MENU_MONTH_UP, EDITOR_MENU_SUMMER}) {
        headless::ClickButton(id);
        headless::WaitPresents(2);
    }
    headless::ClickButton(EDITOR_MENU_EXIT);
    RunEditorMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gScenario.year, 120);
    EXPECT_EQ(gScenario.month, 1);
    EXPECT_EQ(gSeason, SEASON_DESERT);

    for (int id :
         {EDITOR_MENU_YEAR_UP, EDITOR_MENU_MONTH_DOWN, EDITOR_MENU_SUMMER, EDITOR_MENU_DESERT}) {
        headless::ClickButton(id);
        headless::WaitPresents(2);
    }
    headless::ClickButton(EDITOR_MENU_EXIT);
    RunEditorMainMenu();
    EXPECT_EQ(gScenario.year, 46);
    EXPECT_EQ(gScenario.month, 12);
    EXPECT_EQ(gSeason, SEASON_WINTER) << "the menu starts in summer";

    gEditorMapChanged = 1;
    headless::ClickButton(EDITOR_MENU_EXIT);
    headless::WaitPresents(2);
    headless::Key('N', 'n');
    headless::WaitPresents(2);
    headless::ClickButton(EDITOR_MENU_YEAR_UP);
    headless::WaitPresents(2);
    headless::ClickButton(EDITOR_MENU_EXIT);
    headless::WaitPresents(2);
    headless::Key('Y', 'y');
    RunEditorMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gScenario.year, 47) << "'n' stayed in the menu";
}

namespace {

// The battle locations the set-up can pick for two nations at the menu's date, over many draws.
std::set<int> PossibleLocations(uint8_t nation0, uint8_t nation1) {
    const uint8_t held[2] = {gScenario.nation[0], gScenario.nation[1]};
    gScenario.nation[0] = nation0;
    gScenario.nation[1] = nation1;
    std::set<int> ids;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        SetUpBattleLocation();
        ids.insert(gScenario.locationId);
    }
    gScenario.nation[0] = held[0];
    gScenario.nation[1] = held[1];
    return ids;
}

} // namespace

// A nation picked for player 2 gives a battle location of the new pairing: the U.S. Army against
// Russia and against North Vietnam share no location, and the menu ends with one of the second's.
TEST_P(HexforgeScreen, NationChangePicksALocationForTheNewPairing) {
    constexpr uint8_t US_ARMY = 12, RUSSIA = 11, NORTH_VIETNAM = 23;
    gScenario.month = 6;
    gScenario.year = 70;
    gMapFlags[MAPFLAG_SCENARIO] = 1; // as the menu sets it
    const std::set<int> before = PossibleLocations(US_ARMY, RUSSIA);
    const std::set<int> after = PossibleLocations(US_ARMY, NORTH_VIETNAM);
    for (int id : after) ASSERT_EQ(before.count(id), 0u) << "location " << id << " fits both";
    gScenario.nation[0] = US_ARMY;
    gScenario.nation[1] = RUSSIA;
    headless::ClickButton(EDITOR_MENU_NATION_1);
    headless::WaitPresents(2);
    headless::ClickButton(FLAG_GRID_FIRST_ID + NORTH_VIETNAM); // nations 1..43 have id nation + 2
    headless::WaitPresents(2);
    headless::ClickButton(FLAG_CHOICE_CONTINUE);
    headless::WaitForButton(EDITOR_MENU_EXIT);
    headless::WaitPresents(2);
    headless::ClickButton(EDITOR_MENU_EXIT);
    RunEditorMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gScenario.nation[1], NORTH_VIETNAM);
    EXPECT_EQ(after.count(gScenario.locationId), 1u) << "location " << gScenario.locationId;
}

// The editor's column of the settings file: a year of 45 starts at 49, a file of garbage gives
// the defaults.
TEST_P(HexforgeScreen, EditorSettingsTakeTheEditorsDefaultsAndLimits) {
    struct CaseRec {
        const char* text;
        int month, year, nation0, nation1;
    };
    const CaseRec cases[] = {
        {"[game]\nQvrScenarioYear=45\nQvrScenarioMonth=13\nQvrPlayer0=3\n", 12, 49, 3, 11},
        {"[game]\nQvrScenarioYear=121\nQvrScenarioMonth=0\n", 1, 120, 7, 11},
        {"\x01\x02garbage = = [[\n\xff\xfe", 5, 70, 7, 11},
    };
    for (const CaseRec& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(GameFile("game data/VANTORGAME.INI"), std::ios::binary) << c.text;
        ReadEditorSettings();
        EXPECT_EQ(gScenario.month, c.month);
        EXPECT_EQ(gScenario.year, c.year);
        EXPECT_EQ(gScenario.nation[0], c.nation0);
        EXPECT_EQ(gScenario.nation[1], c.nation1);
    }
    ReadGameSettings();
}

namespace {

MapSnapshotRec gMapBefore, gMapAfter;

void EscKey() {
    headless::Key(VK_ESCAPE, 27);
    headless::WaitPresents(3);
}

} // namespace

// Esc at every question and prompt of the editor's screen changes nothing: the map (its tiles,
// hexes, objects and labels) is as it was and no map file is written. The map has a stream, a
// crater and a damage object for the questions to act on.
TEST_P(HexforgeScreen, EscapeAtEveryPromptChangesNothing) {
    struct CaseRec {
        const char* name;
        void (*steps)(HexforgeScreen* t);
    };
    const CaseRec cases[] = {
        {"map loc", [](HexforgeScreen* t) { t->OwnPage(), t->Key(','), EscKey(); }},
        {"load map list",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Press(EDITOR_LOAD_MAP);
             headless::WaitForButton(14);
             EscKey();
         }},
        {"save list",
         [](HexforgeScreen* t) { t->Key('e'), headless::WaitForButton(14), EscKey(); }},
        {"save title",
         [](HexforgeScreen* t) {
             t->Key('e');
             headless::ClickButton(14);
             headless::WaitPresents(3);
             EscKey(); // the title: the list stays
             headless::WaitForButton(14);
             EscKey();
         }},
        {"paste",
         [](HexforgeScreen* t) {
             // The whole map in the buffer (a copy repaints the border: the map is put back).
             gSelection.anchorSet = 1;
             SelectWholeMap();
             CopySelectionToPasteBuffer(0);
             ResetSelection();
             RestoreMapSnapshot(gMapBefore);
             gPasteOffered = 1;
             t->OwnPage();
             t->Press(EDITOR_PASTE);
             headless::WaitPresents(5);
             EscKey();
         }},
        {"zap",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Press(EDITOR_SELECT);
             t->Press(EDITOR_ALL);
             t->Press(EDITOR_ZAP);
             EscKey();
         }},
        {"zone damage",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Press(EDITOR_SELECT);
             t->Press(EDITOR_ALL);
             t->Press(EDITOR_ZONE_DAMAGE);
             EscKey();
         }},
        {"map damage",
         [](HexforgeScreen* t) { t->OwnPage(), t->Press(EDITOR_MAP_DAMAGE), EscKey(); }},
        {"erase", [](HexforgeScreen* t) { t->Key('x'), EscKey(); }},
        {"streams to rivers",
         [](HexforgeScreen* t) { t->Press(MAP_EDIT_NEXT_PAGE), t->Key('o'), EscKey(); }},
        {"river width",
         [](HexforgeScreen* t) {
             t->Press(MAP_EDIT_NEXT_PAGE);
             t->Key('o');
             t->Key('y');
             EscKey();
         }},
        {"beach strip",
         [](HexforgeScreen* t) { t->Press(MAP_EDIT_NEXT_PAGE), t->Key('a'), EscKey(); }},
        {"city grid",
         [](HexforgeScreen* t) { t->Press(MAP_EDIT_NEXT_PAGE), t->Key('8'), EscKey(); }},
        {"hex prompts",
         [](HexforgeScreen* t) {
             for (int c : {'*', '<', '>'}) t->Key(c), EscKey();
         }},
        {"clear labels", [](HexforgeScreen* t) { t->Key('#'), EscKey(); }},
        {"label", [](HexforgeScreen* t) { t->Key('i'), t->Enter(), EscKey(); }},
        {"map generator row",
         [](HexforgeScreen* t) {
             t->OwnPage();
             t->Press(EDITOR_MAP_GEN);
             headless::ClickButton(8);
             headless::WaitPresents(3);
             EscKey(); // the row's prompt
             headless::WaitForButton(8);
             EscKey(); // the screen
             headless::WaitForButton(MAP_EDIT_NEXT_PAGE);
         }},
    };
    // A stream from (5, 5) to (9, 5), a crater and a wreck on (12, 8), a label on (3, 3); the
    // screen opened and left once, so that its passes have run over the map.
    Key('s');
    ClickHex(5, 5);
    ClickHex(9, 5);
    Escape();
    Run();
    TestHex(12, 8).flags |= HEX_HOLE;
    SetObjectLocation(1500, 12, 8);
    TestHex(3, 3).label = 4;
    std::strcpy(gMapText[4], "Mill");
    Escape();
    Run();
    ASSERT_TRUE(TestHex(7, 5).flags & HEX_STREAM);
    TakeMapSnapshot(&gMapBefore);
    for (const CaseRec& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEditorRecords();
        c.steps(this);
        Escape();
        Run();
        EXPECT_EQ(headless::PendingSteps(), 0);
        TakeMapSnapshot(&gMapAfter);
        EXPECT_EQ(std::memcmp(&gMapBefore, &gMapAfter, sizeof gMapBefore), 0);
        EXPECT_FALSE(std::filesystem::exists(GameFile("maps/qvmap12.dat")));
        RestoreMapSnapshot(gMapBefore);
    }
    SetObjectLocation(1500, -1, -1);
}

// Esc at the main menu's questions: the leave question stays in the menu, the map list and the
// nation picker go back to it with the map and the nations as they were.
TEST_P(HexforgeScreen, EscapeAtTheMainMenusQuestionsChangesNothing) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 11;
    gEditorMapChanged = 1;
    headless::ClickButton(EDITOR_MENU_EXIT);
    headless::WaitPresents(2);
    EscKey();
    headless::ClickButton(EDITOR_MENU_LOAD);
    headless::WaitForButton(14);
    EscKey();
    headless::ClickButton(EDITOR_MENU_NATION_1);
    headless::WaitForButton(FLAG_CHOICE_EXIT);
    headless::ClickButton(FLAG_GRID_FIRST_ID + 23);
    headless::WaitPresents(2);
    EscKey();
    headless::WaitForButton(EDITOR_MENU_EXIT);
    headless::WaitPresents(2);
    headless::ClickButton(EDITOR_MENU_EXIT);
    headless::WaitPresents(2);
    headless::Key('Y', 'y');
    RunEditorMainMenu();
    EXPECT_EQ(headless::PendingSteps(), 0) << "each Esc went back to the menu";
    EXPECT_EQ(gScenario.nation[0], 12);
    EXPECT_EQ(gScenario.nation[1], 11) << "the flag clicked before Esc is not kept";
    EXPECT_EQ(gEditorMapChanged, 1);
}

// At 640 x 480 and 1024 x 768: the menu; every button of the normal column (Restore after a
// snapshot, Paste once offered) and of the selection set (COPY, CUT, ZAP and -DAMAGE once a zone
// is marked) shows where a person can click it; 'l' opens the map list on the first page and
// paints short grass on the second.
TEST_P(HexforgeScreen, BothButtonSetsShowAtBothScreenSizes) {
    struct SizeRec {
        int width, height;
        bool columnOnItsOwnPage;
    };
    for (const SizeRec& size : {SizeRec{640, 480, true}, SizeRec{1024, 768, false}}) {
        const std::string tag = std::to_string(size.width);
        SCOPED_TRACE(tag);
        OpenScreen(size.width, size.height);
        ResetEditorRecords();
        headless::WaitForButton(EDITOR_MENU_EDIT);
        headless::WaitPresents(2);
        headless::Shot(TestShotPath(("hexforge_menu_" + tag + ".png").c_str()).c_str());
        headless::ClickButton(EDITOR_MENU_EXIT);
        RunEditorMainMenu();
        MakeTestMap(22, 20);

        map_edit_suite::Lines().clear();
        Key('l');
        headless::WaitForButton(14);
        EscKey();
        Press(MAP_EDIT_NEXT_PAGE);
        Key('l');
        Enter(); // at the cursor, (20, 18)
        gPasteOffered = 1;
        if (size.columnOnItsOwnPage) Press(MAP_EDIT_NEXT_PAGE);
        Press(EDITOR_SNAPSHOT);
        for (int id : {EDITOR_SNAPSHOT, EDITOR_RESTORE, EDITOR_UNDO, EDITOR_REDO, EDITOR_LOAD_MAP,
                       EDITOR_SELECT, EDITOR_PASTE, EDITOR_CLEAR_CURSOR, EDITOR_MAP_DAMAGE,
                       EDITOR_MAP_GEN, EDITOR_RND_MAP, EDITOR_MAP_LOC, EDITOR_QUICK_SAVE,
                       MAP_EDIT_SAVE, MAP_EDIT_QUIT, MAP_EDIT_NEXT_PAGE, MAP_EDIT_HELP})
            headless::WaitForButton(id);
        headless::Shot(TestShotPath(("hexforge_column_" + tag + ".png").c_str()).c_str());
        Press(EDITOR_SELECT);
        for (int id : {EDITOR_MARK, EDITOR_SET, EDITOR_STOP, EDITOR_ALL, MAP_EDIT_ZOOM_IN,
                       MAP_EDIT_ZOOM_OUT})
            headless::WaitForButton(id);
        Press(EDITOR_ALL);
        for (int id : {EDITOR_COPY, EDITOR_CUT, EDITOR_ZAP, EDITOR_ZONE_DAMAGE})
            headless::WaitForButton(id);
        headless::Shot(TestShotPath(("hexforge_selection_" + tag + ".png").c_str()).c_str());
        Escape();
        Run();
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_TRUE(map_edit_suite::Printed("LOAD MAP LIST")) << "'l' on the first page";
        const int ground = GetHexPlane(gTerId, 20, 18);
        // The selection Esc left: no marks stay.
        EXPECT_EQ(gSelection.anchorSet, 0);
        EXPECT_TRUE(ground >= 500 && ground < 516) << "'l' on the second page: " << ground;
    }
}

// A zone marked with Mark and Set, copied and pasted through the screen's buttons: the copy lands
// with its top-left hex at the cursor, and the paste can be undone.
TEST_P(HexforgeScreen, ZoneCopiedAndPastedWithTheButtons) {
    Key('r');
    ClickHex(4, 4);
    OwnPage();
    Press(EDITOR_SELECT);
    ClickHex(4, 4);
    Press(EDITOR_MARK);
    ClickHex(5, 5);
    Press(EDITOR_SET);
    Press(EDITOR_COPY);
    ClickHex(12, 8);
    Press(EDITOR_PASTE);
    headless::WaitPresents(5); // the view centred on the cursor, then the question
    Key('y');
    Escape();
    Run();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gPasteOffered, 1);
    EXPECT_TRUE(TestHex(12, 8).flags & HEX_ROUGH);
    EXPECT_FALSE(TestHex(13, 9).flags & HEX_ROUGH);
    UndoMapEdit();
    EXPECT_FALSE(TestHex(12, 8).flags & HEX_ROUGH);
    EXPECT_TRUE(TestHex(4, 4).flags & HEX_ROUGH);
}
