// Hex coordinates and the arithmetic on them: neighbours, directions, distances, doubled
// coordinates and bearings. Odd rows are shifted half a hex towards +x; directions 0..5 run
// clockwise on screen from +x. Everything here is pure except IsHexOnMapBorder (map size).
#pragma once

#include <cstdint>

// Doubled-coordinate deltas of hex 1 minus hex 0.
struct DoubledDeltaRec {
    int16_t absDX;
    int16_t absDY;
    int16_t dX;
    int16_t dY;
};

// X = 2x + (y & 1), Y = 2y: every hex centre on an integer grid.
void HexToDoubled(int16_t x, int16_t y, int16_t* outX, int16_t* outY);
// Back from doubled coordinates; the shifts work on the unsigned 16-bit values, so a negative
// doubled point gives a hex far off the map rather than a negative one.
void DoubledToHex(int32_t* outX, int32_t* outY, int16_t X, int16_t Y);
// The hex count steps away in one direction, returns the new x (out pointers may be null). A
// direction outside 0..5 or a count below 1 leaves the hex unchanged; no clamping to the map.
int16_t StepHexInDirection(int16_t direction, int16_t count, int16_t x, int16_t y, int16_t* outX,
                           int16_t* outY);
// Direction 0..5 from hex 0 towards hex 1; flags (may be null) receives the six direction flags,
// of which the result is the lowest set. The same hex gives 0.
int16_t HexDirectionTo(uint8_t* flags, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
void DoubledDelta(int16_t x0, int16_t y0, int16_t x1, int16_t y1, DoubledDeltaRec* out);
int16_t HexDistance(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// round(sqrt(dx^2 + dy^2)) of plain coordinates.
int16_t IntegerDistance(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// True on the outer ring of the map and everywhere outside it.
bool IsHexOnMapBorder(int16_t x, int16_t y);
// d folded into 0..5 with one wrap each way.
int16_t WrapDirection(int16_t d);
// a folded into 0..n-1 with one wrap each way.
int16_t WrapIndex(int16_t a, int16_t n);

// Bearings: integer degrees 0..359 from +x, clockwise on screen, taken in doubled coordinates as
// a square grid, so the six directions lie at 0, 63, 117, 180, 243 and 297.
int16_t HexBearing(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
int16_t HexDirectionDegrees(int16_t direction);
int16_t NormalizeBearing(int16_t a);
int16_t AngleDifference(int16_t a, int16_t b);
// end - start folded into -n/2..n/2 on a circle of n units.
int16_t SignedAngleDelta(int16_t start, int16_t end, int16_t n);
