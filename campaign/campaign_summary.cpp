// The campaign summary and final screens (see campaign_summary.h). Two random columns of the
// phase menus' scenes flank the figures.
#include "campaign/campaign_summary.h"

#include "battle/phase_menus.h"
#include "campaign/user_campaign.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/menu_choice.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

constexpr int16_t ID_CONTINUE = 1;
constexpr int BUTTON_FRAME = 5;
ButtonMenuRec gSummaryMenu;

// Indexed by the battle result + 2, from -2 for a decisive defeat to 2 for a decisive victory.
// kRowLabel has the same order, which is also that of the rows of resultCount.
const char* const kResultText[5] = {"decisive defeat", "marginal defeat", "draw",
                                    "marginal victory", "decisive victory"};
const char* const kRowLabel[5] = {"Decisive Defeats", "Marginal Defeats", "Drawn Battles",
                                  "Marginal Victories", "Decisive Victories"};

// The pictures are placed on the screen, not through the text's layout offsets.
void DrawSceneColumn(int row, int x) {
    static constexpr int kY[3] = {95, 195, 295};
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    for (int k = 0; k < 3; ++k) ShowPicturePanel(gPhaseMenuPictures[row][k], x + dx, kY[k] + dy);
}

void DrawSummary(uint8_t final) {
    // Taken once, so that the score printed and the verdict drawn from it agree.
    const int32_t score = CampaignScore();
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("biglcd2.shp");
    // The scenes first: the figures' longest line reaches into the right column.
    const int first = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    // The two draws are independent, so both columns may show the same scenes.
    const int second = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    DrawSceneColumn(first, 50);
    DrawSceneColumn(second, 430);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_ALERT);
    if (final) {
        PrintTextAt(250, 95, "%s", "THE CAMPAIGN IS FINISHED !!");
        PrintTextAt(259, 105, "%s", "Here is your final score:");
    } else {
        PrintTextAt(268, 95, "%s", "CAMPAIGN SUMMARY\n");
        // Years count from 1900: 76 prints as 1976, while 105 becomes 105 - 100 = 5 and, padded to
        // two digits, 2005.
        if (gScenario.year < 100)
            PrintTextAt(288, 105, "Date: %d/19%.2d\n", gScenario.month, gScenario.year);
        else
            PrintTextAt(288, 105, "Date: %d/20%.2d\n", gScenario.month, gScenario.year - 100);
    }
    SetTextInk(PALETTE_TEXT);
    for (int r = 0; r < 5; ++r) {
        PrintTextAt(230, 144 + 10 * r, "%s", kRowLabel[r]);
        // Column 0 holds side 0's results. The rows run from 144 to 184, so the battles fought at
        // 194 continue the list.
        PrintTextAt(400, 144 + 10 * r, "%d", gScenario.resultCount[r][0]);
    }
    PrintTextAt(230, 194, "%s", "Battles Fought");
    PrintTextAt(400, 194, "%d", gScenario.battlesFought);
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(230, 245, "%s", "Campaign Score");
    PrintTextAt(350, 245, "%d", score);
    SetTextInk(PALETTE_TEXT);
    const int last = gScenario.battleResult[0];
    PrintTextAt(230, 255, "%s", "Last Result:");
    // A last result outside -2..2 leaves the field blank instead of reading past the table.
    PrintTextAt(330, 255, "%s", last >= -2 && last <= 2 ? kResultText[last + 2] : "");
    // The verdict compares the score with levels from the user campaign's record, so other
    // campaigns show none.
    if (final && gCampNum == CAMPAIGN_USER) {
        SetTextInk(PALETTE_ALERT);
        PrintTextAt(230, 265, "%s", "Campaign Result");
        PrintTextAt(340, 265, "%s", CampaignVerdict(score));
    }
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    OpenMenu(&gSummaryMenu, 124, 378, -1, "");
    // The button's font may be absent, in which case the ordinary one serves. The ordinary font is
    // set again once the button is made.
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    AddPictureButton(&gSummaryMenu, ID_CONTINUE, 270, 400, gMenuButtonShapes, BUTTON_FRAME, "%s",
                     "CONTINUE");
    SetButtonHelp(ID_CONTINUE, "%s", "Press this button to continue");
    SetTextFont(gTextFont);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

// Defeats add nothing. With 4 decisive victories, 2 marginal ones and 3 draws the battles give 12
// + 4 + 3 = 19.
int32_t CampaignScore() {
    int32_t score = 3 * gScenario.resultCount[BATTLE_RESULT_DECISIVE_VICTORY + 2][0] +
                    2 * gScenario.resultCount[BATTLE_RESULT_MARGINAL_VICTORY + 2][0] +
                    gScenario.resultCount[BATTLE_RESULT_DRAW + 2][0];
    // A divisor of 0 means that points left over do not count, and the test also keeps the
    // division below from failing.
    if (gCampNum == CAMPAIGN_USER && gUserCampaign.bprDivisor != 0) {
        // The limit is written back to the record, so asking for the score can change
        // gUserCampaign.
        if (gUserCampaign.bprDivisor > USER_CAMPAIGN_DIVISOR_MAX)
            gUserCampaign.bprDivisor = USER_CAMPAIGN_DIVISOR_MAX;
        // Only whole points count: 2500 left with a divisor of 1000 adds 2.
        score += gMoney / gUserCampaign.bprDivisor;
    }
    return score;
}

const char* CampaignVerdict(int32_t score) {
    static const char* const kVerdict[5] = {"- Decisively beaten", "- Marginally beaten",
                                            "- A draw", "- Marginal win", "- Decisive victory"};
    // The first level above the score decides, so the four levels must rise. With levels 10, 20,
    // 30 and 40, a score of 20 is not below 20 but is below 30 and gives "- A draw"; 40 or more
    // passes them all.
    for (int k = 0; k < 4; ++k)
        if (score < gUserCampaign.scoreLevel[k]) return kVerdict[k];
    return kVerdict[4];
}

void ShowCampaignFinished(uint8_t final) {
    StopPaletteCycling();
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    // Menus of the screen before are dropped and this one made active before DrawSummary adds its
    // button. The wait's answer is ignored because every choice means going on.
    ClearActiveMenus();
    ActivateMenu(&gSummaryMenu);
    DrawSummary(final);
    WaitForMenuChoice(&gSummaryMenu);
}
