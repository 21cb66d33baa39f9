// hexforge's MAP EDIT hooks (see editor_map_edit.h): the two button sets of the right column, the
// editor's commands, the game's commands done its way, and the automatic save served between
// commands on the virtual clock.
#include "apps/hexforge/editor_map_edit.h"

#include <cstdio>

#include "apps/hexforge/hex_clearing.h"
#include "apps/hexforge/map_selection.h"
#include "apps/hexforge/paste_buffer.h"
#include "apps/hexforge/undo_ring.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/save_check.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "maps/generator_state.h"
#include "maps/map_edit_screen.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/text_output.h"
#include "shell/waits.h"

uint8_t gPasteOffered = 0;
uint8_t gEditorMapChanged = 0;
uint32_t gLastAutoSaveMs = 0;

namespace {

constexpr int NOTICE_COLOUR = 12, FAILURE_COLOUR = 15;
constexpr int16_t TEXT_BUTTON_X = 25, TEXT_BUTTON_FRAME = 20;

struct ColumnButtonRec {
    int16_t id, y;
    char key;
    const char* caption;
    const char* help;
};

// Below the game's Help button, in the normal set.
constexpr ColumnButtonRec kNormalColumn[] = {
    {EDITOR_SNAPSHOT, 395, ':', "Snapshot", "Save map to undo buffer  [:]"},
    {EDITOR_RESTORE, 410, '@', "Restore", "Restore User Snapshot of the map [@]"},
    {EDITOR_UNDO, 425, '{', "Undo", "Restore map from undo buffer [{]"},
    {EDITOR_REDO, 440, '}', "Redo", "Restore map from undo buffer (in opposite direction) [}]"},
    // On the second page the game's short grass answers 'l' first.
    {EDITOR_LOAD_MAP, 455, 'l', "Load Map", "Load a custom map [L] on the first page"},
    {EDITOR_SELECT, 470, 'z', "Select", "Start marking a selection area to cut or copy [Z]"},
    {EDITOR_PASTE, 485, ']', "Paste", "Paste at current X,Y [ ] ]"},
    {EDITOR_CLEAR_CURSOR, 500, ' ', "Clr Cursor", "Clear Cursor Placement (Select Only) [SPACE]"},
    {EDITOR_MAP_DAMAGE, 515, '!', "-DAMAGE", "Remove ALL damage from MAP [!]"},
    {EDITOR_MAP_GEN, 530, '\\', "Map Gen", "Go Directly to the Map Generator [\\]"},
    {EDITOR_RND_MAP, 545, '=', "Rnd Map",
     "Generate a Random Map using the current Map Loc Code [=]"},
    {EDITOR_MAP_LOC, 560, ',', "Map Loc", "Set Map Location Code, or use Map Generator [,]"},
    {EDITOR_QUICK_SAVE, 575, '~', "QuickSave", "Quick save to Auto-Save Slot 999 [~]"},
};

// Where the column does not fit between the Help button and the overview map (a screen less than
// 768 rows high), its buttons are a third page of their own, from this row down.
constexpr int16_t OWN_PAGE = 2, OWN_PAGE_TOP = 80, OWN_PAGE_STEP = 20, COLUMN_BOTTOM = 590;
constexpr int16_t ALL_BUTTON_Y_SHORT = 280;

// The selection set, in place of the terrain pages.
constexpr ColumnButtonRec kSelectionColumn[] = {
    {EDITOR_MARK, 80, 'a', "Mark", "Reset Anchor hex marker [A]"},
    {EDITOR_SET, 100, 's', "Set", "Select opposite corner of selection zone [S]"},
    {EDITOR_STOP, 120, 'q', "Stop", "Quit Selecting a zone [Q]"},
    {EDITOR_COPY, 160, 'c', "COPY", "COPY selection to the paste buffer [C]"},
    {EDITOR_CUT, 180, 'v', "CUT", "CUT selection to the paste buffer [V]"},
    {EDITOR_ZAP, 220, 'z', "ZAP", "Clear ALL Terrain from selection [Z]"},
    {EDITOR_ZONE_DAMAGE, 240, 'p', "-DAMAGE", "Clear all DAMAGE from selection [P]"},
    {EDITOR_ALL, 400, 'u', "ALL", "Select the entire Map [U]"},
};

bool ColumnButtonShown(int16_t id) {
    switch (id) {
    case EDITOR_RESTORE:
        return gUserSnapshot.taken == 1;
    case EDITOR_PASTE:
        return gPasteOffered == 1;
    case EDITOR_COPY:
    case EDITOR_CUT:
    case EDITOR_ZAP:
    case EDITOR_ZONE_DAMAGE:
        return gSelection.zoneComplete == 1;
    default:
        return true;
    }
}

bool ColumnFitsBelowHelp() {
    const PaneRectRec& column = gPaneRects[PANE_SLOT_SIDEBAR];
    const PaneRectRec& overview = gPaneRects[PANE_SLOT_OVERVIEW];
    return column.y0 + COLUMN_BOTTOM <= overview.y0;
}

void AddTextButton(ButtonMenuRec* menu, const ColumnButtonRec& b, int y) {
    if (!ColumnButtonShown(b.id)) return;
    AddPictureButtonHotkey(menu, b.id, TEXT_BUTTON_X, y, gMenuButtonShapes, TEXT_BUTTON_FRAME,
                           b.key, "%s", b.caption);
    SetButtonHelp(b.id, "%s", b.help);
}

// The message bar wiped to colour, the text at (x, y), presented, then a wait.
void SayOnBar(const char* text, int x, int y, int colour, uint32_t ms) {
    ShowTextOnMessageBar(text, x, y, colour);
    if (ms) DelayMs(ms);
}

// The failure on the message bar with what went wrong below it (the file named), for 5 s.
void SayFailure(const char* text, const char* fault) {
    ShowTextOnMessageBar(text, 2, 2, FAILURE_COLOUR);
    if (fault && fault[0]) {
        const TextStateRec saved = SaveTextState();
        gCurrentTextPane = PANE_SLOT_MESSAGE;
        gTextBackColour = -1;
        PrintTextAt(2, 12, "%.100s", fault);
        PumpAndPresent();
        RestoreTextState(saved);
    }
    DelayMs(5000);
}

bool Confirm(const char* question) {
    return AskOnMessageBar(question, 3, 3, NOTICE_COLOUR) == 'y';
}

void Changed() {
    PushUndoSlot();
    gEditorMapChanged = 1;
}

void Entry(MapEditStateRec&) {
    gLastAutoSaveMs = timeGetTime();
    ResetSelection();
    PushUndoSlot();
}

void BeforeChange(MapEditStateRec&) {
    Changed();
}

bool OfferButton(const MapEditStateRec& s, int16_t id, bool shown) {
    if (id == MAP_EDIT_GENERATOR || id == MAP_EDIT_REGION) return false;
    // The fill and its range stand on the second page as on the first.
    if ((id == MAP_EDIT_FILL || id == MAP_EDIT_FILL_RANGE) && s.page == 1) return true;
    return shown;
}

bool BuildColumn(MapEditStateRec& s, ButtonMenuRec* menu) {
    if (gSelection.anchorSet) {
        AddMapEditButton(s, menu, MAP_EDIT_ZOOM_IN);
        AddMapEditButton(s, menu, MAP_EDIT_ZOOM_OUT);
        const bool fits = ColumnFitsBelowHelp();
        for (const ColumnButtonRec& b : kSelectionColumn)
            AddTextButton(menu, b, b.id == EDITOR_ALL && !fits ? ALL_BUTTON_Y_SHORT : b.y);
        return true;
    }
    if (s.page != OWN_PAGE) return false;
    for (int16_t id : {MAP_EDIT_ZOOM_IN, MAP_EDIT_ZOOM_OUT, MAP_EDIT_SAVE, MAP_EDIT_QUIT,
                       MAP_EDIT_NEXT_PAGE, MAP_EDIT_HELP})
        AddMapEditButton(s, menu, id);
    int y = OWN_PAGE_TOP;
    for (const ColumnButtonRec& b : kNormalColumn) {
        if (!ColumnButtonShown(b.id)) continue;
        AddTextButton(menu, b, y);
        y += OWN_PAGE_STEP;
    }
    return true;
}

void AddButtons(MapEditStateRec&, ButtonMenuRec* menu) {
    if (!ColumnFitsBelowHelp()) return;
    for (const ColumnButtonRec& b : kNormalColumn) AddTextButton(menu, b, b.y);
}

bool ArrowKeyPending() {
    return gArrowLeft || gArrowUp || gArrowRight || gArrowDown;
}

int16_t PreDispatch(MapEditStateRec&, int16_t command) {
    const uint32_t now = timeGetTime();
    if (command <= 1 && now - gLastAutoSaveMs >= AUTO_SAVE_INTERVAL_MS) {
        command = EDITOR_QUICK_SAVE;
        gLastAutoSaveMs = now;
    }
    // The arrow keys scroll the map this round; a command that came with them is dropped.
    if (ArrowKeyPending() && command > 1) return MENU_NONE;
    return command;
}

void Paste() {
    ClearHexHighlights();
    gBlock[HexIndex(gCursorX, gCursorY)].mark = 1;
    CentreViewOnHex(gCursorX, gCursorY, 1, 2);
    const bool yes = AskOnMessageBar("Paste here? [Y/N]", 2, 2, PALETTE_BLACK) == 'y';
    if (yes) {
        ClearHexHighlights();
        Changed();
        PasteBufferAt(gCursorX, gCursorY);
        ScrollViewToCursorTight();
        RequestFullRedraw();
    }
    WipeMessageBar();
    ClearHexHighlights();
}

// A zone or map clearing after its question: the undo state first, then the selection ends.
void ClearAfterYes(const char* question, void (*clear)()) {
    if (!Confirm(question)) {
        WipeMessageBar();
        return;
    }
    ClearHexHighlights();
    Changed();
    clear();
    ClearHexHighlights();
    ResetSelection();
    WipeMessageBar();
}

void LoadMap() {
    StopPaletteCycling();
    // The ring keeps the map as it was, so that a load can be undone.
    PushUndoSlot();
    if (RunLoadMapListScreen()) {
        RequestFullRedraw();
        gShowMapText = 1;
        gUrbanisationRequest = 0;
        gEditorMapChanged = 0;
    }
}

void SaveMap() {
    if (RunSaveMapListScreen()) gEditorMapChanged = 0;
}

bool Command(MapEditStateRec& s, int16_t id) {
    s.rebuild = 1;
    switch (id) {
    case EDITOR_SNAPSHOT:
        SaveUserSnapshot();
        return true;
    case EDITOR_RESTORE:
        Changed();
        RestoreUserSnapshot();
        return true;
    case EDITOR_UNDO:
        UndoMapEdit();
        gEditorMapChanged = 1;
        return true;
    case EDITOR_REDO:
        RedoMapEdit();
        gEditorMapChanged = 1;
        return true;
    case EDITOR_LOAD_MAP:
        LoadMap();
        return true;
    case EDITOR_SELECT:
        s.code = TERRAIN_CODE_SELECT;
        ResetSelection();
        gSelection.anchorSet = 1;
        gSelection.zoneComplete = 0;
        return true;
    case EDITOR_MARK:
        s.code = TERRAIN_CODE_SELECT;
        ResetSelection();
        gSelection.anchorSet = 1; // the zone is marked again from a new anchor
        SetSelectionAnchor();
        return true;
    case EDITOR_SET:
        s.code = TERRAIN_CODE_SELECT;
        SetSelectionCorner();
        return true;
    case EDITOR_STOP:
        s.code = TERRAIN_CODE_SELECT;
        ResetSelection();
        SetSelectionCorner();
        return true;
    case EDITOR_COPY:
    case EDITOR_CUT:
        s.code = TERRAIN_CODE_SELECT;
        if (id == EDITOR_CUT && gSelection.zoneComplete) {
            // The marks are no part of the map the ring keeps.
            ClearHexHighlights();
            Changed();
            PutSelectionInOrder();
        }
        CopySelectionToPasteBuffer(id == EDITOR_CUT ? 1 : 0);
        ResetSelection();
        gPasteOffered = 1;
        return true;
    case EDITOR_ALL:
        s.code = TERRAIN_CODE_SELECT;
        SelectWholeMap();
        return true;
    case EDITOR_ZAP:
        ClearAfterYes("CLEAR All terrain from the selection [Y/N]?\n", ClearSelectionTerrain);
        return true;
    case EDITOR_ZONE_DAMAGE:
        ClearAfterYes("Remove ALL damage from the Selection [Y/N]?\n", ClearSelectionDamage);
        return true;
    case EDITOR_MAP_DAMAGE:
        ClearAfterYes("Remove ALL damage from the Map [Y/N]?\n", RemoveAllMapDamage);
        return true;
    case EDITOR_PASTE:
        s.code = TERRAIN_CODE_SELECT;
        Paste();
        return true;
    case EDITOR_CLEAR_CURSOR:
        s.code = TERRAIN_CODE_SELECT;
        SayOnBar("Cleared Mouse Terrain Placement", 3, 3, NOTICE_COLOUR, 333);
        return true;
    case EDITOR_QUICK_SAVE:
        QuickSaveMap();
        return true;
    case EDITOR_MAP_LOC:
        RegionOrGenerator(s, false);
        return true;
    case EDITOR_RND_MAP:
        RegenerateMapForRegion(s);
        return true;
    case EDITOR_MAP_GEN:
        OpenGeneratorWithRequests(s);
        return true;
    case MAP_EDIT_SAVE:
        SaveMap();
        return true;
    case MAP_EDIT_NEXT_PAGE:
        if (ColumnFitsBelowHelp()) {
            s.rebuild = 0;
            return false;
        }
        s.page = static_cast<int16_t>(s.page == OWN_PAGE ? 0 : s.page + 1);
        return true;
    default:
        s.rebuild = 0;
        return false;
    }
}

// With the column on a page of its own (a screen less than 768 rows high), its hot keys still
// answer on the terrain pages, after the page's own buttons: 'l' paints short grass on the second
// page and loads a map on the first, as it does where the column stands below the Help button.
bool Key(MapEditStateRec& s, int key) {
    if (gSelection.anchorSet || s.page == OWN_PAGE || ColumnFitsBelowHelp()) return false;
    for (const ColumnButtonRec& b : kNormalColumn)
        if (b.key == key && ColumnButtonShown(b.id)) return Command(s, b.id);
    return false;
}

void Leave(MapEditStateRec&) {
    ResetSelection();
}

} // namespace

