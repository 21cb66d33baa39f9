// The computer defender's fortifications (see fortifications.h). Each obstacle pays one item of
// the side's pool; every line and walk is bounded, so a crowded or watery map ends them too.
#include "ai/fortifications.h"

#include <algorithm>

#include "ai/ai_rolls.h"
#include "ai/hex_path.h"
#include "ai/obstacle_hexes.h"
#include "battle/unit_queries.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "maps/generator_state.h"
#include "shell/hex_geometry.h"
#include "shell/object_location.h"
#include "shell/random.h"

namespace {

using ai_rolls::R;
using ai_rolls::R1;
using ai_rolls::T;

// First of four consecutive pictures, 1426 to 1429, one for each mine strength; PlaceWireObstacle
// recognises a mine by this span.
constexpr int16_t MINE_PICTURE = 1426;
constexpr int16_t WIRE_PICTURE = 1491;
// First of four pictures: two variants for each of two strengths.
constexpr int16_t TEETH_PICTURE = 1421;
// Bounds the loops that might otherwise find no usable hex.
constexpr int STEP_LIMIT = 999;

// A slot counts as free when both coordinates are below 1, so obstacles have to stay off hex (0,
// 0).
bool FreeSlot(const MapObjectRec& o) {
    return o.x < 1 && o.y < 1;
}

// The object of the range standing on the hex, else the last free one; -1 when none.
int FindObstacleSlot(int first, int last, int x, int y) {
    int free = -1;
    for (int i = first; i <= last; ++i) {
        if (gLoc[i].x == x && gLoc[i].y == y) return i;
        if (FreeSlot(gLoc[i])) free = i;
    }
    return free;
}

// Does not pay from the pool. Callers read whatever they need of the old position first, because
// this moves the object.
void PlaceObstacle(int object, int x, int y, int16_t picture, uint8_t hidden) {
    MapObjectRec& o = gLoc[object];
    SetObjectLocation(static_cast<int16_t>(object), static_cast<int16_t>(x),
                      static_cast<int16_t>(y));
    o.side = gCurrentSide;
    o.hidden = hidden;
    o.sprite = picture;
    o.hullFacing = 5;
}

// Reads the occupancy map, so BuildHexOccupancyMap must have run before. A hex off the map counts
// as free.
bool Occupied(int x, int y) {
    return HexOnMap(x, y) && gHexOccupancy[HexIndex(x, y)] != 0;
}

// Makes no map check of its own, so the hex must lie on the map.
bool Water(int x, int y) {
    return (HexAt(x, y)->flags & HEX_WATER) != 0;
}

// Returns a reference, so assigning to Pool() changes the current side's stock directly.
int16_t& Pool() {
    return gMineBuy2[gCurrentSide & 1];
}

// A line of mines (dragon's teeth in a beach battle) down or up the map from (x, y).
int MineLine(int x, int y, int count, int rowStep, int q, int firstRow, int lastRow) {
    int laid = 0;
    for (int n = 0; n < STEP_LIMIT && count > 0 && x > 1 && x < gMaxX - 2; ++n) {
        // On water the mine moves toward home to the first dry column, while the line itself keeps
        // its column x.
        int hx = x;
        bool usable = true;
        while (Water(hx, y) && hx > 1 && hx < gMaxX - 2) hx += q;
        if (hx < 2 || hx > gMaxX - 2) usable = false;
        if (Occupied(hx, y) || GetHexPlane(gWire, hx, y)) usable = false;
        if (usable &&
            (gBeach == 1 ? LayDragonsTeeth(static_cast<int16_t>(hx), static_cast<int16_t>(y))
                         : LayMine(static_cast<int16_t>(hx), static_cast<int16_t>(y)))) {
            --count;
            ++laid;
        }
        y += rowStep;
        // After the last row the line starts again at its first row, one column nearer home, until
        // the count is used up.
        if (y > lastRow || y < firstRow) {
            y = rowStep > 0 ? firstRow : lastRow;
            x += q;
        }
    }
    return laid;
}

constexpr uint32_t BRIDGE = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;

// The column a pass of phase C starts from, by the side's home edge.
int PassColumn(int q, double lowEdge, double highEdge, int nudge) {
    // Both the roll and the nudge move the start toward home, so repeated passes do not all begin
    // in the same column.
    const int W = gMaxX;
    const int r = R(TruncatedProduct(W, 0.03));
    return q < 0 ? T(ExtendedFraction(lowEdge) * W - r - nudge)
                 : T(r + ExtendedFraction(highEdge) * W + nudge);
}

// Keeps the walks off the outer fifths of the map; leaving the band ends a walk.
bool InMiddleBand(int x) {
    return x > ExtendedFraction(0.2) * gMaxX && x < ExtendedFraction(0.8) * gMaxX;
}

// A road hex qualifies: a road, paved ground half the time (not with a building on it), else a
// bridge; never with wire or a unit on it.
bool RoadHexQualifies(int x, int y) {
    if (Occupied(x, y) || GetHexPlane(gWire, x, y)) return false;
    const uint32_t f = HexAt(x, y)->flags;
    if (f & (HEX_ROAD | HEX_PAVED_ROAD)) return true;
    if ((f & HEX_PAVED) && !(f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) && R(2) == 1)
        return true;
    return (f & BRIDGE) != 0;
}

} // namespace

