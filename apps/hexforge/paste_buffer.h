// The map editor's paste buffer: the hexes of a zone copied (or cut) from the map, pasted back
// anywhere with its top-left hex at the cursor. It carries no map objects, and a pasted hex loses
// its crater and the damage objects standing on it.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

// Map-shaped planes with the map's column stride; column 0, row 0 is the zone's top-left hex.
struct PasteBufferRec {
    uint16_t terrain[MAP_HEX_COUNT], river[MAP_HEX_COUNT], road[MAP_HEX_COUNT],
        paved[MAP_HEX_COUNT], field[MAP_HEX_COUNT];
    EdgeRec edge[MAP_HEX_COUNT];
    int16_t terId[MAP_HEX_COUNT];
    HexRec hex[MAP_HEX_COUNT];
    int16_t smoke[MAP_HEX_COUNT];
    int16_t width, height; // columns and rows of the copied zone; -1 when empty
    uint8_t sourceRowOdd;  // 1 when the zone's first row is odd
    uint8_t full;          // 1 after a copy or cut
};

extern PasteBufferRec gPasteBuffer;

// Every hex of the buffer plain ground of gGroundType (one tile draw per hex), no size, not full.
void ClearPasteBuffer();
// Copies the complete zone into the buffer (with cut set, leaving plain ground behind) and says
// on which rows it can be pasted; 0 when there is no complete zone.
uint8_t CopySelectionToPasteBuffer(uint8_t cut);
// Pastes the buffer with its top-left hex at (x, y), one row lower when y's parity differs from
// the copied zone's, dropping the hexes that fall off the map. Nothing when the buffer is empty.
void PasteBufferAt(int16_t x, int16_t y);
