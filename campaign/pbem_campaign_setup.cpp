// The PBEM campaign set-up screen (see pbem_campaign_setup.h). Its panels and arrows are frames
// of "battle.shp", the timed-objectives button a frame of "menubut1.shp". The years wrap between
// 1946 and 2020 before the period is narrowed to the time in which all the nations exist.
#include "campaign/pbem_campaign_setup.h"

#include <cstring>

#include "battle/battle_driver.h"
#include "battle/movement.h"
#include "campaign/campaign_setup_screen.h"
#include "campaign/setup_screen_parts.h"
#include "frontend/nation_flag_grid.h"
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
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

// Holds the screen's choices until CONTINUE copies them to gScenario. The nations are not in it:
// they stand in gCampaignNations from the moment a flag is chosen.
PbemSetupRec gPbemSetup;

namespace {

// Years count from 1900: 46 is 1946 and 120 is 2020.
constexpr int YEAR_FIRST = 46, YEAR_LAST = 120;
// The campaign's fields of gScenario, from the number of battles to the end of the totals.
constexpr size_t CAMPAIGN_FIELDS_BYTES = 106;

ButtonMenuRec gPbemSetupMenu;

// Draws the whole screen from gPbemSetup and gCampaignNations. It keeps no state of its own, so a
// handler only has to change those values and ask for a rebuild.
void BuildPbemSetupScreen() {
    PbemSetupRec& s = gPbemSetup;
    // Clears a run of neighbouring fields that starts at campaignBattles, on every build. It
    // relies on their layout in gScenario: a field added or moved within the run changes what is
    // cleared. StorePbemSetup fills the campaign's values in afterwards.
    std::memset(&gScenario.campaignBattles, 0, CAMPAIGN_FIELDS_BYTES);
    gScenario.month = static_cast<uint8_t>(s.startMonth);
    gScenario.year = static_cast<uint8_t>(s.startYear);
    // A chosen flag sets entry 0 or 1 only; entries 2 and 3 follow player 2's nation here, before
    // StorePbemSetup copies all four.
    gCampaignNations[2] = gCampaignNations[3] = gCampaignNations[1];
    const FlagGridFilterRec period = {true, s.startMonth, s.startYear, s.endMonth, s.endYear};
    OpenSetupScreen(&gPbemSetupMenu, period, "PBEM CAMPAIGN SET UP", 237, PALETTE_ALERT);
    static constexpr int kPlayerX[2] = {40, 90}, kPlayerY[2] = {320, 320};
    AddSetupPlayerFlags(&gPbemSetupMenu, 2, kPlayerX, kPlayerY, s.player);

    AddSetupCommandButtons(&gPbemSetupMenu);

    DrawSetupDates(&gPbemSetupMenu, s.startMonth, s.startYear, s.endMonth, s.endYear);

    SetTextInk(PALETTE_HEADING);
    PrintTextAt(175, 370, "%s", "BATTLES");
    DrawSetupPanel(SETUP_FRAME_SMALL_PANEL, 170, 384);
    SetTextInk(PALETTE_TEXT);
    PrintTextCentred(170, 384, 170 + SETUP_SMALL_PANEL_W, 384 + SETUP_PANEL_H, "%d", s.battles);
    AddSetupArrow(&gPbemSetupMenu, SETUP_BATTLES_UP, 220, 386, true, "Increase number of battles.");
    AddSetupArrow(&gPbemSetupMenu, SETUP_BATTLES_DOWN, 220, 397, false,
                  "Decrease number of battles.");

    DrawSetupDifficulty(&gPbemSetupMenu, &s.difficulty);
    AddTimedObjectivesButton(&gPbemSetupMenu);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// A year step that wraps: below 1946 is 2020, above 2020 is 1946.
void StepYear(int16_t* year, int delta) {
    // A step past a limit lands on the opposite limit and carries no remainder: 1950 less ten
    // years gives 2020, and 2015 plus ten gives 1946.
    int y = *year + delta;
    if (y < YEAR_FIRST) y = YEAR_LAST;
    if (y > YEAR_LAST) y = YEAR_FIRST;
    *year = static_cast<int16_t>(y);
}

void ClipPbemPeriod() {
    PbemSetupRec& s = gPbemSetup;
    // All four values go by address, so a step at one end of the period can also move the other
    // end.
    ClipPeriodToNations(&s.startMonth, &s.startYear, &s.endMonth, &s.endYear);
}

void StorePbemSetup() {
    const PbemSetupRec& s = gPbemSetup;
    gScenario.campaignBattles = s.battles;
    gScenario.campaignType = s.difficulty;
    for (int p = 0; p < 4; ++p) gScenario.playerNations[p] = gCampaignNations[p];
    gScenario.startMonth = s.startMonth;
    gScenario.startYear = s.startYear;
    gScenario.endMonth = s.endMonth;
    gScenario.endYear = s.endYear;
    gScenario.month = static_cast<uint8_t>(s.startMonth);
    gScenario.year = static_cast<uint8_t>(s.startYear);
    // The length of the period in months: May to June 1974 is 0 x 12 + 6 - 5 = 1.
    const int months = (s.endYear - s.startYear) * 12 + s.endMonth - s.startMonth;
    // The step per battle in hundredths of a month: 1 month over 3 battles gives 33. An empty
    // period gives 0. At least 3 battles keep the divisor above zero and the result within 16
    // bits: the longest period, 899 months, gives 29966, but over 2 battles it would give 44950.
    gScenario.dateStep = static_cast<int16_t>(months > 0 ? months * 100 / s.battles : 0);
    gScenario.dateFraction = 0;
    gScenario.battleKind = CAMPAIGN_PBEM;
}

} // namespace

void ResetPbemCampaignSetup() {
    // The values follow the member order of PbemSetupRec: player, start month and year, end month
    // and year, battles, difficulty.
    gPbemSetup = {0, 5, 74, 6, 74, 3, 0};
    static constexpr int16_t kNations[4] = {7, 11, 11, 11};
    std::memcpy(gCampaignNations, kNations, sizeof kNations);
    gScenario.locationChoice = CAMPAIGN_LOCATION_DEFAULT;
    gScenario.timedValue = 0;
    gControlMode = CONTROL_BOTH_HUMAN;
    gComputerSide[0] = gComputerSide[1] = 0;
    gCompBuy[0] = gCompBuy[1] = 0;
    gCompDeploy[0] = gCompDeploy[1] = 0;
    gCorePurchase = 0;
    gPurchaseMode = 1;
    gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
}

int ActOnPbemSetupId(int id, bool* rebuild) {
    PbemSetupRec& s = gPbemSetup;
    *rebuild = true;
    // Flag ids are tried first, then those shared with the other set-up screens, and only the rest
    // reach the switch. A flag sets the nation of the player selected in s.player.
    const int nation = FlagGridNationOfId(id);
    if (nation >= 0) {
        gCampaignNations[s.player] = static_cast<int16_t>(nation);
        return -1;
    }
    if (ActOnSharedSetupId(&gPbemSetupMenu, id)) return -1;
    switch (id) {
    case SETUP_START_MONTH_DOWN:
    case SETUP_START_MONTH_UP:
        StepSetupMonth(&s.startMonth, id == SETUP_START_MONTH_UP ? 1 : -1);
        ClipPbemPeriod();
        // Within one year the start must not pass the end. Stepping up, the start is held: with an
        // end in June, a step from June to July goes back to June. Stepping down, the end is moved
        // to the start instead.
        if (s.startYear == s.endYear && s.endMonth < s.startMonth) {
            if (id == SETUP_START_MONTH_DOWN)
                s.endMonth = s.startMonth;
            else
                s.startMonth = s.endMonth;
        }
        break;
    case SETUP_END_MONTH_DOWN:
    case SETUP_END_MONTH_UP:
        StepSetupMonth(&s.endMonth, id == SETUP_END_MONTH_UP ? 1 : -1);
        if (id == SETUP_END_MONTH_UP) ClipPbemPeriod();
        // The end month gives way here whichever way it was stepped: with a start in May, a step
        // down to April returns to May.
        if (s.startYear == s.endYear && s.endMonth < s.startMonth) s.endMonth = s.startMonth;
        break;
    case SETUP_START_DECADE_DOWN:
    case SETUP_START_DECADE_UP:
    case SETUP_START_YEAR_DOWN:
    case SETUP_START_YEAR_UP: {
        // Indexed by the distance from the first id, so the four ids must stay consecutive in the
        // order decade down, decade up, year down, year up. The end year's table below needs the
        // same.
        static constexpr int kStep[4] = {-10, 10, -1, 1};
        StepYear(&s.startYear, kStep[id - SETUP_START_DECADE_DOWN]);
        ClipPbemPeriod();
        break;
    }
    case SETUP_END_DECADE_DOWN:
    case SETUP_END_DECADE_UP:
    case SETUP_END_YEAR_DOWN:
    case SETUP_END_YEAR_UP: {
        static constexpr int kStep[4] = {-10, 10, -1, 1};
        StepYear(&s.endYear, kStep[id - SETUP_END_DECADE_DOWN]);
        ClipPbemPeriod();
        break;
    }
    case SETUP_BATTLES_UP:
        if (s.battles < PBEM_BATTLES_MAX) ++s.battles;
        break;
    case SETUP_BATTLES_DOWN:
        if (s.battles > PBEM_BATTLES_MIN) --s.battles;
        break;
    case SETUP_DIFFICULTY_UP:
        // The range -3..3 is also that of the rebuild screen's difficulty table.
        if (s.difficulty < 3) ++s.difficulty;
        break;
    case SETUP_DIFFICULTY_DOWN:
        if (s.difficulty > -3) --s.difficulty;
        break;
    case SETUP_EXIT:
        // StorePbemSetup is not called on EXIT, so the campaign fields cleared by the last build
        // stay zero.
        gMoveInterrupted = 1;
        return 0;
    case SETUP_CONTINUE:
        StorePbemSetup();
        return 1;
    default:
        // Pressing a player's flag changes no nation; it selects whose nation the grid sets next.
        if (id == PBEM_SETUP_PLAYER_FIRST || id == PBEM_SETUP_PLAYER_FIRST + 1) {
            s.player = id - PBEM_SETUP_PLAYER_FIRST;
            break;
        }
        *rebuild = false;
        break;
    }
    return -1;
}

bool RunPbemCampaignSetup() {
    ReadGameSettings();
    // Runs after the settings are read, so that the defaults of a two-player game have the last
    // word.
    ResetPbemCampaignSetup();
    return RunSetupLoop(&gPbemSetupMenu, BuildPbemSetupScreen, ActOnPbemSetupId, true) == 1;
}
