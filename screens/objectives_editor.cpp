// The SET OBJ screen (see objectives_editor.h). One objective is current; the digit keys move the
// cursor, a click or Enter puts the current objective on the cursor hex, where its flag is drawn.
#include "screens/objectives_editor.h"

#include <cstdio>

#include "battle/movement.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/map_screen_state.h"
#include "screens/map_side_screen.h"
#include "screens/turn_header.h"
#include "shell/button_menus.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/key_question.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// The ids start at 2 because the loop takes only a poll answer above 1 as a command that needs a
// redraw.
constexpr int16_t ID_ZOOM_IN = 2, ID_ZOOM_OUT = 3, ID_NEXT = 7, ID_PREVIOUS = 8, ID_GO_TO = 9,
                  ID_QUIT = 10, ID_ADD = 11, ID_SUBTRACT = 12, ID_OWNER = 13, ID_CLEAR = 14;
// The limits are tested before the step. Adding takes 240 to 245 and then stops; subtracting takes
// 10 to 5 and then stops, so a value never wraps round its byte.
constexpr int VALUE_STEP = 5, VALUE_ADD_LIMIT = 240, VALUE_SUBTRACT_FLOOR = 10, VALUE_ALL_MAX = 250,
              CLEARED_HEX = 2, KEY_ENTER = 13;

struct ObjectiveButtonRec {
    int16_t id;
    int16_t frame;
    int16_t x, y;
    char key;
    const char* help;
};
constexpr ObjectiveButtonRec kButtons[] = {
    {ID_NEXT, 200, 4, 20, 'n', "Move Cursor to the Next Victory Objective [n]\n"},
    {ID_PREVIOUS, 210, 36, 20, 'p', "Move Cursor to the Previous Victory Objective [p]\n"},
    {ID_GO_TO, 285, 68, 20, 'o', "Move Cursor to Victory Objective Location [o]\n"},
    {ID_OWNER, 650, 4, 50, 'v', "Change Victory Objective Control [v]\n"},
    {ID_ADD, 640, 36, 50, 'a', "Add to Victory Objective Point Value [a]\n"},
    {ID_SUBTRACT, 645, 68, 50, 's',
     "Subtract from Victory Objective Point Value [s]. <50 point V hexes will be ignored by the "
     "AI\n"},
    {ID_ZOOM_IN, 300, 4, 80, '+', "Zoom the Map [+]\n"},
    {ID_ZOOM_OUT, 305, 36, 80, '-', "Unzoom the Map [-]\n"},
    {ID_CLEAR, 310, 68, 80, 'c', "Clear all objectives and/or set all objective values"},
    {ID_QUIT, 440, 4, 110, 'q', "Return to the Scenario Edit Menu [q]\n"},
};

// The digit keys: a hex direction, or a row up or down (-1 up, -2 down in `row`).
struct CursorKeyRec {
    char key;
    int8_t direction, row;
};
// MoveCursor looks at row first: when it is not 0 it is added to gCursorY and direction goes
// unread, so the -1 of '2' and '8' never reaches StepHexInDirection.
constexpr CursorKeyRec kCursorKeys[] = {{'1', 2, 0}, {'3', 1, 0}, {'4', 3, 0},  {'6', 0, 0},
                                        {'7', 4, 0}, {'9', 5, 0}, {'2', -1, 1}, {'8', -1, -1}};

ButtonMenuRec gObjectivesMenu;

// Brings each flag object into line with the preference and the objective's place. With the
// preference off, or for an objective outside the map, the flag is removed, so calling it again
// after any change is enough.
void ShowFlags() {
    for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
        const int16_t flag = static_cast<int16_t>(LOC_VICTORY_FLAG_FIRST + i);
        const int x = gScenario.vhX[i], y = gScenario.vhY[i];
        if (gPref[PREF_OBJ_FLAGS] && x < gMaxX && y < gMaxY)
            SetVictoryFlagObject(static_cast<int16_t>(i));
        else
            RemoveObjectFromMap(flag);
    }
}

