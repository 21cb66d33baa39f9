// The two paging screens share one loop: build the screen (background, title, page, buttons)
// when a redraw is due, then poll the menu and the status line until a choice.
#include "shell/help_screens.h"

#include <cstdio>
#include <cstring>

#include "gamedata/data_paths.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"

namespace {

constexpr int16_t ID_HELP_SECTION = 100; // 100..105: the help kinds 0..5
constexpr int16_t ID_BEGINNING = 700, ID_MORE = 701, ID_PREVIOUS = 702, ID_EXIT = 999;
constexpr int FRAME_PAGE_BUTTON = 253, FRAME_SIDE_BUTTON = 8;

struct HelpKindRec {
    const char* title;
    int16_t titleX;
};
constexpr HelpKindRec kHelpKinds[HELP_KIND_COUNT] = {
    {"KORVAN HELP", 477},     {"PBEM HELP", 477},   {"GAME HELP", 477},
    {"DEPLOYMENT HELP", 450}, {"EDITOR HELP", 472}, {"MAP GENERATOR HELP", 436},
};

// The section buttons, top to bottom, and the help kind each shows.
struct SectionButtonRec {
    int16_t kind;
    const char* caption;
    int16_t y;
    const char* help;
};
constexpr SectionButtonRec kSections[] = {
    {0, "MAIN HELP", 75, "Goto the main KORVAN help item"},
    {2, "GAME HELP", 115, "Read help on game play procedures"},
    {3, "DEPLOY HELP", 155, "Read help on deployment"},
    {4, "EDITOR HELP", 195, "Read help on scenario editor"},
    {1, "PBEM HELP", 235, "Read help on PBEM procedures"},
    {5, "MAPGEN HELP", 275, "Read help on The Random Map generator"},
};

constexpr const char* kHelpBeginning = "Show text from the start";
constexpr const char* kHelpPrevious = "Go back to the last page of text";
constexpr const char* kHelpMore = "Show more text";

// One paging screen: its file, background, page rectangle and fonts, and how it places its
// buttons once the page is laid out.
struct PagerScreenRec {
    char path[64];
    const char* background;
    int pageBottom;        // y1 of the page in the 640 x 480 layout
    const uint8_t* font;   // page text
    bool placePanesAlways; // the panes are placed again on every redraw
    int kind;              // help screens: the kind shown
};

ButtonMenuRec gPagerMenu;

void AddPagerButton(int id, int x, int y, int frame, MenuHook scheme, const char* caption,
                    const char* help) {
    gButtonStyle = {1, 0, 1, 1, 0, 0, scheme};
    AddPictureButton(&gPagerMenu, id, x, y, gScreenShapes, frame, "%s", caption);
    gButtonStyle.on = 0;
    SetButtonHelp(id, "%s", help);
}

bool HasNextPage(int32_t next) {
    return next >= 0 && next < TEXT_PAGE_END;
}

// A page button of a screen: shown when the page allows it (BEGINNING and PREVIOUS past the
// first page, MORE before the last), every other button always.
struct PagerButtonRec {
    int16_t id, x, y, frame;
    MenuHook scheme;
    const char* caption;
    const char* help;
};
constexpr PagerButtonRec kHelpButtons[] = {
    {ID_BEGINNING, 55, 420, FRAME_PAGE_BUTTON, ApplyColourScheme1, "BEGINNING", kHelpBeginning},
    {ID_PREVIOUS, 185, 420, FRAME_PAGE_BUTTON, ApplyColourScheme1, "PREVIOUS", kHelpPrevious},
    {ID_MORE, 315, 420, FRAME_PAGE_BUTTON, ApplyColourScheme1, "MORE", kHelpMore},
};
constexpr PagerButtonRec kHelpExit = {
    ID_EXIT, 450, 420, FRAME_SIDE_BUTTON, ApplyColourScheme4, "EXIT", "Exit the help screen"};
constexpr PagerButtonRec kFormationButtons[] = {
    {ID_BEGINNING, 450, 110, FRAME_SIDE_BUTTON, ApplyColourScheme3, "BEGINNING", kHelpBeginning},
    {ID_PREVIOUS, 450, 145, FRAME_SIDE_BUTTON, ApplyColourScheme2, "PREVIOUS", kHelpPrevious},
    {ID_MORE, 450, 75, FRAME_SIDE_BUTTON, ApplyColourScheme2, "MORE", kHelpMore},
    {ID_EXIT, 450, 40, FRAME_SIDE_BUTTON, ApplyColourScheme4, "EXIT",
     "Exit the formation information screen"},
};

void AddPagerButtons(const PagerButtonRec* buttons, int count, int32_t start, int32_t next) {
    for (int i = 0; i < count; i++) {
        const PagerButtonRec& b = buttons[i];
        if ((b.id == ID_BEGINNING || b.id == ID_PREVIOUS) && start <= 0) continue;
        if (b.id == ID_MORE && !HasNextPage(next)) continue;
        AddPagerButton(b.id, b.x, b.y, b.frame, b.scheme, b.caption, b.help);
    }
}

void DrawHelpButtons(int32_t start, int32_t next) {
    AddPagerButtons(kHelpButtons, 3, start, next);
    for (const SectionButtonRec& s : kSections)
        AddPagerButton(ID_HELP_SECTION + s.kind, 450, s.y, FRAME_SIDE_BUTTON, ApplyColourScheme1,
                       s.caption, s.help);
    AddPagerButtons(&kHelpExit, 1, start, next);
}

void DrawFormationButtons(int32_t start, int32_t next) {
    AddPagerButtons(kFormationButtons, 4, start, next);
}

void SetHelpKind(PagerScreenRec* screen, int kind) {
    screen->kind = kind >= 0 && kind < HELP_KIND_COUNT ? kind : 0;
    std::snprintf(screen->path, sizeof screen->path, "game data/text/help%.3d.txt", screen->kind);
}

// Background, status line, title, page and buttons; the start of the next page.
int32_t DrawPagerScreen(const PagerScreenRec& screen, bool formation, PageHistoryRec* history) {
    int dx, dy;
    if (screen.placePanesAlways) DefineScreenPanes(&dx, &dy);
    GetLayoutOffsets(&dx, &dy);
    ActivateMenu(&gPagerMenu);
    // Without its background the page would be drawn over the screen before it; without the
    // button sheet it has no buttons (Esc still leaves).
    const bool background = DrawBackgroundShape(screen.background);
    if (!background) DrawBackground(PALETTE_BLACK);
    const bool buttons = LoadButtonShapes("battle.shp");
    gTextBackColour = -1;
    ClearButtonHelp();
    SetTextWindowRect(dx + 66, dy + 4, dx + 572, dy + 20);
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gPagerMenu, 110, 330, -1, "");
    UpdateStatusLine(0, 0);
    gStatusHelpId = -1;
    gStatusMouseX = -1;

