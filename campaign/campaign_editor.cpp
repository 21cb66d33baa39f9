// The campaign editor (see campaign_editor.h): one screen with two modes, the node table and the
// scenario list that links a scenario to the node being linked. Numbers are typed at prompts in
// the top text line and held to the ranges the driver relies on.
#include "campaign/campaign_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "campaign/campaign_message.h"
#include "campaign/user_campaign.h"
#include "frontend/nation_flag_grid.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/key_question.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Runs the editor as a loop around one menu. BuildEditor draws the node table or the scenario list
// from the state in EditorRec, PollMenus returns the id of the button pressed, and ActOnEditorId
// changes gUserCampaign or the state and asks for a rebuild. Ids carry the row as an offset from a
// column's base, so drawing and acting must use the same bases. Linking a scenario writes its
// battle file at once, while the campaign record itself reaches the disk only through SAVE.
constexpr int ROWS = 25;
// First rows of the last pages: with 25 rows they show nodes 974 to 998 and list slots 975 to 999.
constexpr int NODE_PAGE_LAST = 974, LIST_PAGE_LAST = 975;
// The bases of the row columns are multiples of 100, because ActOnEditorId finds the row as id %
// 100: 1107 is row 7 of the buy points.
constexpr int16_t ID_NATION = 2, ID_NAME = 3, ID_SAVE = 10, ID_CANCEL_SELECTING = 49,
                  ID_SELECT_END = 50, ID_NODES_NEXT = 51, ID_NODES_PREVIOUS = 52,
                  ID_CLEAR_SELECTION = 53, ID_SCORE_FIRST = 60, ID_DIVISOR = 64, ID_CORE = 65,
                  ID_NODE_FIRST = 200, ID_LIST_FIRST = 500, ID_LIST_PREVIOUS = 600,
                  ID_LIST_NEXT = 601, ID_SELECT_FIRST = 1000, ID_BUY_FIRST = 1100,
                  ID_SUPPORT_FIRST = 1200, ID_AIR_FIRST = 1300;
// The link columns by result, decisive loss first.
constexpr int16_t kLinkIds[USER_CAMPAIGN_RESULTS] = {300, 400, 700, 800, 900};
// This table, the prompts, the help texts and kLinkIds share the index k of link[node][k], so a
// change of order must be made in all of them.
constexpr int kLinkX[USER_CAMPAIGN_RESULTS] = {315, 345, 375, 405, 435};
const char* const kLinkPrompt[USER_CAMPAIGN_RESULTS] = {
    "Node to branch to if decisively beaten : ", "Node to branch to on a marginal loss : ",
    "Node to branch to if a draw : ", "Node to branch to if a marginal victory : ",
    "Node to branch to if a decisive victory: "};
const char* const kLinkHelp[USER_CAMPAIGN_RESULTS] = {
    "Change the scenario link for decisive loss result",
    "Change the scenario link for marginal loss result",
    "Change the scenario link for a draw result",
    "Change the scenario link for a marginal victory result",
    "Change the scenario link for a decisive victory result"};
// Node 0 can be selected, so no selection needs a value outside the node numbers.
constexpr int NO_SELECTION = -1;
constexpr int TITLE_INK = 242, LIST_INK = 77;
constexpr char NO_NAME[] = "A Campaign With No Name";

// What the editor remembers between commands. It holds nothing of the campaign itself, so dropping
// it loses no data.
struct EditorRec {
    int campaign = 0;
    int nodePage = 0, listPage = 0;
    // The node number, or USER_CAMPAIGN_END, that a click on a link stores. It stays until
    // cleared, so several links can be given the same target.
    int selection = NO_SELECTION;
    // True while the scenario list is shown in place of the node table.
    bool selecting = false;
    // The node that receives the scenario picked from the list; set before selecting becomes true.
    int linkingNode = 0;
    // Asks the main loop to draw the page again before it polls the menu.
    bool rebuild = true;
};

ButtonMenuRec gEditorMenu;
UserCampaignRec gSavedCampaign; // the record as read or last saved

