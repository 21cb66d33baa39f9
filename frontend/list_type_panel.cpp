// The main menu's file list panel (see list_type_panel.h).
#include "frontend/list_type_panel.h"

#include <cstdio>
#include <cstring>

#include "campaign/user_campaign.h"
#include "gamedata/save_titles.h"
#include "platform/win32/cursor_kinds.h"
#include "shell/button_menus.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/text_output.h"

namespace {

// Draws one page of 25 slots into the menu linked last, reading each slot's title from its file as
// it goes. EntryText picks the reader for the kind and falls back to a placeholder, so an empty
// slot still gets a button. The button ids depend on the row and not on the slot, so the caller
// must add its own page start to learn which slot was chosen.
constexpr int HEADING_INK = 77; // the panel's heading, a colour of its own

struct ListKindRec {
    const char* heading;
    int headingX;
    // With 975 the last page shows slots 975 to 999, and with 225 it shows 225 to 249.
    int lastFirst; // NEXT shown while first is below it
};
// Indexed by the LIST_PANEL_ constants, so the rows must keep their order.
constexpr ListKindRec kKinds[] = {
    {"SAVED GAME LIST", 138, 975},
    {"SCENARIO LIST", 139, 975},
    {"CAMPAIGN LIST", 155, 975},
    {"PBEM GAME LIST", 140, 225},
    {"TOURNAMENT SCENARIO LIST", 122, 975},
};

// The entry's text of a slot, into out (SAVE_TITLE_BYTES).
void EntryText(int kind, int slot, char* out) {
    const char* text = "";
    const char* empty = "";
    switch (kind) {
    case LIST_PANEL_SAVED_GAMES:
    case LIST_PANEL_PBEM_GAMES:
        ReadSaveComment(slot, kind == LIST_PANEL_PBEM_GAMES);
        text = gSaveComment;
        empty = kind == LIST_PANEL_PBEM_GAMES ? "-- Empty PBEM Game --" : "-- Empty Save Game --";
        // A game file without a title gets a text of its own, so that it does not look like a free
        // slot.
        if (kind == LIST_PANEL_PBEM_GAMES && !text[0] && PbemGameFileExists(slot))
            empty = UNTITLED_PBEM_TITLE;
        break;
    case LIST_PANEL_SCENARIOS:
        ReadScenarioComment(slot);
        text = gScenarioComment;
        empty = "-- Empty Scenario --";
        break;
    case LIST_PANEL_CAMPAIGNS: {
        static char name[USER_CAMPAIGN_NAME_SIZE];
        ReadUserCampaign(slot);
        UserCampaignName(name);
        text = name;
        empty = " ---- Empty campaign ----";
        break;
    }
    default: // tournaments: an empty slot reads as "Tournament-N (empty)"
        ReadTournamentComment(slot);
        text = gTournamentComment;
        break;
    }
    // Cuts a long title to the buffer; passing it through "%s" keeps a percent sign in a title
    // from being read as a format.
    std::snprintf(out, SAVE_TITLE_BYTES, "%s", text[0] ? text : empty);
}

} // namespace

void DrawListTypePanel(int kind, int first) {
    ButtonMenuRec* menu = gActiveMenus;
    // Also keeps kind within kKinds, which is indexed next.
    if (!menu || kind < 0 || kind > LIST_PANEL_TOURNAMENTS) return;
    const ListKindRec& k = kKinds[kind];
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = menu->paneSlot;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = HEADING_INK;
    PrintTextAt(k.headingX, 50, "%s", k.heading);
    // Shown while the 25 titles are read from their files.
    SetCursorKind(CURSOR_HOURGLASS);
    char text[SAVE_TITLE_BYTES];
    for (int i = 0; i < 25; ++i) {
        EntryText(kind, first + i, text);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
        PrintTextAt(90, 66 + 10 * i, "%3.3d", first + i);
        gButtonStyle = {1, 0, 0, 0, 0, 0, ApplyColourScheme1};
        // Row 3 of a page starting at slot 50 has id 503 and stands for slot 53.
        AddMenuTextAt(LIST_PANEL_FIRST_ENTRY + i, 125, 66 + 10 * i, menu, "%s", text);
        gButtonStyle.on = 0;
    }
    SetCursorKind(CURSOR_ARROW);
    if (first > 0) {
        AddMenuTextAt(LIST_PANEL_PREVIOUS, 175, 330, menu, "PREVIOUS");
        SetButtonHelp(LIST_PANEL_PREVIOUS, "Show previous part of list");
    }
    // The page start is not limited here; leaving out NEXT is what stops the paging.
    if (first < k.lastFirst) {
        AddMenuTextAt(LIST_PANEL_NEXT, 125, 330, menu, "NEXT");
        SetButtonHelp(LIST_PANEL_NEXT, "Show next part of list");
    }
    RestoreTextState(saved);
}
