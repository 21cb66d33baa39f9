// The unit information screen (see unit_info_screen.h). Each pass of its loop serves the window,
// redraws when an order changed something, and hands the chosen button to the command switch; the
// altitude orders are routines of their own so that tests reach them without the screen.
#include "screens/unit_info_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/unit_queries.h"
#include "combat/spotting.h"
#include "frontend/unit_info_card.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/transport_loading.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/map_screen_state.h"
#include "screens/unit_data_panel.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/unit_panels.h"

namespace {

// Compared with unitClass in DrawLoad to choose the barge wording for a unit that carries a boat.
constexpr int UNIT_CLASS_BARGE_CARRIER = 48;
constexpr int NAME_INPUT = 16; // characters typed; the first 15 are kept
// A hex with even one of these flags refuses a landing, because DescendHelicopter tests the whole
// mask with a single AND.
constexpr uint32_t NO_LANDING =
    HEX_TREES | HEX_STREAM | HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_WATER;
// The step in y that At hands to the text printer for each new line.
constexpr int LINE = 8;

// Unit classes whose ew value DrawRatings prints as a plain number instead of reading it as a
// count of shots. InSet scans the table from front to back, so the order of the entries does not
// matter.
constexpr uint8_t kAirDefenceEw[] = {8,   16,  22,  29,  30,  44,  47,  50,  53,  60,  61, 62,
                                     128, 181, 203, 204, 205, 214, 215, 221, 222, 223, 253};
// Indexed by a unit's chqLink. Redraw holds the index to 2, so a larger value reads as "In
// Contact".
constexpr const char* kContactText[3] = {"  Out of Contact", "  Radio Contact", "  In Contact"};
constexpr const char* kAltitudeWord[3] = {"Landed", "Low altitude", "High altitude"};
// Indexed by InfoStateRec::armourPage, as is kArmourHelp below. The two arrays must keep the same
// order, and their length must match the modulus of 3 in RunInfoLoop.
constexpr const char* kArmourPage[3] = {"Steel Armour", "Anti-HEAT Armour", "Reactive Armour"};
constexpr const char* kArmourHelp[3] = {"Showing Steel Armour - press to show HEAT",
                                        "Showing HEAT Armour - press to show Reactive",
                                        "Showing Reactive Armour - press to show Steel"};

// The one menu of this screen. Redraw closes and reopens it, then the Draw helpers add their
// buttons to it, so they must run after OpenMenu. RunInfoLoop closes it on the way out.
ButtonMenuRec gInfoMenu;

// What one run of the screen carries between the loop and the drawing helpers. It lives on the
// stack of RunInfoLoop. Orders change gUnit and gLeader directly, so leaving the screen takes
// nothing back.
struct InfoStateRec {
    int16_t unit;
    int armourPage;
    // Shape frame from BadgeFrame, worked out once when the screen opens.
    int badge;
    // redraw asks the loop for a fresh Redraw on its next pass. acted holds the outcome of
    // altitude orders and becomes the return value of RunInfoLoop.
    bool redraw, acted;
    int y;       // the current line
    bool review; // the review mode: no card or armour page buttons, no EW row, any side in full
};

bool InSet(const uint8_t* set, size_t n, int value) {
    for (size_t i = 0; i < n; ++i)
        if (set[i] == value) return true;
    return false;
}

// Selects a font, falling back to gTextFont when the wanted one is null.
void Font(uint8_t* font) {
    SetTextFont(font ? font : gTextFont);
}

// Prints at x on the current line; every "\n" moves the line down.
template <class... Args> void At(InfoStateRec& s, int x, const char* format, Args... args) {
    s.y = PrintTextLinesAt(x, s.y, LINE, format, args...);
}

// True when a turn is running outside the scenario editor. The altitude orders use it to decide
// whether a change costs movement.
bool InBattle() {
    return gScenario.turn != 0 && gMapFlags[MAPFLAG_SCENARIO] != 1;
}

// Decides whether the unit's data may be shown and edited: in the review, for a unit of the
// current side, or in the scenario editor. Redraw uses it to choose what to draw, and RunInfoLoop
// checks it again before a rename or a toggle.
bool ShownInFull(const InfoStateRec& s) {
    const int16_t unit = s.unit;
    return unit >= 0 &&
           (s.review || gUnit[unit].side == gCurrentSide || gMapFlags[MAPFLAG_SCENARIO] == 1);
}

// Needs both the airborne flag and a helicopter class. It controls whether the altitude buttons
// are drawn and whether their orders are obeyed.
bool IsAirborneHelicopter(int16_t unit) {
    return gUnit[unit].airborne && IsHelicopterClass(gUnit[unit].unitClass);
}

// Returns a static buffer that the next call overwrites, so use the name before asking for
// another. An index outside the weapon cache gives an empty name.
const char* WeaponName(int16_t w) {
    static char name[16];
    std::snprintf(name, sizeof name, "%.15s",
                  w >= 0 && w < WEAPON_CACHE_SIZE ? gWeaponCache[w].name : "");
    return name;
}

// The three badges' groups of the leader's kills: hundreds, tens and ones, each its own frame.
void DrawKillBadges(InfoStateRec& s, uint16_t kills) {
    if (!gActionMenuShapes || !gPanes[PANE_SLOT_FULL]) return;
    // For 237 kills the counts are 2, 3 and 7: two badges of frame 10, three of frame 4 and seven
    // of frame 5.
    const int counts[3] = {kills / 100, kills / 10 % 10, kills % 10};
    const int frames[3] = {10, 4, 5};
    // Badges in a row before the next row starts. Seven ones therefore make a row of five and a
    // row of two.
    const int perRow[3] = {3, 3, 5};
    int y = s.y + 2;
    for (int g = 0; g < 3; ++g) {
        if (counts[g] == 0) continue;
        const int32_t size = VfxShapeSize(gActionMenuShapes, frames[g]);
        // The shape size arrives packed in one integer, width in the upper 16 bits and height in
        // the lower 16.
        const int w = size >> 16, h = size & 0xFFFF;
        const int gap = g == 2 ? 1 : 2;
        for (int i = 0; i < counts[g]; ++i) {
            // Wraps before drawing a badge that would start a new row. The test i > 0 keeps the
            // first badge on the group's own line.
            if (i > 0 && i % perRow[g] == 0) y += h + 1;
            DrawShapeFrame(gPanes[PANE_SLOT_FULL], gActionMenuShapes, frames[g],
                           342 + 30 + (i % perRow[g]) * (w + gap), y);
        }
        y += h + 2;
    }
}

// Prints the column heads, one row for each of the four weapon slots, and the smoke row. Calls to
// At without a newline stay on the same line, so the last column of a row must carry the "\n".
void DrawWeapons(InfoStateRec& s) {
    const UnitRec& u = gUnit[s.unit];
    SetTextInk(PALETTE_TEXT);
    At(s, 50, "WEAPON");
    At(s, 180, "HE");
    At(s, 210, "AP");
    At(s, 240, "SABOT");
    At(s, 270, "HEAT");
    At(s, 300, "Range\n\n");
    for (int slot = 0; slot < 4; ++slot) {
        const int16_t w = u.weapon[slot];
        // An empty or disabled slot gets a dash and no button, so it cannot be toggled on this
        // screen.
        if (w < 0 || u.slotDisabled[slot]) {
            At(s, 50, "  -\n");
            continue;
        }
        const int id = UNIT_INFO_WEAPON_FIRST + slot;
        // gButtonStyle is global and is read while a button is added. It is switched on just
        // before the call and off again after it, so that later buttons do not inherit the style.
        gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme3};
        AddMenuTextAt(id, 50, s.y, &gInfoMenu, "%.15s", WeaponName(w));
        gButtonStyle.on = 0;
        if (u.slotPresent[slot]) {
            SetButtonHelp(id, "%.15s active, press to make inactive.", WeaponName(w));
        } else {
            SetButtonHelp(id, "%.15s inactive, press to activate.", WeaponName(w));
            // A pressed button marks an inactive weapon. The click handler flips slotPresent, and
            // the redraw that follows brings the button back in the new state.
            SetButtonState(&gInfoMenu, id, BUTTON_PRESSED);
        }
        At(s, 180, "%d", u.ammo[slot][AMMO_HE]);
        At(s, 210, "%d", u.ammo[slot][AMMO_AP]);
        // The SABOT and HEAT columns are filled for the first slot alone.
        if (slot == 0) {
            At(s, 245, "%d", u.ammo[slot][AMMO_SABOT]);
            At(s, 275, "%d", u.ammo[slot][AMMO_HEAT]);
        }
        const unsigned range = gWeaponCache[w].range;
        // The stored range counts steps of 50, so 40 prints as "2000 yd" for code 0 and "2000 m"
        // for code 1. Any other code prints the stored 40.
        if (QvrRangeCode == 0)
            At(s, 305, "%u yd\n", range * 50u);
        else if (QvrRangeCode == 1)
            At(s, 305, "%u m\n", range * 50u);
        else
            At(s, 305, "%u\n", range);
    }
    At(s, 50, "\n");
    // The smoke row appears when the first slot holds a weapon or the unit has dischargers. The
    // discharger button needs the dischargers themselves.
    if (u.weapon[0] >= 0 || u.smokeDischargers) {
        At(s, 50, "Smoke Ammo");
        At(s, 152, " %3d", u.smokeAmmo);
        if (u.smokeDischargers) {
            gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme3};
            AddMenuTextAt(UNIT_INFO_DISCHARGERS, 175, s.y, &gInfoMenu, ":sd %d",
                          u.smokeDischargers);
            gButtonStyle.on = 0;
            if (u.dischargersHeld) {
                SetButtonHelp(UNIT_INFO_DISCHARGERS, "%s",
                              "Smoke dischargers off - unit will not fire in reaction to enemy "
                              "action");
                SetButtonState(&gInfoMenu, UNIT_INFO_DISCHARGERS, BUTTON_PRESSED);
            } else {
                SetButtonHelp(UNIT_INFO_DISCHARGERS, "%s",
                              "Smoke dischargers free - unit may fire in reaction to enemy");
            }
        }
        At(s, 50, "\n");
    }
}

