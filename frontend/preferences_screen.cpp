// The preferences screen (see preferences_screen.h): the entry table, the step and limit tables
// by kind, and the page drawn from "pref.shp".
#include "frontend/preferences_screen.h"

#include <cstdio>
#include <initializer_list>

#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/preferences.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/screen_layout.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

const PrefEntryRec gPrefEntries[PREF_ENTRY_COUNT] = {
    {PREF_KIND_TOGGLE, 48, 123, "BATTLE FX", 1},              // 0
    {PREF_KIND_TOGGLE, 151, 123, "OBJECTIVE FLAGS", 1},       // 1
    {PREF_KIND_TOGGLE, 48, 177, "SOUND FX", 1},               // 2
    {PREF_KIND_TOGGLE, 151, 177, "ID TAGS", 1},               // 3
    {PREF_KIND_TOGGLE, 48, 228, "HEX-GRID", 1},               // 4
    {PREF_KIND_TOGGLE, 151, 228, "AUTO RALLY", 1},            // 5
    {PREF_KIND_TOGGLE, 48, 285, "ANIMATION", 1},              // 6
    {PREF_KIND_TOGGLE, 151, 285, "MOVE RADIUS", 1},           // 7
    {PREF_KIND_NONE, 190, 50, "USER PREF", 1},                // 8
    {PREF_KIND_TOGGLE, 42, 370, "BREAKDOWNS", 0},             // 9
    {PREF_KIND_TOGGLE, 42, 414, "AMMO LIMIT", 0},             // 10
    {PREF_KIND_TOGGLE, 115, 370, "COMMAND", 0},               // 11
    {PREF_KIND_TOGGLE, 115, 414, "MORALE", 0},                // 12
    {PREF_KIND_TOGGLE, 188, 370, "SPOTTERS", 0},              // 13
    {PREF_KIND_TOGGLE, 188, 414, "MOVE & SHOOT", 0},          // 14
    {PREF_KIND_TOGGLE, 261, 370, "MINES", 0},                 // 15
    {PREF_KIND_TOGGLE, 261, 414, "TRAINING", 0},              // 16
    {PREF_KIND_LEVEL, 54, 78, "SOUND VOLUME", 1},             // 17
    {PREF_KIND_LEVEL, 156, 78, "ANIMATION LEVEL", 1},         // 18
    {PREF_KIND_LEVEL, 260, 78, "MESSAGE DELAY", 1},           // 19
    {PREF_KIND_PERCENT0, 335, 77, "SEARCHING", 0},            // 20
    {PREF_KIND_PERCENT1, 510, 77, "SEARCHING", 0},            // 21
    {PREF_KIND_PERCENT0, 335, 107, "HITTING", 0},             // 22
    {PREF_KIND_PERCENT1, 510, 107, "HITTING", 0},             // 23
    {PREF_KIND_PERCENT0, 335, 137, "ROUT/RALLY", 0},          // 24
    {PREF_KIND_PERCENT1, 510, 137, "ROUT/RALLY", 0},          // 25
    {PREF_KIND_QUALITY0, 335, 167, "TROOP QUALITY", 0},       // 26
    {PREF_KIND_QUALITY1, 510, 167, "TROOP QUALITY", 0},       // 27
    {PREF_KIND_PERCENT0, 335, 197, "TANK TOUGHNESS", 0},      // 28
    {PREF_KIND_PERCENT1, 510, 197, "TANK TOUGHNESS", 0},      // 29
    {PREF_KIND_PERCENT0, 335, 227, "INF TOUGHNESS", 0},       // 30
    {PREF_KIND_PERCENT1, 510, 227, "INF TOUGHNESS", 0},       // 31
    {PREF_KIND_ARTILLERY, 418, 365, "ARTY EFFECTIVENESS", 0}, // 32
    {PREF_KIND_MAP_WIDTH, 520, 327, "MAP WIDTH", 0},          // 33
    {PREF_KIND_TOGGLE, 254, 177, "FAST ARTILLERY", 1},        // 34
    {PREF_KIND_TOGGLE, 254, 228, "HIDDEN FIRE", 0},           // 35
    {PREF_KIND_POINTS0, 335, 257, "BATTLE POINTS", 0},        // 36
    {PREF_KIND_POINTS1, 510, 257, "BATTLE POINTS", 0},        // 37
    {PREF_KIND_SORTIES0, 335, 287, "AIR SORTIES", 0},         // 38
    {PREF_KIND_SORTIES1, 510, 287, "AIR SORTIES", 0},         // 39
    {PREF_KIND_TOGGLE, 254, 123, "AI TANK HEAVY", 1},         // 40
    {PREF_KIND_MAP_HEIGHT, 345, 327, "MAP HEIGHT", 0},        // 41
};

