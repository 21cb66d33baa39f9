// The GET NEW HQ screen (see assign_hq_screen.h).
#include "screens/assign_hq_screen.h"
#include "screens/map_side_screen.h"

#include <cstdio>

#include "combat/message_pause.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/unit_order.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Lets the player attach one unit to another formation by clicking a unit that already belongs to
// it. RunAssignHqScreen first has Refused turn away units that may not move, then loops: draw if
// needed, poll the menu, then keys, scrolling and map clicks. A click on the map leaves its unit
// in gSelectedUnit, and AssignUnitToFormationOf checks the pair and changes the unit's record. The
// loop ends on a successful assignment, Quit or Esc, and the cursor then returns to the unit's
// hex.
enum : int16_t { HQ_CMD_CENTRE = 2, HQ_CMD_ZOOM_IN = 3, HQ_CMD_ZOOM_OUT = 4, HQ_CMD_QUIT = 5 };

ButtonMenuRec gHqMenu;

// Two lines in the message bar beside the unit's status line.
void ShowTwoLines(int16_t unit, const char* first, const char* second) {
    ClearMessagePane();
    DrawUnitStatusLine(unit, 0);
    // The current text pane is global state, so it is saved here and put back once both lines are
    // printed; otherwise later text would land in the message bar.
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(240, 2, "%s", first);
    PrintTextAt(240, 12, "%s", second);
    RestoreTextState(saved);
    PumpAndPresent();
}

void Redraw(int16_t unit) {
    BeginMapSideScreen(&gHqMenu, unit, gCurrentSide);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintTextAt(220, 2, "GET NEW HQ UNIT");
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    LoadButtonShapes("newbut.shp");
    OpenMenu(&gHqMenu, 4, 7, -1, "");
    PrintTextAt(18, 4, "GET NEW HQ");
    AddPictureButtonHotkey(&gHqMenu, HQ_CMD_ZOOM_IN, 4, 20, gScreenShapes, 300, '+', "%s", "");
    AddPictureButtonHotkey(&gHqMenu, HQ_CMD_ZOOM_OUT, 36, 20, gScreenShapes, 305, '-', "%s", "");
    AddPictureButtonHotkey(&gHqMenu, HQ_CMD_CENTRE, 68, 20, gScreenShapes, 455, 'f', "%s", "");
    AddPictureButtonHotkey(&gHqMenu, HQ_CMD_QUIT, 36, 50, gScreenShapes, 440, 'q', "%s", "");
    SetButtonHelp(HQ_CMD_ZOOM_IN, "Zoom the Map\n");
    SetButtonHelp(HQ_CMD_ZOOM_OUT, "Unzoom the Map\n");
    SetButtonHelp(HQ_CMD_CENTRE, "Go to the Current Unit\n");
    SetButtonHelp(HQ_CMD_QUIT, "Quit and Return to the Deploy Menu\n");
    RestoreTextState(saved);
    DrawOverviewMap(gCurrentSide, 1);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// True means the screen must not open for this unit. A formation number outside the table is
// refused silently, while support formations (core 2 and up) and formation HQs get a message
// first. The range test must stay ahead of the gForm lookups.
bool Refused(int16_t unit) {
    const int16_t f = gUnit[unit].formation;
    if (f < 0 || f >= MAX_FORMATIONS) return true;
    if (gForm[f].core >= 2) {
        ShowTwoLines(unit, "Support units may not", "be assigned new HQs");
        PauseForMessage();
        return true;
    }
    if (gForm[f].hqUnit == unit) {
        static const char* const kFirst[] = {"Platoon HQ units may not", "Company HQ units may not",
                                             "A Batallion HQ unit may not",
                                             "The Battle group HQ unit may not"};
        const int level = gForm[f].commandLevel;
        // Levels 1 to 3 pick their own wording and any other level falls back to entry 0, so level
        // 2 reads the battalion line and level 7 the platoon line without leaving the table.
        ShowTwoLines(unit, kFirst[level >= 1 && level <= 3 ? level : 0],
                     "be assigned to other formations!");
        DelayMs(2000);
        return true;
    }
    return false;
}

} // namespace

// Works without the screen and changes nothing unless every test passes. The picked unit must be
// another unit of the current side in a different formation.
bool AssignUnitToFormationOf(int16_t unit, int16_t picked) {
    if (unit < 0 || unit >= MAX_UNITS || picked < 0 || picked >= MAX_UNITS || picked == unit)
        return false;
    UnitRec& u = gUnit[unit];
    const int16_t f = gUnit[picked].formation;
    if (gLoc[picked].side != gCurrentSide || f == u.formation) return false;
    // A core unit may join only a formation whose picked member is core as well; a unit that is
    // not core passes this test.
    if (u.core == 1 && gUnit[picked].core != 1) return false;
    // The unit itself is not in formation f yet, because equal formations were refused above. The
    // count is therefore the number of present members, and with four of them the newcomer gets
    // slot 4.
    int n = 0;
    for (int i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].side == u.side && gUnit[i].formation == f) ++n;
    u.formSlot = static_cast<decltype(u.formSlot)>(n);
    u.formation = f;
    return true;
}

void RunAssignHqScreen(int16_t unit) {
    ClearActiveMenus();
    ClearButtonHelp();
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse || Refused(unit)) return;
    bool redraw = true;
    ClearMouseClicks();
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) {
            Redraw(unit);
            redraw = false;
        }
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        if (id == HQ_CMD_QUIT || id == 9999) {
            // Quit centres the view on the hex under the cursor, before the cursor is moved back
            // to the unit below. Esc leaves without this step.
            CentreViewOnHex(gCursorX, gCursorY, 0, gCurrentSide);
            break;
        }
        if (id == HQ_CMD_CENTRE) CentreOnUnit(unit);
        if (id == HQ_CMD_ZOOM_IN || id == HQ_CMD_ZOOM_OUT)
            StepMapZoom(id == HQ_CMD_ZOOM_IN ? 1 : -1, gCurrentSide);
        if (id > 1) redraw = true;
        if (id == MENU_NONE && gLastKey == VK_ESCAPE) {
            gLastKey = 0;
            break;
        }
        if (!redraw && ApplyScrollKeys()) {
            ClearMouseClicks();
            redraw = true;
        }
        if (!redraw && PickHexUnderMouse()) {
            // Set before the tests, so a click that leads to no assignment still gets a fresh map
            // on the next pass.
            redraw = true;
            const int16_t p = gSelectedUnit;
            // These clicks are ignored without a message. They cover the other reasons for a
            // refusal, so when the call below fails it can only be the core rule, which is what
            // its message says.
            if (p < 0 || p >= MAX_UNITS || p == unit || gLoc[p].side != gCurrentSide ||
                gUnit[p].formation == gUnit[unit].formation)
                continue;
            if (!AssignUnitToFormationOf(unit, p)) {
                CentreOnUnit(unit);
                ShowTwoLines(unit, "Core units may not", "be assigned to support formations!");
                DelayMs(2000);
                continue;
            }
            char line[40];
            std::snprintf(line, sizeof line, "FORMATION %s ",
                          GetFormationLetter(gUnit[unit].formation));
            ShowTwoLines(unit, "UNIT ASSIGNED TO ", line);
            PauseForMessage();
            break;
        }
        PresentScreen();
    }
    // A unit with a negative column is not on the map, and the cursor then stays where it is.
    if (gLoc[unit].x >= 0) {
        gCursorX = gLoc[unit].x;
        gCursorY = gLoc[unit].y;
    }
    CloseMenu(&gHqMenu);
    ClearActiveMenus();
}
