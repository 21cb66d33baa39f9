// The campaign set-up screen (see campaign_setup_screen.h). Its panels and arrows are frames of
// "battle.shp", the timed-objectives button a frame of "menubut1.shp".
#include "campaign/campaign_setup_screen.h"

#include <cstdio>
#include <cstring>

#include "battle/movement.h"
#include "campaign/campaign_message.h"
#include "campaign/setup_screen_parts.h"
#include "campaign/user_campaign.h"
#include "frontend/nation_flag_grid.h"
#include "frontend/player_control_screen.h"
#include "frontend/preferences_screen.h"
#include "frontend/purchase_adjustments.h"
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
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

// The working copy that the arrows change. Its battles, difficulty and period reach gScenario
// through StoreCampaignSetup on CONTINUE; until then only the current month and year are mirrored
// there by BuildSetupScreen.
CampaignSetupRec gCampaignSetup;

namespace {

ButtonMenuRec gSetupMenu;

// Indexed by difficulty + 3, so -3 is the first entry and 0 is "Normal". The percent signs are
// doubled because DifficultyLabel uses the entry itself as a format string.
const char* const kDifficultyLabel[7] = {
    "Easiest (repair +20%%)", "Easier (repair +10%%)", "Easy (repair +5%%)",    "Normal",
    "Hard (repair -5%%)",     "Harder (repair -10%%)", "Hardest (repair -20%%)"};

// Draws the whole screen afresh from gCampaignSetup and refills gSetupMenu. RunSetupLoop is given
// this function together with ActOnCampaignSetupId, which changes the values and says whether a
// redraw is needed.
void BuildSetupScreen() {
    CampaignSetupRec& s = gCampaignSetup;
    gControlMode = CONTROL_P2_COMPUTER;
    gScenario.year = static_cast<uint8_t>(s.startYear);
    gScenario.month = static_cast<uint8_t>(s.startMonth);
    const FlagGridFilterRec period = {true, s.startMonth, s.startYear, s.endMonth, s.endYear};
    OpenSetupScreen(&gSetupMenu, period, "CAMPAIGN SET UP", 257, PALETTE_FIRE + 2);
    // Player 1's flag stands alone on the left; the three possible enemies form a column at x 90,
    // 40 rows apart.
    static constexpr int kPlayerX[4] = {40, 90, 90, 90}, kPlayerY[4] = {320, 320, 360, 400};
    AddSetupPlayerFlags(&gSetupMenu, 4, kPlayerX, kPlayerY, s.player);

    AddSetupCommandButtons(&gSetupMenu);

    DrawSetupDates(&gSetupMenu, s.startMonth, s.startYear, s.endMonth, s.endYear);

    SetTextInk(PALETTE_HEADING);
    PrintTextAt(175, 370, "%s", "BATTLES");
    DrawSetupPanel(SETUP_FRAME_SMALL_PANEL, 170, 384);
    SetTextInk(PALETTE_TEXT);
    PrintTextCentred(170, 384, 170 + SETUP_SMALL_PANEL_W, 384 + SETUP_PANEL_H, "%d", s.battles);
    AddSetupArrow(&gSetupMenu, SETUP_BATTLES_UP, 220, 386, true,
                  "Increase number of battles by 1.");
    AddSetupArrow(&gSetupMenu, SETUP_BATTLES_DOWN, 220, 397, false,
                  "Decrease number of battles by 1.");
    AddSetupArrow(&gSetupMenu, SETUP_BATTLES_UP_10, 232, 386, true,
                  "Increase number of battles by 10.");
    AddSetupArrow(&gSetupMenu, SETUP_BATTLES_DOWN_10, 232, 397, false,
                  "Decrease number of battles by 10.");

    DrawSetupDifficulty(&gSetupMenu, &s.difficulty);
    AddTimedObjectivesButton(&gSetupMenu);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// A year step kept within the common period of the four nations; on the period's first or last
// year the month goes to that end's month.
void StepYear(int16_t* month, int16_t* year, int delta) {
    // The limits are worked out from the nations at each step, since a newly chosen flag can
    // change them.
    const NationDateRangeRec c = GetCommonNationPeriod(gCampaignNations[0], gCampaignNations[1],
                                                       gCampaignNations[2], gCampaignNations[3]);
    int y = *year + delta;
    // A step past an end is held there instead of refused: with a first year of 50, a decade down
    // from 55 gives 45 and then 50.
    if (y < c.firstYear) y = c.firstYear;
    if (y > c.lastYear) y = c.lastYear;
    *year = static_cast<int16_t>(y);
    if (y == c.firstYear) *month = c.firstMonth;
    // This test comes second, so in a common period of a single year the last month wins over the
    // first.
    if (y == c.lastYear) *month = c.lastMonth;
}

// Run after every month or year step, because moving one end can carry it out of the nations'
// common period. It does not guarantee that the start comes before the end, so CONTINUE tests that
// separately.
void ClipSetupPeriod() {
    CampaignSetupRec& s = gCampaignSetup;
    ClipPeriodToNations(&s.startMonth, &s.startYear, &s.endMonth, &s.endYear);
}

// Copies the choices into gScenario, where the campaign driver reads them. It runs only after the
// period was found to be in order.
void StoreCampaignSetup() {
    const CampaignSetupRec& s = gCampaignSetup;
    gScenario.campaignBattles = s.battles;
    gScenario.campaignType = s.difficulty;
    for (int p = 0; p < 4; ++p) gScenario.playerNations[p] = gCampaignNations[p];
    gScenario.startMonth = s.startMonth;
    // The month and year are the running calendar and move on between battles, while startMonth
    // and startYear keep the beginning.
    gScenario.month = static_cast<uint8_t>(s.startMonth);
    gScenario.startYear = s.startYear;
    gScenario.year = static_cast<uint8_t>(s.startYear);
    gScenario.endMonth = s.endMonth;
    gScenario.endYear = s.endYear;
    const int months = (s.endYear - s.startYear) * 12 + s.endMonth - s.startMonth;
    // Hundredths of a month that pass per battle. April to September with 10 battles is 5 * 100 /
    // 10 = 50, so AdvanceCampaignCalendar turns the month every second battle. A start and end in
    // the same month give 0: the date stands still and the number of battles ends the campaign.
    // The battle count is at least 5, so the division is sound.
    gScenario.dateStep = static_cast<int16_t>(months > 0 ? months * 100 / s.battles : 0);
    // A remainder from an earlier campaign would bring the first change of month too soon.
    gScenario.dateFraction = 0;
}

} // namespace

void ResetCampaignSetup() {
    // The values follow the order of the record's fields: selected player, start month and year,
    // end month and year, battles, difficulty.
    gCampaignSetup = {0, 4, 76, 9, 76, 10, 0};
    static constexpr int16_t kNations[4] = {11, 7, 12, 30};
    std::memcpy(gCampaignNations, kNations, sizeof kNations);
    gControlMode = CONTROL_P2_COMPUTER;
    SetSideTwoComputer();
    gCorePurchase = 0;
    gScenario.locationChoice = CAMPAIGN_LOCATION_DEFAULT;
    gScenario.timedValue = 0;
    gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
}

const char* DifficultyLabel(int difficulty) {
    static char label[32];
    if (difficulty < -3 || difficulty > 3) difficulty = 0;
    // The text lives in one static buffer that the next call overwrites, so use or copy it before
    // asking for another label.
    std::snprintf(label, sizeof label, kDifficultyLabel[difficulty + 3]);
    return label;
}

// Tries the id as a flag, then as a command shared with other set-up screens, and last as one of
// this screen's own. A redraw is assumed from the start; only an id that nothing here knows clears
// it.
int ActOnCampaignSetupId(int id, bool* rebuild) {
    CampaignSetupRec& s = gCampaignSetup;
    *rebuild = true;
    const int nation = FlagGridNationOfId(id);
    if (nation >= 0) {
        // The flag goes to whichever player is selected. Nothing here stops two players from
        // having the same nation.
        gCampaignNations[s.player] = static_cast<int16_t>(nation);
        return -1;
    }
    if (ActOnSharedSetupId(&gSetupMenu, id)) return -1;
    switch (id) {
    case SETUP_START_MONTH_DOWN:
    case SETUP_START_MONTH_UP:
        StepSetupMonth(&s.startMonth, id == SETUP_START_MONTH_UP ? 1 : -1);
        ClipSetupPeriod();
        break;
    case SETUP_END_MONTH_DOWN:
    case SETUP_END_MONTH_UP:
        StepSetupMonth(&s.endMonth, id == SETUP_END_MONTH_UP ? 1 : -1);
        ClipSetupPeriod();
        break;
    case SETUP_START_DECADE_DOWN:
    case SETUP_START_DECADE_UP:
    case SETUP_START_YEAR_DOWN:
    case SETUP_START_YEAR_UP: {
        static constexpr int kStep[4] = {-10, 10, -1, 1};
        // The id's distance from the first of the four picks the step: SETUP_START_YEAR_DOWN is
        // 229 - 227 = 2, which gives -1. The four ids must therefore stay consecutive and in the
        // table's order.
        StepYear(&s.startMonth, &s.startYear, kStep[id - SETUP_START_DECADE_DOWN]);
        ClipSetupPeriod();
        break;
    }
    case SETUP_END_DECADE_DOWN:
    case SETUP_END_DECADE_UP:
    case SETUP_END_YEAR_DOWN:
    case SETUP_END_YEAR_UP: {
        static constexpr int kStep[4] = {-10, 10, -1, 1};
        // The same lookup from 237: SETUP_END_DECADE_UP is 238 - 237 = 1, a step of +10.
        StepYear(&s.endMonth, &s.endYear, kStep[id - SETUP_END_DECADE_DOWN]);
        ClipSetupPeriod();
        break;
    }
    case SETUP_BATTLES_UP:
        if (s.battles < CAMPAIGN_BATTLES_MAX) ++s.battles;
        break;
    case SETUP_BATTLES_DOWN:
        if (s.battles > CAMPAIGN_BATTLES_MIN) --s.battles;
        break;
    case SETUP_BATTLES_UP_10:
        // A step that would pass the maximum is refused, not shortened: 190 becomes 200, but 191
        // stays.
        if (s.battles <= CAMPAIGN_BATTLES_MAX - 10)
            s.battles = static_cast<int16_t>(s.battles + 10);
        break;
    case SETUP_BATTLES_DOWN_10:
        if (s.battles > CAMPAIGN_BATTLES_MIN + 10) s.battles = static_cast<int16_t>(s.battles - 10);
        break;
    case SETUP_DIFFICULTY_UP:
        if (s.difficulty < 3) ++s.difficulty;
        break;
    case SETUP_DIFFICULTY_DOWN:
        if (s.difficulty > -3) --s.difficulty;
        break;
    case SETUP_EXIT:
        gMoveInterrupted = 1;
        return 0;
    case SETUP_CONTINUE: {
        // Nations that never exist together leave the clipped period's start after its end.
        if (s.startYear * 12 + s.startMonth > s.endYear * 12 + s.endMonth) {
            ShowCampaignMessage(CAMPAIGN_MESSAGE_ERROR, "%s",
                                "These nations never meet in one period");
            // The player stays on the screen with nothing stored, and the redraw also paints over
            // the message box.
            return -1;
        }
        StoreCampaignSetup();
        return 1;
    }
    default:
        // The ids 1000 to 1003 select a player slot, so 1002 means slot 2, the third player, and
        // the next flag clicked is his.
        if (id >= SETUP_PLAYER_FIRST && id < SETUP_PLAYER_FIRST + 4) {
            s.player = id - SETUP_PLAYER_FIRST;
            break;
        }
        *rebuild = false;
        break;
    }
    return -1;
}

uint8_t RunCampaignSetup() {
    ReadGameSettings();
    ResetCampaignSetup();
    const int result = RunSetupLoop(&gSetupMenu, BuildSetupScreen, ActOnCampaignSetupId, false);
    // Done after EXIT as well as CONTINUE, so no user campaign's divisor or score levels stay in
    // the record.
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    gUsrCampNum = 0;
    return static_cast<uint8_t>(result);
}
