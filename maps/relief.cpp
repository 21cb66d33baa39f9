// Hills, low rises and slopes (see relief.h). Heights are tenths of a level; a hill hex of level
// n gets n * 10 + 10; water and stream beds are negative and are never raised.
#include "maps/relief.h"

#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/terrain_paint.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

bool InsideBorder(int x, int y) {
    return x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1;
}

int16_t S16(int v) {
    return static_cast<int16_t>(v);
}

// Raises a disc of radius R around (x, y) to top level k, hill base c.
// Only the part of the disc inside the border is walked: the hexes outside draw nothing.
void RaiseDisc(int x, int y, int R, int k, int c, int a, int j, int* candidate) {
    const int m0 = x - R < 1 ? 1 : x - R, m1 = x + R > gMaxX - 2 ? gMaxX - 2 : x + R;
    const int n0 = y - R < 1 ? 1 : y - R, n1 = y + R > gMaxY - 2 ? gMaxY - 2 : y + R;
    for (int m = m0; m <= m1; ++m) {
        for (int n = n0; n <= n1; ++n) {
            int s = HexDistance(S16(m), S16(n), S16(x), S16(y));
            if (s > R) continue;
            s += RandomBelow(2);
            const int N = k - s / c - 1;
            if (N < 0) continue;
            HexRec* h = HexAt(m, n);
            if (h->height >= (N + 1) * 10 || (h->flags & (HEX_STREAM | HEX_WATER))) continue;
            PaintHillHex(S16(N), S16(m), S16(n), S16(a));
            h->height = S16(N * 10 + 10);
            if (j < 3 && N > 0 && *candidate < 21 && *candidate < j * 7 + 7) {
                gScenario.vhX[*candidate] = static_cast<uint8_t>(m);
                gScenario.vhY[*candidate] = static_cast<uint8_t>(n);
                gScenario.vhOwner[*candidate] = gScenario.vhOwner[0];
                ++*candidate;
            }
        }
    }
}

bool GoodStart(int x, int y, int k) {
    const HexRec* h = HexAt(x, y);
    if (h->height < 0) return false;
    return h->height <= (k >= 11 ? k - 10 : 5);
}

} // namespace

void RaiseHills(int16_t a, int16_t b, int16_t c) {
    // The attempts are drawn whatever the density: a density of 0 draws them and raises nothing.
    const int count = 3 * a * (RandomOneToN(3) + RandomOneToN(3));
    if (count <= 0 || b <= 0) return;
    if (c < 1) c = 1;
    const int vx = gScenario.vhX[0], vy = gScenario.vhY[0];
    int candidate = 0, tries = 0;
    for (int j = 0; j < count; ++j) {
        if (GenerationShouldStop()) return;
        int R = RandomOneToN(S16(b * c - 1)) + 1;
        if (R < c) R = c;
        if (R / c > b) R = b * c;
        if (R > 30) R = 30;
        if (j > 5 && R > 12) R = 12;
        int L = RandomOneToN(3) * (a / 2 + 1);
        int d = RandomBelow(6);
        int k = R / c;
        if (k > b || k > 15) k = b;
        if (j == 1) {
            k = b - RandomBelow(3);
            if (k < 1) k = 1;
        }
        // The start search: every eleventh try moves on to the next hill number.
        int x = 0, y = 0;
        bool found = false;
        while (j < count) {
            x = RandomBelow(S16(gMaxX));
            if (j == 1) {
                const int up = RandomOneToN(5);
                y = gMaxY - (up + RandomBelow(S16(gMaxY / 3)) + 3);
            } else {
                y = RandomBelow(S16(gMaxY));
            }
            if (tries == 10) {
                tries = 0;
                ++j;
            } else {
                ++tries;
            }
            if (GoodStart(x, y, k)) {
                found = true;
                break;
            }
        }
        if (!found) break;
        if (j == 0) {
            L = RandomBelow(4) + 6;
            d = RandomOneToN(2);
            ObjectiveHillSize(0, b, c, &R, &k);
            y = vy - 5;
            x = d == 2 ? vx + 3 : vx - 3;
        } else if (j == 1 || j == 2) {
            if (j == 1 && y < gMaxY / 2) y = RandomBelow(S16(gMaxY / 3)) + gMaxY / 2;
            L = RandomBelow(3) + 5;
            d = RandomOneToN(2);
            ObjectiveHillSize(j, b, c, &R, &k);
            if (j == 1) {
                y = RandomBelow(12) + vy - 25;
                if (y < 12) y = 12;
            } else {
                y = vy + 25 - RandomBelow(12);
                if (y > 60) y = 60;
            }
            x = vx < 50 ? RandomBelow(20) + vx - 5 : vx + 5 - RandomBelow(20);
        }
        if (R < 1) R = 1;
        RaiseRidge(x, y, d, L, R, k, c, a, j, &candidate);
    }
}

