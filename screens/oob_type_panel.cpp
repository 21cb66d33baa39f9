// The unit-type panels (see oob_type_panel.h). Every value is read in place from the resident
// order-of-battle file; nothing is changed.
#include "screens/oob_type_panel.h"

#include <cstdio>

#include "frontend/purchase_adjustments.h"
#include "frontend/type_panel_state.h"
#include "frontend/unit_cost.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "shell/palette_indices.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"
#include "shell/unit_panels.h"

namespace {

// Draws the text panel of one unit type straight from the order-of-battle bytes, in an
// encyclopaedia or a purchase layout. DrawOobTypePanel picks the layout from gEncyclopaediaMode
// and, for the purchase layout, hands the classes in kSpecialClasses to DrawOobSpecialTypePanel.
// The small helpers print at a given column on the line held in gTextCursorY, so the order of the
// calls is the order of the rows. Several calls build one row, and the one that prints the newline
// ends it.
constexpr const char* kMonths[12] = {"Jan",  "Feb", "March", "April", "May", "June",
                                     "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};
// In the purchase layout these classes get the shorter panel.
constexpr uint8_t kSpecialClasses[] = {44, 47, 50, 60, 61, 214, 215, 223};
constexpr uint8_t kAircraftAmmoClasses[] = {44, 62, 214, 215, 223, 253};
constexpr uint8_t kAirDefenceEw[] = {8,   16,  22,  29,  30,  44,  47,  50,  53,  60,  61, 62,
                                     128, 181, 203, 204, 205, 214, 215, 221, 222, 223, 253};
constexpr uint8_t kObservers[] = {57, 63, 204, 229, 243};
constexpr uint8_t kIconPanelClasses[] = {44, 47, 50, 60, 61, 62, 214, 215, 223, 253};
constexpr int EW_GPS = 15;
constexpr int PURCHASE_HEADER_INK = 241;
constexpr int AVAILABILITY_INK = 242;

// The class is compared as an int, so the tables can stay byte arrays.
template <size_t N> bool InSet(const uint8_t (&set)[N], int c) {
    for (uint8_t v : set)
        if (v == c) return true;
    return false;
}

void Font(uint8_t* font) {
    SetTextFont(font ? font : gTextFont);
}

// On the current line at x.
template <class... Args> void Line(int x, const char* format, Args... args) {
    PrintTextAt(x, gTextCursorY, format, args...);
}

// The text sits in one static buffer that the next call overwrites, so print each name before
// asking for another. The copy stops after 15 characters even if the stored name has no
// terminator.
const char* Name(int base, int i) {
    static char name[OOB_NAME_LENGTH + 1];
    std::snprintf(name, sizeof name, "%.15s",
                  reinterpret_cast<const char*>(&gOobBuffer[base + OOB_NAME_LENGTH * i]));
    return name;
}

// Four weapon bytes per type; 0 marks an empty slot.
int Weapon(int t, int slot) {
    return OobByteAt(OOB_TYPE_WEAPON + 4 * t + slot);
}
// Eight load bytes per type, a pair for each slot: kind 0 is the HE figure and kind 1 the AP
// figure. Type 3, slot 2, kind 1 is byte 24 + 4 + 1 = 29 of the table.
int Load(int t, int slot, int kind) {
    return OobByteAt(OOB_TYPE_AMMO + 8 * t + 2 * slot + kind);
}

// Prints no newline: the caller must finish the row, with the EW text or an empty ending. Below 40
// it is plain vision; 40 to 49 shows as TI/GSR in the alert ink, and 50 or more in the heading
// ink. The ink is back to PALETTE_TEXT on return.
void VisionLine(int x, int t) {
    const int vision = OobByteAt(OOB_TYPE_VISION + t);
    if (vision < 40) {
        Line(x + 10, "Vision");
        Line(x + 120, " %3d", vision);
        return;
    }
    SetTextInk(vision < 50 ? PALETTE_ALERT : PALETTE_HEADING_2);
    Line(x + 10, "TI/GSR");
    Line(x + 120, " %3d", vision);
    SetTextInk(PALETTE_TEXT);
}

// Finishes the row VisionLine left open, so every path prints a newline. The same EW byte reads
// differently by class: a class in kAirDefenceEw shows the number, while for others 1 to 4 becomes
// a shots note unless the class moves on foot. A foot class with EW 2 therefore shows "EW  2", a
// vehicle "CIWS Shots 2".
void EwNote(int x, int t, int unitClass) {
    const int ew = OobByteAt(OOB_TYPE_EW + t);
    const bool foot = gUnitClassMoveType[static_cast<size_t>(unitClass)] == MOVE_FOOT;
    if (InSet(kAirDefenceEw, unitClass)) {
        Line(x + 150, "EW%3d\n", ew);
        return;
    }
    const char* note = nullptr;
    if (!foot && ew >= 1 && ew <= 4) {
        static constexpr const char* kShots[4] = {"CIWS Shots 1\n", "CIWS Shots 2\n",
                                                  "VIRSS Shots 1\n", "VIRSS Shots 2\n"};
        note = kShots[ew - 1];
    } else if (ew == EW_GPS) {
        // The GPS value is worth a note only for the observer classes; others get a blank row
        // ending instead of a bare 15.
        if (!InSet(kObservers, unitClass)) {
            Line(x + 150, "\n");
            return;
        }
        note = "GPS Arty F/C\n";
    }
    if (!note) {
        Line(x + 150, "EW%3d\n", ew);
        return;
    }
    SetTextInk(PALETTE_ALERT);
    Line(x + 150, "%s", note);
    SetTextInk(PALETTE_TEXT);
}

} // namespace

// Leaves out empty for a bad type or a month outside 1 to 12, so callers can test the first
// character. Years count from 1900: months 6 and 1 with years 95 and 105 give "Available June 1995
// to Jan 2005".
void FormatTypeAvailability(int16_t type, char* out, size_t size) {
    if (size == 0) return;
    out[0] = 0;
    if (type < 0 || type >= OOB_UNIT_TYPES) return;
    const int m0 = OobByteAt(OOB_TYPE_FIRST_MONTH + type),
              m1 = OobByteAt(OOB_TYPE_LAST_MONTH + type);
    if (m0 < 1 || m0 > 12 || m1 < 1 || m1 > 12) return;
    int y0 = OobByteAt(OOB_TYPE_FIRST_YEAR + type);
    const int y1 = OobByteAt(OOB_TYPE_LAST_YEAR + type);
    // A first year of 0 is shown as 1910.
    if (y0 == 0) y0 = 10;
    const char* a = kMonths[m0 - 1];
    const char* b = kMonths[m1 - 1];
    if (y0 < 100 && y1 < 100)
        std::snprintf(out, size, "Available %s 19%d to %s 19%d", a, y0, b, y1);
    else if (y0 < 100)
        std::snprintf(out, size, "Available %s 19%d to %s 20%.2d", a, y0, b, y1 - 100);
    else if (y1 >= 100)
        std::snprintf(out, size, "Available %s 20%.2d to %s 20%.2d", a, y0 - 100, b, y1 - 100);
    else
        std::snprintf(out, size, "Available %s 20%.2d to %s 19%d", a, y0 - 100, b, y1);
}

// The cost here is the stored one, with no side or experience adjustment, and the icon panel
// stands at a fixed height rather than below the text.
void DrawOobSpecialTypePanel(int16_t type) {
    if (type < 0 || type >= OOB_UNIT_TYPES) return;
    const int t = type, x = gTypePanelX, y = gTypePanelY;
    const int unitClass = OobByteAt(OOB_TYPE_CLASS + t);
    Font(gQvFont1);
    SetTextInk(PALETTE_SPARKLE_BLUE);
    PrintTextAt(x + 10, y + 18, "%s", Name(OOB_TYPE_NAME, t));
    Font(gTextFont);
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(x + 10, y + 29, "%s", gUnitClassName[static_cast<size_t>(unitClass)]);
    Font(gFont1);
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(x + 10, y + 40, "WEAPONS\n\n");
    for (int slot = 0; slot < OOB_TYPE_SLOTS; ++slot) {
        const int w = Weapon(t, slot);
        if (w == 0) {
            Line(x + 20, "  -                  \n");
            continue;
        }
        const int he = Load(t, slot, 0), ap = Load(t, slot, 1);
        Line(x + 10, "%s ", Name(OOB_WEAPON_NAME, w));
        // A non-zero second figure is the multiplier and the first is the ammunition: loads 4 and
        // 2 print "x 2 ammo 4". When the second is 0, the first becomes the multiplier.
        if (ap != 0) {
            Line(x + 130, "x %d ", ap);
            Line(x + 164, "ammo %d \n", he);
        } else {
            Line(x + 130, "x %d \n", he);
        }
    }
    Line(x + 10, "\n");
    // Cost is a two-byte table, hence 2 * t; the other four have one byte per type. The order must
    // match labels below.
    const int values[5] = {OobByteAt(OOB_TYPE_SPEED + t), OobByteAt(OOB_TYPE_FIRE_CONTROL + t),
                           OobByteAt(OOB_TYPE_SIZE + t), OobWordAt(OOB_TYPE_COST + 2 * t),
                           OobByteAt(OOB_TYPE_CARRY_CAPACITY + t)};
    const char* labels[5] = {"Speed ", "Fire Control ", "Size ", "Cost ", "Carry capacity"};
    for (int i = 0; i < 5; ++i) {
        Line(x + 10, "%s", labels[i]);
        Line(x + 120, " %3d \n", values[i]);
    }
    VisionLine(x, t);
    Line(x + 150, "EW%3d\n", OobByteAt(OOB_TYPE_EW + t));
    DrawUnitIconPanel(x + 20, 330, t);
}

void DrawOobTypePanel(int16_t type, int16_t side, int header) {
    if (type < 0 || type >= OOB_UNIT_TYPES) return;
    const int t = type, x = gTypePanelX, y = gTypePanelY;
    const int unitClass = OobByteAt(OOB_TYPE_CLASS + t);
    const bool encyclopaedia = gEncyclopaediaMode != 0;
    // The encyclopaedia draws these classes in the full layout, so only the purchase layout turns
    // off here.
    if (!encyclopaedia && InSet(kSpecialClasses, unitClass)) {
        DrawOobSpecialTypePanel(type);
        return;
    }
    // Taken before the first change to margin, font or ink, so that the restore at the end can
    // undo them.
    const TextStateRec saved = SaveTextState();
    gTextLeftMargin = static_cast<int16_t>(x + 10);
    const int hx = encyclopaedia ? x + 10 : x + 2;
    Font(gQvFont1);
    SetTextInk(PALETTE_SPARKLE_BLUE);
    PrintTextAt(hx, encyclopaedia ? y + 1 : y + 13, "%s     \n", Name(OOB_TYPE_NAME, t));
    Font(gTextFont);
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(hx, encyclopaedia ? y + 13 : y + 25, "%s     \n",
                gUnitClassName[static_cast<size_t>(unitClass)]);
    Font(gFont1);
    SetTextInk(PALETTE_TEXT);
    const int wy = encyclopaedia ? y + 25 : y + 40;
    PrintTextAt(hx, wy, "WEAPONS\n\n");
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(hx, wy, "WEAPONS                   AMMO\n\n");
    // The header argument matters only in the encyclopaedia layout; the purchase layout uses its
    // own ink whatever is passed.
    if (encyclopaedia)
        SetTextInk(header ? PALETTE_TEXT : PALETTE_HEADING_2);
    else
        SetTextInk(PURCHASE_HEADER_INK);
    PrintTextAt(encyclopaedia ? x + 10 : x + 8, encyclopaedia ? y + 35 : y + 50,
                "                    HE   AP  SABOT HEAT\n\n");
    SetTextInk(PALETTE_TEXT);
    // For these classes the load pair is a multiplier and a bracketed figure, not HE and AP
    // rounds, so their rows skip the four ammunition columns.
    const bool aircraftAmmo = InSet(kAircraftAmmoClasses, unitClass);
    for (int slot = 0; slot < OOB_TYPE_SLOTS; ++slot) {
        const int w = Weapon(t, slot);
        const int he = Load(t, slot, 0), ap = Load(t, slot, 1);
        if (w == 0) {
            Line(aircraftAmmo ? x + 20 : x + 10, aircraftAmmo ? "  -   \n" : "  -  \n");
            continue;
        }
        Line(x + 10, "%s ", Name(OOB_WEAPON_NAME, w));
        if (aircraftAmmo) {
            if (ap != 0) {
                Line(x + 130, "x %d ", ap);
                Line(x + 150, "(%d) \n", he);
            } else {
                Line(x + 130, "x %d \n", he);
            }
            continue;
        }
        Line(x + 105, " %d ", he);
        Line(x + 130, " %d", ap);
        // Sabot and HEAT rounds are stored once per type, not per slot, so they appear only beside
        // the first weapon.
        if (slot == 0) {
            Line(x + 162, " %d", OobByteAt(OOB_TYPE_SABOT_ROUNDS + t));
            Line(x + 192, " %d \n", OobByteAt(OOB_TYPE_HEAT_ROUNDS + t));
        } else {
            Line(x + 192, "\n");
        }
    }
    Line(x + 10, "\n");
    const int speed = OobByteAt(OOB_TYPE_SPEED + t), water = OobByteAt(OOB_TYPE_WATER_SPEED + t);
    Line(x + 10, "Speed");
    if (water != 0) {
        // Overprints the same row: the leading spaces keep clear of the text already there, and
        // only the last call ends the row.
        Line(x + 10, "      : Amphibious");
        Line(x + 120, "  %d:  ", speed);
        Line(x + 120, "     %d\n", water);
    } else {
        Line(x + 120, " %3d\n", speed);
    }
    Line(x + 10, "Carry capacity");
    Line(x + 120, " %3d \n", OobByteAt(OOB_TYPE_CARRY_CAPACITY + t));
    Line(x + 10, "Men ");
    Line(x + 120, " %3d \n", OobByteAt(OOB_TYPE_MEN + t));
    const int fc = OobByteAt(OOB_TYPE_FIRE_CONTROL + t);
    // A fire control of 100 or more is shown as an AA radar, without its number.
    if (fc < 100) {
        Line(x + 10, "Fire Control ");
        Line(x + 120, " %3d \n", fc);
    } else {
        SetTextInk(PALETTE_ALERT);
        Line(x + 10, "AA Radar F/C\n");
        SetTextInk(PALETTE_TEXT);
    }
    Line(x + 10, "Size ");
    Line(x + 120, " %3d \n", OobByteAt(OOB_TYPE_SIZE + t));
    VisionLine(x, t);
    if (encyclopaedia)
        Line(x + 150, "\n");
    else
        EwNote(x, t, unitClass);
    // A negative side keeps the stored cost. The encyclopaedia prices the type with both modifiers
    // at 0, the purchase layout with the current morale and experience.
    const int stored = OobWordAt(OOB_TYPE_COST + 2 * t);
    int cost = stored;
    if (side >= 0)
        cost = encyclopaedia ? GetUnitTypeCost(stored, side, 0, 0)
                             : GetUnitTypeCost(stored, side, gCurMoraleMod, gCurExpMod);
    Line(x + 10, "Cost ");
    Line(x + 120, " %3d \n\n", cost);
    if (encyclopaedia) {
        char text[64];
        FormatTypeAvailability(type, text, sizeof text);
        if (text[0]) {
            SetTextInk(AVAILABILITY_INK);
            Line(x + 10, "%s", text);
            SetTextInk(PALETTE_ALERT);
        }
    }
    const int move = gUnitClassMoveType[static_cast<size_t>(unitClass)];
    // Foot classes end with the text, except class 0, which still gets a panel.
    if (move != MOVE_FOOT || unitClass == 0) {
        // Kept before any panel is drawn, as the row to place the panel by.
        const int line = gTextCursorY;
        if (encyclopaedia) {
            // Icon panels have fixed heights in this layout, while the armour panel follows the
            // text.
            if (InSet(kIconPanelClasses, unitClass))
                DrawUnitIconPanel(x + 40, 180, t);
            else if (IsHelicopterClass(static_cast<uint8_t>(unitClass)))
                DrawUnitIconPanel(x + 40, 225, t);
            else
                DrawUnitArmourPanel(x + 7, line + 20, t);
        } else if (unitClass == 62 || unitClass == 253) {
            // The only two classes of kIconPanelClasses that can get here; the other eight went to
            // the shorter panel above.
            DrawUnitIconPanel(x + 40, 320, t);
        } else if (IsHelicopterClass(static_cast<uint8_t>(unitClass))) {
            DrawUnitIconPanel(x + 40, line - 60, t);
        } else {
            DrawUnitArmourPanel(x, line + 5, t);
        }
    }
    RestoreTextState(saved,
                     TEXT_STATE_ALL & ~TEXT_STATE_CURSOR); // the cursor stays below the panel
}
