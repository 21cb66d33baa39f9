// The objects of the map view: unit sprites (hull and turret rotated on their own, stacks spread
// down the hex), wrecks, markers, target points, flags, map features, the shadows of ground and
// air units, unit labels and map texts. Only what the viewing side may see is drawn.
#include <cstdio>

#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/vfx/vfx.h"
#include "shell/icon_frames.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"

static constexpr int SPRITES_PER_FILE = 100;
static constexpr int TARGET_POINT_SPRITE = 1805; // + the point's number 0..9

// A sprite id names three frames: +0 pointing up the screen, +1 sideways, +2 pointing down.
static constexpr int8_t FACING_FRAME[6] = {1, 2, 2, 1, 0, 0};
static constexpr int8_t FACING_MIRROR[6] = {1, 1, -1, -1, -1, 1};

// Unit shadows fall further at the larger zoom levels.
static constexpr int8_t UNIT_SHADOW_OFFSET[ZOOM_LEVELS][2] = {{0, 0},  {0, 0},  {0, 1},
                                                              {-1, 2}, {-1, 2}, {-2, 3}};

static int UnitLimit() {
    return gUnitCount < 0 ? 0 : (gUnitCount > MAX_UNITS ? MAX_UNITS : gUnitCount);
}

bool IsObjectVisibleTo(int object, int side) {
    if (!MapObjectIndexValid(object)) return false;
    const MapObjectRec& o = gLoc[object];
    return o.x != -1 && (o.side == side || o.hidden == 0);
}

// The icon table of a sprite id and its frame moved on by step (the facing's frame of the group),
// or null when nothing can be drawn for it.
static const uint8_t* SpriteShape(int sprite, int step, int* frame) {
    if (sprite < 0) return nullptr;
    const int file = sprite / SPRITES_PER_FILE;
    if (file >= ICON_FILE_COUNT ||
        !LoadCachedResource(static_cast<uint32_t>(gIconCacheGroup), static_cast<uint32_t>(file)))
        return nullptr;
    const uint8_t* table = gIconShapes[file];
    *frame = sprite % SPRITES_PER_FILE + step;
    if (!table || *frame >= VfxShapeCount(table)) return nullptr;
    return table;
}

// Where a sprite of the stack goes in cell (i, j); false when the cell is outside the drawn cells
// or its hex off the map.
static bool SpritePosition(int i, int j, int stackIndex, int stackCount, int* x, int* y) {
    if (i < -1 || i > gViewWidth + 1 || j < -1 || j > gViewHeight + 1) return false;
    int hx, hy, sx, sy;
    if (!ViewCellInfo(i, j, &hx, &hy, &sx, &sy)) return false;
    if (stackIndex < 0) stackIndex = 0;
    if (stackCount < 1) stackCount = 1;
    const int w1 = CurrentZoom().w + 1;
    *x = sx + w1 / 2;
    *y = sy + w1 * (stackIndex + 1) / (stackCount + 1);
    return true;
}

void DrawHexSprite(int i, int j, int sprite, int facing, int stackIndex, int stackCount) {
    int x, y, frame;
    if (sprite == -1 || !SpritePosition(i, j, stackIndex, stackCount, &x, &y)) return;
    const int f = ((facing % 6) + 6) % 6;
    const uint8_t* table = SpriteShape(sprite, FACING_FRAME[f], &frame);
    if (!table) return;
    VfxDrawShapeTransformed(&gPaneClips[PANE_SLOT_MAP], table, frame, x, y, nullptr, 0,
                            FACING_MIRROR[f] * gZoomScale, gZoomScale, 0);
}

