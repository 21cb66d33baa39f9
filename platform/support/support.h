// The support library's one operation: the screen size and the offsets of the 640 x 480 layout
// for a stored ScreenWidth setting.
#pragma once

#include <cstdint>

// On entry width holds the stored width. On return width and height are the screen size and
// offsetX/offsetY how far it exceeds 640 x 480. A stored width above 9000 means the desktop size.
void setScreenSizes(int32_t& width, int32_t& height, int32_t& offsetX, int32_t& offsetY);
