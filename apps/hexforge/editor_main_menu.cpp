// hexforge's main menu (see editor_main_menu.h): drawn from battle.shp over the tiled background,
// two rows of scene pictures from the phase menus' table at its sides.
#include "apps/hexforge/editor_main_menu.h"

#include <cstring>

#include "apps/hexforge/editor_map_edit.h"
#include "apps/hexforge/paste_buffer.h"
#include "battle/phase_menus.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/nation_flag_grid.h"
#include "frontend/preferences_screen.h"
#include "frontend/type_panel_state.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/save_lists.h"
#include "maps/building_tiles.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_edit_screen.h"
#include "maps/map_preparation.h"
#include "maps/map_reset.h"
#include "maps/water.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/battle_date.h"
#include "shell/button_menus.h"
#include "shell/hex_edges.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

constexpr int16_t MENU_X = 270, ARROW_UP_FRAME = 275, ARROW_DOWN_FRAME = 280, BUTTON_FRAME = 5;
constexpr int16_t DATE_BOX_FRAME = 292;

// Lives for one run of the menu. Both flags start at 1 so that the first pass draws the menu and
// picks its pictures; season must start as the season that Enter puts in gSeason.
struct EditorMenuStateRec {
    uint8_t redraw = 1;
    uint8_t reroll = 1;
    int16_t rows[2] = {0, 1}; // the picture rows shown left and right
    uint8_t season = 1;       // the season the season button shows
};

ButtonMenuRec gEditorMenu;

void DrawFrame(int frame, int x, int y) {
    if (gScreenShapes) DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x, y);
}

