// The interface shape files the screens take their buttons and plates from, and how many frames
// of each they use. The start-up checks every one: a sheet that lacks a frame its screens use
// would give buttons of no size, which no click reaches, so it ends the start as a missing one.
#pragma once

#include <cstddef>

struct ButtonSheetRec {
    const char* name; // in "game data/graphics"
    int frames;       // 0 .. frames - 1 are used ("battle.shp": see ButtonSheetFramesUsed)
};

// clang-format off
inline constexpr ButtonSheetRec kButtonSheets[] = {
    {"mouse.shp",    3},    // the three cursor pictures
    {"mbmuz.shp",    1},    // no frame drawn yet: a readable sheet
    {"pzbut.shp",    176},  // the build buttons up to 172 and their states
    {"menubut1.shp", 47},   // list rows (10), pager arrows (25, 30, 45, 46), row buttons (40)
    {"menubut2.shp", 1},
    {"menubut3.shp", 50},   // the fire-mission rows and zones up to 45
    {"actmenu.shp",  13},   // the action icons and badges up to 12
    {"krvopen.shp",  5},    // the main menu's button
    {"battle.shp",   0},    // plates and buttons up to 292, then the nations' flag buttons
    {"batbut.shp",   45},   // the purchase screens' buttons up to 40
    {"newbut.shp",   1081}, // the map screens' picture buttons up to 1076
    {"pref.shp",     26},   // the preferences page's steppers and fields up to 21
};
// clang-format on

// The frames a sheet's screens use: its row's count, or for "battle.shp" the plates and every
// flag button (each five frames); -1 for a file no screen takes buttons from.
int ButtonSheetFramesUsed(const char* name);
// Whether a loaded sheet holds every frame below frames, each a readable shape of some size;
// false names the first that is not in *missing (-1: the table itself is unreadable).
bool CheckButtonSheet(const void* table, int frames, int* missing);
