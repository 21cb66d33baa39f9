// The EDIT LEADER DATA screen (see unit_editor.h): the leader's rank and name over its four
// ratings on the left, a menu of text buttons on the right, each asking one number.
#include <cstdio>
#include <cstring>

#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/unit_editor.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Edits one leader record in place. RunLeaderEditor draws the screen through Redraw, polls the
// menu and sends the chosen id either to the name prompt or, through the kFields table, to
// AskField. Each accepted entry goes straight into gLeader, so leaving by Exit or Esc neither
// saves nor undoes anything. After an entry the whole screen is drawn again to show the new value.
constexpr int16_t ID_NAME = 2, ID_RANK = 3, ID_EXIT = 25;
constexpr int PROMPT_SLOT = PANE_SLOT_TEXT_WINDOW;
constexpr int PALETTE_LEADER_LABEL = 118;

ButtonMenuRec gLeaderMenu;

struct LeaderFieldRec {
    int16_t id;
    const char* caption;
    const char* help;
    const char* prompt;
    // Pointer to the member this row edits, which lets one AskField serve the rank and all four
    // ratings.
    uint8_t LeaderRec::*field;
};
// Drives both the menu buttons and the handling of their ids, so a new row needs an id apart from
// ID_NAME and ID_EXIT. The values shown on the left are listed separately in Redraw.
constexpr LeaderFieldRec kFields[] = {
    {ID_RANK, " Rank\n", "Change Leader's Rank\n", "Enter Rank # ", &LeaderRec::rank},
    {4, " Rally Rating\n", "Change Leader's Rally Rating\n", "Enter Rally # ", &LeaderRec::rally},
    {5, " Infantry Command Rating\n", "Change Leader's Infantry Command Rating\n",
     "Enter Infantry Command # ", &LeaderRec::infCommand},
    {6, " Artillery Command Rating\n", "Change Leader's Artillery Command Rating\n",
     "Enter Artillery Command # ", &LeaderRec::artCommand},
    {7, " Armour Command Rating\n", "Change Leader's Armour Command Rating\n",
     "Enter Armour Command # ", &LeaderRec::armCommand},
};

// Draws the current values on the left first, then the menu on the right, then the Exit button,
// and presents the full pane once at the end.
void Redraw(const LeaderRec& l) {
    int dx, dy;
    OpenEditorFrame(&gLeaderMenu, &dx, &dy);
    SetTextInk(PALETTE_FIRE);
    PrintTextAt(60, 90, "%s %.15s\n\n", LeaderRankTitle(l.nation, l.rank), l.name);
    SetTextInk(PALETTE_LEADER_LABEL);
    const char* labels[4] = {"Rally", "Infantry Command", "Artillery Command", "Armour Command"};
    const int values[4] = {l.rally, l.infCommand, l.artCommand, l.armCommand};
    for (int i = 0; i < 4; ++i) {
        // Rows stand 8 pixels apart, at y 110, 118, 126 and 134.
        PrintTextAt(60, 110 + i * 8, "%s", labels[i]);
        PrintTextAt(180, 110 + i * 8, "%3d\n", values[i]);
    }
    SetTextInk(PALETTE_ALERT);
    const int16_t margin = gTextLeftMargin;
    // AddMenuText is given no position, so the left margin is set to the menu's own x while the
    // text buttons are added, and put back afterwards.
    gTextLeftMargin = 328;
    OpenMenu(&gLeaderMenu, 328, 68, -1, "      EDIT LEADER DATA\n\n");
    ActivateMenu(&gLeaderMenu);
    SetTextInk(PALETTE_TEXT);
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme2};
    AddMenuText(ID_NAME, &gLeaderMenu, "%s", " Name\n");
    SetButtonHelp(ID_NAME, "%s", "Type in New Leader Name\n");
    for (const LeaderFieldRec& f : kFields) {
        AddMenuText(f.id, &gLeaderMenu, "%s", f.caption);
        SetButtonHelp(f.id, "%s", f.help);
    }
    gTextLeftMargin = margin;
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gButtonStyle = ButtonStyleRec{1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    AddPictureButton(&gLeaderMenu, ID_EXIT, 75, 395, gScreenShapes, 253, "%s", "Exit");
    // Switched off after the last button so that the button style does not carry over to later
    // text.
    gButtonStyle.on = 0;
    SetButtonHelp(ID_EXIT, "%s", "Exit the Leader Editor\n");
    SetTextFont(gTextFont);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// The number's low byte into the field (any rank byte is read through the bounded rank names);
// Esc changes nothing.
void AskField(LeaderRec& l, const LeaderFieldRec& f) {
    int32_t v;
    // On a cancelled prompt v has no value, so it must not be read.
    if (!EditNumber(PROMPT_SLOT, f.prompt, &v)) return;
    // An entry of 300 is stored as 44, and -1 as 255.
    l.*f.field = static_cast<uint8_t>(v & 0xFF);
}

} // namespace

// The result lies in one static buffer that the next call overwrites, so use or copy it before
// asking for another title. The precision limits the read to RANK_NAME_BYTES, so a table name that
// fills its field needs no terminating zero. A nation or rank outside the table gives the number
// instead, as in "Rank -1".
const char* LeaderRankTitle(int nation, int rank) {
    static char fallback[16];
    if (nation >= 0 && nation < RANK_NATIONS && rank >= 0 && rank < RANK_COUNT) {
        std::snprintf(fallback, sizeof fallback, "%.*s", RANK_NAME_BYTES, gRankNames[nation][rank]);
        return fallback;
    }
    std::snprintf(fallback, sizeof fallback, "Rank %d", rank);
    return fallback;
}

void RunLeaderEditor(uint16_t leader) {
    // The index is unsigned, so the upper bound is the only one to test.
    if (leader >= MAX_LEADERS) return;
    LeaderRec& l = gLeader[leader];
    ClearMouseClicks();
    // Redraw changes ink, font and colours; the caller's text state is kept here and put back on
    // leaving.
    const TextStateRec saved = SaveTextState();
    for (bool redraw = true, going = true; going;) {
        SalPumpMessages();
        Sleep(5);
        if (redraw) Redraw(l);
        redraw = false;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == ID_EXIT || id == MENU_ESCAPE) {
            going = false;
        } else if (id == ID_NAME) {
            AskEditorName(l.name, "New Name >", false, 8);
            redraw = true;
        } else {
            // An id that matches no row, such as the one for no choice, falls through without a
            // prompt or a redraw.
            for (const LeaderFieldRec& f : kFields)
                if (f.id == id) {
                    AskField(l, f);
                    redraw = true;
                }
        }
        PresentScreen();
    }
    RestoreTextState(saved);
    ClearMouseClicks();
    CloseMenu(&gLeaderMenu);
    ClearActiveMenus();
}
