// The city grid of the map generator (see town_grid.h).
#include "maps/town_grid.h"

uint8_t gTownMask[MAP_HEX_COUNT];
