// The frame tables, one row a frame or a button's first state frame. Sizes follow where the
// screens place the frames: text buttons fit their captions in the small font and the rows
// they stand in, picture buttons fit the 32-pixel columns of the right-hand panel.
#include "tools/datakit/interface_frames.h"

// "menubut1.shp", the common button pictures.
static constexpr KitFrameRec kMenuBut1[] = {
    {0, 5, 128, 20, SYM_NONE, nullptr},       // the "Mission" button of the deploy menu
    {5, 5, 100, 24, SYM_NONE, nullptr},       // the wide text button (its hover frame 6: EXIT)
    {10, 5, 184, 14, SYM_NONE, nullptr},      // long captions in rows 15 apart
    {15, 5, 84, 14, SYM_NONE, nullptr},       // text buttons of the right-hand column
    {20, 5, 62, 14, SYM_NONE, nullptr},       // short captions ("Help", toggles)
    {25, 5, 40, 18, SYM_ARROW_UP, nullptr},   // previous page
    {30, 5, 40, 18, SYM_ARROW_DOWN, nullptr}, // next page
    {35, 5, 100, 20, SYM_NONE, nullptr},
    {40, 5, 132, 13, SYM_NONE, nullptr}, // the small text button of lists
    {45, 1, 40, 10, SYM_PAGE_LABEL, "PREV"},
    {46, 1, 40, 10, SYM_PAGE_LABEL, "NEXT"},
    {47, 1, 16, 16, SYM_PLATE, nullptr},
    {48, 5, 184, 14, SYM_NONE, nullptr}, // long labels of the op-fire filter
};

// "menubut2.shp", loaded at start-up; a spare set of plain buttons.
static constexpr KitFrameRec kMenuBut2[] = {
    {0, 5, 100, 20, SYM_NONE, nullptr},
    {5, 5, 62, 14, SYM_NONE, nullptr},
    {10, 5, 16, 16, SYM_ARROW_UP, nullptr},
    {15, 5, 16, 16, SYM_ARROW_DOWN, nullptr},
};

// "menubut3.shp": the fire mission buttons and the air zone arrows around the map.
static constexpr KitFrameRec kMenuBut3[] = {
    {0, 5, 15, 15, SYM_ARROW_UP, nullptr},       {5, 5, 15, 15, SYM_ARROW_DOWN, nullptr},
    {10, 5, 13, 13, SYM_SHIFT_FIRE, nullptr},    {15, 5, 13, 13, SYM_CLUSTER, nullptr},
    {20, 5, 15, 15, SYM_ARROW_RIGHT, nullptr},   {25, 5, 15, 15, SYM_ARROW_DOWN_RIGHT, nullptr},
    {30, 5, 15, 15, SYM_ARROW_LEFT, nullptr},    {35, 5, 15, 15, SYM_ARROW_DOWN_LEFT, nullptr},
    {40, 5, 15, 15, SYM_ARROW_UP_LEFT, nullptr}, {45, 5, 15, 15, SYM_ARROW_UP_RIGHT, nullptr},
};

// "pzbut.shp": the build and way-point buttons, four state frames each.
static constexpr KitFrameRec kPzbut[] = {
    {40, 4, 30, 28, SYM_WAYPOINTS_CLEAR, nullptr}, {144, 4, 30, 28, SYM_MINE_ADD, nullptr},
    {148, 4, 30, 28, SYM_MINE_REMOVE, nullptr},    {152, 4, 30, 28, SYM_TEETH_ADD, nullptr},
    {156, 4, 30, 28, SYM_TEETH_REMOVE, nullptr},   {160, 4, 30, 28, SYM_TRENCH_ADD, nullptr},
    {164, 4, 30, 28, SYM_TRENCH_REMOVE, nullptr},  {168, 4, 30, 28, SYM_WIRE_ADD, nullptr},
    {172, 4, 30, 28, SYM_WIRE_REMOVE, nullptr},
};

// "mbmuz.shp", loaded at start-up; sound buttons.
static constexpr KitFrameRec kMbmuz[] = {
    {0, 5, 24, 20, SYM_PLAY, nullptr},
    {5, 5, 24, 20, SYM_STOP, nullptr},
    {10, 5, 24, 20, SYM_LOUDER, nullptr},
    {15, 5, 24, 20, SYM_QUIETER, nullptr},
};

// "actmenu.shp": screen backdrops, grade badges and kill marks.
static constexpr KitFrameRec kActMenu[] = {
    {0, 1, 640, 480, SYM_BATTLE_SCREEN, nullptr}, // clears the battle screen
    {1, 1, 16, 16, SYM_PLATE, nullptr},           {2, 1, 16, 16, SYM_PLATE, nullptr},
    {3, 1, 640, 480, SYM_BATTLE_SCREEN, nullptr}, // behind the menus of a battle
    {4, 1, 9, 9, SYM_KILLS_TEN, nullptr},         {5, 1, 5, 9, SYM_KILLS_ONE, nullptr},
    {6, 1, 22, 24, SYM_BADGE_GREEN, nullptr},     {7, 1, 22, 24, SYM_BADGE_AVERAGE, nullptr},
    {8, 1, 22, 24, SYM_BADGE_VETERAN, nullptr},   {9, 1, 22, 24, SYM_BADGE_ELITE, nullptr},
    {10, 1, 13, 13, SYM_KILLS_HUNDRED, nullptr},  {11, 1, 16, 16, SYM_PLATE, nullptr},
    {12, 1, 640, 480, SYM_PANEL_SCREEN, nullptr}, // the panel behind the build and orders menus
};

// "mouse.shp": the cursor pictures.
static constexpr KitFrameRec kMouse[] = {
    {0, 1, 32, 32, SYM_CURSOR_ARROW, nullptr},
    {1, 1, 32, 32, SYM_CURSOR_GUNSIGHT, nullptr},
    {2, 1, 32, 32, SYM_CURSOR_HOURGLASS, nullptr},
};

#define ROWS(t) t, sizeof(t) / sizeof(t[0])

const KitShapeFileRec kInterfaceShapeFiles[7] = {
    {"mouse.shp", 3, 32, 32, 1, ROWS(kMouse)},
    {"mbmuz.shp", 20, 24, 20, 5, ROWS(kMbmuz)},
    {"pzbut.shp", 176, 30, 28, 4, ROWS(kPzbut)},
    {"menubut1.shp", 53, 100, 20, 5, ROWS(kMenuBut1)},
    {"menubut2.shp", 20, 100, 20, 5, ROWS(kMenuBut2)},
    {"menubut3.shp", 50, 15, 15, 5, ROWS(kMenuBut3)},
    {"actmenu.shp", 13, 16, 16, 1, ROWS(kActMenu)},
};