// The side frame rotated to the angle; angles pointing left are drawn mirrored and turned back.
static void DrawRotatedSprite(int i, int j, int sprite, int angle, int stackIndex, int stackCount,
                              int dx, int dy, int flags) {
    int x, y, frame;
    if (sprite == -1 || !SpritePosition(i, j, stackIndex, stackCount, &x, &y)) return;
    const uint8_t* table = SpriteShape(sprite, 1, &frame);
    if (!table) return;
    int32_t xScale = gZoomScale;
    if (angle > 90 && angle < 270) {
        xScale = -xScale;
        angle += 180;
    }
    VfxDrawShapeTransformed(&gPaneClips[PANE_SLOT_MAP], table, frame, x + dx, y + dy, nullptr,
                            angle * 10, xScale, gZoomScale, flags);
}

void DrawRotatedHexSprite(int i, int j, int sprite, int angle, int stackIndex, int stackCount) {
    DrawRotatedSprite(i, j, sprite, angle, stackIndex, stackCount, 0, 0, 0);
}

void DrawSpriteShadow(int i, int j, int sprite, int angle, int stackIndex, int stackCount, int dx,
                      int dy) {
    DrawRotatedSprite(i, j, sprite, angle, stackIndex, stackCount, dx, dy, 1);
}

static bool IsAirUnit(int unit) {
    return IsAirClass(gUnit[unit].unitClass);
}

// Ground units that are drawn: visible, not air units, and not wrecks while wrecks are hidden.
static bool IsDrawnGroundUnit(int unit, int side) {
    if (!IsObjectVisibleTo(unit, side) || IsAirUnit(unit)) return false;
    return !(gUnit[unit].status > UNIT_STATUS_ABANDONED && gHideWrecks == 1);
}

static void DrawUnitBody(int unit, int dx, int dy, bool shadow, bool stacked) {
    const MapObjectRec& o = gLoc[unit];
    const int i = o.x - gViewX, j = o.y - gViewY;
    const int index = stacked ? o.stackIndex : 0, count = stacked ? o.stackCount : 1;
    const int hull = gUnit[unit].hullAngle, turret = gUnit[unit].turretAngle;
    if (shadow) {
        DrawSpriteShadow(i, j, o.sprite, hull, index, count, dx, dy);
        DrawSpriteShadow(i, j, o.turretSprite, turret, index, count, dx, dy);
    } else {
        DrawRotatedHexSprite(i, j, o.sprite, hull, index, count);
        DrawRotatedHexSprite(i, j, o.turretSprite, turret, index, count);
    }
}

// An object's sprite with its hull facing and turret sprite with its turret facing.
static void DrawObjectSprites(int object, int stackIndex, int stackCount) {
    const MapObjectRec& o = gLoc[object];
    const int i = o.x - gViewX, j = o.y - gViewY;
    DrawHexSprite(i, j, o.sprite, o.hullFacing, stackIndex, stackCount);
    DrawHexSprite(i, j, o.turretSprite, o.turretFacing, stackIndex, stackCount);
}

void DrawUnitShadows(int side) {
    const int8_t* offset = UNIT_SHADOW_OFFSET[CurrentZoomIndex()];
    // A shadow with no offset lies exactly under its unit's own pixels, which the unit, drawn
    // later with the same sprites and turn, covers whatever lies between: nothing of it shows.
    if (offset[0] == 0 && offset[1] == 0) return;
    VfxSetShapeTranslation(gShadowTable);
    for (int u = 0; u < UnitLimit(); u++)
        if (IsDrawnGroundUnit(u, side)) DrawUnitBody(u, offset[0], offset[1], true, true);
    VfxSetShapeTranslation(gMarkTable);
}

void DrawAirShadows(int side) {
    VfxSetShapeTranslation(gShadowTable);
    const int z = CurrentZoomIndex();
    for (int u = 0; u < UnitLimit(); u++) {
        if (!IsObjectVisibleTo(u, side) || !IsAirUnit(u)) continue;
        const MapObjectRec& o = gLoc[u];
        if (o.height <= 0 || gUnit[u].status >= UNIT_STATUS_DESTROYED) continue;
        const int ground = HexAt(o.x, o.y)->height;
        const int dx = -(o.height * z) / 20 - 1;
        const int dy = ((o.height - ground) * z) / 8 + 1;
        DrawUnitBody(u, dx, dy, true, false);
    }
    VfxSetShapeTranslation(gMarkTable);
}

