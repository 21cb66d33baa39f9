// Save lists and loaders (see save_lists.h). The list screens share one pattern: 25 slots a
// page with their titles, PREVIOUS, NEXT and EXIT, and three scenes of the phase menus' table.
#include "gamedata/save_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/battle_driver.h"
#include "battle/phase_menus.h"
#include "frontend/side_styles.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/save_check.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/error_box.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"
#include "shell/waits.h"

namespace {

constexpr int ROWS = 25;
constexpr int ID_PREVIOUS = 100, ID_NEXT = 101, ID_EXIT = MENU_ESCAPE;
constexpr int TITLE_EDIT_LIMIT = 34;  // a title is cut to this before editing
constexpr int TITLE_INPUT_BYTES = 33; // at most 32 characters typed

struct ListScreenRec {
    const char* title;
    int titleX;
    int lastTop;          // NEXT shown while top is below it
    const char* previous; // captions and x of the three buttons at y 423
    int previousX;
    const char* next;
    int nextX;
    const char* exit;
    int exitX;
    void (*readTitle)(int slot, char* out);
};

ButtonMenuRec gListMenu;

// A kind of title file and its buffer.
struct TitleKindRec {
    char* buffer;
    void (*read)(int slot);
    void (*write)(int slot);
};
const TitleKindRec kMapTitles = {gMapComment, ReadMapComment, WriteMapComment};
const TitleKindRec kScenarioTitles = {gScenarioComment, ReadScenarioComment, WriteScenarioComment};
const TitleKindRec kTournamentTitles = {gTournamentComment, ReadTournamentComment,
                                        WriteTournamentComment};

template <const TitleKindRec& K> void ReadTitleOf(int slot, char* out) {
    K.read(slot);
    std::memcpy(out, K.buffer, SAVE_TITLE_BYTES);
}

// The blocks of a saved game: the full list and the recorder's, and for a PBEM game its own.
void SavedGameBlockList(int32_t* list, int pbem) {
    std::memcpy(list, gFullSaveBlockList, sizeof(int32_t) * SAVE_BLOCK_ROWS);
    for (int32_t id : {48, 49, 50}) AddSaveBlockId(id, list);
    if (pbem) {
        AddSaveBlockId(55, list);
        AddSaveBlockId(58, list);
    }
}

void GameTitle(int slot, char* out, int pbem) {
    ReadSaveComment(slot, pbem);
    std::memcpy(out, gSaveComment, SAVE_TITLE_BYTES);
    if (pbem && !out[0] && PbemGameFileExists(slot))
        std::snprintf(out, SAVE_TITLE_BYTES, "%s", UNTITLED_PBEM_TITLE);
}

// Every list screen's redraw begins so: the panes, the menu, the sheet, the background and the
// screen's title; the hourglass shows while the rows' titles are read. The layout offsets.
void BeginListScreen(const char* title, int titleX, int titleY, int* dx, int* dy) {
    DefineScreenPanes(dx, dy);
    ActivateMenu(&gListMenu);
    LoadButtonShapes("BATTLE.SHP");
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD.SHP");
    // The menu takes the current pane: the full screen's, so its buttons are drawn on it.
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gListMenu, 0, 0, -1, "");
    gTextBackColour = -1;
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(titleX, titleY, "%s", title);
    SetTextFont(gTextFont);
    SetCursorKind(CURSOR_HOURGLASS);
}

void DrawList(const ListScreenRec& screen, int top, int pictureRow) {
    int dx = 0, dy = 0;
    BeginListScreen(screen.title, screen.titleX, 45, &dx, &dy);
    char title[SAVE_TITLE_BYTES];
    for (int i = 0; i < ROWS; ++i) {
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
        PrintTextAt(300, 70 + 14 * i, "%3.3d", top + i);
        screen.readTitle(top + i, title);
        AddPictureButton(&gListMenu, i + 2, 333, 70 + 14 * i, gMenuButtonShapes, 10, "%s",
                         title[0] ? title : "-- Empty --");
    }
    SetCursorKind(CURSOR_ARROW);
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    if (top > 0)
        AddPictureButton(&gListMenu, ID_PREVIOUS, screen.previousX, 423, gScreenShapes, 253, "%s",
                         screen.previous);
    if (top < screen.lastTop)
        AddPictureButton(&gListMenu, ID_NEXT, screen.nextX, 423, gScreenShapes, 253, "%s",
                         screen.next);
    AddPictureButton(&gListMenu, ID_EXIT, screen.exitX, 423, gScreenShapes, 253, "%s", screen.exit);
    SetTextFont(gTextFont);
    ShowPicturePanel(gPhaseMenuPictures[pictureRow][1], 80 + dx, 130 + dy);
    ShowPicturePanel(gPhaseMenuPictures[pictureRow][2], 80 + dx, 225 + dy);
    ShowPicturePanel(gPhaseMenuPictures[pictureRow][0], 80 + dx, 320 + dy);
    ResetTextColours();
    PresentScreen();
}

