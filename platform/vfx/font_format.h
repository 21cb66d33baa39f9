// The font image the drawing library reads (VfxDrawGlyph, VfxGlyphWidth) and the data kit writes:
// a fixed header with the glyph height and background index the game reads itself, a table of
// 256 glyphs, then the glyph bitmaps. All fields little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

// Pixel values of a glyph bitmap before the colour table: ink, dark outline; empty pixels hold
// the font's background index (which the game's colour tables turn into 255, not drawn).
constexpr uint8_t FONT_PIXEL_INK = 9;
constexpr uint8_t FONT_PIXEL_OUTLINE = 0;

constexpr char FONT_MAGIC[4] = {'K', 'F', 'N', 'T'};
constexpr int FONT_GLYPHS = 256;
// Fonts are at most this tall and their glyphs this wide; anything bigger is a damaged header.
constexpr int FONT_MAX_HEIGHT = 1024;
constexpr uint32_t FONT_MAX_ADVANCE = 1024;

// One glyph: its bitmap is `advance` pixels wide and the font's height tall, row after row, one
// byte a pixel, at `offset` bytes from the start of the image. Advance 0 means no glyph (nothing
// drawn, the cursor does not move); offset is then ignored.
struct FontGlyphRec {
    uint32_t advance;
    uint32_t offset;
};
static_assert(sizeof(FontGlyphRec) == 8);

struct FontHeaderRec {
    char magic[4];       // FONT_MAGIC
    uint32_t imageBytes; // size of the whole image, header included
    int32_t height;      // bytes 8..11: glyph height in pixels
    int32_t background;  // bytes 12..15: pixel value of empty glyph pixels
    FontGlyphRec glyphs[FONT_GLYPHS];
};
static_assert(sizeof(FontHeaderRec) == 16 + 8 * FONT_GLYPHS);
static_assert(offsetof(FontHeaderRec, height) == 8);
static_assert(offsetof(FontHeaderRec, background) == 12);
static_assert(offsetof(FontHeaderRec, glyphs) == 16);

// The first glyph bitmap starts right after the header.
constexpr size_t FONT_HEADER_BYTES = sizeof(FontHeaderRec);
