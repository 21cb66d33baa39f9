// The eight fonts of "game data/fonts/", rasterised from DejaVu at sizes that suit the 640 by
// 480 screen: small labels, the map's unit labels, the text font and its large form, headings
// and the quote fonts of the end screens. The text font and its large form are condensed to four
// fifths of their width: the screens place their labels and figures for glyphs that narrow.
#include <string>

#include "tools/datakit/glyph_raster.h"
#include "tools/datakit/products.h"

struct KitFontFileRec {
    const char* name;
    KitFontSpec spec;
};

static constexpr KitFontFileRec kFonts[] = {
    {"font1.dat", {"DejaVuSans.ttf", 8, true, 6}},        // small labels and button captions
    {"font2.dat", {"DejaVuSans-Bold.ttf", 7, true}},      // unit labels on the map and lists
    {"qvfont1.dat", {"DejaVuSans-Bold.ttf", 11, true}},   // headings and big captions
    {"qvfont4.dat", {"DejaVuSans.ttf", 10, true, 7}},     // the text font
    {"qvfont6.dat", {"DejaVuSansMono.ttf", 10, true, 8}}, // tables of figures
    {"qvfont7.dat", {"DejaVuSerif.ttf", 12, true}},       // quotations
    {"qvfont8.dat", {"DejaVuSerif-Bold.ttf", 13, true}},  // their sources
    {"qvfont9.dat", {"DejaVuSans.ttf", 13, true, 11}},    // the large text font
};

KitFontSpec KitFontSpecOf(const char* fontFile) {
    for (const KitFontFileRec& font : kFonts) {
        if (std::string(font.name) == fontFile) return font.spec;
    }
    return kFonts[0].spec;
}

void WriteFonts(const KitOutput& out) {
    for (const KitFontFileRec& font : kFonts) {
        KitGlyphSet set;
        if (!RasteriseGlyphSet(font.spec, &set)) continue;
        WriteKitFile(out, std::string("game data/fonts/") + font.name, EncodeKitFont(set));
    }
}
