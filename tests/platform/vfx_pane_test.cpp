// The pane primitives of the drawing library: clipping at every edge of pane and window, the
// wipe, pixels, lines, ellipses, pane copies, and presenting through the palette.

#include <gtest/gtest.h>

#include "platform/backend/headless.h"
#include "tests/platform/vfx_test_fixture.h"

namespace {

// A pane rectangle (inclusive corners) on a 10 x 8 window and the window pixels a wipe of it
// must touch (exclusive right and bottom).
struct PaneCase {
    const char* name;
    int left, top, right, bottom;
    int x0, y0, x1, y1;
};

const PaneCase kPanes[] = {
    {"inside", 2, 1, 5, 4, 2, 1, 6, 5},
    {"off the left", -3, 2, 1, 3, 0, 2, 2, 4},
    {"off the top", 3, -5, 4, 0, 3, 0, 5, 1},
    {"off the right", 8, 1, 20, 2, 8, 1, 10, 3},
    {"off the bottom", 0, 6, 1, 99, 0, 6, 2, 8},
    {"larger than the window", -1, -1, 10, 8, 0, 0, 10, 8},
    {"single pixel", 9, 7, 9, 7, 9, 7, 10, 8},
};

bool Inside(const PaneCase& c, int x, int y) {
    return x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
}

TEST(VfxPane, WipeFillsExactlyThePaneWithinTheWindow) {
    for (const PaneCase& c : kPanes) {
        VfxCanvas canvas(10, 8, 1);
        VfxPaneRec pane{canvas.window, c.left, c.top, c.right, c.bottom};
        VfxWipePane(&pane, 0x105); // low byte
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                ASSERT_EQ(canvas.At(x, y), Inside(c, x, y) ? 5 : 1)
                    << c.name << " at " << x << "," << y << "\n"
                    << canvas.Picture();
            }
        }
        VfxWipePane(&pane, 0x40000000);
        EXPECT_EQ(canvas.At(c.x0, c.y0), 0) << c.name;
    }
}

TEST(VfxPane, PixelsOutsideThePaneAreNeitherReadNorWritten) {
    for (const PaneCase& c : kPanes) {
        VfxCanvas canvas(10, 8, 1);
        VfxPaneRec pane{canvas.window, c.left, c.top, c.right, c.bottom};
        for (int y = -2; y <= c.bottom - c.top + 2; ++y) {
            for (int x = -2; x <= c.right - c.left + 2; ++x) VfxWritePixel(&pane, x, y, 7);
        }
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                ASSERT_EQ(canvas.At(x, y), Inside(c, x, y) ? 7 : 1)
                    << c.name << " " << x << "," << y;
                ASSERT_EQ(VfxReadPixel(&pane, x - c.left, y - c.top), Inside(c, x, y) ? 7 : -1)
                    << c.name << " " << x << "," << y;
            }
        }
        EXPECT_EQ(VfxReadPixel(&pane, c.right - c.left + 1, 0), -1) << c.name;
        EXPECT_EQ(VfxReadPixel(&pane, 0, c.bottom - c.top + 1), -1) << c.name;
    }
}

