// The PBEM campaign's pages (see pbem_campaign_screens.h). The message and summary pages draw
// their CONTINUE button from "menubut1.shp", so that a page never depends on the screen before.
#include "campaign/pbem_campaign_screens.h"

#include "battle/battle_driver.h"
#include "battle/phase_menus.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/vfx/vfx.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/sound.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

constexpr int16_t ID_CONTINUE = 1;
constexpr int BUTTON_FRAME = 5;
constexpr int LEFT_COLUMN = 50, RIGHT_COLUMN = 430;
constexpr int RESULT_WORD_X = 390;
// One menu record serves the three pages, so two of them cannot be open at once. Each page has it
// closed again before it returns; the message and summary pages also close it on entry, before
// they draw.
ButtonMenuRec gPageMenu;

// Indexed by result + 2: -2 gives entry 0, a draw (0) entry 2, and 2 gives entry 4.
const char* const kResultWord[5] = {"decisive defeat", "marginal defeat", "draw",
                                    "marginal victory", "decisive victory"};
// In the order of resultCount's first index, worst result first. A label moved here alone would
// stand beside another result's counts.
const char* const kRowLabel[5] = {"Decisive Defeats (P1/P2)", "Marginal Defeats", "Drawn Battles",
                                  "Marginal Victories", "Decisive Victories"};

// Stacks the three pictures of one row of gPhaseMenuPictures, 100 pixels apart, with x as the
// column's left edge. The row is not checked, so it must be below PHASE_MENU_PICTURE_ROWS. The
// pane offsets are added here, while the pages' PrintTextAt calls pass plain page coordinates.
void DrawScenes(int row, int x) {
    static constexpr int kY[3] = {95, 195, 295};
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    for (int k = 0; k < 3; ++k) ShowPicturePanel(gPhaseMenuPictures[row][k], x + dx, kY[k] + dy);
}

// A result outside -2..2 gives an empty string instead of an index past the table, so the page
// then shows the label alone.
const char* ResultWord(int result) {
    return result >= -2 && result <= 2 ? kResultWord[result + 2] : "";
}

// The page's CONTINUE button and help line.
void OpenPageMenu() {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    ActivateMenu(&gPageMenu);
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gPageMenu, 124, 378, -1, "");
    // The caption is set in gQvFont1 if there is one, else in the ordinary text font. The ordinary
    // font is put back after the button, so that later text does not inherit this one.
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    AddPictureButton(&gPageMenu, ID_CONTINUE, 270, 400, gMenuButtonShapes, BUTTON_FRAME, "%s",
                     "CONTINUE");
    SetButtonHelp(ID_CONTINUE, "%s", "Press this button to continue");
    SetTextFont(gTextFont);
}

// Until any button (or Esc) is chosen.
void WaitForAnyButton() {
    // MENU_NONE means that nothing has been chosen yet; any other id ends the wait, and the caller
    // is not told which it was. The short sleep keeps the loop from occupying the processor.
    int16_t id = MENU_NONE;
    while (id == MENU_NONE) {
        SalPumpMessages();
        Sleep(5);
        id = PollMenus(1);
        UpdateStatusLine(0, 0);
        PresentScreen();
    }
    CloseMenu(&gPageMenu);
    // Drops clicks still pending, so that they do not act on the next screen.
    ClearMouseClicks();
}

} // namespace

// Weights row r of the result counts by r + 1. One decisive defeat, two draws and one decisive
// victory give 1 + 2 x 3 + 5 = 12. Even a defeat adds a point. The mask keeps the column index at
// 0 or 1.
int32_t PbemCampaignScore(int player) {
    const int p = player & 1;
    int32_t score = 0;
    for (int r = 0; r < 5; ++r) score += (r + 1) * gScenario.resultCount[r][p];
    return score;
}

const char* PbemCampaignVerdict() {
    const int32_t one = PbemCampaignScore(0), two = PbemCampaignScore(1);
    if (one < two) return "- Player 2 Wins!";
    return one == two ? "- A draw" : "- Player 1 Wins!";
}

void PickInterludeScenes(int* left, int* right) {
    *left = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    // Draws again until the two rows differ, which needs at least two picture rows to come to an
    // end.
    do *right = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    while (*right == *left);
}

void ShowPbemCampaignMessage(int id) {
    StopPaletteCycling();
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    CloseMenu(&gPageMenu);
    ClearActiveMenus();
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("biglcd2.shp");
    OpenPageMenu();
    // Only the right column gets scenes here, as the message text starts at x 60 on the left.
    DrawScenes(RandomBelow(PHASE_MENU_PICTURE_ROWS), RIGHT_COLUMN);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(160, 40, "%s", "PBEM CAMPAIGN MESSAGE");
    SetTextInk(PALETTE_HEADING);
    if (id == PBEM_MESSAGE_SENT)
        PrintTextAt(60, 95, "SAVED IN SLOT %d >> now SEND TO OPPONENT!\n", gPbemSlot);
    else if (id == PBEM_MESSAGE_CHOOSE_SLOT)
        PrintTextAt(60, 95, "%s", "CHOOSE A PBEM SAVE SLOT FOR THIS GAME\n");
    else
        PrintTextAt(60, 95, "UNHANDLED MSG ID %d\n", id);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    WaitForAnyButton();
}

