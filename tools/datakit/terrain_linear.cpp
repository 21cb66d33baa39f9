// Linear feature pieces: each frame joins a set of hex sides (the map code's connection tables,
// by frame). The piece's course runs from side midpoint to side midpoint, curving through the
// centre; a pixel is coloured by its distance across the course and its position along it, which
// gives water with banks, dirt roads with ruts, asphalt with a centre line, track with sleepers
// and rails, bridge decks, hedges and zig-zag trenches.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datakit/terrain_art.h"

// Channel pieces (streams, shore, hedgerows, trenches): the arrival directions of frames 0..22.
struct PieceRowRec {
    uint8_t frame;
    uint8_t arrivals[4]; // 9 ends the list
};

// clang-format off
static constexpr PieceRowRec kChannelRows[] = {
    { 0, {0, 3, 9, 9}}, {14, {2, 5, 9, 9}}, { 1, {1, 4, 9, 9}}, { 7, {0, 2, 9, 9}}, { 5, {0, 4, 9, 9}},
    { 6, {1, 3, 9, 9}}, { 3, {1, 5, 9, 9}}, { 2, {2, 4, 9, 9}}, { 4, {3, 5, 9, 9}}, { 8, {1, 2, 9, 9}},
    { 9, {4, 5, 9, 9}}, {10, {2, 3, 9, 9}}, {11, {0, 1, 9, 9}}, {12, {3, 4, 9, 9}}, {13, {0, 5, 9, 9}},
    {15, {0, 3, 4, 9}}, {16, {0, 2, 3, 9}}, {17, {0, 1, 3, 9}}, {18, {0, 3, 5, 9}}, {19, {1, 4, 5, 9}},
    {20, {2, 4, 5, 9}}, {21, {1, 2, 5, 9}}, {22, {1, 2, 4, 9}},
};
// Road-family pieces, frames 0..49 (paved pieces and tramlines are the same frames + 52).
static constexpr PieceRowRec kRoadRows[] = {
    { 0, {0, 3, 9, 9}}, { 1, {2, 5, 9, 9}}, {16, {1, 4, 9, 9}}, { 4, {0, 2, 9, 9}}, { 5, {0, 4, 9, 9}},
    { 7, {1, 3, 9, 9}}, { 9, {1, 5, 9, 9}}, { 8, {2, 4, 9, 9}}, { 6, {3, 5, 9, 9}}, {38, {0, 3, 9, 9}},
    {39, {2, 5, 9, 9}}, {40, {1, 4, 9, 9}}, {19, {1, 5, 9, 9}}, {18, {2, 4, 9, 9}}, {43, {1, 5, 9, 9}},
    {42, {2, 4, 9, 9}}, {10, {0, 1, 3, 9}}, {11, {1, 2, 5, 9}}, {12, {2, 3, 5, 9}}, {13, {0, 3, 4, 9}},
    {14, {1, 3, 5, 9}}, {15, {0, 2, 4, 9}}, {27, {1, 3, 4, 9}}, {28, {0, 2, 5, 9}}, {29, {0, 1, 4, 9}},
    {30, {0, 3, 5, 9}}, {31, {1, 2, 4, 9}}, {32, {0, 2, 3, 9}}, {33, {2, 4, 5, 9}}, {49, {1, 4, 5, 9}},
    { 2, {0, 2, 3, 5}}, { 3, {1, 2, 4, 5}}, {17, {0, 1, 3, 4}}, {24, {0, 2, 3, 4}}, {25, {0, 1, 3, 5}},
    {34, {1, 3, 4, 5}}, {35, {1, 2, 3, 5}}, {36, {0, 1, 2, 4}}, {37, {0, 2, 4, 5}}, {47, {0, 2, 3, 4}},
    {48, {0, 1, 3, 5}},
};
// clang-format on

