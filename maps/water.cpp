// Streams, rivers, beach and water finishing (see water.h). Heights: -1 shallow (a ford, a
// shore), -2 a stream bed, valley rim or marsh, -3 deep water; dry ground 0 and up.
#include "maps/water.h"

#include "gamedata/map_access.h"
#include "maps/building_tiles.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/linear_features.h"
#include "maps/terrain_paint.h"
#include "shell/feature_tiles.h"
#include "shell/fractions.h"
#include "shell/hex_edges.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

// Narrows int arithmetic back to the int16_t that the hex helpers take. The value has to fit
// already, since nothing is clamped here.
int16_t S16(int v) {
    return static_cast<int16_t>(v);
}

// True for hexes that are not on the outermost ring of the map, so columns 0 and gMaxX - 1 and
// rows 0 and gMaxY - 1 fail.
bool InsideBorder(int x, int y) {
    return x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1;
}

// Ground types for the wet, broken and plain stretches of a bank. Code that paints banks compares
// its current ground with these values to decide which hex flags go with it.
struct StreamGroundsRec {
    int16_t marsh, rough, valley;
};

// Winter is split by month: up to February and from November on have their own sets, and a winter
// scenario in another month falls through to the default set.
StreamGroundsRec StreamGrounds() {
    const int month = gScenario.month;
    if (gSeason == SEASON_WINTER && month <= 2) return {30, 22, 153};
    if (gSeason == SEASON_WINTER && month >= 11) return {10, 22, 383};
    return {333, 5, 399};
}

// Plain course code by direction d and turn state m (0 straight, 1 left, 2 right).
constexpr int16_t kPlainCode[18] = {133, 140, 138, 134, 139, 136, 160, 135, 140,
                                    133, 137, 139, 134, 138, 135, 160, 136, 137};
// Fork codes by direction: first kind (to d - 1), second kind (to d + 1); -1 none.
constexpr int16_t kForkCode[6][2] = {{162, 161}, {-1, 165}, {166, -1},
                                     {164, 163}, {-1, 168}, {167, -1}};

// State that outlives a single course. LayStreams fills it once and hands it to each RunCourse, so
// bank ground, its change counter, the last lake and a pending fork carry over from one course to
// the next. A fork found in RunCourse is acted on by the next turn of the LayStreams loop.
struct StreamPassRec {
    int a;
    StreamGroundsRec g;
    int16_t bank;
    int counter;
    int lastLakeX = -1, lastLakeY = -1;
    bool forkPending = false;
    int16_t forkX = 0, forkY = 0, forkDir = 0;
    int budget;
};

// Paints a ragged lake around (x, y) and remembers its centre, which RunCourse checks before it
// ends another course in a lake. The radius follows s.a: with a = 4, o runs from 6 to 12. Where
// the sector is not 0, o = 4 makes the limit o - 5 = -1, so no hex is painted and just the centre
// is recorded.
void MakeLake(StreamPassRec& s, int16_t x, int16_t y) {
    int o = RandomOneToN(7) + s.a / 2 + 3;
    if (SectorOfHex(0, x, y) != 0) o = 4;
    for (int i = x - o; i <= x + o; ++i) {
        for (int j = y - o; j <= y + o; ++j) {
            if (i <= 0 || i >= gMaxX - 1 || j < 0 || j >= gMaxY - 1) continue;
            const int dist = HexDistance(x, y, S16(i), S16(j));
            if (dist + RandomBelow(2) > o - 5) continue;
            HexRec* h = HexAt(i, j);
            SetHexGround(S16(i), S16(j), s.g.valley);
            h->height = -2;
            h->flags |= HEX_SLOPE;
            // Both tests use the limit o - 5, but the wider roll here pulls open water further in
            // than the rim. With o = 10 the limit is 5: a hex at distance 2 is water whatever the
            // roll, while one at distance 5 turns to water one time in four. Hexes that carry a
            // stream become water at once, so no stream bed is left inside the lake.
            if ((h->flags & HEX_STREAM) || dist + RandomBelow(4) <= o - 2 - 3) {
                SetHexGround(S16(i), S16(j), GROUND_OPEN_WATER);
                SetHexPlane(gRiver, i, j, TILE_NONE);
                h->height = -3;
                h->flags = HEX_WATER;
            }
        }
    }
    s.lastLakeX = x;
    s.lastLakeY = y;
}

} // namespace

