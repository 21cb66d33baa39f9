// The main menu screen (see main_menu.h). RunGame calls it once, after the game state and the
// timers exist. Every battle, file and screen it starts returns here, and the next build returns
// the game to a clean start before the menu is seen again.
#include "frontend/main_menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/reinforcements.h"
#include "battle/security_menu.h"
#include "campaign/battle_end.h"
#include "campaign/campaign_editor.h"
#include "campaign/generated_campaign.h"
#include "campaign/long_campaign.h"
#include "campaign/pbem_campaign.h"
#include "campaign/user_campaign.h"
#include "campaign/user_campaign_driver.h"
#include "frontend/encyclopaedia.h"
#include "frontend/leader_names.h"
#include "frontend/list_type_panel.h"
#include "frontend/player_control_screen.h"
#include "frontend/preferences_screen.h"
#include "frontend/scenario_editor_setup.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/pbem_seal.h"
#include "gamedata/pbem_security.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/battle_regions.h"
#include "maps/map_reset.h"
#include "platform/paths/paths.h"
#include "platform/sal/sal.h"
#include "platform/vfx/vfx.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/help_screens.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"
#include "shell/waits.h"

uint8_t gBattleMusicOn = 0;

MainMenuStateRec gMainMenuState;

namespace {

constexpr int16_t MENU_BATTLE = 4;
constexpr int16_t MENU_EDITOR = 6;
constexpr int16_t MENU_LIST_PBEM = 8;
constexpr int16_t MENU_LIST_TOURNAMENTS = 9;
constexpr int16_t MENU_PREFERENCES = 100;
constexpr int16_t MENU_START = 101;
constexpr int16_t MENU_LIST_SAVED = 200;
constexpr int16_t MENU_LIST_SCENARIOS = 201;
constexpr int16_t MENU_LIST_CAMPAIGNS = 202;
constexpr int16_t MENU_EDIT_CAMPAIGN = 203;
constexpr int16_t MENU_ENCYCLOPAEDIA = 204;
constexpr int16_t MENU_CANCEL_CAMPAIGN = 205;
constexpr int16_t MENU_LIST_ROW = 500;
constexpr int16_t MENU_LIST_PREVIOUS = 600;
constexpr int16_t MENU_LIST_NEXT = 601;
constexpr int16_t MENU_TEXT_BEGINNING = 700;
constexpr int16_t MENU_TEXT_MORE = 701;
constexpr int16_t MENU_GENERATE = 801;
constexpr int16_t MENU_PBEM_CAMPAIGN = 802;
constexpr int16_t MENU_DELETE_PBEM = 995;
constexpr int16_t MENU_DELETE_SAVED = 997;
constexpr int16_t MENU_HELP = 998;
constexpr int16_t MENU_EXIT = 999;

constexpr int32_t TEXT_ENDED = 999999;

// When a button is shown: in normal mode, in campaign mode, or always; some only at one list cycle.
enum MenuShowRule { SHOW_NORMAL, SHOW_CAMPAIGN, SHOW_ALWAYS };

struct MainMenuEntryRec {
    int16_t id;
    const char* caption;
    int16_t x, y; // in the 640 x 480 layout
    const char* help;
    MenuShowRule show;
    int8_t listCycle; // -1 any
};

// The help lines of PBEM GAMES and TOURNAMENTS name the list the next press shows.
constexpr MainMenuEntryRec kEntries[] = {
    {MENU_LIST_SAVED, "SAVED GAMES", 58, 348, "Switch to saved games", SHOW_NORMAL, 0},
    {MENU_LIST_PBEM, "PBEM GAMES", 58, 348, "Switch to Tournament Scenarios", SHOW_NORMAL, 1},
    {MENU_LIST_TOURNAMENTS, "TOURNAMENTS", 58, 348, "Switch to saved games", SHOW_NORMAL, 2},
    {MENU_LIST_SCENARIOS, "SCENARIOS", 190, 348, "Switch to scenarios", SHOW_NORMAL, -1},
    {MENU_LIST_CAMPAIGNS, "CAMPAIGNS", 322, 348, "Switch to campaigns", SHOW_NORMAL, -1},
    {MENU_GENERATE, "GENERATE", 322, 348, "Generate a campaign against the AI", SHOW_CAMPAIGN, -1},
    {MENU_PBEM_CAMPAIGN, "PBEM CAMPAIGN", 190, 348,
     "Generate a PBEM campaign against a human opponent", SHOW_CAMPAIGN, -1},
    {MENU_EDIT_CAMPAIGN, "EDIT CAMPAIGN", 58, 348, "Edit the selected User campaign", SHOW_CAMPAIGN,
     -1},
    {MENU_BATTLE, "BATTLE", 58, 381, "Build and play a battle", SHOW_NORMAL, -1},
    {MENU_PREFERENCES, "PREFERENCES", 190, 381, "Set game preferences", SHOW_ALWAYS, -1},
    {MENU_ENCYCLOPAEDIA, "ENCYCLOPAEDIA", 322, 381, "Go to the Encyclopaedia", SHOW_ALWAYS, -1},
    {MENU_EDITOR, "EDITOR", 454, 381, "Build, Edit and Save Custom Scenarios", SHOW_NORMAL, -1},
    {MENU_HELP, "HELP", 454, 348, "Go to the help screen", SHOW_ALWAYS, -1},
    {MENU_EXIT, "EXIT", 454, 413, "Exit the Game and Return to your Desktop", SHOW_NORMAL, -1},
    {MENU_CANCEL_CAMPAIGN, "CANCEL", 454, 413, "Cancel Campaign mode and return to main screen",
     SHOW_CAMPAIGN, -1},
    {MENU_DELETE_SAVED, "DELETE", 322, 413, "Delete the selected save game file", SHOW_NORMAL, 1},
    {MENU_DELETE_PBEM, "DELETE", 322, 413, "Delete the selected PBEM save game file", SHOW_ALWAYS,
     2},
    {MENU_START, "START", 58, 413, "Start selection", SHOW_ALWAYS, -1},
};

ButtonMenuRec gMainMenu;

bool EntryShown(const MainMenuEntryRec& e, const MainMenuStateRec& s) {
    if (e.show == SHOW_NORMAL && s.campaignMode) return false;
    if (e.show == SHOW_CAMPAIGN && !s.campaignMode) return false;
    return e.listCycle < 0 || e.listCycle == s.listCycle;
}

int SelectedSlot() {
    return gMainMenuState.selectedRow - MENU_LIST_ROW + gMainMenuState.pageBase;
}

void TopTextLine() {
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
}

// The lines of a message ("\n" ends a line; a last one ending the text adds none).
std::vector<std::string> TextLines(const char* text) {
    std::vector<std::string> lines;
    for (const char* line = text; *line;) {
        const char* end = std::strchr(line, '\n');
        lines.emplace_back(line, end ? static_cast<size_t>(end - line) : std::strlen(line));
        line = end ? end + 1 : line + lines.back().size();
    }
    return lines;
}

// The one message box of the menu: a pane in the layout's place, framed, each line centred.
// Returns the pane slot, or -1 when none is free (the caller then shows nothing).
int OpenMessageBox(int x0, int y0, int x1, int y1, const char* text) {
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    const int slot = AllocPaneSlot(x0 + dx, y0 + dy, x1 + dx, y1 + dy);
    if (slot < 0) return -1;
    VfxPane pane = gPanes[slot];
    VfxWipePane(pane, PALETTE_FRAME);
    const int w = x1 - x0, h = y1 - y0;
    for (int x = 0; x < w; ++x) {
        VfxWritePixel(pane, x, 0, PALETTE_ALERT);
        VfxWritePixel(pane, x, h - 1, PALETTE_ALERT);
    }
    for (int y = 0; y < h; ++y) {
        VfxWritePixel(pane, 0, y, PALETTE_ALERT);
        VfxWritePixel(pane, w - 1, y, PALETTE_ALERT);
    }
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = slot;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_PROMPT_BACK;
    // Each line centred, the lines together in the middle of the box.
    const std::vector<std::string> lines = TextLines(text);
    const int lineHeight = FontHeight(gCurrentFont);
    int top = (h - static_cast<int>(lines.size()) * lineHeight) / 2;
    for (const std::string& line : lines) {
        PrintTextCentred(0, top, w, top + lineHeight, "%s", line.c_str());
        top += lineHeight;
    }
    RestoreTextState(saved);
    PumpAndPresentPane(slot);
    PresentScreen();
    return slot;
}

// Step by step the clean start every build makes, so that nothing of a battle, file or screen
// that just returned is seen again.
void ReturnToCleanStart() {
    gScenario.timedValue = 0;
    gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
    ResetUnitRangeFields();
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    gBattleQuit = 0;
    gPbemLoads[0] = gPbemLoads[1] = 0;
    for (int i = 0; i < 4; ++i) gPbemCounters[i] = 0;
    gScenario.scenarioFlag = 0;
    gCampNum = 0;
    gCamp = 0;
    gScenario.campaignNode = 0;
    gPbemCounters[7] = 0;
    // The generator screen's winter choice marks a location's climate for one editing session.
    ResetBattleRegions();
    ResetWholeMap();
    RemoveUnitsOfSide(0);
    RemoveUnitsOfSide(1);
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    gUsrCampNum = 0;
    std::memset(&gEmail, 0, sizeof gEmail);
    ForgetPbemPasswords();
    gScenario.turn = 0;
    ClearUsedLeaderNames();
}

void BuildMainMenu() {
    MainMenuStateRec& s = gMainMenuState;
    ReturnToCleanStart();
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    ClearButtonHelp();
    ActivateMenu(&gMainMenu);
    LoadButtonShapes("krvopen.shp");
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.SHP");
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gMainMenu, 210, 330, -1, "");
    SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_DARK_SAND;
    PrintTextAt(250, 442, "Korvan ");

    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    for (const MainMenuEntryRec& e : kEntries) {
        if (!EntryShown(e, s)) continue;
        AddPictureButton(&gMainMenu, e.id, e.x, e.y, gScreenShapes, 0, "%s", e.caption);
        if (e.id == MENU_START && s.campaignMode)
            SetButtonHelp(e.id, "%s", "Start the selected User Campaign");
        else
            SetButtonHelp(e.id, "%s", e.help);
    }

