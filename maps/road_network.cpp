// Road and railway networks (see road_network.h). Fractions of the map size are truncated
// products (fractions.h); searches end after 99 tries with the last point.
#include "maps/road_network.h"

#include "gamedata/map_access.h"
#include "maps/generator_state.h"
#include "maps/linear_features.h"
#include "shell/fractions.h"
#include "shell/random.h"

namespace {

int16_t S16(int v) {
    return static_cast<int16_t>(v);
}

int16_t Below(int n) {
    return RandomBelow(S16(n));
}

// Draws of a point search at most: 99 counted tries and the ones in which no rule fired.
constexpr int kTryDrawLimit = 1000;

struct PointRec {
    int x, y, size;
};

// A cell holding more than 2, or exactly the road kind's value, is refused.
bool Refused(const PointRec& p, int kind) {
    const int size = p.size < 1 ? 10 : p.size;
    const int v = GetSector(1, p.x / size, p.y / size);
    return v > 2 || v == kind;
}

void BookEnd(const PointRec& p, int kind) {
    const int size = p.size < 1 ? 10 : p.size;
    const int cx = p.x / size, cy = p.y / size;
    auto add = [kind](int c, int r) { SetSector(1, c, r, GetSector(1, c, r) + kind); };
    add(cx, cy);
    if (kind == 2) {
        add(cx, cy - 1);
        add(cx, cy + 1);
    } else {
        add(cx - 1, cy);
        add(cx + 1, cy);
    }
}

void BookMiddle(const PointRec& p, int kind) {
    const int cx = p.x / 10, cy = p.y / 10;
    static constexpr int kCells[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& c : kCells)
        SetSector(1, cx + c[0], cy + c[1], GetSector(1, cx + c[0], cy + c[1]) + kind);
}

// The end row of the first secondary road: near its start row or spread down a tall map.
int FirstRoadEndRow(PointRec& start, int H, int vy, int urbanisation, int tries) {
    const bool u40 = vy < 40, s = urbanisation < 3;
    int u = Below(20) + (u40 == s ? 10 : 50);
    if (H <= 80) return u;
    if (RandomOneToN(2) == 1) {
        const int up = RandomOneToN(24);
        u = start.y + up - RandomOneToN(24);
        if (u < 1) u += RandomOneToN(4);
        if (u > H - 2) u -= RandomOneToN(4);
        return u;
    }
    u += Below(H - u);
    if (RandomOneToN(3) == 1) u += H / 5;
    if (tries == 2) start.y += Below(15) + H / 4;
    if (u > H) u = H - RandomOneToN(6);
    return u;
}

// One road: start, end and middle points (the middle point only books its sectors), then the
// road from start to end. Points may lie off the map: the walk stops at the edge of its area,
// and a road whose start lies off the map lays nothing.
void LayOneRoad(bool paved, int i, int urbanisation) {
    const int W = gMaxX, H = gMaxY;
    const int vx = gScenario.vhX[0] == 222 ? W / 2 : gScenario.vhX[0];
    const int vy = gScenario.vhY[0] == 222 ? H / 2 : gScenario.vhY[0];
    const int kind = i % 2 == 0 ? 2 : 1;
    const bool riverOrBeach = gWideRiver == 1 || gBeach == 1;
    PointRec start{TruncatedProduct(W, 0.15), TruncatedProduct(H, 0.15), 10};
    // A try counts only when one of its three rules fires; one that fires none keeps the last
    // point and is drawn again (a bound keeps the search finite whatever the draws).
    for (int tries = 1, draws = 0; tries <= 99 && draws < kTryDrawLimit; ++tries, ++draws) {
        if (RandomOneToN(3) == 1) {
            start = {Below(TruncatedProduct(W, 0.75)) + TruncatedProduct(W, 0.15),
                     Below(TruncatedProduct(H, 0.75)) + TruncatedProduct(H, 0.15), 10};
        } else if (RandomOneToN(3) == 2) {
            if (paved)
                start = {Below(TruncatedProduct(W, 0.65)) + TruncatedProduct(W, 0.2),
                         Below(TruncatedProduct(H, 0.75)) + TruncatedProduct(H, 0.25), 15};
            else
                start = {Below(TruncatedProduct(W, 0.75)) + TruncatedProduct(W, 0.2),
                         Below(TruncatedProduct(H, 0.65)) + TruncatedProduct(H, 0.25), 15};
        } else if (RandomOneToN(3) == 3) {
            start = {Below(TruncatedProduct(W, 0.75)) + TruncatedProduct(W, 0.25),
                     Below(TruncatedProduct(H, 0.85)) + TruncatedProduct(H, 0.2), 20};
        } else {
            --tries;
            continue;
        }
        if (kind == 2)
            start.x = 0;
        else
            start.y = 0;
        if (i == 0 && kind == 2) {
            if (paved) {
                start.y = vy < H / 2 ? Below(H / 4) + 10 : Below(H / 3) + H / 2 + 10;
            } else {
                const bool u = vy < 40, s = urbanisation < 3;
                start.y = Below(20) + (u == s ? 10 : 50);
            }
        }
        if (!paved && kind == 2 && H > 80) {
            start.y += Below(H - start.y);
            if (RandomOneToN(3) == 1) start.y += H / 5;
            if (tries == 2) start.y += Below(15) + H / 4;
            if (start.y > H) start.y = H - RandomOneToN(6);
        }
        if (!paved && kind == 1 && riverOrBeach) start.x = Below(10) + vx - 5;
        if (!Refused(start, kind)) break;
    }
    BookEnd(start, kind);
    PointRec end = start;
    for (int tries = 1, draws = 0; tries <= 99 && draws < kTryDrawLimit; ++tries, ++draws) {
        if (RandomOneToN(3) == 1) {
            end = {start.x + Below(W / 3) - W / 6, start.y + Below(H / 2) - H / 4, 10};
        } else if (RandomOneToN(3) == 2) {
            end = {start.x + Below(W / 5) + W, start.y + Below(H / 4) + H, 5};
        } else if (RandomOneToN(3) == 3) {
            end = {start.x + Below(W / 4) - W, start.y + Below(H / 3) - H, 15};
        } else {
            --tries;
            continue;
        }
        if (kind == 2) {
            end.x = W - 1;
            end.size = 10;
        } else {
            end.y = H - 1;
        }
        if (i == 0 && kind == 2 && paved)
            end.y = vy < H / 2 ? Below(H / 4) + H / 8 : Below(H / 4) + TruncatedProduct(H, 0.6);
        if (i == 0 && kind == 2 && !paved)
            end.y = FirstRoadEndRow(start, H, vy, urbanisation, tries);
        if (!paved && kind == 1 && riverOrBeach) end.x = Below(10) + vx - 5;
        if (!Refused(end, kind)) break;
    }
    BookEnd(end, kind);
    PointRec mid{};
    for (int tries = 1; tries <= 99; ++tries) {
        if (paved) {
            mid.x = (start.x + end.x) / 2 + W / 6 - Below(W / 3);
            mid.y = (start.y + end.y) / 2 + H / 6 - Below(H / 3);
            if (mid.x > W - 4) mid.x -= 2;
            if (mid.x < 3) mid.x += 2;
            if (mid.y > H - 4) mid.y -= 2;
            if (mid.y < 3) mid.y += 2;
            if (urbanisation > 3 && tries < 9) {
                if (kind == 2)
                    mid.y = mid.y / 6 * 6;
                else
                    mid.x = mid.x / 6 * 6 + 3;
            }
            if (i == 0) mid.x = vx, mid.y = vy;
        } else {
            // The column is drawn first.
            mid.x = riverOrBeach ? Below(16) + vx - 8 : (start.x + end.x) / 2 - Below(40) + 20;
            mid.y = (start.y + end.y) / 2 - Below(30) + 15;
            if (mid.x > W - 2) mid.x -= 2;
            if (mid.x <= 0) mid.x += 2;
            if (mid.y > H - 2) mid.y -= 2;
            if (mid.y <= 0) mid.y += 2;
            if (urbanisation > 3 && tries < 9 && kind == 2) {
                mid.x = mid.x / 6 * 6;
                mid.y = mid.y / 6 * 6;
            }
            if (i == 0 && urbanisation < 3) mid.x = vx, mid.y = vy;
        }
        mid.size = 10;
        if (!Refused(mid, kind) && (GetSector(1, mid.x / 10, mid.y / 10) == 0 || tries >= 9)) break;
    }
    BookMiddle(mid, kind);
    if (paved)
        LayPavedRoadSegment(S16(start.x), S16(start.y), S16(end.x), S16(end.y), -1);
    else
        LayRoadSegment(S16(start.x), S16(start.y), S16(end.x), S16(end.y), -1);
}

} // namespace