// Prints a label at column 50 and its number at column 152. The newlines at the end of format move
// the line down, so each caller decides the spacing after its row.
void Value(InfoStateRec& s, const char* label, const char* format, int value) {
    At(s, 50, "%s", label);
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    At(s, 152, "%s", text);
}

void DrawRatings(InfoStateRec& s) {
    const int16_t unit = s.unit;
    const UnitRec& u = gUnit[unit];
    Value(s, "Damage ", " %3d\n\n", u.damage);
    At(s, 50, "Speed ");
    At(s, 152, " %d:%d\n", u.speed, u.waterSpeed);
    Value(s, "Men ", " %3d \n", u.men);
    Value(s, "Radio ", " %3d \n", u.radio);
    Value(s, "Fire Control", " %3d \n", u.fireControl);
    Value(s, "Size ", " %3d\n", u.size);
    Value(s, "Cost ", " %3d\n", u.cost);
    Value(s, "Vision", " %3d\n", u.vision);
    Value(s, "Range Finder", " %3d\n", u.rangeFinder);
    Value(s, "Carry cost ", " %3d\n", GetLoadSize(unit));
    Value(s, "Carry capacity ", " %3d\n", GetCarryCapacity(unit));
    // The review ends here, without the EW row.
    if (s.review) return;
    // For the listed classes and for units that are not vehicles, ew is a plain rating. For other
    // vehicles 1 and 2 mean that many CIWS shots, and 3 and 4 mean one or two VIRSS shots. An ew
    // of 4 therefore prints "VIRSS Shots 2", while 7 falls through to the plain row.
    if (InSet(kAirDefenceEw, sizeof kAirDefenceEw, u.unitClass) || !u.isVehicle)
        Value(s, "EW ", " %3d\n", u.ew);
    else if (u.ew == 3)
        Value(s, "VIRSS Shots", "  %d\n", 1);
    else if (u.ew == 4)
        Value(s, "VIRSS Shots", "  %d \n", 2);
    else if (u.ew == 1)
        Value(s, "CIWS Shots ", "  %d\n", 1);
    else if (u.ew == 2)
        Value(s, "CIWS Shots", "  %d\n", 2);
    else
        Value(s, "EW ", " %3d\n", u.ew);
}