// Tells RunCourse how freely to turn after a hex: 0 goes straight on, 2 tries a left or right turn
// every time, 3 tries one half of the time and adds a choice that steers back. About half the time
// when the course is on its starting direction d0, it returns 0 and also clears the drift *b. A
// guide edge of 10 or more on a river course returns 2 before that roll, so such a course keeps
// winding.
int StreamTurnChoices(int16_t x, int16_t y, int16_t d, int16_t d0, int edge, int* b) {
    const bool riverCourse = gMapFlags[MAPFLAG_RIVER_COURSE] != 0;
    if (riverCourse && edge >= 10) return 2;
    const bool across = d != 0 && d != 3;
    int c = 2;
    if ((SectorOfHex(0, x, y) == 0 || across || riverCourse) &&
        (y % 6 != 0 || across || riverCourse))
        c = 3;
    if (d == d0 && RandomBelow(99) < 50) c = 0, *b = 0;
    return c;
}

namespace {

// One course from (x, y) in direction d until it leaves the map or ends in a lake; `edge` is the
// pass's guide edge as it stands for this course.
void RunCourse(StreamPassRec& s, int16_t x, int16_t y, int16_t d, int edge) {
    // d0 is the direction to which the course tends to return, b the net turns taken (right counts
    // up, left down), and m the turn to be made in the hex about to be painted.
    const int16_t d0 = d;
    int b = 0, m = 0;
    // The limits stop one short of the last column and row, which is why LayStreams starts courses
    // at gMaxX - 2 or gMaxY - 2. The step count ends a course that keeps circling.
    for (int steps = 0; steps < 2000 && x >= 0 && x < gMaxX - 1 && y >= 0 && y < gMaxY - 1;
         ++steps) {
        SetSector(1, x / SECTOR_SIZE, y / SECTOR_SIZE, 3);
        HexRec* h = HexAt(x, y);
        // Running into an existing stream ends the course in a lake, provided the hex differs from
        // the last lake's centre in both column and row.
        if (HexHasFeature(FEATURE_STREAM, x, y) && x != s.lastLakeX && y != s.lastLakeY) {
            MakeLake(s, x, y);
            return;
        }
        int16_t code = kPlainCode[d * 3 + m];
        // A fork needs an even drift, no other fork waiting and about ten hexes to the map edge,
        // so that the branch has room. Direction 1 has no first kind and takes the second on
        // either roll; direction 2 has no second kind, so half of its tries give no fork.
        if (RandomBelow(10) < s.a && b == 0 && !s.forkPending && x >= 10 && x < gMaxX - 9 &&
            y >= 10 && y < gMaxY - 9) {
            int16_t forkDir = -1;
            if (RandomBelow(2) == 0 && kForkCode[d][0] >= 0) {
                code = kForkCode[d][0];
                forkDir = WrapDirection(S16(d - 1));
                // The drift is set as if two turns had been made towards the branch. At b = -2
                // left turns are barred and right ones allowed, so the main course bends away from
                // a left branch until b has climbed back or is cleared.
                b -= 2;
            } else if (kForkCode[d][1] >= 0) {
                code = kForkCode[d][1];
                forkDir = WrapDirection(S16(d + 1));
                b += 2;
            }
            if (forkDir >= 0) {
                s.forkPending = true;
                s.forkX = x, s.forkY = y, s.forkDir = forkDir;
                // Leaves exactly one more turn of the LayStreams loop, for the branch, whatever
                // budget remained. Setting s.a to 0 below makes the fork roll fail from here on,
                // so a pass forks at most once.
                s.budget = 1;
                m = 0;
                s.a = 0;
            }
        }
        SetHexPlane(gRiver, x, y, static_cast<uint16_t>(TerrainIconId(code)));
        h->height = -2;
        h->flags |= HEX_STREAM;
        // The chance of a new bank ground grows with the distance since the last change: 1 in 1000
        // on the first hex, 50 in 1000 on the fiftieth. Marsh and rough go back to valley first.
        // From valley the choice leans to rough, which is certain once the counter reaches 20. The
        // counter restarts even if valley stays.
        if (++s.counter, RandomBelow(1000) < s.counter) {
            if (s.bank == s.g.marsh || s.bank == s.g.rough)
                s.bank = s.g.valley;
            else if (RandomBelow(20) < s.counter)
                s.bank = s.g.rough;
            else if (RandomBelow(100) < s.counter)
                s.bank = s.g.marsh;
            s.counter = 0;
        }
        SetHexGround(x, y, s.bank);
        if (s.bank == s.g.marsh) h->flags |= HEX_SWAMP;
        // The turn takes effect after the tile is set, because the bend tile is looked up by the
        // incoming direction and the turn. The step at the end of the loop then leaves the hex in
        // the new direction.
        if (m == 1) d = WrapDirection(S16(d - 1));
        if (m == 2) d = WrapDirection(S16(d + 1));
        PaintStreamBanks(x, y, s.bank, s.g.marsh, s.g.rough);
        // Now and then a marsh patch spreads around the stream, more often at higher
        // gGenStreamLevel (level 10 gives 10 in 250 per hex). Water hexes are left alone so that
        // lakes keep their depth and flags.
        if (RandomBelow(250) < gGenStreamLevel && SectorOfHex(0, x, y) == 0) {
            const int o = s.a / 3 + RandomOneToN(4);
            for (int i = x - o - 2; i <= x + o + 2; ++i) {
                for (int j = y - o - 2; j <= y + o + 2; ++j) {
                    if (!HexOnMap(i, j) || HexDistance(x, y, S16(i), S16(j)) + RandomBelow(3) > o)
                        continue;
                    HexRec* n = HexAt(i, j);
                    if (n->flags & HEX_WATER) continue;
                    SetHexGround(S16(i), S16(j), s.g.marsh);
                    n->height = -2;
                    n->flags |= HEX_SWAMP;
                }
            }
        }
        m = 0;
        const int c = StreamTurnChoices(x, y, d, d0, edge, &b);
        // Right is allowed while b <= 0 and left while b >= 0, so outside a fork b stays between
        // -1 and 1 and the course winds without curling round. Choice 2 undoes the present drift,
        // and does nothing when b is 0.
        if (c == 2 || (c > 0 && RandomBelow(2) == 0)) {
            const int j = RandomBelow(S16(c));
            if (j == 0 && b <= 0)
                m = 2, ++b;
            else if (j == 1 && b >= 0)
                m = 1, --b;
            else if (j == 2 && b > 0)
                m = 1, --b;
            else if (j == 2 && b < 0)
                m = 2, ++b;
        }
        StepHexInDirection(d, 1, x, y, &x, &y);
    }
}

} // namespace

