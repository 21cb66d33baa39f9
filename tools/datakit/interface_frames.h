// The frame tables of the seven interface shape files: which frame of which file is what, its
// size and its symbol. A button entry stands for its state frames (normal, mouse over, pressed,
// mouse over and pressed, and for five-state buttons the inactive label) from its frame on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/datakit/glyph_raster.h"

enum KitSymbol {
    SYM_NONE,     // a plain face; the game draws the caption
    SYM_ARROW_UP, // arrows in the eight directions
    SYM_ARROW_UP_RIGHT,
    SYM_ARROW_RIGHT,
    SYM_ARROW_DOWN_RIGHT,
    SYM_ARROW_DOWN,
    SYM_ARROW_DOWN_LEFT,
    SYM_ARROW_LEFT,
    SYM_ARROW_UP_LEFT,
    SYM_MINE_ADD,
    SYM_MINE_REMOVE,
    SYM_TEETH_ADD,
    SYM_TEETH_REMOVE,
    SYM_TRENCH_ADD,
    SYM_TRENCH_REMOVE,
    SYM_WIRE_ADD,
    SYM_WIRE_REMOVE,
    SYM_WAYPOINTS_CLEAR,
    SYM_SHIFT_FIRE,
    SYM_CLUSTER,
    SYM_PLAY,
    SYM_STOP,
    SYM_LOUDER,
    SYM_QUIETER,
    SYM_PAGE_LABEL,  // a small plate with the caption
    SYM_BADGE_GREEN, // grade badges, one to four chevrons
    SYM_BADGE_AVERAGE,
    SYM_BADGE_VETERAN,
    SYM_BADGE_ELITE,
    SYM_KILLS_HUNDRED,
    SYM_KILLS_TEN,
    SYM_KILLS_ONE,
    SYM_BATTLE_SCREEN, // 640 by 480 backdrops
    SYM_PANEL_SCREEN,
    SYM_CURSOR_ARROW, // the cursor pictures, origin at the hot spot
    SYM_CURSOR_GUNSIGHT,
    SYM_CURSOR_HOURGLASS,
    SYM_PLATE, // a small empty plate
};

struct KitFrameRec {
    int frame;
    int states; // 1 a single picture, 4 or 5 a button with its state frames
    int width;
    int height;
    KitSymbol symbol;
    const char* caption; // SYM_PAGE_LABEL only
};

struct KitShapeFileRec {
    const char* name; // in "game data/graphics/"
    int frameCount;
    // Frames no row names are plain buttons of this size, cycling through the states.
    int fillWidth;
    int fillHeight;
    int fillStates;
    const KitFrameRec* frames;
    size_t rows;
};

extern const KitShapeFileRec kInterfaceShapeFiles[7];

// Frame f of a file drawn from its table (interface_shapes.cpp), encoded as one shape; the other
// shape files of buttons (battle.shp) draw their button frames with it.
std::vector<uint8_t> DrawInterfaceFrame(const KitShapeFileRec& file, int f,
                                        const KitGlyphSet& font);