// Passengers three to a line after the first pair, or the raft or barge the unit carries.
void DrawLoad(InfoStateRec& s) {
    const UnitRec& u = gUnit[s.unit];
    if (u.loadLink != -1) {
        char line[200] = "Passenger: ";
        int n = 0;
        // Follows the loadLink chain from passenger to passenger. The bounds on p stop at a link
        // outside the unit array, and LOAD_CHAIN_LIMIT ends the walk even if the links form a
        // ring.
        for (int16_t p = u.loadLink; p >= 0 && p < MAX_UNITS && n < LOAD_CHAIN_LIMIT;
             p = gUnit[p].loadLink) {
            // Appends behind the text already in line. The remaining size limits the write, so a
            // long list is cut short instead of running past the buffer.
            const size_t used = std::strlen(line);
            std::snprintf(line + used, sizeof line - used, "%s%d> %.15s",
                          GetFormationLetter(gUnit[p].formation), gUnit[p].formSlot, gUnit[p].name);
            ++n;
            const int16_t next = gUnit[p].loadLink;
            // Leaves before a comma is added after the last passenger. The text gathered so far is
            // printed below the loop.
            if (next < 0 || next >= MAX_UNITS || n >= LOAD_CHAIN_LIMIT) break;
            // Flushes the line after passengers 3, 5, 7 and so on. Six passengers therefore print
            // as three, two and one.
            if (n >= 3 && n % 2 == 1) {
                At(s, 50, "%s\n", line);
                line[0] = 0;
            } else {
                std::strncat(line, ", ", sizeof line - std::strlen(line) - 1);
            }
        }
        At(s, 50, "%s\n", line);
    } else if (u.carriesBoat) {
        // A carried boat is named a raft for infantry and support units and a barge for the barge
        // carrier class. Other classes print nothing.
        const uint8_t category = gUnitClassCategory[u.unitClass];
        if (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT)
            At(s, 50, "Carrys Inflatable Raft");
        else if (u.unitClass == UNIT_CLASS_BARGE_CARRIER)
            At(s, 50, "Carrys a Barge");
    }
}