// Strengthens a mine already on the hex by 10, or lays a new one of strength 10, and refuses a hex
// with wire. The caller pays from the pool, and only when true comes back.
bool LayMine(int16_t x, int16_t y) {
    const int i = FindObstacleSlot(LOC_MINE_FIRST, LOC_MINE_LAST, x, y);
    // A full obstacle table lays neither the object nor its mark.
    if (i < 0 || (gLoc[i].x == x && gLoc[i].y == y && gLoc[i].sprite == WIRE_PICTURE)) return false;
    // Has to be read before PlaceObstacle, which puts the object on the hex in any case.
    const bool onHex = gLoc[i].x == x && gLoc[i].y == y;
    // The cap of 30 before adding 10 limits the strength to 40.
    int value = onHex ? std::min<int>(gLoc[i].turretFacing, 30) : 0;
    value += 10;
    SetHexPlane(gMine, x, y, 1);
    // Strength 10 gives picture 1426, 20 gives 1427 and 40 gives 1429.
    PlaceObstacle(i, x, y, static_cast<int16_t>(MINE_PICTURE + std::clamp(value / 10 - 1, 0, 3)),
                  1);
    gLoc[i].turretFacing = static_cast<int16_t>(value);
    gLoc[i].turretSprite = -1;
    return true;
}

// Builds up strength like LayMine but in its own object range, so a mine and dragon's teeth can
// share a hex.
bool LayDragonsTeeth(int16_t x, int16_t y) {
    const int i = FindObstacleSlot(LOC_DRAGONS_TEETH_FIRST, LOC_DRAGONS_TEETH_LAST, x, y);
    if (i < 0) return false;
    const bool onHex = gLoc[i].x == x && gLoc[i].y == y;
    const int value = (onHex ? gLoc[i].turretFacing : 0) + 10;
    const int level = std::min(value / 10 - 1, 1);
    SetHexPlane(gDragon, x, y, 1);
    // Strength 10 shows 1421 or 1422, and 20 or more shows 1423 or 1424.
    PlaceObstacle(i, x, y, static_cast<int16_t>(TEETH_PICTURE + 2 * level + R(2)), 0);
    // The strength has no working limit here; the cap keeps it within 16 bits.
    gLoc[i].turretFacing = static_cast<int16_t>(std::min(value, 32000));
    gLoc[i].turretSprite = -1;
    return true;
}

