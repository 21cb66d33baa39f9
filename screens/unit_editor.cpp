// The EDIT UNIT DATA screen, its weapon list and the copies between units (see unit_editor.h). The
// screen is a list of the unit's values on the left and a menu of text buttons on the right; each
// button asks its values in the top text line, one prompt after another.
#include "screens/unit_editor.h"

#include <cstdio>
#include <cstring>

#include "combat/update_unit_figure_icon.h"
#include "frontend/side_styles.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/map_screen_state.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/key_question.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Weapon ids run from 3 to 6 without a gap because Command subtracts ID_WEAPON_FIRST to get the
// slot: id 5 is slot 2. New ids must be above 1, since RunUnitEditor ignores anything lower.
constexpr int16_t ID_NAME = 2, ID_WEAPON_FIRST = 3, ID_SPEED = 7, ID_SIZE = 8, ID_RADIO = 9,
                  ID_MEN = 10, ID_ARMOUR_FIRST = 11, ID_ARMOUR_LAST = 17, ID_EXPERIENCE = 18,
                  ID_MORALE = 19, ID_COST = 20, ID_UNIT_LEADER = 21, ID_FORMATION_LEADER = 22,
                  ID_FIRE_CONTROL = 23, ID_EXIT = 24, ID_MISC = 27, ID_CLONE = 30;
// The highest weapon number, 249, fits the byte that weaponIndex keeps it in. LINE is the row
// pitch of the listing in pixels.
constexpr int COST_MAX = 999, WEAPON_INDEX_MAX = 249, LIST_ENTRIES = 120, LINE = 9;
constexpr int PROMPT_SLOT = PANE_SLOT_TEXT_WINDOW;

ButtonMenuRec gUnitEditorMenu;

// One armour button: its row (and the second row of a side pair), and its three prompts.
struct ArmourCommandRec {
    int16_t id;
    int row, pair; // pair -1: a single row
    const char* steel;
    const char* heat;
    const char* era;
    const char* help;
};
// The ids must match the armour entries of kMenuEntries: that table puts the buttons on the menu,
// this one supplies their help and tells Command which rows to change.
constexpr ArmourCommandRec kArmourCommands[] = {
    {11, ARMOUR_ROW_FRONT_HULL, -1, "Armour - Front Hull : ", "Armour - Front Hull (HEAT) : ",
     "ERA blocks - Hull Front:", "Change the Front Hull Armour\n"},
    {12, ARMOUR_ROW_SIDE_HULL, ARMOUR_ROW_SIDE_HULL_2, "Armour - Side Hull : ",
     "Armour - Side Hull (HEAT) : ", "ERA blocks - Hull Side:", "Change the Side Hull Armour\n"},
    {13, ARMOUR_ROW_REAR_HULL, -1, "Armour - Rear Hull : ", "Armour - Rear Hull (HEAT) : ",
     "ERA blocks - Hull Rear:", "Change the Rear Hull Armour\n"},
    {14, ARMOUR_ROW_FRONT_TURRET, -1,
     "Armour - Front Turret : ", "Armour - Front Turret (HEAT) :\t",
     "ERA blocks - Turret Front:", "Change the Front Turret Armour\n"},
    {15, ARMOUR_ROW_SIDE_TURRET, ARMOUR_ROW_SIDE_TURRET_2,
     "Armour - Side Turret : ", "Armour - Side Turret (HEAT) : ", "ERA blocks - Turret Side:",
     "Change the Side Turret Armour\n"},
    {16, ARMOUR_ROW_REAR_TURRET, -1, "Armour - Rear Turret : ", "Armour - Rear Turret (HEAT) : ",
     "ERA blocks - Turret Rear:", "Change the Rear Turret Armour\n"},
    {17, ARMOUR_ROW_TOP, -1,
     "Armour - Top : ", "Armour - Top (HEAT) : ", "ERA blocks - Top:", "Change the Top Armour\n"},
};

