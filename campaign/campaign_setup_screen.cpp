// The campaign set-up screen (see campaign_setup_screen.h). Its panels and arrows are frames of
// "battle.shp", the timed-objectives button a frame of "menubut1.shp".
#include "campaign/campaign_setup_screen.h"

#include <cstdio>
#include <cstring>

#include "battle/movement.h"
#include "campaign/campaign_message.h"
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

CampaignSetupRec gCampaignSetup;

namespace {

constexpr int FRAME_BUTTON = 8, FRAME_UP = 275, FRAME_DOWN = 280;
constexpr int FRAME_WIDE_PANEL = 292, FRAME_SMALL_PANEL = 285, FRAME_TIMED = 40;
constexpr int WIDE_PANEL_W = 106, SMALL_PANEL_W = 48, PANEL_H = 24;
constexpr int TIMED_STEP = 3, TIMED_MAX = 30;

ButtonMenuRec gSetupMenu;

const char* const kDifficultyLabel[7] = {
    "Easiest (repair +20%%)", "Easier (repair +10%%)", "Easy (repair +5%%)",    "Normal",
    "Hard (repair -5%%)",     "Harder (repair -10%%)", "Hardest (repair -20%%)"};

void Button(int id, int x, int y, const uint8_t* shapes, int frame, const char* caption,
            const char* help) {
    AddPictureButton(&gSetupMenu, id, x, y, shapes, frame, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

void Arrow(int id, int x, int y, bool up, const char* help) {
    Button(id, x, y, gScreenShapes, up ? FRAME_UP : FRAME_DOWN, "", help);
}

void Panel(int frame, int x, int y) {
    if (gScreenShapes) DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x, y);
}

void PrintDateOnPanel(int x, int y, int month, int year) {
    if (year < 100)
        PrintTextCentred(x, y, x + WIDE_PANEL_W, y + PANEL_H, "%s 19%d", MonthName(month), year);
    else
        PrintTextCentred(x, y, x + WIDE_PANEL_W, y + PANEL_H, "%s 20%.2d", MonthName(month),
                         year - 100);
}

// One date's panel and its six arrows; ids are month down, month up, decade down and up, year
// down and up.
void DateBlock(int y, int month, int year, const int16_t (&ids)[6], const char* label, int labelX) {
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(labelX, y - 14, "%s", label);
    Panel(FRAME_WIDE_PANEL, 310, y);
    SetTextInk(PALETTE_TEXT);
    PrintDateOnPanel(310, y, month, year);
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

void BuildSetupScreen() {
    CampaignSetupRec& s = gCampaignSetup;
    gControlMode = CONTROL_P2_COMPUTER;
    gScenario.year = static_cast<uint8_t>(s.startYear);
    gScenario.month = static_cast<uint8_t>(s.startMonth);
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gSetupMenu);
    if (!LoadButtonShapes("battle.shp")) ShowMissingScreenFile("battle.shp", 0);
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.SHP");
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gSetupMenu, 110, 330, -1, "");
    UpdateStatusLine(0, 0);
    const FlagGridFilterRec period = {true, s.startMonth, s.startYear, s.endMonth, s.endYear};
    AddNationFlagGrid(&gSetupMenu, period, FLAG_HELP_CAMPAIGN);

    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    SetTextInk(PALETTE_FIRE + 2);
    PrintTextAt(257, 280, "%s", "CAMPAIGN SET UP");
    SetTextFont(gTextFont);
    static constexpr int kPlayerX[4] = {40, 90, 90, 90}, kPlayerY[4] = {320, 320, 360, 400};
    SetTextInk(PALETTE_HEADING);
    for (int p = 0; p < 4; ++p) {
        PrintTextAt(kPlayerX[p], kPlayerY[p] - 10, "PLAYER %d", p + 1);
        const int nation = gCampaignNations[p];
        AddPictureButton(&gSetupMenu, SETUP_PLAYER_FIRST + p, kPlayerX[p], kPlayerY[p],
                         gScreenShapes, GetNationFlagIcon(nation, FLAG_KIND_CHOICE), "%s", "");
        SetButtonHelp(SETUP_PLAYER_FIRST + p, "Set player %d nationality (%s)", p + 1,
                      NationName(nation));
    }
    SetButtonState(&gSetupMenu, SETUP_PLAYER_FIRST + s.player, BUTTON_PRESSED);
    SetButtonEnabled(&gSetupMenu, SETUP_PLAYER_FIRST + s.player, 1);
    RedrawButton(&gSetupMenu, SETUP_PLAYER_FIRST + s.player, 0);

    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    const char* region = LocationName();
    AddPictureButton(&gSetupMenu, SETUP_LOCATION, 477, 310, gScreenShapes, FRAME_BUTTON, "%s",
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

    SetTextInk(PALETTE_HEADING);
    PrintTextAt(175, 370, "%s", "BATTLES");
    Panel(FRAME_SMALL_PANEL, 170, 384);
    SetTextInk(PALETTE_TEXT);
    PrintTextCentred(170, 384, 170 + SMALL_PANEL_W, 384 + PANEL_H, "%d", s.battles);
    Arrow(SETUP_BATTLES_UP, 220, 386, true, "Increase number of battles by 1.");
    Arrow(SETUP_BATTLES_DOWN, 220, 397, false, "Decrease number of battles by 1.");
    Arrow(SETUP_BATTLES_UP_10, 232, 386, true, "Increase number of battles by 10.");
    Arrow(SETUP_BATTLES_DOWN_10, 232, 397, false, "Decrease number of battles by 10.");

    if (s.difficulty < -3 || s.difficulty > 3) s.difficulty = 0;
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(164, 310, "%s", "DIFFICULTY LEVEL");
    Panel(FRAME_WIDE_PANEL, 150, 324);
    SetTextInk(PALETTE_TEXT);
    PrintTextCentred(150, 324, 150 + WIDE_PANEL_W, 324 + PANEL_H,
                     kDifficultyLabel[s.difficulty + 3]);
    Arrow(SETUP_DIFFICULTY_UP, 257, 326, true, "Increase campaign difficulty level");
    Arrow(SETUP_DIFFICULTY_DOWN, 257, 337, false, "Decrease campaign difficulty level");

    const int timed = gScenario.timedValue;
    if (timed == 0) {
        Button(SETUP_TIMED, 220, 430, gMenuButtonShapes, FRAME_TIMED, "Timed Objectives OFF",
               "Timed Objectives are OFF.  Press to change settings.");
    } else {
        AddPictureButton(&gSetupMenu, SETUP_TIMED, 220, 430, gMenuButtonShapes, FRAME_TIMED,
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

// A year step kept within the common period of the four nations; on the period's first or last
// year the month goes to that end's month.
void StepYear(int16_t* month, int16_t* year, int delta) {
    const NationDateRangeRec c = GetCommonNationPeriod(gCampaignNations[0], gCampaignNations[1],
                                                       gCampaignNations[2], gCampaignNations[3]);
    int y = *year + delta;
    if (y < c.firstYear) y = c.firstYear;
    if (y > c.lastYear) y = c.lastYear;
    *year = static_cast<int16_t>(y);
    if (y == c.firstYear) *month = c.firstMonth;
    if (y == c.lastYear) *month = c.lastMonth;
}

void ClipSetupPeriod() {
    CampaignSetupRec& s = gCampaignSetup;
    ClipPeriodToNations(&s.startMonth, &s.startYear, &s.endMonth, &s.endYear);
}

void StoreCampaignSetup() {
    const CampaignSetupRec& s = gCampaignSetup;
    gScenario.campaignBattles = s.battles;
    gScenario.campaignType = s.difficulty;
    for (int p = 0; p < 4; ++p) gScenario.playerNations[p] = gCampaignNations[p];
    gScenario.startMonth = s.startMonth;
    gScenario.month = static_cast<uint8_t>(s.startMonth);
    gScenario.startYear = s.startYear;
    gScenario.year = static_cast<uint8_t>(s.startYear);
    gScenario.endMonth = s.endMonth;
    gScenario.endYear = s.endYear;
    const int months = (s.endYear - s.startYear) * 12 + s.endMonth - s.startMonth;
    gScenario.dateStep = static_cast<int16_t>(months > 0 ? months * 100 / s.battles : 0);
    gScenario.dateFraction = 0;
}

} // namespace

void ResetCampaignSetup() {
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
    std::snprintf(label, sizeof label, kDifficultyLabel[difficulty + 3]);
    return label;
}

int ActOnCampaignSetupId(int id, bool* rebuild) {
    CampaignSetupRec& s = gCampaignSetup;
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
        ClipSetupPeriod();
        break;
    case SETUP_END_MONTH_DOWN:
    case SETUP_END_MONTH_UP:
        StepMonth(&s.endMonth, id == SETUP_END_MONTH_UP ? 1 : -1);
        ClipSetupPeriod();
        break;
    case SETUP_START_DECADE_DOWN:
    case SETUP_START_DECADE_UP:
    case SETUP_START_YEAR_DOWN:
    case SETUP_START_YEAR_UP: {
        static constexpr int kStep[4] = {-10, 10, -1, 1};
        StepYear(&s.startMonth, &s.startYear, kStep[id - SETUP_START_DECADE_DOWN]);
        ClipSetupPeriod();
        break;
    }
    case SETUP_END_DECADE_DOWN:
    case SETUP_END_DECADE_UP:
    case SETUP_END_YEAR_DOWN:
    case SETUP_END_YEAR_UP: {
        static constexpr int kStep[4] = {-10, 10, -1, 1};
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
        CloseMenu(&gSetupMenu);
        RunPreferencesScreen(1, 1);
        DrawBackground(PALETTE_BLACK);
        break;
    case SETUP_EXIT:
        gMoveInterrupted = 1;
        return 0;
    case SETUP_CONTINUE: {
        // Nations that never exist together leave the clipped period's start after its end.
        if (s.startYear * 12 + s.startMonth > s.endYear * 12 + s.endMonth) {
            ShowCampaignMessage(CAMPAIGN_MESSAGE_ERROR, "%s",
                                "These nations never meet in one period");
            return -1;
        }
        StoreCampaignSetup();
        return 1;
    }
    default:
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
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ReadGameSettings();
    ResetCampaignSetup();
    bool rebuild = true;
    int result = -1;
    while (result < 0) {
        SalPumpMessages();
        Sleep(5);
        if (rebuild) BuildSetupScreen();
        rebuild = false;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id > 0) result = ActOnCampaignSetupId(id, &rebuild);
        PresentScreen();
    }
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    gUsrCampNum = 0;
    ClearMouseClicks();
    CloseMenu(&gSetupMenu);
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
    StoreControlCopies();
    DrawBackground(PALETTE_BLACK);
    return static_cast<uint8_t>(result);
}