using Scheme = void (*)();
// Indexed by the scheme number passed to TextButton; 0 stands for a button without a colour
// callback.
constexpr Scheme kSchemes[9] = {nullptr,
                                ApplyColourScheme1,
                                ApplyColourScheme2,
                                ApplyColourScheme3,
                                ApplyColourScheme4,
                                ApplyColourScheme5,
                                ApplyColourScheme6,
                                ApplyColourScheme7,
                                ApplyColourScheme8};

// The attribute lets the compiler check the arguments against the format, which is the sixth
// parameter.
void TextButton(int id, int x, int y, int scheme, const char* help, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The text is formatted here, cut to 79 characters, and handed on through "%s", so a percent sign
// in a typed campaign name is not taken as a format. gButtonStyle is global: it is switched off
// again after the button is added, or later buttons would take the style too. A null help leaves
// the button without a help line.
void TextButton(int id, int x, int y, int scheme, const char* help, const char* format, ...) {
    char text[80];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    gButtonStyle = {1, 0, 0, 0, 0, 0, kSchemes[scheme]};
    AddMenuTextAt(id, x, y, &gEditorMenu, "%s", text);
    gButtonStyle.on = 0;
    if (help) SetButtonHelp(id, "%s", help);
}

// Puts one node on row r, with every button's id being its column's base plus r. The node is not
// range-checked here; the limit on nodePage keeps it within the table.
void AddNodeRow(int r, int node) {
    const UserCampaignRec& c = gUserCampaign;
    const int y = 90 + 10 * r;
    TextButton(ID_SELECT_FIRST + r, 55, y, 3,
               "Select this number, then click on a scenario link to change it", "%.3d", node);
    if (c.nodeUsed[node])
        TextButton(ID_NODE_FIRST + r, 80, y, 1,
                   "Link a scenario to this spot in the campaign. Press again to delete link.",
                   "%.31s", c.nodeName[node]);
    else
        TextButton(ID_NODE_FIRST + r, 80, y, 1,
                   "Link a scenario to this spot in the campaign. Press again to delete link.",
                   "%s", "-------------- No Scenario --------------");
    // Even columns take one colour and odd ones the other, which keeps neighbouring four-digit
    // links apart.
    for (int k = 0; k < USER_CAMPAIGN_RESULTS; ++k)
        TextButton(kLinkIds[k] + r, kLinkX[k], y, k % 2 == 0 ? 5 : 6, kLinkHelp[k], "%.4d",
                   c.link[node][k]);
    TextButton(ID_BUY_FIRST + r, 475, y, 6,
               "Select this to change buy points for this scenario node", "%.5d",
               c.buyPoints[node]);
    TextButton(ID_SUPPORT_FIRST + r, 515, y, 5,
               "Select this to change battle support points for this scenario node", "%.5d",
               c.supportPoints[node]);
    TextButton(ID_AIR_FIRST + r, 560, y, 7,
               "Select this to change the air strike number for this scenario node", "%.2d",
               c.airStrikes[node]);
}

void AddNodeTable(const EditorRec& e) {
    UserCampaignRec& c = gUserCampaign;
    // The default goes into the record and not just onto the screen, so it is saved with the
    // campaign and a name left empty at the prompt is filled in at the next build.
    if (c.name[0] == 0) std::snprintf(c.name, sizeof c.name, "%s", NO_NAME);
    TextButton(ID_NAME, 55, 55, 1, "Name the campaign", "%.31s", c.name);
    TextButton(ID_SAVE, 510, 380, 1, "Save the campaign data", "%s", "SAVE");
    TextButton(MENU_ESCAPE, 510, 410, 1, "Exit the campaign editor", "%s", "EXIT");
    static const char* const kLevelLabel[4] = {"ML Level", "== Level", "MV Level", "DV Level"};
    static const char* const kLevelHelp[4] = {
        "Change the score to achieve a MARGINAL LOSS for the campaign",
        "Change the score to achieve a DRAW for the campaign",
        "Change the score to achieve a MARGINAL VICTORY for the campaign",
        "Change the score to achieve a DECISIVE VICTORY for the campaign"};
    SetTextInk(PALETTE_TEXT);
    for (int k = 0; k < 4; ++k) {
        PrintTextAt(340, 390 + 10 * k, "%s", kLevelLabel[k]);
        TextButton(ID_SCORE_FIRST + k, 390, 390 + 10 * k, 7, kLevelHelp[k], "%.4d",
                   c.scoreLevel[k]);
    }
    PrintTextAt(340, 435, "%s", "BPR Div");
    TextButton(ID_DIVISOR, 390, 435, 7,
               "Change the VP allocated for remaining buy points (0=ignore)", "%.4d", c.bprDivisor);
    TextButton(ID_CORE, 225, 400, 2,
               "Change the Campaign to a 'Fixed Core' or 'Open Core' Campaign", "%s",
               c.coreType == USER_CAMPAIGN_FIXED_CORE ? "FIXED Core" : "OPEN Core");
    // The row's node is the page's first node plus r, the same sum ActOnEditorId uses to find it
    // again.
    for (int r = 0; r < ROWS; ++r) AddNodeRow(r, e.nodePage + r);
    TextButton(ID_SELECT_END, 45, 360, 3,
               "Select this number, then click on a scenario link to end the campaign at that "
               "point",
               "%s", "1000 -> End Campaign");
    // Offered only while something is selected; without a selection, a click on a link asks for
    // the number instead.
    if (e.selection != NO_SELECTION)
        TextButton(ID_CLEAR_SELECTION, 45, 370, 2, "Clear selection ", "Clear Selection (%d)",
                   e.selection);
    TextButton(ID_NODES_NEXT, 255, 360, 1, "-> To next page of scenario nodes", "%s", "NEXT");
    if (e.nodePage > 0)
        TextButton(ID_NODES_PREVIOUS, 285, 360, 1, "<- To previous page of scenario nodes", "%s",
                   "PREVIOUS");
    SetTextInk(TITLE_INK);
    PrintTextAt(335, 380, "%s", "Victory Conditions:");
    PrintTextAt(220, 380, "%s", "Campaign Type:");
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(178, 35, "Linked Scenario Array for Campaign #%.4d", e.campaign);
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(55, 73, "%s", "Node                Scenario Name");
    PrintTextAt(315, 73, "%s", " DL");
    PrintTextAt(345, 73, "%s", " ML");
    PrintTextAt(370, 73, "%s", "<-==+>");
    PrintTextAt(405, 73, "%s", " MV");
    PrintTextAt(435, 73, "%s", " DV");
    PrintTextAt(475, 73, "%s", "Build");
    PrintTextAt(515, 73, "%s", "Support");
    PrintTextAt(555, 73, "%s", "Flights");
}

// Builds the whole page anew. The old menus are cleared before this one is activated, and it must
// be open before any button is added to it. Panes come first because they give the offsets for the
// text window.
void BuildEditor(EditorRec& e) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ClearActiveMenus();
    ForgetStatusLine();
    ClearMouseClicks();
    if (!LoadButtonShapes("battle.shp")) ShowMissingScreenFile("battle.shp", 0);
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.SHP");
    ClearButtonHelp();
    ActivateMenu(&gEditorMenu);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    OpenMenu(&gEditorMenu, 10, 330, -1, "");
    UserCampaignRec& c = gUserCampaign;
    // Linking reads a whole scenario into gScenario, so the campaign's nation is put back there at
    // each build.
    gScenario.nation[0] = c.nation;
    AddPictureButton(&gEditorMenu, ID_NATION, 560, 40, gScreenShapes,
                     GetNationFlagIcon(c.nation, FLAG_KIND_CHOICE), "%s", "");
    SetButtonHelp(ID_NATION, "Pick a nation for this campaign, currently %s", NationName(c.nation));
    if (e.selecting) {
        TextButton(ID_CANCEL_SELECTING, 50, 400, 2, "<- To previous page of scenario nodes", "%s",
                   "CANCEL scenario selection");
        RunSaveListPicker(1, static_cast<int16_t>(e.listPage));
    } else {
        AddNodeTable(e);
    }
    // Counted afresh at each build. A command that links or clears a node is followed by a build
    // before the next command is read, so the count is right by the time SAVE writes it.
    int used = 0;
    for (uint8_t u : c.nodeUsed) used += u != 0;
    c.nodeCount = static_cast<int16_t>(used);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    e.rebuild = false;
}

