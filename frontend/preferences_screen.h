// The preferences screen: the full-screen page that edits the preference words gPref, opened from
// the main menu, the set-up screens and the battle screens. It reads the preferences file on entry
// and writes it on leaving. One table says where each entry stands, its kind and its limits.
#pragma once

#include <cstdint>

constexpr int PREF_ENTRY_COUNT = 42;
constexpr int PREF_SCREEN_EXIT = 9999;

enum PrefEntryKind : int16_t {
    PREF_KIND_NONE = 0,
    PREF_KIND_TOGGLE = 1,
    PREF_KIND_LEVEL = 2,
    PREF_KIND_PERCENT0 = 3, // side 0 column; the side 1 column is the kind + 1
    PREF_KIND_PERCENT1 = 4,
    PREF_KIND_QUALITY0 = 5,
    PREF_KIND_QUALITY1 = 6,
    PREF_KIND_ARTILLERY = 7,
    PREF_KIND_POINTS0 = 9,
    PREF_KIND_POINTS1 = 10,
    PREF_KIND_SORTIES0 = 11,
    PREF_KIND_SORTIES1 = 12,
    PREF_KIND_MAP_WIDTH = 13,
    PREF_KIND_MAP_HEIGHT = 14,
};

struct PrefEntryRec {
    int16_t kind;
    int16_t x, y; // in the 640 x 480 layout
    char label[20];
    int16_t twoPlayer; // 1: may be changed in a game between two human players
};
extern const PrefEntryRec gPrefEntries[PREF_ENTRY_COUNT];

// The gPref word an entry edits (entries 36 and 37 edit the battle points, words 80 and 81).
int PrefWordOfEntry(int entry);
// True when the entry may not be changed: allEntries 0 in a game of two humans, outside the
// scenario editor, for an entry whose two-player flag is 0.
bool PrefEntryLocked(int entry, int allEntries);
// The value a typed or stepped number becomes for the kind (clamped to its limits).
int32_t ClampPrefValue(int kind, int32_t value);
// Acts on one command id of the screen as a click does; true when the page is to be redrawn.
bool ActOnPreferencesId(int id, int allEntries);

// allEntries 0 locks the entries a game between two human players may not change; mapSizeEditable
// 1 shows the map width and height and makes them the map size (gMaxX, gMaxY) on leaving.
void RunPreferencesScreen(int allEntries, int mapSizeEditable);
