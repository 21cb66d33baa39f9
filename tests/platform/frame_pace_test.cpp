// Presents at the display's pace: frames asked for within one display frame go out as one, and
// always before a sleep, a wait, a message box or a test's look; a test's script sees every frame.
// The present's copy of the drawing page takes only what was drawn since the last copy, and gives
// the same page as a whole copy over random frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless.h"
#include "platform/sal/sal.h"
#include "platform/vfx/shape_file.h"
#include "platform/win32/win32.h"
#include "tests/platform/vfx_test_fixture.h"

namespace {

class FramePace : public testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        base = backend::PresentCount();
    }
    void TearDown() override { headless::Reset(); }

    // The drawing page wiped to colour and shown as the game shows it: copied whole onto the
    // display page, which is presented.
    void Show(uint8_t colour) {
        VfxWipePane(drawing.full, colour);
        VfxCopyPane(drawing.full, 0, 0, page.full, 0, 0, -1);
        VfxUnlockWindow(page.window, 1);
    }
    // Frames that went out since the test began.
    uint64_t Sent() const { return backend::PresentCount() - base; }
    // The colour of the frame that went out last; 0 while one waits (looking would send it).
    static int LastShown() {
        return backend::PresentPending() ? 0 : headless::LastFrame(nullptr, nullptr)[0];
    }
    // The virtual clock moved on by ms without sleeping (each read is a millisecond).
    static void Pass(int ms) {
        for (int i = 0; i < ms; ++i) backend::TicksMs();
    }

    VfxCanvas page{8, 4}, drawing{8, 4};
    uint64_t base = 0;
};

TEST_F(FramePace, FramesOfOneDisplayFrameGoOutAsTheLastOfThem) {
    Show(1); // the first frame goes out at once
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(LastShown(), 1);
    Show(2);
    Show(3);
    SalPumpMessages(); // the display's next frame is not due yet
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(backend::PresentPending());
    Pass(15); // 16 ms on (the pump reads the clock too): still within the display frame
    SalPumpMessages();
    EXPECT_EQ(Sent(), 1u);
    Pass(1); // a 60th of a second later the pump sends the last one asked for
    SalPumpMessages();
    EXPECT_EQ(Sent(), 2u);
    EXPECT_EQ(LastShown(), 3);
    Show(4); // and the next one waits again
    EXPECT_EQ(Sent(), 2u);
    Pass(17);
    Show(5); // due: it goes out at once, in place of the one waiting
    EXPECT_EQ(Sent(), 3u);
    EXPECT_EQ(LastShown(), 5);
}

TEST_F(FramePace, AFrameThatCannotBeShownIsNeitherSentNorKept) {
    Show(1);
    const uint8_t pixels[32] = {}, palette[768] = {};
    backend::RequestPresent(nullptr, 8, 4, 8, palette);
    backend::RequestPresent(pixels, 8, 4, 8, nullptr);
    backend::RequestPresent(pixels, 0, 4, 8, palette);
    backend::RequestPresent(pixels, 8, 0, 8, palette);
    backend::RequestPresent(pixels, 8, 4, 7, palette);
    EXPECT_FALSE(backend::PresentPending());
    backend::FlushPresent();
    EXPECT_EQ(Sent(), 1u);
    backend::RequestPresent(pixels, 1, 1, 1, palette); // the smallest frame is one
    EXPECT_TRUE(backend::PresentPending());
    backend::FlushPresent();
    EXPECT_EQ(Sent(), 2u);
}

TEST_F(FramePace, AWaitingFrameGoesOutBeforeTheProgramWaitsOrIsLookedAt) {
    struct Case {
        const char* what;
        void (*act)();
    } cases[] = {
        {"sleep", [] { backend::Sleep(1); }},
        {"a wait", [] { const SalWait wait; }},
        {"a message box", [] { MessageBoxA(nullptr, "text", "caption", 0); }},
        {"a look at the frame", [] { headless::LastFrame(nullptr, nullptr); }},
        {"a picture of the frame", [] { headless::WriteLastFramePng("/nonexistent/x.png"); }},
    };
    uint8_t colour = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pass(17);
        Show(colour); // goes out
        Show(uint8_t(colour + 1));
        ASSERT_TRUE(backend::PresentPending());
        const uint64_t sent = Sent();
        c.act();
        EXPECT_EQ(Sent(), sent + 1);
        EXPECT_EQ(LastShown(), colour + 1);
        colour = uint8_t(colour + 2);
    }
}

