// The two side styles (gMapFlags 0 and 1): which infantry figures, wrecks and effect pictures
// each side's units show, from the styles of the battle's two nations and the season. The battle
// set-up derives them once the location is settled; every loader derives them again.
#pragma once

#include <cstdint>

constexpr int SIDE_STYLE_COUNT = 5;
constexpr int SIDE_STYLE_DESERT = 3; // also the second side's style when both nations share one

// The figure style 0..4 of every nation number.
extern const uint8_t gNationStyle[100];

// Sets both side styles from the nations in gScenario and gSeason. The two never share a style
// (two style-3 nations: side 1 takes 4), and style 1 becomes 3 in the desert unless the other
// side already has 3.
void DeriveSideStyles();