// The neighbour a piece joins is the one the line arrives from: arrival a joins side (a + 3) % 6.
static int JoinsOf(const PieceRowRec* rows, size_t n, int frame) {
    for (size_t i = 0; i < n; ++i) {
        if (rows[i].frame != frame) continue;
        int joins = 0;
        for (uint8_t a : rows[i].arrivals) {
            if (a < 6) joins |= 1 << ((a + 3) % 6);
        }
        return joins;
    }
    return 0;
}

int KitChannelJoins(int frame) {
    return JoinsOf(kChannelRows, std::size(kChannelRows), frame);
}

int KitRoadJoins(int frame) {
    return JoinsOf(kRoadRows, std::size(kRoadRows), frame);
}

// A blown bridge moves its deck pieces on 6 frames and the stone end pieces on 8: frames 44..46
// are the broken decks of 38..40, and 50, 51 (drawn from 52 on, as 102 and 103) the broken ends of
// 42, 43. The piece a broken frame was, -1 for any other frame.
static int BrokenBridgeOf(int frame) {
    if (frame >= 44 && frame <= 46) return frame - 6;
    if (frame == 50 || frame == 51) return frame - 8;
    return -1;
}

static bool IsRoadBridge(int frame) {
    return (frame >= 38 && frame <= 40) || frame == 42 || frame == 43;
}

// The column pieces run straight down one side of the hex rather than through its centre.
static bool IsColumnPiece(int frame) {
    return frame == 18 || frame == 19 || frame == 42 || frame == 43;
}

using KitPath = std::vector<KitVec>;

// The course of a piece: a curve for two sides, spokes from the centre for more. Ends reach a
// little past the side so neighbouring pieces overlap.
static std::vector<KitPath> Course(int joins, bool straight) {
    std::vector<int> sides;
    for (int d = 0; d < 6; ++d) {
        if (joins & (1 << d)) sides.push_back(d);
    }
    auto end = [](int d) {
        const KitVec m = KitHexSideMid(d);
        const double dx = m.x - kKitHexCentre.x, dy = m.y - kKitHexCentre.y, l = std::hypot(dx, dy);
        return KitVec{m.x + dx / l * 2, m.y + dy / l * 2};
    };
    std::vector<KitPath> paths;
    if (sides.size() == 2) {
        const KitVec a = end(sides[0]), b = end(sides[1]), c = kKitHexCentre;
        KitPath p;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            if (straight) {
                p.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            } else {
                const double u = 1 - t;
                p.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                             u * u * a.y + 2 * u * t * c.y + t * t * b.y});
            }
        }
        paths.push_back(p);
    } else {
        for (int d : sides) paths.push_back({kKitHexCentre, end(d)});
    }
    return paths;
}

// Points every `spacing` pixels along a path.
static std::vector<KitVec> SamplePath(const KitPath& p, double spacing) {
    std::vector<KitVec> out;
    double carry = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y, len = std::hypot(dx, dy);
        double at = carry;
        for (; at < len; at += spacing)
            out.push_back({p[i].x + dx * at / len, p[i].y + dy * at / len});
        carry = at - len;
    }
    return out;
}

struct PathHitRec {
    double dist = 1e9; // distance from the course
    double across = 0; // signed distance across it
    double along = 0;  // arc length along it
};

// How far from its course a piece ever draws.
constexpr double kReach = 10.5;

