// The screen size, the layout of the 640 x 480 design on a larger screen, and the drawing
// surfaces: the drawing page every screen draws on, the display page shown, and the overview map.
#include "shell/startup_layout.h"

#include <initializer_list>

#include "platform/support/support.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/startup_settings.h"

// Settles the screen size, stretches the 640 x 480 design over it and builds matching pages and
// panes. ComputeScreenLayout derives the size and the two offsets, and the layout rows depend on
// the offsets alone, so a change of size has to change them too. CreateScreenSurfaces reads that
// size and those rows and has to run afterwards.
int32_t gScreenWidth = 640, gScreenHeight = 480;
int32_t gRequestedWidth = 640, gRequestedHeight = 480;
int32_t gLayoutOffsetX = 0, gLayoutOffsetY = 0;
int16_t gDesktopMode = 0;
int32_t gDesktopWidth = -1, gDesktopHeight = -1;
int32_t gFullScreenClientWidth = 0, gFullScreenClientHeight = 0, gFrameWidth = 0;
LayoutRectRec gLayoutRects[LAYOUT_ROW_COUNT];

VfxWindow gDrawWindow = 0, gDisplayWindow = 0, gOverviewWindow = 0;
VfxPane gDrawPane = nullptr, gDisplayPane = nullptr, gOverviewPane = nullptr;

// Layout row of each of the pane slots 0..7 (slot 6, the picture pane, takes none).
static constexpr int kSlotRow[8] = {0, 1, 2, 3, 4, 5, -1, 6};

// Edges that carry X or Y move with the screen's right or bottom edge; the others stay put. At
// 1024 x 768, X is 384, so row 1 runs from 918 to 1024, still 106 wide, while row 0 widens from
// 534 to 918.
static void FillLayoutRects() {
    const int32_t X = gLayoutOffsetX, Y = gLayoutOffsetY;
    gLayoutRects[0] = {0, 18, X + 534, Y + 438};
    gLayoutRects[1] = {X + 534, 0, X + 640, Y + 480};
    gLayoutRects[2] = {X + 300, 18, X + 532, Y + 438};
    gLayoutRects[3] = {0, Y + 438, X + 534, Y + 480};
    gLayoutRects[4] = {1, 2, X + 534, 16};
    gLayoutRects[5] = {0, 0, X + 640, Y + 480};
    gLayoutRects[6] = {X + 538, Y + 399, X + 638, Y + 479};
}

void ComputeScreenLayout(uint8_t) {
    gScreenWidth = gRequestedWidth;
    gScreenHeight = gRequestedHeight;
    setScreenSizes(gScreenWidth, gScreenHeight, gLayoutOffsetX, gLayoutOffsetY);
    // Desktop mode replaces the sizes and offsets set above: 1920 x 1080 gives offsets 1280 and
    // 600.
    if (gDesktopMode) {
        gRequestedWidth = gScreenWidth = gDesktopWidth;
        gRequestedHeight = gScreenHeight = gDesktopHeight;
        if (!LaunchInFullScreen && gDesktopWidth == 1366) gScreenWidth = 1360;
        gLayoutOffsetX = gScreenWidth - 640;
        gLayoutOffsetY = gScreenHeight - 480;
    }
    // In a window, a size that reaches the client area is cut and its offset shrinks with it:
    // height 1080 in a client height of 1040 turns offset 600 into 560. A client size of 0 sets no
    // limit.
    if (!LaunchInFullScreen) {
        if (gFullScreenClientWidth > 0 && gScreenWidth >= gFullScreenClientWidth) {
            gScreenWidth = gFullScreenClientWidth - 2 * gFrameWidth;
            gLayoutOffsetX -= gRequestedWidth - gScreenWidth;
        }
        if (gFullScreenClientHeight > 0 && gScreenHeight >= gFullScreenClientHeight) {
            gScreenHeight = gFullScreenClientHeight;
            gLayoutOffsetY -= gRequestedHeight - gScreenHeight;
        }
    }
    FillLayoutRects();
    InitMapPaneRects();
    // Slot 6 is left out, since its row of -1 would index before gLayoutRects.
    for (int slot : {5, 4, 3, 2, 1, 7}) {
        const LayoutRectRec& r = gLayoutRects[kSlotRow[slot]];
        SetPaneSlotRect(slot, r.x0, r.y0, r.x1, r.y1);
    }
}

void ReleaseScreenSurfaces() {
    // Panes go before the windows they belong to, and cleared handles make a repeated call
    // harmless.
    for (VfxPane& pane : gPanes)
        if (pane) {
            VfxDestroyPane(pane);
            pane = nullptr;
        }
    for (VfxPane* pane : {&gOverviewPane, &gDrawPane, &gDisplayPane})
        if (*pane) {
            VfxDestroyPane(*pane);
            *pane = nullptr;
        }
    for (VfxWindow* window : {&gOverviewWindow, &gDrawWindow, &gDisplayWindow})
        if (*window) {
            VfxDestroyWindow(*window);
            *window = 0;
        }
}

void CreateScreenSurfaces() {
    const int w = gScreenWidth, h = gScreenHeight;
    ReleaseScreenSurfaces();
    gDrawWindow = VfxCreateWindow(w, h);
    gDrawPane = VfxCreatePane(gDrawWindow, 0, 0, w, h);
    VfxPrepareWindow(gDrawWindow, 0, -1);
    VfxWipePane(gDrawPane, 0x40000000);
    gDisplayWindow = VfxCreateWindow(w, h);
    gDisplayPane = VfxCreatePane(gDisplayWindow, 0, 0, w, h);
    gOverviewWindow = VfxCreateWindow(w, h);
    gOverviewPane = VfxCreatePane(gOverviewWindow, 0, 0, 160, 200);
    // The release above emptied the slots, so all eight are set again.
    for (int slot = 0; slot < 8; slot++) {
        int row = kSlotRow[slot];
        if (row >= 0) {
            const LayoutRectRec& r = gLayoutRects[row];
            SetPaneSlotRect(slot, r.x0, r.y0, r.x1, r.y1);
        } else {
            SetPaneSlotRect(slot, 0, 0, 64, 480);
        }
    }
    // The clip records name the drawing window, which is a new one now.
    for (VfxPaneRec& clip : gPaneClips) clip.window = gDrawWindow;
}