struct MenuEntryRec {
    int16_t id;
    const char* caption;
    // Null for the armour entries, which Redraw gives their help from kArmourCommands.
    const char* help;
};
// The newlines in the captions lay out the menu: one ends a row, two leave a gap between groups.
constexpr MenuEntryRec kMenuEntries[] = {
    {ID_NAME, " Name\n", "Type in New Unit Name\n"},
    {3, " Weapon 1\n", "Change Weapon #1\n"},
    {4, " Weapon 2\n", "Change Weapon #2\n"},
    {5, " Weapon 3\n", "Change Weapon #3\n"},
    {6, " Weapon 4\n\n", "Change Weapon #4\n"},
    {ID_SPEED, " Speed\n", "Change the Unit's Speed\n"},
    {ID_SIZE, " Size\n", "Change the Unit's Size (1-6)\n"},
    {ID_RADIO, " Radio\n", "Set to 1 if Unit has a Radio\n"},
    {ID_FIRE_CONTROL, " Fire Control\n", "Set the Fire Control Rating for the Main Gun"},
    {ID_MEN, " Men\n\n", "Change the Number of Men in the Unit\n"},
    {11, " Armour - Front Hull\n", nullptr},
    {12, " Armour - Side Hull\n", nullptr},
    {13, " Armour - Rear Hull\n", nullptr},
    {14, " Armour - Front Turret\n", nullptr},
    {15, " Armour - Side Turret\n", nullptr},
    {16, " Armour - Rear Turret\n", nullptr},
    {17, " Armour - Top\n\n", nullptr},
    {ID_EXPERIENCE, " Experience\n", "Change the Unit Experience\n"},
    {ID_MORALE, " Morale\n", "Change the Unit Morale\n"},
    {ID_COST, " Cost\n\n", "Change the Unit Value\n"},
    {ID_MISC, "Miscellaneous", "Edit Misc Data items"},
};

struct PictureButtonRec {
    int16_t id;
    // Only x is kept, since the buttons share one row; they stand 132 pixels apart.
    int16_t x;
    const char* caption;
    const char* help;
};
constexpr PictureButtonRec kPictureButtons[] = {
    {ID_CLONE, 58, "Clone", "Update all examples of this unit to these values"},
    {ID_UNIT_LEADER, 190, "Unit Leader", "Edit Unit Leader Data\n"},
    {ID_FORMATION_LEADER, 322, "Formation Leader", "Edit Formation Leader Data\n"},
    {ID_EXIT, 454, "Exit", "Exit and Return to the Map\n"},
};

// --- Prompts: each false on Esc, which ends the command --------------------------------------

bool AskByte(const char* prompt, uint8_t* field) {
    // The number is taken wide and then held to a byte, so 300 becomes 255 and -5 becomes 0
    // instead of wrapping. On Esc the field is not touched.
    int32_t v;
    if (!EditNumberDefault(PROMPT_SLOT, prompt, *field, &v)) return false;
    *field = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    return true;
}

// A number with a default for a byte field: held to 0..255 like the byte prompts.
bool AskByteFrom(const char* prompt, int shown, uint8_t* field) {
    int32_t v;
    // The default comes from the caller, not from the field, which is the one difference from
    // AskByte.
    if (!EditNumberDefault(PROMPT_SLOT, prompt, shown, &v)) return false;
    *field = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    return true;
}

// The prompt's number as a 16-bit value; false on Esc.
bool AskNumber(const char* prompt, int32_t* value) {
    if (!EditNumber(PROMPT_SLOT, prompt, value)) return false;
    // Held to 16 bits so that 70000 becomes 32767, still far too high for a weapon number, and
    // does not wrap into a valid one.
    if (*value < INT16_MIN) *value = INT16_MIN;
    if (*value > INT16_MAX) *value = INT16_MAX;
    return true;
}

// --- The listing --------------------------------------------------------------------------------

const char* WeaponNameOf(int16_t w) {
    // The buffer is shared by all calls, so a result must be printed or copied before the next
    // call. A weapon that cannot be found gives an empty name.
    static char name[16];
    const WeaponRec* weapon = WeaponAt(w);
    std::snprintf(name, sizeof name, "%.15s", weapon ? weapon->name : "");
    return name;
}