// Spreads the bank ground to the six neighbours, each with a chance of gGenStreamLevel in 20, so
// level 20 and above paints them all. Open water is skipped, and the river tile is cleared just on
// neighbours without the stream flag, because others belong to a course already laid.
void PaintStreamBanks(int16_t x, int16_t y, int16_t bank, int16_t marsh, int16_t rough) {
    for (int16_t k = 0; k < 6; ++k) {
        int16_t nx = x, ny = y;
        StepHexInDirection(k, 1, x, y, &nx, &ny);
        if (nx <= 0 || nx >= gMaxX || ny < 0 || ny >= gMaxY) continue;
        HexRec* n = HexAt(nx, ny);
        if (n->flags & HEX_WATER) continue;
        if (RandomBelow(20) >= gGenStreamLevel) continue;
        SetHexGround(nx, ny, bank);
        if (bank == marsh) {
            n->height = -2;
            n->flags |= HEX_SWAMP;
        } else if (bank == rough) {
            n->flags |= HEX_ROUGH;
        }
        if ((n->flags & HEX_STREAM) == 0) SetHexPlane(gRiver, nx, ny, TILE_NONE);
    }
}

// Lays one pass of streams of strength a. Outside the jungle the whole pass may be dropped: one
// time in three for a below 3, otherwise 1 in a, or 2 in a in the desert. With a = 4 that is a
// quarter, or half in the desert.
void LayStreams(int16_t a) {
    if (a < 1) return;
    if (gClimate != CLIMATE_JUNGLE) {
        if (a < 3 && RandomOneToN(3) == 1) return;
        if (a >= 3 && gSeason == SEASON_DESERT && RandomBelow(a) <= 1) return;
        if (a >= 3 && gSeason != SEASON_DESERT && RandomBelow(a) == 1) return;
    }
    StreamPassRec s;
    s.a = a;
    s.g = StreamGrounds();
    s.bank = s.g.marsh;
    s.counter = 0;
    s.budget = 4 * a;
    const int side = gScenario.mission[0] > 1 ? 1 : 0;
    int e = gScenario.homeEdge[side];
    const int v = gScenario.vhX[0];
    const int half = TruncatedProduct(gMaxX, 0.5);
    for (int courses = 0; s.budget > 0 && courses < 100; ++courses) {
        // With a budget of 2 or more this does not stop the loop; at 1 it stops half the time. A
        // pending fork overrides the roll so that its branch is dealt with.
        if (RandomBelow(2) >= s.budget && !s.forkPending) break;
        --s.budget;
        if (gMapFlags[MAPFLAG_RIVER_COURSE] && e < 2) s.budget = 0;
        int16_t x = 0, y = 0;
        // Looks for a start in a sector of value 0. If 99 tries fail, the last position is used as
        // it is.
        for (int tries = 0; tries < 99; ++tries) {
            x = S16(RandomBelow(S16(gMaxX - 10)) + 5);
            y = S16(RandomBelow(S16(gMaxY - 10)) + 5);
            if (y % 6 == 0) ++y;
            if (SectorOfHex(0, x, y) == 0) break;
        }
        // k is the edge to start from: 0 left, 1 right, 2 top, 3 bottom. A side edge in the same
        // half as v is swapped for top or bottom, unless a river course sets the edge from e
        // below.
        int k = RandomBelow(4);
        if (k == 0 && v < half) k = 2;
        if (k == 1 && v > half) k = 3;
        if (gMapFlags[MAPFLAG_RIVER_COURSE]) {
            if (e < 2) {
                // Adding 10 marks the guide edge as used, and StreamTurnChoices reads that mark
                // from the value passed to RunCourse. A following turn strips it and starts from
                // the opposite side: e = 10 gives k = 1.
                k = e;
                e += 10;
            } else if (e > 9) {
                e %= 10;
                k = 1 - e;
                e = 2;
            }
        }
        int16_t d = 0;
        if (k == 0) {
            x = 0;
            d = WrapDirection(S16(RandomBelow(3) + 5));
            // Starts in the upper half do not head up and those in the lower half do not head
            // down, which keeps a course from leaving the map after a few hexes. The right edge
            // follows the same rule with directions 4 and 2.
            if (d == 5 && y < gMaxY / 2) d = 0;
            if (d == 1 && y > gMaxY / 2) d = 0;
        } else if (k == 1) {
            x = S16(gMaxX - 2);
            d = WrapDirection(S16(RandomBelow(3) + 2));
            if (d == 4 && y < gMaxY / 2) d = 3;
            if (d == 2 && y > gMaxY / 2) d = 3;
        } else {
            // Moves the start away from the half that holds v. With gMaxX = 100 and v = 70, x = 80
            // becomes 40. The direction is then picked to lean towards the middle columns.
            if (x > gMaxX / 2 && v > gMaxX / 2) x = S16(x / 2);
            if (x < gMaxX / 2 && v < gMaxX / 2) x = S16(2 * x);
            if (k == 2) {
                y = 0;
                d = WrapDirection(S16(RandomBelow(2) + 1));
                if (d == 1 && x > gMaxX / 2) d = 2;
                if (d == 2 && x < gMaxX / 2) d = 1;
            } else {
                y = S16(gMaxY - 2);
                d = WrapDirection(S16(RandomBelow(2) + 4));
                if (d == 5 && x > gMaxX / 2) d = 4;
                if (d == 4 && x < gMaxX / 2) d = 5;
            }
        }
        // The fork replaces the start chosen above. Half the time it becomes a lake at the fork
        // hex; otherwise the branch begins one hex further on, since the fork hex already holds
        // its tile. Either way the budget is used up and the pass ends.
        if (s.forkPending) {
            s.forkPending = false;
            if (RandomBelow(99) < 50) {
                MakeLake(s, s.forkX, s.forkY);
                continue;
            }
            StepHexInDirection(s.forkDir, 1, s.forkX, s.forkY, &x, &y);
            d = s.forkDir;
            s.budget = 0;
        }
        RunCourse(s, x, y, d, e);
    }
}

