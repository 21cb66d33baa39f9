// The MAP EDIT screen's tables: its buttons in the order the menu adds them (page, place, hot key,
// face, when it is shown, help line and what it does), the names of the terrain codes the message
// bar shows, and the building placement modes. The screen and the data kit read them.
#pragma once

#include <cstdint>

// When a button is shown, from the season, the month, gJungleMap and the page.
enum MapEditShowRule : uint8_t {
    SHOW_ALWAYS,
    SHOW_SEASON_KNOWN, // gSeason 0..2
    SHOW_DEEP_WINTER,  // winter in months 1, 2 and 12
    SHOW_LATE_WINTER,  // winter in months 3..11
    SHOW_SWAMP_JUNGLE, // not deep winter, gJungleMap 1
    SHOW_SWAMP_PLAIN,  // not deep winter, gJungleMap 0
    SHOW_SUMMER,
    SHOW_WINTER,
    SHOW_DESERT,
    SHOW_GREY_ROUGH,   // page 1, and page 0 when gSeason is above 2
    SHOW_UNFROZEN,     // unless the frozen buttons show
    SHOW_FROZEN,       // winter, gJungleMap 0, month 1 or 2
    SHOW_JUNGLE,       // gJungleMap 1
    SHOW_PLAIN_WINTER, // gJungleMap 0 in winter
    SHOW_PLAIN_SUMMER, // gJungleMap 0 in summer
    SHOW_PLAIN_DESERT, // gJungleMap 0 in desert
};

// How a button's face is chosen.
enum MapEditFaceRule : uint8_t {
    FACE_FIXED,      // frame
    FACE_CLEAR,      // 946 winter, 420 desert, 996 early or late summer, 315 other summer
    FACE_TREES,      // 655 on a jungle map, else 355
    FACE_HIGH_GRASS, // 1001 early or late summer, else 370
    FACE_JUNGLE,     // 660 on a jungle map, else 665
    FACE_HELP,       // frame 20 of the small button shapes, caption "Help"
};

// What a button does: select a terrain code, select a line tool, or its own command.
enum MapEditAction : uint8_t { ACT_CODE, ACT_LINE, ACT_COMMAND };

constexpr uint8_t PAGE_BOTH = 2;

struct MapEditButtonRec {
    int16_t id;
    uint8_t page; // 0, 1 or PAGE_BOTH
    int16_t x, y;
    char key;
    int16_t frame;
    MapEditFaceRule face;
    MapEditShowRule show;
    const char* caption; // null: none (37 shows the top hill level)
    const char* help;    // 121 and 37 are worded at run time
    MapEditAction action;
    int16_t code; // the terrain code or line tool code of ACT_CODE and ACT_LINE
};

constexpr int MAP_EDIT_BUTTON_COUNT = 75;
extern const MapEditButtonRec kMapEditButtons[MAP_EDIT_BUTTON_COUNT];

// The row of a command id, or null.
const MapEditButtonRec* FindMapEditButton(int16_t id);
// Whether the row is shown on the page at the present season, month and jungle switch.
bool MapEditButtonShown(const MapEditButtonRec& row, int page);
// The newbut.shp frame of the row's face at present (the help face: its menubut1.shp frame).
int16_t MapEditButtonFrame(const MapEditButtonRec& row);

// The labels of terrain codes 6..85 (entry code - 6) and of gBuildingPlaceMode 0..2.
constexpr int TERRAIN_CODE_LABEL_COUNT = 80;
extern const char* const gTerrainCodeLabel[TERRAIN_CODE_LABEL_COUNT];
extern const char* const gPlaceModeLabel[3];
// The label of a code, "" outside 6..85.
const char* TerrainCodeLabel(int16_t code);

// The seven line tools: their codes in the order of the screen's started flags, and the index of a
// code (-1 for a code that is no line tool).
extern const int16_t kLineToolCodes[7];
int LineToolIndex(int16_t code);