TEST_F(FramePace, DrawingOnTheShownWindowSendsItsFrameFirstAndAWholePageCopyReplacesIt) {
    Show(1);
    Show(2);
    VfxWipePane(drawing.full, 7);
    VfxCopyPane(drawing.full, 0, 0, page.full, 0, 0, -1); // the next frame, put in whole
    EXPECT_EQ(Sent(), 1u);
    VfxUnlockWindow(page.window, 1);
    VfxWritePixel(page.full, 0, 0, 9); // drawn on while frame 7 waits: 7 goes out first
    EXPECT_EQ(Sent(), 2u);
    EXPECT_EQ(LastShown(), 7);
    VfxUnlockWindow(page.window, 1);
    VfxDestroyWindow(page.window); // nor does a window go with its frame unshown
    EXPECT_EQ(Sent(), 3u);
    EXPECT_EQ(LastShown(), 9);
    page.window = 0;
}

TEST_F(FramePace, WhileAScriptRunsOrAFrameHookWatchesEveryFrameGoesOut) {
    headless::WaitPresents(1000); // a test's steps: the harness counts the frames
    Show(1);
    Show(2);
    EXPECT_EQ(Sent(), 2u);
    headless::Reset();
    base = backend::PresentCount();
    headless::SetFrameHook([] {});
    Show(3);
    Show(4);
    EXPECT_EQ(Sent(), 2u);
}

// The page's pixels read through the library (asking for the pixels themselves would mark the
// whole page drawn on).
std::vector<uint8_t> ReadPage(VfxPane pane, int width, int height) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(uint8_t(VfxReadPixel(pane, x, y)));
    return pixels;
}

