// The campaign set-up screens' shared pieces (see setup_screen_parts.h).
#include "campaign/setup_screen_parts.h"

#include "campaign/campaign_setup_screen.h"
#include "frontend/nation_flag_grid.h"
#include "frontend/player_control_screen.h"
#include "frontend/preferences_screen.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "maps/battle_regions.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/battle_date.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Draws the common parts of the campaign set-up screens and runs their polling loop. A screen
// hands RunSetupLoop a build callback, which draws and fills the menu, and an act callback, which
// receives the pressed ids. The drawing helpers register each button under a command id together
// with its help text, and ActOnSharedSetupId changes gScenario for the ids that belong to both
// screens. Colours, font, text pane and button style are global state, so the helpers set what
// they need before drawing, and the order of those calls matters.
constexpr int FRAME_BUTTON = 8, FRAME_UP = 275, FRAME_DOWN = 280;
constexpr int FRAME_WIDE_PANEL = 292, FRAME_TIMED = 40;
constexpr int WIDE_PANEL_W = 106;
constexpr int TIMED_STEP = 3, TIMED_MAX = 30;

// Choices 0 to 4 pick consecutive entries of gRegionNames from CAMPAIGN_LOCATION_FIRST_REGION on.
// Any other value gives null, which the caller must turn into its own wording for the default map.
const char* LocationName() {
    const int choice = gScenario.locationChoice;
    if (choice < 0 || choice > 4) return nullptr;
    return gRegionNames[CAMPAIGN_LOCATION_FIRST_REGION + choice];
}

} // namespace