// A line typed at the prompt in the top text line (at most 31 characters; Esc gives "").
void PromptLine(const char* prompt, char (&buffer)[USER_CAMPAIGN_NAME_SIZE]) {
    std::memset(buffer, 0, sizeof buffer);
    // The prompt changes the pane, so the text state is kept and put back for the page drawing.
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    if (gPanes[PANE_SLOT_TEXT_WINDOW])
        VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_PROMPT_BACK);
    // Drops the key pressed before the prompt opened, so that it is not read as part of the
    // answer.
    gLastKey = 0;
    InputTextWithPrompt(PANE_SLOT_TEXT_WINDOW, buffer, prompt, 1, USER_CAMPAIGN_NAME_SIZE, 8, 4);
    RestoreTextState(saved);
}

// The callers store whatever comes back, so leaving the prompt with Esc does not keep a field's
// old value.
int32_t PromptInt(const char* prompt) {
    char buffer[USER_CAMPAIGN_NAME_SIZE];
    PromptLine(prompt, buffer);
    return ParseInt(buffer);
}

// A question in the top text line answered by one key (or a click, which answers nothing):
// the key in lower case.
int AskKey(const char* question) {
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    if (gPanes[PANE_SLOT_TEXT_WINDOW])
        VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_PROMPT_BACK);
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(8, 4, "%s", question);
    RestoreTextState(saved);
    // Shown without serving the messages: the answer is the wait's.
    PresentScreen();
    // Without this, the click that raised the question could still be waiting and end it
    // unanswered.
    ClearMouseClicks();
    return WaitForAnswerKey();
}

