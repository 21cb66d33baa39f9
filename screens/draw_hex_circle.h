// The blast and hit circles of the combat routines: a circle of r hexes round a hex on the map
// pane, drawn only while gBlastCircleMode is set.
#pragma once

#include <cstdint>

extern uint8_t gBlastCircleMode; // set by the combat routines around their own calls

void DrawHexCircle(int16_t x, int16_t y, int16_t radius, int16_t colour);
// Colour of a blast circle on the current ground: 13 in winter unless the climate is 3, else 11.
int16_t BlastCircleColour();
