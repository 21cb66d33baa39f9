// The MAP EDIT screen's loop (see map_edit_screen.h): entry, the rebuild of the column and the
// message bar, and the cycle that hands a pass's input to a command, a key, the scrolling or a
// pick on the map, in that order. The commands and keys are map_edit_commands.cpp and
// map_edit_keys.cpp, the line tools map_edit_line_tool.cpp.
#include "maps/map_edit_screen.h"

#include <cstdio>

#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "maps/building_tiles.h"
#include "maps/generator_state.h"
#include "maps/map_edit_buttons.h"
#include "maps/map_edit_internal.h"
#include "maps/map_generator.h"
#include "maps/map_preparation.h"
#include "maps/terrain_paint.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/map_screen_state.h"
#include "screens/turn_header.h"
#include "shell/button_menus.h"
#include "shell/hex_edges.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Keeps one MapEditStateRec for the length of a run and passes it to every step and hook. A step
// that changes what is on show sets s.rebuild, which bars the later scrolling and picking steps of
// that pass and makes the next pass redraw the column, the map and the bar. Input travels through
// shared globals such as gLastKey and gLeftClick, so a step that uses a key or click clears it
// before a later step can take it again. The hooks are reached through gHooks, which is set for
// the run and put back afterwards.
ButtonMenuRec gMapEditMenu;
// All pointers null. gHooks refers to this record when a run brings none, so callers test the
// single hook and not gHooks itself.
const MapEditHooksRec kGameHooks{};
const MapEditHooksRec* gHooks = &kGameHooks;

constexpr int16_t CURSOR_START_X = 50, CURSOR_START_Y = 40;

// The cursor starts at (50, 40), held to the inner hexes of a smaller map.
void PlaceStartCursor() {
    int16_t x = CURSOR_START_X, y = CURSOR_START_Y;
    // With gMaxX at 40 the column becomes 38. The lower limit of 1 is applied last, so it also
    // holds on a map too small for the upper one.
    if (x > gMaxX - 2) x = static_cast<int16_t>(gMaxX - 2);
    if (y > gMaxY - 2) y = static_cast<int16_t>(gMaxY - 2);
    gCursorX = x < 1 ? 1 : x;
    gCursorY = y < 1 ? 1 : y;
}

void LayoutTextWindow() {
    const PaneRectRec& r = gPaneRects[PANE_SLOT_TEXT_WINDOW];
    SetTextWindowRect(r.x0, r.y0, r.x1, r.y1);
}

bool Offered(const MapEditStateRec& s, const MapEditButtonRec& row) {
    const bool shown = MapEditButtonShown(row, s.page);
    return gHooks->offerButton ? gHooks->offerButton(s, row.id, shown) : shown;
}

// A help row passes its caption straight to the format and so needs one, while the last branch
// accepts a null caption. Button 37 shows the current hill level as its caption.
void AddButtonRow(const MapEditStateRec& s, ButtonMenuRec* menu, const MapEditButtonRec& row) {
    if (row.face == FACE_HELP) {
        AddPictureButtonHotkey(menu, row.id, row.x, row.y, gMenuButtonShapes, row.frame, row.key,
                               "%s", row.caption);
    } else if (row.id == 37) {
        AddPictureButtonHotkey(menu, row.id, row.x, row.y, gScreenShapes, row.frame, row.key, "%d",
                               s.topHillLevel);
    } else {
        AddPictureButtonHotkey(menu, row.id, row.x, row.y, gScreenShapes, MapEditButtonFrame(row),
                               row.key, "%s", row.caption ? row.caption : "");
    }
    // The help of button 37 is itself the format string and receives the level, so a plain percent
    // sign in that table text must be doubled. The other texts go through "%s" and need no such
    // care.
    if (row.id == 37)
        SetButtonHelp(row.id, row.help, s.topHillLevel);
    else if (row.id == MAP_EDIT_JUNGLE)
        SetButtonHelp(row.id, "%s",
                      gJungleMap == 1 ? "Toggle Jungle Terrain Off  [J]\n"
                                      : "Toggle Jungle Terrain On [J]\n");
    else
        SetButtonHelp(row.id, "%s", row.help);
}