void ObjectiveHillSize(int j, int b, int c, int* radius, int* topLevel) {
    if (c < 1) c = 1;
    int R = b * c;
    // The second hill takes its top level from the whole radius, the third from the capped one.
    if (j == 2 && R > 45) R = 45;
    int k = R / c;
    if (j == 0 && RandomOneToN(3) == 1) ++k;
    if (k > b) k = b;
    const int most = j == 0 ? 50 : 45;
    *radius = R > most ? most : R;
    *topLevel = k;
}

void RaiseRidge(int x, int y, int d, int L, int R, int k, int c, int a, int j, int* candidate) {
    if (c < 1) c = 1;
    // A disc on each of the L points from the start, none on the end point.
    int16_t ex = S16(x), ey = S16(y);
    StepHexInDirection(S16(d), S16(L), S16(x), S16(y), &ex, &ey);
    for (int step = 0; step < L; ++step) {
        if (x == ex && y == ey) break;
        if (x < 0 || x >= gMaxX || y < 0 || y >= gMaxY) break;
        RaiseDisc(x, y, R, k, c, a, j, candidate);
        int16_t nx = S16(x), ny = S16(y);
        StepHexInDirection(S16(d), 1, S16(x), S16(y), &nx, &ny);
        x = nx, y = ny;
    }
}

void RaiseLowRises(int16_t a) {
    if (gMaxY >= 140 && a > 2) ++a;
    if (a < 1) return;
    for (int walk = 0; walk < a; ++walk) {
        int16_t x = S16(RandomBelow(S16(gMaxX - 8)) + 4), y = S16(RandomBelow(S16(gMaxY - 8)) + 4);
        const int16_t e = RandomBelow(6);
        int16_t d = e;
        for (int steps = 0; InsideBorder(x, y) && steps < 5 * a; ++steps) {
            HexRec* h = HexAt(x, y);
            const int16_t g = GetHexPlane(gTerId, x, y);
            if (h->height == 0 && g != 10 && g != 30 && g != 333) {
                h->height = 10;
                h->obstacleHeight = h->density = 0;
                SetHexGround(x, y, S16(gGroundType + 1));
            }
            if (RandomBelow(99) < 33) d = WrapDirection(S16(e + RandomBelow(3) - 1));
            StepHexInDirection(d, 1, x, y, &x, &y);
        }
    }
}

static int16_t SlopeRoughFamily() {
    if (gSeason == SEASON_SUMMER) return RandomBelow(99) > 49 ? 366 : 5;
    if (gSeason == SEASON_WINTER) return 22;
    if (IsRockyDesertRegion(gScenario.locationId)) return 434;
    return RandomBelow(99) > 49 ? 366 : 32;
}

// One ring of DressHillSlopes around centre (j, k).
// As the disc: only the ring's part inside the border is walked.
static void DressRing(int j, int k, int reach, int limit, int lo, int hi, int newHeight, int level,
                      int roughPlus, int16_t r) {
    const int m0 = j - reach < 1 ? 1 : j - reach,
              m1 = j + reach > gMaxX - 2 ? gMaxX - 2 : j + reach;
    const int n0 = k - reach < 1 ? 1 : k - reach,
              n1 = k + reach > gMaxY - 2 ? gMaxY - 2 : k + reach;
    for (int m = m0; m <= m1; ++m) {
        for (int n = n0; n <= n1; ++n) {
            HexRec* h = HexAt(m, n);
            if (h->height < lo || h->height > hi) continue;
            if (RandomBelow(2) + HexDistance(S16(m), S16(n), S16(j), S16(k)) >= limit) continue;
            h->flags = 0;
            SetHexPlane(gRiver, m, n, TILE_NONE);
            SetHexPlane(gRoad, m, n, TILE_NONE);
            SetHexPlane(gPaved, m, n, TILE_NONE);
            SetHexPlane(gField, m, n, TILE_NONE);
            h->obstacleHeight = h->density = 0;
            h->height = S16(newHeight);
            SetHexGround(S16(m), S16(n), S16(gGroundType + level));
            if (RandomBelow(50) < (gGenHillDensity + roughPlus) * gGenRoughLevel / 100) {
                SetHexGround(S16(m), S16(n), S16(r + level));
                h->flags |= HEX_ROUGH;
            }
        }
    }
}

void DressHillSlopes(int16_t a) {
    // The rough family is drawn whatever the density; a density of 0 or less dresses nothing.
    const int16_t r = SlopeRoughFamily();
    for (int j = 1; j < gMaxX - 1; ++j) {
        if (GenerationShouldStop()) return;
        for (int k = 1; k < gMaxY - 1; ++k) {
            if (HexAt(j, k)->height != 20) continue;
            DressRing(j, k, a, a + 1, 0, 9, 11, 1, 0, r);
            DressRing(j, k, a - 4, a - 2, 10, 11, 21, 2, 2, r);
            DressRing(j, k, a - 6, a - 4, 20, 21, 30, 3, 4, r);
        }
    }
    for (int j = 1; j < gMaxX - 1; ++j) {
        for (int k = 1; k < gMaxY - 1; ++k) {
            HexRec* h = HexAt(j, k);
            if (h->height > 0) h->height = S16(h->height & ~1);
        }
    }
}