// The name input of a save, starting from title (cut to what the input takes); true with a title
// to save under. Esc empties it.
bool AskForTitle(const char* prompt, char* title) {
    if (std::strlen(title) >= TITLE_INPUT_BYTES) title[TITLE_INPUT_BYTES - 1] = '\0';
    gCurrentTextPane = PANE_SLOT_FULL;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    PrintTextAt(73, 70, "%s", prompt);
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    const int slot = AllocPaneSlot(50 + dx, 90 + dy, 270 + dx, 120 + dy);
    if (slot < 0) return false;
    VfxWipePane(gPanes[slot], PALETTE_FRAME);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = slot;
    InputText(slot, title, 0, TITLE_INPUT_BYTES, 4, 4);
    RestoreTextState(saved);
    FreePaneSlot(slot);
    return title[0] != '\0';
}

// The save steps on a picked row; true when the game was saved.
bool SaveIntoSlot(int slot, int pbem) {
    ReadSaveComment(slot, pbem);
    char generated[SAVE_TITLE_BYTES];
    FormatSaveSlotTitle(generated, gSpecialBattle ? "(S)" : "");
    char title[SAVE_TITLE_BYTES] = {};
    const size_t n = std::strlen(gSaveComment);
    if (n == 0 || gSaveComment[n - 1] == GENERATED_TITLE_MARK)
        std::memcpy(title, generated, sizeof title);
    else
        std::memcpy(title, gSaveComment, sizeof title);
    title[TITLE_EDIT_LIMIT] = '\0';
    if (!AskForTitle("INPUT A NAME FOR YOUR SAVE FILE\n", title)) return false;
    gPbemSlot = slot;
    int32_t list[SAVE_BLOCK_ROWS];
    SavedGameBlockList(list, pbem);
    if (pbem) UpdatePbemLedger(slot, 0, 0, 0, -1);
    if (!WriteSaveFile(pbem ? SAVE_KIND_PBEM : SAVE_KIND_GAME, slot, 0, list)) {
        ShowSaveFailure();
        return false;
    }
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::memcpy(gSaveComment, title, std::strlen(title));
    WriteSaveComment(slot, pbem);
    return true;
}

// The common loop: pages, rows and EXIT; act(slot) true closes the screen.
template <class Act> void RunListScreen(const ListScreenRec& screen, Act act) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    ClearMouseClicks();
    gPendingClick = 0;
    ReseedRandomFromClock();
    int row = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    int top = 0;
    DrawList(screen, top, row);
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == ID_EXIT) break;
        if (id == ID_PREVIOUS || id == ID_NEXT) {
            top += id == ID_NEXT ? ROWS : -ROWS;
            if (top < 0) top = 0;
            if (top > screen.lastTop) top = screen.lastTop;
            row = RandomBelow(PHASE_MENU_PICTURE_ROWS);
            DrawList(screen, top, row);
        } else if (id >= 2 && id < 2 + ROWS) {
            if (act(top + id - 2)) break;
            DrawList(screen, top, row);
        }
        PresentScreen();
    }
    CloseMenu(&gListMenu);
    ClearMouseClicks();
    gPendingClick = 0;
}

} // namespace

bool RunSaveGameListScreen(int pbem) {
    const ListScreenRec screen = {
        pbem ? "PBEM GAME LIST" : "SAVE GAME LIST",
        396,
        pbem ? 225 : 975,
        "PREVIOUS",
        333,
        "NEXT",
        470,
        "EXIT",
        95,
        pbem ? [](int slot, char* out) { GameTitle(slot, out, 1); }
             : [](int slot, char* out) { GameTitle(slot, out, 0); },
    };
    bool saved = false;
    RunListScreen(screen, [pbem, &saved](int slot) { return saved = SaveIntoSlot(slot, pbem); });
    return saved;
}

