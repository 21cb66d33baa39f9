// The unit icon table and the seasonal icon choice that map objects and the unit panels share.
#include "shell/icon_frames.h"

#include "gamedata/game_state.h"

// Not built yet. The art set's table is not there: every icon has no pictures.
int16_t gIconFrames[ICON_NUMBER_COUNT][2] = {};

[[maybe_unused]] static bool sIconFramesCleared = [] {
    for (auto& parts : gIconFrames) parts[0] = parts[1] = ICON_PART_NONE;
    return true;
}();

int SeasonalIconNumber(int icon, int winterIcon, int desertIcon) {
    if (gSeason == 2 && gClimate != 3) return winterIcon != 0 ? winterIcon : icon;
    if (gSeason == 0 || (gClimate == 0 && gSeason == 1)) return desertIcon != 0 ? desertIcon : icon;
    return icon;
}