// Calls paint(x, y, hit) for every pixel of the hex image near the course. The nearest point of
// the course is found by stamping its samples (half a pixel apart) over their neighbourhood.
template <class Paint> static void ForCourse(const std::vector<KitPath>& paths, Paint paint) {
    constexpr int W = KIT_HEX_W + 5, H = KIT_HEX_H + 5, O = 2;
    std::vector<PathHitRec> field(size_t(W) * H);
    for (const KitPath& p : paths) {
        double s = 0;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
            const double len = std::hypot(dx, dy);
            if (len <= 0) continue;
            const double tx = dx / len, ty = dy / len;
            for (double t = 0; t <= len; t += 0.5) {
                const double cx = p[i].x + tx * t, cy = p[i].y + ty * t;
                for (int y = int(cy - kReach); y <= int(cy + kReach); ++y) {
                    for (int x = int(cx - kReach); x <= int(cx + kReach); ++x) {
                        if (x + O < 0 || y + O < 0 || x + O >= W || y + O >= H) continue;
                        const double ex = x + 0.5 - cx, ey = y + 0.5 - cy;
                        const double dist = std::hypot(ex, ey);
                        PathHitRec& h = field[size_t(y + O) * W + x + O];
                        if (dist >= h.dist) continue;
                        h.dist = dist;
                        h.across = tx * ey - ty * ex;
                        h.along = s + t;
                    }
                }
            }
            s += len;
        }
    }
    for (int y = -O; y < H - O; ++y) {
        for (int x = -O; x < W - O; ++x) {
            const PathHitRec& h = field[size_t(y + O) * W + x + O];
            if (h.dist < kReach && KitHexPixel(x, y, true)) paint(x, y, h);
        }
    }
}

static int WaterColour(int x, int y, uint32_t seed) {
    const uint32_t h = KitHash(uint32_t(x + 50), uint32_t(y + 50), seed);
    return h % 23 == 0 ? PALETTE_SPARKLE + int(h % 3) : PALETTE_WATER + int(h % 5);
}

KitImageRec DrawChannelTile(const KitTerrainFileRec& file, int frame) {
    KitImageRec img = MakeHexImage();
    const KitGroundLookRec& look = file.look;
    const uint32_t seed = KitHash(file.file, uint32_t(frame), 3);
    const bool winter = file.season == SEASON_WINTER_ART;
    if (file.role == ROLE_STREAM && frame == KIT_GROUND_FIRST) {
        // The stream bed laid as ground: shallow water over the whole hex.
        img = DrawGroundTile(file, 0);
        return img;
    }
    if (file.role == ROLE_SHORE && frame >= KIT_GROUND_FIRST) {
        return DrawGroundTile(file, frame - KIT_GROUND_FIRST);
    }
    const int joins = KitChannelJoins(frame);
    if (!joins) return img;
    if (file.role == ROLE_SHORE) img = DrawGroundTile(file, frame % 5);
    const std::vector<KitPath> course = Course(joins, false);
    KitRandomRec r = MakeKitRandom(seed);
    switch (file.role) {
    case ROLE_STREAM:
    case ROLE_SHORE: {
        const double hw = file.role == ROLE_SHORE ? 7.0 : 4.2;
        ForCourse(course, [&](int x, int y, const PathHitRec& h) {
            const double edge = hw + 1.2 * KitValueNoise(h.along / 5, 0, seed);
            if (h.dist < edge) {
                if (winter)
                    PutKitPixel(&img, x, y, look.tones[int(KitHash(x + 9, y + 9, seed) % 3)]);
                else
                    PutKitPixel(&img, x, y, WaterColour(x, y, seed));
            } else if (h.dist < edge + 1.3) {
                PutKitPixel(&img, x, y, winter ? PAL_SNOW + 4 : look.detail);
            }
        });
        break;
    }
    case ROLE_HEDGE:
        for (const KitPath& p : course) {
            for (const KitVec& at : SamplePath(p, 2.5)) {
                const double x = at.x + r.Range(-1.2, 1.2), y = at.y + r.Range(-1.2, 1.2);
                const double rad = r.Range(2.6, 3.8);
                FillKitImageDisc(&img, x, y, rad, look.tones[0]);
                FillKitImageDisc(&img, x - 0.6, y - 0.6, rad - 0.9, look.tones[2]);
                FillKitImageDisc(&img, x - 1.2, y - 1.2, rad * 0.45, look.tones[4]);
            }
        }
        break;
    case ROLE_TRENCH: {
        // Fire bays: the trench floor zig-zags across the course every few pixels.
        ForCourse(course, [&](int x, int y, const PathHitRec& h) {
            const double zig = 3.0 * (std::fabs(std::fmod(h.along / 5.0, 2.0) - 1.0) * 2 - 1);
            const double off = std::fabs(h.across - zig);
            if (h.dist > 8) return;
            if (off < 1.6)
                PutKitPixel(&img, x, y, look.detail);
            else if (off < 2.6)
                PutKitPixel(&img, x, y, look.tones[0]);
            else if (off < 4.8 && h.dist < 7.5) {
                const bool bag =
                    int(std::floor(h.along / 2.5 + (h.across > zig ? 0.5 : 0))) % 2 == 0;
                PutKitPixel(&img, x, y, bag ? look.tones[2] : look.tones[3]);
            }
        });
        break;
    }
    default:
        break;
    }
    return img;
}