bool RunLoadMapListScreen() {
    const ListScreenRec screen = {
        "LOAD MAP LIST ", 400, 975,    "Previous", 333,
        "Next",           470, "Exit", 110,        ReadTitleOf<kMapTitles>,
    };
    bool loaded = false;
    RunListScreen(screen, [&loaded](int slot) {
        loaded = ReadSaveFile(SAVE_KIND_MAP, slot, 0, gMapLoadBlockList) != 0;
        if (!loaded) ShowLoadFailureBox();
        return true;
    });
    return loaded;
}

namespace {

// The save list of a kind saved under a typed title: the scenario and tournament lists draw the
// plain background when they open and when they close.
template <class Act> void RunPlainListScreen(const ListScreenRec& screen, Act act) {
    DrawBackground(PALETTE_BLACK);
    RunListScreen(screen, act);
    DrawBackground(PALETTE_BLACK);
}

} // namespace

namespace {

enum class NamedSave { Cancelled, Failed, Saved };

// A save under a typed title: the input starts from the slot's title ("Map N" style from
// emptyFormat when there is none), then the check (null: none), the write, and only after a good
// write the title file.
NamedSave SaveUnderTitle(const TitleKindRec& titles, int slot, const char* prompt, int kind,
                         const int32_t* list, const char* emptyFormat, bool (*check)()) {
    titles.read(slot);
    char title[SAVE_TITLE_BYTES];
    std::memcpy(title, titles.buffer, sizeof title);
    if (!title[0] && emptyFormat) std::snprintf(title, sizeof title, emptyFormat, slot);
    if (!AskForTitle(prompt, title)) return NamedSave::Cancelled;
    if (check && !check()) return NamedSave::Cancelled;
    // Checked as a load would check it: no file the loader refuses is written.
    if (!WriteCheckedSaveFile(kind, slot, 0, list)) {
        ShowSaveFailure();
        return NamedSave::Failed;
    }
    std::memset(titles.buffer, 0, SAVE_TITLE_BYTES);
    std::memcpy(titles.buffer, title, std::strlen(title));
    titles.write(slot);
    return NamedSave::Saved;
}

} // namespace

static bool gMapListSaved = false; // the SAVE MAP LIST under way wrote a map

bool RunSaveMapListScreen() {
    const ListScreenRec screen = {
        "SAVE MAP LIST", 400, 975,    "PREVIOUS", 333,
        "NEXT",          470, "EXIT", 95,         ReadTitleOf<kMapTitles>,
    };
    gMapListSaved = false;
    RunListScreen(screen, [](int slot) {
        const bool saved =
            SaveUnderTitle(kMapTitles, slot, "INPUT A NAME FOR YOUR MAP FILE\n", SAVE_KIND_MAP,
                           gMapSaveBlockList, "Map %d", nullptr) == NamedSave::Saved;
        if (saved) gMapListSaved = true;
        return saved;
    });
    return gMapListSaved;
}

void RunScenarioSaveListScreen() {
    const ListScreenRec screen = {
        "SCENARIO SAVE LIST",         380, 975, "PREVIOUS", 333, "NEXT", 196, "EXIT", 470,
        ReadTitleOf<kScenarioTitles>,
    };
    RunPlainListScreen(screen, [](int slot) {
        return SaveUnderTitle(kScenarioTitles, slot, "INPUT A NAME FOR YOUR SCENARIO\n",
                              SAVE_KIND_SCENARIO, nullptr, nullptr, nullptr) == NamedSave::Saved;
    });
}

void RunTournamentSaveListScreen() {
    const ListScreenRec screen = {
        "TOURNAMENT SCENARIO SAVE LIST", 320, 975, "PREVIOUS", 333, "NEXT", 196, "EXIT", 470,
        ReadTitleOf<kTournamentTitles>,
    };
    RunPlainListScreen(screen, [](int slot) {
        const NamedSave result =
            SaveUnderTitle(kTournamentTitles, slot, "INPUT A NAME FOR YOUR SCENARIO\n",
                           SAVE_KIND_TOURNAMENT, nullptr, nullptr, AskTournamentPassword);
        if (result == NamedSave::Failed) DrawBackground(PALETTE_BLACK);
        if (result != NamedSave::Saved) return false;
        const TextStateRec saved = SaveTextState();
        gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
        gTextBackColour = PALETTE_PROMPT_BACK;
        PrintTextAt(16, 1, "Tourney Saved OK!");
        PresentScreen();
        Sleep(2);
        RestoreTextState(saved);
        return true;
    });
}

