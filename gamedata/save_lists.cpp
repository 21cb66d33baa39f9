// Save lists and loaders (see save_lists.h). The list screens share one pattern: 25 slots a
// page with their titles, PREVIOUS, NEXT and EXIT, and three scenes of the phase menus' table.
#include "gamedata/save_lists.h"

#include <cstdio>
#include <cstring>

#include "battle/battle_driver.h"
#include "battle/phase_menus.h"
#include "frontend/side_styles.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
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
}

void DrawList(const ListScreenRec& screen, int top, int pictureRow) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gListMenu);
    LoadButtonShapes("BATTLE.SHP");
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD.SHP");
    OpenMenu(&gListMenu, 0, 0, -1, "");
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(screen.titleX, 45, "%s", screen.title);
    SetTextFont(gTextFont);
    SetCursorKind(CURSOR_HOURGLASS);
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

// The name input of a save: true with a title to save under.
bool AskForTitle(char* title) {
    gCurrentTextPane = PANE_SLOT_FULL;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    PrintTextAt(73, 70, "INPUT A NAME FOR YOUR SAVE FILE\n");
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
    if (std::strlen(title) >= TITLE_INPUT_BYTES) title[TITLE_INPUT_BYTES - 1] = '\0';
    if (!AskForTitle(title)) return false;
    gPbemSlot = slot;
    int32_t list[SAVE_BLOCK_ROWS];
    SavedGameBlockList(list, pbem);
    if (pbem) UpdatePbemLedger(slot, 0, 0, 0, -1);
    if (!WriteSaveFile(pbem ? SAVE_KIND_PBEM : SAVE_KIND_GAME, slot, 0, list)) return false;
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

void RunSaveGameListScreen(int pbem) {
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
    RunListScreen(screen, [pbem](int slot) { return SaveIntoSlot(slot, pbem); });
}

bool RunLoadMapListScreen() {
    const ListScreenRec screen = {
        "LOAD MAP LIST ",
        400,
        975,
        "Previous",
        333,
        "Next",
        470,
        "Exit",
        110,
        [](int slot, char* out) {
            ReadMapComment(slot);
            std::memcpy(out, gMapComment, SAVE_TITLE_BYTES);
        },
    };
    bool loaded = false;
    RunListScreen(screen, [&loaded](int slot) {
        loaded = ReadSaveFile(SAVE_KIND_MAP, slot, 0, gMapLoadBlockList) != 0;
        return true;
    });
    return loaded;
}

void ShowLoadFailureBox() {
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    const int slot = AllocPaneSlot(190 + dx, 41 + dy, 450 + dx, 69 + dy);
    if (slot < 0) return;
    const TextStateRec saved = SaveTextState();
    VfxPane pane = gPanes[slot];
    VfxWipePane(pane, PALETTE_FRAME);
    for (int x = 0; x < 260; ++x) {
        VfxWritePixel(pane, x, 0, PALETTE_ALERT);
        VfxWritePixel(pane, x, 27, PALETTE_ALERT);
    }
    for (int y = 0; y < 28; ++y) {
        VfxWritePixel(pane, 0, y, PALETTE_ALERT);
        VfxWritePixel(pane, 259, y, PALETTE_ALERT);
    }
    gCurrentTextPane = slot;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_BLACK;
    PrintTextCentred(0, 0, 260, 14, "Save game failed to load !!!\n");
    PrintTextCentred(0, 13, 260, 27, "%.60s", gSaveFault);
    PumpAndPresentPane(slot);
    PresentScreen();
    DelayMsOrKey(1000);
    RestoreTextState(saved);
    FreePaneSlot(slot);
}

bool LoadSavedGame(int slot, int pbem) {
    ReseedRandomFromClock();
    int32_t list[SAVE_BLOCK_ROWS];
    SavedGameBlockList(list, pbem);
    if (!ReadSaveFile(pbem ? SAVE_KIND_PBEM : SAVE_KIND_GAME, slot, 0, list)) {
        ShowLoadFailureBox();
        return false;
    }
    DeriveSideStyles();
    return true;
}