void AddButton(int16_t id, int y, const char* caption, const char* help) {
    // The caption goes through "%s", so a percent sign in it prints as it stands.
    AddPictureButton(&gEditorMenu, id, MENU_X, y, gMenuButtonShapes, BUTTON_FRAME, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

void AddArrow(int16_t id, int x, int y, bool up, const char* help) {
    AddPictureButton(&gEditorMenu, id, x, y, gScreenShapes, up ? ARROW_UP_FRAME : ARROW_DOWN_FRAME,
                     "%s", "");
    SetButtonHelp(id, "%s", help);
}

// The button carries the id of the season it shows, not of the one a press brings; Act turns that
// id into the next season. A value other than 0 and 2 shows Summer.
void AddSeasonButton(const EditorMenuStateRec& m) {
    switch (m.season) {
    case 0:
        AddButton(EDITOR_MENU_DESERT, 160, "Desert",
                  "Use Desert Terrain for map Builds-- Press once for Winter, Press twice for "
                  "Summert");
        break;
    case 2:
        AddButton(EDITOR_MENU_WINTER, 160, "Winter",
                  "Use Winter Terrain for map Builds- Press once for Summer, Press twice for "
                  "Desert");
        break;
    default:
        AddButton(EDITOR_MENU_SUMMER, 160, "Summer",
                  "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for "
                  "Winter");
        break;
    }
}

void ShowPictures(EditorMenuStateRec& m, int dx, int dy) {
    // Rows are picked only on request, so stepping the date redraws the menu with the same
    // pictures.
    if (m.reroll) {
        m.rows[0] = RandomBelow(PHASE_MENU_PICTURE_ROWS);
        // Draws until the two sides differ, which needs at least two picture rows to end.
        do m.rows[1] = RandomBelow(PHASE_MENU_PICTURE_ROWS);
        while (m.rows[1] == m.rows[0]);
        m.reroll = 0;
    }
    for (int i = 0; i < 3; ++i) {
        ShowPicturePanel(gPhaseMenuPictures[m.rows[0]][i], 50 + dx, 95 + 100 * i + dy);
        ShowPicturePanel(gPhaseMenuPictures[m.rows[1]][i], 430 + dx, 95 + 100 * i + dy);
    }
}

// Rebuilds the whole menu on each redraw. The order matters: DefineScreenPanes gives the dx and dy
// used below, the shapes must be loaded before buttons use them, and the old help texts are
// cleared before new ones are set.
void DrawMenu(EditorMenuStateRec& m) {
    DrawBackground(PALETTE_BLACK);
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gEditorMenu);
    LoadButtonShapes("battle.shp");
    ClearButtonHelp();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gEditorMenu, 0, 0, -1, "");
    DrawFrame(0, 0, 0);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    DrawFrame(DATE_BOX_FRAME, 263, 200);

    AddPictureButton(&gEditorMenu, EDITOR_MENU_NATION_0, 270, 80, gScreenShapes,
                     GetNationFlagIcon(gScenario.nation[0], FLAG_KIND_CHOICE), "%s", "");
    SetButtonHelp(EDITOR_MENU_NATION_0, "%s",
                  "Click here to select a different nation for Player 1");
    AddPictureButton(&gEditorMenu, EDITOR_MENU_NATION_1, 324, 80, gScreenShapes,
                     GetNationFlagIcon(gScenario.nation[1], FLAG_KIND_CHOICE), "%s", "");
    SetButtonHelp(EDITOR_MENU_NATION_1, "%s",
                  "Click here to select a different nation for Player 2");
    AddButton(EDITOR_MENU_PREFERENCES, 120, "Preferences", "Enter Game Preferences Screen");
    AddSeasonButton(m);
    AddArrow(EDITOR_MENU_MONTH_UP, 252, 202, true, "Next Month");
    AddArrow(EDITOR_MENU_MONTH_DOWN, 252, 214, false, "Previous Month");
    AddArrow(EDITOR_MENU_DECADE_UP, 371, 202, true, "Next Decade");
    AddArrow(EDITOR_MENU_DECADE_DOWN, 371, 214, false, "Previous Decade");
    AddArrow(EDITOR_MENU_YEAR_UP, 383, 202, true, "Next Year");
    AddArrow(EDITOR_MENU_YEAR_DOWN, 383, 214, false, "Previous Year");
    AddButton(EDITOR_MENU_LOAD, 250, "Load map", "Load an existing map for editing");
    AddButton(EDITOR_MENU_EDIT, 290, "Edit map", "Enter Map Edit Screen");
    AddButton(EDITOR_MENU_EXIT, 330, "EXIT", "Quit the Map Editor");

    SetTextInk(PALETTE_TEXT);
    PrintTextAt(220, 50, "KRV VANTOR MAP EDITOR V 2.3");
    const char* month = MonthName(gScenario.month);
    // Years count from 1900: 99 prints as 1999, and 105 as 2005, its 5 padded to two digits.
    if (gScenario.year < 100)
        PrintTextCentred(263, 205, 365, 223, "%s 19%d", month, gScenario.year);
    else
        PrintTextCentred(263, 205, 368, 223, "%s 20%.2d", month, gScenario.year - 100);
    ShowPictures(m, dx, dy);
    ResetTextColours();
    UpdateStatusLine(0, 0);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// Starts a fresh summer map with the generator's requests cleared. It runs once, ahead of the
// menu's loop, so coming back from the edit screen does not reset the map.
void Enter() {
    StopPaletteCycling();
    ReseedRandomFromClock();
    gSeason = SEASON_SUMMER;
    gMapFlags[MAPFLAG_SCENARIO] = 1; // the map is being edited
    gGroundType = 1;
    std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    gArid = gSavannah = 0;
    gNoFieldsRequest = gJungleFieldsRequest = 0;
    ResetWholeMap();
    RequestFullRedraw();
    gUrbanisationRequest = 0;
    SetUpBattleLocation();
    ClearPasteBuffer();
}

// Places the type picture and panel before the picker runs, then sets up the battle location again
// now that the nation is stored.
void PickNation(int side) {
    gTypePictureX = 240;
    gTypePictureY = 40;
    gTypePanelX = 250;
    gTypePanelY = 180;
    gScenario.nation[side] = RunNationalityPicker(side);
    SetUpBattleLocation();
}

// EXIT: at once, or after a yes when the map has edits no save holds.
bool MayLeave() {
    if (!gEditorMapChanged) return true;
    // The text state is put back before the wait, while the question stays on the screen. Keys
    // other than y and Y count as no, and the redraw that Act has asked for then covers the
    // question.
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    gTextBackColour = PALETTE_PROMPT_BACK;
    PrintTextAt(2, 1, "%s", "Leave without saving? Y/N");
    PresentScreen();
    RestoreTextState(saved);
    const int key = TakeKeyOrClick();
    return key == 'y' || key == 'Y';
}

// One command; false when the menu ends.
bool Act(EditorMenuStateRec& m, int16_t id) {
    // Each listed command asks for a redraw; an unknown id takes that back. Commands that run
    // another screen close the menu first, and DrawMenu opens it again. Setting reroll as well
    // brings new pictures.
    m.redraw = 1;
    switch (id) {
    case EDITOR_MENU_EDIT:
        CloseMenu(&gEditorMenu);
        RunEditorMapEditScreen();
        StopPaletteCycling();
        m.reroll = 1;
        break;
    case EDITOR_MENU_LOAD:
        CloseMenu(&gEditorMenu);
        gShowMapText = 1;
        gUrbanisationRequest = 0;
        if (RunLoadMapListScreen()) {
            // The loaded map counts as unchanged. The mark is cleared before the edit screen runs,
            // since clearing it afterwards would forget the edits made there and let EXIT leave
            // without asking.
            gEditorMapChanged = 0;
            RequestFullRedraw();
            RunEditorMapEditScreen();
            StopPaletteCycling();
            m.reroll = 1;
        }
        break;
    case EDITOR_MENU_PREFERENCES:
        CloseMenu(&gEditorMenu);
        RunPreferencesScreen(1, 1);
        // Water, hex edges, border and building footprints are redone after each visit to the
        // preferences, whether or not a setting changed.
        FinishWaterHexes();
        BuildHexEdges();
        ResetMapBorder();
        ApplyBuildingFootprints();
        m.reroll = 1;
        break;
    case EDITOR_MENU_SUMMER:
    case EDITOR_MENU_DESERT:
    case EDITOR_MENU_WINTER:
        // Summer leads to Desert, Desert to Winter and Winter to Summer, as the help texts say.
        // The button reads m.season, so it and gSeason must change together.
        m.season = id == EDITOR_MENU_SUMMER   ? SEASON_DESERT
                   : id == EDITOR_MENU_DESERT ? SEASON_WINTER
                                              : SEASON_SUMMER;
        gSeason = m.season;
        m.reroll = 1;
        break;
    case EDITOR_MENU_NATION_0:
    case EDITOR_MENU_NATION_1:
        CloseMenu(&gEditorMenu);
        // The id's offset is the side, so the two nation ids must be consecutive.
        PickNation(id - EDITOR_MENU_NATION_0);
        m.reroll = 1;
        break;
    case EDITOR_MENU_MONTH_UP:
        gScenario.month = static_cast<uint8_t>(gScenario.month >= 12 ? 1 : gScenario.month + 1);
        break;
    case EDITOR_MENU_MONTH_DOWN:
        gScenario.month = static_cast<uint8_t>(gScenario.month <= 1 ? 12 : gScenario.month - 1);
        break;
    case EDITOR_MENU_DECADE_UP:
    case EDITOR_MENU_DECADE_DOWN:
        gScenario.year = StepEditorYear(gScenario.year, id == EDITOR_MENU_DECADE_UP ? 10 : -10);
        break;
    case EDITOR_MENU_YEAR_UP:
    case EDITOR_MENU_YEAR_DOWN:
        gScenario.year = StepEditorYear(gScenario.year, id == EDITOR_MENU_YEAR_UP ? 1 : -1);
        break;
    case EDITOR_MENU_EXIT:
        if (MayLeave()) return false;
        break;
    default:
        m.redraw = 0;
        break;
    }
    return true;
}

} // namespace

