// The palette indices the game draws with, by name. The data kit's palette (tools/datakit) gives
// each of them its colour from this header, so the game and the palette it loads mean the same
// colour by one name; indices not named here are the kit's own (terrain, units, flags).
#pragma once

constexpr int PALETTE_BLACK = 0;

// 1..9: a ramp of greys, darkest first; button bevels are drawn in them.
constexpr int PALETTE_GREY_1 = 1;
constexpr int PALETTE_GREY_2 = 2;
constexpr int PALETTE_GREY_3 = 3;
constexpr int PALETTE_GREY_4 = 4;
constexpr int PALETTE_GREY_5 = 5;
constexpr int PALETTE_GREY_6 = 6;
constexpr int PALETTE_GREY_7 = 7;
constexpr int PALETTE_GREY_8 = 8;
constexpr int PALETTE_GREY_9 = 9;

// The interface's text colours: the inks of the six colour tables at start-up, and the colours
// screens switch to for titles and messages.
constexpr int PALETTE_TEXT = 10;        // ordinary text
constexpr int PALETTE_HEADING = 11;     // headings, panel texts
constexpr int PALETTE_PROMPT_BACK = 12; // behind a prompt's input
constexpr int PALETTE_HEADING_2 = 13;   // second headings; labels in winter
constexpr int PALETTE_ALERT = 14;       // combat messages, titles, picture frames
constexpr int PALETTE_FRAME = 15;       // frames, hex lines, boxes behind texts

// 16..127 are drawn through the mark table as their marked (dimmed) twins 112 higher.
constexpr int PALETTE_MARK_FIRST = 16;
constexpr int PALETTE_MARK_LAST = 127;
constexpr int PALETTE_MARK_OFFSET = 112;

constexpr int PALETTE_DARK_GREEN = 40;
constexpr int PALETTE_DARK_SAND = 58;
constexpr int PALETTE_SHADOW = 83; // every colour of a shadow
constexpr int PALETTE_LIGHT_BLUE = 99;

// Colour-cycling ramps ("game data/cycle.dat" lists them): text drawn in them shimmers.
constexpr int PALETTE_WATER = 112;   // 112..116
constexpr int PALETTE_SPARKLE = 117; // 117..119
constexpr int PALETTE_SPARKLE_BLUE = 118;
constexpr int PALETTE_DEEP_WATER = 120; // 120..127
constexpr int PALETTE_DEEP_BLUE = 125;
constexpr int PALETTE_FIRE = 240; // 240..243, then flames 244..249 and embers 250..255

// The transparent key of shapes and glyphs: never a drawn colour.
constexpr int PALETTE_TRANSPARENT = 255;