// Lays one course from the top row to the bottom row in two segments that meet at a shifted middle
// point. The second is laid only if the first did not return -1, so the lower half does not start
// from a point the upper half failed to reach.
void LayRiverCourse() {
    int x1 = gMaxX / 2;
    if (gMaxX > 40) x1 += 4 - RandomBelow(8);
    const int x2 = gMaxX > 40 ? x1 + RandomBelow(12) - 6 : x1 + RandomBelow(2) - 2;
    int xm = (x1 + x2) / 2 + 5 - RandomBelow(10);
    int ym = (gMaxY - 1) / 2 + 10 - RandomBelow(20);
    if (xm > gMaxX - 2) xm -= 2;
    if (xm < 1) xm += 2;
    if (ym > gMaxY - 2) ym -= 2;
    if (ym < 1) ym += 2;
    if (LayStreamSegment(S16(x1), 0, S16(xm), S16(ym), -1) != -1)
        LayStreamSegment(S16(xm), S16(ym), S16(x2), S16(gMaxY - 1), -1);
}

// Widens every stream into a river, with a held to 1..10. Around each stream hex, banks reach out
// to distance a and deep water to a - 2: a = 5 gives water up to 3 hexes away. At a = 2 just the
// stream hex itself turns to water, and at a = 1 the water loops are empty, leaving a shallow bed.
void ConvertStreamsToRivers(int16_t a) {
    if (a < 1) a = 1;
    if (a > 10) a = 10;
    StreamGroundsRec g = StreamGrounds();
    if (gSeason == SEASON_DESERT) {
        if (IsRockyDesertRegion(gScenario.locationId)) {
            g.rough = 434;
            g.marsh = 333;
        } else {
            g.rough = RandomBelow(99) > 49 ? 366 : 32;
        }
    }
    int16_t s = g.marsh;
    int counter = 0;
    for (int16_t x = 1; x < gMaxX - 1; ++x) {
        for (int16_t y = 1; y < gMaxY - 1; ++y) {
            if ((HexAt(x, y)->flags & HEX_STREAM) == 0) continue;
            for (int i = x - a; i <= x + a; ++i) {
                for (int j = y - a; j <= y + a; ++j) {
                    // The counter advances for each hex of the window, including those skipped
                    // below, so bank ground changes in long stretches between marsh and valley.
                    if (++counter, RandomBelow(1000) < counter) {
                        s = s == g.marsh ? g.valley : g.marsh;
                        counter = 0;
                    }
                    if (!InsideBorder(i, j)) continue;
                    if (HexDistance(x, y, S16(i), S16(j)) + RandomBelow(2) > a) continue;
                    HexRec* h = HexAt(i, j);
                    // Water laid around an earlier stream hex must not be turned back into bank by
                    // a later one, as their windows overlap.
                    if ((h->flags & HEX_WATER) || GetHexPlane(gTerId, i, j) == GROUND_THICK_ICE)
                        continue;
                    const bool stream = (h->flags & HEX_STREAM) != 0;
                    // The stream flag has to survive here, because the outer scan finds its
                    // remaining work by that flag. Other hexes lose all their former flags.
                    if (s == g.marsh)
                        h->flags = stream ? (h->flags | HEX_SWAMP) : HEX_SWAMP;
                    else if (!stream)
                        h->flags = HEX_SLOPE;
                    SetHexPlane(gField, i, j, TILE_NONE);
                    SetHexPlane(gPaved, i, j, TILE_NONE);
                    SetHexPlane(gRoad, i, j, TILE_NONE);
                    if (!stream) SetHexPlane(gRiver, i, j, TILE_NONE);
                    h->obstacleHeight = 2;
                    h->height = -1;
                    SetHexGround(S16(i), S16(j), s);
                }
            }
            for (int i = x - (a - 2); i <= x + (a - 2); ++i) {
                for (int j = y - (a - 2); j <= y + (a - 2); ++j) {
                    if (!InsideBorder(i, j) || HexDistance(x, y, S16(i), S16(j)) >= a - 1) continue;
                    HexRec* h = HexAt(i, j);
                    if ((h->flags & HEX_WATER) == 0) {
                        // Stream hexes other than the centre keep their flag along with the water
                        // flag, so that the scan still widens the river around them when it gets
                        // there.
                        const bool keep = (h->flags & HEX_STREAM) && (i != x || j != y);
                        h->flags = keep ? (h->flags | HEX_WATER) : HEX_WATER;
                        SetHexPlane(gField, i, j, TILE_NONE);
                        SetHexPlane(gPaved, i, j, TILE_NONE);
                        SetHexPlane(gRoad, i, j, TILE_NONE);
                        h->obstacleHeight = 0;
                        h->height = -3;
                        h->density = 0;
                        SetHexPlane(gTerrain, i, j, GroundTypeTile(GROUND_OPEN_WATER));
                    }
                    SetHexPlane(gTerId, i, j, GROUND_OPEN_WATER);
                }
            }
        }
    }
    // The stream flags are dropped only after the whole scan has used them, and before
    // FinishWaterHexes, which treats hexes with that flag as stream mouths.
    for (int16_t x = 1; x < gMaxX - 1; ++x) {
        for (int16_t y = 1; y < gMaxY - 1; ++y) {
            HexRec* h = HexAt(x, y);
            if ((h->flags & HEX_STREAM) == 0) continue;
            h->flags &= ~(HEX_SWAMP | HEX_ROUGH | HEX_STREAM);
            SetHexPlane(gRiver, x, y, TILE_NONE);
        }
    }
    // FinishWaterHexes reads gWideRiver when it decides about ice, and at this point it sees the
    // value from before this conversion.
    FinishWaterHexes();
    gWideRiver = a == 1 ? 0 : 1;
}