void DrawGroundObjects(int side) {
    const int units = UnitLimit();
    for (int u = 0; u < units; u++) {
        if (!IsDrawnGroundUnit(u, side)) continue;
        DrawUnitBody(u, 0, 0, false, true);
        DrawUnitLabel(side, u);
    }
    for (int u = 0; u < units; u++) {
        const int wreck = LOC_WRECK_FIRST + u;
        if (gLoc[wreck].x == -1) continue;
        if (gUnit[u].status >= UNIT_STATUS_DESTROYED && gHideWrecks == 1) continue;
        DrawObjectSprites(wreck, gLoc[u].stackIndex, gLoc[u].stackCount);
    }
    for (int m = LOC_MARKER_FIRST; m <= LOC_MARKER_LAST; m++)
        if (IsObjectVisibleTo(m, side))
            DrawHexSprite(gLoc[m].x - gViewX, gLoc[m].y - gViewY, gLoc[m].sprite,
                          gLoc[m].hullFacing, 0, 1);
    if (side == 0 || side == 1)
        for (int k = 0; k < MAX_TARGET_POINTS; k++) {
            const TargetPointRec& p = gPri[side][k];
            if (p.used && p.shown)
                DrawHexSprite(p.x - gViewX, p.y - gViewY, TARGET_POINT_SPRITE + k, 0, 0, 1);
        }
    if (gPref[PREF_ID_TAG])
        for (int f = LOC_NATION_FLAG_FIRST; f <= LOC_NATION_FLAG_LAST; f++) {
            if (!IsObjectVisibleTo(f, side)) continue;
            if (gUnit[f - LOC_NATION_FLAG_FIRST].status > UNIT_STATUS_ROUTED) continue;
            DrawHexSprite(gLoc[f].x - gViewX, gLoc[f].y - gViewY, gLoc[f].sprite,
                          gLoc[f].hullFacing, 0, 1);
        }
}

void DrawAirUnits(int side) {
    const int units = UnitLimit();
    for (int u = 0; u < units; u++)
        if (IsObjectVisibleTo(u, side) && IsAirUnit(u)) DrawUnitBody(u, 0, 0, false, false);
    for (int u = 0; u < units; u++)
        if (IsHelicopterClass(gUnit[u].unitClass)) DrawUnitLabel(side, u);
}

void DrawMapFeatures(int side) {
    const bool all = gMapFlags[MAPFLAG_SCENARIO] != 0;
    for (int n = LOC_MINE_FIRST; n <= LOC_EFFECT_LAST; n++) {
        if (gLoc[n].x == -1 || (!all && !IsObjectVisibleTo(n, side))) continue;
        DrawObjectSprites(n, 0, 1);
    }
    for (int n = LOC_DRAGONS_TEETH_FIRST; n <= LOC_FOXHOLE_LAST; n++)
        if (IsObjectVisibleTo(n, side)) DrawObjectSprites(n, 0, 1);
    if (gPref[PREF_OBJ_FLAGS])
        for (int n = LOC_VICTORY_FLAG_FIRST; n <= LOC_VICTORY_FLAG_LAST; n++)
            if (gLoc[n].x != -1) DrawObjectSprites(n, 0, 1);
}

// The parts of the text state the labels change; the text cursor stays where they left it.
constexpr unsigned LABEL_TEXT_STATE =
    TEXT_STATE_PANE | TEXT_STATE_FONT | TEXT_STATE_BACK | TEXT_STATE_INK;

static TextStateRec TakeLabelTextState(int colour) {
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MAP;
    SetTextFont(gFont2);
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = static_cast<uint8_t>(colour);
    return saved;
}

