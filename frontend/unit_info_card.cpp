// The unit information card (see unit_info_card.h). Every value is read from the resident
// order-of-battle file in place; the lines are printed in fixed-width text so that the columns of
// the formats line up.
#include "frontend/unit_info_card.h"

#include <cstdarg>
#include <cstdio>

#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"

namespace {

constexpr int LINE = 8; // height of a line of the card
constexpr int X_LABEL = 50;
constexpr int FORTIFICATION_CLASS = 0;
constexpr int FIGHTER_BOMBER_CLASS = 44;
constexpr int EW_GPS = 15;
constexpr int LASER_RANGE_FINDER = 20;
constexpr int RADAR_FIRE_CONTROL = 100;
// ERA bytes above this are advanced ERA, and the rating shown is what remains after taking it off.
constexpr int ADVANCED_ERA = 10;

// Classes that get the short ammunition heading and no lift or load lines.
constexpr uint8_t kCardAircraft[] = {44, 62, 214, 215, 223, 253};
// Classes whose EW byte is printed as a plain number whatever its value; PrintEw tests this set
// before its special readings of 15 and 1..4.
constexpr uint8_t kAirDefenceEw[] = {8,   16,  22,  29,  30,  44,  47,  50,  53,  60,  61, 62,
                                     128, 181, 203, 204, 205, 214, 215, 221, 222, 223, 253};
// Classes for which an EW byte of 15 gets the GPS line and a laser range finder is labelled as the
// artillery one.
constexpr uint8_t kCardObservers[] = {57, 63, 204, 229, 243};

template <size_t N> bool InSet(const uint8_t (&set)[N], int c) {
    for (uint8_t v : set)
        if (v == c) return true;
    return false;
}

// The note of a weapon class in the ammunition table; "" for the classes without one.
const char* AmmoNote(int weaponClass) {
    switch (weaponClass) {
    case 4:
        return "AAA";
    case 12:
        return "SAM";
    case 13:
        return "ATGM";
    case 14:
        return "BOMBLETS";
    case 15:
        return "MINELETS";
    case 16:
        return "ARM";
    case 17:
        return "PGM";
    case 19:
        return "AUTOCANNON";
    case 20:
        return "TA-ATGM";
    case 21:
        return "DC-ATGM";
    case 22:
        return "DC-HEAT";
    case 23:
        return "TA-HEAT";
    case 24:
        return "KRV-LAW";
    case 25:
        return "EXPLOSIVES";
    case 26:
        return "HESH";
    default:
        return "";
    }
}

// The one vertical position that every printing helper shares. DrawUnitInfoCard sets it before
// each block of text and the helpers only move it on, so the order of their calls is the layout of
// the card.
struct CardCursorRec {
    int y = 50;
};
CardCursorRec gCard;

// Prints at x on the current line; each "\n" of the text moves the card's line down.
template <class... Args> void At(int x, const char* format, Args... args) {
    // The returned y is kept, so text without a line break leaves the position alone and several
    // calls can fill the columns of one line; the last of them must carry the "\n".
    gCard.y = PrintTextLinesAt(x, gCard.y, LINE, format, args...);
}

// A label in colour 10 (or its own colour) and its value at the column.
void Line(const char* label, int colour, int column, const char* format, int value) {
    // The line ends only through the breaks in the value's format, so a format without "\n" would
    // make the next label overprint this one.
    SetTextInk(colour);
    At(X_LABEL, "%s", label);
    SetTextInk(PALETTE_TEXT);
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    At(column, "%s", text);
}

// The result points to one static buffer that the next call overwrites, so it has to be printed
// before another name is fetched. The "%.15s" stops the read at the 15 bytes of the record, even
// where a name fills them and has no terminator.
const char* WeaponName(int w) {
    static char name[OOB_NAME_LENGTH + 1];
    std::snprintf(name, sizeof name, "%.15s",
                  reinterpret_cast<const char*>(&gOobBuffer[OOB_WEAPON_NAME + 15 * w]));
    return name;
}

void PrintWeapons(int t) {
    SetTextInk(PALETTE_TEXT);
    At(X_LABEL, "Weapon");
    SetTextInk(PALETTE_ALERT);
    At(180, " ACC      KILL    PEN     HEAT    APCR    RANGE   WARHEAD \n");
    SetTextInk(PALETTE_TEXT);
    for (int slot = 0; slot < OOB_TYPE_SLOTS; ++slot) {
        // Weapon numbers lie four to a type, one byte for each slot; 0 marks an empty slot, which
        // still takes a line so that the slots keep their places.
        const int w = OobByteAt(OOB_TYPE_WEAPON + 4 * t + slot);
        if (w == 0) {
            At(X_LABEL, "  -  \n");
            continue;
        }
        At(X_LABEL, "%.15s ", WeaponName(w));
        At(184, "%3d ", OobByteAt(OOB_WEAPON_ACCURACY + w));
        At(240, "%3d:%-3d ", OobByteAt(OOB_WEAPON_KILL + 2 * w),
           OobByteAt(OOB_WEAPON_KILL + 2 * w + 1));
        const int he = OobByteAt(OOB_WEAPON_PEN + 2 * w),
                  ap = OobByteAt(OOB_WEAPON_PEN + 2 * w + 1);
        // A second penetration value of 222 or more is shown as 0: the pair 30 and 230 prints as
        // "30:0", the pair 30 and 90 as "30:90".
        if (ap >= 222)
            At(292, "%3d:0 ", he);
        else
            At(292, "%3d:%-3d ", he, ap);
        At(368, "%2d ", OobByteAt(OOB_WEAPON_HEAT_PEN + w));
        At(428, "%2d ", OobByteAt(OOB_WEAPON_SABOT_PEN + w));
        At(468, "%3d:%-3d ", OobByteAt(OOB_WEAPON_RANGE + w), OobByteAt(OOB_WEAPON_MIN_RANGE + w));
        // The only break of the row: the columns before it were all printed at the same y.
        At(540, "%3d \n", OobByteAt(OOB_WEAPON_WARHEAD + w));
    }
    At(X_LABEL, "\n");
}

void PrintAmmunition(int t, int unitClass) {
    At(X_LABEL, "Ammo loadout:\n\n");
    SetTextInk(PALETTE_ALERT);
    if (InSet(kCardAircraft, unitClass))
        At(X_LABEL, "Weapon            HE  #Guns\n");
    else
        At(X_LABEL, "Weapon            HE   AP  SABOT HEAT   NOTES\n");
    SetTextInk(PALETTE_TEXT);
    for (int slot = 0; slot < OOB_TYPE_SLOTS; ++slot) {
        const int w = OobByteAt(OOB_TYPE_WEAPON + 4 * t + slot);
        if (w == 0) {
            At(X_LABEL, "  -  \n");
            continue;
        }
        // Each type has eight ammunition bytes, two for each slot, HE first: type 3, slot 2 reads
        // offsets 28 and 29.
        const int he = OobByteAt(OOB_TYPE_AMMO + 8 * t + 2 * slot);
        const int ap = OobByteAt(OOB_TYPE_AMMO + 8 * t + 2 * slot + 1);
        const char* note = AmmoNote(OobByteAt(OOB_WEAPON_CLASS + w));
        // Sabot and HEAT rounds are stored once for the type and not for each slot, so they appear
        // in the first row alone, and class 44 leaves them out there too. The other rows pad with
        // blanks so that a note still falls under NOTES.
        if (slot == 0 && unitClass != FIGHTER_BOMBER_CLASS)
            At(X_LABEL, "%-15.15s  %3d  %3d  %3d   %3d    %s\n", WeaponName(w), he, ap,
               OobByteAt(OOB_TYPE_SABOT_ROUNDS + t), OobByteAt(OOB_TYPE_HEAT_ROUNDS + t), note);
        else if (note[0])
            At(X_LABEL, "%-15.15s  %3d  %3d               %s\n", WeaponName(w), he, ap, note);
        else
            At(X_LABEL, "%-15.15s  %3d  %3d\n", WeaponName(w), he, ap);
    }
    At(X_LABEL, "\n");
}

// Reads count bytes from base and prints them as one string, so the columns depend on the
// fixed-width font. An entry normally takes four characters: 7 prints as " 7  " and 14 as "A4  ".
// Even three-digit ratings take five, so the four turret entries fit the buffer easily.
void PrintEra(const char* label, int base, int count) {
    SetTextInk(PALETTE_TEXT);
    At(X_LABEL, "%s", label);
    char text[64] = " ";
    int n = 1;
    for (int i = 0; i < count; ++i) {
        const int v = OobByteAt(base + i);
        const bool advanced = v > ADVANCED_ERA;
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%c%-2d ",
                           advanced ? 'A' : ' ', advanced ? v - ADVANCED_ERA : v);
    }
    At(210, "%s\n", text);
}

