// Draws the cursor and icon pictures: shapes filled in light colours and ringed with black so
// they read on any part of the screen.
#include "tools/datakit/cursor_art.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "tools/datakit/palette.h"

// Paints four palette-index pictures in memory and returns each by value together with its hot
// spot. Every maker starts from a transparent square, lays shapes over one another so that the
// later one wins, and calls Ring last, since Ring outlines whatever is coloured at that moment.
// Coloured pixels go through Put, which drops those outside the square; Ring writes its black
// directly and checks the neighbours' bounds itself.
constexpr int S = KIT_CURSOR_SIDE;

static KitCursorArtRec Blank(int hotX, int hotY) {
    KitCursorArtRec art;
    std::memset(art.px, PALETTE_TRANSPARENT, sizeof art.px);
    art.hotX = hotX;
    art.hotY = hotY;
    return art;
}

static void Put(KitCursorArtRec* art, int x, int y, int colour) {
    if (x >= 0 && x < S && y >= 0 && y < S) art->px[y * S + x] = uint8_t(colour);
}

// Every transparent pixel next to a drawn one (eight neighbours) becomes black.
static void Ring(KitCursorArtRec* art) {
    uint8_t copy[S * S];
    std::memcpy(copy, art->px, sizeof copy);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            if (copy[y * S + x] != PALETTE_TRANSPARENT) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Black neighbours do not count, so black already in the picture gets no
                    // outline of its own and the ring stays one pixel wide.
                    near = nx >= 0 && nx < S && ny >= 0 && ny < S &&
                           copy[ny * S + nx] != PALETTE_TRANSPARENT &&
                           copy[ny * S + nx] != PALETTE_BLACK;
                }
            }
            if (near) art->px[y * S + x] = PALETTE_BLACK;
        }
    }
}

struct PointRec {
    double x, y;
};

// Pixel centres inside the polygon (even-odd rule) take the colour.
static void FillPolygon(KitCursorArtRec* art, const PointRec* p, int n, int colour) {
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            for (int i = 0, j = n - 1; i < n; j = i++) {
                // The two tests differ only if the edge crosses this row of pixel centres, so a
                // level edge is skipped and the division below never meets zero.
                if ((p[i].y > py) != (p[j].y > py) &&
                    px < (p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                    inside = !inside;
                }
            }
            if (inside) Put(art, x, y, colour);
        }
    }
}

KitCursorArtRec MakeArrowArt() {
    // Row 1 stays unfilled: at height 1.5 the slanted edge is at x 1.5, and the centre there, also
    // 1.5, is not less than it. The tip is thus pixel (1, 2), and the hot spot is the black pixel
    // Ring puts above it.
    KitCursorArtRec art = Blank(1, 1);
    static constexpr PointRec kArrow[] = {{1, 1},   {1, 18},   {5, 14}, {8.5, 21},
                                          {11, 20}, {7.5, 13}, {13, 13}};
    FillPolygon(&art, kArrow, 7, PAL_WHITE);
    Ring(&art);
    return art;
}

KitCursorArtRec MakeGunsightArt() {
    KitCursorArtRec art = Blank(15, 15);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            const double d = std::hypot(x - 15.0, y - 15.0);
            if (d >= 8.5 && d < 10.0) Put(&art, x, y, PAL_RED);
        }
    }
    for (int i = 3; i <= 27; ++i) {
        if (std::abs(i - 15) < 4) continue; // the centre stays open so the target shows
        Put(&art, i, 15, PAL_WHITE);
        Put(&art, 15, i, PAL_WHITE);
    }
    Put(&art, 15, 15, PAL_RED);
    Ring(&art);
    return art;
}

KitCursorArtRec MakeHourglassArt() {
    KitCursorArtRec art = Blank(15, 15);
    for (int x = 7; x <= 24; ++x) {
        for (int y : {3, 4, 27, 28}) Put(&art, x, y, PAL_TIMBER);
    }
    for (int y = 5; y <= 26; ++y) {
        // The half width runs from 8 at rows 5 and 26 down to about 1.33 at rows 15 and 16, which
        // leaves a neck of two pixels, x 15 and 16.
        const double half = 1.0 + 7.0 * std::fabs(y - 15.5) / 10.5;
        for (int x = 0; x < S; ++x) {
            if (std::fabs(x + 0.5 - 16.0) > half) continue;
            const bool sand = (y >= 21) || (y >= 9 && y <= 12) || (y > 15 && x == 15);
            Put(&art, x, y, sand ? PAL_GOLD : PALETTE_GREY_9);
        }
    }
    Ring(&art);
    return art;
}

KitCursorArtRec MakeIconArt() {
    KitCursorArtRec art = Blank(0, 0);
    static constexpr PointRec kHex[] = {{16, 1},  {30, 8.5}, {30, 23.5},
                                        {16, 31}, {2, 23.5}, {2, 8.5}};
    FillPolygon(&art, kHex, 6, PAL_GRASS + 4);
    // A tank seen from the side, on the hex.
    static constexpr PointRec kHull[] = {{6, 20}, {26, 20}, {24, 25}, {8, 25}};
    static constexpr PointRec kTurret[] = {{11, 15}, {20, 15}, {21, 19.5}, {10, 19.5}};
    static constexpr PointRec kGun[] = {{20, 16}, {29, 16}, {29, 17.5}, {20, 17.5}};
    FillPolygon(&art, kHull, 4, PAL_OLIVE);
    FillPolygon(&art, kTurret, 4, PAL_OLIVE);
    FillPolygon(&art, kGun, 4, PAL_NEAR_BLACK);
    for (int x = 9; x <= 23; x += 3) Put(&art, x, 23, PAL_NEAR_BLACK);
    // The tank lies wholly inside the hex, so the ring follows the hex alone.
    Ring(&art);
    return art;
}
