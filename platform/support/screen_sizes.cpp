// setScreenSizes: the screen size that goes with each width the options program offers, 4:3
// throughout, and the desktop size for the desktop setting.
#include "platform/backend/backend.h"
#include "platform/support/support.h"

namespace {

struct ScreenSizeRec {
    int32_t width, height;
};

constexpr ScreenSizeRec SCREEN_SIZES[] = {
    {640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1600, 1200},
};

constexpr int32_t DESKTOP_WIDTH_SETTING = 9000; // stored widths above it ask for the desktop

} // namespace

void setScreenSizes(int32_t& width, int32_t& height, int32_t& offsetX, int32_t& offsetY) {
    ScreenSizeRec size = SCREEN_SIZES[0];
    if (width > DESKTOP_WIDTH_SETTING) {
        int desktopWidth = 0, desktopHeight = 0;
        backend::DesktopSize(&desktopWidth, &desktopHeight);
        if (desktopWidth > 0 && desktopHeight > 0) size = {desktopWidth, desktopHeight};
    } else {
        for (const ScreenSizeRec& row : SCREEN_SIZES)
            if (row.width == width) size = row;
    }
    width = size.width;
    height = size.height;
    offsetX = size.width - SCREEN_SIZES[0].width;
    offsetY = size.height - SCREEN_SIZES[0].height;
}