void DrawMessageBar(const MapEditStateRec& s) {
    VfxPane bar = gPanes[PANE_SLOT_MESSAGE];
    if (!bar) return;
    const TextStateRec saved = SaveTextState();
    VfxWipePane(bar, PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = -1;
    // Under the plain select code the bar shows no label, unless a label was just typed.
    if (s.code > TERRAIN_CODE_SELECT || s.message) {
        PrintTextAt(16, 12, "%s", TerrainCodeLabel(s.code));
        const bool building = s.code == 17 || s.code == 18 || (s.code >= 31 && s.code <= 34);
        // The mode is an index into gPlaceModeLabel, so values outside 0..2 print nothing.
        if (building && gBuildingPlaceMode >= 0 && gBuildingPlaceMode <= 2)
            PrintTextAt(320, 12, "%s", gPlaceModeLabel[gBuildingPlaceMode]);
    }
    DrawTurnHeader();
    RestoreTextState(saved);
}

// The layout comes first because the panes used below are taken from it. The old menus and button
// help are cleared before the rows are added, since AddButtonRow registers each button and its
// help afresh.
void Rebuild(MapEditStateRec& s) {
    ComputeScreenLayout(1);
    ApplyBuildingFootprints();
    ClearActiveMenus();
    ActivateMenu(&gMapEditMenu);
    LayoutTextWindow();
    LoadButtonShapes("newbut.shp");
    RedrawMapView(1, gCurrentSide);
    LayoutTextWindow();
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    gTextBackColour = -1;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    ClearButtonHelp();
    SetTextInk(PALETTE_TEXT);
    OpenMenu(&gMapEditMenu, 4, 1, -1, "    MAP EDIT\n");
    SetTextInk(PALETTE_HEADING_2);
    // A hook that builds the column and returns true also skips addButtons, which runs only after
    // the game's own rows.
    if (!gHooks->buildColumn || !gHooks->buildColumn(s, &gMapEditMenu)) {
        for (const MapEditButtonRec& row : kMapEditButtons)
            if (Offered(s, row)) AddButtonRow(s, &gMapEditMenu, row);
        if (gHooks->addButtons) gHooks->addButtons(s, &gMapEditMenu);
    }
    RestoreTextState(saved);
    DrawOverviewMap(2, 1);
    DrawMessageBar(s);
    PumpAndPresentPane(PANE_SLOT_FULL);
    // Cleared at the very end, so a hook that sets either flag while the column is being built
    // does not cause another rebuild.
    s.rebuild = 0;
    s.message = 0;
}

bool IsLineTool(int16_t code) {
    return LineToolIndex(code) >= 0;
}

// The whole-map passes after a painted hex: tiles, water and edges agree again.
void RunPaintPasses() {
    ApplyBuildingFootprints();
    FinishWaterHexes();
    BuildHexEdges();
}

void FinishPaintedHexes() {
    RunPaintPasses();
    ScrollViewToCursorTight();
}

void PaintAtCursor(MapEditStateRec& s) {
    ClearMouseClicks();
    // The select code reaches PaintTerrainOnHex as well, but it must not tell the hook of a
    // change.
    if (CodePaintsHex(s.code)) BeforeMapChange(s);
    PaintTerrainOnHex(gCursorX, gCursorY, s.code);
    // PickOnMap clears s.rebuild on its way out, so the rebuild after a typed label is asked for
    // through s.message instead.
    if (s.code == 54) s.message = 1;
    FinishPaintedHexes();
    RequestFullRedraw();
}

// The hex and its six neighbours; a label is typed for the cursor hex alone.
void PaintGroupAtCursor(MapEditStateRec& s) {
    ClearMouseClicks();
    // Called once for the whole group, so a hook counts the seven hexes as one change. The
    // whole-map passes likewise wait until the last hex is painted.
    if (CodePaintsHex(s.code)) BeforeMapChange(s);
    PaintTerrainOnHex(gCursorX, gCursorY, s.code);
    RequestFullRedraw();
    if (s.code == 54) {
        s.message = 1;
    } else {
        for (int16_t d = 0; d < 6; ++d) {
            int16_t x, y;
            StepHexInDirection(d, 1, gCursorX, gCursorY, &x, &y);
            PaintTerrainOnHex(x, y, s.code);
        }
    }
    FinishPaintedHexes();
}

void PickOnMap(MapEditStateRec& s) {
    // After Enter the mouse is not consulted and the cursor hex stands; the click flag set by the
    // key is enough.
    const bool picked = s.pickWithMouse ? PickHexUnderMouse() : gLeftClick != 0;
    if (picked) {
        if (IsLineTool(s.code))
            RunLineToolStep(s);
        else
            PaintAtCursor(s);
    } else {
        const bool right = s.pickWithMouse ? SelectHexByRightClick(-1) : gRightClick != 0;
        // A right click has no effect on the map while a line tool is chosen, and the tool's start
        // hex stays as it was.
        if (right && !IsLineTool(s.code)) PaintGroupAtCursor(s);
    }
    s.rebuild = 0;
}

void Enter(MapEditStateRec& s) {
    // The click that opened the screen stays latched (a button's press leaves it for the next
    // reader): it must not be taken for a pick of the hex that lies under the mouse now.
    ClearMouseClicks();
    EditCopyFromGenRecord();
    s.climateAtEntry = gClimate;
    gJungleMap = gClimate == CLIMATE_JUNGLE ? 1 : 0;
    gBuildingPlaceMode = 1;
    ComputeScreenLayout(1);
    WipeScreenPage(PALETTE_BLACK);
    ClearActiveMenus();
    gViewSide = 2;
    gGenTreeLevel = 0;
    PlaceStartCursor();
    LayoutTextWindow();
    ClearButtonHelp();
    RedrawMapView(1, gCurrentSide);
    gMapInfoLine = 1;
    SetBaseGroundBySeason();
    gShowMapText = 1;
    // Runs last so that a hook can override the settings made above, such as the place mode or the
    // base ground.
    if (gHooks->entry) gHooks->entry(s);
}

void Leave(MapEditStateRec& s) {
    // The hook goes first, while the menu and the column still stand.
    if (gHooks->leave) gHooks->leave(s);
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    gTextBackColour = PALETTE_BLACK;
    ClearMouseClicks();
    ClearHexHighlights();
    CloseMenu(&gMapEditMenu);
    ClearActiveMenus();
    DrawBackground(PALETTE_BLACK);
}

} // namespace

