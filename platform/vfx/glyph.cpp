// Glyphs of a font image (platform/vfx/font_format.h): the advance of a character and its
// bitmap drawn through a 256-byte colour table, a result of 255 left undrawn.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/vfx/font_format.h"
#include "platform/vfx/vfx_internal.h"

struct GlyphRec {
    const uint8_t* bitmap; // null when the character has no glyph
    int width;             // the advance
    int height;
};

static bool Damaged(const void* font, const char* why) {
    VfxReportDamaged(font, "font", why);
    return false;
}

// The bytes of registered buffers from a few fonts on, so a glyph needs no search of the
// registry; an entry goes when its buffer is registered or forgotten (VfxDropImageCaches).
struct FontBoundRec {
    const void* font;
    size_t limit;
};
constexpr int FONT_BOUNDS = 16;
static FontBoundRec gFontBounds[FONT_BOUNDS];

void VfxDropFontBounds(const void* base, size_t bytes) {
    const uintptr_t from = reinterpret_cast<uintptr_t>(base);
    for (FontBoundRec& f : gFontBounds)
        if (f.font && reinterpret_cast<uintptr_t>(f.font) - from < bytes) f = {};
}

static size_t FontBytes(const void* font) {
    FontBoundRec& kept =
        gFontBounds[(reinterpret_cast<uintptr_t>(font) >> 4) % uintptr_t(FONT_BOUNDS)];
    if (kept.font == font) return kept.limit;
    const size_t limit = VfxImageBytesFrom(font);
    if (limit != SIZE_MAX) kept = {font, limit};
    return limit;
}

// Checks the header and the character's entry against the image's bounds.
static bool FindGlyph(const void* font, int character, GlyphRec* out) {
    *out = {nullptr, 0, 0};
    if (!font) return false;
    const uint8_t* p = static_cast<const uint8_t*>(font);
    size_t limit = FontBytes(font);
    if (limit < FONT_HEADER_BYTES) return Damaged(font, "shorter than its header");
    if (std::memcmp(p, FONT_MAGIC, 4) != 0) return Damaged(font, "not a font image");
    // An image of no registered buffer is bounded by the size it states.
    limit = std::min<size_t>(limit, VfxGetU32(p + 4));
    int32_t height = int32_t(VfxGetU32(p + 8));
    if (limit < FONT_HEADER_BYTES || height < 0 || height > FONT_MAX_HEIGHT) {
        return Damaged(font, "bad header");
    }
    if (character < 0 || character >= FONT_GLYPHS) return false;
    const uint8_t* entry = p + 16 + 8 * character;
    uint32_t advance = VfxGetU32(entry);
    uint32_t offset = VfxGetU32(entry + 4);
    if (advance == 0) return true;
    uint64_t bytes = uint64_t(advance) * uint64_t(height);
    if (advance > FONT_MAX_ADVANCE || offset > limit || bytes > limit - offset) {
        return Damaged(font, "glyph outside the image");
    }
    *out = {p + offset, int(advance), height};
    return true;
}

int VfxCheckFont(const void* font) {
    GlyphRec g;
    for (int c = 0; c < FONT_GLYPHS; ++c)
        if (!FindGlyph(font, c, &g)) return 0;
    return 1;
}

int VfxGlyphWidth(const void* font, int character) {
    GlyphRec g;
    return FindGlyph(font, character, &g) ? g.width : 0;
}

bool VfxGlyphInkBox(const void* font, int character, const uint8_t* colourTable, int* x0, int* y0,
                    int* x1, int* y1) {
    GlyphRec g;
    if (!FindGlyph(font, character, &g) || !g.bitmap) return false;
    int left = g.width, top = g.height, right = 0, bottom = 0;
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c) {
            const uint8_t v = g.bitmap[r * g.width + c];
            if ((colourTable ? colourTable[v] : v) == 255) continue;
            left = std::min(left, c);
            right = std::max(right, c + 1);
            top = std::min(top, r);
            bottom = std::max(bottom, r + 1);
        }
    if (left >= right) return false;
    *x0 = left;
    *y0 = top;
    *x1 = right;
    *y1 = bottom;
    return true;
}

void VfxDrawGlyph(VfxPane pane, int x, int y, const void* font, int character,
                  const uint8_t* colourTable) {
    GlyphRec g;
    VfxTargetRec t;
    if (!FindGlyph(font, character, &g) || !g.bitmap || !VfxResolvePaneUnmarked(pane, &t)) return;
    int64_t left = t.originX + x, top = t.originY + y;
    VfxMarkDrawn(pane->window, t, left, top, left + g.width, top + g.height);
    int64_t r0 = std::max<int64_t>(0, t.y0 - top), r1 = std::min<int64_t>(g.height, t.y1 - top);
    int64_t c0 = std::max<int64_t>(0, t.x0 - left), c1 = std::min<int64_t>(g.width, t.x1 - left);
    for (int64_t r = r0; r < r1; ++r) {
        const uint8_t* from = g.bitmap + r * g.width;
        uint8_t* line = t.surface.pixels + (top + r) * t.surface.pitch;
        uint32_t* owners = VfxOwnerRow(t.surface, top + r);
        for (int64_t c = c0; c < c1; ++c) {
            uint8_t v = colourTable ? colourTable[from[c]] : from[c];
            if (v == 255) continue;
            line[left + c] = v;
            if (owners) owners[left + c] = gVfxDrawOwner;
        }
    }
}
