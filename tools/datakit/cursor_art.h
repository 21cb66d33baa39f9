// The pictures of the mouse cursors and the window icon as 32 by 32 palette-index bitmaps
// (255 transparent) with a hot spot: the cursor files and the frames of "mouse.shp" are both
// made from them, so the two always agree.
#pragma once

#include <cstdint>

constexpr int KIT_CURSOR_SIDE = 32;

struct KitCursorArtRec {
    uint8_t px[KIT_CURSOR_SIDE * KIT_CURSOR_SIDE];
    int hotX;
    int hotY;
};

KitCursorArtRec MakeArrowArt();
KitCursorArtRec MakeGunsightArt();
KitCursorArtRec MakeHourglassArt();
KitCursorArtRec MakeIconArt();