void DrawListing(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    SetTextInk(PALETTE_TEXT);
    // On the freshly drawn panel, without a background: lines 9 pixels apart would otherwise wipe
    // the feet of the line above ("[" reaches below the baseline).
    const int16_t back = gTextBackColour;
    gTextBackColour = -1;
    // y is carried down the listing by hand. PrintTextLinesAt returns the y for the next row and
    // PrintTextAt does not, so the last item of a row goes through PrintTextLinesAt.
    int y = 145;
    PrintTextAt(73, y, "%s%d> ", GetFormationLetter(u.formation), u.formSlot);
    PrintTextAtCursor("%.15s \n", u.name);
    y = PrintTextLinesAt(73, y + LINE, LINE, "Weapon\n\n");
    for (int s = 0; s < 4; ++s) {
        if (u.weapon[s] < 0) {
            y = PrintTextLinesAt(73, y, LINE, "  -  \n");
            continue;
        }
        PrintTextAt(73, y, "%.15s ", WeaponNameOf(u.weapon[s]));
        PrintTextAt(200, y, "he %d", u.ammo[s][AMMO_HE]);
        y = PrintTextLinesAt(260, y, LINE, "ap %d\n", u.ammo[s][AMMO_AP]);
    }
    PrintTextAt(73, y, "Smoke Ammo");
    PrintTextAt(170, y, "%3d", u.smokeAmmo);
    PrintTextAt(200, y, "SD ");
    y = PrintTextLinesAt(210, y, LINE, "%3d \n", u.smokeDischargers);
    PrintTextAt(73, y, "Sabot Ammo");
    // Sabot and HEAT rounds are shown for the first weapon alone, the one slot ChangeWeapon asks
    // them for.
    y = PrintTextLinesAt(170, y, LINE, "%3d\n", u.ammo[0][AMMO_SABOT]);
    PrintTextAt(73, y, "HEAT Ammo");
    y = PrintTextLinesAt(170, y, LINE, "%3d\n\n", u.ammo[0][AMMO_HEAT]);
    // The sabot column stands for the plain armour value, because ChangeArmour writes the same
    // number to HE, AP and sabot; HEAT armour follows in brackets. Of each side pair the first row
    // is shown.
    const auto& a = u.armour;
    y = PrintTextLinesAt(73, y, LINE, "Armour Hull   %2d[%d] %2d[%d] %2d[%d]\n",
                         a[ARMOUR_ROW_FRONT_HULL][AMMO_SABOT], a[ARMOUR_ROW_FRONT_HULL][AMMO_HEAT],
                         a[ARMOUR_ROW_SIDE_HULL][AMMO_SABOT], a[ARMOUR_ROW_SIDE_HULL][AMMO_HEAT],
                         a[ARMOUR_ROW_REAR_HULL][AMMO_SABOT], a[ARMOUR_ROW_REAR_HULL][AMMO_HEAT]);
    y = PrintTextLinesAt(
        73, y, LINE, "Armour Turret %2d[%d] %2d[%d] %2d[%d] %d[%d]\n\n",
        a[ARMOUR_ROW_FRONT_TURRET][AMMO_SABOT], a[ARMOUR_ROW_FRONT_TURRET][AMMO_HEAT],
        a[ARMOUR_ROW_SIDE_TURRET][AMMO_SABOT], a[ARMOUR_ROW_SIDE_TURRET][AMMO_HEAT],
        a[ARMOUR_ROW_REAR_TURRET][AMMO_SABOT], a[ARMOUR_ROW_REAR_TURRET][AMMO_HEAT],
        a[ARMOUR_ROW_TOP][AMMO_SABOT], a[ARMOUR_ROW_TOP][AMMO_HEAT]);
    // One row of the lower listing; the newlines in its format set the gap to the next row.
    struct ValueRec {
        const char* label;
        const char* format;
        int value;
    };
    // The cost is read as unsigned, the same way Cost offers it as the default.
    const ValueRec values[] = {
        {"Speed", "%3d\n", u.speed},     {"Men ", "%3d\n", u.men},
        {"Radio ", "%3d\n", u.radio},    {"Fire Control ", "%3d\n\n", u.fireControl},
        {"Exp ", "%3d\n", u.experience}, {"Morale ", "%3d\n\n", u.morale},
        {"Size ", "%3d\n", u.size},      {"Cost ", "%3d\n\n", static_cast<uint16_t>(u.cost)},
    };
    for (const ValueRec& v : values) {
        PrintTextAt(73, y, "%s", v.label);
        y = PrintTextLinesAt(170, y, LINE, v.format, v.value);
    }
    PrintTextAt(73, y, "Class ");
    PrintTextAt(120, y, "%s", gUnitClassName[u.unitClass]);
    gTextBackColour = back;
}