// May turn all water into swamp and streams into rough beds. gRiverRough - 100 is the chance in
// percent: 130 dries the map 30 times in 100, and 100 or less not at all. Wide rivers and beach
// maps are exempt.
void DryOutWaterways() {
    if (gRiverRough < 101 || gWideRiver == 1 || gBeach == 1) return;
    if (RandomOneToN(100) > gRiverRough - 100) return;
    int16_t t = 5;
    if (gSeason == SEASON_WINTER)
        t = 22;
    else if (gSeason == SEASON_DESERT)
        t = IsRockyDesertRegion(gScenario.locationId) ? 434 : (RandomBelow(99) > 49 ? 366 : 5);
    for (int16_t x = 1; x < gMaxX - 1; ++x) {
        for (int16_t y = 1; y < gMaxY - 1; ++y) {
            HexRec* h = HexAt(x, y);
            // Saved first because the flags are overwritten below; a bridge stays in place over
            // the dry bed.
            const uint32_t bridge = h->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE);
            if (h->flags & HEX_WATER) {
                SetHexGround(x, y, GROUND_JUNGLE_SWAMP);
                SetHexPlane(gRiver, x, y, TILE_NONE);
                h->height = S16(-1 - RandomBelow(2));
                h->obstacleHeight = 2;
                h->flags = HEX_SWAMP | bridge;
            } else if (h->flags & HEX_STREAM) {
                // The height is 0 while PaintHexByHeight runs and drops to the bed's -2 only
                // afterwards, so the order matters.
                h->height = 0;
                PaintHexByHeight(x, y, t);
                SetHexPlane(gRiver, x, y, TILE_NONE);
                h->height = -2;
                h->obstacleHeight = 2;
                h->flags = HEX_ROUGH | bridge;
            }
        }
    }
}