// Pays its item from the pool itself, unlike LayMine and LayDragonsTeeth, so callers must not
// charge for it again.
bool PlaceWireObstacle(int16_t x, int16_t y) {
    int free = -1;
    // Wire shares the object range of the mines. The whole range is searched because a mine or
    // wire on the hex may stand after a free slot.
    for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i) {
        const MapObjectRec& o = gLoc[i];
        if (o.x == x && o.y == y &&
            (o.sprite == WIRE_PICTURE ||
             (o.sprite >= MINE_PICTURE && o.sprite <= MINE_PICTURE + 3)))
            return false;
        if (FreeSlot(o)) free = i;
    }
    if (free < 0) return false;
    gLoc[free].turretFacing = static_cast<int16_t>(R(99) > 80 ? 1005 : 1004);
    // Keeps the two map planes exclusive: a wired hex carries no mine mark.
    SetHexPlane(gMine, x, y, 0);
    SetHexPlane(gWire, x, y, 1);
    Pool() = static_cast<int16_t>(Pool() - 1);
    PlaceObstacle(free, x, y, WIRE_PICTURE, 0);
    return true;
}

bool TryPlaceWireObstacle(int16_t x, int16_t y) {
    return IsHexFreeForObstacle(x, y) && PlaceWireObstacle(x, y);
}

// Phase C of the fortifications: c items on the bridges (dragon's teeth half the time, then a
// mine), then on the roads of the middle band, in passes repeated while items are left and
// something was laid (or dragon's teeth were laid before). Returns the items left over.
int MineBridgesAndRoads(int c, int q, bool teethBefore) {
    const int W = gMaxX, H = gMaxY;
    // One step for each hex of the map is enough for a full sweep and ensures that the loops end.
    const int steps = W * H;
    bool laid = false;
    int x = q < 0 ? std::max(2, PassColumn(q, 0.51, 0.49, 0))
                  : std::min(W - 2, PassColumn(q, 0.51, 0.49, 0));
    for (int n = 0, y = 1; n < steps && c > 0 && InMiddleBand(x); ++n) {
        if (!Occupied(x, y) && (HexAt(x, y)->flags & BRIDGE) && !GetHexPlane(gWire, x, y)) {
            // Teeth are laid only with two items left, so the mine that follows can still be paid.
            // One bridge may cost two items.
            if (R(2) == 1 && c >= 2 &&
                LayDragonsTeeth(static_cast<int16_t>(x), static_cast<int16_t>(y))) {
                --c;
                laid = true;
            }
            if (LayMine(static_cast<int16_t>(x), static_cast<int16_t>(y))) {
                --c;
                laid = true;
            }
        }
        // Sweeps down the column, then moves one column toward home.
        if (++y > H - 2) {
            y = 1;
            x = std::clamp(x + q, 1, W - 2);
        }
    }
    // laid is never reset, so a single success, even on a bridge, allows all later passes. These
    // can strengthen mines laid before, and without any success the loop ends after the first
    // pass.
    for (int pass = 0; pass <= 30 && c > 0 && (pass == 0 || laid || teethBefore); ++pass) {
        x = std::clamp(PassColumn(q, 0.49, 0.51, 1), 2, W - 2);
        // An even column always starts near the middle row; an odd one does so half the time and
        // otherwise starts at the top.
        int y = (R(2) == 1 || x % 2 == 0) ? std::clamp(H / 2 + R(12) - R(10), 1, H - 2) : 1;
        for (int n = 0; n < steps && c > 0 && InMiddleBand(x); ++n) {
            if (RoadHexQualifies(x, y) &&
                LayMine(static_cast<int16_t>(x), static_cast<int16_t>(y))) {
                --c;
                laid = true;
            }
            // Skipping a row or a column now and then keeps the mines from forming a solid belt.
            y += R(4) == 1 ? 2 : 1;
            if (y > H - 2) {
                y = 1;
                x += R(4) == 1 ? 2 * q : q;
            }
        }
    }
    return c;
}