// Rebuilds the whole screen after every command, since prompts, the weapon list and the leader
// editor draw over it. The unit's icon is brought up to date first because a command may have
// changed what it depends on.
void Redraw(int16_t unit) {
    int dx, dy;
    DeriveSideStyles();
    SetUnitIconFrames(gLoc[unit].side, unit);
    UpdateUnitFigureIcon(unit);
    // Closes the old menu and fills in dx and dy, so it has to come before the picture and before
    // OpenMenu.
    OpenEditorFrame(&gUnitEditorMenu, &dx, &dy);
    ShowPicturePanel(gUnit[unit].picture, 115 + dx, 55 + dy);
    DrawListing(unit);
    SetTextInk(PALETTE_ALERT);
    // The buttons' lines start under the title, at its left edge.
    const int16_t margin = gTextLeftMargin;
    gTextLeftMargin = 380;
    OpenMenu(&gUnitEditorMenu, 380, 40, -1, "       EDIT UNIT DATA\n");
    SetTextInk(PALETTE_TEXT);
    ActivateMenu(&gUnitEditorMenu);
    // The style is switched on just while the text buttons are added and off again below, so it
    // does not carry over to later buttons.
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme2};
    for (const MenuEntryRec& e : kMenuEntries) {
        AddMenuText(e.id, &gUnitEditorMenu, "%s", e.caption);
        if (e.help) SetButtonHelp(e.id, "%s", e.help);
    }
    gButtonStyle.on = 0;
    gTextLeftMargin = margin;
    // Fills in the help that the menu loop skipped for the armour buttons.
    for (const ArmourCommandRec& c : kArmourCommands) SetButtonHelp(c.id, "%s", c.help);
    // The picture buttons use gQvFont1 if it was loaded and the normal font otherwise.
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gButtonStyle = ButtonStyleRec{1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    for (const PictureButtonRec& b : kPictureButtons) {
        AddPictureButton(&gUnitEditorMenu, b.id, b.x, 395, gScreenShapes, 8, "%s", b.caption);
        SetButtonHelp(b.id, "%s", b.help);
    }
    gButtonStyle.on = 0;
    SetTextFont(gTextFont);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// --- Commands
// -------------------------------------------------------------------------------------

// The weapon of one slot: the list and the number, again and again while the number asks for
// another part of the list or names no weapon of the file.
void ChangeWeapon(int16_t unit, int slot) {
    UnitRec& u = gUnit[unit];
    const int nation = gScenario.nation[gLoc[unit].side & 1];
    // Needed before the list is drawn: RunWeaponPicker reads names and classes straight from the
    // loaded file's buffer.
    LoadOobFile(nation);
    int16_t start = 1;
    char prompt[32];
    std::snprintf(prompt, sizeof prompt, "Weapon %d ID : ", slot + 1);
    int32_t n = 0;
    int16_t cached = -1;
    for (;;) {
        RunWeaponPicker(u.unitClass, start);
        if (!AskNumber(prompt, &n)) return;
        // These answers turn the page: -2 gives start 2, which the picker shows from weapon 100.
        if (n >= -3 && n <= -1) {
            start = static_cast<int16_t>(-n);
            continue;
        }
        // Zero, or anything below -3, empties the slot. Its ammunition counts are left as they
        // were.
        if (n <= 0) {
            u.slotPresent[slot] = 0;
            u.weapon[slot] = -1;
            return;
        }
        // A number above 249, or one that CacheWeapon answers with a negative index, brings the
        // list up again. Nothing in the unit has changed up to this point, so Esc is still a full
        // cancel.
        if (n <= WEAPON_INDEX_MAX) cached = CacheWeapon(nation, static_cast<int>(n));
        if (n <= WEAPON_INDEX_MAX && cached >= 0) break;
    }
    // The cache index is what the game looks the weapon up by at once; nation and number record
    // where it came from in the files. All are stored before the ammunition prompts, so Esc from
    // here on keeps the new weapon and the old counts not yet asked for.
    u.weapon[slot] = cached;
    u.weaponNation[slot] = static_cast<uint8_t>(nation);
    u.weaponIndex[slot] = static_cast<uint8_t>(n);
    u.slotPresent[slot] = 1;
    u.changed = 1;
    char text[40];
    std::snprintf(text, sizeof text, "Weapon %d HE Ammo : ", slot + 1);
    if (!AskByte(text, &u.ammo[slot][AMMO_HE])) return;
    std::snprintf(text, sizeof text, "Weapon %d AP Ammo : ", slot + 1);
    if (!AskByte(text, &u.ammo[slot][AMMO_AP])) return;
    // Smoke, dischargers, sabot and HEAT rounds go with the first weapon, so the other slots are
    // finished here.
    if (slot != 0) return;
    if (!AskByteFrom("Smoke Ammo : ", u.smokeAmmo, &u.smokeAmmo)) return;
    if (!AskByte("Smoke Discharger Shots:", &u.smokeDischargers)) return;
    if (!AskByte("Sabot Ammo : ", &u.ammo[0][AMMO_SABOT])) return;
    AskByte("HEAT Ammo : ", &u.ammo[0][AMMO_HEAT]);
}

void ChangeArmour(int16_t unit, const ArmourCommandRec& c) {
    UnitRec& u = gUnit[unit];
    // For a single row both names mean the same row, and the loops below simply write it twice.
    const int second = c.pair >= 0 ? c.pair : c.row;
    uint8_t steel = u.armour[c.row][AMMO_SABOT];
    uint8_t heat = u.armour[second][AMMO_HEAT];
    if (!AskByteFrom(c.steel, steel, &steel)) return;
    // A plain armour of 12 goes into the HE, AP and sabot columns of both rows. It is stored
    // before the HEAT prompt, so Esc there keeps it.
    for (int r : {c.row, second})
        u.armour[r][AMMO_HE] = u.armour[r][AMMO_AP] = u.armour[r][AMMO_SABOT] = steel;
    if (!AskByteFrom(c.heat, heat, &heat)) return;
    for (int r : {c.row, second}) u.armour[r][AMMO_HEAT] = heat;
    // Edited in a copy so that the unit never holds a number above the block limit; the clamp
    // comes before both rows are written.
    uint8_t era = u.era[c.row];
    if (!AskByte(c.era, &era)) return;
    for (int r : {c.row, second}) u.era[r] = static_cast<uint8_t>(ClampEraBlocks(era));
}

void Misc(int16_t unit) {
    UnitRec& u = gUnit[unit];
    // The prompts run in a fixed order and each answer is stored at once: Esc at the third keeps
    // the first two and skips the rest.
    if (!AskByte("EW Rating: ", &u.ew)) return;
    if (!AskByte("Cost to Carry: ", &u.carryCost)) return;
    if (!AskByte("Carry Capacity: ", &u.carryCapacity)) return;
    uint8_t damage = static_cast<uint8_t>(u.damage & 0xFF);
    if (!AskByte("Damage Unit this amount: ", &damage)) return;
    // The answer replaces the unit's damage and is not added to it; going through a byte holds it
    // to 0 to 255.
    u.damage = damage;
    if (!AskByte("0=Passengers are riders, else APC: ", &u.sheltersPassengers)) return;
    if (!AskByte("Survivability: ", &u.survivability)) return;
    uint8_t radio = u.radio;
    if (!AskByte("Radio (0 or 1): ", &radio)) return;
    // Any answer other than 0 counts as having a radio.
    u.radio = radio != 0 ? 1 : 0;
}

void Cost(int16_t unit) {
    int32_t v;
    if (!EditNumberDefault(PROMPT_SLOT, "Unit Cost : ", static_cast<uint16_t>(gUnit[unit].cost),
                           &v))
        return;
    // Taken as an unsigned 16-bit number: a negative one counts as above 999.
    const uint16_t cost = static_cast<uint16_t>(v < INT16_MIN ? INT16_MIN : v > 65535 ? 65535 : v);
    // 750 stays 750, while 1200 and -5 (65531 as unsigned) both become 999. With that limit the
    // cast back to a signed field cannot turn negative.
    gUnit[unit].cost = static_cast<int16_t>(cost > COST_MAX ? COST_MAX : cost);
}

bool AskClone() {
    // Any key but y leaves the other units alone.
    return AskKeyInPane(PROMPT_SLOT, PALETTE_PROMPT_BACK, 16, 1,
                        "Update all unit hardware to these values Y/N? ") == 'y';
}

// Goes from the unit to its formation, to that formation's headquarters unit, to that unit's
// leader. Each link is checked, and a broken one gives -1, which EditLeaderOf ignores.
int16_t FormationLeader(int16_t unit) {
    const int16_t f = gUnit[unit].formation;
    if (f < 0 || f >= MAX_FORMATIONS || !gForm[f].inUse) return -1;
    const int16_t hq = gForm[f].hqUnit;
    if (hq < 0 || hq >= MAX_UNITS || !gUnit[hq].inUse) return -1;
    return gUnit[hq].leader;
}

// The leader of a unit slot, when it names a record.
void EditLeaderOf(int16_t leader) {
    if (leader >= 0 && leader < MAX_LEADERS) RunLeaderEditor(static_cast<uint16_t>(leader));
}

// Runs one menu command on the unit. False means leave the editor; a cancelled prompt or an
// unknown id still returns true, and the screen is redrawn.
bool Command(int16_t unit, int16_t id) {
    UnitRec& u = gUnit[unit];
    switch (id) {
    case ID_NAME:
        AskEditorName(u.name, "New Name : ", true, 3);
        break;
    case ID_SPEED:
        // The water speed is asked for only if the first prompt was not cancelled.
        if (AskByte("New Speed : ", &u.speed)) AskByte("New Water Speed: ", &u.waterSpeed);
        break;
    case ID_SIZE:
        AskByte("New Size : ", &u.size);
        break;
    case ID_RADIO:
        AskByte("Radio 0=NO 1=YES : ", &u.radio);
        break;
    // The chain stops at the first Esc; answers given before it are already stored.
    case ID_FIRE_CONTROL:
        (void)(AskByte("Fire Control Rating : ", &u.fireControl) &&
               AskByte("Range Finder Rating: ", &u.rangeFinder) &&
               AskByte("Stabiliser Rating: ", &u.stabiliser) &&
               AskByte("Rate of Fire: ", &u.rateOfFire) && AskByte("Vision : ", &u.vision));
        break;
    case ID_MEN:
        AskByte("Number of Men : ", &u.men);
        break;
    case ID_EXPERIENCE:
        AskByte("Unit Experience :", &u.experience);
        break;
    case ID_MORALE:
        AskByte("Unit Morale : ", &u.morale);
        break;
    case ID_COST:
        Cost(unit);
        break;
    case ID_MISC:
        Misc(unit);
        break;
    case ID_UNIT_LEADER:
        EditLeaderOf(u.leader);
        break;
    case ID_FORMATION_LEADER:
        EditLeaderOf(FormationLeader(unit));
        break;
    case ID_CLONE:
        if (AskClone()) CopyUnitDataToSameType(unit);
        break;
    case ID_EXIT:
    case MENU_ESCAPE:
        return false;
    default:
        // The weapon and armour ids do not overlap, so at most one of the two tests below acts.
        if (id >= ID_WEAPON_FIRST && id < ID_WEAPON_FIRST + 4)
            ChangeWeapon(unit, id - ID_WEAPON_FIRST);
        for (const ArmourCommandRec& c : kArmourCommands)
            if (c.id == id) ChangeArmour(unit, c);
        break;
    }
    return true;
}

// Decides what the picker shows, not what may be chosen: ChangeWeapon also accepts a number that
// is not on the list. It reads the order of battle file loaded last.
bool ListsWeapon(int16_t unitClass, int w) {
    const uint8_t weaponClass = OobByteAt(OOB_WEAPON_CLASS + w);
    // Entries with no class or no warhead value are left out.
    if (weaponClass == 0 || OobByteAt(OOB_WEAPON_WARHEAD + w) == 0) return false;
    const bool offMapArtillery = unitClass == 10 || unitClass == 155 || unitClass == 156;
    // Weapon class 10 passes this test for unit class 155 but not for 20. The next line works the
    // other way and hides classes below 6 from the three off-map classes.
    if (weaponClass == 10 && !offMapArtillery) return false;
    if (offMapArtillery && weaponClass < 6) return false;
    if (weaponClass == WEAPON_CLASS_MINELETS && unitClass != 210 && unitClass != 211) return false;
    return true;
}

} // namespace