    SetTextFont(gTextFont);
    gButtonStyle = {1, 0, 0, 0, 0, 0, nullptr};
    DrawListTypePanel(s.listKind, s.pageBase);
    s.textResult = -1;
    if (s.selectedRow >= MENU_LIST_ROW) {
        char path[64];
        if (s.listKind == LIST_SCENARIOS) {
            std::snprintf(path, sizeof path, "scenarios/qvscn%3.3d.txt", SelectedSlot());
            s.textResult = ShowTextFile(path, 345, 55, 580, 335, 0, s.textPosition);
        } else if (s.listKind == LIST_CAMPAIGNS && s.campaignMode) {
            std::snprintf(path, sizeof path, "campaigns/Ucamp%.3d.txt", SelectedSlot());
            s.textResult = ShowTextFile(path, 320, 55, 580, 335, 0, s.textPosition);
        }
    }
    gButtonStyle = {1, 0, 0, 0, 0, 0, ApplyColourScheme2};
    if (s.textPosition > 0 && s.textResult == TEXT_ENDED) {
        AddMenuTextAt(MENU_TEXT_BEGINNING, 420, 330, &gMainMenu, "%s", "BEGINNING");
        SetButtonHelp(MENU_TEXT_BEGINNING, "%s", "Show text from the start");
    } else if (s.textResult >= 0 && s.textResult < TEXT_ENDED) {
        AddMenuTextAt(MENU_TEXT_MORE, 380, 330, &gMainMenu, "%s", "MORE");
        SetButtonHelp(MENU_TEXT_MORE, "%s", "Show more text");
    }
    gButtonStyle.on = 0;
    if (s.selectedRow >= MENU_LIST_ROW) {
        SetButtonState(&gMainMenu, s.selectedRow, BUTTON_PRESSED);
        SetButtonEnabled(&gMainMenu, s.selectedRow, 1);
        RedrawButton(&gMainMenu, s.selectedRow, 0);
    }
    PumpAndPresentPane(PANE_SLOT_FULL);
    SetTextFont(gTextFont);
    ResetTextColours();
    s.rebuild = 0;
}

