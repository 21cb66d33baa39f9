// FreeType rasterising for the kit: monochrome glyph sets for the game's fonts and captions, and
// anti-aliased text for the title picture.
#include "tools/datakit/glyph_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "platform/vfx/font_format.h"
#include "shell/game_charset.h"
#include "tools/datakit/kit_output.h"

// Owns both FreeType handles and releases the face first, because closing the library also
// destroys its faces. The null checks let a half-opened record clean up. Pass it by pointer: a
// copy would release the same handles twice.
struct FaceRec {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FaceRec() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Each failure is reported and leaves what was already opened in rec, whose destructor releases
// it. A pixelWidth of 0 makes FreeType use the height for both directions.
static bool OpenFace(const char* file, int pixelSize, FaceRec* rec, int pixelWidth = 0) {
    const std::string path = std::string(KIT_FONT_DIR) + file;
    if (FT_Init_FreeType(&rec->library) != 0) {
        KitFail("FreeType cannot start");
        return false;
    }
    if (FT_New_Face(rec->library, path.c_str(), 0, &rec->face) != 0) {
        KitFail("font " + path + " is missing (install fonts-dejavu-core)");
        return false;
    }
    if (FT_Set_Pixel_Sizes(rec->face, FT_UInt(pixelWidth), FT_UInt(pixelSize)) != 0) {
        KitFail("font " + path + " cannot be set to " + std::to_string(pixelSize) + " pixels");
        return false;
    }
    return true;
}

// Index 0 is the font's missing-glyph box, so it counts as no glyph. The result lies in
// face->glyph, which the next load overwrites; callers must finish with it first. The pixel mode
// is checked because MonoBit expects packed bits.
static bool LoadMono(FT_Face face, uint32_t codePoint) {
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) return false;
    return FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) ==
               0 &&
           face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
}

// Eight pixels share a byte, leftmost in the highest bit: x = 10 is bit 5 of the row's second
// byte. Rows are pitch bytes apart, which can exceed the width.
static bool MonoBit(const FT_Bitmap& b, int x, int y) {
    return (b.buffer[y * b.pitch + (x >> 3)] >> (7 - (x & 7))) & 1;
}

// Works in two passes, since every bitmap needs the common height: the first measures ascent and
// descent, the second draws all 256 codes. The shadow and the blank are then worked out from the
// finished pixels.
bool RasteriseGlyphSet(const KitFontSpec& spec, KitGlyphSet* set) {
    FaceRec rec;
    if (!OpenFace(spec.file, spec.pixelSize, &rec, spec.pixelWidth)) return false;
    // The line is as tall as the ASCII glyphs reach; taller accented capitals are clipped.
    int ascent = 0;
    int descent = 0;
    for (int code = 33; code <= 126; ++code) {
        if (!LoadMono(rec.face, GameCharToCodePoint(code))) continue;
        const FT_GlyphSlot g = rec.face->glyph;
        ascent = std::max(ascent, g->bitmap_top);
        // bitmap_top counts rows above the baseline, so a glyph of 7 rows with a top of 5 reaches
        // 2 rows below it.
        descent = std::max(descent, int(g->bitmap.rows) - g->bitmap_top);
    }
    // The shadow falls one pixel right and down, so it needs a spare column in each glyph and a
    // spare row in the line.
    const int extra = spec.shadow ? 1 : 0;
    set->ascent = ascent;
    set->height = ascent + descent + extra;
    set->background = 255;
    for (int code = 0; code < 256; ++code) {
        KitGlyphRec& glyph = set->glyphs[code];
        // Clears what a reused set may hold; a code skipped below keeps advance 0, meaning no
        // glyph.
        glyph = KitGlyphRec{};
        const uint32_t cp = GameCharToCodePoint(code);
        if (cp == 0 || !LoadMono(rec.face, cp)) continue;
        const FT_GlyphSlot g = rec.face->glyph;
        // A glyph that starts left of the pen is moved right to column 0 instead of losing its
        // first columns.
        const int left = std::max(0, int(g->bitmap_left));
        // FreeType advances are in 64ths of a pixel; adding 32 rounds to the nearest: 420 gives 7.
        const int advance = int((g->advance.x + 32) >> 6);
        // Bitmap width and cursor step are one number here, so it must cover the ink too: advance
        // 6, left 1 and 6 ink columns give 7, or 8 with a shadow.
        const int width = std::max(advance, left + int(g->bitmap.width)) + extra;
        glyph.advance = std::max(width, 1);
        glyph.pixels.assign(size_t(glyph.advance) * set->height, uint8_t(set->background));
        for (int y = 0; y < int(g->bitmap.rows); ++y) {
            const int row = ascent - g->bitmap_top + y;
            // Drops rows above the line and keeps ink out of the shadow's spare row.
            if (row < 0 || row >= set->height - extra) continue;
            for (int x = 0; x < int(g->bitmap.width); ++x) {
                const int col = left + x;
                if (col < glyph.advance && MonoBit(g->bitmap, x, y)) {
                    glyph.pixels[size_t(row) * glyph.advance + col] = FONT_PIXEL_INK;
                }
            }
        }
        if (spec.shadow) {
            // Starting one short of the last row and column keeps the diagonal neighbour inside
            // the bitmap. Only ink casts a shadow and ink is never overwritten, so outline pixels
            // do not spread.
            for (int y = set->height - 2; y >= 0; --y) {
                for (int x = glyph.advance - 2; x >= 0; --x) {
                    uint8_t& below = glyph.pixels[size_t(y + 1) * glyph.advance + x + 1];
                    if (glyph.pixels[size_t(y) * glyph.advance + x] == FONT_PIXEL_INK &&
                        below != FONT_PIXEL_INK) {
                        below = FONT_PIXEL_OUTLINE;
                    }
                }
            }
        }
    }
    // The blank is as wide as a figure: screens line texts up by leading and trailing blanks
    // ("      : Amphibious" after "Speed"), counting a blank as a character's width.
    KitGlyphRec& blank = set->glyphs[' '];
    const int figure = set->glyphs['0'].advance;
    // A blank that was not rasterised stays absent, and a blank already wide enough is kept. The
    // pixels are refilled because their count must stay advance times height.
    if (blank.advance > 0 && figure > blank.advance) {
        blank.advance = figure;
        blank.pixels.assign(size_t(figure) * set->height, uint8_t(set->background));
    }
    return true;
}

