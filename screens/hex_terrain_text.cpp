// The terrain description of a hex.
#include "screens/hex_terrain_text.h"

// Not built yet. Appends nothing.
void DescribeHexTerrain(int16_t, int16_t) {}
