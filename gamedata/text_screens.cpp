// The text screens (see text_screens.h) share one loop: draw the screen and its page, offer the
// page buttons the page allows, poll until the go-on button or Esc. The starts of the pages shown
// are kept for going back.
#include "gamedata/text_screens.h"

#include <cstdio>

#include "gamedata/data_paths.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"

namespace {

constexpr int16_t ID_PREVIOUS_PAGE = 1, ID_NEXT_PAGE = 2, ID_GO_ON = TEXT_SCREEN_GO_ON;
constexpr int FRAME_PREVIOUS = 25, FRAME_PREVIOUS_UNDER = 45;
constexpr int FRAME_NEXT = 30, FRAME_NEXT_OVER = 46;
constexpr int FRAME_CAPTION_BUTTON = 253;

// The text rectangle x0..y1 is given before the shift that DefineScreenPanes reports; captionX is
// used unshifted.
struct TextScreenRec {
    char path[64];
    bool campaign; // the campaign look: two frames of the sheet, the text at the right
    int x0, y0, x1, y1;
    const char* caption;
    int captionX;
    bool withExit;
    bool escGives; // what Esc (and Exit) return
};

// One menu serves every text screen. Each page drawn opens it again with that page's buttons, and
// RunTextScreen closes it once at the end.
ButtonMenuRec gTextScreenMenu;

// Indexed by the text number less 1001, so the order matters: 1003 picks "scendrw".
const char* const kResultTexts[] = {"scendd", "scenmd", "scendrw", "scenmv", "scendv"};
// Indexed by part, 0 to 3.
const char* const kCampaignParts[] = {"in", "lo", "mv", "dv"};

// Offset 0 is the first page's start, so it can never be the start of a following page.
bool HasMore(int32_t next) {
    return next > 0 && next < TEXT_PAGE_END;
}

// The screen and the page from start; the start of the next page or TEXT_PAGE_NO_FILE.
int32_t DrawTextScreen(const TextScreenRec& screen, int32_t start, int page) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gTextScreenMenu);
    const bool sheet = LoadButtonShapes("battle.shp");
    if (screen.campaign) {
        DrawBackground(PALETTE_BLACK);
        DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, 287, 0, 0);
        DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, 286, 50, 30);
    } else if (!DrawBackgroundShape("biglcd.shp")) {
        DrawBackground(PALETTE_BLACK);
    }
    // The menu takes the current pane: the full screen's, so its buttons are drawn on it.
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gTextScreenMenu, 0, 0, -1, "");
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    const int32_t next = ShowTextFile(screen.path, screen.x0 + dx, screen.y0 + dy, screen.x1 + dx,
                                      screen.y1 + dy, 0, start);
    // Leaves before any button is added or the screen presented. The menu is already open here,
    // and RunTextScreen still closes it.
    if (next == TEXT_PAGE_NO_FILE) return next;
    VfxPane full = gPanes[PANE_SLOT_FULL];
    // These two frames stay visible wherever the page offers no button; a button added below is
    // placed at the same spot.
    DrawShapeFrame(full, gMenuButtonShapes, FRAME_PREVIOUS_UNDER, 590, 430);
    DrawShapeFrame(full, gMenuButtonShapes, FRAME_NEXT_OVER, 590, 450);
    if (page > 0)
        AddPictureButtonPlain(&gTextScreenMenu, ID_PREVIOUS_PAGE, 590, 430, gMenuButtonShapes,
                              FRAME_PREVIOUS, 0);
    // The page limit matches the size of the starts array in RunTextScreen, which needs an entry
    // for each page shown.
    if (HasMore(next) && page < TEXT_SCREEN_PAGES - 1)
        AddPictureButtonPlain(&gTextScreenMenu, ID_NEXT_PAGE, 590, 450, gMenuButtonShapes,
                              FRAME_NEXT, 0);
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    AddPictureButton(&gTextScreenMenu, ID_GO_ON, screen.captionX, 422, gScreenShapes,
                     FRAME_CAPTION_BUTTON, "%s", screen.caption);
    if (screen.withExit)
        AddPictureButton(&gTextScreenMenu, MENU_ESCAPE, 294, 436, gScreenShapes,
                         FRAME_CAPTION_BUTTON, "%s", "Exit");
    SetTextFont(gTextFont);
    // A missing sheet is reported only once the page and its buttons are drawn, so it does not
    // stop the text from being shown.
    if (!sheet) ShowMissingScreenFile("battle.shp", 0);
    ResetTextColours();
    PresentScreen();
    return next;
}