namespace {

constexpr int16_t ID_ROW = 500, ID_LOAD = 800, ID_BEGINNING = 700, ID_MORE = 701;

// The scenario list's state: the page of rows, the selection and the briefing page shown.
struct ScenarioListRec {
    int top;
    int selected; // slot, -1 none
    int32_t textStart;
    int32_t textNext;
};

void DrawScenarioList(ScenarioListRec* list) {
    int dx = 0, dy = 0;
    BeginListScreen("SCENARIO LIST", 407, 40, &dx, &dy);
    for (int i = 0; i < ROWS; ++i) {
        const int slot = list->top + i;
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
        PrintTextAt(300, 60 + 14 * i, "%3.3d", slot);
        ReadScenarioComment(slot);
        AddPictureButton(&gListMenu, ID_ROW + i, 333, 60 + 14 * i, gMenuButtonShapes, 10, "%s",
                         gScenarioComment[0] ? gScenarioComment : "-- Empty --");
        if (slot == list->selected) SetButtonState(&gListMenu, ID_ROW + i, BUTTON_PRESSED);
    }
    SetCursorKind(CURSOR_ARROW);
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    if (list->top > 0)
        AddPictureButton(&gListMenu, ID_PREVIOUS, 287, 413, gScreenShapes, 253, "PREVIOUS");
    if (list->top < 975)
        AddPictureButton(&gListMenu, ID_NEXT, 168, 413, gScreenShapes, 253, "NEXT");
    AddPictureButton(&gListMenu, ID_EXIT, 470, 413, gScreenShapes, 253, "EXIT");
    AddPictureButton(&gListMenu, ID_LOAD, 42, 413, gScreenShapes, 253, "LOAD");
    if (list->selected >= 0) {
        char path[40];
        std::snprintf(path, sizeof path, "scenarios/qvscn%3.3d.txt", list->selected);
        SetTextFont(gTextFont);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
        list->textNext =
            ShowTextFile(path, 42 + dx, 60 + dy, 280 + dx, 375 + dy, 0, list->textStart);
        SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
        if (list->textStart > 0 && list->textNext >= TEXT_PAGE_END) {
            AddPictureButton(&gListMenu, ID_BEGINNING, 168, 380, gScreenShapes, 253, "BEGINNING");
            SetButtonHelp(ID_BEGINNING, "Show text from the start");
        }
        if (list->textNext > 0 && list->textNext < TEXT_PAGE_END) {
            AddPictureButton(&gListMenu, ID_MORE, 42, 380, gScreenShapes, 253, "MORE");
            SetButtonHelp(ID_MORE, "Show more text");
        }
    }
    SetTextFont(gTextFont);
    ResetTextColours();
    PresentScreen();
}

} // namespace

bool RunScenarioListScreen(int* slot) {
    *slot = -1;
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    ClearMouseClicks();
    gPendingClick = 0;
    DrawBackground(PALETTE_BLACK);
    ScenarioListRec list = {0, -1, 0, TEXT_PAGE_NO_FILE};
    DrawScenarioList(&list);
    bool loaded = false;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == ID_EXIT) break;
        if (id == ID_LOAD) {
            if (list.selected < 0) continue;
            if (LoadScenario(list.selected)) {
                *slot = list.selected;
                loaded = true;
                break;
            }
        } else if (id == ID_PREVIOUS || id == ID_NEXT) {
            list.top += id == ID_NEXT ? ROWS : -ROWS;
            if (list.top < 0) list.top = 0;
            if (list.top > 975) list.top = 975;
            list.selected = -1;
        } else if (id >= ID_ROW && id < ID_ROW + ROWS) {
            list.selected = list.top + id - ID_ROW;
            list.textStart = 0;
        } else if (id == ID_BEGINNING) {
            list.textStart = 0;
        } else if (id == ID_MORE && list.textNext > 0 && list.textNext < TEXT_PAGE_END) {
            list.textStart = list.textNext;
        }
        if (id > 0) DrawScenarioList(&list);
        PresentScreen();
    }
    CloseMenu(&gListMenu);
    ClearMouseClicks();
    gPendingClick = 0;
    DrawBackground(PALETTE_BLACK);
    return loaded;
}