TEST(VfxPane, OperationsOnAMissingWindowDoNothing) {
    VfxWindow w = VfxCreateWindow(4, 4);
    VfxPaneRec pane{w, 0, 0, 3, 3};
    VfxDestroyWindow(w);
    VfxWipePane(&pane, 3);
    VfxDrawLine(&pane, 0, 0, 3, 3, 0, 3);
    EXPECT_EQ(VfxReadPixel(&pane, 0, 0), -1);
    EXPECT_EQ(VfxCreatePane(w, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(VfxCreateWindow(0, 5), 0);
    EXPECT_EQ(VfxLockWindow(w, 1), 0);
    VfxWipePane(nullptr, 1);
}

TEST(VfxLine, DrawsBothEndsAndClipsToThePane) {
    VfxCanvas canvas(10, 8);
    VfxPaneRec pane{canvas.window, 1, 1, 8, 6}; // 8 x 6 pane at (1, 1)
    VfxDrawLine(&pane, 0, 0, 3, 0, 0, 2);       // row
    VfxDrawLine(&pane, 0, 2, 0, 4, 0, 3);       // column
    VfxDrawLine(&pane, 2, 2, 5, 5, 0, 4);       // diagonal to the bottom row
    VfxDrawLine(&pane, -5, 3, 20, 3, 0, 5);     // cut at both sides
    VfxDrawLine(&pane, 6, -3, 7, -1, 0, 6);     // wholly above: nothing
    EXPECT_EQ(canvas.Picture(), "..........\n"
                                ".bbbb.....\n"
                                "..........\n"
                                ".c.d......\n"
                                ".eeeeeeee.\n"
                                ".c...d....\n"
                                "......d...\n"
                                "..........\n")
        << canvas.Picture();
}

TEST(VfxLine, SteepAndShallowLinesAreConnectedAndFarEndsTerminate) {
    VfxCanvas steep(12, 12), shallow(12, 12);
    VfxDrawLine(steep.full, 0, 0, 3, 11, 0, 1);
    VfxDrawLine(shallow.full, 11, 0, 0, 3, 0, 2);
    // Exactly one pixel per row for the steep line, per column for the shallow one.
    for (int i = 0; i < 12; ++i) {
        int rowPixels = 0, columnPixels = 0;
        for (int j = 0; j < 12; ++j) {
            rowPixels += steep.At(j, i) == 1;
            columnPixels += shallow.At(i, j) == 2;
        }
        EXPECT_EQ(rowPixels, 1) << "row " << i;
        EXPECT_EQ(columnPixels, 1) << "column " << i;
    }
    EXPECT_EQ(steep.At(3, 11), 1);
    EXPECT_EQ(shallow.At(0, 3), 2);
    // A line with ends two billion pixels away still draws its visible part, once.
    VfxCanvas far(8, 8);
    VfxDrawLine(far.full, -2000000000, 4, 2000000000, 4, 0, 9);
    VfxDrawLine(far.full, -2000000000, -2000000000, 2000000000, 2000000000, 0, 8);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(far.At(x, 4), x == 4 ? 8 : 9) << x;
    EXPECT_EQ(far.At(1, 1), 8);
    EXPECT_EQ(far.At(6, 6), 8);
}

TEST(VfxEllipse, OutlineIsSymmetricTouchesItsRadiiAndClips) {
    VfxCanvas canvas(21, 15);
    VfxDrawEllipse(canvas.full, 10, 7, 8, 5, 3);
    EXPECT_EQ(canvas.At(10, 7), 0) << "outline only";
    EXPECT_EQ(canvas.At(2, 7), 3);
    EXPECT_EQ(canvas.At(18, 7), 3);
    EXPECT_EQ(canvas.At(10, 2), 3);
    EXPECT_EQ(canvas.At(10, 12), 3);
    EXPECT_EQ(canvas.At(1, 7), 0);
    EXPECT_EQ(canvas.At(10, 1), 0);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 21; ++x) {
            ASSERT_EQ(canvas.At(x, y), canvas.At(20 - x, y)) << x << "," << y;
            ASSERT_EQ(canvas.At(x, y), canvas.At(x, 14 - y)) << x << "," << y;
        }
    }
    // Every row between the top and bottom has its two outline pixels: no gaps.
    for (int y = 3; y <= 11; ++y) {
        int n = 0;
        for (int x = 0; x <= 10; ++x) n += canvas.At(x, y) == 3;
        EXPECT_GE(n, 1) << "row " << y;
    }
    // Clipped by a small pane around the left extreme: only that part is drawn.
    VfxCanvas clip(21, 15);
    VfxPaneRec pane{clip.window, 0, 5, 4, 9};
    VfxDrawEllipse(&pane, 10, 2, 8, 5, 3);
    int drawn = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 21; ++x) {
            if (clip.At(x, y) == 0) continue;
            ++drawn;
            EXPECT_TRUE(x <= 4 && y >= 5 && y <= 9) << x << "," << y;
            EXPECT_EQ(canvas.At(x, y), 3) << x << "," << y;
        }
    }
    EXPECT_GT(drawn, 0);
    VfxDrawEllipse(canvas.full, 0, 0, 2000000000, 5, 3); // refused, not a long loop
}