// Only the low 16 bits count, read as unsigned: -1 becomes 65535 and is held to USER_CAMPAIGN_END,
// while 65541 becomes 5.
int16_t AsLink(int32_t typed) {
    const uint16_t v = static_cast<uint16_t>(typed);
    return static_cast<int16_t>(v > USER_CAMPAIGN_END ? USER_CAMPAIGN_END : v);
}

// Takes the number as AsLink does, so a negative entry such as -1 ends at the upper limit and not
// at 0.
uint16_t AsLevel(int32_t typed, uint16_t most) {
    const uint16_t v = static_cast<uint16_t>(typed);
    return v > most ? most : v;
}

// Negative points are kept, unlike in the two functions above, because the sign has a meaning: a
// negative support value is the exact amount the player gets in PlayerPoints.
int32_t AsPoints(int32_t typed) {
    return std::clamp(typed, -USER_CAMPAIGN_POINTS_MAX, USER_CAMPAIGN_POINTS_MAX);
}

// After an error the list stays open with the same node waiting, so another scenario can be tried.
// Only a completed link returns to the node table.
void LinkFromList(EditorRec& e, int row) {
    const int slot = e.listPage + row;
    switch (LinkScenarioToNode(e.campaign, e.linkingNode, slot)) {
    case LINK_NO_SCENARIO:
        ShowCampaignMessage(CAMPAIGN_MESSAGE_ERROR, "%s",
                            "Error: Unable to load this scenario file");
        return;
    case LINK_NOT_WRITTEN:
        ShowCampaignMessage(CAMPAIGN_MESSAGE_ERROR, "%s",
                            "Error: Unable to save this campaign link");
        return;
    case LINK_OK:
        break;
    }
    // Campaign 3 and node 12 are reported as C003s012.dat.
    ShowCampaignMessage(CAMPAIGN_MESSAGE_INFO, "Scenario saved as : C%.3ds%.3d.dat", e.campaign,
                        e.linkingNode);
    e.selecting = false;
}

// A node without a name goes straight to the scenario list. For a named one, c clears it, r opens
// the list with the old link still in place until a new one succeeds, and any other answer changes
// nothing.
void AskClearOrReplace(EditorRec& e, int node) {
    e.linkingNode = node;
    if (gUserCampaign.nodeName[node][0] == 0) {
        e.selecting = true;
        return;
    }
    const int key = AskKey("Clear or Replace this scenario? (C/R) ");
    if (key == 'c') {
        // Clearing removes the name, the used mark and the five outgoing links. The node's points
        // and air strikes stay, and links from other nodes to this one are not touched.
        gUserCampaign.nodeName[node][0] = 0;
        gUserCampaign.nodeUsed[node] = 0;
        for (int k = 0; k < USER_CAMPAIGN_RESULTS; ++k) gUserCampaign.link[node][k] = 0;
    } else if (key == 'r') {
        e.selecting = true;
    }
}