void AddSetupButton(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shapes, int frame,
                    const char* caption, const char* help) {
    // The caption and the help go through "%s", so a percent sign in them is printed and not taken
    // as a format. The help is tied to the id, not to the menu.
    AddPictureButton(menu, id, x, y, shapes, frame, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

void AddSetupArrow(ButtonMenuRec* menu, int id, int x, int y, bool up, const char* help) {
    AddSetupButton(menu, id, x, y, gScreenShapes, up ? FRAME_UP : FRAME_DOWN, "", help);
}

void DrawSetupPanel(int frame, int x, int y) {
    if (gScreenShapes) DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x, y);
}

// In ids the even entries step down and the odd ones up, in the pairs month, decade, year. A
// caller that swaps a pair gets arrows that work against their help texts.
void DrawSetupDateBlock(ButtonMenuRec* menu, int y, int month, int year, const int16_t (&ids)[6],
                        const char* label, int labelX) {
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(labelX, y - 14, "%s", label);
    DrawSetupPanel(FRAME_WIDE_PANEL, 310, y);
    SetTextInk(PALETTE_TEXT);
    // The year counts from 1900: 85 prints as 1985, while 104 takes the other branch and prints as
    // 2004, with the leading zero kept by %.2d.
    if (year < 100)
        PrintTextCentred(310, y, 310 + WIDE_PANEL_W, y + SETUP_PANEL_H, "%s 19%d", MonthName(month),
                         year);
    else
        PrintTextCentred(310, y, 310 + WIDE_PANEL_W, y + SETUP_PANEL_H, "%s 20%.2d",
                         MonthName(month), year - 100);
    AddSetupArrow(menu, ids[1], 299, y + 2, true, "Next Month");
    AddSetupArrow(menu, ids[0], 299, y + 13, false, "Previous Month");
    AddSetupArrow(menu, ids[3], 418, y + 2, true, "Next Decade");
    AddSetupArrow(menu, ids[2], 418, y + 13, false, "Previous Decade");
    AddSetupArrow(menu, ids[5], 430, y + 2, true, "Next Year");
    AddSetupArrow(menu, ids[4], 430, y + 13, false, "Previous Year");
}

void DrawSetupDifficulty(ButtonMenuRec* menu, int8_t* difficulty) {
    // The correction is written back through the pointer before the label is looked up, so the
    // caller's stored level changes too, not just the text shown.
    if (*difficulty < -3 || *difficulty > 3) *difficulty = 0;
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(164, 310, "%s", "DIFFICULTY LEVEL");
    DrawSetupPanel(FRAME_WIDE_PANEL, 150, 324);
    SetTextInk(PALETTE_TEXT);
    PrintTextCentred(150, 324, 150 + WIDE_PANEL_W, 324 + SETUP_PANEL_H, "%s",
                     DifficultyLabel(*difficulty));
    AddSetupArrow(menu, SETUP_DIFFICULTY_UP, 257, 326, true, "Increase campaign difficulty level");
    AddSetupArrow(menu, SETUP_DIFFICULTY_DOWN, 257, 337, false,
                  "Decrease campaign difficulty level");
}

void AddSetupCommandButtons(ButtonMenuRec* menu) {
    // The style is global and applies to the four buttons below; it is switched off again at the
    // end so that buttons added later don't inherit it.
    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    const char* region = LocationName();
    AddPictureButton(menu, SETUP_LOCATION, 477, 310, gScreenShapes, FRAME_BUTTON, "%s",
                     region ? region : "DEFAULT MAP");
    SetButtonHelp(SETUP_LOCATION, "Battle location is : %s", region ? region : "Default Map");
    AddSetupButton(menu, SETUP_PREFERENCES, 477, 345, gScreenShapes, FRAME_BUTTON, "PREFERENCES",
                   "Go to the Preference Menu");
    AddSetupButton(menu, SETUP_EXIT, 477, 380, gScreenShapes, FRAME_BUTTON, "EXIT",
                   "Cancel this campaign");
    AddSetupButton(menu, SETUP_CONTINUE, 477, 415, gScreenShapes, FRAME_BUTTON, "CONTINUE",
                   "Start this campaign");
    gButtonStyle.on = 0;
}

void AddTimedObjectivesButton(ButtonMenuRec* menu) {
    const int timed = gScenario.timedValue;
    // Zero means that timed objectives are off, so it gets its own wording instead of a count of 0
    // points.
    if (timed == 0) {
        AddSetupButton(menu, SETUP_TIMED, 220, 430, gMenuButtonShapes, FRAME_TIMED,
                       "Timed Objectives OFF",
                       "Timed Objectives are OFF.  Press to change settings.");
        return;
    }
    AddPictureButton(menu, SETUP_TIMED, 220, 430, gMenuButtonShapes, FRAME_TIMED,
                     "Timed Objectives - %d", timed);
    SetButtonHelp(SETUP_TIMED, "Timed Objectives are worth %d points.  Press to change settings.",
                  timed);
}

// Changes the setting but redraws nothing of the menu itself. On true the caller has to ask for a
// rebuild, or the captions keep showing the old value.
bool ActOnSharedSetupId(ButtonMenuRec* menu, int id) {
    switch (id) {
    case SETUP_TIMED:
        gScenario.timedValue = static_cast<uint8_t>(gScenario.timedValue + TIMED_STEP);
        // From 0 the value climbs in threes to 30; the next press makes 33, which is over the
        // limit and wraps to 0, or off.
        if (gScenario.timedValue > TIMED_MAX) gScenario.timedValue = 0;
        return true;
    case SETUP_LOCATION: {
        const int choice = gScenario.locationChoice;
        // The presses run from the default map to 0, 1, 2, 3, 4 and back to the default. Testing
        // for 4 or more also brings a too large value back into the cycle.
        gScenario.locationChoice = static_cast<int16_t>(choice == CAMPAIGN_LOCATION_DEFAULT ? 0
                                                        : choice >= 4 ? CAMPAIGN_LOCATION_DEFAULT
                                                                      : choice + 1);
        return true;
    }
    case SETUP_PREFERENCES:
        // The menu is closed before the preferences take over the screen, so it must be opened and
        // filled again by a rebuild afterwards.
        CloseMenu(menu);
        RunPreferencesScreen(1, 1);
        DrawBackground(PALETTE_BLACK);
        return true;
    default:
        return false;
    }
}

void StepSetupMonth(int16_t* month, int delta) {
    *month = static_cast<int16_t>((*month - 1 + delta + 12) % 12 + 1);
}

void OpenSetupScreen(ButtonMenuRec* menu, const FlagGridFilterRec& period, const char* title,
                     int titleX, int titleInk) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(menu);
    // The button shapes are loaded before anything is drawn from them, because the panels, arrows
    // and flags added later all use frames of this set.
    if (!LoadButtonShapes("battle.shp")) ShowMissingScreenFile("battle.shp", 0);
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.SHP");
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(menu, 110, 330, -1, "");
    UpdateStatusLine(0, 0);
    AddNationFlagGrid(menu, period, FLAG_HELP_CAMPAIGN);
    // The title uses the larger font when it is loaded and the normal one otherwise; the normal
    // font is set again below, so later text doesn't inherit the title's.
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    SetTextInk(titleInk);
    PrintTextAt(titleX, 280, "%s", title);
    SetTextFont(gTextFont);
}