// Keeps the frame number of t and swaps its tile file for that of ground type 433 in December to
// February of a winter map, or 56 otherwise. Jungle, beach and wide river maps use 56 in winter
// too.
uint16_t SeasonalWaterTile(uint16_t t) {
    const int month = gScenario.month;
    const bool winter = gSeason == SEASON_WINTER && gJungleMap == 0 && gBeach == 0 &&
                        gWideRiver == 0 && (month == 12 || month <= 2);
    const int frame = t % TILES_PER_FILE;
    return static_cast<uint16_t>(frame + gGroundTypes[winter ? 433 : 56].tileFile * TILES_PER_FILE);
}

// Brings flags, heights, ground and tiles of water into agreement over the whole map, then shapes
// the neighbours of each water hex into shore or stream mouth. Callers set heights and ground
// first, as those decide what counts as water here.
void FinishWaterHexes() {
    const int month = gScenario.month;
    const int id = gScenario.locationId;
    int16_t shore = 466;
    // December is not included, so a December map keeps an ordinary shore although winterShore
    // below already holds.
    if (gSeason == SEASON_WINTER && gJungleMap == 0 && month <= 2) {
        shore = GROUND_THICK_ICE;
    } else if (gSeason == SEASON_DESERT) {
        switch (id) {
        case 148:
        case 153:
        case 171:
        case 145:
        case 20:
        case 34:
        case 72:
        case 159:
        case 174:
            shore = 434;
            break;
        case 155:
        case 161:
            shore = 350;
            break;
        default:
            shore = IsCoastalDesertRegion(id) ? 366 : 466;
            break;
        }
    } else if (id == 100 && gJungleMap) {
        shore = 285;
    } else if (id == 84) {
        shore = 366;
    }
    const bool winterShore =
        gSeason == SEASON_WINTER && gJungleMap == 0 && gBeach == 0 && (month == 12 || month <= 2);
    for (int16_t x = 0; x < gMaxX; ++x) {
        for (int16_t y = 0; y < gMaxY; ++y) {
            HexRec* h = HexAt(x, y);
            const int16_t g = GetHexPlane(gTerId, x, y);
            if ((h->flags & HEX_STREAM) && h->height >= 0) {
                h->height = -1;
                h->obstacleHeight = h->density = 0;
            }
            if ((h->flags & (HEX_STREAM | HEX_WATER)) || g == GROUND_THICK_ICE || h->height < 0)
                h->flags &= ~HEX_SLOPE;
            // Wooden buildings come out 14 to 18 high and stone ones 19 to 23. On a water hex the
            // values are cleared again further down.
            if (h->flags & HEX_WOOD_BUILDING) {
                h->obstacleHeight = S16(RandomBelow(5) + 14);
            } else if (h->flags & HEX_STONE_BUILDING) {
                h->obstacleHeight = S16(RandomBelow(5) + 19);
            }
            if (h->flags & (HEX_WOOD_BUILDING | HEX_STONE_BUILDING))
                if (h->density < 100) h->density = 100;
            // From here on the hex is water: either its ground is open water, whatever its height,
            // or it lies at -3 or lower. Open water deeper than -3, such as the -4 of the beach
            // sea, is raised to -3.
            if (g != GROUND_OPEN_WATER && h->height > -3) continue;
            if (g == GROUND_OPEN_WATER && h->height < -3) h->height = -3;
            h->density = h->obstacleHeight = 0;
            const uint32_t bridge = h->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE);
            const bool rail = (h->flags & (HEX_RAILWAY | HEX_TRAMLINE)) != 0;
            const uint32_t railBits = h->flags & (HEX_RAILWAY | HEX_TRAMLINE);
            bool frozen = false;
            if (gSeason == SEASON_WINTER && gJungleMap == 0 && gClimate != CLIMATE_JUNGLE &&
                month <= 2)
                frozen = !(gWideRiver == 1 && GetMapGenFlag() == 0);
            // Deep water at -3 freezes only on a wide river; elsewhere it stays open even when the
            // frost conditions hold, and just shallower water turns to ice.
            if (frozen && (h->height > -3 || (h->height == -3 && gWideRiver == 1))) {
                SetHexGround(x, y, GROUND_THICK_ICE);
                h->flags &= ~HEX_WATER;
                h->height = -2;
            } else {
                SetHexGround(x, y, GROUND_OPEN_WATER);
                h->flags = HEX_WATER;
            }
            // Assigning HEX_WATER wiped the flags, so the saved bridge bits return if a road or
            // street tile still crosses. Rails return in any case and get a stone bridge if they
            // had none, so that no track lies on bare water.
            if (bridge &&
                (GetHexPlane(gRoad, x, y) != TILE_NONE || GetHexPlane(gPaved, x, y) != TILE_NONE))
                h->flags |= bridge;
            if (rail) h->flags |= railBits | (bridge ? bridge : HEX_STONE_BRIDGE);
            for (int16_t k = 0; k < 6; ++k) {
                int16_t nx = x, ny = y;
                StepHexInDirection(k, 1, x, y, &nx, &ny);
                if (IsHexOnMapBorder(nx, ny)) continue;
                HexRec* n = HexAt(nx, ny);
                const uint16_t river = GetHexPlane(gRiver, nx, ny);
                // A neighbour without a river tile becomes a shallow shore if it was dry. One with
                // a river tile and the stream flag is a stream mouth: its tile moves from the
                // river plane to the terrain plane, so the stream runs into the water as ground.
                if (river == TILE_NONE) {
                    if (n->height >= 0) {
                        n->height = -1;
                        SetHexGround(nx, ny, shore);
                    }
                    continue;
                }
                if ((n->flags & HEX_STREAM) == 0) continue;
                SetHexPlane(gTerrain, nx, ny, SeasonalWaterTile(river));
                SetHexPlane(gRiver, nx, ny, TILE_NONE);
                SetHexPlane(gTerId, nx, ny, winterShore ? 433 : 56);
                n->height = -1;
                if (!frozen) n->flags |= HEX_WATER;
            }
        }
    }
}