void SaveCampaign(const EditorRec& e) {
    if (WriteUserCampaign(e.campaign)) {
        // The copy is renewed only after a successful write, so after a failed one MayLeave still
        // asks before the changes are lost.
        gSavedCampaign = gUserCampaign;
        ShowCampaignMessage(CAMPAIGN_MESSAGE_INFO, "Campaign saved in slot %d", e.campaign);
    } else {
        ShowCampaignMessage(CAMPAIGN_MESSAGE_WAIT, "%s",
                            "FAILED TO SAVE! (press a key to continue)");
    }
}

// True when the editor is to be left: at once with nothing changed, else after a "y".
bool MayLeave() {
    // The records are compared byte by byte, so a change that was typed and then undone does not
    // raise the question.
    if (std::memcmp(&gSavedCampaign, &gUserCampaign, sizeof gUserCampaign) == 0) return true;
    return AskKey("Leave without saving? Y/N") == 'y';
}

// Acts on one command; false when the editor is left.
bool ActOnEditorId(EditorRec& e, int16_t id) {
    UserCampaignRec& c = gUserCampaign;
    const int r = id % 100; // the row of a row command
    // Worked out for every id, though it means something only for row commands; each branch that
    // uses it has checked the id's range first.
    const int node = e.nodePage + r;
    // Set before acting, because even a refused exit or an unanswered question has written over
    // the top line, and the build cleans it up.
    e.rebuild = true;
    if (id == MENU_ESCAPE) return !MayLeave();
    if (id == ID_NATION) {
        gScenario.nation[0] = c.nation;
        c.nation = RunNationalityPicker(0);
        e.selecting = false;
    } else if (id == ID_NAME) {
        // The old name is wiped in full before the copy, and the last byte is left zero so that
        // the name always ends. An empty entry is replaced by the default name at the next build.
        char name[USER_CAMPAIGN_NAME_SIZE];
        PromptLine("Input Campaign Name  : ", name);
        std::memset(c.name, 0, sizeof c.name);
        std::memcpy(c.name, name, USER_CAMPAIGN_NAME_SIZE - 1);
        e.selecting = false;
    } else if (id == ID_SAVE) {
        SaveCampaign(e);
        e.selecting = false;
    } else if (id == ID_CANCEL_SELECTING) {
        e.selecting = false;
    } else if (id == ID_SELECT_END) {
        e.selection = USER_CAMPAIGN_END;
        e.selecting = false;
    } else if (id == ID_NODES_NEXT) {
        // Held to the last page: from 950 the next page starts at 974, not 975. Going back from
        // there gives 949, so the pages no longer fall on multiples of 25.
        e.nodePage = std::min(e.nodePage + ROWS, NODE_PAGE_LAST);
    } else if (id == ID_NODES_PREVIOUS) {
        e.nodePage = std::max(e.nodePage - ROWS, 0);
    } else if (id == ID_CLEAR_SELECTION) {
        e.selection = NO_SELECTION;
    } else if (id >= ID_SCORE_FIRST && id < ID_SCORE_FIRST + 4) {
        c.scoreLevel[id - ID_SCORE_FIRST] =
            AsLevel(PromptInt("Enter new victory score : "), USER_CAMPAIGN_SCORE_MAX);
    } else if (id == ID_DIVISOR) {
        c.bprDivisor =
            AsLevel(PromptInt("Enter new divisor (1000-> 1 VP added per 1000 buy points left) : "),
                    USER_CAMPAIGN_DIVISOR_MAX);
    } else if (id == ID_CORE) {
        // Two states only: whatever is not a fixed core becomes one, and a fixed core becomes 0.
        c.coreType = c.coreType == USER_CAMPAIGN_FIXED_CORE ? 0 : USER_CAMPAIGN_FIXED_CORE;
    } else if (id >= ID_NODE_FIRST && id < ID_NODE_FIRST + ROWS) {
        AskClearOrReplace(e, node);
    } else if (id >= ID_LIST_FIRST && id < ID_LIST_FIRST + ROWS) {
        // The list's ids do nothing unless a node is waiting for a scenario, as linkingNode could
        // be left from an earlier choice.
        if (e.selecting) LinkFromList(e, id - ID_LIST_FIRST);
    } else if (id == ID_LIST_PREVIOUS) {
        e.listPage = std::max(e.listPage - ROWS, 0);
    } else if (id == ID_LIST_NEXT) {
        e.listPage = std::min(e.listPage + ROWS, LIST_PAGE_LAST);
    } else if (id >= ID_SELECT_FIRST && id < ID_SELECT_FIRST + ROWS) {
        e.selection = node;
    } else if (id >= ID_BUY_FIRST && id < ID_BUY_FIRST + ROWS) {
        e.selecting = false;
        c.buyPoints[node] = AsPoints(PromptInt("Amount of buy points (0-> game default) : "));
    } else if (id >= ID_SUPPORT_FIRST && id < ID_SUPPORT_FIRST + ROWS) {
        e.selecting = false;
        c.supportPoints[node] =
            AsPoints(PromptInt("Amount of support troop buy points (0-> game default) : "));
    } else if (id >= ID_AIR_FIRST && id < ID_AIR_FIRST + ROWS) {
        e.selecting = false;
        const int32_t typed =
            PromptInt("Amount of air strikes (-1[=use preferences value] or 0[=none] to 50) : ");
        // Clamped while still 32 bits wide, so a large entry is held to the limit and cannot wrap
        // in the narrower field.
        c.airStrikes[node] = static_cast<int16_t>(
            std::clamp<int32_t>(typed, USER_CAMPAIGN_AIR_MIN, USER_CAMPAIGN_AIR_MAX));
    } else {
        bool linkColumn = false;
        // The link bases are not evenly spaced, since 500 and 600 belong to the scenario list, so
        // each column is tested in turn.
        for (int k = 0; k < USER_CAMPAIGN_RESULTS; ++k) {
            if (id < kLinkIds[k] || id >= kLinkIds[k] + ROWS) continue;
            linkColumn = true;
            e.selecting = false;
            // A standing selection is stored without a question; the typed number is asked for and
            // limited only when there is none.
            c.link[node][k] = e.selection != NO_SELECTION ? static_cast<int16_t>(e.selection)
                                                          : AsLink(PromptInt(kLinkPrompt[k]));
        }
        if (!linkColumn) e.rebuild = id != MENU_NONE;
    }
    return true;
}

} // namespace