void DrawLeader(InfoStateRec& s) {
    const UnitRec& u = gUnit[s.unit];
    // A unit without a valid leader leaves this part of the screen empty. The experience and
    // morale rows go with it, although they belong to the unit.
    if (u.leader < 0 || u.leader >= MAX_LEADERS) return;
    const LeaderRec& l = gLeader[u.leader];
    Font(gQvFont6);
    // A nation or rank outside the name table leaves the rank blank and still shows the leader's
    // name.
    const char* rank =
        l.nation < RANK_NATIONS && l.rank < RANK_COUNT ? gRankNames[l.nation][l.rank] : "";
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme2};
    AddMenuTextAt(UNIT_INFO_RENAME_LEADER, 393, 180, &gInfoMenu, "%s %.15s", rank, l.name);
    gButtonStyle.on = 0;
    SetButtonHelp(UNIT_INFO_RENAME_LEADER, "%s", "Change the leader name.");
    Font(gFont1);
    SetTextInk(PALETTE_TEXT);
    s.y = 200;
    // Rally is what remains, so a rally of 8 with 3 used shows 5. Experience and morale come from
    // the unit record and the rest from the leader. The order must match labels and formats below.
    const int rows[6] = {l.rally - l.rallyUsed, u.experience, u.morale,
                         l.infCommand,          l.artCommand, l.armCommand};
    const char* labels[6] = {"Rally",       "Experience ", "Morale ",
                             "Inf Command", "Art Command", "Arm Command"};
    const char* formats[6] = {" %d\n", "%3d  \n", "%3d  \n", " %d\n", " %d\n", " %d\n\n"};
    for (int i = 0; i < 6; ++i) {
        At(s, 393, "%s", labels[i]);
        char text[24];
        std::snprintf(text, sizeof text, formats[i], rows[i]);
        At(s, 495, "%s", text);
    }
    At(s, 373, "Kills:\n");
    DrawKillBadges(s, l.kills);
}

