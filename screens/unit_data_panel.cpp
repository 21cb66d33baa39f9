// The unit data panel (see unit_data_panel.h).
#include "screens/unit_data_panel.h"

#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/text_output.h"
#include "shell/unit_panels.h"

namespace {

constexpr int LEFT = 8, VALUE_X = 90;

// Clears the panel's rectangle, then outlines the same corners, (3, 3) to (260, 300).
void FramePanel(VfxPane pane) {
    ClearNonZeroPixels(PANE_SLOT_MAP, 3, 3, 260, 300);
    VfxDrawLine(pane, 3, 3, 260, 3, 0, PALETTE_ALERT);
    VfxDrawLine(pane, 260, 3, 260, 300, 0, PALETTE_ALERT);
    VfxDrawLine(pane, 260, 300, 3, 300, 0, PALETTE_ALERT);
    VfxDrawLine(pane, 3, 300, 3, 3, 0, PALETTE_ALERT);
}

void Rating(const char* label, const char* format, int value) {
    // Read once, before the label is printed, so label and value share a row; the newlines in the
    // format then lead to the next one.
    const int y = gTextCursorY;
    PrintTextAt(LEFT, y, "%s", label);
    PrintTextAt(VALUE_X, y, format, value);
}

void DrawWeapons(const UnitRec& u) {
    for (int slot = 0; slot < 4; ++slot) {
        const int16_t w = u.weapon[slot];
        // An empty or out-of-range slot still takes a row, so the list is four rows long for every
        // unit and the cache is never indexed outside its bounds.
        if (w < 0 || w >= WEAPON_CACHE_SIZE) {
            PrintTextAt(LEFT, gTextCursorY, "  -                  \n");
            continue;
        }
        const int y = gTextCursorY;
        const int ap = u.ammo[slot][AMMO_AP], he = u.ammo[slot][AMMO_HE];
        PrintTextAt(LEFT, y, "%.15s ", gWeaponCache[w].name);
        // With 2 AP and 40 HE rounds the row reads "x 2" and "ammo 40"; with no AP it reads "x 40"
        // and nothing more.
        PrintTextAt(130, y, "x %d ", ap != 0 ? ap : he);
        if (ap != 0)
            PrintTextAt(190, y, "ammo %d \n", he);
        else
            PrintTextAtCursor("\n");
    }
}

void DrawData(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    PrintTextAt(8, 8, "%s%d>  ", GetFormationLetter(u.formation), u.formSlot);
    PrintTextAtCursor("%.15s\n\n", u.name);
    gTextLeftMargin = LEFT;
    PrintTextAt(LEFT, gTextCursorY, "WEAPON\n\n");
    DrawWeapons(u);
    PrintTextAt(LEFT, gTextCursorY, "\n");
    // Kills belong to the leader record, so a unit without a valid leader shows 0.
    const int kills = u.leader >= 0 && u.leader < MAX_LEADERS ? gLeader[u.leader].kills : 0;
    Rating("Experience ", " %3d  \n", u.experience);
    Rating("Morale ", " %3d \n\n", u.morale);
    Rating("Kills ", " %3d\n", kills);
    Rating("Damage ", " %3d\n", u.damage);
    Rating("Suppression ", " %3d\n\n", u.suppression);
    // This and the next rating are the first column of the first two armour rows, not fields of
    // their own.
    Rating("Durability ", " %2d \n", u.armour[0][0]);
    Rating("Armour ", " %2d \n\n", u.armour[1][0]);
    Rating("Size ", " %3d \n", u.size);
    Rating("Cost ", " %3d \n", u.cost);
    const int move = gUnitClassMoveType[u.unitClass];
    const int y = gTextCursorY;
    PrintTextAt(LEFT, y, "Class ");
    // A move type outside 0 to 7 prints as nothing, and the class name in brackets still follows.
    PrintTextAt(VALUE_X, y, "%s ( %s )\n\n",
                move >= 0 && move < 8 ? gMoveTypeName[static_cast<size_t>(move)] : "",
                gUnitClassName[u.unitClass]);
    ShiftPanePixelColours(PANE_SLOT_FULL, 290, 150, 470, 250);
    ShowPictureInRect(u.picture, -1, -1, -1, -1);
    gCurrentTextPane = PANE_SLOT_MAP;
    DrawUnitIconPanel(120, 55, u.oobIndex);
}

} // namespace

void DrawUnitDataPanel(int16_t unit) {
    // Old input is dropped before anything is drawn, so the key or click that opened the panel
    // cannot close it at once.
    gLastKey = 0;
    gLeftClick = gRightClick = 0;
    ClearHexHighlights();
    ScrollViewToCursorTight();
    VfxPane pane = gPanes[PANE_SLOT_MAP];
    // Leaving here is possible because the text state has not been saved or changed yet.
    if (!pane) return;
    const TextStateRec saved = SaveTextState();
    FramePanel(pane);
    gCurrentTextPane = PANE_SLOT_MAP;
    gTextBackColour = -1;
    // A bad index still gets the frame and the wait, but no unit record is read.
    const bool valid = unit >= 0 && unit < MAX_UNITS;
    // The mask keeps the side within the two nations of the scenario.
    if (valid) LoadOobFile(gScenario.nation[gUnit[unit].side & 1]);
    if (valid && (gUnit[unit].side == gCurrentSide || gMapFlags[MAPFLAG_SCENARIO] == 1))
        DrawData(unit);
    PresentScreen();
    // The wait began above: the scroll may have served the window and brought the key already.
    while (gLastKey == 0 && !gLeftClick && !gRightClick) {
        SalPumpMessages();
        Sleep(5);
        PresentScreen();
    }
    // The key and click that ended the wait are used up here, so the calling screen does not take
    // them as a command.
    gLastKey = 0;
    ClearMouseClicks();
    RestoreTextState(saved);
}
