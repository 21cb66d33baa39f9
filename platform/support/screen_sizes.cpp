// setScreenSizes: the screen size that goes with each width the options program offers, 4:3
// throughout, and the desktop size for the desktop setting.
#include "platform/backend/backend.h"
#include "platform/support/support.h"

void setScreenSizes(int32_t& width, int32_t& height, int32_t& offsetX, int32_t& offsetY) {
    ScreenSizeRec size = SCREEN_SIZES[0];
    if (ScreenWidthAsksDesktop(width)) {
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