    if (!formation) {
        const HelpKindRec& kind = kHelpKinds[screen.kind];
        SetTextFont(gQvFont1);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        gCurrentTextPane = PANE_SLOT_FULL;
        PrintTextAt(kind.titleX, 45, "%s", kind.title);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    }

    if (history->start < 0) ResetPageHistory(history);
    SetTextFont(screen.font);
    const int32_t next = ShowTextFile(screen.path, dx + 40, dy + 40, dx + 430,
                                      dy + screen.pageBottom, 0, history->start);
    SetTextFont(gQvFont1);
    if (formation)
        DrawFormationButtons(history->start, next);
    else
        DrawHelpButtons(history->start, next);
    if (!background) ShowMissingScreenFile(screen.background, 0);
    if (!buttons) ShowMissingScreenFile("battle.shp", 1);
    PumpAndPresentPane(PANE_SLOT_FULL);
    return next;
}

void RunPagerScreen(PagerScreenRec* screen, bool formation) {
    static PageHistoryRec history;
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    ResetPageHistory(&history);
    const int16_t savedMinWidth = gMinButtonWidth;
    if (formation) gMinButtonWidth = 100;
    bool redraw = true;
    int32_t next = TEXT_PAGE_NO_FILE;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) {
            next = DrawPagerScreen(*screen, formation, &history);
            redraw = false;
        }
        SalPumpMessages();
        Sleep(5);
        SetTextFont(gTextFont);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // Esc leaves as EXIT does: without the screen shapes there is no EXIT button to press.
        if (id == ID_EXIT || id == MENU_ESCAPE) break;
        if (!formation && id >= ID_HELP_SECTION && id < ID_HELP_SECTION + HELP_KIND_COUNT) {
            SetHelpKind(screen, id - ID_HELP_SECTION);
            ResetPageHistory(&history);
            redraw = true;
        } else if (id == ID_BEGINNING) {
            ResetPageHistory(&history);
            redraw = true;
        } else if (id == ID_MORE && HasNextPage(next)) {
            PushPageStart(&history, next);
            redraw = true;
        } else if (id == ID_PREVIOUS) {
            PopPageStart(&history);
            redraw = true;
        } else if (id > 0) {
            redraw = true;
        }
        PresentScreen();
    }
    gMinButtonWidth = savedMinWidth;
    CloseMenu(&gPagerMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
}

} // namespace

void ResetPageHistory(PageHistoryRec* history) {
    history->starts[0] = 0;
    history->index = 1;
    history->start = 0;
}

void PushPageStart(PageHistoryRec* history, int32_t next) {
    if (history->index >= PAGE_HISTORY_SIZE) {
        std::memmove(&history->starts[1], &history->starts[2],
                     sizeof(int32_t) * (PAGE_HISTORY_SIZE - 2));
        history->index = PAGE_HISTORY_SIZE - 1;
    }
    history->starts[history->index++] = history->start;
    history->start = next;
}

void PopPageStart(PageHistoryRec* history) {
    if (history->index > 1)
        history->start = history->starts[--history->index];
    else
        ResetPageHistory(history);
}

void ShowHelpPages(int kind) {
    PagerScreenRec screen{};
    screen.background = "BIGLCD5.Shp";
    screen.pageBottom = 420;
    screen.font = gQvFont9;
    SetHelpKind(&screen, kind);
    RunPagerScreen(&screen, false);
}

void ShowFormationText(int nation, int formation) {
    PagerScreenRec screen{};
    std::snprintf(screen.path, sizeof screen.path, "game data/text/ft%-.3d%-.3d.txt", nation,
                  formation);
    screen.background = "BIGLCD2.SHP";
    screen.pageBottom = 430;
    screen.font = gTextFont;
    screen.placePanesAlways = true;
    RunPagerScreen(&screen, true);
}