void PrintArmour(int t, int unitClass, int move) {
    const int a = OOB_TYPE_ARMOUR_AT + OOB_TYPE_ARMOUR * t;
    // For air types the first two armour bytes are read as durability and armour, and none of the
    // facing tables below apply.
    if (move == MOVE_AIR) {
        Line("Durability", PALETTE_TEXT, 180, " %2d \n", OobByteAt(a));
        Line("Armour", PALETTE_TEXT, 180, " %2d \n\n", OobByteAt(a + 1));
        return;
    }
    // Foot and wheeled types get no armour table, unless they are of class 0.
    if ((move == MOVE_FOOT || move == MOVE_WHEEL) && unitClass != FORTIFICATION_CLASS) return;
    SetTextInk(PALETTE_ALERT);
    At(224, "F   S   R   T \n\n");
    SetTextInk(PALETTE_TEXT);
    At(X_LABEL, "Armour Hull (Steel)");
    // The 14 armour bytes run in four groups: hull steel 0..2, turret steel 3..6, hull HEAT 7..9
    // and turret HEAT 10..13. A hull row has three values, so its T column stays empty.
    At(204, " %3d %3d %3d \n", OobByteAt(a), OobByteAt(a + 1), OobByteAt(a + 2));
    At(X_LABEL, "Armour Turret (Steel)");
    At(204, " %3d %3d %3d %3d \n\n", OobByteAt(a + 3), OobByteAt(a + 4), OobByteAt(a + 5),
       OobByteAt(a + 6));
    At(X_LABEL, "Armour Hull (HEAT)");
    At(204, " %3d %3d %3d \n", OobByteAt(a + 7), OobByteAt(a + 8), OobByteAt(a + 9));
    At(X_LABEL, "Armour Turret (HEAT)");
    At(204, " %3d %3d %3d %3d \n\n", OobByteAt(a + 10), OobByteAt(a + 11), OobByteAt(a + 12),
       OobByteAt(a + 13));
    // The seven ERA bytes follow the same split, three for the hull and then four for the turret.
    const int era = OOB_TYPE_ERA_AT + OOB_TYPE_ERA * t;
    PrintEra("Armour Hull (ERA)", era, 3);
    PrintEra("Armour Turret (ERA)", era + 3, 4);
    At(X_LABEL, " (A=ADVANCED ERA)\n\n");
}

