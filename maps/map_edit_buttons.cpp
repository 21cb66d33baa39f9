// The MAP EDIT screen's tables (see map_edit_buttons.h). Where a row of the table shares its place
// with others, exactly one of them is shown: their show rules split the seasons between them.
#include "maps/map_edit_buttons.h"

#include "gamedata/game_state.h"
#include "maps/generator_state.h"

// clang-format off
const MapEditButtonRec kMapEditButtons[MAP_EDIT_BUTTON_COUNT] = {
    {2, PAGE_BOTH, 4, 20, '+', 300, FACE_FIXED, SHOW_ALWAYS, nullptr, "Zoom the Map [+]\n", ACT_COMMAND, 0},
    {3, PAGE_BOTH, 36, 20, '-', 305, FACE_FIXED, SHOW_ALWAYS, nullptr, "Unzoom the Map [-]\n", ACT_COMMAND, 0},
    {27, PAGE_BOTH, 68, 20, 'x', 310, FACE_FIXED, SHOW_ALWAYS, nullptr, "Clear the Entire Map and Start Over [X]\n", ACT_COMMAND, 0},
    {7, 0, 4, 50, 'c', 315, FACE_CLEAR, SHOW_SEASON_KNOWN, nullptr, "Clear All Terrain From Hex - Add Level Terrain [C]\n", ACT_CODE, 7},
    {77, 1, 4, 50, 'c', 315, FACE_CLEAR, SHOW_SEASON_KNOWN, nullptr, "Add clear terrain to hex following the contours of the existing map  [C]", ACT_CODE, 77},
    {65, PAGE_BOTH, 36, 50, 'u', 961, FACE_FIXED, SHOW_DEEP_WINTER, nullptr, "Add Winter Swamp Terrain to hex [U]\n", ACT_CODE, 65},
    {66, PAGE_BOTH, 36, 50, 'u', 966, FACE_FIXED, SHOW_SWAMP_JUNGLE, nullptr, "Make Swamp Terrain in Hex [U]\n", ACT_CODE, 66},
    {8, PAGE_BOTH, 36, 50, 'u', 320, FACE_FIXED, SHOW_SWAMP_PLAIN, nullptr, "Make Swamp Terrain in Hex [U]\n", ACT_CODE, 8},
    {70, 0, 68, 50, 'r', 325, FACE_FIXED, SHOW_SUMMER, nullptr, "Add Rough to hex [R]\n", ACT_CODE, 11},
    {72, 0, 68, 50, 'r', 986, FACE_FIXED, SHOW_WINTER, nullptr, "Add Winter Rough to hex [R]\n", ACT_CODE, 11},
    {71, 0, 68, 50, 'r', 981, FACE_FIXED, SHOW_DESERT, nullptr, "Add Desert Rough to hex [R]\n", ACT_CODE, 11},
    {69, PAGE_BOTH, 68, 50, 'r', 991, FACE_FIXED, SHOW_GREY_ROUGH, nullptr, "Add Grey Rough to hex [R]\n", ACT_CODE, 69},
    {9, PAGE_BOTH, 4, 80, '1', 330, FACE_FIXED, SHOW_ALWAYS, "1", "Create a Level 1 Hill in the Hex [1]\n", ACT_CODE, 9},
    {10, PAGE_BOTH, 36, 80, '2', 335, FACE_FIXED, SHOW_ALWAYS, "2", "Create a Level 2 Hill in the Hex [2]\n", ACT_CODE, 10},
    {29, PAGE_BOTH, 68, 80, '3', 340, FACE_FIXED, SHOW_ALWAYS, "3", "Create a Level 3 Hill in the Hex [3]\n", ACT_CODE, 29},
    {36, PAGE_BOTH, 4, 110, '4', 340, FACE_FIXED, SHOW_ALWAYS, "4", "Create a Level 4 Hill in the Hex [4]\n", ACT_CODE, 36},
    {37, PAGE_BOTH, 36, 110, '5', 340, FACE_FIXED, SHOW_ALWAYS, nullptr, "Create a Level %d Hill in the Hex [5]\n", ACT_COMMAND, 0},
    {38, PAGE_BOTH, 68, 110, 'k', 340, FACE_FIXED, SHOW_ALWAYS, "+", "Cycle Through Top Hill Levels [K]\n", ACT_COMMAND, 0},
    {16, 0, 4, 140, 's', 345, FACE_FIXED, SHOW_UNFROZEN, nullptr, "Make a Stream - Set Start and End Points [S]\n", ACT_LINE, 16},
    {75, 0, 4, 140, 's', 1016, FACE_FIXED, SHOW_FROZEN, nullptr, "Add Frozen Stream to Hex [S]\n", ACT_LINE, 16},
    {308, 1, 4, 140, 's', 560, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Hedgerows to hex [S]\n", ACT_LINE, 55},
    {12, 0, 36, 140, 'w', 350, FACE_FIXED, SHOW_UNFROZEN, nullptr, "Make a Water Hex [W]\n", ACT_CODE, 12},
    {74, 0, 36, 140, 'w', 1011, FACE_FIXED, SHOW_FROZEN, nullptr, "Add Thick Ice to Hex [W]\n", ACT_CODE, 74},
    {309, 1, 36, 140, 'w', 565, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Trench Line to hex [W]\n", ACT_LINE, 56},
    {13, 0, 68, 140, 'T', 355, FACE_TREES, SHOW_ALWAYS, nullptr, "Add Trees to Hex [T]\n", ACT_CODE, 13},
    {82, 1, 68, 140, 'T', 1056, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Short Grass to Hex [T]\n", ACT_CODE, 82},
    {63, PAGE_BOTH, 4, 170, 'f', 956, FACE_FIXED, SHOW_DEEP_WINTER, nullptr, "Add Mid Winter Cultivated Fields to hex [F]\n", ACT_CODE, 63},
    {64, PAGE_BOTH, 4, 170, 'f', 185, FACE_FIXED, SHOW_LATE_WINTER, nullptr, "Add Light Snow Cultivated Fields to hex [F]\n", ACT_CODE, 64},
    {22, PAGE_BOTH, 4, 170, 'f', 360, FACE_FIXED, SHOW_SUMMER, nullptr, "Add Wheat Crops to Hex [F]\n", ACT_CODE, 22},
    {67, 0, 4, 170, 'f', 971, FACE_FIXED, SHOW_DESERT, nullptr, "Add Red sand to hex [F]\n", ACT_CODE, 67},
    {68, 1, 4, 170, 'f', 976, FACE_FIXED, SHOW_DESERT, nullptr, "Add Grey sand to hex [F]\n", ACT_CODE, 68},
    {303, PAGE_BOTH, 36, 170, 'v', 195, FACE_FIXED, SHOW_WINTER, nullptr, "Add Winter Snowdrifts to hex [V]\n", ACT_CODE, 50},
    {57, PAGE_BOTH, 36, 170, 'v', 936, FACE_FIXED, SHOW_DESERT, nullptr, "Add Black Volcanic sand to hex [V]\n", ACT_CODE, 57},
    {28, PAGE_BOTH, 36, 170, 'v', 365, FACE_FIXED, SHOW_SUMMER, nullptr, "Add Green Crops to Hex [V]\n", ACT_CODE, 28},
    {302, 0, 68, 170, 'g', 190, FACE_FIXED, SHOW_WINTER, nullptr, "Add Winter Grass to hex [G]\n", ACT_CODE, 49},
    {19, 0, 68, 170, 'g', 370, FACE_HIGH_GRASS, SHOW_SUMMER, nullptr, "Add High Grass to Hex [G]\n", ACT_CODE, 19},
    {58, 0, 68, 170, 'g', 941, FACE_FIXED, SHOW_DESERT, nullptr, "Add soft sand to Hex [G]\n", ACT_CODE, 58},
    {84, 1, 68, 170, 'g', 1066, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Forest Ground Cover to Hex [G]\n", ACT_CODE, 84},
    {17, 0, 4, 200, 'h', 375, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add a Wooden Building to Hex [H]\n", ACT_COMMAND, 17},
    {80, 1, 4, 200, 'h', 1046, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Brick Cobblestones to Hex [H] \n", ACT_CODE, 80},
    {18, 0, 36, 200, 'b', 380, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add a Concrete/Stone Building to Hex [B]\n", ACT_COMMAND, 18},
    {81, 1, 36, 200, 'b', 1051, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Stone Cobblestones to Hex [B]\n", ACT_CODE, 81},
    {31, 0, 68, 200, '/', 385, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add a Special Building to the Hex [/]\n", ACT_COMMAND, 0},
    {83, 1, 68, 200, 'L', 1061, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Short Grass to Hex [L]\n", ACT_CODE, 83},
    {14, 0, 4, 230, 'd', 395, FACE_FIXED, SHOW_ALWAYS, nullptr, "Make a Secondary Road - Set Start and End Points [D]\n", ACT_LINE, 14},
    {310, 1, 4, 230, 'd', 575, FACE_FIXED, SHOW_ALWAYS, nullptr, "Make a Railway Line - Set Start and End Points [D]", ACT_LINE, 59},
    {15, 0, 36, 230, 'p', 400, FACE_FIXED, SHOW_ALWAYS, nullptr, "Make a Paved Road - Set Start and End Points [P]\n", ACT_LINE, 15},
    {311, 1, 36, 230, 'p', 570, FACE_FIXED, SHOW_ALWAYS, nullptr, "Make a Tramline - Set Start and End Points [P]", ACT_LINE, 61},
    {304, 0, 68, 230, 'a', 880, FACE_FIXED, SHOW_JUNGLE, nullptr, "Add Paddy Fields to hex [A]\n", ACT_CODE, 51},
    {73, 0, 68, 230, 'a', 1006, FACE_FIXED, SHOW_PLAIN_WINTER, nullptr, "Add Crop Stubble Fields to Hex [A] \n", ACT_CODE, 73},
    {62, 0, 68, 230, 'a', 951, FACE_FIXED, SHOW_PLAIN_SUMMER, nullptr, "Add Tilled Fields to Hex [A]\n", ACT_CODE, 62},
    {76, 0, 68, 230, 'a', 1021, FACE_FIXED, SHOW_PLAIN_DESERT, nullptr, "Add Red Sand Rough to Hex [A]\n", ACT_CODE, 76},
    {21, 1, 68, 230, 'a', 405, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add a Strip of Beach - Make Half of the Map into Ocean [A]\n", ACT_COMMAND, 0},
    {305, 0, 4, 260, 'y', 885, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Impassable Terrain to hex [Y]\n", ACT_CODE, 52},
    {30, 1, 4, 260, 'y', 620, FACE_FIXED, SHOW_ALWAYS, nullptr, "Make a Pavement Hex [Y]\n", ACT_COMMAND, 30},
    {301, 0, 36, 260, 'o', 895, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Orchards in this hex [O]\n", ACT_CODE, 48},
    {20, 1, 36, 260, 'o', 410, FACE_FIXED, SHOW_ALWAYS, nullptr, "Convert All Streams into Wide Rivers [O]\n", ACT_COMMAND, 0},
    {307, 0, 68, 260, 'i', 675, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Descriptive Text to hex [I]\n", ACT_CODE, 54},
    {101, 1, 68, 260, 'i', 420, FACE_FIXED, SHOW_ALWAYS, nullptr, "Make a Beach Hex [I]\n", ACT_CODE, 21},
    {78, 0, 4, 290, '9', 1036, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Bare Earth to Hex [9]\n", ACT_CODE, 78},
    {102, 1, 4, 290, '9', 425, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Light Damage to Hex [9]\n", ACT_CODE, 23},
    {79, 0, 36, 290, '[', 1041, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Beach Sand to Hex [ [ ]\n", ACT_CODE, 79},
    {103, 1, 36, 290, '0', 430, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Heavy Damage to Hex [0]\n", ACT_CODE, 24},
    {306, 0, 68, 290, '8', 890, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Muddy Terrain to hex [8]\n", ACT_CODE, 53},
    {23, 1, 68, 290, '8', 390, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add a Section of City-Grid [8]\n", ACT_COMMAND, 0},
    {121, 0, 4, 320, 'j', 665, FACE_JUNGLE, SHOW_ALWAYS, nullptr, nullptr, ACT_COMMAND, 0},
    {85, 1, 4, 320, 'j', 1071, FACE_FIXED, SHOW_ALWAYS, nullptr, "Add Red Earth to Hex [J]\n", ACT_CODE, 85},
    {111, 0, 36, 320, '7', 625, FACE_FIXED, SHOW_ALWAYS, nullptr, "Fill Area with Current Terrain [7] \n", ACT_COMMAND, 0},
    {312, 1, 36, 320, '\\', 1026, FACE_FIXED, SHOW_ALWAYS, nullptr, "Goto the Map Generator [\\] ", ACT_COMMAND, 0},
    {112, 0, 68, 320, '6', 630, FACE_FIXED, SHOW_ALWAYS, nullptr, "Set Terrain Fill Range [6] \n", ACT_COMMAND, 0},
    {313, 1, 68, 320, ' ', 720, FACE_FIXED, SHOW_ALWAYS, nullptr, "Input new Map Region Code [,] ", ACT_COMMAND, 0},
    {33, PAGE_BOTH, 4, 350, 'e', 445, FACE_FIXED, SHOW_ALWAYS, nullptr, "Save the Current Map to Disk [E]\n", ACT_COMMAND, 0},
    {26, PAGE_BOTH, 36, 350, 'q', 440, FACE_FIXED, SHOW_ALWAYS, nullptr, "Quit the Map Edit Menu [Q]\n", ACT_COMMAND, 0},
    {300, PAGE_BOTH, 68, 350, 'n', 850, FACE_FIXED, SHOW_ALWAYS, nullptr, "Go to the next editor button page [N]\n", ACT_COMMAND, 0},
    {333, PAGE_BOTH, 25, 380, '?', 20, FACE_HELP, SHOW_ALWAYS, "Help", "Goto the Help Screen [?]\n", ACT_COMMAND, 0},
};

// The position of a string is its meaning: TerrainCodeLabel reads entry code - 6, so the empty
// strings for codes 20, 25, 26, 27 and 35 hold places and must stay, and a label put in the middle
// would shift every later one. "Level 5 Hill" is entry 31, code 37, and "Level 15 Hill" is entry
// 41, code 47, which matches the top hill commands that set the code to level + 32. A list shorter
// than 80 would still compile, with null pointers at its end.
const char* const gTerrainCodeLabel[TERRAIN_CODE_LABEL_COUNT] = {
    "..........", "Clear", "Swamp", "Level 1 Hill", "Level 2 Hill", "Rough", "Water", "Trees",
    "Secondary Road", "Paved Road", "Stream", "Wooden House", "Stone Building", "Grass Field", "",
    "Beach", "Wheat Field", "Light Damage", "Heavy Damage", "", "", "", "Crops", "Level 3 Hill",
    "Pavement", "Government Building", "Factory", "Airfield Building", "Misc. Building", "",
    "Level 4 Hill", "Level 5 Hill", "Level 6 Hill", "Level 7 Hill", "Level 8 Hill ",
    "Level 9 Hill", "Level 10 Hill", "Level 11 Hill", "Level 12 Hill", "Level 13 Hill",
    "Level 14 Hill", "Level 15 Hill", "Orchard", "Winter Grass", "Snow Drifts", "Paddy Field",
    "Impassable", "Mud", "Map Text", "Bocage Hedgerow", "Trench", "Volcanic Sand", "Soft Sand",
    "Railway", "Laying Rail", "Tramlines", "Tilled Field", "Mid winter fields",
    "Light snow winter fields", "Winter Swamp", "Swamp", "Red Sand", "Grey Sand",
    " Grey Rough Terrain", "Rough Terrain", "Desert Rough", "Snow Rough", "Crop Stubble",
    "Thick Ice", "Frozen Stream", "Rough", "Clear", "Bare Earth/Arid Soil", "Sand",
    "Cobblestones", "Cobblestones", "Grass", "Grass", "Leaves", "Earth",
};
// clang-format on

const char* const gPlaceModeLabel[3] = {"random size", "single hex", "multiple hex"};

// SelectFromRow uses a code's position here as the index into s.started, so reordering the list
// makes a tool reset another tool's flag. The code of every ACT_LINE row in the button table has
// to appear here, because SelectFromRow uses the index without testing for -1. A new tool also
// needs the size changed in the header and in the loop of LineToolIndex.
const int16_t kLineToolCodes[7] = {14, 15, 16, 55, 56, 59, 61};

// A plain search by value, since the codes have gaps: 14 gives 0, 55 gives 3 and 61 gives 6. The
// result is a place in the list and is not itself a terrain code.
int LineToolIndex(int16_t code) {
    for (int i = 0; i < 7; ++i)
        if (kLineToolCodes[i] == code) return i;
    return -1;
}

// The range test guards the array read: code 85 reads entry 79, the last, while 86 and the 0 that
// CityGrid leaves in s.code are turned away before the subtraction. Callers get a string and not
// null, but an empty one does not prove the code is out of range, as the unnamed codes inside it
// give the same.
const char* TerrainCodeLabel(int16_t code) {
    if (code < 6 || code >= 6 + TERRAIN_CODE_LABEL_COUNT) return "";
    return gTerrainCodeLabel[code - 6];
}

// Looks a row up by command id, which is not the same as its terrain code: id 101 selects code 21,
// while id 21 is the beach strip command. Ids are unique in the table, so the first match is the
// sole one. The pointer leads into the constant table and stays valid, but it says nothing about
// whether the button is shown at present.
const MapEditButtonRec* FindMapEditButton(int16_t id) {
    for (const MapEditButtonRec& row : kMapEditButtons)
        if (row.id == id) return &row;
    return nullptr;
}

namespace {

// Ignores the jungle switch, unlike Frozen. SHOW_LATE_WINTER and both swamp rules are written as
// the negation of this test, so changing the months here moves those buttons too and still leaves
// no gap or overlap between them.
bool DeepWinter() {
    const int m = gScenario.month;
    return gSeason == SEASON_WINTER && (m == 1 || m == 2 || m == 12);
}

// Narrower than DeepWinter: December does not count, and a jungle map never freezes. In a December
// winter the editor therefore offers the winter swamp together with the ordinary stream and water
// buttons. SHOW_UNFROZEN is the exact opposite, which keeps one stream and one water button on
// page 0.
bool Frozen() {
    return gSeason == SEASON_WINTER && gJungleMap == 0 && gScenario.month >= 1 &&
           gScenario.month <= 2;
}

// Summer on a temperate map at the turn of the year, when grass and fields look spent.
bool EarlyOrLateSummer() {
    const int m = gScenario.month;
    // The span runs from November to March, across the end of the year, so it takes two tests
    // joined by "or". With gClimate 0 and no jungle, month 2 passes and month 4 fails; gClimate 3
    // fails in every month.
    return gSeason == SEASON_SUMMER && gJungleMap == 0 && gClimate < 3 &&
           ((m >= 1 && m <= 3) || m == 11 || m == 12);
}

} // namespace

// Decides from the row and the globals for season, month and jungle, and keeps no state, so the
// answer can change as soon as one of them does. Page and show rule must both agree. Rows that
// share a place rely on their rules excluding each other, so a changed rule has to be checked
// against its neighbours at the same x and y.
bool MapEditButtonShown(const MapEditButtonRec& row, int page) {
    // Tested ahead of the page because this rule depends on the page itself. On page 0 the summer,
    // winter and desert rough buttons hold the same place, so grey rough appears there just when
    // gSeason lies above SEASON_WINTER and none of those three is shown. On page 1 it has the
    // place to itself in any season.
    if (row.show == SHOW_GREY_ROUGH) return page == 1 || gSeason > SEASON_WINTER;
    if (row.page != PAGE_BOTH && row.page != page) return false;
    switch (row.show) {
    case SHOW_ALWAYS:
        return true;
    case SHOW_SEASON_KNOWN:
        // Relies on SEASON_WINTER being the highest of the known season values.
        return gSeason <= SEASON_WINTER;
    case SHOW_DEEP_WINTER:
        return DeepWinter();
    case SHOW_LATE_WINTER:
        return gSeason == SEASON_WINTER && !DeepWinter();
    case SHOW_SWAMP_JUNGLE:
        // Deep winter is ruled out first, so that the winter swamp button wins the shared place
        // even on a jungle map. Outside deep winter, this rule and the next split on gJungleMap
        // being 1 or not, which leaves one swamp button in each case.
        return !DeepWinter() && gJungleMap == 1;
    case SHOW_SWAMP_PLAIN:
        return !DeepWinter() && gJungleMap != 1;
    case SHOW_SUMMER:
        return gSeason == SEASON_SUMMER;
    case SHOW_WINTER:
        return gSeason == SEASON_WINTER;
    case SHOW_DESERT:
        return gSeason == SEASON_DESERT;
    case SHOW_UNFROZEN:
        return !Frozen();
    case SHOW_FROZEN:
        return Frozen();
    case SHOW_JUNGLE:
        // Takes no account of the season: on a jungle map the paddy button holds its place on page
        // 0 all year. The three plain rules below demand gJungleMap other than 1 and then divide
        // by season, so they cannot collide with it.
        return gJungleMap == 1;
    case SHOW_PLAIN_WINTER:
        return gJungleMap != 1 && gSeason == SEASON_WINTER;
    case SHOW_PLAIN_SUMMER:
        return gJungleMap != 1 && gSeason == SEASON_SUMMER;
    case SHOW_PLAIN_DESERT:
        return gJungleMap != 1 && gSeason == SEASON_DESERT;
    // A rule added to the enum without a case here keeps its button hidden. SHOW_GREY_ROUGH does
    // not reach this point, having been answered at the top.
    default:
        return false;
    }
}

// For the four faces with a case here the numbers in the switch decide, and the frame stored in
// the row is not read: changing 315 in the table row of the clear button would alter nothing on
// the screen. Like MapEditButtonShown it reads the globals anew at each call.
int16_t MapEditButtonFrame(const MapEditButtonRec& row) {
    switch (row.face) {
    case FACE_CLEAR:
        if (gSeason == SEASON_WINTER) return 946;
        if (gSeason == SEASON_DESERT) return 420;
        // Winter and desert have already returned. A summer map in month 2 with gClimate 0 gets
        // 996, and the same map with the jungle switch on gets 315. An unknown season also ends at
        // 315, because EarlyOrLateSummer demands summer.
        return EarlyOrLateSummer() ? 996 : 315;
    case FACE_TREES:
        return gJungleMap == 1 ? 655 : 355;
    case FACE_HIGH_GRASS:
        return EarlyOrLateSummer() ? 1001 : 370;
    case FACE_JUNGLE:
        return gJungleMap == 1 ? 660 : 665;
    default:
        // Serves FACE_FIXED and also FACE_HELP, whose frame 20 counts in another shape file. The
        // number alone does not tell which, so the caller has to look at row.face before drawing.
        return row.frame;
    }
}