void PlaceWireLines(int side, int count, int homeEdge) {
    (void)side;
    // The step toward home, so that wire goes up on the defender's side of the middle.
    const int e = homeEdge == 1 ? 1 : -1;
    const int W = gMaxX, H = gMaxY;
    int n, rest;
    // Small counts make two lines, larger ones three: 26 gives 13 and 13, and 50 gives 16, 16 and
    // 18 in the centre.
    if (count < 27) {
        n = count / 2;
        rest = 0;
    } else {
        n = count / 3;
        rest = count - 2 * n;
    }
    // When the hex is refused, the next one toward home gets a single try; after that the row
    // stays open.
    const auto tryAt = [](int c, int row, int step) {
        if (!TryPlaceWireObstacle(static_cast<int16_t>(c), static_cast<int16_t>(row)))
            TryPlaceWireObstacle(static_cast<int16_t>(c + step), static_cast<int16_t>(row));
    };
    const int c1 = W / 2 + e * (R1(3) + R(W / 10 + 1));
    for (int row = 1; row <= n && row < H - 1; ++row) tryAt(c1, row, e);
    const int c2 = W / 2 + e * (R1(3) + R(W / 10 + 1));
    for (int k = 0, row = H - 2; k < n && row >= 1; ++k, --row) tryAt(c2, row, e);
    if (rest > 0) {
        const int c3 = W / 2 + e * (R1(3) + R(2));
        for (int k = 0, row = H / 3 + R(H / 4) + 1; k < rest && row < H - 1; ++k, ++row)
            tryAt(c3, row, e);
    }
}