// One byte has several meanings, and the order of the tests settles which applies. A class in
// kAirDefenceEw with 15 prints "EW 15"; another class with 15 gets the GPS line if it is an
// observer and no line at all if not.
void PrintEw(int t, int unitClass, int move) {
    const int ew = OobByteAt(OOB_TYPE_EW + t);
    const bool observer = InSet(kCardObservers, unitClass);
    if (InSet(kAirDefenceEw, unitClass)) {
        Line("EW", PALETTE_TEXT, 180, "%3d\n", ew);
    } else if (ew == EW_GPS) {
        if (observer) Line("GPS Arty F/C", PALETTE_ALERT, 180, "%3d\n", ew);
    } else if (move != MOVE_FOOT && ew >= 1 && ew <= 4) {
        // Values 1..4 of types not on foot pack a system and its shots: 1 and 2 are one and two
        // CIWS shots, 3 and 4 one and two VIRSS shots. Types on foot print the same values as
        // plain EW.
        static const char* const kLabel[5] = {"", "CIWS Shots", "CIWS Shots", "VIRSS Shots",
                                              "VIRSS Shots"};
        static const char* const kValue[5] = {"", "  1\n", "  2\n", "  1\n", "  2\n"};
        SetTextInk(PALETTE_ALERT);
        At(X_LABEL, "%s", kLabel[ew]);
        SetTextInk(PALETTE_TEXT);
        At(180, "%s", kValue[ew]);
    } else {
        Line(move == MOVE_FOOT ? "EW " : "EW", PALETTE_TEXT, 180, "%3d\n", ew);
    }
}