void SayNotBuilt(const char* what) {
    char text[80];
    std::snprintf(text, sizeof text, "%s is not built yet.", what);
    MessageBoxA(gMainWindow, text, "Korvan", MB_OK | MB_ICONINFORMATION);
}

// A loaded campaign game goes to the driver of its kind.
void ResumeCampaign() {
    switch (gCampNum) {
    case CAMPAIGN_GENERATED:
        RunGeneratedCampaign();
        break;
    case CAMPAIGN_LONG:
        RunLongCampaign();
        break;
    case CAMPAIGN_USER:
        gUsrCampNum = static_cast<int16_t>(gScenario.userCampaign);
        PlayUserCampaign(gUsrCampNum);
        break;
    case CAMPAIGN_PBEM:
        RunPbemCampaign();
        break;
    default:
        break; // no driver of that kind
    }
}

// GENERATE (and PBEM CAMPAIGN): a new campaign of the kind from a clean campaign state.
void StartNewCampaign(int kind) {
    gBattleMusicOn = 1;
    gCamp = 1;
    gCampNum = static_cast<uint8_t>(kind);
    gScenario.battlePhase = CAMPAIGN_PHASE_SETUP;
    gScenario.battleKind = 0;
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    gUsrCampNum = 0;
    LoadPreferences();
    TopTextLine();
    if (kind == CAMPAIGN_GENERATED) RunGeneratedCampaign();
    if (kind == CAMPAIGN_PBEM) RunPbemCampaign();
    DrawBackground(PALETTE_BLACK);
    StopMusic();
    gBattleMusicOn = 0;
}

