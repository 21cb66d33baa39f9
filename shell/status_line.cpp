// The status line: the help text registered for the hovered button and the type panels of the
// purchase and encyclopaedia screens, then on map screens the unit or hex under the mouse and the
// mouse cursor. Every text is printed at a fixed x and centred in the height of the top text line.
#include "shell/status_line.h"

#include <cstdio>

#include "combat/best_hit_chance.h"
#include "combat/spotting_range.h"
#include "frontend/type_panel_state.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/vfx/vfx.h"
#include "screens/hex_terrain_text.h"
#include "screens/map_screen_state.h"
#include "screens/oob_type_panel.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

int16_t gStatusMouseX = -1, gStatusMouseY = -1;
int16_t gStatusHelpId = -1;
int16_t gStatusUnit = -1;
uint8_t gStatusOverMap = 0;

void ForgetStatusLine() {
    gStatusUnit = -1;
    gStatusMouseX = -1;
    gStatusHelpId = 0;
}

// Wipes the line and makes it the pane the texts go to; the map part's texts go there even after
// a type panel moved the current text pane.
static void WipeStatusLine(int16_t lineColour) {
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], lineColour);
}

static void PrintOnLine(int x, const char* text) {
    const PaneRectRec& line = gPaneRects[PANE_SLOT_TEXT_WINDOW];
    PrintTextCentred(-x, 0, 0, line.y1 - line.y0, "%s", text);
}

static bool IsTypeButton(int id) {
    return id >= TYPE_BUTTON_FIRST && id <= TYPE_BUTTON_LAST;
}

// The type picture and, when asked, the information panel of the type behind the button; true
// when the panel was drawn (it leaves the full-screen slot as the current text pane).
static bool ShowButtonType(int16_t id, int16_t lineColour) {
    bool panel = false;
    if (IsTypeButton(id) && gButtonTypePicture[id] != 0) ShowTypePicture(gButtonTypePicture[id]);
    if (gTypePanelInfo == 1) {
        int dx, dy;
        GetLayoutOffsets(&dx, &dy);
        const int px = dx + gTypePanelX, py = dy + gTypePanelY;
        if (gEncyclopaediaMode) {
            VfxWipePane(SetPaneSlotRect(PANE_SLOT_PICTURE, px, py, px + 220, py + 320),
                        PALETTE_BLACK);
            SetTextFont(gFont1);
            gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
        } else {
            VfxWipePane(SetPaneSlotRect(PANE_SLOT_PICTURE, px - 15, py + 13, px + 220, py + 236),
                        PALETTE_BLACK);
            if (gTypePanelAltColour) gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
        }
        gTextBackColour = -1;
        gCurrentTextPane = PANE_SLOT_FULL;
        if (IsTypeButton(id)) DrawOobTypePanel(gButtonTypeIndex[id], -1, 0);
        gTextBackColour = lineColour;
        SetTextFont(gTextFont);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
        panel = true;
    }
    PumpAndPresentPane(PANE_SLOT_FULL);
    return panel;
}

int16_t FindStatusLineUnit(int16_t x, int16_t y, int16_t band) {
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int u = 0; u < count; u++) {
        const MapObjectRec& object = gLoc[u];
        if (object.x != x || object.y != y || !gUnit[u].inUse) continue;
        if (object.hidden && object.side != gCurrentSide) continue;
        if (StackBandHitsUnit((int16_t)u, band)) return (int16_t)u;
    }
    return -1;
}

// A range query of a hex: column x travels as -x. Column 0 cannot be told from unit 0 that way;
// it is the map's border, which no line of sight or fire reaches.
static int16_t RangeToHex(int16_t (*query)(int16_t, int16_t, int16_t), int16_t x, int16_t y) {
    if (x <= 0) return RANGE_NONE;
    return query(gActingUnit, (int16_t)-x, y);
}

static void PrintHexLine(int16_t x, int16_t y) {
    const HexRec& hex = *HexAt(x, y);
    char text[80];
    std::snprintf(text, sizeof text, "Hex %d,%d  ", x, y);
    PrintOnLine(280, text);
    std::snprintf(text, sizeof text, "Height %d/%d/(%d)  Density %d  ", hex.height,
                  hex.obstacleHeight, hex.height + hex.obstacleHeight, hex.density);
    PrintOnLine(340, text);
    DescribeHexTerrain(x, y);
}