// Spends the current side's pool in a fixed order: wire, mine lines, bridges and roads, victory
// hexes, then a random walk that takes what is left. Each stage sees the stock the one before it
// left.
void PlaceDefenderFortifications() {
    const int s = gCurrentSide & 1;
    if (gMapFlags[7] == 1) return;
    // Must come before any laying, since Occupied reads this map.
    BuildHexOccupancyMap(gCurrentSide);
    if (Pool() < 1) return;
    const int W = gMaxX, H = gMaxY;
    const int home = gScenario.homeEdge[s] ? 1 : 0;
    const int q = home == 0 ? -1 : 1; // toward home
    // The large counts need a pool of 100, so the wire cannot use up the whole stock.
    if (Pool() >= 60 && R(99) > 50) {
        int count;
        if (Pool() >= 100 && R(99) > 50)
            count = R(99) > 50 ? 50 + R(8) - R(8) : 40 + R(8) - R(8);
        else
            count = R(99) > 50 ? 25 + R(6) - R(6) : 12 + R(4) - R(4);
        PlaceWireLines(s, count, home);
    }
    if (Pool() >= 20) {
        // p is the budget for the lines and a the extra for bridges and roads; both leave the pool
        // at once. A pool of 75 gives p 60, a 10 and leaves 5.
        int p = Pool() >= 60 ? 60 : (Pool() >= 40 ? 40 : 20);
        // A deep plan lays one long line from each end, set further back, in place of two shorter
        // ones.
        const bool deep = R(100) > 50 && p > 20;
        int a = 0;
        const int rest = Pool() - p;
        if (rest > 0) a = rest <= 10 ? 5 : 10;
        if (rest >= 30) a = 15;
        Pool() = static_cast<int16_t>(std::max(0, Pool() - (p + a)));
        // On a built-up map a third of the line budget goes to bridges and roads: 60 becomes 40,
        // and a grows by 20.
        if (gBuiltUpMap) {
            const int t = p / 3;
            a += t;
            p -= t;
        }
        int v = 0;
        // Phases A and B: lines from the top down and from the bottom up.
        for (int phase = 0; phase < 2; ++phase) {
            const bool down = phase == 0;
            for (int line = 0; line < 2; ++line) {
                if (line == 1 && !(p >= 40 && !deep)) break;
                int x;
                if (line == 0)
                    x = home == 0 ? T(ExtendedFraction(deep ? 0.46 : 0.48) * W -
                                      R(TruncatedProduct(W, 0.08)) - 1)
                                  : T(R(TruncatedProduct(W, 0.08)) +
                                      ExtendedFraction(deep ? 0.54 : 0.52) * W + 1);
                else
                    x = home == 0
                            ? std::max(2,
                                       T(ExtendedFraction(0.4) * W - R(TruncatedProduct(W, 0.05))))
                            : std::min(W - 2,
                                       T(R(TruncatedProduct(W, 0.05)) + ExtendedFraction(0.6) * W));
                x = std::clamp(x, down ? 3 : 2, W - (down ? 3 : 2));
                int c = (down ? 12 : 11) - R(3);
                if (p >= 60 && line == 1) c += 10 - R(3);
                if (deep) c = p / 2 - R(4) + (down ? 2 : 1);
                // Keeps the lines within p: with p 20 and 12 already laid, a wish for 10 is cut to
                // 7.
                if (p - v < c) c = p - v - 1;
                v += MineLine(x, down ? 1 : H - 2, c, down ? 1 : -1, q, 1, H - 2);
            }
        }
        // Phase C: bridges and roads.
        int c = std::max(0, p - v) + a;
        if (c > 0) c = MineBridgesAndRoads(c, q, gBeach == 1 && v > 0);
        // What phase C could not place goes back to the pool for the later phases.
        Pool() = static_cast<int16_t>(Pool() + c);
        // Phase D: round the victory hexes.
        int j = 0;
        for (int repeat = 0; repeat < STEP_LIMIT; ++repeat) {
            if (Pool() > 30 && R(99) > 25) {
                ++j;
                const int r = R(99);
                // Mode 0 takes each victory hex in turn, mode 1 random ones and mode 2 a mixture.
                // Maps under 50 rows always use mode 0.
                const int mode = (r < 33 || H < 50) ? 0 : (r <= 65 ? 1 : 2);
                for (int k = 0; k < 21 && Pool() > 0; ++k) {
                    const int i = mode == 0 ? k : (mode == 1 ? R(21) : (R(99) > 50 ? R(21) : k));
                    // Column 222 marks an entry without a usable hex; phase E puts a position near
                    // the middle in its place.
                    if (gScenario.vhX[i] == 222) continue;
                    int16_t x = gScenario.vhX[i], y = gScenario.vhY[i];
                    // Each round makes a step away from the victory hex likelier, and its length
                    // roll R(j + 3) wider, so later mines spread out.
                    if (R(99) > 50 - 5 * j) {
                        int16_t nx = 0, ny = 0;
                        StepHexInDirection(static_cast<int16_t>(R(6)),
                                           static_cast<int16_t>(R(j + 3) + 1), x, y, &nx, &ny);
                        // The hex next to it only when the victory hex is free and dry.
                        if (!Occupied(x, y) && !Water(x, y)) {
                            x = nx;
                            y = ny;
                        }
                    }
                    x = static_cast<int16_t>(std::clamp<int>(x, 1, W - 2));
                    y = static_cast<int16_t>(std::clamp<int>(y, 1, H - 2));
                    // A refused mine costs nothing here.
                    if (LayMine(x, y)) Pool() = static_cast<int16_t>(Pool() - 1);
                }
            }
            // At most three rounds lay mines, and another follows only with 50 items left and a
            // lucky roll.
            if (!(Pool() >= 50 && j < 3 && R(99) > 75)) break;
        }
    }
    // Phase E: a random walk spends the rest.
    const int t = R(21);
    const int u = W / 2, g2 = home == 0 ? -2 : 2;
    int x = gScenario.vhX[t] == 222 ? u + g2 : gScenario.vhX[t];
    // Three halvings leave an eighth of the distance to the middle: from column 90 with the middle
    // at 50 it goes 70, 60, 55.
    for (int k = 0; k < 3; ++k) x = (x + u) / 2;
    if (gBeach == 1) x = u + g2;
    x = std::clamp(x, 2, W - 2);
    const int y0 = gScenario.vhY[t] == 222 ? H / 2 : gScenario.vhY[t];
    const int x0 = x;
    int16_t cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y0);
    // The walk uses directions 1 and 2 or 4 and 5; adding 3 turns it to face the opposite way.
    int d0 = y0 < H / 2 ? 0 : 3;
    int sinceMove = 0;
    for (int n = 0; n < 20 * STEP_LIMIT && Pool() > 0; ++n) {
        StepHexInDirection(static_cast<int16_t>(d0 + 1 + R(2)), 1, cx, cy, &cx, &cy);
        // Occupied and water hexes are crossed without laying or paying; the bound on n still ends
        // the walk.
        if (Occupied(cx, cy) || Water(cx, cy)) continue;
        // On reaching the middle column or an edge, the walk returns to its start and sets off in
        // the opposite direction.
        if (cx < 3 || cx == u || cx > W - 3 || cy < 1 || cy > H - 2) {
            cx = static_cast<int16_t>(x0);
            cy = static_cast<int16_t>(y0);
            d0 = 3 - d0;
        } else {
            LayMine(cx, cy);
            // A new roll after every mine.
            if (++sinceMove > R(3) + 3) {
                // After a few mines the walk shifts two columns toward home, so the belt gains
                // depth.
                cx = static_cast<int16_t>(std::clamp(cx + g2, 2, W - 2));
                sinceMove = 0;
            }
        }
        // Paid for a turn back as well as for a mine, whatever LayMine answers, so the pool drains
        // steadily.
        Pool() = static_cast<int16_t>(Pool() - 1);
    }
}

