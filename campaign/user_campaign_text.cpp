// The user campaign's text screen (see user_campaign_text.h). The page buttons and the go-on
// button are frames of "menubut1.shp", loaded at start-up; the starts of the pages shown are kept
// for going back.
#include "campaign/user_campaign_text.h"

#include <cstdio>

#include "gamedata/data_paths.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"

namespace {

// Shows one text file page by page and waits for the player to go on or leave.
// ShowUserCampaignText picks the file, then loops: it draws a page when one is due and polls the
// menu, while DrawUserText paints the page, refills the menu and returns the offset where the
// following page starts. The offsets of the pages shown are kept, so going back simply draws from
// an earlier one. The menu outlives each call, so it is closed both on entry and after the loop.
constexpr int16_t ID_PREVIOUS = 1, ID_NEXT = 2, ID_GO_ON = 3;
constexpr int FRAME_PREVIOUS = 25, FRAME_NEXT = 30, FRAME_CAPTION = 20;
constexpr int TEXT_RIGHT = 448;

// Indexed by kind, results first and the briefing last: campaign 7, node 2, kind 5 gives
// "campaigns/U007i002.txt".
const char* const kLetters[6] = {"a", "b", "c", "d", "e", "i"};
// One entry shorter than kLetters, because a briefing has no general text; kind 5 must not index
// it.
const char* const kFallbacks[5] = {"scenarios/scendd.txt", "scenarios/scenmd.txt",
                                   "scenarios/scendrw.txt", "scenarios/scenmv.txt",
                                   "scenarios/scendv.txt"};

ButtonMenuRec gUserTextMenu;

// The page from start; the start of the next page (TEXT_PAGE_END at the end, negative when the
// file cannot be read).
int32_t DrawUserText(const char* path, int32_t start, int page, const char* caption,
                     bool exitAllowed) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    LoadButtonShapes("krvopen.shp");
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("biglcd.shp");
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_TEXT);
    // The background divides at x 456: the text keeps to its left panel, where every line can
    // be read, and the page buttons stand in the right one.
    const int32_t next = ShowTextFile(path, 40 + dx, 40 + dy, TEXT_RIGHT + dx, 400 + dy, 0, start);
    ActivateMenu(&gUserTextMenu);
    OpenMenu(&gUserTextMenu, 110, 330, -1, "");
    // A negative offset means the file could not be read: no paging buttons then, but the go-on
    // button below is still added, so the player can get out.
    if (next >= 0) {
        if (page > 0)
            AddPictureButton(&gUserTextMenu, ID_PREVIOUS, 540, 415, gMenuButtonShapes,
                             FRAME_PREVIOUS, "%s", "");
        if (next < TEXT_PAGE_END)
            AddPictureButton(&gUserTextMenu, ID_NEXT, 540, 435, gMenuButtonShapes, FRAME_NEXT, "%s",
                             "");
    }
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    AddPictureButton(&gUserTextMenu, ID_GO_ON, 294, 422, gMenuButtonShapes, FRAME_CAPTION, "%s",
                     caption ? caption : "");
    if (exitAllowed)
        AddPictureButton(&gUserTextMenu, MENU_ESCAPE, 294, 436, gMenuButtonShapes, FRAME_CAPTION,
                         "%s", "Exit");
    SetTextFont(gTextFont);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    return next;
}

} // namespace

bool UserCampaignTextFile(char* out, size_t size, int campaign, int node, int kind) {
    if (kind < 0) kind = 0;
    if (kind > USER_TEXT_BRIEFING) kind = USER_TEXT_BRIEFING;
    std::snprintf(out, size, "campaigns/U%.3d%s%.3d.txt", campaign, kLetters[kind], node);
    // An empty file counts as no text, so a result kind with an empty file of its own also falls
    // back.
    if (GetDataFileSize(out) >= 1) return true;
    if (kind == USER_TEXT_BRIEFING) return false;
    std::snprintf(out, size, "%s", kFallbacks[kind]);
    return GetDataFileSize(out) >= 1;
}

bool ShowUserCampaignText(int campaign, int node, int kind, const char* caption, bool exitAllowed) {
    StopPaletteCycling();
    CloseMenu(&gUserTextMenu);
    // Without an Exit button, leaving by any other id still answers true; only the go-on button
    // turns a false into true.
    bool result = !exitAllowed;
    char path[64];
    // No text must not stop the campaign, since the driver takes false as the player leaving.
    if (!UserCampaignTextFile(path, sizeof path, campaign, node, kind)) return true;
    SetCursorKind(CURSOR_ARROW);
    int32_t starts[USER_TEXT_PAGES] = {};
    int page = 0;
    int32_t offset = 0;
    bool rebuild = true;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        if (rebuild) {
            starts[page] = offset;
            offset = DrawUserText(path, offset, page, caption, exitAllowed);
            rebuild = false;
        }
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == ID_PREVIOUS && page > 0) {
            // The redraw from this earlier start also sets offset to the page after it again.
            offset = starts[--page];
            rebuild = true;
        } else if (id == ID_NEXT && offset != TEXT_PAGE_END && page < USER_TEXT_PAGES - 1) {
            // The last draw left the next page's start in offset, so only the index moves. The
            // limit keeps page at 29 or below, inside starts.
            ++page;
            rebuild = true;
        } else if (id == ID_GO_ON) {
            result = true;
        }
        PresentScreen();
        // Ends on go on and on Exit; the two lower ids only turn pages.
        if (id >= ID_GO_ON) break;
    }
    CloseMenu(&gUserTextMenu);
    ClearMouseClicks();
    return result;
}
