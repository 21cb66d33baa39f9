// The screen size, the rows of the 640 x 480 design laid out on a larger screen, and the drawing
// surfaces: the drawing page every screen draws on, the display page shown, and the overview map.
#pragma once

#include <cstdint>

#include "platform/vfx/vfx.h"

struct LayoutRectRec {
    int32_t x0, y0, x1, y1; // x1 and y1 exclusive
};
constexpr int LAYOUT_ROW_COUNT = 7;

extern int32_t gScreenWidth, gScreenHeight;       // 640 x 480 before the settings are read
extern int32_t gRequestedWidth, gRequestedHeight; // what setScreenSizes gave (or the desktop)
extern int32_t gLayoutOffsetX, gLayoutOffsetY;    // how far the screen exceeds 640 x 480
extern int16_t gDesktopMode;                      // 2 when ScreenWidth asks for the desktop
extern int32_t gDesktopWidth, gDesktopHeight;     // -1 outside desktop mode
extern int32_t gFullScreenClientWidth, gFullScreenClientHeight, gFrameWidth;
extern LayoutRectRec gLayoutRects[LAYOUT_ROW_COUNT];

extern VfxWindow gDrawWindow, gDisplayWindow, gOverviewWindow;
extern VfxPane gDrawPane, gDisplayPane, gOverviewPane;

void ComputeScreenLayout(uint8_t unused);
void CreateScreenSurfaces();
void ReleaseScreenSurfaces();
