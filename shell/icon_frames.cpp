// The unit icon table and the seasonal icon choice that map objects and the unit panels share.
#include "shell/icon_frames.h"

#include "gamedata/game_state.h"

// Tanks, light and recce tanks, infantry fighting vehicles, armoured cars, self-propelled guns
// and self-propelled anti-aircraft guns carry a turret.
static constexpr uint8_t kTurretedKinds[] = {0, 1, 2, 5, 8, 12, 14};

bool IconKindHasTurret(int kind) {
    for (uint8_t k : kTurretedKinds)
        if (k == kind) return true;
    return false;
}

int16_t gIconFrames[ICON_NUMBER_COUNT][2];

[[maybe_unused]] static bool sIconFramesBuilt = [] {
    for (int icon = 0; icon < ICON_NUMBER_COUNT; ++icon) {
        const int file = icon / 100, frame = icon % 100, kind = frame / 3;
        const bool art =
            file >= ICON_ART_FIRST_FILE && file <= ICON_ART_LAST_FILE && kind < ICON_ART_KINDS;
        gIconFrames[icon][0] = art ? int16_t(icon) : ICON_PART_NONE;
        gIconFrames[icon][1] = art && IconKindHasTurret(kind)
                                   ? int16_t(icon + ICON_TURRET_FILE_OFFSET * 100)
                                   : ICON_PART_NONE;
    }
    return true;
}();

int SeasonalIconNumber(int icon, int winterIcon, int desertIcon) {
    if (gSeason == 2 && gClimate != 3) return winterIcon != 0 ? winterIcon : icon;
    if (gSeason == 0 || (gClimate == 0 && gSeason == 1)) return desertIcon != 0 ? desertIcon : icon;
    return icon;
}
