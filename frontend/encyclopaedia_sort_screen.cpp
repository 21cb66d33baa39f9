// The encyclopaedia's sort screen (see encyclopaedia.h): the sort order and the date filter of the
// list, with the current choice written above the buttons and two columns of portraits.
#include "frontend/encyclopaedia.h"

#include "battle/phase_menus.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/text_output.h"

namespace {

// Shows and changes the two settings of the list, gEncSortMode and gEncDateFilter. The loop in
// RunEncyclopaediaSortScreen draws the screen, polls the menu and hands a chosen id to
// ActOnEncyclopaediaSortId, which writes the settings and says whether to leave. After a choice
// that stays here the whole screen is built again, so the text above the buttons comes from the
// new settings. A choice takes effect at once; neither EXIT nor Escape takes it back.
constexpr int ID_DEFAULT_SORT = 1, ID_ALL_DATES = 50, ID_CURRENT_DATE = 51, ID_SET_DEFAULTS = 100,
              ID_EXIT = 9999;

struct SortButtonRec {
    int id, x, y;
    const char* caption;
    const char* help;
};

// Ids 1 to 4 stand for sort modes 0 to 3 in order, and kSortNames is indexed by the same mode, so
// the three must change together. A null help marks the button whose help is formatted with the
// scenario's date.
constexpr SortButtonRec kSortButtons[] = {
    {1, 219, 127, "DEFAULT", "Use default sort on unit ID number"},
    {2, 219, 157, "UNIT CLASS", "Sort on Unit Class"},
    {3, 219, 187, "UNIT TYPE", "Sort on Unit Type (Armour, APC, etc )"},
    {4, 219, 217, "DATE AVAIL", "Sort on Unit Availability Date"},
    {ID_ALL_DATES, 324, 127, "ALL DATES", "Show units for all dates"},
    {ID_CURRENT_DATE, 324, 157, "CURRENT DATE", nullptr},
    {ID_SET_DEFAULTS, 272, 300, "SET DEFAULTS", "Set default values and exit this screen"},
    {ID_EXIT, 272, 330, "EXIT", "Quit this screen"},
};

constexpr const char* kSortNames[4] = {"DEFAULT SORT", "SORT ON UNIT CLASS", "SORT ON UNIT TYPE",
                                       "SORT ON UNIT AVAILABILITY DATE"};

ButtonMenuRec gSortMenu;

void BuildSortScreen() {
    int dx, dy;
    gCurrentTextPane = PANE_SLOT_FULL;
    DefineScreenPanes(&dx, &dy);
    LoadButtonShapes("MenuBut1.shp");
    DrawBackgroundShape("biglcd.shp");
    gTextBackColour = -1;
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    PrintTextAt(228, 40, "Encyclopaedia Sort Selection");
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    ActivateMenu(&gSortMenu);
    OpenMenu(&gSortMenu, 110, 330, -1, "");
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(244, 113, "Sort Type");
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_SPARKLE_BLUE;
    PrintTextAt(345, 113, "Date Filter");
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    for (const SortButtonRec& b : kSortButtons) {
        AddPictureButton(&gSortMenu, b.id, b.x, b.y, gScreenShapes, 5, "%s", b.caption);
        if (b.help)
            SetButtonHelp(b.id, "%s", b.help);
        else
            SetButtonHelp(b.id, "Show ONLY units available at this scenario date (%d/%d)",
                          gScenario.month, gScenario.year);
    }
    // A mode outside 0..3 would index past kSortNames; it is shown as the default, and
    // gEncSortMode itself stays as it is.
    const int mode = gEncSortMode >= 0 && gEncSortMode < 4 ? gEncSortMode : 0;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(212, 61, "%s", kSortNames[mode]);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_SPARKLE_BLUE;
    // The year counts from 1900: 85 prints as 1985, and 105 takes the last branch, where 105 - 100
    // = 5 prints as 2005.
    if (gEncDateFilter == 0)
        PrintTextAt(212, 71, "%s", "SHOW ALL UNITS");
    else if (gScenario.year < 100)
        PrintTextAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/19%2.2d)", gScenario.month,
                    gScenario.year);
    else
        PrintTextAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/20%2.2d)", gScenario.month,
                    gScenario.year - 100);
    const int first = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    // Drawn again until it differs, so the two columns never show the same row; this ends only if
    // there are at least two rows. Each rebuild draws a new pair.
    int second = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    while (second == first) second = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    for (int k = 0; k < 3; ++k) {
        ShowPicturePanel(gPhaseMenuPictures[first][k], 50 + dx, 95 + 100 * k + dy);
        ShowPicturePanel(gPhaseMenuPictures[second][k], 430 + dx, 95 + 100 * k + dy);
    }
    SetTextFont(gTextFont);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

// Only SET DEFAULTS and EXIT return true. A sort id gives its mode by subtraction, so id 3 sets
// mode 2; an unknown id changes nothing and returns false.
bool ActOnEncyclopaediaSortId(int id) {
    if (id >= ID_DEFAULT_SORT && id <= ID_DEFAULT_SORT + 3)
        gEncSortMode = static_cast<int16_t>(id - ID_DEFAULT_SORT);
    else if (id == ID_ALL_DATES || id == ID_CURRENT_DATE)
        gEncDateFilter = id == ID_CURRENT_DATE;
    else if (id == ID_SET_DEFAULTS) {
        gEncSortMode = 0;
        gEncDateFilter = 0;
        return true;
    }
    return id == ID_EXIT;
}

void RunEncyclopaediaSortScreen() {
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    gHoverButtonId = -1;
    bool build = true;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        // Built on the first pass and after a choice only: building in every pass would open the
        // menu anew and change the portraits each time.
        if (build) BuildSortScreen();
        build = false;
        const int16_t id = PollMenus(1);
        // Escape counts only when no button was chosen in this pass. The key is cleared so that
        // code reading gLastKey afterwards does not see it again.
        if (id == MENU_NONE && gLastKey == VK_ESCAPE) {
            gLastKey = 0;
            break;
        }
        if (id != MENU_NONE) {
            if (ActOnEncyclopaediaSortId(id)) break;
            build = true;
        }
        PresentScreen();
    }
    PumpAndPresentPane(PANE_SLOT_FULL);
    CloseMenu(&gSortMenu);
}
