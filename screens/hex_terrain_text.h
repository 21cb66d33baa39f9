// The terrain description of a hex (trees, buildings, bridges, roads, fields, water, trenches,
// wire, obstacles, mines, slope, value), appended at the text cursor of the current text pane.
// The status line calls it right after its height and density text.
#pragma once

#include <cstdint>

void DescribeHexTerrain(int16_t x, int16_t y);
