// Pictures shown in the picture pane from .lbm files written by the kit's picture writer, their
// frame on the full-screen slot, and background shapes; missing files draw nothing, silently.
#include <gtest/gtest.h>

#include "frontend/type_panel_state.h"
#include "platform/vfx/ilbm_write.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "tests/shell/pane_fixture.h"

namespace {

// Draws one generated picture or shape file onto a page wiped to a known colour, then reads back
// the slot's rectangle and single pixels. The fixture writes picture 42 before a test opens its
// screen. Its colour depends on the column alone, so one pixel tells which column landed there and
// whether the picture was scaled. A page pixel that still has colour 3 was not drawn on.
class PanePicturesTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        // Picture 42: 200 x 120, colour 20 + column / 10, so its left edge and scale show.
        std::vector<uint8_t> pixels(200 * 120);
        for (int y = 0; y < 120; y++)
            for (int x = 0; x < 200; x++) pixels[y * 200 + x] = (uint8_t)(20 + x / 10);
        uint8_t palette[768] = {};
        WriteTestFile(root + "/game data/pictures/pm00042.lbm",
                      EncodeIlbmPbm(pixels.data(), 200, 120, palette));
    }
    static void ExpectPictureSlot(int x0, int y0, int x1, int y1) {
        const PaneRectRec& r = gPaneRects[PANE_SLOT_PICTURE];
        EXPECT_EQ(r.x0, x0);
        EXPECT_EQ(r.y0, y0);
        EXPECT_EQ(r.x1, x1);
        EXPECT_EQ(r.y1, y1);
    }
};

TEST_F(PanePicturesTest, PicturePanelsTakeTheirRectangleAndShowThePicture) {
    OpenScreen(640, 480);
    VfxWipePane(gDrawPane, 3);
    ShowPicturePanel(42, 100, 50);
    ExpectPictureSlot(100, 50, 260, 130);
    EXPECT_EQ(PagePixel(100, 50), 20);
    // Column 259 - 100 = 159 of the picture has colour 20 + 159 / 10 = 35, so the picture is cut
    // at 160 columns, not shrunk to fit.
    EXPECT_EQ(PagePixel(259, 129), 35);
    EXPECT_EQ(PagePixel(260, 60), 3) << "the pane clips the picture";
    EXPECT_EQ(PagePixel(120, 130), 3);

    gTypePictureX = 10, gTypePictureY = 300;
    ShowTypePicture(42);
    ExpectPictureSlot(10, 300, 170, 380);
    EXPECT_EQ(PagePixel(10, 300), 20);
    gTypePictureX = 240, gTypePictureY = 40;

    DrawUnitPicture(42, 300, 200);
    ExpectPictureSlot(300, 200, 480, 300);
    // This slot is 180 wide: column 479 - 300 = 179 gives 20 + 17 = 37.
    EXPECT_EQ(PagePixel(479, 299), 37);
    DrawUnitPicture(0, 0, 0);
    ExpectPictureSlot(300, 200, 480, 300);
}

TEST_F(PanePicturesTest, APictureInARectangleIsFramedOnTheCentredScreen) {
    OpenScreen(1024, 768);
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    VfxWipePane(gDrawPane, 3);
    // With x = -1 and no size the slot becomes 160 x 80 at 300, 160 of the centred screen: 192 +
    // 300 = 492, 144 + 160 = 304.
    ShowPictureInRect(42, -1, 0, 0, 0);
    ExpectPictureSlot(492, 304, 652, 384);
    EXPECT_EQ(PagePixel(493, 305), 20);
    // The frame also covers column x1 and row y1, one pixel past the slot's exclusive edges.
    for (auto [x, y] : {std::pair{492, 304}, {652, 304}, {492, 384}, {652, 384}, {570, 384}})
        EXPECT_EQ(PagePixel(x, y), 14) << x << ", " << y;
    EXPECT_EQ(PagePixel(653, 340), 3);

    VfxPane picture = gPanes[PANE_SLOT_PICTURE];
    ShowPictureInRect(0, 10, 10, 50, 50);
    ExpectPictureSlot(492, 304, 652, 384);
    EXPECT_EQ(gPanes[PANE_SLOT_PICTURE], picture) << "picture 0 leaves slot 6 alone";
}

TEST_F(PanePicturesTest, AMissingPictureEmptiesTheSlotWithoutAFrameOrAMessage) {
    OpenScreen(640, 480);
    VfxWipePane(gDrawPane, 3);
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    ShowPictureInRect(7, 200, 100, 300, 150);
    DrawBackgroundShape("biglcd9.shp");
    // Fetching the text ends the capture, so this comes before the checks, whose own failure
    // messages would otherwise be swallowed.
    const std::string said =
        ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "");
    EXPECT_TRUE(headless::MessageBoxLog().empty());
    EXPECT_TRUE(headless::Lines().empty()) << "nothing in the message pane either";
    ExpectPictureSlot(200, 100, 300, 150);
    EXPECT_EQ(PagePixel(200, 100), 3) << "no frame";
    EXPECT_EQ(PagePixel(0, 0), 3) << "no background";
}

TEST_F(PanePicturesTest, ABackgroundShapeFillsTheFullScreenSlotFromItsCorner) {
    WriteTestFile(root + "/game data/graphics/biglcd5.shp", BlockShapes({60, 61}, 30, 20));
    OpenScreen(1024, 768);
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    VfxWipePane(gDrawPane, 3);
    DrawBackgroundShape("BIGLCD5.Shp");
    EXPECT_EQ(PagePixel(192, 144), 60);
    // The block is 30 x 20, so its last pixel is 192 + 29, 144 + 19.
    EXPECT_EQ(PagePixel(221, 163), 60);
    EXPECT_EQ(PagePixel(222, 163), 3);
    EXPECT_EQ(PagePixel(191, 144), 3);
}

} // namespace
