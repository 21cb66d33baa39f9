// The unit roster (see unit_roster_screen.h).
#include "screens/unit_roster_screen.h"

#include <algorithm>

#include "combat/weapon_slots.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/formation_roster.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// DrawRoster opens and fills this menu and RunUnitRosterScreen polls and closes it. Its ids share
// one number range: a row carries its unit index plus one, the page buttons start at
// ROSTER_ID_FIRST, so unit ids have to stay below that.
ButtonMenuRec gRosterMenu;

struct RosterHeadingRec {
    int x;
    const char* text;
};

constexpr RosterHeadingRec kHeadings[] = {
    {80, "ID"},  {118, "Name"}, {233, "Status"}, {323, "Move"}, {358, "Shots"}, {403, "Sup"},
    {433, "HE"}, {457, ":"},    {465, "AP"},     {484, "Dam"},  {510, "Exp"},   {540, "Mor"},
};

// auxStatus counts only for a unit whose core is not 1; a core unit gets a blank, so the suffix is
// one character wide in all three cases.
const char* CoreSuffix(const UnitRec& u) {
    if (u.core == 1) return " ";
    return u.auxStatus ? "x" : "s";
}

// The first match wins, so the order ranks the states: a pinned passenger gets the pinned table,
// not the carried one, and a carried unit that is off the map still shows as carried.
const uint8_t* StatusColours(const UnitRec& u) {
    if (u.status >= UNIT_STATUS_RETREATING) return gColourTables[3];
    if (u.status == UNIT_STATUS_PINNED) return gColourTables[2];
    if (u.carrier >= 0) return gColourTables[4];
    return u.offMap ? gColourTables[5] : gColourTables[0];
}

// The units of the roster that belong to the side, in roster order.
int Listed(int side, int16_t* out) {
    // The caller's array needs room for gRosterUnitCount entries.
    int n = 0;
    for (int i = 0; i < gRosterUnitCount; ++i) {
        const int16_t u = gRosterUnits[i].unit;
        // The index range is tested before gUnit is read, so a roster entry that holds no valid
        // unit is skipped.
        if (u >= 0 && u < MAX_UNITS && gUnit[u].inUse && gUnit[u].side == side) out[n++] = u;
    }
    return n;
}