namespace {

constexpr int FAILURE_BOX_WIDTH = 400, FAILURE_BOX_LINE = 13, FAILURE_BOX_LINES = 8;

// The words of text in lines of at most width pixels; a word too long for a line (a path) is
// broken where it must be. At most FAILURE_BOX_LINES lines; the last one ends the text.
int WrapText(const char* text, int width, char (*lines)[SAVE_FAULT_SIZE]) {
    int count = 0;
    const char* at = text;
    while (*at && count < FAILURE_BOX_LINES) {
        while (*at == ' ') ++at;
        char* line = lines[count++];
        size_t n = 0, lastBreak = 0;
        const char* resume = at;
        while (at[n]) {
            line[n] = at[n];
            line[n + 1] = 0;
            if (n > 0 && TextPixelWidth(line) > width) {
                line[lastBreak > 0 ? lastBreak : n] = 0;
                resume = at + (lastBreak > 0 ? lastBreak : n);
                break;
            }
            if (at[n] == ' ') lastBreak = n;
            resume = at + ++n;
        }
        at = resume;
    }
    return count;
}

} // namespace

void ShowLoadFailureBox() {
    static char lines[FAILURE_BOX_LINES][SAVE_FAULT_SIZE];
    std::memset(lines, 0, sizeof lines);
    const TextStateRec saved = SaveTextState();
    const int count = WrapText(gSaveFault, FAILURE_BOX_WIDTH - 8, lines);
    const int height = 15 + FAILURE_BOX_LINE * count + 2;
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    const int x0 = 320 - FAILURE_BOX_WIDTH / 2 + dx, y0 = 41 + dy;
    const int slot = AllocPaneSlot(x0, y0, x0 + FAILURE_BOX_WIDTH, y0 + height);
    if (slot < 0) {
        RestoreTextState(saved);
        return;
    }
    VfxPane pane = gPanes[slot];
    VfxWipePane(pane, PALETTE_FRAME);
    for (int x = 0; x < FAILURE_BOX_WIDTH; ++x) {
        VfxWritePixel(pane, x, 0, PALETTE_ALERT);
        VfxWritePixel(pane, x, height - 1, PALETTE_ALERT);
    }
    for (int y = 0; y < height; ++y) {
        VfxWritePixel(pane, 0, y, PALETTE_ALERT);
        VfxWritePixel(pane, FAILURE_BOX_WIDTH - 1, y, PALETTE_ALERT);
    }
    gCurrentTextPane = slot;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_BLACK;
    PrintTextCentred(0, 0, FAILURE_BOX_WIDTH, 14, "Save game failed to load !!!\n");
    // The whole fault, the file first: a player sees which file and what is wrong with it.
    for (int i = 0; i < count; ++i)
        PrintTextCentred(0, 14 + FAILURE_BOX_LINE * i, FAILURE_BOX_WIDTH,
                         14 + FAILURE_BOX_LINE * (i + 1), "%s", lines[i]);
    PumpAndPresentPane(slot);
    PresentScreen();
    DelayMsOrKey(1000);
    RestoreTextState(saved);
    FreePaneSlot(slot);
}

void ShowSaveFailure() {
    // A save the container refused during an e-mail game has said so on the side bar.
    if (!gSaveFault[0]) return;
    char text[SAVE_FAULT_SIZE + 80];
    std::snprintf(text, sizeof text, "%s\n\nNothing was saved: the file that was there is kept.",
                  gSaveFault);
    ShowErrorBox("Save failed", text);
}

namespace {

// The loaders' common steps: the read, the failure box or the side styles.
bool LoadGameFile(int kind, int slot, const int32_t* list) {
    if (!ReadSaveFile(kind, slot, 0, list)) {
        ShowLoadFailureBox();
        return false;
    }
    DeriveSideStyles();
    return true;
}

} // namespace

bool LoadSavedGame(int slot, int pbem) {
    ReseedRandomFromClock();
    int32_t list[SAVE_BLOCK_ROWS];
    SavedGameBlockList(list, pbem);
    return LoadGameFile(pbem ? SAVE_KIND_PBEM : SAVE_KIND_GAME, slot, list);
}

bool LoadScenario(int slot) {
    return LoadGameFile(SAVE_KIND_SCENARIO, slot, nullptr);
}

bool LoadTournamentGame(int slot) {
    return LoadGameFile(SAVE_KIND_TOURNAMENT, slot, nullptr);
}