namespace {

constexpr int KIND_COUNT = 20;
constexpr int POINTS_STEP = 250;
constexpr int POINTS_MAX = 65000;
constexpr int POINTS_LEAST = 100; // fewer points mean the default, 0

struct KindLimitRec {
    int32_t step, max, min;
};
// By kind; kinds 0, 1 and 15..19 hold nothing.
constexpr KindLimitRec kKindLimits[KIND_COUNT] = {
    {0, 0, 0},       {0, 0, 0},    {1, 4, 0},      {10, 250, 30}, {10, 250, 30},
    {5, 120, 30},    {5, 120, 30}, {10, 1000, 10}, {1, 2, 0},     {200, 65000, 0},
    {200, 65000, 0}, {1, 50, -1},  {1, 50, -1},    {10, 160, 20}, {10, 200, 20},
    {0, 0, 0},       {0, 0, 0},    {0, 0, 0},      {0, 0, 0},     {0, 0, 0},
};

// The number fields: the prompt and the kind whose limits a typed value takes.
struct NumberFieldRec {
    int entry;
    const char* prompt;
    int limitKind;
};
constexpr NumberFieldRec kNumberFields[] = {
    {20, "Search % ", 3},
    {21, "Search % ", 3},
    {22, "Hitting % ", 3},
    {23, "Hitting % ", 3},
    {24, "Rout/Rally % ", 3},
    {25, "Rout/Rally % ", 3},
    {26, "Troop Quality ", 5},
    {27, "Troop Quality ", 5},
    {28, "Tank Toughness ", 3},
    {29, "Tank Toughness ", 3},
    {30, "Infantry Toughness ", 3},
    {31, "Infantry Toughness ", 3},
    {32, "Artillery Effectiveness ", 7},
    {36, "Battle Points ", 9},
    {37, "Battle Points ", 9},
    {38, "Air Sorties ", 11},
    {39, "Air Sorties ", 11},
};

constexpr int ENTRY_TRAINING = 16;

ButtonMenuRec gPrefMenu;

int32_t ValueOf(int entry) {
    const int word = PrefWordOfEntry(entry);
    if (word == PREF_POINT0 || word == PREF_POINT1) return static_cast<uint16_t>(gPref[word]);
    return gPref[word];
}

void Store(int entry, int32_t value) {
    gPref[PrefWordOfEntry(entry)] = static_cast<int16_t>(value);
}

bool IsPoints(int entry) {
    return entry == 36 || entry == 37;
}

bool IsQuality(int entry) {
    return entry == 26 || entry == 27;
}

bool AtDefault(int entry) {
    const int kind = gPrefEntries[entry].kind;
    if (kind == PREF_KIND_POINTS0 || kind == PREF_KIND_POINTS1) return ValueOf(entry) == 0;
    if (kind == PREF_KIND_SORTIES0 || kind == PREF_KIND_SORTIES1) return ValueOf(entry) < 0;
    return IsQuality(entry) && gPref[PREF_COUNTRY_EXP] == 1;
}

// The entry behind an id: toggles k + 1, "-" k + 101, "+" k + 201, number fields k + 999.
int EntryOfId(int id) {
    if (id >= 1 && id <= 900) return id % 100 - 1;
    if (id >= 999 && id != PREF_SCREEN_EXIT) return id - 999;
    return -1;
}

void StepEntry(int entry, bool up) {
    const int32_t v = ValueOf(entry);
    if (IsPoints(entry)) {
        int32_t next;
        if (up) {
            next = v + POINTS_STEP > POINTS_MAX ? POINTS_MAX : v + POINTS_STEP;
        } else {
            next = v < POINTS_STEP ? 0 : v - POINTS_STEP;
            if (next < POINTS_LEAST) next = 0;
        }
        Store(entry, next);
        return;
    }
    const KindLimitRec& k = kKindLimits[gPrefEntries[entry].kind];
    Store(entry, ClampPrefValue(gPrefEntries[entry].kind, up ? v + k.step : v - k.step));
}

void TypeEntry(const NumberFieldRec& field) {
    int32_t value;
    if (IsPoints(field.entry)) {
        value = PromptUnsigned(PANE_SLOT_TEXT_WINDOW, field.prompt);
        if (value > POINTS_MAX) value = POINTS_MAX;
        if (value < POINTS_LEAST) value = 0;
    } else {
        value = ClampPrefValue(field.limitKind, PromptNumber(PANE_SLOT_TEXT_WINDOW, field.prompt));
    }
    Store(field.entry, value);
}

void DrawFrame(int frame, int x, int y) {
    if (gScreenShapes) DrawShapeFrame(gPanes[PANE_SLOT_FULL], gScreenShapes, frame, x, y);
}

void PrintValue(int entry, int x, int y) {
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    const int kind = gPrefEntries[entry].kind;
    if (AtDefault(entry))
        PrintTextAt(x, y + 8, "XXX");
    else if (kind == PREF_KIND_PERCENT0 || kind == PREF_KIND_PERCENT1 ||
             kind == PREF_KIND_ARTILLERY)
        PrintTextAt(x, y + 8, "%d%%", ValueOf(entry));
    else
        PrintTextAt(x, y + 8, "%d", ValueOf(entry));
}

// A value with its panel, "+", "-" and (for all but the map size) its number field; the offsets
// are those of its column.
void DrawValueEntry(int k, int panelX, int stepX, int fieldX, int valueX, const char* nation) {
    const PrefEntryRec& e = gPrefEntries[k];
    DrawFrame(3, panelX, e.y);
    AddPictureButton(&gPrefMenu, k + 201, stepX, e.y + 1, gScreenShapes, 4, "%s", "");
    AddPictureButton(&gPrefMenu, k + 101, stepX, e.y + 13, gScreenShapes, 9, "%s", "");
    if (fieldX >= 0) {
        AddPictureButton(&gPrefMenu, k + 999, fieldX, e.y + 1, gScreenShapes, 21, "%s", "");
        SetButtonHelp(k + 999, "%s", "Enter a number");
    }
    const bool defaulted = AtDefault(k) && !IsQuality(k);
    if (defaulted) {
        SetButtonHelp(k + 201, "%s for %s is at default", e.label, nation);
        SetButtonHelp(k + 101, "%s for %s is at default", e.label, nation);
    } else if (nation) {
        SetButtonHelp(k + 201, "%s, %s is %d, press to increase", nation, e.label, ValueOf(k));
        SetButtonHelp(k + 101, "%s, %s is %d, press to decrease", nation, e.label, ValueOf(k));
    } else {
        SetButtonHelp(k + 201, "%s is %d, press to increase", e.label, ValueOf(k));
        SetButtonHelp(k + 101, "%s is %d, press to decrease", e.label, ValueOf(k));
    }
    PrintValue(k, valueX, e.y);
}

void DrawPreferencesPage(int allEntries, int mapSizeEditable) {
    ApplyMusicVolume();
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    SetCursorKind(CURSOR_ARROW);
    LoadButtonShapes("pref.shp");
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    ActivateMenu(&gPrefMenu);
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    OpenMenu(&gPrefMenu, 1, 1, -1, "");
    DrawFrame(0, 0, 0);

    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(109, 42, "GENERAL PREFERENCES");
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    PrintTextAt(391, 42, "PLAYER PREFERENCES");
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_SPARKLE_BLUE;
    PrintTextAt(108, 339, "REALISM PREFERENCES");
    SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    const char* nation0 = NationName(gScenario.nation[0]);
    const char* nation1 = NationName(gScenario.nation[1]);
    PrintTextCentred(384, 58, 394, 68, "%s", nation0);
    PrintTextCentred(543, 58, 553, 68, "%s", nation1);

    for (int k = 0; k < PREF_ENTRY_COUNT; ++k) {
        const PrefEntryRec& e = gPrefEntries[k];
        SetTextFont(gFont1 ? gFont1 : gTextFont);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
        switch (e.kind) {
        case PREF_KIND_TOGGLE:
            PrintTextCentred(e.x + 15, e.y - 12, e.x + 55, e.y - 2, "%s", e.label);
            DrawFrame(ValueOf(k) > 0 ? 2 : 1, e.x, e.y);
            AddMenuHotZone(&gPrefMenu, k + 1, e.x, e.y, e.x + 71, e.y + 29);
            break;
        case PREF_KIND_LEVEL:
            PrintTextCentred(e.x - 16, e.y - 12, e.x + 74, e.y - 2, "%s", e.label);
            DrawFrame(14 + (ValueOf(k) & 7) % 5, e.x, e.y);
            AddMenuHotZone(&gPrefMenu, k + 101, e.x - 5, e.y, e.x + 25, e.y + 20);
            AddMenuHotZone(&gPrefMenu, k + 201, e.x + 26, e.y, e.x + 63, e.y + 20);
            SetButtonHelp(k + 101, "%s is %d, press to decrease", e.label, ValueOf(k));
            SetButtonHelp(k + 201, "%s is %d, press to increase", e.label, ValueOf(k));
            break;
        case PREF_KIND_PERCENT0:
        case PREF_KIND_QUALITY0:
        case PREF_KIND_POINTS0:
        case PREF_KIND_SORTIES0:
            PrintTextCentred(388, e.y + 7, 548, e.y + 17, "%s", e.label);
            SetTextFont(gTextFont);
            DrawValueEntry(k, e.x + 15, e.x + 82, e.x + 65, e.x + 23, nation0);
            break;
        case PREF_KIND_PERCENT1:
        case PREF_KIND_QUALITY1:
        case PREF_KIND_POINTS1:
        case PREF_KIND_SORTIES1:
            SetTextFont(gTextFont);
            DrawValueEntry(k, e.x, e.x + 67, e.x + 50, e.x + 8, nation1);
            break;
        case PREF_KIND_ARTILLERY:
            PrintTextAt(e.x - 6, e.y - 10, "%s", e.label);
            SetTextFont(gTextFont);
            DrawValueEntry(k, e.x + 15, e.x + 82, e.x + 65, e.x + 30, nullptr);
            break;
        case PREF_KIND_MAP_WIDTH:
        case PREF_KIND_MAP_HEIGHT:
            if (!mapSizeEditable) break;
            {
                const bool width = e.kind == PREF_KIND_MAP_WIDTH;
                PrintTextAt(e.x + (width ? 12 : 15), e.y - 10, "%s", e.label);
                SetTextFont(gTextFont);
                const int panel = width ? e.x : e.x + 15;
                DrawValueEntry(k, panel, width ? e.x + 50 : e.x + 65, -1,
                               width ? e.x + 15 : e.x + 34, nullptr);
            }
            break;
        default:
            break;
        }
        if (PrefEntryLocked(k, allEntries))
            for (int id = k + 1; id <= k + 801; id += 100)
                SetButtonHelp(id, "%s can not be changed in two player games", e.label);
        if (PrefEntryLocked(k, allEntries))
            SetButtonHelp(k + 999, "%s can not be changed in two player games", e.label);
    }
    if (gPref[PREF_COUNTRY_EXP])
        for (int id : {127, 227, 128, 228})
            SetButtonHelp(id, "Disabled, turn off %s to enable", "TRAINING");

    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    AddPictureButton(&gPrefMenu, PREF_SCREEN_EXIT, 475, 413, gMenuButtonShapes, 6, "%s", "EXIT");
    SetButtonHelp(PREF_SCREEN_EXIT, "%s", "Return to last screen");
    SetTextFont(gTextFont);
    ResetTextColours();
    UpdateStatusLine(0, 0);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

int PrefWordOfEntry(int entry) {
    if (entry == 36) return PREF_POINT0;
    if (entry == 37) return PREF_POINT1;
    return entry;
}

bool PrefEntryLocked(int entry, int allEntries) {
    if (entry < 0 || entry >= PREF_ENTRY_COUNT) return false;
    return allEntries == 0 && gControlMode == CONTROL_BOTH_HUMAN &&
           gMapFlags[MAPFLAG_SCENARIO] == 0 && gPrefEntries[entry].twoPlayer == 0;
}

int32_t ClampPrefValue(int kind, int32_t value) {
    if (kind < 0 || kind >= KIND_COUNT) return value;
    const KindLimitRec& k = kKindLimits[kind];
    if (value > k.max) return k.max;
    if (value < k.min) return k.min;
    return value;
}

bool ActOnPreferencesId(int id, int allEntries) {
    const int entry = EntryOfId(id);
    if (entry < 0 || entry >= PREF_ENTRY_COUNT) return false;
    if (PrefEntryLocked(entry, allEntries)) return false;
    const int kind = gPrefEntries[entry].kind;
    if (IsQuality(entry) && gPref[PREF_COUNTRY_EXP] == 1 && id > 100) return true;
    if (id <= 100) {
        if (kind != PREF_KIND_TOGGLE) return false;
        Store(entry, 1 - ValueOf(entry));
        return true;
    }
    if (id >= 999) {
        for (const NumberFieldRec& f : kNumberFields)
            if (f.entry == entry) TypeEntry(f);
        return true;
    }
    if (kind < PREF_KIND_LEVEL || kind > PREF_KIND_MAP_HEIGHT) return false;
    if (id / 100 == 1 || id / 100 == 2) StepEntry(entry, id / 100 == 2);
    return true;
}

void RunPreferencesScreen(int allEntries, int mapSizeEditable) {
    const int musicOnEntry = gPref[PREF_MUSIC] & 0xff;
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    LoadPreferences();
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) DrawPreferencesPage(allEntries, mapSizeEditable);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == PREF_SCREEN_EXIT) break;
        if (id != MENU_NONE) redraw = ActOnPreferencesId(id, allEntries);
        PresentScreen();
    }
    SavePreferences();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    SetTextFont(gTextFont);
    CloseMenu(&gPrefMenu);
    if (mapSizeEditable) {
        gMaxX = gPref[PREF_MAP_WIDTH];
        gMaxY = gPref[PREF_MAP_HEIGHT];
    }
    if ((gPref[PREF_MUSIC] & 0xff) != musicOnEntry) UpdateMusic();
}