// A loaded saved or PBEM game goes on: a single battle through the player control screen into
// the battle driver, a campaign game to its driver (none built yet).
void ResumeLoadedGame(int slot) {
    if (gScenario.battleKind == 0) {
        gPbemSlot = slot;
        const bool noQuestion =
            (!SideHasPassword(0) && gCompDeploy[0] == 0 && gCompDeploy[1] == 0) ||
            IsPbemGameInProgress();
        if (noQuestion)
            gControlMode = CONTROL_BOTH_HUMAN;
        else
            RunPlayerControlScreen(-1);
        PrepareUnitsForBattle();
        TopTextLine();
        RunBattle();
    } else {
        gControlMode = CONTROL_P2_COMPUTER;
        TopTextLine();
        // A PBEM campaign's own file says who plays each side.
        if (gCampNum != CAMPAIGN_PBEM || gMainMenuState.listKind != LIST_PBEM_GAMES)
            RunPlayerControlScreen(-1);
        PrepareUnitsForBattle();
        ResumeCampaign();
    }
    DrawBackground(PALETTE_BLACK);
}

// A message box of the PBEM security step, until a key or a click. A line longer than the box
// widens it about its centre, so that the whole message can be read.
void ShowSecurityMessage(int x0, int y0, int x1, int y1, const char* text) {
    int widest = 0;
    for (const std::string& line : TextLines(text))
        widest = std::max(widest, static_cast<int>(TextPixelWidth(line.c_str())));
    const int grow = (widest + 12 - (x1 - x0) + 1) / 2;
    if (grow > 0) {
        x0 = std::max(4, x0 - grow);
        x1 = std::min(636, x1 + grow);
    }
    const int box = OpenMessageBox(x0, y0, x1, y1, text);
    if (box < 0) return;
    gLastKey = 0;
    WaitForKeyOrClick();
    gLastKey = 0;
    FreePaneSlot(box);
}

// The check of a loaded PBEM game and its message; true when the game may start. Basic security
// warns of a changed order of battle and always starts; full security starts on a pass, a ledger
// mismatch or a raised fail counter of the opponent.
bool PassPbemSecurity(int slot) {
    const int r = CheckPbemSecurity(slot);
    if (gPBEMMode == PBEM_MODE_BASIC) {
        if (r == PBEM_CHECK_P1_OOB_CHANGED)
            ShowSecurityMessage(100, 41, 500, 65,
                                "BASIC SECURITY WARNING! - Changes have been detected in Player "
                                "1's Obat file.\n Press any key to continue\n");
        else if (r == PBEM_CHECK_P2_OOB_CHANGED)
            ShowSecurityMessage(100, 41, 500, 65,
                                "BASIC SECURITY WARNING! - Changes have been detected in Player "
                                "2's Obat file.\n Press any key to continue\n");
        return true;
    }
    if (r == PBEM_CHECK_OK) return true;
    ShowSecurityMessage(190, 41, 450, 55, PbemCheckMessage(r));
    return r == PBEM_CHECK_LEDGER_MISMATCH || r == PBEM_CHECK_RELOADED;
}