// Writes the low byte first whatever the host's byte order. The four bytes must already exist in
// the buffer.
static void PutU32(std::vector<uint8_t>* b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) (*b)[at + i] = uint8_t(v >> (8 * i));
}

// Starts with a zeroed header, appends the pixels in code order and fills in the header fields as
// their values become known.
std::vector<uint8_t> EncodeKitFont(const KitGlyphSet& set) {
    std::vector<uint8_t> image(FONT_HEADER_BYTES, 0);
    std::memcpy(image.data(), FONT_MAGIC, 4);
    PutU32(&image, offsetof(FontHeaderRec, height), uint32_t(set.height));
    PutU32(&image, offsetof(FontHeaderRec, background), uint32_t(set.background));
    for (int code = 0; code < FONT_GLYPHS; ++code) {
        const KitGlyphRec& glyph = set.glyphs[code];
        const size_t entry = offsetof(FontHeaderRec, glyphs) + sizeof(FontGlyphRec) * code;
        PutU32(&image, entry, uint32_t(glyph.advance));
        // The glyph's offset is the image size before its pixels are appended, so this must
        // precede the insert. Absent glyphs get offset 0.
        PutU32(&image, entry + 4, glyph.advance ? uint32_t(image.size()) : 0);
        image.insert(image.end(), glyph.pixels.begin(), glyph.pixels.end());
    }
    // The total is known only once the last glyph is in.
    PutU32(&image, offsetof(FontHeaderRec, imageBytes), uint32_t(image.size()));
    return image;
}

int KitTextWidth(const KitGlyphSet& set, const std::string& text) {
    int w = 0;
    // The unsigned type keeps codes from 128 up from becoming negative indexes. Absent glyphs add
    // nothing.
    for (unsigned char c : text) w += set.glyphs[c].advance;
    return w;
}

// Places all glyphs first to find the extent, then merges them into one buffer. When no glyph
// leaves ink it returns false with the outputs untouched.
bool RasteriseGreyText(const char* file, int pixelSize, const std::string& text,
                       std::vector<uint8_t>* coverage, int* w, int* h) {
    FaceRec rec;
    if (!OpenFace(file, pixelSize, &rec)) return false;
    struct Placed {
        int x, top, width, rows;
        std::vector<uint8_t> grey;
    };
    std::vector<Placed> placed;
    int pen = 0;
    int minTop = 1 << 30, maxBottom = -(1 << 30), maxRight = 0;
    for (unsigned char c : text) {
        // The byte itself serves as the code point here, without the GameCharToCodePoint mapping
        // of the glyph sets.
        const FT_UInt index = FT_Get_Char_Index(rec.face, c);
        if (index == 0 || FT_Load_Glyph(rec.face, index, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = rec.face->glyph;
        Placed p{
            pen + g->bitmap_left, -g->bitmap_top, int(g->bitmap.width), int(g->bitmap.rows), {}};
        // Copies the pixels row by row without padding, because the next load reuses the slot's
        // bitmap.
        for (int y = 0; y < p.rows; ++y) {
            for (int x = 0; x < p.width; ++x)
                p.grey.push_back(g->bitmap.buffer[y * g->bitmap.pitch + x]);
        }
        // Blanks have no bitmap: they move the pen but must not stretch the bounds.
        if (p.width > 0 && p.rows > 0) {
            minTop = std::min(minTop, p.top);
            maxBottom = std::max(maxBottom, p.top + p.rows);
            maxRight = std::max(maxRight, p.x + p.width);
        }
        pen += int((g->advance.x + 32) >> 6);
        placed.push_back(std::move(p));
    }
    if (maxRight <= 0 || maxBottom <= minTop) return false;
    *w = maxRight;
    *h = maxBottom - minTop;
    coverage->assign(size_t(*w) * *h, 0);
    for (const Placed& p : placed) {
        for (int y = 0; y < p.rows; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // Tops are relative to the baseline and negative above it; subtracting minTop
                // makes the highest ink row 0. With minTop -10 and maxBottom 3 the picture is 13
                // rows high.
                const int cx = p.x + x, cy = p.top - minTop + y;
                // The first glyph may reach left of the starting pen position; those columns are
                // cut.
                if (cx < 0 || cx >= *w) continue;
                uint8_t& dst = (*coverage)[size_t(cy) * *w + cx];
                // Where neighbours overlap the stronger coverage wins; a sum could overflow the
                // byte.
                dst = std::max(dst, p.grey[size_t(y) * p.width + x]);
            }
        }
    }
    return true;
}
