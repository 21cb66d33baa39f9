// Hex coordinates, neighbours, distances and bearings (see hex_geometry.h). Every subsystem calls
// these; only IsHexOnMapBorder reads game state (the map size).
#include "shell/hex_geometry.h"

#include <cmath>
#include <cstdlib>

#include "gamedata/map_access.h"

// Turns hexes into steps, directions, distances and angles. HexDirectionTo, HexDistance and
// HexBearing share one path: DoubledDelta subtracts the two hexes in doubled coordinates, and each
// reads its answer from the signs and sizes of the differences. Stepping and IntegerDistance work
// on plain coordinates instead.
static constexpr int16_t DIRECTION_DEGREES[6] = {0, 63, 117, 180, 243, 297};

void HexToDoubled(int16_t x, int16_t y, int16_t* outX, int16_t* outY) {
    *outX = static_cast<int16_t>(2 * x + (y & 1));
    *outY = static_cast<int16_t>(2 * y);
}

void DoubledToHex(int32_t* outX, int32_t* outY, int16_t X, int16_t Y) {
    // The row comes first because its parity sets the half-hex shift taken off X. A point between
    // centres drops to a whole hex: (5, 3) gives y 1, then x (5 - 1) / 2 = 2.
    const int32_t y = static_cast<uint16_t>(Y) >> 1;
    *outY = y;
    *outX = static_cast<uint16_t>(X - (y & 1)) >> 1;
}

int16_t StepHexInDirection(int16_t direction, int16_t count, int16_t x, int16_t y, int16_t* outX,
                           int16_t* outY) {
    if (direction >= 0 && direction <= 5) {
        for (int16_t i = 0; i < count; ++i) {
            // Parity is read again each step because a diagonal step changes the row: direction 1
            // from (4, 2) goes to (4, 3), then (5, 4).
            const int16_t p = y & 1;
            switch (direction) {
            case 0:
                x = static_cast<int16_t>(x + 1);
                break;
            case 1:
                x = static_cast<int16_t>(x + p), y = static_cast<int16_t>(y + 1);
                break;
            case 2:
                x = static_cast<int16_t>(x + p - 1), y = static_cast<int16_t>(y + 1);
                break;
            case 3:
                x = static_cast<int16_t>(x - 1);
                break;
            case 4:
                x = static_cast<int16_t>(x + p - 1), y = static_cast<int16_t>(y - 1);
                break;
            default:
                x = static_cast<int16_t>(x + p), y = static_cast<int16_t>(y - 1);
                break;
            }
        }
    }
    if (outX) *outX = x;
    if (outY) *outY = y;
    return x;
}

void DoubledDelta(int16_t x0, int16_t y0, int16_t x1, int16_t y1, DoubledDeltaRec* out) {
    int16_t X0, Y0, X1, Y1;
    HexToDoubled(x0, y0, &X0, &Y0);
    HexToDoubled(x1, y1, &X1, &Y1);
    out->dX = static_cast<int16_t>(X1 - X0);
    out->dY = static_cast<int16_t>(Y1 - Y0);
    out->absDX = static_cast<int16_t>(std::abs(out->dX));
    out->absDY = static_cast<int16_t>(std::abs(out->dY));
}

int16_t HexDirectionTo(uint8_t* flags, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    static constexpr int16_t DIAGONAL_OF_QUADRANT[4] = {1, 2, 5, 4};
    DoubledDeltaRec d;
    DoubledDelta(x0, y0, x1, y1, &d);
    uint8_t set[6] = {};
    const int quadrant = (d.dX < 0) + 2 * (d.dY < 0);
    const int16_t diagonal = DIAGONAL_OF_QUADRANT[quadrant];
    const int32_t twiceX = 2 * d.absDX, thriceY = 3 * d.absDY;
    // Where both sides are equal the target lies between two directions and both flags are set:
    // (0, 0) to (1, 1) has dX 3 and dY 2, so 6 = 6 sets flags 0 and 1. The same hex sets those two
    // as well.
    if (twiceX < thriceY) {
        set[diagonal] = 1;
    } else {
        set[d.dX >= 0 ? 0 : 3] = 1;
        if (twiceX == thriceY) set[diagonal] = 1;
    }
    int16_t result = 0;
    for (int16_t i = 5; i >= 0; --i) {
        if (set[i]) result = i;
    }
    if (flags) {
        for (int i = 0; i < 6; ++i) flags[i] = set[i];
    }
    return result;
}

