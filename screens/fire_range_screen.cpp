// The fire-range screen (see fire_range_screen.h). Setting a range resets the unit's op-fire
// filter; leaving with the formation switch on gives the range to the whole formation.
#include "screens/fire_range_screen.h"

#include <algorithm>
#include <cctype>

#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/map_screen_state.h"
#include "screens/op_fire_filter.h"
#include "screens/op_fire_filter_screen.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/fractions.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/text_output.h"

// Runs a modal loop that turns a button or key into one command id, and the id into a range in
// hexes. RunFireRangeScreen polls the menus first, falls back on KeyCommand for a raw key, then
// works out the range with FireRangeForCommand or FireRangeFromTyped. Redraw fills gFireRangeMenu
// with ids in the order of the FIRE_RANGE constants, so entries, constants and key mapping have to
// change together. RunMapScreenFireRange wraps the loop and copies the resulting range once more
// in formation order mode.
static ButtonMenuRec gFireRangeMenu;

int16_t MaxLoadedWeaponRange(int16_t unit) {
    // The floor of 2 is also the answer for an index out of range or a unit with no loaded weapon;
    // the three shares of it come out as 0, 1 and 1.
    int16_t best = 2;
    if (unit < 0 || unit >= MAX_UNITS) return best;
    const UnitRec& u = gUnit[unit];
    for (int slot = 0; slot < 4; ++slot) {
        if (u.weapon[slot] < 0 || u.slotDisabled[slot]) continue;
        int rounds = 0;
        // Rounds are summed over the ammunition kinds of the slot, so a single round of one kind
        // is enough for the weapon's range to count.
        for (int k = 0; k < AMMO_KINDS; ++k) rounds += u.ammo[slot][k];
        const WeaponRec* w = WeaponAt(u.weapon[slot]);
        if (w && rounds > 0) best = std::max<int16_t>(best, w->range);
    }
    return best;
}

int16_t FireRangeForCommand(int16_t id, int16_t maxRange) {
    // The id stands two above its range: id 9 gives 7 hexes.
    if (id >= FIRE_RANGE_ZERO && id < FIRE_RANGE_QUARTER) return static_cast<int16_t>(id - 2);
    // With a maximum of 30 the three shares give 7, 15 and 22.
    if (id == FIRE_RANGE_QUARTER) return static_cast<int16_t>(TruncatedProduct(maxRange, 0.25));
    if (id == FIRE_RANGE_QUARTER + 1) return static_cast<int16_t>(TruncatedProduct(maxRange, 0.5));
    if (id == FIRE_RANGE_QUARTER + 2) return static_cast<int16_t>(TruncatedProduct(maxRange, 0.75));
    // FIRE_RANGE_MAX ends here, and so does FIRE_RANGE_TYPED, whose result the screen replaces
    // with the typed number.
    return maxRange;
}

int16_t FireRangeFromTyped(int16_t typed) {
    if (typed < 0) return 0;
    // The result has to fit the uint8_t the screen casts it to: 255 is kept, 256 becomes 200.
    return typed > 255 ? 200 : typed;
}

static void Redraw(int16_t unit, bool formation) {
    DrawUnitStatusLine(unit, 1);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    ClearActiveMenus();
    ActivateMenu(&gFireRangeMenu);
    OpenMenu(&gFireRangeMenu, 20, 30, -1, "   RANGE\n");
    const char* entries[] = {"  0\n",   "  1\n",   "  2\n",   "  3\n",
                             "  4\n",   "  5\n",   "  6\n",   "  7\n",
                             "  8\n",   "  9\n",   "Q.1/4\n", "H.1/2\n",
                             "T.3/4\n", "M.Max\n", "RANGE\n", formation ? "FORM \n" : "UNIT \n",
                             "FILTR\n", "QUIT \n"};
    // Ids run on from 2 in array order, so the 18 entries end at 19, FIRE_RANGE_QUIT. Inserting or
    // moving an entry shifts the commands after it and the help numbers below.
    int16_t id = FIRE_RANGE_ZERO;
    for (const char* e : entries) AddMenuText(id++, &gFireRangeMenu, "%s", e);
    ClearButtonHelp();
    SetButtonHelp(2, "Set Max Fire Range to Zero\n");
    SetButtonHelp(3, "Set Max Fire Range to 1 hex\n");
    for (int i = 4; i <= 11; ++i) SetButtonHelp(i, "Set Max Fire Range to %d hexes\n", i - 2);
    SetButtonHelp(12, "Set Max Fire Range to 25%% of Maximum Range\n");
    SetButtonHelp(13, "Set Max Fire Range to 50%% of Maximum Range\n");
    SetButtonHelp(14, "Set Max Fire Range to 75%% of Maximum Range\n");
    SetButtonHelp(15, "Set Max Fire Range to Maximum Range\n");
    SetButtonHelp(16, "Choose a specific range (E)");
    SetButtonHelp(17, formation ? "Range will apply to all units in this formation, press to "
                                  "change (A)"
                                : "Range will apply to this unit only, press to change (A)");
    SetButtonHelp(18, "Op-Fire Filtering [,]");
    SetButtonHelp(19, "Exit without changes (ESC or X)");
    DrawOverviewMap(gCurrentSide, 1);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
}