TEST(VfxCopy, CopiesTheSourceAreaWithAndWithoutTheTransparentColour) {
    VfxCanvas source(6, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) source.Set(x, y, uint8_t((x + y) % 3 == 0 ? 255 : 1 + x + y));
    }
    VfxPaneRec from{source.window, 1, 1, 4, 2}; // 4 x 2 area of the source
    for (int transparent : {-1, 255}) {
        VfxCanvas target(8, 6, 20);
        VfxCopyPane(&from, 0, 0, target.full, 3, 2, transparent);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                bool covered = x >= 3 && x < 7 && y >= 2 && y < 4;
                uint8_t src = covered ? source.At(x - 2, y - 1) : 0;
                uint8_t want = !covered ? 20 : (src == 255 && transparent == 255) ? 20 : src;
                ASSERT_EQ(target.At(x, y), want) << transparent << " at " << x << "," << y;
            }
        }
    }
}

TEST(VfxCopy, ClipsAtEveryEdgeOfSourceAndTarget) {
    VfxCanvas source(5, 5);
    for (int i = 0; i < 25; ++i) source.Pixels()[i] = uint8_t(i + 1);
    struct Case {
        int sx, sy, tx, ty;
    } cases[] = {{0, 0, -2, -1}, {0, 0, 3, 4}, {2, 3, 0, 0}, {-2, -1, 1, 1}, {0, 0, 7, 7}};
    for (const Case& c : cases) {
        VfxCanvas target(6, 6);
        VfxPaneRec into{target.window, 1, 0, 4, 5}; // columns 1..4 of the target
        VfxCopyPane(source.full, c.sx, c.sy, &into, c.tx, c.ty, -1);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                int px = x - 1 - c.tx + c.sx, py = y - c.ty + c.sy; // source pixel for it
                bool covered = x >= 1 && x <= 4 && px >= c.sx && py >= c.sy && px >= 0 && py >= 0 &&
                               px < 5 && py < 5;
                ASSERT_EQ(target.At(x, y), covered ? source.At(px, py) : 0)
                    << c.sx << "," << c.sy << " -> " << c.tx << "," << c.ty << " at " << x << ","
                    << y;
            }
        }
    }
}

TEST(VfxCopy, OverlappingCopyInOneWindowMovesTheOriginalPixels) {
    VfxCanvas canvas(8, 1);
    for (int x = 0; x < 8; ++x) canvas.Set(x, 0, uint8_t(x + 1));
    VfxPaneRec left{canvas.window, 0, 0, 5, 0};
    VfxCopyPane(&left, 0, 0, canvas.full, 2, 0, -1);
    EXPECT_EQ(canvas.Picture(), "ababcdef\n");
}

TEST(VfxPresent, UnlockWithShowPresentsThePixelsThroughThePalette) {
    headless::Reset();
    VfxCanvas canvas(4, 3);
    canvas.Set(1, 2, 7);
    const uint8_t red[3] = {200, 10, 20};
    VfxSetPaletteEntry(7, red, 0);
    VfxSetPaletteEntry(256, red, 0); // ignored
    EXPECT_EQ(VfxCurrentPalette()[21], 200);
    ASSERT_EQ(VfxLockWindow(canvas.window, 1), 1);
    EXPECT_EQ(VfxUnlockWindow(canvas.window, 0), 1);
    int w = 0, h = 0;
    EXPECT_TRUE(headless::LastFrame(&w, &h).empty());
    EXPECT_EQ(VfxUnlockWindow(canvas.window, 1), 1);
    const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
    ASSERT_EQ(w, 4);
    ASSERT_EQ(h, 3);
    EXPECT_EQ(frame, canvas.Copy());
    ASSERT_EQ(headless::LastPalette().size(), 768u);
    EXPECT_EQ(headless::LastPalette()[21], 200);
    EXPECT_EQ(headless::LastPalette()[23], 20);
    EXPECT_EQ(VfxSetDisplayMode(640, 480, 8, 1, 1), 1);
    EXPECT_EQ(VfxSetDisplayMode(640, 480, 16, 1, 1), 0);
}

} // namespace
