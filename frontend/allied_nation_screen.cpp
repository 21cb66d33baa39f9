// The ALLIES screen of the purchase (PickAlliedNation, see purchase_screen.h): the side buys its
// next formations from another nation's file, as allies or as captured units.
#include "frontend/nation_flag_grid.h"
#include "frontend/preferences_screen.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Runs the page on which a side picks the nation for its next purchase and whether the units count
// as allied or captured. PickAlliedNation passes Build and OtherButton to RunFlagChoiceLoop as the
// page's drawing and extra button handling. Build takes its whole content from
// gScenario.nation[side] and gCapturedMode, so a change to either shows only when the page is
// built again.
constexpr int16_t ID_SELECTED = 1000, ID_CAPTURED = 200, ID_PREFERENCES = 197,
                  ID_EXIT = FLAG_CHOICE_EXIT, ID_CONTINUE = FLAG_CHOICE_CONTINUE;

ButtonMenuRec gAlliesMenu;

// Starts the page over, with the menu, button shapes and help texts renewed, so it can run again
// after each change.
void Build(int side) {
    ActivateMenu(&gAlliesMenu);
    LoadButtonShapes("BATTLE.SHP");
    DrawBackgroundShape("BIGLCD2.SHP");
    ClearButtonHelp();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gAlliesMenu, 110, 330, -1, "");
    AddNationFlagGrid(&gAlliesMenu);
    const int nation = gScenario.nation[side];
    const char* name = NationName(nation);
    AddPictureButton(&gAlliesMenu, ID_SELECTED, 297, 325, gScreenShapes,
                     GetNationFlagIcon(nation, FLAG_KIND_CHOICE), "%s", "");
    SetButtonHelp(ID_SELECTED, "Player %d nationality is %s", side + 1, name);
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    // The heading colour is written into the shared colour table; ResetTextColours below puts the
    // text colours back after the buttons are added.
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_FIRE + 2;
    if (gCapturedMode)
        PrintTextAt(284, 308, "%s", "CAPTURED");
    else
        PrintTextAt(296, 308, "%s", "ALLIED");
    // This style applies to the four lower buttons and is switched off after the last, so it does
    // not carry over to later ones.
    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme1};
    // The caption names the mode a click switches to, the opposite of the heading above: under
    // CAPTURED the button reads SET ALLIED.
    AddPictureButton(&gAlliesMenu, ID_CAPTURED, 50, 390, gScreenShapes, 8, "%s",
                     gCapturedMode ? "SET ALLIED" : "SET CAPTURED");
    AddPictureButton(&gAlliesMenu, ID_PREFERENCES, 185, 390, gScreenShapes, 8, "%s", "PREFERENCES");
    AddPictureButton(&gAlliesMenu, ID_EXIT, 320, 390, gScreenShapes, 8, "%s", "EXIT");
    AddPictureButton(&gAlliesMenu, ID_CONTINUE, 455, 390, gScreenShapes, 8, "%s", "CONTINUE");
    gButtonStyle.on = 0;
    SetTextFont(gTextFont);
    ResetTextColours();
    if (gCapturedMode)
        SetButtonHelp(ID_CAPTURED, "Set %s units to allied status", name);
    else
        SetButtonHelp(ID_CAPTURED, "Use %s units as captured items", name);
    SetButtonHelp(ID_PREFERENCES, "%s", "Go to the Preference Menu");
    SetButtonHelp(ID_EXIT, "%s", "Cancel this selection");
    if (gCapturedMode)
        SetButtonHelp(ID_CONTINUE, "Pick %s as captured units and return to purchase menu", name);
    else
        SetButtonHelp(ID_CONTINUE, "Pick %s as an ally and return to purchase menu", name);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// The captured switch and the preferences; true to draw the page again.
bool OtherButton(int16_t id) {
    if (id == ID_CAPTURED) {
        // Heading, caption and help texts all depend on this mode, hence the request to draw
        // again.
        gCapturedMode = gCapturedMode ? 0 : 1;
        return true;
    }
    if (id == ID_PREFERENCES) {
        RunPreferencesScreen(0, 0);
        return true;
    }
    return false;
}

} // namespace

int PickAlliedNation(int side) {
    // The side indexes gScenario.nation in Build, so a value other than 0 or 1 ends here with 0.
    if (side < 0 || side > 1) return 0;
    return RunFlagChoiceLoop(side, &gAlliesMenu, Build, OtherButton);
}