// The command of a key that no entry took; MENU_NONE for others.
static int16_t KeyCommand(int key) {
    if (key >= '0' && key <= '9') return static_cast<int16_t>(FIRE_RANGE_ZERO + key - '0');
    switch (key) {
    case 'q':
        return FIRE_RANGE_QUARTER;
    case 'h':
        return FIRE_RANGE_QUARTER + 1;
    case 't':
        return FIRE_RANGE_QUARTER + 2;
    case 'm':
        return FIRE_RANGE_MAX;
    case 'e':
        return FIRE_RANGE_TYPED;
    case 'a':
        return FIRE_RANGE_FORMATION;
    case ',':
        return FIRE_RANGE_FILTER;
    case 'x':
        return FIRE_RANGE_QUIT;
    default:
        return MENU_NONE;
    }
}

bool RunFireRangeScreen(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return true;
    RedrawMapView(0, gCurrentSide);
    ClearMouseClicks();
    ClearHexHighlights();
    CloseMenu(&gFireRangeMenu);
    ClearButtonHelp();
    // The switch is a local copy: pressing it changes this visit only and leaves
    // gFormationOrderMode as it was.
    bool formation = gFormationOrderMode != 0;
    bool redraw = true, done = false;
    UnitRec& u = gUnit[unit];
    while (!done) {
        SalPumpMessages();
        Sleep(5);
        const int16_t maxRange = MaxLoadedWeaponRange(unit);
        // The menu is rebuilt on the first pass and after the switch changes, since the label and
        // help of entry 17 depend on it.
        if (redraw) Redraw(unit, formation);
        redraw = false;
        int16_t id = PollMenus(1);
        // A key counts only when the menus returned no command, and is cleared once read so that
        // the next pass does not act on it again.
        if (id == MENU_NONE && gLastKey > 0) {
            id = KeyCommand(std::tolower(gLastKey));
            gLastKey = 0;
        }
        if (id >= FIRE_RANGE_ZERO && id <= FIRE_RANGE_TYPED) {
            int16_t range = FireRangeForCommand(id, maxRange);
            if (id == FIRE_RANGE_TYPED)
                range = FireRangeFromTyped(
                    PromptNumber(PANE_SLOT_MESSAGE, "Enter a max range (in hexes): "));
            u.fireRange = static_cast<uint8_t>(range);
            ResetOpFireFilter(unit);
            done = true;
        } else if (id == FIRE_RANGE_FORMATION) {
            formation = !formation;
            redraw = true;
        } else if (id == FIRE_RANGE_FILTER) {
            RunOpFireFilterScreen(unit);
            // Clearing the switch skips the formation copy below, which would reset the filters of
            // the formation, the one just edited included.
            formation = false;
            done = true;
        } else if (id == FIRE_RANGE_QUIT || id == MENU_ESCAPE) {
            done = true;
        }
        PresentScreen();
    }
    if (formation) {
        for (int16_t i = 0; i < gUnitCount; ++i) {
            UnitRec& f = gUnit[i];
            if (!f.inUse || f.side != gCurrentSide || f.formation != u.formation) continue;
            f.fireRange = u.fireRange;
            ResetOpFireFilter(i);
        }
    }
    if (gPanes[PANE_SLOT_TEXT_WINDOW]) VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_FRAME);
    CloseMenu(&gFireRangeMenu);
    ClearActiveMenus();
    ClearMouseClicks();
    ClearHexHighlights();
    return true;
}

// This copy goes by the global gFormationOrderMode, not by the screen's own switch, and leaves the
// op-fire filters alone.
void RunMapScreenFireRange(int16_t unit, int side) {
    RunFireRangeScreen(unit);
    if (!gFormationOrderMode) return;
    for (int16_t i = 0; i < gUnitCount; ++i)
        if (gUnit[i].inUse && gUnit[i].side == side && gUnit[i].formation == gUnit[unit].formation)
            gUnit[i].fireRange = gUnit[unit].fireRange;
}
