// The unit icon table: for every icon number the two sprite ids (hull or body, turret) that map
// objects and the unit panels draw, and the choice of a unit's icon by season and climate.
#pragma once

#include <cstdint>

constexpr int ICON_NUMBER_COUNT = 1000;
constexpr int16_t ICON_PART_NONE = -1;

// The art set's unit icons: icon files 1 (summer), 2 (winter) and 3 (desert) hold ICON_ART_KINDS
// kinds of three facing frames each, kind k at frames 3k..3k+2; an icon number is the hull's own
// sprite id, and the kinds with a turret have it at the same frame three files on.
constexpr int ICON_ART_FIRST_FILE = 1;
constexpr int ICON_ART_LAST_FILE = 3;
constexpr int ICON_ART_KINDS = 32;
constexpr int ICON_TURRET_FILE_OFFSET = 3;
bool IconKindHasTurret(int kind);

// [icon][0] hull or body, [icon][1] turret: icon file x 100 + frame, or -1 for none.
extern int16_t gIconFrames[ICON_NUMBER_COUNT][2];

// The icon a unit or type shows in the current battle's season (gSeason) and climate (gClimate):
// its winter or desert icon where that season calls for it and it has one (0 is none).
int SeasonalIconNumber(int icon, int winterIcon, int desertIcon);