// A tournament scenario becomes a PBEM game: player 1 sets his password, saves it into a PBEM
// slot, and the driver records the game's start. Nothing starts when he leaves the security menu
// with Esc or the PBEM list without saving.
void StartTournamentGame(int slot) {
    if (!LoadTournamentGame(slot)) return;
    // A new game from a file: the report totals start from nothing.
    std::memset(gScenario.menLostTotal, 0, sizeof gScenario.menLostTotal);
    std::memset(gScenario.lossesTotal, 0, sizeof gScenario.lossesTotal);
    gScenario.scenarioFlag = 1;
    gComputerSide[0] = gComputerSide[1] = 0;
    gPbemCounters[7] = 1;
    gScenario.battlePhase = BATTLE_PHASE_PBEM_SAVE;
    gEmail.controlMode = CONTROL_BOTH_HUMAN;
    gEmail.computerSide[0] = gComputerSide[0];
    gEmail.computerSide[1] = gComputerSide[1];
    gEmail.controlsStored = 1;
    gControlMode = CONTROL_BOTH_HUMAN;
    // Player 2 has still to choose his password.
    gScenario.initialPasswordMark = gScenario.initialPasswordMarkB = INITIAL_PASSWORD_MARK;
    CountSideUnits(-1);
    PrepareUnitsForBattle();
    HoldBackReinforcements();
    do RunSecurityMenu(0);
    while (!SideHasPassword(0) && !gBattleQuit);
    gPbemSlot = slot;
    if (!gBattleQuit) {
        UpdatePbemLedger(slot, 0, 0, 0, -1);
        if (RunSaveGameListScreen(1)) {
            TopTextLine();
            RunBattle();
        }
    }
    gScenario.scenarioFlag = 0;
    DrawBackground(PALETTE_BLACK);
}

void StartSelection() {
    MainMenuStateRec& s = gMainMenuState;
    if (s.selectedRow < MENU_LIST_ROW) return;
    const int slot = SelectedSlot();
    gBattleMusicOn = 1;
    switch (s.listKind) {
    case LIST_SAVED_GAMES:
        if (LoadSavedGame(slot, 0)) ResumeLoadedGame(slot);
        break;
    case LIST_SCENARIOS:
        if (LoadScenario(slot)) {
            // A new game from a file: the report totals start from nothing.
            std::memset(gScenario.menLostTotal, 0, sizeof gScenario.menLostTotal);
            std::memset(gScenario.lossesTotal, 0, sizeof gScenario.lossesTotal);
            RunPlayerControlScreen(-11);
            if (!gBattleQuit) { // not left with Esc on the e-mail game's security menu
                gScenario.scenarioFlag = 1;
                PrepareUnitsForBattle();
                HoldBackReinforcements(); // the scenario's later arrivals wait off the map
                TopTextLine();
                RunBattle();
                gScenario.scenarioFlag = 0;
            }
            DrawBackground(PALETTE_BLACK);
        }
        break;
    case LIST_PBEM_GAMES:
        if (!LoadSavedGame(slot, 1)) break;
        gPbemSlot = slot;
        if (IsPbemGameInProgress() && !PassPbemSecurity(slot)) break;
        ResumeLoadedGame(slot);
        break;
    case LIST_TOURNAMENTS:
        StartTournamentGame(slot);
        break;
    case LIST_CAMPAIGNS:
        gScenario.battleKind = 0;
        gScenario.battlePhase = CAMPAIGN_PHASE_SETUP;
        TopTextLine();
        PlayUserCampaign(static_cast<int16_t>(slot));
        gCamp = 0;
        DrawBackground(PALETTE_BLACK);
        break;
    default:
        SayNotBuilt("This list's START");
        break;
    }
    gBattleMusicOn = 0;
}