static void DescribeUnit(int16_t u, int16_t x, int16_t y, int16_t lineColour) {
    const UnitRec& unit = gUnit[u];
    WipeStatusLine(lineColour);
    gTextBackColour = lineColour;
    char text[200];
    if (unit.side == gCurrentSide || gMapFlags[MAPFLAG_SCENARIO] == 1) {
        std::snprintf(text, sizeof text, "%s%d>  ", GetFormationLetter(unit.formation),
                      unit.formSlot);
        PrintOnLine(4, text);
    }
    std::snprintf(text, sizeof text, "%-15.15s  %s", unit.name, FormatUnitStatus(u, 1));
    PrintOnLine(35, text);
    PrintHexLine(x, y);
    PumpAndPresent();
}

static int UnitCursor(int16_t u, int16_t x, int16_t y) {
    if (gMissionTargeting)
        return GetFireRange(gActingUnit, u, RANGE_NONE) < 99 ? CURSOR_GUNSIGHT : CURSOR_ARROW;
    const UnitRec& target = gUnit[u];
    if (target.side != gCurrentSide &&
        GetSpottingRange(gActingUnit, u, GetUnitVision(gActingUnit)) < RANGE_NONE &&
        target.status <= UNIT_STATUS_ROUTED && GetShownHitChance(gActingUnit, u) > 0 &&
        gActingUnitCanFire)
        return CURSOR_GUNSIGHT;
    if (gHexTargeting)
        return !gTargetRangeCheck || RangeToHex(GetSpottingRange, x, y) < 99 ? CURSOR_GUNSIGHT
                                                                             : CURSOR_ARROW;
    return CURSOR_ARROW;
}

static int HexCursor(int16_t x, int16_t y) {
    if (!gHexTargeting) return CURSOR_ARROW;
    if (!gTargetRangeCheck) return CURSOR_GUNSIGHT;
    const int16_t range = RangeToHex(gMissionTargeting ? GetFireRange : GetSpottingRange, x, y);
    return range > 99 ? CURSOR_ARROW : CURSOR_GUNSIGHT;
}

// The map part; true when it drew the line (a unit named or a hex described), so that the wipe
// asked for earlier is not needed.
static bool DescribeMapUnderMouse(int16_t lineColour, bool panelDrawn, bool* wipe) {
    int16_t x, y, band;
    if (!ScreenToHex(PANE_SLOT_MAP, gMouseX, gMouseY, &x, &y, &band)) {
        if (gStatusOverMap) {
            gStatusOverMap = 0;
            gStatusUnit = -1;
            *wipe = true;
        }
        SetCursorKind(CURSOR_ARROW);
        return false;
    }
    gStatusOverMap = 1;
    const int16_t u = FindStatusLineUnit(x, y, band);
    if (u >= 0) {
        if (u == gStatusUnit) return true;
        if (gMapInfoLine == 1) {
            gStatusUnit = u;
            DescribeUnit(u, x, y, lineColour);
        }
        gStandoffAttack = 0;
        SetCursorKind(UnitCursor(u, x, y));
        return true;
    }
    bool described = false;
    if (!panelDrawn && gMapInfoLine == 1) {
        WipeStatusLine(lineColour);
        gTextBackColour = -1;
        PrintHexLine(x, y);
        PumpAndPresent();
        described = true;
    }
    SetCursorKind(HexCursor(x, y));
    gStatusUnit = -1;
    return described;
}

void UpdateStatusLine(int16_t lineColour, uint8_t describeMap) {
    if (gMouseX == gStatusMouseX && gMouseY == gStatusMouseY) return;
    gStatusMouseX = (int16_t)gMouseX;
    gStatusMouseY = (int16_t)gMouseY;
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    bool wipe = false, panelDrawn = false;
    const int16_t id = gHoverButtonId;
    const char* help = (id != -1 && gActiveMenus) ? FindButtonHelp(id) : nullptr;
    if (help && gStatusHelpId != id) {
        WipeStatusLine(lineColour);
        gTextBackColour = lineColour;
        PrintOnLine(4, help);
        PumpAndPresent();
        gStatusHelpId = id;
        if (gTypePanelMode == 1) panelDrawn = ShowButtonType(id, lineColour);
    } else if (!help && gStatusHelpId != -1) {
        gStatusHelpId = -1;
        wipe = true;
    }
    const bool drawn = describeMap != 0 && DescribeMapUnderMouse(lineColour, panelDrawn, &wipe);
    if (wipe && !drawn) {
        WipeStatusLine(lineColour);
        PumpAndPresent();
    }
    // Only these two: the type panel leaves the font and the ink as its rule says.
    RestoreTextState(saved, TEXT_STATE_PANE | TEXT_STATE_BACK);
}
