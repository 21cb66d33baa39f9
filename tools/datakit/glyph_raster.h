// Glyphs rasterised with FreeType from the DejaVu fonts of the distribution: monochrome glyph
// sets in the game's font pixel values (the fonts and the captions the kit draws on shapes),
// and anti-aliased coverage for the title picture. Fonts are found at a fixed path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where Debian's fonts-dejavu-core puts its files.
constexpr const char* KIT_FONT_DIR = "/usr/share/fonts/truetype/dejavu/";

struct KitFontSpec {
    const char* file;   // in KIT_FONT_DIR, e.g. "DejaVuSans.ttf"
    int pixelSize;      // FreeType's pixel size (the em)
    bool shadow;        // a dark outline pixel below and right of every ink pixel
    int pixelWidth = 0; // the em's width when narrower than pixelSize (a condensed face); 0 same
};

struct KitGlyphRec {
    int advance = 0; // bitmap width and cursor step; 0 no glyph
    std::vector<uint8_t>
        pixels; // advance * height, FONT_PIXEL_INK, FONT_PIXEL_OUTLINE or background
};

struct KitGlyphSet {
    int height = 0;
    int background = 255;
    int ascent = 0; // baseline row from the top
    KitGlyphRec glyphs[256];
};

// The size and style of one of the game's fonts by its file name ("font1.dat"); the kit draws
// captions on shapes in the same glyphs the game uses. Unknown names give font1's.
KitFontSpec KitFontSpecOf(const char* fontFile);

// Rasterises character codes 32..126 and 160..255 (Latin-1) and the typographic marks of
// 128..159 (Windows-1252); false with a report when the font file is missing or unreadable.
bool RasteriseGlyphSet(const KitFontSpec& spec, KitGlyphSet* set);

// The font image of font_format.h.
std::vector<uint8_t> EncodeKitFont(const KitGlyphSet& set);

// Width of a string in the set.
int KitTextWidth(const KitGlyphSet& set, const std::string& text);

// Anti-aliased coverage (0..255) of a line of text, *w by *h, tight around the ink.
bool RasteriseGreyText(const char* file, int pixelSize, const std::string& text,
                       std::vector<uint8_t>* coverage, int* w, int* h);
