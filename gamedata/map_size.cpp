// The map size of a new battle.
#include "gamedata/map_size.h"

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"

void SetMapSizeFromPreferences() {
    const int w = gPref[PREF_MAP_WIDTH], h = gPref[PREF_MAP_HEIGHT];
    gMaxX = (w < MAP_MIN_SIZE || w > MAP_MAX_X) ? MAP_MAX_X : w;
    gMaxY = (h < MAP_MIN_SIZE || h > MAP_MAX_Y) ? MAP_MAX_Y : h;
}
