// The kit's glyph sets as the drawing library draws them: an encoded font draws every glyph
// pixel for pixel as rasterised, with its width, through the game's kind of colour table.
#include <cstring>

#include "platform/vfx/font_format.h"
#include "platform/vfx/vfx.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/glyph_raster.h"

TEST(KitGlyphs, EncodedFontDrawsAsRasterised) {
    KitGlyphSet set;
    ASSERT_TRUE(RasteriseGlyphSet(KitFontSpecOf("qvfont4.dat"), &set));
    std::vector<uint8_t> image = EncodeKitFont(set);
    VfxRegisterImageBytes(image.data(), image.size());
    // Maps each glyph pixel value to a screen colour. The background goes to 255, which draws
    // nothing, so those pixels keep the 254 the pane is wiped with and the loop below can expect
    // 254 there.
    uint8_t table[256] = {};
    table[FONT_PIXEL_INK] = 50;
    table[FONT_PIXEL_OUTLINE] = 60;
    table[set.background] = 255;
    const VfxWindow window = VfxCreateWindow(64, 64);
    VfxPane pane = VfxCreatePane(window, 0, 0, 63, 63);
    for (int ch : {int('A'), int('g'), int('W'), int('1'), int(' '), 0xE9}) {
        SCOPED_TRACE(ch);
        const KitGlyphRec& g = set.glyphs[ch];
        ASSERT_GT(g.advance, 0);
        EXPECT_EQ(VfxGlyphWidth(image.data(), ch), g.advance);
        // Every character is drawn at the same spot, so the pane is wiped each time or pixels of
        // the previous glyph would be read back.
        VfxWipePane(pane, 254);
        VfxDrawGlyph(pane, 4, 4, image.data(), ch, table);
        for (int y = 0; y < set.height; ++y) {
            for (int x = 0; x < g.advance; ++x) {
                const int v = g.pixels[y * g.advance + x];
                const int want = v == FONT_PIXEL_INK ? 50 : v == FONT_PIXEL_OUTLINE ? 60 : 254;
                ASSERT_EQ(VfxReadPixel(pane, 4 + x, 4 + y), want) << x << "," << y;
            }
        }
    }
    VfxDestroyPane(pane);
    VfxDestroyWindow(window);
    // The library was given the address of this vector's bytes, so it must forget them before the
    // vector is freed.
    VfxForgetImageBytes(image.data());
}

TEST(KitGlyphs, ShadowFallsBelowAndRightOfTheInk) {
    KitGlyphSet set;
    ASSERT_TRUE(RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &set));
    const KitGlyphRec& g = set.glyphs[int('I')];
    int ink = 0;
    // Both loops stop one short of the edge, so the neighbour at (x + 1, y + 1) stays inside the
    // glyph.
    for (int y = 0; y + 1 < set.height; ++y) {
        for (int x = 0; x + 1 < g.advance; ++x) {
            if (g.pixels[y * g.advance + x] != FONT_PIXEL_INK) continue;
            ++ink;
            const int below = g.pixels[(y + 1) * g.advance + x + 1];
            EXPECT_TRUE(below == FONT_PIXEL_INK || below == FONT_PIXEL_OUTLINE) << x << "," << y;
        }
    }
    // Without this, a glyph with no ink would pass the loop above unchecked.
    EXPECT_GT(ink, 4);
    EXPECT_GT(KitTextWidth(set, "WWW"), KitTextWidth(set, "iii"));
}
