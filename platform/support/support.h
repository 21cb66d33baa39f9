// The support library: the screen sizes the options program offers and its one operation, the
// screen size and the offsets of the 640 x 480 layout for a stored ScreenWidth setting.
#pragma once

#include <cstdint>

struct ScreenSizeRec {
    int32_t width, height;
};

// The sizes a stored width names, 4:3 throughout; the first is the size of the 640 x 480 design
// and stands for every width not in the list.
inline constexpr ScreenSizeRec SCREEN_SIZES[] = {
    {640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1600, 1200},
};
// A stored width above this asks for the desktop size.
constexpr int32_t SCREEN_WIDTH_DESKTOP_ABOVE = 9000;
constexpr bool ScreenWidthAsksDesktop(int32_t screenWidth) {
    return screenWidth > SCREEN_WIDTH_DESKTOP_ABOVE;
}

// On entry width holds the stored width. On return width and height are the screen size and
// offsetX/offsetY how far it exceeds 640 x 480.
void setScreenSizes(int32_t& width, int32_t& height, int32_t& offsetX, int32_t& offsetY);