void LayPavedRoadNetwork(int16_t u) {
    int n = u - 2;
    if (n < 1) return;
    if (n > 2) n = gMaxY > 80 && n > 3 ? 3 : 2;
    for (int i = 0; i < n; ++i) LayOneRoad(true, i, u);
}

void LayRoadNetwork(int16_t u) {
    if (u <= 0) return;
    int n = u + 1;
    if (n > 3) n = 3;
    if (gMaxY > 80) ++n;
    if (gMaxY > 50 && n > 2) n = 2;
    for (int i = 0; i < n; ++i) LayOneRoad(false, i, u);
}

void LayRailway(int16_t u) {
    if (gGenPercent < 1 || gBeach == 1 || RandomBelow(99) > gGenPercent + u) return;
    const int W = gMaxX, H = gMaxY;
    int c = RandomOneToN(3);
    // Each draw in its own statement: the order of the draws is part of the map.
    const int east = Below(W / 3);
    int x1 = W / 2 + east - Below(H / 3);
    int x2 = RandomBelow(99) > 50 ? W / 2 - Below(H / 3) - 3 : W / 2 + Below(H / 3) + 3;
    if (gWideRiver == 1 && c == 1) c = 2;
    auto quarter = [W, H]() {
        const int a = Below(W / 8);
        return a + W / 4 - Below(H / 8);
    };
    // The sum with W * 0.75 truncated toward zero as a whole: below zero a fraction rounds up.
    auto threeQuarters = [W, H]() {
        const int a = Below(W / 8);
        const int v = TruncatedProduct(W, 0.75) + a - Below(H / 8);
        return v < 0 && (3 * W) % 4 != 0 ? v + 1 : v;
    };
    if (c == 2) {
        x1 = quarter();
        x2 = threeQuarters();
    } else if (c == 3) {
        x1 = threeQuarters();
        x2 = quarter();
    }
    LayRailSegment(S16(x1), 0, S16(x2), S16(H - 1), -1);
}