// Players count from 0 in the ids, in gCampaignNations and in selected, but from 1 in the labels.
// x and y must each hold count entries, and selected must be below count, since its button is
// looked up after the loop.
void AddSetupPlayerFlags(ButtonMenuRec* menu, int count, const int* x, const int* y, int selected) {
    SetTextInk(PALETTE_HEADING);
    for (int p = 0; p < count; ++p) {
        PrintTextAt(x[p], y[p] - 10, "PLAYER %d", p + 1);
        const int nation = gCampaignNations[p];
        AddPictureButton(menu, SETUP_PLAYER_FIRST + p, x[p], y[p], gScreenShapes,
                         GetNationFlagIcon(nation, FLAG_KIND_CHOICE), "%s", "");
        SetButtonHelp(SETUP_PLAYER_FIRST + p, "Set player %d nationality (%s)", p + 1,
                      NationName(nation));
    }
    SetButtonState(menu, SETUP_PLAYER_FIRST + selected, BUTTON_PRESSED);
    SetButtonEnabled(menu, SETUP_PLAYER_FIRST + selected, 1);
    RedrawButton(menu, SETUP_PLAYER_FIRST + selected, 0);
}

void DrawSetupDates(ButtonMenuRec* menu, int16_t startMonth, int16_t startYear, int16_t endMonth,
                    int16_t endYear) {
    DrawSetupDateBlock(menu, 324, startMonth, startYear,
                       {SETUP_START_MONTH_DOWN, SETUP_START_MONTH_UP, SETUP_START_DECADE_DOWN,
                        SETUP_START_DECADE_UP, SETUP_START_YEAR_DOWN, SETUP_START_YEAR_UP},
                       "START DATE", 335);
    DrawSetupDateBlock(menu, 384, endMonth, endYear,
                       {SETUP_END_MONTH_DOWN, SETUP_END_MONTH_UP, SETUP_END_DECADE_DOWN,
                        SETUP_END_DECADE_UP, SETUP_END_YEAR_DOWN, SETUP_END_YEAR_UP},
                       "END DATE", 337);
}

int RunSetupLoop(ButtonMenuRec* menu, void (*build)(), int (*act)(int id, bool* rebuild),
                 bool reseed) {
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    // Starting as true makes the first pass build the screen before the menus are polled.
    bool rebuild = true;
    int result = -1;
    while (result < 0) {
        SalPumpMessages();
        Sleep(5);
        if (rebuild) build();
        // Cleared before act runs, so that a rebuild asked for by act survives until the next
        // pass.
        rebuild = false;
        // With reseeding on each pass, the random sequence that follows depends on the moment the
        // player leaves the screen.
        if (reseed) ReseedRandomFromClock();
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // A negative answer keeps the loop going; zero or more ends it and becomes the return
        // value. Passes without a command never reach act.
        if (id > 0) result = act(id, &rebuild);
        PresentScreen();
    }
    // Leftover clicks are dropped and the menu closed before returning, so that a press meant for
    // this screen can't act on the next one.
    ClearMouseClicks();
    CloseMenu(menu);
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
    StoreControlCopies();
    DrawBackground(PALETTE_BLACK);
    return result;
}
