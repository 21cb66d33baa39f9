// The long campaign (see long_campaign.h). Its battles are the generated campaign's loop, which
// switches on gCampNum; only the start and the list screen are its own.
#include "campaign/long_campaign.h"

#include <cstring>

#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/battle_steps.h"
#include "campaign/campaign_steps.h"
#include "campaign/generated_campaign.h"
#include "frontend/battle_location.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Lies outside the entry ids 1 to 7, so one PollMenus result tells EXIT from a choice.
constexpr int16_t LIST_EXIT = 198;
// Serves both as the count of entries and as the highest id, so the ids must stay 1 to
// LIST_ENTRIES without gaps.
constexpr int LIST_ENTRIES = 7;

// The id is the button's id and also the index of the entry's title in kTitles; y is the button's
// row on the screen.
struct LongCampaignRec {
    int16_t id, y;
    const char* caption;
    const char* help;
};
// Listed in screen order, 15 pixels apart, which is not id order: id 7 stands second, at y 115.
constexpr LongCampaignRec kEntries[LIST_ENTRIES] = {
    {1, 100, "First Persian Gulf War", "Play the First Persian Gulf War (1980-84)"},
    {7, 115, "Second Persian Gulf War", "Second Persian Gulf War (1991) Mini-Campaign"},
    {2, 130, "USSR in Afghanistan", "Play as USSR in Afghanistan Campaign (1978-84)"},
    {3, 145, "NATO-WARPACT Central Front", "World War 3 'what if' - NATO Central Front"},
    {4, 160, "Arab-Israeli War 1948", "1st Arab-Israeli War 1948"},
    {5, 175, "Arab-Israeli War 1967", "2nd Arab-Israeli War 1967"},
    {6, 190, "Arab-Israeli War 1972", "3rd Arab-Israeli War 1972"},
};
// Indexed by id, not by position in kEntries, so slot 0 is blank and the title for id 7 comes last
// although its button is second. A new entry needs its title at the slot of its id.
const char* const kTitles[LIST_ENTRIES + 1] = {
    "",
    "LONG CAMPAIGN SETUP - First Persian Gulf War (Iran-Iraq)",
    "LONG CAMPAIGN SETUP - USSR Afghanistan Campaign",
    "LONG CAMPAIGN SETUP - NATO-WARPACT Central Front Campaign",
    "LONG CAMPAIGN SETUP - Arab-Israeli War 1948 Campaign",
    "LONG CAMPAIGN SETUP - Arab-Israeli War 1967 Campaign",
    "LONG CAMPAIGN SETUP - Arab-Israeli War 1972 Campaign",
    "LONG CAMPAIGN SETUP - Second Persian Gulf War Mini-Campaign (Kuwait 1991)",
};

ButtonMenuRec gLongMenu;

// Draws the whole screen afresh for one selection, which indexes kTitles unchecked and so must be
// 1 to LIST_ENTRIES.
void BuildLongList(int selection) {
    ActivateMenu(&gLongMenu);
    LoadButtonShapes("battle.shp");
    DrawActionIcon(PANE_SLOT_FULL, 3, 1);
    ClearButtonHelp();
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    SetTextWindowRect(66 + dx, 9 + dy, 454 + dx, 24 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gLongMenu, 110, 330, -1, "");
    UpdateStatusLine(0, 0);
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(30, 300, "%s",
                "(NB - Long Campaigns are NOT IMPLEMENTED in V1 - the list is for demo purposes "
                "ONLY!)");
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(50, 60, "%s", kTitles[selection]);
    ResetTextColours();
    for (const LongCampaignRec& e : kEntries) {
        AddPictureButton(&gLongMenu, e.id, 150, e.y, gMenuButtonShapes, 10, "%s", e.caption);
        SetButtonHelp(e.id, "%s", e.help);
    }
    // This style is meant for EXIT alone: it is set after the entries are added and switched off
    // right after the button, so that it does not carry over to later ones.
    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme1};
    AddPictureButton(&gLongMenu, LIST_EXIT, 457, 370, gScreenShapes, 8, "%s", "EXIT");
    gButtonStyle.on = 0;
    SetButtonHelp(LIST_EXIT, "%s", "Cancel this selection");
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

void ClearLongCampaignBattleFlags() {
    gBeach = 0;
    gWideRiver = 0;
    gMapFlags[MAPFLAG_RIVER_COURSE] = 0;
    std::memset(gPendingLocationName, 0, sizeof gPendingLocationName);
    gLocationState = 0;
}

// Polls until EXIT. A click on an entry only changes the local selection and has the screen
// rebuilt with that entry's title; the choice is dropped on leaving, so the result is -1 whatever
// was picked. The list opens with the title of id 3.
int16_t RunLongCampaignListPostWar() {
    ClearActiveMenus();
    ClearMouseClicks();
    int selection = 3;
    // Starts true so that the first pass builds the menu before it is polled; afterwards only a
    // click on an entry sets it again.
    bool rebuild = true;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        if (rebuild) BuildLongList(selection);
        rebuild = false;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == LIST_EXIT) break;
        if (id >= 1 && id <= LIST_ENTRIES) {
            selection = id;
            rebuild = true;
        }
        PresentScreen();
    }
    ClearMouseClicks();
    CloseMenu(&gLongMenu);
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
    return -1;
}

uint8_t RunLongCampaignListWw2() {
    return RunLongCampaignListPostWar() < 1 ? 0 : 1;
}

// A battleKind of 0 means a new campaign: the forces and tallies are cleared, the list is shown
// and control returns to the caller. Any other value resumes the saved campaign in the shared
// battle loop.
void RunLongCampaign() {
    ReadBattleTestSwitchesOnce();
    // Tested before anything is changed, so a refused state keeps its forces and campaign globals.
    if (!CampaignStateResumable()) return;
    if (gScenario.battleKind == 0) {
        RemoveFormationsOfSide(0);
        RemoveFormationsOfSide(1);
        RemoveUnitsOfSide(0);
        RemoveUnitsOfSide(1);
        gControlMode = CONTROL_P2_COMPUTER;
        gCampNum = CAMPAIGN_LONG;
        gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
        gScenario.timedValue = 0;
        // The air strikes stay off: a new long campaign never gets past its list.
        gAirControl[0] = gAirControl[1] = 0;
        ClearLongCampaignBattleFlags();
        gCamp = 1;
        gSpent = 0;
        gMineBuy = 0;
        gMoney = 0;
        gScenario.battlesFought = 0;
        // The result is ignored, and battleKind is still 0 here, so another call with this state
        // would take the new campaign's path again.
        RunLongCampaignListWw2();
        return;
    }
    // Must be set before the loop is entered, because the loop chooses its rules by gCampNum.
    gCampNum = CAMPAIGN_LONG;
    RunCampaignBattles();
}
