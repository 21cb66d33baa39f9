// Moves of more than one hex built on the move step: a formation sent to a hex in its shape, a
// vehicle backed one hex without turning, a retreating unit walked away and off the map at a side
// edge, and the rally-point marker.
#pragma once

#include <cstdint>

constexpr int FORMATION_SHAPE_SLOTS = 10;
constexpr int16_t RALLY_MARKER_PICTURE = 1818;

struct HexOffsetRec {
    int16_t dx, dy;
};
// By home edge (0 left, 1 right) and formation slot (a slot above 49 counts as slot - 50).
extern const HexOffsetRec gFormationOffsets[2][FORMATION_SHAPE_SLOTS];

void MoveFormationToHex(int16_t formation, int16_t x, int16_t y);
// 1 when the unit backed into the hex behind it.
uint8_t ReverseUnit(int16_t unit, int16_t side, uint8_t showMessages);
void RetreatUnit(int16_t unit, int16_t x, int16_t y);
void PlaceRallyMarker(int16_t unit, int16_t x, int16_t y);
// The destination of a unit of a formation moved to (x, y): the hex itself when it costs the unit
// less than 2, else the unit's place in the shape.
void FormationDestination(int16_t unit, int16_t x, int16_t y, int16_t* outX, int16_t* outY);