void ActOnId(int16_t id) {
    MainMenuStateRec& s = gMainMenuState;
    switch (id) {
    case MENU_BATTLE:
        CloseMenu(&gMainMenu);
        gBattleMusicOn = 1;
        gPbemLoads[0] = gPbemLoads[1] = 0;
        for (int i = 0; i < 4; ++i) gPbemCounters[i] = 0;
        gScenario.battlePhase = BATTLE_PHASE_SETUP;
        TopTextLine();
        RunBattle();
        DrawBackground(PALETTE_BLACK);
        gBattleMusicOn = 0;
        break;
    case MENU_LIST_PBEM:
    case MENU_LIST_TOURNAMENTS:
        s.listKind = id == MENU_LIST_PBEM ? LIST_PBEM_GAMES : LIST_TOURNAMENTS;
        s.pageBase = 0;
        s.textPosition = 0;
        s.campaignMode = 0;
        s.listCycle = (s.listCycle + 1) % 3;
        break;
    case MENU_LIST_SAVED:
    case MENU_LIST_SCENARIOS:
    case MENU_LIST_CAMPAIGNS:
        s.listKind = id - MENU_LIST_SAVED;
        s.pageBase = 0;
        s.textPosition = 0;
        s.campaignMode = id == MENU_LIST_CAMPAIGNS;
        s.listCycle = id == MENU_LIST_SAVED ? s.listCycle + 1 : 0;
        break;
    case MENU_PREFERENCES:
        CloseMenu(&gMainMenu);
        RunPreferencesScreen(1, 1);
        DrawBackground(PALETTE_BLACK);
        break;
    case MENU_START:
        CloseMenu(&gMainMenu);
        StartSelection();
        break;
    case MENU_ENCYCLOPAEDIA:
        CloseMenu(&gMainMenu);
        RunEncyclopaedia();
        LoadOobFile(gScenario.nation[0]);
        DrawBackground(PALETTE_BLACK);
        break;
    case MENU_CANCEL_CAMPAIGN:
        s.listKind = LIST_SCENARIOS;
        s.pageBase = s.textPosition = 0;
        s.campaignMode = 0;
        break;
    case MENU_LIST_PREVIOUS:
        s.pageBase -= 25;
        if (s.pageBase < 0) s.pageBase = 0;
        break;
    case MENU_LIST_NEXT:
        s.pageBase += 25;
        break;
    case MENU_TEXT_BEGINNING:
        s.textPosition = 0;
        break;
    case MENU_TEXT_MORE:
        s.textPosition = s.textResult;
        break;
    case MENU_DELETE_SAVED:
    case MENU_DELETE_PBEM:
        if (s.selectedRow >= MENU_LIST_ROW) {
            DeleteSavedGameFile(SelectedSlot(), id == MENU_DELETE_SAVED ? 1 : 2);
            DrawBackground(PALETTE_BLACK);
        }
        break;
    case MENU_HELP:
        CloseMenu(&gMainMenu);
        ShowHelpPages(0);
        DrawBackground(PALETTE_BLACK);
        break;
    case MENU_EDITOR:
        CloseMenu(&gMainMenu);
        gMapFlags[MAPFLAG_SCENARIO] = 1;
        RunScenarioEditorSetup();
        DrawBackground(PALETTE_BLACK);
        gMapFlags[MAPFLAG_SCENARIO] = 0;
        break;
    case MENU_EDIT_CAMPAIGN:
        // Without a selected row there is no campaign to edit.
        if (s.selectedRow >= MENU_LIST_ROW) {
            CloseMenu(&gMainMenu);
            RunCampaignEditor(static_cast<int16_t>(SelectedSlot()));
            DrawBackground(PALETTE_BLACK);
        }
        break;
    case MENU_GENERATE:
        CloseMenu(&gMainMenu);
        StartNewCampaign(CAMPAIGN_GENERATED);
        break;
    case MENU_PBEM_CAMPAIGN:
        CloseMenu(&gMainMenu);
        StartNewCampaign(CAMPAIGN_PBEM);
        break;
    default:
        break;
    }
}