// Takes a wide signed number, so a caller can limit a value before narrowing it to a byte.
int32_t ClampEraBlocks(int32_t value) {
    return value < 0 ? 0 : value > ERA_BLOCKS_MAX ? ERA_BLOCKS_MAX : value;
}

// Draws one page and returns without waiting for input; the number is asked for by ChangeWeapon,
// which must also have loaded the nation's file.
void RunWeaponPicker(int16_t unitClass, int16_t listStart) {
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    DrawBackgroundShape("BIGLCD2.SHP");
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    // Start 1 lists from weapon 1, start 2 from 100 and any other from 200.
    const int first = listStart == 1 ? 1 : listStart == 2 ? 100 : 200;
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(50, 40, "Showing up to 120 weapons starting at %d", first);
    PrintTextAt(50, 440, "Enter -1,-2 or -3 to change List Start, 0 for no weapon");
    SetTextInk(PALETTE_TEXT);
    int shown = 0;
    // Skipped weapons do not count towards the 120, so a page can reach well past its first 120
    // numbers and overlap the next.
    for (int w = first; w < OOB_WEAPONS && shown < LIST_ENTRIES; ++w) {
        if (!ListsWeapon(unitClass, w)) continue;
        // One byte longer than the name field and zeroed, so a name that fills the whole field is
        // still terminated.
        char name[OOB_NAME_LENGTH + 1] = {};
        std::memcpy(name, gOobBuffer + OOB_WEAPON_NAME + OOB_NAME_LENGTH * w, OOB_NAME_LENGTH);
        // Three columns of 40: entry 85 falls in column 2, row 5, and is printed at x 410, y 110.
        const int column = shown / 40, row = shown % 40;
        PrintTextAt(70 + column * 170, 70 + row * 8, "%3d. %.15s ", w, name);
        ++shown;
    }
    RestoreTextState(saved);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// Copies all armour columns and the ERA blocks. Equal or out-of-range units are ignored, and the
// destination is not marked as changed, which is left to the caller.
void CopyArmourBetweenUnits(int16_t destination, int16_t source) {
    if (destination == source || destination < 0 || source < 0 || destination >= MAX_UNITS ||
        source >= MAX_UNITS)
        return;
    std::memcpy(gUnit[destination].armour, gUnit[source].armour, sizeof gUnit[source].armour);
    std::memcpy(gUnit[destination].era, gUnit[source].era, sizeof gUnit[source].era);
}

// Spreads the unit's equipment and ratings over its own type. Experience, morale, damage, leader
// and formation are not copied, so each unit keeps its own record in the battle.
void CopyUnitDataToSameType(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const UnitRec& s = gUnit[unit];
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        UnitRec& d = gUnit[i];
        // The same type means the same side and the same typeCache entry; matching names are not
        // enough.
        if (i == unit || !d.inUse || d.side != s.side || d.typeCache != s.typeCache) continue;
        d.changed = 1;
        d.waterSpeed = s.waterSpeed;
        std::memcpy(d.ammo, s.ammo, sizeof s.ammo);
        CopyArmourBetweenUnits(i, unit);
        d.carryCapacity = s.carryCapacity;
        d.cost = s.cost;
        d.ew = s.ew;
        d.fireControl = s.fireControl;
        d.carryCost = s.carryCost;
        d.men = s.men;
        d.moveClass = s.moveClass;
        d.radio = s.radio;
        d.carriesBoat = s.carriesBoat;
        d.rangeFinder = s.rangeFinder;
        d.rateOfFire = s.rateOfFire;
        d.sheltersPassengers = s.sheltersPassengers;
        d.size = s.size;
        d.smokeAmmo = s.smokeAmmo;
        d.smokeDischargers = s.smokeDischargers;
        d.speed = s.speed;
        d.stabiliser = s.stabiliser;
        d.survivability = s.survivability;
        d.unitClass = s.unitClass;
        d.classExtra = s.classExtra;
        d.vision = s.vision;
        for (int slot = 0; slot < 4; ++slot) {
            d.slotPresent[slot] = 1;
            d.weaponNation[slot] = s.weaponNation[slot];
            d.weaponIndex[slot] = s.weaponIndex[slot];
            d.secondWeapon[slot] = s.secondWeapon[slot];
            // The cache index can be copied as it is because all units share one weapon cache.
            d.weapon[slot] = s.weapon[slot];
        }
        std::memcpy(d.name, s.name, sizeof d.name);
        // The icon is redone after the copies, so that it is worked out from the new values.
        SetUnitIconFrames(gLoc[i].side, i);
        UpdateUnitFigureIcon(i);
    }
}