void DrawAltitude(InfoStateRec& s) {
    const UnitRec& u = gUnit[s.unit];
    LoadButtonShapes("battle.shp");
    if (gPanes[PANE_SLOT_FULL]) DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, 291, 373, 55);
    AddPictureButton(&gInfoMenu, UNIT_INFO_CLIMB, 525, 58, gScreenShapes, 275, "%s", "");
    AddPictureButton(&gInfoMenu, UNIT_INFO_DESCEND, 525, 70, gScreenShapes, 280, "%s", "");
    SetButtonHelp(UNIT_INFO_CLIMB, "%s", "Increase altitude");
    SetButtonHelp(UNIT_INFO_DESCEND, "%s", "Decrease altitude");
    Font(gTextFont);
    SetTextInk(PALETTE_HEADING_2);
    // An altitude outside the landed to high range falls back to index 0, which keeps the lookup
    // in kAltitudeWord inside its three entries.
    const int a = u.heliAltitude >= HELI_LANDED && u.heliAltitude <= HELI_HIGH ? u.heliAltitude : 0;
    PrintTextCentred(378, 55, 521, 81, "%s", kAltitudeWord[a]);
}

// Rebuilds the whole screen from the current unit record. Panes come first, then the menu is
// emptied and reopened, then the background, and text and buttons go on top. Nothing is updated in
// place, so an order has only to change the data and ask for a redraw.
void Redraw(InfoStateRec& s) {
    const int16_t unit = s.unit;
    const UnitRec& u = gUnit[unit];
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    ClearActiveMenus();
    StopPaletteCycling();
    ClearMouseClicks();
    CloseMenu(&gInfoMenu);
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gInfoMenu, 0, 0, -1, "");
    ActivateMenu(&gInfoMenu);
    ClearButtonHelp();
    gMapInfoLine = 0;
    DrawBackgroundShape("BIGLCD2.Shp");
    LoadButtonShapes("battle.shp");
    // The prompt line that Rename types into, moved by the offsets DefineScreenPanes returned.
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gTextBackColour = -1;
    // For a unit that may not be shown in full, this whole block is skipped: its name, ratings,
    // picture and leader stay off the screen.
    if (ShownInFull(s)) {
        Font(gQvFont6);
        gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme2};
        AddMenuTextAt(UNIT_INFO_RENAME_UNIT, 50, 56, &gInfoMenu, "%s%d> %.15s",
                      GetFormationLetter(u.formation), u.formSlot, u.name);
        gButtonStyle.on = 0;
        SetButtonHelp(UNIT_INFO_RENAME_UNIT, "%s", "Change the unit name.");
        Font(gFont1);
        SetTextInk(PALETTE_ALERT);
        s.y = 72;
        At(s, 50, "Unit Class: %s\n\n", gUnitClassName[u.unitClass]);
        if (gActionMenuShapes && gPanes[PANE_SLOT_FULL])
            DrawShapeFrame(gPanes[PANE_SLOT_FULL], gActionMenuShapes, s.badge, 284, 58);
        SetTextInk(PALETTE_TEXT);
        // Sets the line explicitly, so the blank lines printed after the class name have no effect
        // on where the status starts.
        s.y = 82;
        At(s, 50, "%s \n\n", FormatUnitStatus(unit, 1));
        At(s, 50, "CHQ Link     %s\n", kContactText[u.chqLink > 2 ? 2 : u.chqLink]);
        At(s, 50, "Suppression  %3d\n\n\n", u.suppression);
        DrawWeapons(s);
        DrawRatings(s);
        DrawLoad(s);
        // Units that move on foot have no armour view, except fortifications, which get one
        // whatever their move type.
        if (gUnitClassMoveType[u.unitClass] != MOVE_FOOT ||
            u.unitClass == UNIT_CLASS_FORTIFICATIONS) {
            At(s, 50, "\n");
            s.y += 4;
            if (!s.review) {
                gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme3};
                AddMenuTextAt(UNIT_INFO_ARMOUR_PAGE, 120, s.y, &gInfoMenu, "%s",
                              kArmourPage[s.armourPage]);
                gButtonStyle.on = 0;
                SetButtonHelp(UNIT_INFO_ARMOUR_PAGE, "%s", kArmourHelp[s.armourPage]);
                s.y += 12;
            }
            // The review has no button to change the page, so it stays on page 0, steel armour.
            DrawUnitSideViewPanel(50, s.y, unit, 0, s.review ? 0 : s.armourPage);
        }
        ShowPictureInRect(u.picture, 372, 90, 532, 170);
        DrawLeader(s);
    }
    LoadButtonShapes("battle.shp");
    Font(gQvFont1);
    gButtonStyle = ButtonStyleRec{1, 0, 1, 0, 0, 0, ApplyColourScheme4};
    AddPictureButton(&gInfoMenu, UNIT_INFO_CONTINUE, 298, 400, gScreenShapes, 8, "%s", "Continue");
    if (!s.review)
        AddPictureButton(&gInfoMenu, UNIT_INFO_CARD, 464, 400, gScreenShapes, 8, "%s",
                         "Information");
    gButtonStyle.on = 0;
    SetButtonHelp(UNIT_INFO_CONTINUE, "%s", "Exit this screen.");
    if (!s.review) SetButtonHelp(UNIT_INFO_CARD, "%s", "Show full Encyclopaedia data for the unit");
    if (IsAirborneHelicopter(unit)) DrawAltitude(s);
    PumpAndPresent();
    s.redraw = false;
    // The review's loop also redraws while gFullRedraw is set. Without clearing it here the screen
    // would be rebuilt on every pass.
    if (s.review) gFullRedraw = 0;
}