// Returns the length of the whole list, not the number of rows drawn, because the caller needs it
// to limit the start of the next page.
int DrawRoster(int side, bool pick, int start) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gRosterMenu);
    ClearButtonHelp();
    DrawBackgroundShape("BIGLCD2.Shp");
    LoadButtonShapes("battle.shp");
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gRosterMenu, 1, 1, -1, "");
    for (const RosterHeadingRec& h : kHeadings) PrintTextAt(h.x, 55, "%s", h.text);
    static int16_t units[ROSTER_ENTRY_COUNT];
    const int n = Listed(side, units);
    int i = 0;
    // The last of the 25 rows lands at y = 14 * 24 + 70 = 406, which leaves the buttons at 430
    // clear. More rows per page would run into them.
    for (; i < ROSTER_PAGE_ROWS && start + i < n; ++i) {
        const int16_t u = units[start + i];
        const UnitRec& unit = gUnit[u];
        const int y = 14 * i + 70;
        // The id is the index plus one, so that unit 0 does not get id 0; RunUnitRosterScreen
        // subtracts the one again.
        AddMenuTextAt(u + 1, 50, y - 2, &gRosterMenu, "  %s%d%s",
                      GetFormationLetter(unit.formation), unit.formSlot, CoreSuffix(unit));
        if (pick) SetButtonHelp(u + 1, "Goto %.15s", unit.name);
        const uint8_t* colours = StatusColours(unit);
        PrintTextWithColours(118, y, colours, "%.15s", unit.name);
        PrintTextWithColours(233, y, colours, "%s", FormatUnitStatus(u, 0));
        // Points used can exceed the speed, and the column then shows 0 instead of a negative
        // number.
        PrintTextWithColours(323, y, colours, "%d", std::max(0, unit.speed - unit.movePointsUsed));
        // Slot 0 is shown on its own and the best of the other slots after the colon: 3 shots in
        // slot 0 and 5, 2 and 0 in the others print as "3:5". The colour follows slot 0 alone.
        int best = 0;
        for (int16_t k = 1; k < WEAPON_SLOTS; ++k)
            best = std::max<int>(best, GetShotsAvailable(u, k, 0));
        const int shots = GetShotsAvailable(u, 0, 0);
        const uint8_t* shotColours =
            shots < 1 ? gColourTables[3] : (shots <= 3 ? gColourTables[2] : gColourTables[4]);
        PrintTextWithColours(358, y, shotColours, "%d:%d", shots, best);
        PrintTextWithColours(403, y, colours, "%d", unit.suppression);
        PrintTextWithColours(433, y, colours, "%d", unit.ammo[0][AMMO_HE]);
        PrintTextWithColours(465, y, colours, "%d", unit.ammo[0][AMMO_AP]);
        PrintTextWithColours(484, y, unit.damage ? gColourTables[3] : colours, "%d", unit.damage);
        PrintTextWithColours(510, y, colours, "%d", unit.experience);
        PrintTextWithColours(540, y, colours, "%d", unit.morale);
    }
    AddMenuTextAt(MENU_ESCAPE, 215, 430, &gRosterMenu, "EXIT");
    SetButtonHelp(MENU_ESCAPE, "%s", "Exit this menu");
    // FIRST is offered only away from the first page. An empty list draws neither page button,
    // just EXIT.
    if (start > 0) {
        AddMenuTextAt(ROSTER_ID_FIRST, 280, 430, &gRosterMenu, "FIRST");
        SetButtonHelp(ROSTER_ID_FIRST, "%s", "First page of units");
    }
    // After the loop i is the number of rows drawn: with 60 units and start 0 it is 25, and 25 <
    // 60 offers NEXT.
    if (start + i < n) {
        AddMenuTextAt(ROSTER_ID_NEXT, 345, 430, &gRosterMenu, "NEXT");
        SetButtonHelp(ROSTER_ID_NEXT, "%s", "Next page of units");
    }
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    return n;
}

} // namespace

int16_t RunUnitRosterScreen(int side, int pick) {
    if (side < 0 || side > 1 || !gPanes[PANE_SLOT_FULL]) return -1;
    ClearActiveMenus();
    ClearMouseClicks();
    // Built once before the loop; a redraw reads the roster again through Listed but does not
    // rebuild it.
    BuildFormationRoster(side);
    int start = 0, listed = 0;
    int16_t picked = -1;
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) listed = DrawRoster(side, pick, start);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == MENU_ESCAPE) break;
        if (id == ROSTER_ID_FIRST) {
            start = 0;
            redraw = true;
        } else if (id == ROSTER_ID_NEXT) {
            // A page moves on by 24 rows, so the last row shown becomes the first of the next
            // page. The start is held back to keep the final page full: 60 units give starts 0, 24
            // and 35. The outer max keeps a list shorter than a page at 0.
            start = std::max(0, std::min(start + ROSTER_PAGE_ROWS - 1, listed - ROSTER_PAGE_ROWS));
            redraw = true;
        } else if (pick && id >= 1 && id <= MAX_UNITS &&
                   gUnit[id - 1].status <= UNIT_STATUS_ROUTED) {
            // Only reached in pick mode with a unit Routed or better; a click on a worse one is
            // ignored and the screen stays open.
            picked = static_cast<int16_t>(id - 1);
            break;
        }
        PresentScreen();
    }
    CloseMenu(&gRosterMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    // A pick off the map gives the same -1 as leaving with EXIT. The picked >= 0 test keeps the
    // table from being read at -1.
    if (picked >= gUnitCount || (picked >= 0 && gUnit[picked].offMap)) return -1;
    return picked;
}