void PrintMobilityAndSensors(int t, int unitClass, int move) {
    const int smoke = OobByteAt(OOB_TYPE_SMOKE_DISCHARGERS + t);
    if (smoke) {
        SetTextInk(PALETTE_TEXT);
        At(X_LABEL, "Smoke Discharger shots %d \n\n", smoke);
    }
    // Air types have no survivability line; PrintArmour gives them a durability instead.
    if (move != MOVE_AIR)
        Line("Survivability ", PALETTE_TEXT, 180, "%3d\n\n", OobByteAt(OOB_TYPE_SURVIVABILITY + t));
    const int water = OobByteAt(OOB_TYPE_WATER_SPEED + t);
    const int speed = OobByteAt(OOB_TYPE_SPEED + t);
    // Two colours share this line, so each part is printed over the same x, with leading blanks
    // that step past the text already there. This needs the fixed-width font, and only the last
    // part may end the line.
    if (water) {
        SetTextInk(PALETTE_TEXT);
        At(X_LABEL, "Speed :         ");
        SetTextInk(PALETTE_SPARKLE_BLUE);
        At(X_LABEL, "        Amphibious");
        SetTextInk(PALETTE_TEXT);
        At(180, "%3d:  ", speed);
        SetTextInk(PALETTE_SPARKLE_BLUE);
        At(180, "    %d\n", water);
    } else {
        Line("Speed", PALETTE_TEXT, 180, "%3d\n", speed);
    }
    Line("Men ", PALETTE_TEXT, 180, "%3d\n\n", OobByteAt(OOB_TYPE_MEN + t));
    Line("Rate of Fire ", PALETTE_TEXT, 180, "%3d\n", OobByteAt(OOB_TYPE_RATE_OF_FIRE + t));
    PrintEw(t, unitClass, move);
    const int vision = OobByteAt(OOB_TYPE_VISION + t);
    // Below 40 the value is plain vision; from 40 it is labelled TI/GSR, with one colour for
    // 40..49 and another from 50.
    if (vision < 40)
        Line("Vision", PALETTE_TEXT, 180, "%3d\n", vision);
    else
        Line("TI/GSR", vision < 50 ? PALETTE_ALERT : PALETTE_HEADING_2, 180, "%3d\n", vision);
    if (move != MOVE_FOOT && unitClass != FIGHTER_BOMBER_CLASS && unitClass != 223)
        Line("Stabiliser ", PALETTE_TEXT, 180, "%3d\n", OobByteAt(OOB_TYPE_STABILISER + t));
    const int fc = OobByteAt(OOB_TYPE_FIRE_CONTROL + t);
    // From 100 the fire control value is shown as anti-aircraft radar, and likewise a range finder
    // value from 20 is shown as a laser.
    if (fc >= RADAR_FIRE_CONTROL)
        Line("AA Radar F/C", PALETTE_ALERT, 180, "%3d\n", fc);
    else
        Line("Fire Control ", PALETTE_TEXT, 180, "%3d\n", fc);
    const int rf = OobByteAt(OOB_TYPE_RANGE_FINDER + t);
    if (rf >= LASER_RANGE_FINDER)
        Line(InSet(kCardObservers, unitClass) ? "Artillery Laser R/F" : "Laser Range Finder",
             PALETTE_ALERT, 180, "%3d\n", rf);
    else
        Line("Range Finder", PALETTE_TEXT, 180, "%3d\n", rf);
    if (!InSet(kCardAircraft, unitClass)) {
        Line("Lift Capacity ", PALETTE_TEXT, 180, "%3d\n", OobByteAt(OOB_TYPE_CARRY_CAPACITY + t));
        Line("Load Cost ", PALETTE_TEXT, 180, "%3d\n", OobByteAt(OOB_TYPE_CARRY_COST + t));
    }
    Line("Size ", PALETTE_TEXT, 180, "%3d\n", OobByteAt(OOB_TYPE_SIZE + t));
    // Costs are 16-bit words, hence the offset of two bytes a type. This is the base cost, which
    // ScaleCostByQuality leaves unchanged at experience 70 with morale 70..79.
    Line("Cost (at exp=70)", PALETTE_TEXT, 180, "%3d\n", OobWordAt(OOB_TYPE_COST + 2 * t));
}

} // namespace

