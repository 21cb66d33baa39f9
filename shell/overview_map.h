// The overview map beside the map view: the whole map at one pixel per hex in an off-screen pane
// of 160 x 200, coloured by terrain and height, of which a 100 x 80 window goes to the overview
// panel (pane slot 7) with the victory hexes, the units the side sees and a frame round the view.
#pragma once

#include <cstdint>

constexpr int OVERVIEW_COLUMNS = 100;
constexpr int OVERVIEW_ROWS = 80;

extern int16_t gOverviewX, gOverviewY; // first hex column and row the panel shows
extern uint8_t gOverviewDisabled;      // 1 = not drawn; the game-state start-up clears it
extern uint8_t gAirLandingActive;      // set while an air landing plays

// The colour of a hex's pixel by its flags, height and ground type.
uint8_t OverviewHexColour(int x, int y);
// Redraws the panel for the side (2 or more: no units); presents it when asked.
void DrawOverviewMap(int side, int present);
// A pending left click inside the panel recentres the map view on the hex under it (and with the
// flag moves the cursor there); the click is left for the caller to clear.
bool HandleOverviewClick(int side, int moveCursor);