// Repeats the stream, slope and building rules of FinishWaterHexes without touching water ground
// or shores. Building heights are fixed here, 15 for wood and 20 for stone, instead of rolled.
void TidyWaterAndBuildings() {
    for (int16_t x = 0; x < gMaxX; ++x) {
        for (int16_t y = 0; y < gMaxY; ++y) {
            HexRec* h = HexAt(x, y);
            if ((h->flags & HEX_STREAM) && h->height >= 0) {
                h->height = -1;
                h->obstacleHeight = h->density = 0;
            }
            if ((h->flags & (HEX_STREAM | HEX_WATER)) ||
                GetHexPlane(gTerId, x, y) == GROUND_THICK_ICE)
                h->flags &= ~HEX_SLOPE;
            if (h->flags & HEX_WOOD_BUILDING)
                h->obstacleHeight = 15;
            else if (h->flags & HEX_STONE_BUILDING)
                h->obstacleHeight = 20;
            if ((h->flags & (HEX_WOOD_BUILDING | HEX_STONE_BUILDING)) && h->density < 100)
                h->density = 100;
        }
    }
    for (int16_t x = 1; x < gMaxX; ++x) {
        for (int16_t y = 1; y < gMaxY; ++y) {
            HexRec* h = HexAt(x, y);
            // About one stream hex in ten becomes a shallow ford at -1. Those under a stone bridge
            // keep their depth.
            if ((h->flags & HEX_STREAM) && !(h->flags & HEX_STONE_BRIDGE) && RandomBelow(100) < 10)
                h->height = -1;
        }
    }
}