// A line typed in the top text line; the first 15 characters replace the name, its 16th byte
// stays as it was. The text is copied, never printed through as a format.
void Rename(char* name, const char* prompt) {
    if (gPanes[PANE_SLOT_TEXT_WINDOW])
        VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_PROMPT_BACK);
    // Typing switches the text pane, so the caller's text state is saved here and put back once
    // the line is read.
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    PrintTextAt(8, 2, "%s", prompt);
    char typed[NAME_INPUT + 1] = {};
    InputTextAtCursor(PANE_SLOT_TEXT_WINDOW, typed, 1, NAME_INPUT + 1);
    RestoreTextState(saved);
    // An empty line keeps the old name.
    if (typed[0] == 0) return;
    // The first 15 bytes: the typed characters, zeros after them.
    std::memset(name, 0, 15);
    std::memcpy(name, typed, std::min<size_t>(std::strlen(typed), 15));
}

// Experience bands: below 50 gives frame 6, 50 to 79 frame 7, 80 to 99 frame 8, and 100 or more
// frame 9.
int BadgeFrame(uint8_t experience) {
    return experience >= 100 ? 9 : experience >= 80 ? 8 : experience >= 50 ? 7 : 6;
}

} // namespace

// Opens the encyclopaedia card of the unit's type. The card needs the order-of-battle file of the
// unit's own nation, so that file is loaded for the call and the earlier one is loaded again
// afterwards.
void ShowUnitTypeCard(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    if (u.typeCache < 0 || u.typeCache >= UNIT_TYPE_CACHE_SIZE) return;
    // A cache key is the nation times 1000 plus the type number, so key 12045 with nation 12 gives
    // type 45.
    const int16_t type = static_cast<int16_t>(gUnitTypeCache[u.typeCache].key - u.oobNation * 1000);
    const int16_t resident = gOobLoaded;
    LoadOobFile(u.oobNation);
    ShowUnitInfoCard(type, u.oobNation);
    if (resident >= 0) LoadOobFile(resident);
}

