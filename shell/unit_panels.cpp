// The armour panels of unit types (from the resident order-of-battle file) and of units (their
// armour table or reactive armour): values corrected for plate slope printed around the icon's
// hull and turret pictures, which come from the icon shape files through the resource cache.
#include "shell/unit_panels.h"

#include "frontend/type_panel_state.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "shell/armour_angles.h"
#include "shell/icon_frames.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"

constexpr int32_t FULL_SCALE = 65536;
constexpr int TURRET_LABEL_TABLE = 3;

struct PanelPicturesRec {
    int x[2], y[2]; // places of part 0 (hull or body) and part 1 (turret)
    int32_t scale;  // of the parts drawn
    bool drawParts; // false: present parts are only made resident, not drawn
    bool copyHull;  // a missing turret after a hull: the hull's shape at the turret's place
    int32_t copyScale;
};

static VfxPane CurrentTextPane() {
    if (gCurrentTextPane < 0 || gCurrentTextPane >= PANE_SLOT_COUNT) return nullptr;
    return gPanes[gCurrentTextPane];
}

// The shape table and frame that a sprite id names (frame + 1 of its icon file), made resident;
// false when the file is out of range, cannot be loaded or lacks the frame.
static bool ResolveSprite(int sprite, const void** table, int* frame) {
    const int file = sprite / 100, n = sprite % 100 + 1;
    if (sprite < 0 || file >= ICON_FILE_COUNT) return false;
    if (!LoadCachedResource(gIconCacheGroup, file) || !gIconShapes[file]) return false;
    if (n >= VfxShapeCount(gIconShapes[file])) return false;
    *table = gIconShapes[file];
    *frame = n;
    return true;
}

static void DrawSprite(VfxPane pane, const void* table, int frame, int x, int y, int32_t scale) {
    if (scale == FULL_SCALE)
        VfxDrawShape(pane, table, frame, x, y);
    else
        VfxDrawShapeTransformed(pane, table, frame, x, y, nullptr, 0, scale, scale, 0);
}

// Part 0, then part 1; false when a present part could not be made resident, which ends them.
static bool DrawPanelPictures(int ox, int oy, const int16_t parts[2], const PanelPicturesRec& l) {
    VfxPane pane = CurrentTextPane();
    const void* hullTable = nullptr;
    int hullFrame = 0;
    for (int p = 0; p < 2; p++) {
        if (parts[p] < 0) {
            if (p == 1 && hullTable && l.copyHull && pane)
                DrawSprite(pane, hullTable, hullFrame, ox + l.x[1], oy + l.y[1], l.copyScale);
            continue;
        }
        const void* table;
        int frame;
        if (!ResolveSprite(parts[p], &table, &frame)) return false;
        if (l.drawParts && pane) DrawSprite(pane, table, frame, ox + l.x[p], oy + l.y[p], l.scale);
        if (p == 0) hullTable = table, hullFrame = frame;
    }
    return true;
}

static void IconParts(int icon, int16_t parts[2]) {
    const bool known = icon >= 0 && icon < ICON_NUMBER_COUNT;
    parts[0] = known ? gIconFrames[icon][0] : ICON_PART_NONE;
    parts[1] = known ? gIconFrames[icon][1] : ICON_PART_NONE;
}

// --- Types of the resident order-of-battle file ----------------------------------------------

static int TypeArmour(int type, int face) {
    return OobByteAt(OOB_TYPE_ARMOUR_AT + type * OOB_TYPE_ARMOUR + face);
}

// Face f's armour corrected for slope s.
static int TypeFace(int type, int face, int slope) {
    const int8_t degrees =
        static_cast<int8_t>(OobByteAt(OOB_TYPE_SLOPE + type * OOB_TYPE_SLOPES + slope));
    return SlopedArmourThickness(TypeArmour(type, face), degrees);
}

static int TypeIcon(int type) {
    return SeasonalIconNumber(OobWordAt(OOB_TYPE_ICON + 2 * type),
                              OobWordAt(OOB_TYPE_WINTER_ICON + 2 * type),
                              OobWordAt(OOB_TYPE_DESERT_ICON + 2 * type));
}

static const uint8_t* TypeTurretColours(int type) {
    return gColourTables[TypeArmour(type, 6) > 0 ? 0 : TURRET_LABEL_TABLE];
}

static bool IsTypeIndex(int type) {
    return type >= 0 && type < OOB_UNIT_TYPES;
}

void DrawUnitArmourPanel(int x, int y, int type) {
    if (!IsTypeIndex(type)) return;
    const int icon = TypeIcon(type);
    const uint8_t* plain = gColourTables[0];
    const uint8_t* turret = TypeTurretColours(type);
    if (gEncyclopaediaMode) PrintTextAt(x + 80, y + 50, "Icon %d    ", icon);
    PrintTextWithColours(x + 75, y + 12, plain, "%d", TypeFace(type, 0, 0));
    PrintTextWithColours(x + 41, y - 5, plain, "%d", TypeFace(type, 1, 1));
    PrintTextWithColours(x + 41, y + 39, plain, "%d", TypeFace(type, 1, 1));
    PrintTextWithColours(x + 0, y + 17, plain, "%d", TypeFace(type, 2, 2));
    PrintTextWithColours(x + 195, y + 12, turret, "%d", TypeFace(type, 3, 3));
    PrintTextWithColours(x + 154, y - 5, turret, "%d", TypeFace(type, 4, 4));
    PrintTextWithColours(x + 154, y + 39, turret, "%d", TypeFace(type, 4, 4));
    PrintTextWithColours(x + 120, y + 18, turret, "%d", TypeFace(type, 5, 5));
    int16_t parts[2];
    IconParts(icon, parts);
    const PanelPicturesRec layout = {{45, 155}, {21, 21}, FULL_SCALE,
                                     true,      true,     PANEL_REDUCED_SCALE};
    DrawPanelPictures(x, y, parts, layout);
}

