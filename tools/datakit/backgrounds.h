// The screens' console pictures: a 640 x 480 bevelled console with the top text line's well and
// dark display wells where the screens print, in the layouts the screens need; and the plate
// texture that the game tiles over the whole page first.
#pragma once

#include "tools/datakit/kit_draw.h"

// A display well: its rectangle (right and bottom exclusive).
struct KitWellRec {
    int x0, y0, x1, y1;
};

// The console over the whole canvas with the given wells sunk into it.
void DrawConsoleScreen(const KitCanvas& c, const KitWellRec* wells, int count);
// A dark sunken well, the display surface every screen prints light text on.
void DrawDisplayWell(const KitCanvas& c, const KitWellRec& well);