// A label centred on a pane point, rounded as PrintTextCentred rounds a point of the pane, but
// drawn where it falls for a point left of or above the pane too (the centring routine would take a
// negative point for a fixed position and show a label of a hex out of view inside the pane).
static int HalfDown(int v) {
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

static void PrintLabelCentredOn(int x, int y, const char* text) {
    std::snprintf(gTextBuffer, TEXT_BUFFER_SIZE, "%s", text);
    PrintStringAt(HalfDown(2 * x - TextPixelWidth(gTextBuffer)),
                  HalfDown(2 * y - FontHeight(gCurrentFont)), gTextBuffer);
}

// The label colour of a unit relative to the selected formation, or 0 when it gets no label.
static uint8_t LabelColour(int unit) {
    const int selected = gSelectedFormation;
    if (!FormationIndexValid(selected)) return 0;
    const int f = gUnit[unit].formation;
    if (f == selected) return gForm[selected].hqUnit == unit ? PALETTE_FIRE : PALETTE_ALERT;
    int reference = -1;
    if (gForm[selected].commandLevel == 1 || gForm[selected].commandLevel == 3) {
        reference = selected;
    } else if (UnitIndexValid(gForm[selected].higherHq)) {
        reference = gUnit[gForm[selected].higherHq].formation;
    }
    if (reference < 0 || !FormationIndexValid(f)) return 0;
    const int higher = gForm[f].higherHq;
    if (f == reference || (UnitIndexValid(higher) && gUnit[higher].formation == reference))
        return gSeason == 2 ? PALETTE_HEADING_2 : PALETTE_TEXT;
    return 0;
}

void DrawUnitLabel(int side, int unit) {
    if (!gShowUnitLabels || !UnitIndexValid(unit)) return;
    const UnitRec& u = gUnit[unit];
    if (!u.inUse || u.side != side || u.offMap || u.offMapSupport || u.carrier >= 0) return;
    const uint8_t colour = LabelColour(unit);
    if (colour == 0) return;
    const MapObjectRec& o = gLoc[unit];
    int x, y;
    if (o.x == -1 ||
        !SpritePosition(o.x - gViewX, o.y - gViewY, o.stackIndex, o.stackCount, &x, &y))
        return;
    const FormationRec& form = gForm[u.formation];
    const char* suffix = "";
    if (form.hqUnit == unit)
        suffix = form.commandLevel == 1 ? "-CO" : (form.commandLevel == 3 ? "-BN" : "-PL");
    const TextStateRec saved = TakeLabelTextState(colour);
    char label[32];
    std::snprintf(label, sizeof label, "%s%d%s", GetFormationLetter(u.formation), u.formSlot,
                  suffix);
    PrintLabelCentredOn(x, y, label);
    RestoreTextState(saved, LABEL_TEXT_STATE);
}

void DrawMapTexts() {
    if (!gShowMapText) return;
    const TextStateRec saved = TakeLabelTextState(gSeason == 2 ? PALETTE_ALERT : PALETTE_TEXT);
    const int w = MapWidth(), h = MapHeight();
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) {
            const int label = gBlock[HexIndex(x, y)].label; // (x, y) is on the map
            if (label == 0 || label >= MAP_TEXT_LABELS) continue;
            int cx, cy;
            HexCentreToScreen(x - gViewX, y - gViewY, &cx, &cy);
            char text[MAP_TEXT_LENGTH + 1];
            std::snprintf(text, sizeof text, "%.*s", MAP_TEXT_LENGTH, gMapText[label]);
            PrintLabelCentredOn(cx, cy, text);
        }
    RestoreTextState(saved, LABEL_TEXT_STATE);
}

void SetUnitIconFrames(int side, int unit) {
    if ((side != 0 && side != 1) || unit < 0 || unit >= UnitLimit()) return;
    const UnitRec& u = gUnit[unit];
    const int icon = SeasonalIconNumber(u.icon, u.winterIcon, u.desertIcon);
    MapObjectRec& o = gLoc[unit];
    o.side = static_cast<int16_t>(side);
    if (icon < 0 || icon >= ICON_NUMBER_COUNT) return;
    o.sprite = gIconFrames[icon][0];
    o.turretSprite = gIconFrames[icon][1];
}