uint8_t StepEditorYear(uint8_t year, int step) {
    // The sum is an int, so a step past either end of a byte still reaches the tests. Past a limit
    // the year jumps to the opposite one and the excess is dropped: ten years up from three before
    // EDITOR_YEAR_LAST gives EDITOR_YEAR_FIRST, not six years after it.
    const int y = year + step;
    if (y > EDITOR_YEAR_LAST) return EDITOR_YEAR_FIRST;
    if (y < EDITOR_YEAR_FIRST) return EDITOR_YEAR_LAST;
    return static_cast<uint8_t>(y);
}

void RunEditorMainMenu() {
    Enter();
    EditorMenuStateRec m;
    for (;;) {
        SalPumpMessages();
        // Drawing comes before polling, so the buttons exist at the first PollMenus.
        if (m.redraw) {
            DrawMenu(m);
            m.redraw = 0;
        }
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // Escape is ignored like no input; only a false from Act, after a granted EXIT, ends the
        // loop.
        if (id != MENU_NONE && id != MENU_ESCAPE && !Act(m, id)) break;
        PresentScreen();
    }
    // EXIT leaves the menu open, unlike the commands that run a screen, so it is closed here.
    CloseMenu(&gEditorMenu);
    ClearActiveMenus();
    WipeScreenPage(PALETTE_BLACK);
}