// Raises a helicopter one level. The result is true for any valid helicopter, even one already at
// the top or short of movement, so it does not prove that the height changed.
bool ClimbHelicopter(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || !IsHelicopterClass(gUnit[unit].unitClass)) return false;
    UnitRec& u = gUnit[unit];
    // Outside a battle a climb costs nothing.
    if (!InBattle()) {
        if (u.heliAltitude < HELI_HIGH) ++u.heliAltitude;
    } else if (u.heliAltitude < HELI_HIGH && u.speed - u.movePointsUsed > 9) {
        ++u.heliAltitude;
        ++u.hexesMoved;
        // The level has already been raised here, so HELI_LOW means a take-off from the ground,
        // which costs half the speed. The step from low to high costs 10. With speed 60 the two
        // climbs cost 30 and then 10.
        u.movePointsUsed = static_cast<uint8_t>(u.movePointsUsed +
                                                (u.heliAltitude == HELI_LOW ? u.speed / 2 : 10));
    }
    UpdateHelicopterHeight(unit, 0);
    return true;
}

// Lowers a unit one level, from high to low or from low to landed. It returns false when nothing
// changed: the unit was at neither height or the hex forbids landing. Unlike ClimbHelicopter it
// does not check the class, so the caller must.
bool DescendHelicopter(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    UnitRec& u = gUnit[unit];
    if (u.heliAltitude == HELI_HIGH) {
        --u.heliAltitude;
        // Going from high to low costs a single movement point in battle and nothing outside it.
        if (InBattle()) {
            ++u.movePointsUsed;
            ++u.hexesMoved;
        }
        UpdateHelicopterHeight(unit, 0);
        return true;
    }
    if (u.heliAltitude != HELI_LOW) return false;
    // The terrain matters for the last step down only. This test comes before any change, so a
    // refused landing leaves height and movement as they were.
    if (HexAt(gLoc[unit].x, gLoc[unit].y)->flags & NO_LANDING) {
        ShowUnitError(unit, "%s", "<<<YOU CANNOT LAND HERE>>>");
        return false;
    }
    u.heliAltitude = HELI_LANDED;
    UpdateHelicopterHeight(unit, 0);
    if (InBattle()) {
        // Landing in battle uses up the unit's whole movement for the turn.
        u.movePointsUsed = u.speed;
        ++u.hexesMoved;
    }
    return true;
}