// Loads the scenario, writes it out again as the node's battle, and only then copies its main data
// to the node. On failure the campaign record is therefore unchanged, but once the read has
// succeeded the game state is that of the scenario and not what it was before.
CampaignLinkResult LinkScenarioToNode(int campaign, int node, int slot) {
    if (node < 0 || node >= USER_CAMPAIGN_MAX_NODES) return LINK_NOT_WRITTEN;
    if (!ReadSaveFile(SAVE_KIND_SCENARIO, slot, 0, nullptr)) return LINK_NO_SCENARIO;
    ReadScenarioComment(slot);
    // Set before the write so that the saved battle carries the number of its campaign.
    gScenario.userCampaign = static_cast<uint16_t>(campaign);
    if (!WriteSaveFile(SAVE_KIND_CAMPAIGN_BATTLE, campaign, node, nullptr)) return LINK_NOT_WRITTEN;
    UserCampaignRec& c = gUserCampaign;
    c.enemyNation[node] = gScenario.nation[1];
    c.turnLimit[node] = gScenario.turnLimit;
    c.mission[node][0] = gScenario.mission[0];
    c.mission[node][1] = gScenario.mission[1];
    c.wideRiver[node] = gWideRiver;
    c.beach[node] = gBeach;
    c.visibility[node] = gScenario.visibility;
    c.nodeUsed[node] = 1;
    c.month[node] = gScenario.month;
    c.year[node] = gScenario.year;
    std::memset(c.nodeName[node], 0, sizeof c.nodeName[node]);
    // The length stops one short of the field, and with the field zeroed above, a long comment is
    // cut but still ends in a zero.
    const size_t length = strnlen(gScenarioComment, sizeof c.nodeName[node] - 1);
    std::memcpy(c.nodeName[node], gScenarioComment, length);
    c.deployLimitX[node][0] = gScenario.deployLine[0];
    c.deployLimitX[node][1] = gScenario.deployLine[1];
    return LINK_OK;
}