void RunUnitEditor(int16_t unit) {
    // Leaves before any shared state is touched, so there is nothing to undo.
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return;
    StopPaletteCycling();
    ClearActiveMenus();
    // The map's info line is off while the editor covers the map and is switched on again at the
    // end, whatever it was before.
    gMapInfoLine = 0;
    // Set on opening, so the unit counts as changed even if every prompt is cancelled.
    gUnit[unit].changed = 1;
    ClearMouseClicks();
    ClearButtonHelp();
    const TextStateRec saved = SaveTextState();
    for (bool redraw = true, going = true; going;) {
        SalPumpMessages();
        Sleep(5);
        // Drawn before the menu is polled, so the first pass already has buttons to answer.
        if (redraw) Redraw(unit);
        redraw = false;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        // Ids 0 and 1 are not commands and cause no redraw.
        if (id > 1) {
            going = Command(unit, id);
            redraw = true;
        }
        PresentScreen();
    }
    RestoreTextState(saved);
    ClearMouseClicks();
    gMapInfoLine = 1;
    CloseMenu(&gUnitEditorMenu);
    ClearActiveMenus();
}

// Sets up the background, button shapes and prompt window. dx and dy are results: the caller adds
// them to positions that must follow the layout.
void OpenEditorFrame(ButtonMenuRec* menu, int* dx, int* dy) {
    DefineScreenPanes(dx, dy);
    ClearActiveMenus();
    CloseMenu(menu);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    LoadButtonShapes("BATTLE.SHP");
    DrawBackgroundShape("BIGLCD2.SHP");
    // This is the text window the prompts of this screen are typed in, moved by the same offsets
    // as the layout.
    SetTextWindowRect(66 + *dx, 4 + *dy, 572 + *dx, 20 + *dy);
    ClearButtonHelp();
}

void AskEditorName(char* name, const char* prompt, bool fromName, int x) {
    char typed[PROMPT_BUFFER_SIZE] = {};
    // With fromName the old name is put in the line to be edited; otherwise the line starts empty.
    if (fromName) std::snprintf(typed, 16, "%.15s", name);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PROMPT_SLOT;
    if (gPanes[PROMPT_SLOT]) VfxWipePane(gPanes[PROMPT_SLOT], PALETTE_PROMPT_BACK);
    // A key still waiting would otherwise be taken as the first one typed.
    gLastKey = 0;
    const bool entered =
        InputTextWithPrompt(PROMPT_SLOT, typed, prompt, fromName ? 0 : 1, 16, x, 3);
    RestoreTextState(saved);
    // An empty or cancelled line keeps the name.
    if (!entered || typed[0] == 0) return;
    // Cleared first so that no tail of a longer name remains: "Lee" over "Sherman" would otherwise
    // read "Leerman". At most 15 characters are written, and the byte after them is left alone.
    std::memset(name, 0, 15);
    std::memcpy(name, typed, std::strlen(typed) < 15 ? std::strlen(typed) : 15);
}
