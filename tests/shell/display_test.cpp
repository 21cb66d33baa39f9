// The display mode and the surfaces it recreates, the presentation of the drawing page, and
// palette cycling driven by timer 1, on the headless backend.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/vfx/vfx.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/startup_timers.h"
#include "tests/fixtures/display.h"

namespace {

// Each test here changes global display and palette state, so the fixture copies the cycle ranges
// before a test and puts them, the timer, the cycling flag and the surfaces back after it.
class DisplayTest : public HeadlessWindowTest {
protected:
    void SetUp() override {
        HeadlessWindowTest::SetUp();
        std::memcpy(savedRanges, gCycleRanges, sizeof savedRanges);
        // Phases start at zero so that the number of ticks before a colour moves does not depend
        // on an earlier test.
        for (PaletteCycleRec& r : gCycleRanges) r.phase = 0;
    }
    void TearDown() override {
        std::memcpy(gCycleRanges, savedRanges, sizeof savedRanges);
        StopPaletteTimer();
        gPaletteCycling = 0;
        ReleaseScreenSurfaces();
        LaunchInFullScreen = 0;
        HeadlessWindowTest::TearDown();
    }
    PaletteCycleRec savedRanges[CYCLE_RANGE_COUNT];
};

TEST_F(DisplayTest, TheDisplayModeFollowsTheSettingAndRenewsEverySurface) {
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    ASSERT_EQ(SetDisplayMode(1), 1);
    int width = 0, height = 0;
    bool fullscreen = false;
    std::string title;
    ASSERT_TRUE(headless::WindowState(&width, &height, &fullscreen, &title));
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(LaunchInFullScreen, 1);
    // The window is compared with the screen size globals, not with the requested 640 x 480, so
    // the two must agree whatever size was set.
    EXPECT_EQ(width, gScreenWidth);
    EXPECT_EQ(height, gScreenHeight);

    ASSERT_EQ(SetDisplayMode(0), 1);
    ASSERT_TRUE(headless::WindowState(&width, &height, &fullscreen, &title));
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(LaunchInFullScreen, 0);
    EXPECT_NE(gDrawWindow, 0);
    EXPECT_NE(gDisplayWindow, 0);
    EXPECT_NE(gOverviewPane, nullptr);
    for (int slot = 0; slot < 8; slot++) EXPECT_NE(gPanes[slot], nullptr) << slot;
    for (const VfxPaneRec& clip : gPaneClips)
        EXPECT_EQ(clip.window, gDrawWindow) << "clip records name the new drawing window";
}

TEST_F(DisplayTest, PresentScreenShowsTheDrawingPage) {
    ASSERT_EQ(SetDisplayMode(0), 1);
    int w = 0, h = 0;
    VfxWritePixel(gDrawPane, 10, 20, 77);
    PresentScreen();
    // The frame is one byte per pixel, row after row: x 10, y 20 is at 20 * w + 10, which is 12810
    // for a width of 640.
    const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
    ASSERT_EQ(w, gScreenWidth);
    ASSERT_EQ((size_t)w * h, frame.size());
    EXPECT_EQ(frame[20 * w + 10], 77);
    EXPECT_EQ(frame[20 * w + 11], 0);
}

TEST_F(DisplayTest, TimerOneCyclesThePaletteWhileCyclingIsOn) {
    // All three components of an entry equal its index, so one byte tells which colour sits there:
    // bytes 723 to 725 divided by 3 give 241.
    for (int i = 0; i < 768; i++) gGamePalette[i] = (uint8_t)(i / 3);
    UploadPalette();
    ASSERT_TRUE(StartPaletteTimer());
    EXPECT_TRUE(StartPaletteTimer()) << "a running timer is not made twice";
    Sleep(1001);
    SalPumpMessages();
    EXPECT_EQ(VfxCurrentPalette()[241 * 3], 241) << "cycling is off";
    StartPaletteCycling();
    for (int tick = 0; tick < 2; tick++) {
        Sleep(1001);
        SalPumpMessages();
    }
    // Two rounds move the colours by one place: entry 241 now holds the value first given to entry
    // 240.
    EXPECT_EQ(VfxCurrentPalette()[241 * 3], 240);
    StopPaletteTimer();
    EXPECT_EQ(gPaletteTimer, 0u);
    // The test has not switched cycling off, so the stopped timer must be what keeps the palette
    // still.
    Sleep(5000);
    SalPumpMessages();
    EXPECT_EQ(VfxCurrentPalette()[241 * 3], 240) << "no tick after the timer stopped";
}

} // namespace
