// The PBEM campaign set-up screen (see pbem_campaign_setup.h). Its panels and arrows are frames
// of "battle.shp", the timed-objectives button a frame of "menubut1.shp". The years wrap between
// 1946 and 2020 before the period is narrowed to the time in which all the nations exist.
#include "campaign/pbem_campaign_setup.h"

#include <cstring>

#include "battle/battle_driver.h"
#include "battle/movement.h"
#include "campaign/campaign_setup_screen.h"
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

PbemSetupRec gPbemSetup;

namespace {

constexpr int FRAME_BUTTON = 8, FRAME_UP = 275, FRAME_DOWN = 280;
constexpr int FRAME_WIDE_PANEL = 292, FRAME_SMALL_PANEL = 285, FRAME_TIMED = 40;
constexpr int WIDE_PANEL_W = 106, SMALL_PANEL_W = 48, PANEL_H = 24;
constexpr int TIMED_STEP = 3, TIMED_MAX = 30;
constexpr int YEAR_FIRST = 46, YEAR_LAST = 120;
// The campaign's fields of gScenario, from the number of battles to the end of the totals.
constexpr size_t CAMPAIGN_FIELDS_BYTES = 106;

ButtonMenuRec gPbemSetupMenu;

void Button(int id, int x, int y, const uint8_t* shapes, int frame, const char* caption,
            const char* help) {
    AddPictureButton(&gPbemSetupMenu, id, x, y, shapes, frame, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

void Arrow(int id, int x, int y, bool up, const char* help) {
    Button(id, x, y, gScreenShapes, up ? FRAME_UP : FRAME_DOWN, "", help);
}

void Panel(int frame, int x, int y) {
    if (gScreenShapes) DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x, y);
}

// One date's label, panel and six arrows; ids are month down, month up, decade down and up,
// year down and up.
void DateBlock(int y, int month, int year, const int16_t (&ids)[6], const char* label, int labelX) {
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(labelX, y - 14, "%s", label);
    Panel(FRAME_WIDE_PANEL, 310, y);
    if (year < 100)
        PrintTextCentred(310, y, 310 + WIDE_PANEL_W, y + PANEL_H, "%s 19%d", MonthName(month),
                         year);
    else
        PrintTextCentred(310, y, 310 + WIDE_PANEL_W, y + PANEL_H, "%s 20%.2d", MonthName(month),
                         year - 100);
    Arrow(ids[1], 299, y + 2, true, "Next Month");
    Arrow(ids[0], 299, y + 13, false, "Previous Month");
    Arrow(ids[3], 418, y + 2, true, "Next Decade");
    Arrow(ids[2], 418, y + 13, false, "Previous Decade");
    Arrow(ids[5], 430, y + 2, true, "Next Year");
    Arrow(ids[4], 430, y + 13, false, "Previous Year");
}

const char* LocationName() {
    const int choice = gScenario.locationChoice;
    if (choice < 0 || choice > 4) return nullptr;
    return gRegionNames[CAMPAIGN_LOCATION_FIRST_REGION + choice];
}

void BuildPbemSetupScreen() {
    PbemSetupRec& s = gPbemSetup;
    std::memset(&gScenario.campaignBattles, 0, CAMPAIGN_FIELDS_BYTES);
    gScenario.month = static_cast<uint8_t>(s.startMonth);
    gScenario.year = static_cast<uint8_t>(s.startYear);
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gPbemSetupMenu);
    if (!LoadButtonShapes("battle.shp")) ShowMissingScreenFile("battle.shp", 0);
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.SHP");
    gCampaignNations[2] = gCampaignNations[3] = gCampaignNations[1];
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gPbemSetupMenu, 110, 330, -1, "");
    UpdateStatusLine(0, 0);
    const FlagGridFilterRec period = {true, s.startMonth, s.startYear, s.endMonth, s.endYear};
    AddNationFlagGrid(&gPbemSetupMenu, period, FLAG_HELP_CAMPAIGN);

    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(237, 280, "%s", "PBEM CAMPAIGN SET UP");
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_TEXT);
    for (int p = 0; p < 2; ++p) {
        const int x = 40 + 50 * p, id = PBEM_SETUP_PLAYER_FIRST + p;
        const int nation = gCampaignNations[p];
        PrintTextAt(x, 310, "PLAYER %d", p + 1);
        AddPictureButton(&gPbemSetupMenu, id, x, 320, gScreenShapes,
                         GetNationFlagIcon(nation, FLAG_KIND_CHOICE), "%s", "");
        SetButtonHelp(id, "Set player %d nationality (%s)", p + 1, NationName(nation));
    }
    SetButtonState(&gPbemSetupMenu, PBEM_SETUP_PLAYER_FIRST + s.player, BUTTON_PRESSED);
    SetButtonEnabled(&gPbemSetupMenu, PBEM_SETUP_PLAYER_FIRST + s.player, 1);
    RedrawButton(&gPbemSetupMenu, PBEM_SETUP_PLAYER_FIRST + s.player, 0);

    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    const char* region = LocationName();
    AddPictureButton(&gPbemSetupMenu, SETUP_LOCATION, 477, 310, gScreenShapes, FRAME_BUTTON, "%s",
                     region ? region : "DEFAULT MAP");
    SetButtonHelp(SETUP_LOCATION, "Battle location is : %s", region ? region : "Default Map");
    Button(SETUP_PREFERENCES, 477, 345, gScreenShapes, FRAME_BUTTON, "PREFERENCES",
           "Go to the Preference Menu");
    Button(SETUP_EXIT, 477, 380, gScreenShapes, FRAME_BUTTON, "EXIT", "Cancel this campaign");
    Button(SETUP_CONTINUE, 477, 415, gScreenShapes, FRAME_BUTTON, "CONTINUE",
           "Start this campaign");
    gButtonStyle.on = 0;

    DateBlock(324, s.startMonth, s.startYear,
              {SETUP_START_MONTH_DOWN, SETUP_START_MONTH_UP, SETUP_START_DECADE_DOWN,
               SETUP_START_DECADE_UP, SETUP_START_YEAR_DOWN, SETUP_START_YEAR_UP},
              "START DATE", 335);
    DateBlock(384, s.endMonth, s.endYear,
              {SETUP_END_MONTH_DOWN, SETUP_END_MONTH_UP, SETUP_END_DECADE_DOWN, SETUP_END_DECADE_UP,
               SETUP_END_YEAR_DOWN, SETUP_END_YEAR_UP},
              "END DATE", 337);

    PrintTextAt(175, 370, "%s", "BATTLES");
    Panel(FRAME_SMALL_PANEL, 170, 384);
    PrintTextCentred(170, 384, 170 + SMALL_PANEL_W, 384 + PANEL_H, "%d", s.battles);
    Arrow(SETUP_BATTLES_UP, 220, 386, true, "Increase number of battles.");
    Arrow(SETUP_BATTLES_DOWN, 220, 397, false, "Decrease number of battles.");

    if (s.difficulty < -3 || s.difficulty > 3) s.difficulty = 0;
    PrintTextAt(164, 310, "%s", "DIFFICULTY LEVEL");
    Panel(FRAME_WIDE_PANEL, 150, 324);
    SetTextInk(PALETTE_HEADING_2);
    PrintTextCentred(150, 324, 150 + WIDE_PANEL_W, 324 + PANEL_H, "%s",
                     DifficultyLabel(s.difficulty));
    Arrow(SETUP_DIFFICULTY_UP, 257, 326, true, "Increase campaign difficulty level");
    Arrow(SETUP_DIFFICULTY_DOWN, 257, 337, false, "Decrease campaign difficulty level");

    const int timed = gScenario.timedValue;
    if (timed == 0) {
        Button(SETUP_TIMED, 220, 430, gMenuButtonShapes, FRAME_TIMED, "Timed Objectives OFF",
               "Timed Objectives are OFF.  Press to change settings.");
    } else {
        AddPictureButton(&gPbemSetupMenu, SETUP_TIMED, 220, 430, gMenuButtonShapes, FRAME_TIMED,
                         "Timed Objectives - %d", timed);
        SetButtonHelp(SETUP_TIMED,
                      "Timed Objectives are worth %d points.  Press to change settings.", timed);
    }
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