// Rebuilds the whole page for objective k. BeginMapSideScreen clears the button help, so it has to
// come before the loop that adds buttons and their help. The text state is saved at the top
// because the pane, ink and background are all changed on the way.
void Redraw(int k) {
    const TextStateRec saved = SaveTextState();
    LoadButtonShapes("newbut.shp");
    BeginMapSideScreen(&gObjectivesMenu, -1, 2);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    gTextBackColour = -1;
    SetTextInk(PALETTE_TEXT);
    OpenMenu(&gObjectivesMenu, 4, 6, -1, "SET OBJ\n");
    SetTextInk(PALETTE_HEADING_2);
    for (const ObjectiveButtonRec& b : kButtons) {
        AddPictureButtonHotkey(&gObjectivesMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key,
                               "%s", "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    DrawOverviewMap(2, 1);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    DrawTurnHeader();
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(160, 2, "Objective %d", k);
    PrintTextAt(160, 12, "MOVE CURSOR TO NEW OBJECTIVE");
    PrintTextAt(160, 22, "Objective Value: %d ", gScenario.vhValue[k]);
    RestoreTextState(saved);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// An objective outside the map leaves the cursor where it is, and the view is centred on that old
// place.
void CentreOnObjective(int k) {
    const int x = gScenario.vhX[k], y = gScenario.vhY[k];
    if (x < gMaxX && y < gMaxY) {
        gCursorX = static_cast<int16_t>(x);
        gCursorY = static_cast<int16_t>(y);
    }
    CentreViewOnHex(gCursorX, gCursorY, 0, 2);
}

// The current objective onto the cursor hex.
void PlaceObjective(int k) {
    const int ox = gScenario.vhX[k], oy = gScenario.vhY[k];
    // The old hex loses its mark before the new one gets it. In the other order, placing an
    // objective on the hex it already holds would leave that hex unmarked. The range test keeps
    // HexAt from being called for a place outside the map.
    if (ox < gMaxX && oy < gMaxY) HexAt(ox, oy)->mark = 0;
    gScenario.vhX[k] = static_cast<uint8_t>(gCursorX);
    gScenario.vhY[k] = static_cast<uint8_t>(gCursorY);
    HexAt(gCursorX, gCursorY)->mark = 1;
    // Switched on so that ShowFlags draws the flag just placed instead of removing it.
    gPref[PREF_OBJ_FLAGS] = 1;
    ShowFlags();
    RedrawMapView(1, 2);
}

// Asks three things and hands the answers to ClearAllObjectives. Answering no to the first still
// leads to the value and owner questions, so values can be set without moving any objective.
void ClearAll() {
    const bool yes = AskKeyInPane(PANE_SLOT_MESSAGE, PALETTE_BLACK, 5, 5,
                                  "Clear all Victory hexes (Y/N)?") == 'y';
    // Both defaults lie outside the ranges ClearAllObjectives accepts, so when the first number
    // entry fails and the owner is never asked, the owners stay as they are.
    int32_t value = -1, owner = 3;
    if (EditNumber(PANE_SLOT_MESSAGE,
                   "Enter a value for ALL Victory Hexes (0..250) (> 250 leaves unaltered) ",
                   &value))
        EditNumber(PANE_SLOT_MESSAGE,
                   "Enter 0 to set all to Player 1, 1 for P2, 2 as neutral, 3 to leave as is ",
                   &owner);
    // The answers are clamped, not just cast. A plain cast would turn 65636 into 100 and set every
    // value to it, while the clamp gives 32767, which is refused as above 250.
    ClearAllObjectives(yes,
                       static_cast<int16_t>(value < INT16_MIN   ? INT16_MIN
                                            : value > INT16_MAX ? INT16_MAX
                                                                : value),
                       static_cast<int16_t>(owner < INT16_MIN   ? INT16_MIN
                                            : owner > INT16_MAX ? INT16_MAX
                                                                : owner));
    if (yes) {
        // The cursor follows the objectives to the hex they were all moved to.
        gCursorX = gCursorY = CLEARED_HEX;
        CentreViewOnHex(gCursorX, gCursorY, 0, 2);
    }
    ShowFlags();
}

// A step that would leave the map is dropped and the cursor stays: on row 0 the '8' key gives -1
// and changes nothing. The view is scrolled to the cursor either way.
void MoveCursor(const CursorKeyRec& c) {
    if (c.row == 0) {
        int16_t x, y;
        StepHexInDirection(c.direction, 1, gCursorX, gCursorY, &x, &y);
        if (x >= 0 && x < gMaxX && y >= 0 && y < gMaxY) gCursorX = x, gCursorY = y;
    } else {
        const int y = gCursorY + c.row;
        if (y >= 0 && y < gMaxY) gCursorY = static_cast<int16_t>(y);
    }
    ScrollViewToCursorTight();
}

} // namespace

// The three settings are independent, and each is skipped when its argument asks for no change. It
// writes only gScenario and the highlights, so the caller redraws the flags.
void ClearAllObjectives(bool yes, int16_t value, int16_t owner) {
    if (yes) ClearHexHighlights();
    for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
        if (yes) gScenario.vhX[i] = gScenario.vhY[i] = CLEARED_HEX;
        // The unsigned cast folds both ends into one test: -1 becomes 65535 and is refused just as
        // 251 is, while 0 to 250 are stored. The owner test below works the same way, with 3 as no
        // change.
        if (static_cast<uint16_t>(value) <= VALUE_ALL_MAX)
            gScenario.vhValue[i] = static_cast<uint8_t>(value);
        if (static_cast<uint16_t>(owner) <= 2) gScenario.vhOwner[i] = static_cast<uint8_t>(owner);
    }
}

// Each pass redraws if asked, polls the buttons, then tries cursor keys, scrolling, the overview
// and a pick on the map. Edits go straight into gScenario, so quit and Escape both keep them.
void RunObjectivesEditor() {
    int k = 0;
    CentreOnObjective(k);
    ClearMouseClicks();
    bool redraw = true;
    for (bool going = true; going;) {
        SalPumpMessages();
        Sleep(5);
        gMapInfoLine = 1;
        if (redraw) {
            // Redraw opens the menu again, which drops a waiting key and clicks. They are set
            // aside and put back so that input given during the redraw is not lost.
            const PendingInputRec kept = KeepPendingInput();
            Redraw(k);
            PutBackPendingInput(kept);
        }
        redraw = false;
        // Noted before the poll and the status line. A key that arrives while those run is not
        // acted on below but waits for the next poll, which may take it as a hot key.
        const bool keySeen = gLastKey > 0;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(PALETTE_FRAME, 1);
        redraw = id > 1;
        switch (id) {
        case ID_NEXT:
            k = k >= VICTORY_HEX_COUNT - 1 ? 0 : k + 1;
            CentreOnObjective(k);
            break;
        case ID_PREVIOUS:
            k = k <= 0 ? VICTORY_HEX_COUNT - 1 : k - 1;
            CentreOnObjective(k);
            break;
        case ID_GO_TO:
            CentreOnObjective(k);
            break;
        case ID_OWNER:
            // The owner cycles 0, 1, 2 and back to 0, where 2 is neutral.
            gScenario.vhOwner[k] =
                static_cast<uint8_t>(gScenario.vhOwner[k] >= 2 ? 0 : gScenario.vhOwner[k] + 1);
            gPref[PREF_OBJ_FLAGS] = 1;
            ShowFlags();
            break;
        case ID_ADD:
            if (gScenario.vhValue[k] <= VALUE_ADD_LIMIT) gScenario.vhValue[k] += VALUE_STEP;
            break;
        case ID_SUBTRACT:
            if (gScenario.vhValue[k] >= VALUE_SUBTRACT_FLOOR) gScenario.vhValue[k] -= VALUE_STEP;
            break;
        case ID_ZOOM_IN:
        case ID_ZOOM_OUT:
            StepMapZoom(id == ID_ZOOM_IN ? 1 : -1, 2);
            break;
        case ID_CLEAR:
            ClearAll();
            break;
        case ID_QUIT:
        case MENU_ESCAPE:
            going = false;
            break;
        default:
            break;
        }
        // The break in the switch leaves only the switch. This one ends the loop before a waiting
        // click could still move an objective.
        if (!going) break;
        bool pick = false;
        if (id == MENU_NONE && keySeen && gLastKey > 0 && !gLastKeyVirtual) {
            const int key = gLastKey;
            // Taken out here so that the next poll does not meet the same key again.
            gLastKey = 0;
            for (const CursorKeyRec& c : kCursorKeys)
                if (c.key == key) MoveCursor(c);
            pick = key == KEY_ENTER;
        }
        if (!redraw && ApplyScrollKeys()) RedrawMapView(1, 2);
        if (!redraw && HandleOverviewClick(2, 1)) {
            // The click has been used on the overview. Left set, it could count as a pick on the
            // map in the next pass.
            gLeftClick = 0;
            redraw = true;
        }
        // Enter settles the test before the mouse is looked at. PlaceObjective takes its hex from
        // the cursor, so with Enter the objective goes where the digit keys left it.
        if (!redraw && (pick || PickHexUnderMouse() || SelectHexByRightClick(-1))) {
            ClearMouseClicks();
            PlaceObjective(k);
            redraw = true;
        }
        PresentScreen();
    }
    // Waiting clicks are dropped so that they do not act on the screen that opened this one.
    ClearMouseClicks();
    ClearHexHighlights();
    CloseMenu(&gObjectivesMenu);
    ClearActiveMenus();
}
