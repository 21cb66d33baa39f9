// The BATTLE REPORT screen (see battle_report_screen.h).
#include "campaign/battle_report_screen.h"

#include "campaign/battle_end.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/text_screens.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/map_review.h"
#include "screens/unit_roster_screen.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Shows the battle's losses and scores and waits on a small menu until the player leaves.
// RunBattleReportScreen takes the totals once and loops: DrawReport builds the page and its
// buttons, PollMenus returns an id, and the roster and map screens are run from inside the loop,
// each followed by a full redraw. On leaving, the stored battle results choose the closing text,
// so they must be decided before this screen opens.
constexpr int REPORT_BUTTON_FRAME = 8;
constexpr int REPORT_BUTTON_Y = 400;
constexpr uint8_t REPORT_TITLE_INK = 242;
constexpr int PBEM_CAMPAIGN = 5;

ButtonMenuRec gReportMenu;

struct LossRowRec {
    int y;
    const char* label;
    uint8_t ink;
    int category; // -1 the men
};

// The category numbers are those LossCategoryOfClass returns and index lossesBattle and
// lossesTotal directly. Categories 0, 4, 5 and 7 have no row, so units counted there do not appear
// on the screen.
constexpr LossRowRec kLossRows[] = {
    {120, "Men", 16, -1},      {130, "Artillery", 27, 3}, {140, "Soft Vehicles", 17, 6},
    {150, "APCs", 67, 2},      {160, "AFVs", 179, 1},     {170, "Air Transports/Helos", 40, 9},
    {180, "Aircraft", 118, 8},
};

// A nation number from NATION_COUNT up, or a table entry without a name, gives an empty string, so
// the %s in the heading gets a valid pointer.
const char* NationOf(int side) {
    const int n = gScenario.nation[side];
    return n < NATION_COUNT && gNationName[n] ? gNationName[n] : "";
}

void AddReportButton(int id, int x, const char* caption, const char* help) {
    AddPictureButton(&gReportMenu, id, x, REPORT_BUTTON_Y, gScreenShapes, REPORT_BUTTON_FRAME, "%s",
                     caption);
    SetButtonDrawCallback(&gReportMenu, id, ApplyColourScheme4);
    SetButtonHelp(id, "%s", help);
}

// The menu is opened before its buttons are added, and the old button help is cleared before
// AddReportButton sets the new. Both totals come from the caller, so a redraw prints the same
// figures.
void DrawReport(uint32_t total0, uint32_t total1) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gReportMenu);
    DrawBackgroundShape("biglcd2.shp");
    LoadButtonShapes("battle.shp");
    ClearButtonHelp();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gReportMenu, 0, 0, -1, "");
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    SetTextInk(REPORT_TITLE_INK);
    PrintTextAt(230, 60, "BATTLE REPORT");
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_HEADING_2);
    // Each name is padded and cut to 15 characters, which keeps the second one above its column
    // whatever the length of the first.
    PrintTextAt(199, 85, "   %-15.15s   %-15.15s", NationOf(0), NationOf(1));
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(199, 95, "  Player 1 Losses   Player 2 Losses");
    SetTextInk(PALETTE_HEADING_2);
    PrintTextAt(199, 105, "  battle : total    battle : total");
    for (const LossRowRec& row : kLossRows) {
        SetTextInk(row.ink);
        PrintTextAt(70, row.y, "%s", row.label);
        if (row.category < 0)
            PrintTextAt(220, row.y, "%5d : %5d     %5d : %5d", gScenario.menLostBattle[0],
                        gScenario.menLostTotal[0], gScenario.menLostBattle[1],
                        gScenario.menLostTotal[1]);
        else
            PrintTextAt(
                220, row.y, "%5d : %5d     %5d : %5d", gScenario.lossesBattle[0][row.category],
                gScenario.lossesTotal[0][row.category], gScenario.lossesBattle[1][row.category],
                gScenario.lossesTotal[1][row.category]);
    }
    const bool timed = gScenario.timedValue != 0;
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(70, 220, "Standard score:               %5d             %5d",
                static_cast<int>(gScenario.score[0]), static_cast<int>(gScenario.score[1]));
    // The indexes are crossed as in BattleReportTotal: what side 1 gives away is printed under
    // player 1.
    PrintTextAt(70, 240, "Artillery Overload points:    %5d             %5d",
                gScenario.artilleryVp[1], gScenario.artilleryVp[0]);
    PrintTextAt(70, 250, "Timed Objective points:       %5d             %5d",
                timed ? gScenario.timedScore[0] : 0, timed ? gScenario.timedScore[1] : 0);
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(70, 270, "TOTAL SCORE                   %5d             %5d",
                static_cast<int>(total0), static_cast<int>(total1));
    ResetTextColours();
    AddReportButton(REPORT_ID_CONTINUE, 48, "Continue", "Exit this screen.");
    // In a PBEM campaign the player gets Continue alone, without the buttons that open either
    // side's units or the map.
    if (gCampNum != PBEM_CAMPAIGN) {
        AddReportButton(REPORT_ID_PLAYER1, 183, "Player 1", "View player one's units.");
        AddReportButton(REPORT_ID_PLAYER2, 318, "Player 2", "View player two's units.");
        AddReportButton(REPORT_ID_VIEW_MAP, 453, "View Map",
                        "Review the end of battle positions of both players");
    }
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

// Results run from -2 to 2, so adding 1003 gives the id: a result of -1 becomes 1002. Side 0's
// result is used unless player 1 is the computer, or the control mode is above CONTROL_P2_COMPUTER
// with gCamp at 0, where the report phase picks side 1.
int BattleResultTextId() {
    const int viewing = gScenario.battlePhase == BATTLE_PHASE_REPORT ? 1 : 0;
    int side = 0;
    if (gControlMode > CONTROL_P2_COMPUTER && gCamp == 0)
        side = viewing;
    else if (gControlMode == CONTROL_P1_COMPUTER)
        side = 1;
    return gScenario.battleResult[side] + 1003;
}

void RunBattleReportScreen() {
    // Without a display (the headless tests of whole battles) there is nothing to show.
    if (!gPanes[PANE_SLOT_FULL]) return;
    StopPaletteCycling();
    ClearMouseClicks();
    const uint32_t total0 = BattleReportTotal(0), total1 = BattleReportTotal(1);
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) DrawReport(total0, total1);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == MENU_ESCAPE) break;
        // The button ids are one above the side numbers, so id - 1 turns Player 1 into side 0. The
        // report's menu is closed before another screen runs, and the redraw opens it again.
        if (id == REPORT_ID_PLAYER1 || id == REPORT_ID_PLAYER2) {
            CloseMenu(&gReportMenu);
            RunUnitRosterScreen(id - 1, 0);
            redraw = true;
        } else if (id == REPORT_ID_VIEW_MAP) {
            CloseMenu(&gReportMenu);
            RunMapReview();
            redraw = true;
        }
        PresentScreen();
    }
    CloseMenu(&gReportMenu);
    // Campaigns 0 and 1 use the five result texts. The others have three per location, chosen by
    // side 0's result: 0 or less gives 1, a result of 1 gives 2, and 2 gives 3.
    if (gCampNum == 0 || gCampNum == 1) {
        ShowBriefingText(BattleResultTextId());
    } else {
        const int r = gScenario.battleResult[0];
        ShowCampaignText(gCampNum, gScenario.locationId + 1, r < 1 ? 1 : (r == 1 ? 2 : 3), "Go on",
                         0);
    }
    DrawBackground(PALETTE_BLACK);
}