// Leaves the beforeChange hook, the clicks and the scrolling to its caller. The passes cover the
// whole map and run again on each call.
void PaintMapEditHex(int16_t x, int16_t y, int16_t code) {
    PaintTerrainOnHex(x, y, code);
    RunPaintPasses();
}

const MapEditHooksRec& MapEditHooks() {
    return *gHooks;
}

void BeforeMapChange(MapEditStateRec& s) {
    if (gHooks->beforeChange) gHooks->beforeChange(s);
}

bool CodePaintsHex(int16_t code) {
    // Code 6, which just selects, falls below the range.
    if (code < 7 || code > 85) return false;
    return code != 20 && code != 25 && code != 26 && code != 27 && code != 35 && code != 75;
}

// Goes by the page and condition alone: the offerButton hook is not asked here.
void AddMapEditButton(const MapEditStateRec& s, ButtonMenuRec* menu, int16_t id) {
    const MapEditButtonRec* row = FindMapEditButton(id);
    if (row && MapEditButtonShown(*row, s.page)) AddButtonRow(s, menu, *row);
}

void RunMapEditScreen(const MapEditHooksRec* hooks) {
    // Kept so that a run opened from within another gives the outer one its hooks back.
    const MapEditHooksRec* outer = gHooks;
    gHooks = hooks ? hooks : &kGameHooks;
    MapEditStateRec s;
    Enter(s);
    int16_t command = MENU_NONE;
    do {
        SalPumpMessages();
        Sleep(5);
        // Set anew each pass, because Enter clears it for a single pick.
        s.pickWithMouse = 1;
        bool keySeen = false;
        if (s.rebuild || s.message) {
            // Waiting input is set aside while the screen is drawn, so that a key or click made
            // before the rebuild still reaches the poll below.
            const PendingInputRec kept = KeepPendingInput();
            Rebuild(s);
            PutBackPendingInput(kept);
        }
        // An overview click is taken before the buttons are polled. keySeen stays false on this
        // path, so a waiting key is left for the next pass.
        if (HandleOverviewClick(2, 1)) {
            gLeftClick = 0;
            s.rebuild = 1;
            DrawOverviewMap(2, 1);
            PumpAndPresentPane(PANE_SLOT_SIDEBAR);
            PumpAndPresentPane(PANE_SLOT_MAP);
            command = 0;
        } else {
            keySeen = gLastKey > 0;
            command = PollMenus(1);
        }
        UpdateStatusLine(PALETTE_FRAME, 1);
        // Runs on every pass, and the returned value replaces the command: MENU_ESCAPE from the
        // hook ends the loop.
        if (gHooks->preDispatch) command = gHooks->preDispatch(s, command);
        // A command's or key's prompts leave the text where they found it, so that text printed
        // later (a generation's river prompt) lands on the screen.
        if (command > 1 && command != MENU_ESCAPE) {
            const TextStateRec text = SaveTextState();
            const bool own = gHooks->command && gHooks->command(s, command);
            if (!own) RunMapEditCommand(s, command);
            RestoreTextState(text);
        }
        // The command and the key are dropped after a scroll, otherwise the same press would also
        // run as a key below.
        if (!s.rebuild && ApplyScrollKeys()) {
            s.rebuild = 1;
            command = MENU_NONE;
            gLastKey = 0;
        }
        // A key that came after the poll waits for the next one, which may find its button.
        if (command == MENU_NONE && gLastKey > 0 && keySeen) {
            // A virtual key code could equal a character's code, so it is turned into 0, which the
            // next test treats as handled.
            const int key = gLastKeyVirtual ? 0 : gLastKey;
            gLastKey = 0;
            const TextStateRec text = SaveTextState();
            const bool own = key == 0 || (gHooks->key && gHooks->key(s, key));
            if (!own) RunMapEditKey(s, key);
            RestoreTextState(text);
            if (!s.rebuild && ApplyScrollKeys()) {
                s.rebuild = 1;
                RedrawMapView(1, 2);
            }
        }
        // Catches a click on the overview that came after the first test, before PickOnMap could
        // take it for a pick.
        if (!s.rebuild && HandleOverviewClick(2, 1)) {
            gLeftClick = 0;
            s.rebuild = 1;
        }
        if (!s.rebuild) PickOnMap(s);
        DrawOverviewMap(2, 1);
        PresentScreen();
    } while (!s.quit && command != MENU_ESCAPE);
    // Must come before gHooks is restored, since it calls this run's leave hook.
    Leave(s);
    gHooks = outer;
}
