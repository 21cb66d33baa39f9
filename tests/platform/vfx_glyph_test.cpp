// Glyphs of the font image: advances, drawing through a colour table (ink, outline, background
// left alone), clipping, and damaged font images that draw nothing.

#include <gtest/gtest.h>

#include <map>

#include "platform/vfx/font_format.h"
#include "tests/platform/vfx_test_fixture.h"

namespace {

constexpr uint8_t kBackground = 200;

// A font of height 3 whose glyphs are given as rows of '#' (ink), 'o' (outline) and '.'.
std::vector<uint8_t> MakeFont(const std::map<int, std::vector<std::string>>& glyphs) {
    std::vector<uint8_t> image(FONT_HEADER_BYTES, 0);
    FontHeaderRec header{};
    std::memcpy(header.magic, FONT_MAGIC, 4);
    header.height = 3;
    header.background = kBackground;
    for (const auto& [ch, rows] : glyphs) {
        header.glyphs[ch] = {uint32_t(rows[0].size()), uint32_t(image.size())};
        for (const std::string& row : rows) {
            for (char p : row) {
                image.push_back(p == '#'   ? FONT_PIXEL_INK
                                : p == 'o' ? FONT_PIXEL_OUTLINE
                                           : kBackground);
            }
        }
    }
    header.imageBytes = uint32_t(image.size());
    std::memcpy(image.data(), &header, sizeof header);
    return image;
}

const std::map<int, std::vector<std::string>> kGlyphs = {
    {'A', {".#.", "#o#", "#.#"}},
    {'i', {"#", ".", "#"}},
};

// The game's colour table: 0 stays 0, 9 is the text colour, the background index is 255.
std::vector<uint8_t> ColourTable(uint8_t text) {
    std::vector<uint8_t> table(256, 0);
    table[9] = text;
    table[kBackground] = 255;
    return table;
}

TEST(VfxGlyph, WidthsComeFromTheTable) {
    VfxImage font(MakeFont(kGlyphs));
    EXPECT_EQ(VfxGlyphWidth(font.data(), 'A'), 3);
    EXPECT_EQ(VfxGlyphWidth(font.data(), 'i'), 1);
    EXPECT_EQ(VfxGlyphWidth(font.data(), 'B'), 0);
    EXPECT_EQ(VfxGlyphWidth(font.data(), 256), 0);
    EXPECT_EQ(VfxGlyphWidth(font.data(), -1), 0);
}

TEST(VfxGlyph, DrawsInkAndOutlineThroughTheColourTableAndLeavesTheBackground) {
    VfxImage font(MakeFont(kGlyphs));
    std::vector<uint8_t> table = ColourTable(5);
    VfxCanvas canvas(6, 4, 3);
    VfxPaneRec pane{canvas.window, 1, 1, 5, 3};
    VfxDrawGlyph(&pane, 0, 0, font.data(), 'A', table.data());
    VfxDrawGlyph(&pane, 3, 0, font.data(), 'i', table.data());
    VfxDrawGlyph(&pane, 4, 0, font.data(), 'B', table.data()); // no glyph: nothing
    EXPECT_EQ(canvas.Picture(), "cccccc\n"
                                "ccecec\n"
                                "ce.ecc\n"
                                "ceceec\n")
        << canvas.Picture();
}

TEST(VfxGlyph, ClipsAtEveryEdge) {
    VfxImage font(MakeFont(kGlyphs));
    std::vector<uint8_t> table = ColourTable(5);
    struct Case {
        int x, y;
        const char* picture;
    } cases[] = {
        {-1, 0, "e..\n.e.\n.e.\n"},
        {1, -2, ".e.\n...\n...\n"},
        {2, 1, "...\n...\n..e\n"},
    };
    for (const Case& c : cases) {
        VfxCanvas canvas(3, 3);
        VfxDrawGlyph(canvas.full, c.x, c.y, font.data(), 'A', table.data());
        EXPECT_EQ(canvas.Picture(), c.picture) << c.x << "," << c.y;
    }
}

TEST(VfxGlyph, DamagedFontsDrawNothing) {
    std::vector<uint8_t> good = MakeFont(kGlyphs);
    std::vector<uint8_t> table = ColourTable(5);
    std::vector<std::vector<uint8_t>> damaged;
    damaged.emplace_back(good.begin(), good.begin() + 12); // short header
    damaged.emplace_back(good.begin(), good.end() - 4);    // glyph cut off
    damaged.push_back(good);
    damaged.back()[0] = 'X'; // wrong magic
    damaged.push_back(good);
    std::memcpy(&damaged.back()[16 + 8 * 'A' + 4], "\xF0\xFF\xFF\x7F", 4); // offset past end
    damaged.push_back(good);
    std::memcpy(&damaged.back()[8], "\xFF\xFF\xFF\xFF", 4); // height -1
    for (size_t i = 0; i < damaged.size(); ++i) {
        VfxImage font(damaged[i]);
        VfxCanvas canvas(4, 4);
        testing::internal::CaptureStderr();
        VfxDrawGlyph(canvas.full, 0, 0, font.data(), 'A', table.data());
        VfxDrawGlyph(canvas.full, 0, 0, font.data(), 'A', table.data());
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(canvas.Picture(), "....\n....\n....\n....\n") << "case " << i;
        EXPECT_NE(said.find("damaged font"), std::string::npos) << "case " << i;
        EXPECT_EQ(said.find("damaged font"), said.rfind("damaged font")) << "said once, case " << i;
    }
}

// A buffer forgotten and registered again shorter at the same address: the glyph now past its end
// must not be drawn from what the library kept of the first registration.
TEST(VfxGlyph, AFontAtTheAddressOfAForgottenOneIsBoundedAfresh) {
    std::vector<uint8_t> buffer = MakeFont(kGlyphs);
    std::vector<uint8_t> table = ColourTable(5);
    VfxRegisterImageBytes(buffer.data(), buffer.size());
    VfxCanvas first(4, 4);
    VfxDrawGlyph(first.full, 0, 0, buffer.data(), 'A', table.data());
    EXPECT_NE(first.Picture(), "....\n....\n....\n....\n");
    VfxForgetImageBytes(buffer.data());

    VfxRegisterImageBytes(buffer.data(), buffer.size() - 4); // 'i' and the end of 'A' cut off
    VfxCanvas second(4, 4);
    testing::internal::CaptureStderr();
    VfxDrawGlyph(second.full, 0, 0, buffer.data(), 'A', table.data());
    std::string said = testing::internal::GetCapturedStderr();
    VfxForgetImageBytes(buffer.data());
    EXPECT_EQ(second.Picture(), "....\n....\n....\n....\n");
    EXPECT_NE(said.find("damaged font"), std::string::npos);
}

} // namespace