KitImageRec DrawRoadTile(const KitTerrainFileRec& file, int frame) {
    KitImageRec img = MakeHexImage();
    const bool second = frame >= 52; // paved roads, or tramlines in the rail file
    const int broken = BrokenBridgeOf(second ? frame - 52 : frame);
    const int base = broken >= 0 ? broken : (second ? frame - 52 : frame);
    const int joins = KitRoadJoins(base);
    if (!joins) return img;
    const uint32_t seed = KitHash(file.file, uint32_t(frame), 4);
    const bool bridge = IsRoadBridge(base);
    const std::vector<KitPath> course = Course(joins, IsColumnPiece(base));
    const bool rail = file.role == ROLE_RAIL;
    // Frames from 52 have stone decks (paved roads, railways); the others timber.
    const bool stoneDeck = second;
    ForCourse(course, [&](int x, int y, const PathHitRec& h) {
        const double a = std::fabs(h.across);
        int c = -1;
        // A broken deck has fallen in the middle: a gap of dark water, jagged at its ends.
        if (broken >= 0 && std::fabs(h.along - 28.0) < 9.0 + (KitHash(x, y, seed) % 3)) {
            if (a < 7.5) PutKitPixel(&img, x, y, a < 5.0 ? PAL_NEAR_BLACK : PAL_EARTH);
            return;
        }
        if (bridge) {
            if (a < 6.5)
                c = stoneDeck ? PAL_STONE : (int(h.along) % 3 == 0 ? PAL_EARTH : PAL_TIMBER);
            if (a >= 5.5 && a < 7.5) c = stoneDeck ? PAL_ROCK : PAL_NEAR_BLACK;
        }
        if (rail) {
            const double band = second ? 4.0 : 4.6;
            if (a < band && !bridge)
                c = second ? PAL_STONE
                           : (KitHash(x + 7, y + 7, seed) % 3 ? PAL_ROCK + 1 : PAL_ROCK);
            const bool sleeper = !second && std::fmod(h.along, 4.0) < 1.6;
            if (sleeper && a < 4.2) c = PAL_TIMBER;
            if (std::fabs(a - 2.0) < 0.65) c = second ? PAL_ROCK : PAL_NEAR_BLACK;
        } else if (!second) {
            if (a < 4.3 && !bridge) c = file.look.tones[1 + int(KitHash(x + 3, y + 3, seed) % 3)];
            if (std::fabs(a - 2.0) < 0.5 && !bridge) c = file.look.tones[0];
            if (a >= 4.3 && a < 5.0 && !bridge) c = file.look.tones[0];
        } else {
            if (a < 5.0) c = PAL_ASPHALT;
            if (a >= 5.0 && a < 6.0 && !bridge) c = PAL_CONCRETE;
            if (a < 0.6 && std::fmod(h.along, 6.0) < 3.0) c = PAL_WHITE;
        }
        if (c >= 0) PutKitPixel(&img, x, y, c);
    });
    return img;
}