// Both summaries share one layout, and final switches the heading and adds the verdict line. The
// running y places the rows: the counts at 144 to 184, battles fought at 194, the scores at 214
// and 224, the last results at 234 and 244, the verdict at 254. A row added in between moves the
// rest down.
void ShowPbemCampaignFinished(int final) {
    SetTextFont(gTextFont);
    StopPaletteCycling();
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    CloseMenu(&gPageMenu);
    ClearActiveMenus();
    const int32_t one = PbemCampaignScore(0), two = PbemCampaignScore(1);
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("biglcd2.shp");
    // The scenes first: the table's longest lines reach into the right column.
    DrawScenes(RandomBelow(PHASE_MENU_PICTURE_ROWS), LEFT_COLUMN);
    DrawScenes(RandomBelow(PHASE_MENU_PICTURE_ROWS), RIGHT_COLUMN);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextInk(final ? PALETTE_ALERT : PALETTE_HEADING_2);
    if (final) {
        PrintTextAt(250, 95, "%s", "THE PBEM CAMPAIGN IS FINISHED !!");
        PrintTextAt(259, 105, "%s", "Here is your final score:");
    } else {
        PrintTextAt(268, 95, "%s", "PBEM CAMPAIGN SUMMARY");
        // The year counts from 1900, so 74 prints as 1974 and 105 as 2005. The final page prints
        // no date; by then the year may hold one of the end marks 121 and 123.
        if (gScenario.year < 100)
            PrintTextAt(288, 105, "Date: %d/19%.2d\n", gScenario.month, gScenario.year);
        else
            PrintTextAt(288, 105, "Date: %d/20%.2d\n", gScenario.month, gScenario.year - 100);
    }
    int y = 144;
    for (int r = 0; r < 5; ++r, y += 10) {
        PrintTextAt(230, y, "%s", kRowLabel[r]);
        PrintTextAt(390, y, "%d / %d", gScenario.resultCount[r][0], gScenario.resultCount[r][1]);
    }
    PrintTextAt(230, y, "%s", "Battles Fought");
    PrintTextAt(390, y, "%d", gScenario.battlesFought);
    y += 20;
    PrintTextAt(230, y, "%s", "Campaign Score  [Player 1] :");
    PrintTextAt(390, y, "%d", one);
    y += 10;
    PrintTextAt(230, y, "%s", "Campaign Score  [Player 2] :");
    PrintTextAt(390, y, "%d", two);
    y += 10;
    PrintTextAt(230, y, "%s", "Last Result [Player 1] :");
    // In the values' column: the labels, longer than the one-line summary's, reach past 330.
    PrintTextAt(RESULT_WORD_X, y, "%s", ResultWord(gScenario.battleResult[0]));
    y += 10;
    PrintTextAt(230, y, "%s", "Last Result [Player 2] :");
    PrintTextAt(RESULT_WORD_X, y, "%s", ResultWord(gScenario.battleResult[1]));
    if (final) {
        y += 10;
        PrintTextAt(230, y, "%s", "Campaign Result");
        PrintTextAt(340, y, "%s", PbemCampaignVerdict());
    }
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    // The button is added after the finished table has been presented, so the pane is presented a
    // second time to show it.
    OpenPageMenu();
    PumpAndPresentPane(PANE_SLOT_FULL);
    WaitForAnyButton();
}

// Has no CONTINUE button and no wait of its own: the password prompt holds the page on the screen.
// It asks through one call of AskPlayerPassword, so repeated tries are up to the caller.
bool ShowPbemCampaignInterlude(int side) {
    ClearActiveMenus();
    UpdateMusic();
    ClearMouseClicks();
    ClearButtonHelp();
    DrawBackground(PALETTE_BLACK);
    SalPumpMessages();
    Sleep(5);
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    LoadButtonShapes("battle.shp");
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.Shp");
    ActivateMenu(&gPageMenu);
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gPageMenu, 240, 90, -1, "");
    LoadButtonShapes("Icon0095.shp");
    int left = 0, right = 0;
    PickInterludeScenes(&left, &right);
    DrawScenes(left, LEFT_COLUMN);
    DrawScenes(right, RIGHT_COLUMN);
    PumpAndPresentPane(PANE_SLOT_FULL);
    // The answer is kept until the end, so that the menu, the clicks, the pane and the music are
    // cleared up the same way after a right and a wrong password.
    const bool result = AskPlayerPassword(side);
    PresentScreen();
    CloseMenu(&gPageMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    StopMusic();
    return result;
}