void DrawUnitIconPanel(int x, int y, int type) {
    if (!IsTypeIndex(type)) return;
    const int icon = TypeIcon(type);
    const uint8_t unitClass = OobByteAt(OOB_TYPE_CLASS + type);
    const bool aircraft = IsAirClass(unitClass);
    const uint8_t* plain = gColourTables[0];
    const uint8_t* turret = TypeTurretColours(type);
    if (gEncyclopaediaMode) PrintTextAt(x + 42, y + 150, "Icon %d    ", icon);
    if (aircraft) {
        PrintTextWithColours(x + 100, y + 87, plain, "%d", TypeFace(type, 0, 0));
        PrintTextWithColours(x + 115, y + 87, plain, "( %d )", TypeFace(type, 1, 0));
    } else {
        PrintTextWithColours(x + 85, y + 87, plain, "%d", TypeFace(type, 0, 0));
        PrintTextWithColours(x + 41, y + 70, plain, "%d", TypeFace(type, 1, 1));
        PrintTextWithColours(x + 41, y + 104, plain, "%d", TypeFace(type, 1, 1));
        PrintTextWithColours(x + 0, y + 87, plain, "%d", TypeFace(type, 2, 2));
        PrintTextWithColours(x + 85, y + 17, turret, "%d", TypeFace(type, 3, 3));
        PrintTextWithColours(x + 41, y + 0, turret, "%d", TypeFace(type, 4, 4));
        PrintTextWithColours(x + 41, y + 34, turret, "%d", TypeFace(type, 4, 4));
        PrintTextWithColours(x + 0, y + 17, turret, "%d", TypeFace(type, 5, 5));
    }
    int16_t parts[2];
    IconParts(icon, parts);
    const int32_t scale = gEncyclopaediaMode ? FULL_SCALE : PANEL_REDUCED_SCALE;
    PanelPicturesRec layout = {{45, 45}, {91, 21}, scale, aircraft, !aircraft, scale};
    // A helicopter's two parts are drawn one over the other at the hull's place.
    if (IsHelicopterClass(unitClass)) layout.y[1] = layout.y[0];
    DrawPanelPictures(x, y, parts, layout);
}

// --- Units -------------------------------------------------------------------------------------

struct SideViewFaceRec {
    int x, y;
    int face;  // ARMOUR_ROW_*
    int slope; // index into UnitRec.slope
    bool turret;
};

static constexpr SideViewFaceRec kSideViewFaces[] = {
    {85, 20, ARMOUR_ROW_FRONT_HULL, 0, false},   {41, 0, ARMOUR_ROW_SIDE_HULL_2, 1, false},
    {41, 39, ARMOUR_ROW_SIDE_HULL, 1, false},    {0, 20, ARMOUR_ROW_REAR_HULL, 2, false},
    {195, 20, ARMOUR_ROW_FRONT_TURRET, 3, true}, {154, 0, ARMOUR_ROW_SIDE_TURRET_2, 4, true},
    {154, 39, ARMOUR_ROW_SIDE_TURRET, 4, true},  {125, 20, ARMOUR_ROW_REAR_TURRET, 5, true},
};

// Reactive armour bytes above 10 are advanced blocks: the byte less 10, marked "A".
constexpr int ERA_ADVANCED = 11;

void DrawUnitSideViewPanel(int x, int y, int unit, int fromMap, int view) {
    if (unit < 0 || unit >= MAX_UNITS || view < 0 || view > 2) return;
    const UnitRec& u = gUnit[unit];
    int16_t parts[2];
    if (fromMap) {
        parts[0] = gLoc[unit].sprite;
        parts[1] = gLoc[unit].turretSprite;
    } else {
        IconParts(SeasonalIconNumber(u.icon, u.winterIcon, u.desertIcon), parts);
    }
    const PanelPicturesRec layout = {
        {45, 155}, {24, 24}, u.airborne ? PANEL_REDUCED_SCALE : FULL_SCALE,
        true,      true,     PANEL_REDUCED_SCALE};
    if (!DrawPanelPictures(x, y, parts, layout)) return;

    const uint8_t* turret =
        gColourTables[u.armour[ARMOUR_ROW_TOP][AMMO_AP] > 0 ? 0 : TURRET_LABEL_TABLE];
    const int column = view == 0 ? AMMO_AP : AMMO_HEAT;
    for (const SideViewFaceRec& f : kSideViewFaces) {
        const uint8_t* colours = f.turret ? turret : gColourTables[0];
        if (view == 2) {
            const int era = u.era[f.face];
            const bool advanced = era >= ERA_ADVANCED;
            PrintTextWithColours(
                x + f.x, y + f.y, colours, advanced ? "A %d" : "%d",
                SlopedArmourThickness(advanced ? era - 10 : era, u.slope[f.slope]));
        } else {
            PrintTextWithColours(x + f.x, y + f.y, colours, "%d",
                                 SlopedArmourThickness(u.armour[f.face][column], u.slope[f.slope]));
        }
    }
    if (view == 2) {
        const int top = u.era[ARMOUR_ROW_TOP];
        if (top >= ERA_ADVANCED)
            PrintTextWithColours(x + 174, y + 49, turret, "Top A %d", top - 10);
        else
            PrintTextWithColours(x + 174, y + 49, turret, "Top %d", top);
        PrintTextAt(x + 0, y + 49, "A = ADVANCED ERA");
    } else {
        PrintTextWithColours(x + 174, y + 49, turret, "Top %d", u.armour[ARMOUR_ROW_TOP][column]);
    }
}