void DrawUnitInfoCard(int16_t type, int16_t nation) {
    // The type indexes every table read below, so one out of range leaves the screen as it was;
    // ShowUnitInfoCard still waits for its key or click.
    if (type < 0 || type >= OOB_UNIT_TYPES) return;
    const int t = type;
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    ClearActiveMenus();
    const TextStateRec saved = SaveTextState(); // fixed width and the ink come back afterwards
    gFixedWidthText = 1;
    ClearMouseClicks();
    ClearButtonHelp();
    DrawBackgroundShape("biglcd.shp");
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    // The footer is printed first at its own height; the position then goes back to the top for
    // the sheet itself.
    gCard.y = 445;
    SetTextInk(PALETTE_FIRE + 3);
    At(35, "(Click on this screen or press any key to exit)\n");

    const int unitClass = OobByteAt(OOB_TYPE_CLASS + t);
    const int move = gUnitClassMoveType[static_cast<size_t>(unitClass)];
    gCard.y = 50;
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    SetTextInk(PALETTE_SPARKLE_BLUE);
    At(X_LABEL, "%.15s \n",
       reinterpret_cast<const char*>(&gOobBuffer[OOB_TYPE_NAME + OOB_NAME_LENGTH * t]));
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    SetTextInk(PALETTE_ALERT);
    At(X_LABEL, "%s\n\n", gUnitClassName[static_cast<size_t>(unitClass)]);
    PrintWeapons(t);
    PrintAmmunition(t, unitClass);
    PrintArmour(t, unitClass, move);
    PrintMobilityAndSensors(t, unitClass, move);

    SetTextInk(PALETTE_HEADING_2);
    ShowPicturePanel(OobWordAt(OOB_TYPE_PICTURE + 2 * t), 430 + dx, 140 + dy);
    char path[64];
    // Nation and type are padded to three digits: nation 7, type 42 opens "et007042.txt".
    std::snprintf(path, sizeof path, "game data/text/et%3.3d%3.3d.txt", nation, type);
    ShowTextFile(path, 220, 250, 590, 450, 0, 0);
    // Restoring also brings back the caller's fixed-width flag, so the flag has to be set again
    // after it.
    RestoreTextState(saved);
    gFixedWidthText = 1; // until the card closes
    PumpAndPresentPane(PANE_SLOT_FULL);
}

void ShowUnitInfoCard(int16_t type, int16_t nation) {
    // Drops the click that may have opened the card, which would otherwise close it at once.
    gMouseEvent = 0;
    StopPaletteCycling();
    for (bool first = true;; first = false) {
        SalPumpMessages();
        Sleep(5);
        // The card is drawn once, in the first round after the messages were pumped; later rounds
        // only present it again while they wait.
        if (first) DrawUnitInfoCard(type, nation);
        if (gLastKey != 0 || gMouseEvent) break;
        PresentScreen();
        Sleep(50);
    }
    // The closing click is used up here so that the caller's screen does not take it as its own.
    ClearMouseClicks();
    gMouseEvent = 0;
    PlayInterfaceClick();
    // Ends the fixed-width text that DrawUnitInfoCard left on; it is set to 0 and not to the value
    // it had before the card.
    gFixedWidthText = 0;
    ClearActiveMenus();
}