namespace {

// The screen's loop in either mode; the review's byte result: 1 after an altitude order was
// taken, 0 after a refused landing.
bool RunInfoLoop(int16_t unit, bool review, uint8_t* result) {
    // Makes the order-of-battle file of the unit's side resident before the first draw.
    // ShowUnitTypeCard may swap it for a moment and then loads it again.
    LoadOobFile(gScenario.nation[gUnit[unit].side & 1]);
    InfoStateRec s{unit, 0, BadgeFrame(gUnit[unit].experience), true, false, 0, review};
    const TextStateRec saved = SaveTextState();
    for (bool done = false; !done;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (s.redraw || (review && gFullRedraw)) Redraw(s);
        SalPumpMessages();
        // A short pause on each pass keeps the loop from taking the whole processor while it waits
        // for input.
        Sleep(5);
        const int16_t id = PollMenus(1);
        // Any real button asks for a redraw, even if its order is then refused below. A refused
        // landing is the one case that withdraws the request.
        if (id > 1 && id != MENU_ESCAPE) s.redraw = true;
        UnitRec& u = gUnit[unit];
        const bool full = ShownInFull(s);
        switch (id) {
        case UNIT_INFO_RENAME_UNIT:
            // Crew units keep their name.
            if (full && u.oobIndex != OOB_TYPE_CREW) Rename(u.name, "New Unit Name : ");
            break;
        case UNIT_INFO_RENAME_LEADER:
            if (full && u.leader >= 0 && u.leader < MAX_LEADERS)
                Rename(gLeader[u.leader].name, "New Leader Name : ");
            break;
        case UNIT_INFO_WEAPON_FIRST:
        case UNIT_INFO_WEAPON_FIRST + 1:
        case UNIT_INFO_WEAPON_FIRST + 2:
        case UNIT_INFO_WEAPON_FIRST + 3:
            if (full) {
                // A reference into the unit record, so the toggle takes effect at once.
                uint8_t& on = u.slotPresent[id - UNIT_INFO_WEAPON_FIRST];
                on = on ? 0 : 1;
            }
            break;
        case UNIT_INFO_CARD:
            if (!review) ShowUnitTypeCard(unit);
            break;
        case UNIT_INFO_DISCHARGERS:
            if (full) u.dischargersHeld = u.dischargersHeld ? 0 : 1;
            break;
        case UNIT_INFO_ARMOUR_PAGE:
            // Steps through steel, anti-HEAT and reactive armour and back to steel: 0, 1, 2, 0.
            if (!review) s.armourPage = (s.armourPage + 1) % 3;
            break;
        case UNIT_INFO_CLIMB:
            if (IsAirborneHelicopter(unit) && ClimbHelicopter(unit)) {
                s.acted = true;
                *result = 1;
                // A climb ordered from the review during a battle clears the undo unit, so no unit
                // is left marked there for undoing.
                if (review && InBattle()) gUndoUnit = -1;
            }
            break;
        case UNIT_INFO_DESCEND:
            // A helicopter already on the ground is left alone, and the earlier outcome in acted
            // and result stands.
            if (IsAirborneHelicopter(unit) && u.heliAltitude != HELI_LANDED) {
                s.acted = DescendHelicopter(unit);
                *result = s.acted ? 1 : 0;
                // A refused landing has just put its message on the screen, and a redraw would
                // paint over it.
                if (!s.acted) s.redraw = false;
            }
            break;
        case UNIT_INFO_CONTINUE: // and Esc
            done = true;
            break;
        default:
            UpdateStatusLine(review ? 0 : PALETTE_FRAME, review ? 0 : 1);
            break;
        }
        PresentScreen();
    }
    // Puts back the text state from before the screen and empties the menus and waiting clicks, so
    // that a late click does not reach the caller's screen.
    RestoreTextState(saved);
    SetTextInk(PALETTE_HEADING_2);
    CloseMenu(&gInfoMenu);
    ClearActiveMenus();
    ClearMouseClicks();
    return s.acted;
}

} // namespace

// Opens the screen in its normal mode. The byte result serves the review alone, so it is dropped
// here and the caller gets the acted flag.
bool RunUnitInfoScreen(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    uint8_t result = 0;
    return RunInfoLoop(unit, false, &result);
}

uint8_t RunUnitReviewScreen(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    // Loaded here as well as in RunInfoLoop, because the aircraft branch below never reaches that
    // loop.
    LoadOobFile(gScenario.nation[gUnit[unit].side & 1]);
    // The fixed-wing aircraft are the strike aircraft classes.
    if (IsStrikeAircraftClass(gUnit[unit].unitClass)) {
        // Strike aircraft get the data panel instead of the interactive screen, and the result is
        // 0 because no altitude order can be given there.
        DrawUnitDataPanel(unit);
        return 0;
    }
    // Stays 0 when the player leaves without giving an altitude order.
    uint8_t result = 0;
    RunInfoLoop(unit, true, &result);
    return result;
}