void StepMonth(int16_t* month, int delta) {
    *month = static_cast<int16_t>((*month - 1 + delta + 12) % 12 + 1);
}

// A year step that wraps: below 1946 is 2020, above 2020 is 1946.
void StepYear(int16_t* year, int delta) {
    int y = *year + delta;
    if (y < YEAR_FIRST) y = YEAR_LAST;
    if (y > YEAR_LAST) y = YEAR_FIRST;
    *year = static_cast<int16_t>(y);
}

void ClipPbemPeriod() {
    PbemSetupRec& s = gPbemSetup;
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
    const int months = (s.endYear - s.startYear) * 12 + s.endMonth - s.startMonth;
    gScenario.dateStep = static_cast<int16_t>(months > 0 ? months * 100 / s.battles : 0);
    gScenario.dateFraction = 0;
    gScenario.battleKind = CAMPAIGN_PBEM;
}

} // namespace

void ResetPbemCampaignSetup() {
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
    const int nation = FlagGridNationOfId(id);
    if (nation >= 0) {
        gCampaignNations[s.player] = static_cast<int16_t>(nation);
        return -1;
    }
    switch (id) {
    case SETUP_START_MONTH_DOWN:
    case SETUP_START_MONTH_UP:
        StepMonth(&s.startMonth, id == SETUP_START_MONTH_UP ? 1 : -1);
        ClipPbemPeriod();
        if (s.startYear == s.endYear && s.endMonth < s.startMonth) {
            if (id == SETUP_START_MONTH_DOWN)
                s.endMonth = s.startMonth;
            else
                s.startMonth = s.endMonth;
        }
        break;
    case SETUP_END_MONTH_DOWN:
    case SETUP_END_MONTH_UP:
        StepMonth(&s.endMonth, id == SETUP_END_MONTH_UP ? 1 : -1);
        if (id == SETUP_END_MONTH_UP) ClipPbemPeriod();
        if (s.startYear == s.endYear && s.endMonth < s.startMonth) s.endMonth = s.startMonth;
        break;
    case SETUP_START_DECADE_DOWN:
    case SETUP_START_DECADE_UP:
    case SETUP_START_YEAR_DOWN:
    case SETUP_START_YEAR_UP: {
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
        if (s.difficulty < 3) ++s.difficulty;
        break;
    case SETUP_DIFFICULTY_DOWN:
        if (s.difficulty > -3) --s.difficulty;
        break;
    case SETUP_TIMED:
        gScenario.timedValue = static_cast<uint8_t>(gScenario.timedValue + TIMED_STEP);
        if (gScenario.timedValue > TIMED_MAX) gScenario.timedValue = 0;
        break;
    case SETUP_LOCATION: {
        const int choice = gScenario.locationChoice;
        gScenario.locationChoice = static_cast<int16_t>(choice == CAMPAIGN_LOCATION_DEFAULT ? 0
                                                        : choice >= 4 ? CAMPAIGN_LOCATION_DEFAULT
                                                                      : choice + 1);
        break;
    }
    case SETUP_PREFERENCES:
        CloseMenu(&gPbemSetupMenu);
        RunPreferencesScreen(1, 1);
        DrawBackground(PALETTE_BLACK);
        break;
    case SETUP_EXIT:
        gMoveInterrupted = 1;
        return 0;
    case SETUP_CONTINUE:
        StorePbemSetup();
        return 1;
    default:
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
    ResetPbemCampaignSetup();
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    bool rebuild = true;
    int result = -1;
    while (result < 0) {
        SalPumpMessages();
        Sleep(5);
        if (rebuild) BuildPbemSetupScreen();
        rebuild = false;
        ReseedRandomFromClock();
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id > 0) result = ActOnPbemSetupId(id, &rebuild);
        PresentScreen();
    }
    ClearMouseClicks();
    CloseMenu(&gPbemSetupMenu);
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
    gEmail.controlMode = gControlMode;
    gEmail.computerSide[0] = gComputerSide[0];
    gEmail.computerSide[1] = gComputerSide[1];
    gEmail.controlsStored = 1;
    DrawBackground(PALETTE_BLACK);
    return result == 1;
}