// A chosen id ends the selection unless it works on it (DELETE, BEGINNING, MORE); a row becomes
// the selection and, on the lists with a text, rebuilds the screen to show it.
void HandleSelection(int16_t id) {
    MainMenuStateRec& s = gMainMenuState;
    if (s.selectedRow >= MENU_LIST_ROW && id != MENU_NONE && id < MENU_TEXT_BEGINNING) {
        SetButtonState(&gMainMenu, s.selectedRow, 0);
        SetButtonEnabled(&gMainMenu, s.selectedRow, 0);
        RedrawButton(&gMainMenu, s.selectedRow, 0);
        s.selectedRow = -1;
    }
    if (id >= MENU_LIST_ROW && id < MENU_LIST_ROW + 50) {
        s.selectedRow = id;
        s.textPosition = 0;
        SetButtonState(&gMainMenu, id, BUTTON_PRESSED);
        SetButtonEnabled(&gMainMenu, id, 1);
        RedrawButton(&gMainMenu, id, 0);
        if (s.listKind == LIST_SCENARIOS || s.listKind == LIST_CAMPAIGNS) s.rebuild = 1;
    } else if (id != MENU_NONE) {
        s.rebuild = 1;
    }
}

} // namespace

void ResetMainMenuState() {
    gMainMenuState = MainMenuStateRec{};
}

void DeleteSavedGameFile(int slot, int kind) {
    if (slot <= 0) return;
    const int box = OpenMessageBox(190, 41, 450, 55,
                                   kind == 1 ? "Delete this save game file? Y/N"
                                             : "Delete this PBEM game file? Y/N");
    if (box < 0) return;
    gLastKey = 0;
    WaitForKeyOrClick();
    int key = gLastKey;
    gLastKey = 0;
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    FreePaneSlot(box);
    if (key != 'y') return;
    const int fileKind = kind == 1 ? SAVE_KIND_GAME : SAVE_KIND_PBEM;
    char title[260], data[260];
    MakeSaveTitleName(title, fileKind, slot);
    MakeSaveFileName(data, fileKind, slot, 0);
    for (const char* path : {title, data}) {
        std::string real;
        if (!paths::GameFileExists(path)) continue; // a missing file is no error
        if (paths::ResolveGamePath(path, &real) && std::remove(real.c_str()) == 0) continue;
        char text[300];
        std::snprintf(text, sizeof text, "\"%s\" could not be deleted.", path);
        MessageBoxA(gMainWindow, text, "Korvan", MB_OK | MB_ICONINFORMATION);
    }
}

void ShowEndQuote(int quote, int dots) {
    char path[64];
    std::snprintf(path, sizeof path, "game data/text/endquote%d.txt", quote);
    char line[24] = "Closing Down ";
    for (int i = 0; i < dots && i < 8; ++i) std::strcat(line, ".");
    SalPumpMessages();
    Sleep(5);
    DrawBackground(PALETTE_BLACK);
    // The closing screen uses the whole screen, not the centred layout.
    const int slot = AllocPaneSlot(0, 0, gScreenWidth, gScreenHeight);
    if (slot < 0) return;
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = slot;
    gTextBackColour = -1;
    SetTextFont(gQvFont7 ? gQvFont7 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    ShowTextFile(path, 20, 20, gScreenWidth - 120, 400, 0, 0);
    SetTextFont(gQvFont8 ? gQvFont8 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
    PrintTextAt(20, gScreenHeight - 100, "%s", line);
    RestoreTextState(saved);
    PumpAndPresentPane(slot);
    PresentScreen();
    FreePaneSlot(slot);
    DelayMs(500);
}

void RunClosingScreens() {
    ReseedRandomFromCalendar();
    const int quote = RandomOneToN(100);
    for (int dots = 0; dots <= 4; ++dots) ShowEndQuote(quote, dots);
    DelayMs(2000);
}

void RunMainMenu() {
    ResetLedgerFileTime();
    DrawBackground(PALETTE_BLACK);
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    SetCursorKind(CURSOR_ARROW);
    ResetMainMenuState();
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        if (gMainMenuState.rebuild) BuildMainMenu();
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id != MENU_NONE) SetTextFont(gTextFont);
        if (id == MENU_EXIT) break;
        ActOnId(id);
        HandleSelection(id);
        PresentScreen();
    }
    CloseMenu(&gMainMenu);
    RunClosingScreens();
    StopAllSounds();
    ClearButtonHelp();
    gLastKey = 0;
    ClearMouseClicks();
    gPendingClick = 0;
}