// Gives true for the go-on button and for a text file that is missing, and escGives for Esc or
// Exit. Clicks are cleared on entry and again on leaving, so a click meant for one screen does not
// act on the next.
bool RunTextScreen(const TextScreenRec& screen) {
    StopPaletteCycling();
    ClearMouseClicks();
    gPendingClick = 0;
    int32_t starts[TEXT_SCREEN_PAGES] = {0};
    int page = 0;
    int32_t next = DrawTextScreen(screen, 0, 0);
    bool result = true;
    // Without a text there is no page to wait on: the loop is skipped and the result stays true.
    if (next != TEXT_PAGE_NO_FILE) {
        for (;;) {
            SalPumpMessages();
            Sleep(5);
            const int16_t id = PollMenus(1);
            UpdateStatusLine(0, 0);
            if (id == ID_GO_ON) break;
            if (id == MENU_ESCAPE) {
                result = screen.escGives;
                break;
            }
            // Going back redraws from the kept start, and next is set afresh from that page. With
            // starts 0, 900 and 1700, going back from page 2 draws from 900 and gets 1700 as next
            // again.
            if (id == ID_PREVIOUS_PAGE && page > 0) {
                --page;
                next = DrawTextScreen(screen, starts[page], page);
            } else if (id == ID_NEXT_PAGE && HasMore(next) && page < TEXT_SCREEN_PAGES - 1) {
                starts[++page] = next;
                next = DrawTextScreen(screen, starts[page], page);
            }
            PresentScreen();
        }
    }
    CloseMenu(&gTextScreenMenu);
    ClearMouseClicks();
    gPendingClick = 0;
    return result;
}

} // namespace

// A number outside 1001 to 1005 has no text and counts as going on. False comes only from Esc.
bool ShowBriefingText(int text) {
    if (text < 1001 || text > 1005) return true;
    TextScreenRec screen{};
    std::snprintf(screen.path, sizeof screen.path, "scenarios/%s.txt", kResultTexts[text - 1001]);
    screen.x0 = 40;
    screen.y0 = 80;
    screen.x1 = 600;
    screen.y1 = 450;
    screen.caption = "Go On";
    screen.captionX = 150;
    screen.escGives = false;
    return RunTextScreen(screen);
}

// out must hold 64 bytes. Kind 1, battle 2 and part 0 give "campaigns/campABin.txt"; 0 or 27 as
// kind or battle falls outside A to Z and leaves out empty.
bool MakeCampaignTextName(char* out, int kind, int battle, int part) {
    out[0] = '\0';
    // A kind or battle past the alphabet would put a byte that is no letter into the name.
    const int kindLetter = 64 + kind, battleLetter = 64 + battle;
    if (kindLetter < 'A' || kindLetter > 'Z' || battleLetter < 'A' || battleLetter > 'Z')
        return false;
    if (part < 0 || part > 3) return false;
    std::snprintf(out, 64, "campaigns/camp%c%c%s.txt", kindLetter, battleLetter,
                  kCampaignParts[part]);
    return true;
}

bool ShowCampaignText(int kind, int battle, int part, const char* caption, int withExit) {
    TextScreenRec screen{};
    screen.withExit = withExit != 0;
    // With an Exit button, Esc means leaving and gives false; without one it does the same as
    // going on and gives true.
    screen.escGives = !screen.withExit;
    if (!MakeCampaignTextName(screen.path, kind, battle, part)) return screen.escGives;
    // Checked before anything is drawn, so an absent or empty text leaves the current screen
    // alone. The answer is then that of Esc: false with Exit, true without.
    if (GetDataFileSize(screen.path) <= 0) return screen.escGives;
    screen.campaign = true;
    screen.x0 = 480;
    screen.y0 = 40;
    screen.x1 = 600;
    screen.y1 = 450;
    screen.caption = caption ? caption : "";
    screen.captionX = 294;
    return RunTextScreen(screen);
}