// Random drawing on a page, copied whole onto a display page after every frame: the display page
// must equal the drawing page, pixels and owners, whatever was drawn where, also when the display
// page was drawn on itself or another page took the copy in between.
TEST(FrameCopy, TheDisplayPageEqualsTheDrawingPageAfterEveryFrame) {
    headless::Reset();
    constexpr int W = 61, H = 37;
    VfxCanvas drawing(W, H), display(W, H), other(W, H), art(5, 4);
    VfxCanvas narrow(W - 1, H), low(W, H - 1); // pages a pixel smaller
    for (int i = 0; i < 20; ++i) art.Set(i % 5, i / 5, uint8_t(i % 3 == 0 ? 255 : 30 + i));
    int bytes = VfxMakeShapeFromPane(art.full, 255, 2, 1, nullptr);
    std::vector<uint8_t> shape(static_cast<size_t>(bytes));
    VfxMakeShapeFromPane(art.full, 255, 2, 1, shape.data());
    VfxImage table(BuildShapeTable({shape}));
    std::mt19937 random(42);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int frame = 0; frame < 1500; ++frame) {
        const int ops = pick(0, 4);
        for (int k = 0; k < ops; ++k) {
            VfxSetDrawOwner(uint32_t(pick(1, 1000)));
            const int x0 = pick(-10, W + 5), y0 = pick(-10, H + 5);
            VfxPaneRec pane{drawing.window, x0, y0, x0 + pick(0, 20), y0 + pick(0, 12)};
            const uint8_t colour = uint8_t(pick(0, 253)); // 254 marks what a copy leaves
            switch (pick(0, 7)) {
            case 0:
                VfxWipePane(&pane, colour);
                break;
            case 1:
                VfxWritePixel(&pane, pick(-2, 22), pick(-2, 14), colour);
                break;
            case 2:
                VfxDrawLine(&pane, pick(-5, 25), pick(-5, 15), pick(-5, 25), pick(-5, 15), 0,
                            colour);
                break;
            case 3:
                VfxDrawShape(&pane, table.data(), 0, pick(-4, 24), pick(-4, 16));
                break;
            case 4:
                VfxDrawEllipse(&pane, pick(0, 20), pick(0, 12), pick(1, 9), pick(1, 6), colour);
                break;
            case 5:
                drawing.Pixels()[pick(0, W * H - 1)] = uint8_t(pick(0, 1) ? colour : 255);
                break;
            case 6:
                VfxClaimPaneArea(&pane, 0, 0, pick(1, 9), pick(1, 9));
                break;
            default:
                VfxCopyPane(art.full, 0, 0, &pane, pick(-3, 5), pick(-3, 5), 255);
                break;
            }
        }
        if (pick(0, 9) == 0) VfxWritePixel(display.full, pick(0, W - 1), pick(0, H - 1), 3);
        if (pick(0, 3) == 0) {
            // A copy of another kind onto the display page, each a step from the present's own:
            // shifted, from or onto part of a page, with a transparent colour, or from another
            // page. It must copy as any pane copy does.
            const int kind = pick(0, 7);
            const VfxCanvas& from = kind == 5   ? other
                                    : kind == 6 ? narrow
                                    : kind == 7 ? low
                                                : drawing;
            const int SW = from.width, SH = from.height;
            // cut: the source's right, bottom, left and top edges in, then the target's.
            int shift[4] = {0, 0, 0, 0}, cut[8] = {0, 0, 0, 0, 0, 0, 0, 0}, transparent = -1;
            const std::vector<uint8_t> source = ReadPage(from.full, SW, SH);
            switch (kind) {
            case 0:
                shift[pick(0, 3)] = 1;
                break;
            case 1:
                cut[pick(0, 7)] = 1;
                break;
            case 2:
                transparent = pick(0, 1) ? 255 : source[size_t(pick(0, SW * SH - 1))];
                break;
            default:
                break;
            }
            // What the copy leaves of the display page shows: wiped to a colour no page has.
            VfxWipePane(display.full, 254);
            const int sx = shift[0], sy = shift[1], tx = shift[2], ty = shift[3];
            VfxPaneRec sourcePart{from.window, cut[2], cut[3], SW - 1 - cut[0], SH - 1 - cut[1]};
            VfxPaneRec targetPart{display.window, cut[6], cut[7], W - 1 - cut[4], H - 1 - cut[5]};
            std::vector<uint8_t> want(size_t(W * H), 254);
            const int fromX = sourcePart.left + sx, fromY = sourcePart.top + sy;
            const int toX = targetPart.left + tx, toY = targetPart.top + ty;
            const int w = std::min(sourcePart.right + 1 - fromX, targetPart.right + 1 - toX);
            const int h = std::min(sourcePart.bottom + 1 - fromY, targetPart.bottom + 1 - toY);
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    const uint8_t v = source[size_t((fromY + j) * SW + fromX + i)];
                    if (v != transparent) want[size_t((toY + j) * W + toX + i)] = v;
                }
            VfxCopyPane(&sourcePart, sx, sy, &targetPart, tx, ty, transparent);
            ASSERT_EQ(ReadPage(display.full, W, H), want)
                << "frame " << frame << " shift " << sx << "," << sy << "," << tx << "," << ty
                << " cut " << cut[0] << cut[1] << cut[2] << cut[3] << cut[4] << cut[5] << cut[6]
                << cut[7] << " transparent " << transparent;
        }
        if (pick(0, 14) == 0) VfxCopyPane(drawing.full, 0, 0, other.full, 0, 0, -1);
        VfxSetDrawOwner(0);
        VfxCopyPane(drawing.full, 0, 0, display.full, 0, 0, -1);
        ASSERT_EQ(ReadPage(display.full, W, H), ReadPage(drawing.full, W, H)) << "frame " << frame;
        int w = 0, h = 0;
        VfxUnlockWindow(drawing.window, 1);
        const uint32_t* owners = VfxPresentedOwners(&w, &h);
        ASSERT_NE(owners, nullptr);
        const std::vector<uint32_t> drawn(owners, owners + W * H);
        VfxUnlockWindow(display.window, 1);
        owners = VfxPresentedOwners(&w, &h);
        ASSERT_EQ(std::vector<uint32_t>(owners, owners + W * H), drawn) << "frame " << frame;
    }
    headless::Reset();
}

} // namespace