// Draws the list and returns; the choice comes back later as an id that ActOnEditorId handles.
// Kinds other than 1 draw nothing.
void RunSaveListPicker(int16_t kind, int16_t first) {
    if (kind != 1) return;
    SetTextInk(LIST_INK);
    PrintTextAt(155, 50, "%s", "SCENARIO LIST");
    // A comment is read for every one of the 25 rows, so the hourglass covers the wait.
    SetCursorKind(CURSOR_HOURGLASS);
    for (int r = 0; r < ROWS; ++r) {
        const int slot = first + r;
        ReadScenarioComment(slot);
        SetTextInk(LIST_INK);
        PrintTextAt(95, 66 + 10 * r, "%3.3d", slot);
        // A slot without a comment is shown as empty but can still be pressed; LinkScenarioToNode
        // then finds out whether there is a scenario to read.
        TextButton(ID_LIST_FIRST + r, 125, 66 + 10 * r, 8, nullptr, "%.60s",
                   gScenarioComment[0] ? gScenarioComment : "-- Empty Scenario --");
    }
    SetCursorKind(CURSOR_ARROW);
    if (first > 0)
        TextButton(ID_LIST_PREVIOUS, 175, 330, 2, "Show previous part of list", "%s", "PREVIOUS");
    if (first < LIST_PAGE_LAST)
        TextButton(ID_LIST_NEXT, 125, 330, 2, "Show next part of list", "%s", "NEXT");
}

// The campaign number is clamped into range first, since it goes into file names and gScenario.
// Leaving restores the button width but not gCampNum, gUsrCampNum or the campaign fields of
// gScenario, which keep pointing at the edited campaign.
void RunCampaignEditor(int16_t campaign) {
    EditorRec e;
    e.campaign = std::clamp<int>(campaign, 0, USER_CAMPAIGN_LAST);
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    // A failed read without a fault text is no obstacle: the editor goes on with the record as it
    // is, which is how a new campaign starts.
    if (!ReadUserCampaign(e.campaign) && gUserCampaignFault[0]) {
        // A refused file is never overwritten by an editor that could not show it.
        char name[32];
        MakeUserCampaignName(name, e.campaign);
        ShowCampaignLoadError(name, gUserCampaignFault);
        return;
    }
    // The node table's columns stand as little as 30 apart, so the minimum width is lifted while
    // the editor runs.
    const int16_t minWidth = gMinButtonWidth;
    gMinButtonWidth = 0;
    ReadGameSettings();
    UserCampaignRec& c = gUserCampaign;
    // An empty name marks a new campaign, which gets the current nation and starting points for
    // node 0. This has to happen before the first build, as that fills in a name.
    if (c.name[0] == 0) {
        c.nation = gScenario.nation[0];
        c.buyPoints[0] = 1000;
        c.supportPoints[0] = 100;
    }
    gScenario.nation[0] = c.nation;
    gScenario.campaignType = 0;
    gCampNum = CAMPAIGN_USER;
    gScenario.userCampaign = static_cast<uint16_t>(e.campaign);
    gUsrCampNum = static_cast<int16_t>(e.campaign);
    BuildEditor(e);
    gSavedCampaign = gUserCampaign; // what the first page shows counts as unchanged
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        // Built before the menu is polled, so a click is never matched against buttons of a page
        // that is out of date.
        if (e.rebuild) BuildEditor(e);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id != MENU_NONE && !ActOnEditorId(e, id)) break;
        PresentScreen();
    }
    CloseMenu(&gEditorMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
    gMinButtonWidth = minWidth;
}
