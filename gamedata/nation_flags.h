// Nation flag pictures: the picture number of a nation's flag for each place a flag is drawn,
// by the battle date.
#pragma once

#include <cstdint>

constexpr int FLAG_KIND_CHOICE = 1; // flag sheet of the nation choice and player screens
constexpr int FLAG_KIND_MAP = 2;    // small flag over a unit on the map
constexpr int FLAG_KIND_EMBLEM = 3; // emblem sheet "Icon0095.shp" of the phase screens
constexpr int FLAG_NATION_NEUTRAL = 100;

// 65535 for any other kind.
uint16_t GetNationFlagIcon(int nation, int kind);