// Puts every third unit by index on a crossing if it can; the others, and those that found none,
// go to random dry ground near the middle on the home side.
void DeployDemolitionUnits(int side) {
    const int W = gMaxX, H = gMaxY;
    const int home = gScenario.homeEdge[side & 1] ? 1 : 0;
    // Finds another demolition unit on the hex. Units placed earlier in the loop count, which
    // spreads the charges.
    const auto chargeAt = [](int16_t self, int x, int y) {
        for (int j = 0; j < std::min<int>(gUnitCount, MAX_UNITS); ++j)
            if (j != self && gUnit[j].inUse && gUnit[j].unitClass == UNIT_CLASS_DEMOLITION &&
                gLoc[j].x == x && gLoc[j].y == y)
                return true;
        return false;
    };
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.unitClass != UNIT_CLASS_DEMOLITION) continue;
        bool placed = false;
        if (i % 3 == 0) {
            // Searches from the middle column toward home as far as a quarter of the map width
            // from the middle.
            for (int x = W / 2; !placed && (home == 0 ? x > W / 4 : x < W / 2 + W / 4);
                 x += home == 0 ? -1 : 1)
                for (int y = 1; !placed && y <= H - 3; ++y) {
                    // Most hexes of even columns are skipped, so the search favours odd columns.
                    if (x % 2 == 0 && R(99) > 5) continue;
                    const HexRec* h = HexAt(x, y);
                    const bool crossing =
                        (h->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_ROAD |
                                     HEX_PAVED_ROAD | HEX_RAILWAY | HEX_TRAMLINE)) ||
                        ((h->flags & HEX_STREAM) && h->height == -1);
                    // Even a good crossing is passed over more often than not, so the charges do
                    // not all gather at the first ones found.
                    if (!crossing || chargeAt(i, x, y) || R(99) <= 60) continue;
                    SetObjectLocation(i, static_cast<int16_t>(x), static_cast<int16_t>(y));
                    placed = true;
                }
        }
        // When every try fails, the unit stays where it was.
        for (int n = 0; !placed && n < STEP_LIMIT; ++n) {
            const int x = home == 0 ? W / 2 - R(TruncatedProduct(W, 0.15))
                                    : W / 2 + R(TruncatedProduct(W, 0.15));
            const int y = R(H - 6) + 3;
            const uint32_t f = HexAt(x, y)->flags;
            // Sharing a hex with another charge is allowed in roughly three of ten tries, which
            // helps on a crowded map.
            if (chargeAt(i, x, y) && R(99) > 30) continue;
            if (f & (HEX_STREAM | HEX_WATER | HEX_SWAMP | HEX_MUD | HEX_IMPASSABLE | HEX_SNOWDRIFT |
                     0x2000000u | HEX_ROUGH))
                continue;
            // Woods are accepted about once in nine tries and buildings about twice in five, so
            // open ground is preferred without being required.
            if ((f & HEX_TREES) && R(99) > 10) continue;
            if ((f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) && R(99) > 40) continue;
            SetObjectLocation(i, static_cast<int16_t>(x), static_cast<int16_t>(y));
            placed = true;
        }
    }
}