const MapEditHooksRec kEditorMapEditHooks = {
    Entry,   BeforeChange, OfferButton, BuildColumn, AddButtons, PreDispatch,
    Command, Key,          Leave,       1,           1,          " MAP GENERATOR",
};

void RunEditorMapEditScreen() {
    RunMapEditScreen(&kEditorMapEditHooks);
}

bool WriteAutoSaveMap() {
    // Checked as a load would check it: no file the loader refuses is written.
    if (!WriteCheckedSaveFile(SAVE_KIND_MAP, AUTO_SAVE_MAP_SLOT, 0, gMapLoadBlockList))
        return false;
    std::snprintf(gMapComment, sizeof gMapComment, "AUTO-SAVE MAP %d", AUTO_SAVE_MAP_SLOT);
    WriteMapComment(AUTO_SAVE_MAP_SLOT);
    gEditorMapChanged = 0;
    return true;
}

bool QuickSaveMap() {
    SetCursorKind(CURSOR_HOURGLASS);
    SayOnBar("Saving map to slot 999...", 2, 2, NOTICE_COLOUR, 0);
    const bool written = WriteAutoSaveMap();
    if (written)
        SayOnBar("AUTO Saved Map to save slot 999", 2, 2, NOTICE_COLOUR, 1000);
    else
        SayFailure(" *** AUTO Save to map save slot 999 - FAILED !! *** ", gSaveFault);
    RequestFullRedraw();
    SetCursorKind(CURSOR_ARROW);
    return written;
}