// Turns one half of the map into sea and lays a wavering beach down the middle. Side 0 puts the
// sea on the left, other values on the right, and -1 takes the side from a home edge. With W = 100
// the sea covers columns 0 to 49 or 50 to 99.
void MakeBeachStrip(int16_t side) {
    const int W = gMaxX;
    const int id = gScenario.locationId;
    int16_t b = 466;
    if (gSeason == SEASON_WINTER && gJungleMap == 0) {
        b = 350;
    } else if (id == 100 && gJungleMap && gSeason == SEASON_SUMMER) {
        b = 285;
    } else if (id == 84) {
        b = 350;
    } else if (gSeason == SEASON_DESERT) {
        switch (id) {
        case 148:
        case 153:
        case 155:
        case 171:
        case 20:
        case 34:
        case 72:
        case 159:
        case 174:
            b = 334;
            break;
        case 145:
            b = 434;
            break;
        default:
            if (IsCoastalDesertRegion(id) || id == 161) b = 350;
            break;
        }
    }
    int d;
    if (side == -1) {
        int s = 0;
        if (gScenario.mission[0] == 0)
            s = 0;
        else if (gScenario.mission[1] == 0)
            s = 1;
        else
            gBeach = 0;
        d = gScenario.homeEdge[s] == 0 ? TruncatedProduct(W, 0.66) : TruncatedProduct(W, 0.33);
    } else {
        d = side == 0 ? TruncatedProduct(W, 0.66) : TruncatedProduct(W, 0.33);
    }
    int seaFirst, seaLast, tideFirst, tideLast;
    if (d > W / 2) {
        seaFirst = 0, seaLast = TruncatedProduct(W, 0.5) - 1;
        tideFirst = TruncatedProduct(W, 0.44), tideLast = TruncatedProduct(W, 0.51) - 1;
    } else {
        seaFirst = TruncatedProduct(W, 0.5), seaLast = W - 1;
        tideFirst = TruncatedProduct(W, 0.45), tideLast = TruncatedProduct(W, 0.56) - 1;
    }
    for (int x = seaFirst; x <= seaLast; ++x) {
        for (int y = 1; y <= gMaxY - 2; ++y) {
            HexRec* h = HexAt(x, y);
            ClearHexCover(S16(x), S16(y), true);
            h->obstacleHeight = h->density = 0;
            // Height -4 marks new sea for the passes below, while stream beds get -3 so that
            // neither the beach nor the tide pass changes them.
            if (h->flags & HEX_STREAM) {
                h->height = -3;
                h->flags |= HEX_WATER;
            } else {
                h->height = -4;
                h->flags = HEX_WATER;
            }
            SetHexGround(S16(x), S16(y), GROUND_OPEN_WATER);
        }
    }
    // n keeps the shift of the strip within -2 to 2 columns, and f and e move together, so the
    // beach wavers from row to row but keeps its width.
    int n = 0, f = TruncatedProduct(W, 0.47), e = TruncatedProduct(W, 0.53);
    for (int y = 1; y <= gMaxY - 2; ++y) {
        if (RandomBelow(99) < 20 && n < 2) ++n, ++f, ++e;
        if (RandomBelow(99) < 20 && n >= -1) --n, --f, --e;
        for (int x = f; x < e; ++x) {
            if (!HexOnMap(x, y)) continue;
            HexRec* h = HexAt(x, y);
            // Skips water and low ground that were there before, but lets the beach cover new sea,
            // which is still at -4.
            if (h->height < 0 && h->height != -4) continue;
            const bool stream = (h->flags & HEX_STREAM) != 0;
            SetHexPlane(gField, x, y, TILE_NONE);
            SetHexPlane(gPaved, x, y, TILE_NONE);
            SetHexPlane(gRoad, x, y, TILE_NONE);
            if (!stream) SetHexPlane(gRiver, x, y, TILE_NONE);
            h->obstacleHeight = h->density = 0;
            if (!stream) {
                if (id == 100 && gJungleMap)
                    h->flags = HEX_TALL_GRASS;
                else if (id == 84 || (id == 145 && gSeason == SEASON_DESERT))
                    h->flags = HEX_ROUGH;
                else
                    h->flags = HEX_SLOPE;
            }
            SetHexGround(S16(x), S16(y), b);
        }
    }
    // Raises the new sea near the beach to wading depth. This also lifts beach hexes laid over
    // sea, which are still at -4 and which FinishWaterHexes would otherwise turn back into open
    // water.
    for (int x = tideFirst; x <= tideLast; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y)
            if (HexAt(x, y)->height == -4) HexAt(x, y)->height = -1;
    for (int x = tideFirst; x <= tideLast; ++x) {
        for (int y = 1; y <= gMaxY - 2; ++y) {
            HexRec* h = HexAt(x, y);
            if (h->height != -1 || !(h->flags & HEX_WATER)) continue;
            for (int16_t k = 0; k < 6; ++k) {
                int16_t nx = S16(x), ny = S16(y);
                StepHexInDirection(k, 1, S16(x), S16(y), &nx, &ny);
                if (IsHexOnMapBorder(nx, ny)) continue;
                HexRec* nb = HexAt(nx, ny);
                // Roughens the edge between shallow and deep water, with 18 chances in 99 per
                // contact. A hex raised here can pass the change on if the scan reaches it later,
                // but the scan stays in the tide columns, so the shallows grow at most one hex
                // beyond them.
                if ((nb->flags & HEX_WATER) && nb->height < -1 && RandomBelow(99) > 80)
                    nb->height = -1;
            }
        }
    }
    // Edges are built after FinishWaterHexes because it still changes heights and ground. Both
    // flags below are set last, so it runs with their earlier values.
    FinishWaterHexes();
    BuildHexEdges();
    gBeach = 1;
    gWideRiver = 0;
}