int16_t HexDistance(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    DoubledDeltaRec d;
    DoubledDelta(x0, y0, x1, y1, &d);
    // A diagonal step covers one row and one unit of X, a level step two units. (0, 0) to (3, 1)
    // has deltas 7 and 2: 1 row, then (7 - 1) / 2 = 3, so 4 steps.
    const int32_t rows = d.absDY / 2;
    if (d.absDX < rows) return static_cast<int16_t>(rows);
    return static_cast<int16_t>(rows + (d.absDX - rows) / 2);
}

int16_t IntegerDistance(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int64_t s = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    int64_t lo = dx > dy ? dx : dy;
    int64_t hi = 2 * lo;
    while (lo < hi - 1) {
        const int64_t m = (lo + hi) / 2;
        if (m * m == s) return static_cast<int16_t>(m);
        if (m * m > s) {
            hi = m;
        } else {
            lo = m;
        }
    }
    // s is whole, so the root rounds up just when s exceeds lo * lo + lo: sides 2 and 3 give s 13
    // and lo 3, and 12 < 13 returns 4.
    return static_cast<int16_t>(lo * lo + lo < s ? hi : lo);
}

bool IsHexOnMapBorder(int16_t x, int16_t y) {
    // Unsigned upper-bound tests, so negative coordinates count as border too.
    return x == 0 || y == 0 || static_cast<uint16_t>(x) >= static_cast<uint16_t>(MapWidth() - 1) ||
           static_cast<uint16_t>(y) >= static_cast<uint16_t>(MapHeight() - 1);
}

int16_t WrapDirection(int16_t d) {
    return WrapIndex(d, 6);
}

// The result is in range only for a in -n..2n-1: with n 6, 7 becomes 1 but 13 becomes 7.
int16_t WrapIndex(int16_t a, int16_t n) {
    if (a < 0) return static_cast<int16_t>(a + n);
    if (a >= n) return static_cast<int16_t>(a - n);
    return a;
}

int16_t HexBearing(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    DoubledDeltaRec d;
    DoubledDelta(x0, y0, x1, y1, &d);
    const double h = std::hypot(static_cast<double>(d.dX), static_cast<double>(d.dY));
    if (!(h > 0.0) || !std::isfinite(h)) return 0;
    const double c = d.dX / h;
    // A cosine that truncates to an integer outside -1..1 would be a fault in the division.
    const long truncated = static_cast<long>(c);
    if (truncated < -1 || truncated > 1) return 0;
    double a = std::acos(c) * 180.0 * 0.3183101550488765;
    if (!std::isfinite(a)) return 0; // a fault in the arc cosine
    // The arc cosine covers only 0..180, so a negative dY is mirrored: dX 1 and dY -2 give 63.4,
    // then 296.6, which rounds to 297.
    if (d.dY < 0) a = 360.0 - a;
    // Just above the +x axis the rounding reaches 360, which is the bearing 0.
    const int16_t bearing = static_cast<int16_t>(a + 0.5);
    return bearing >= 360 ? static_cast<int16_t>(bearing - 360) : bearing;
}

int16_t HexDirectionDegrees(int16_t direction) {
    if (direction < 0 || direction > 5) return 0;
    return DIRECTION_DEGREES[direction];
}

int16_t NormalizeBearing(int16_t a) {
    if (a > 359) return static_cast<int16_t>(a - 360);
    if (a < 0) return static_cast<int16_t>(a + 360);
    return a;
}

int16_t AngleDifference(int16_t a, int16_t b) {
    int32_t d = std::abs(a - b);
    // 350 and 10 differ by 340, which folds to 20. With both angles in 0..359 the result stays
    // within 0..180.
    if (d > 180) d = std::abs(d - 360);
    return static_cast<int16_t>(d);
}

int16_t SignedAngleDelta(int16_t start, int16_t end, int16_t n) {
    int32_t d = end - start;
    // Exactly half a circle keeps its sign: with n 360, 0 to 180 gives 180 and 180 to 0 gives
    // -180, while 350 to 10 gives 20.
    if (d < -n / 2) {
        d += n;
    } else if (d > n / 2) {
        d -= n;
    }
    return static_cast<int16_t>(d);
}
