// The formats of the start-up files as the game and its layer read them: fonts, shape files,
// the palette picture, cycle table, cursors and icon, title picture, settings and sound list.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/ini/ini.h"
#include "platform/vfx/font_format.h"
#include "platform/vfx/vfx.h"
#include "settings/settings_keys.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/cursor_art.h"
#include "tools/datakit/interface_frames.h"
#include "tools/datakit/palette.h"

// Copies the bytes rather than casting the pointer, since fields may lie at unaligned offsets.
// There is no bounds check: the caller must know that at + 3 is inside the buffer.
static int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}

// Low byte first, so the bytes 80 02 (hex) read as 640. The caller must make sure that both bytes
// exist.
static int U16At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8;
}

// Both height limits are inclusive, in pixels.
struct FontCase {
    const char* name;
    int minHeight, maxHeight;
};

TEST(KitFonts, HeightAndBackgroundAtTheirFixedBytesAndGlyphsInsideTheImage) {
    static constexpr FontCase kCases[] = {
        {"font1", 8, 12},    {"font2", 8, 12},    {"qvfont1", 11, 15}, {"qvfont4", 10, 13},
        {"qvfont6", 10, 13}, {"qvfont7", 11, 16}, {"qvfont8", 12, 17}, {"qvfont9", 13, 17},
    };
    int background = -1;
    for (const FontCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> font =
            ReadBytes(KitFile(std::string("game data/fonts/") + c.name + ".dat"));
        // The fixed header fields are read by offset below, so a short or missing file has to stop
        // the test here.
        ASSERT_GE(font.size(), FONT_HEADER_BYTES);
        EXPECT_EQ(std::memcmp(font.data(), FONT_MAGIC, 4), 0);
        EXPECT_EQ(uint32_t(I32At(font, 4)), font.size());
        const int height = I32At(font, 8);
        EXPECT_GE(height, c.minHeight);
        EXPECT_LE(height, c.maxHeight);
        // Every table maps the background of font1 to "not drawn", so all fonts share it, and
        // it is neither ink nor outline.
        if (background < 0) background = I32At(font, 12);
        EXPECT_EQ(I32At(font, 12), background);
        EXPECT_NE(background, FONT_PIXEL_INK);
        EXPECT_NE(background, FONT_PIXEL_OUTLINE);
        // Each glyph has an eight-byte entry starting at byte 16: the advance, then the offset of
        // its pixels from the start of the file. For 'A' (65) these are at bytes 536 and 540.
        for (int ch = 0; ch < FONT_GLYPHS; ++ch) {
            const uint32_t advance = uint32_t(I32At(font, 16 + 8 * ch));
            const uint32_t offset = uint32_t(I32At(font, 20 + 8 * ch));
            // A glyph with no advance has no pixels, so its offset is not checked.
            if (advance == 0) continue;
            // Added in 64 bits, because a corrupt offset near the 32-bit limit could wrap round
            // and seem to fit. Pixels take one byte each, so a glyph needs advance times height
            // bytes.
            ASSERT_LE(uint64_t(offset) + uint64_t(advance) * height, font.size()) << ch;
            for (uint32_t i = 0; i < advance * height; ++i) {
                const int v = font[offset + i];
                ASSERT_TRUE(v == FONT_PIXEL_INK || v == FONT_PIXEL_OUTLINE || v == background);
            }
        }
        for (int ch = 'A'; ch <= 'z'; ++ch) {
            // The range from 'A' to 'z' also holds the six punctuation codes 91 to 96, which this
            // skips.
            if (std::isalnum(ch)) {
                EXPECT_GT(I32At(font, 16 + 8 * ch), 0) << char(ch);
            }
        }
        EXPECT_GT(I32At(font, 16 + 8 * ' '), 0) << "space must move the cursor";
        EXPECT_EQ(I32At(font, 16 + 8 * '\n'), 0);
    }
}

// A shape file image registered with the drawing library for the test's lifetime.
struct ShapeFile {
    explicit ShapeFile(const std::string& name)
        : bytes(ReadBytes(KitFile("game data/graphics/" + name))) {
        // Registration goes by the address of the bytes, so the vector must not be resized or
        // reassigned while this object lives.
        VfxRegisterImageBytes(bytes.data(), bytes.size());
    }
    // The destructor body runs before the members are destroyed, so the library lets go of the
    // address while the bytes still exist.
    ~ShapeFile() { VfxForgetImageBytes(bytes.data()); }
    // The packed size is signed, so shifting a width of 32768 or more would fill the top bits with
    // ones; the mask removes them.
    int Width(int n) const { return (VfxShapeSize(bytes.data(), n) >> 16) & 0xFFFF; }
    int Height(int n) const { return VfxShapeSize(bytes.data(), n) & 0xFFFF; }
    std::vector<uint8_t> bytes;
};

// Draws frame n at (1, 1) of a window one pixel larger all round; the pixels, with 254 where
// nothing was drawn.
static std::vector<uint8_t> DrawFrame(const ShapeFile& f, int n, int* w, int* h) {
    *w = f.Width(n) + 2;
    *h = f.Height(n) + 2;
    const VfxWindow window = VfxCreateWindow(*w, *h);
    VfxPane pane = VfxCreatePane(window, 0, 0, *w - 1, *h - 1);
    VfxWipePane(pane, 254);
    // The origin packs x in the high half and y in the low half, each signed. Adding it to the
    // drawing point cancels the shift the library makes: a frame with origin (15, 15) is drawn at
    // (16, 16) and its corner still lands on (1, 1).
    const int32_t origin = VfxShapeOrigin(f.bytes.data(), n);
    VfxDrawShape(pane, f.bytes.data(), n, 1 + int16_t(origin >> 16), 1 + int16_t(origin & 0xFFFF));
    int pw, ph, pitch;
    const uint8_t* px = VfxWindowPixels(window, &pw, &ph, &pitch);
    std::vector<uint8_t> out;
    // Rows are copied one at a time because the pitch may be larger than the width. The copy must
    // be finished before the window that owns the pixels is destroyed.
    for (int y = 0; y < *h; ++y) out.insert(out.end(), px + y * pitch, px + y * pitch + *w);
    VfxDestroyPane(pane);
    VfxDestroyWindow(window);
    return out;
}

TEST(KitShapes, EveryFileParsesWithItsFramesInsideTheFile) {
    for (const KitShapeFileRec& file : kInterfaceShapeFiles) {
        SCOPED_TRACE(file.name);
        const ShapeFile f(file.name);
        ASSERT_GE(f.bytes.size(), 8u);
        EXPECT_EQ(std::memcmp(f.bytes.data(), "01.1", 4), 0);
        ASSERT_EQ(VfxShapeCount(f.bytes.data()), file.frameCount);
        for (int n = 0; n < file.frameCount; ++n) {
            // Frame offsets are eight bytes apart from byte 12, so that of frame 3 is at byte 36.
            // They count from the start of the file.
            const uint32_t offset = uint32_t(I32At(f.bytes, 12 + 8 * n));
            // The frame's own header is read next, so its first eight bytes must lie inside the
            // file.
            ASSERT_LE(size_t(offset) + 8, f.bytes.size()) << n;
            EXPECT_EQ(U16At(f.bytes, offset), f.Width(n)) << n;
            EXPECT_EQ(U16At(f.bytes, offset + 2), f.Height(n)) << n;
            ASSERT_GT(f.Width(n), 0) << n;
            ASSERT_GT(f.Height(n), 0) << n;
            // Drawn with its origin at the point given, it stays inside its own rectangle.
            int w, h;
            const std::vector<uint8_t> px = DrawFrame(f, n, &w, &h);
            int drawn = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // A 10 x 10 frame gets a 12 x 12 window and may touch only 1 to 10 each way.
                    // The one-pixel border is there to catch strays.
                    const bool inside = x >= 1 && y >= 1 && x <= w - 2 && y <= h - 2;
                    if (px[y * w + x] != 254) {
                        ++drawn;
                        ASSERT_TRUE(inside)
                            << "frame " << n << " draws outside at " << x << "," << y;
                    }
                }
            }
            EXPECT_GT(drawn, 0) << "frame " << n << " is empty";
        }
    }
}

// The frames later screens rely on, by file and number, with the least size the screens need.
struct FrameUseCase {
    // All four limits are inclusive; a case with equal least and greatest values demands one exact
    // size.
    const char* file;
    int frame;
    int minW, minH, maxW, maxH;
};

TEST(KitShapes, FramesTheScreensUseHaveUsableSizes) {
    static constexpr FrameUseCase kCases[] = {
        {"menubut1.shp", 0, 60, 14, 200, 30},   // "Mission"
        {"menubut1.shp", 5, 80, 16, 140, 29},   // wide text button, rows 30 apart
        {"menubut1.shp", 6, 80, 16, 140, 29},   // EXIT
        {"menubut1.shp", 10, 150, 10, 300, 15}, // rows 15 apart
        {"menubut1.shp", 15, 60, 10, 86, 15},   // side by side 86 apart, 15 rows
        {"menubut1.shp", 20, 40, 10, 65, 15},   // 65 apart
        {"menubut1.shp", 25, 16, 10, 50, 20},   // page buttons 20 apart at x 590
        {"menubut1.shp", 30, 16, 10, 50, 20},
        {"menubut1.shp", 40, 100, 11, 196, 14}, // list rows 14 apart
        {"menubut1.shp", 48, 150, 10, 300, 15},
        {"menubut3.shp", 10, 8, 8, 20, 14},
        {"menubut3.shp", 15, 8, 8, 20, 14},
        {"pzbut.shp", 40, 24, 24, 32, 30}, // 32-pixel columns, rows 30 apart
        {"pzbut.shp", 172, 24, 24, 32, 30},
        {"actmenu.shp", 0, 640, 480, 640, 480}, // clears the 640 by 480 screen
        {"actmenu.shp", 3, 640, 480, 640, 480},
        {"actmenu.shp", 12, 106, 480, 640, 480},
    };
    for (const FrameUseCase& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " frame " + std::to_string(c.frame));
        const ShapeFile f(c.file);
        // Stops before the sizes of a frame that the file does not hold are asked for.
        ASSERT_LT(c.frame, VfxShapeCount(f.bytes.data()));
        EXPECT_GE(f.Width(c.frame), c.minW);
        EXPECT_GE(f.Height(c.frame), c.minH);
        EXPECT_LE(f.Width(c.frame), c.maxW);
        EXPECT_LE(f.Height(c.frame), c.maxH);
    }
}

TEST(KitShapes, ButtonStatesLookDifferentAndFacesAreOpaque) {
    for (const KitShapeFileRec& file : kInterfaceShapeFiles) {
        for (size_t r = 0; r < file.rows; ++r) {
            const KitFrameRec& row = file.frames[r];
            // Only rows with four or more states are checked for opaque faces and differing
            // pictures.
            if (row.states < 4) continue;
            SCOPED_TRACE(std::string(file.name) + " frame " + std::to_string(row.frame));
            const ShapeFile f(file.name);
            std::vector<std::vector<uint8_t>> states;
            for (int s = 0; s < row.states; ++s) {
                int w, h;
                // The states of a button are consecutive frames: a row at frame 5 with four states
                // is drawn from frames 5 to 8.
                states.push_back(DrawFrame(f, row.frame + s, &w, &h));
                for (int y = 1; y < h - 1; ++y) {
                    // Skips the border DrawFrame adds and requires every pixel of the face to be
                    // painted. A face that used colour 254 itself would fail too, as it looks the
                    // same as an undrawn one.
                    for (int x = 1; x < w - 1; ++x) ASSERT_NE(states.back()[y * w + x], 254);
                }
            }
            // Compares each pair once, so four states take six comparisons and no two may share a
            // picture.
            for (int a = 0; a < row.states; ++a) {
                for (int b = a + 1; b < row.states; ++b) EXPECT_NE(states[a], states[b]) << a << b;
            }
        }
    }
}

// Drawn at a point, a cursor frame puts its hot spot there and shows the cursor's picture.
TEST(KitShapes, CursorFramesDrawWithTheHotSpotAtThePointGiven) {
    const ShapeFile f("mouse.shp");
    ASSERT_EQ(VfxShapeCount(f.bytes.data()), 3);
    // The order must follow the frame order in mouse.shp, since frame n is compared with arts[n].
    const KitCursorArtRec arts[3] = {MakeArrowArt(), MakeGunsightArt(), MakeHourglassArt()};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const VfxWindow window = VfxCreateWindow(96, 96);
        VfxPane pane = VfxCreatePane(window, 0, 0, 95, 95);
        VfxWipePane(pane, 254);
        // Unlike DrawFrame, this does not correct for the origin, because the origin is what is
        // being tested. With a hot spot of (15, 15) the picture's corner must land on (33, 33).
        VfxDrawShape(pane, f.bytes.data(), n, 48, 48);
        const KitCursorArtRec& art = arts[n];
        for (int y = 0; y < KIT_CURSOR_SIDE; ++y) {
            for (int x = 0; x < KIT_CURSOR_SIDE; ++x) {
                const int want = art.px[y * KIT_CURSOR_SIDE + x];
                const int got = VfxReadPixel(pane, 48 - art.hotX + x, 48 - art.hotY + y);
                // Transparent pixels must leave the wiped 254 showing, and all others must arrive
                // with their palette index unchanged.
                ASSERT_EQ(got, want == PALETTE_TRANSPARENT ? 254 : want) << x << "," << y;
            }
        }
        VfxDestroyPane(pane);
        VfxDestroyWindow(window);
    }
}

TEST(KitPalette, PaletteLbmReadsBackAsTheKitPalette) {
    std::vector<uint8_t> lbm = ReadBytes(KitFile("game data/pictures/interface/palette.lbm"));
    ASSERT_GT(lbm.size(), 12u);
    EXPECT_EQ(std::memcmp(lbm.data(), "FORM", 4), 0);
    VfxRegisterImageBytes(lbm.data(), lbm.size());
    uint8_t rgb[768];
    // The comparison below relies on rgb having been filled, so a failed read ends the test here.
    ASSERT_EQ(VfxReadIlbmPalette(lbm.data(), rgb), 1);
    VfxForgetImageBytes(lbm.data());
    EXPECT_EQ(std::memcmp(rgb, KitPalette(), 768), 0);
}

TEST(KitPalette, FixedIndicesKeepTheirMeaning) {
    const uint8_t* p = KitPalette();
    // Brightness weighted 3 : 6 : 1 for red, green and blue and not divided by 10, so a colour of
    // (10, 20, 5) gives 155. The results are good only for comparing with each other.
    auto luma = [p](int i) { return p[i * 3] * 3 + p[i * 3 + 1] * 6 + p[i * 3 + 2]; };
    auto r = [p](int i) { return p[i * 3]; };
    auto g = [p](int i) { return p[i * 3 + 1]; };
    auto b = [p](int i) { return p[i * 3 + 2]; };
    EXPECT_EQ(luma(PALETTE_BLACK), 0);
    // Stops before the last grey because each step is compared with the next one.
    for (int i = PALETTE_GREY_1; i < PALETTE_GREY_9; ++i) {
        EXPECT_LT(luma(i), luma(i + 1)) << "bevel grey " << i;
        // Red and blue may differ by at most 8, which keeps the greys near neutral.
        EXPECT_LE(std::abs(r(i) - b(i)), 8) << "bevel grey " << i;
    }
    EXPECT_LT(luma(PALETTE_SHADOW), luma(PALETTE_GREY_1));
    // Text colours read on the black screen, and ordinary text on the prompt and frame colours.
    for (int i : {PALETTE_TEXT, PALETTE_HEADING, PALETTE_HEADING_2, PALETTE_ALERT})
        EXPECT_GT(luma(i), luma(PALETTE_GREY_5)) << i;
    for (int i : {PALETTE_SPARKLE_BLUE, PALETTE_LIGHT_BLUE, PALETTE_DARK_SAND, PALETTE_FIRE})
        EXPECT_GT(luma(i), luma(PALETTE_GREY_4)) << i;
    // Ordinary text must be more than twice as bright as these two colours, not just brighter.
    EXPECT_GT(luma(PALETTE_TEXT), 2 * luma(PALETTE_PROMPT_BACK));
    EXPECT_GT(luma(PALETTE_TEXT), 2 * luma(PALETTE_FRAME));
    // The named colours are what their names say.
    EXPECT_GT(g(PALETTE_DARK_GREEN), r(PALETTE_DARK_GREEN));
    EXPECT_GT(g(PALETTE_DARK_GREEN), b(PALETTE_DARK_GREEN));
    EXPECT_LT(luma(PALETTE_DARK_GREEN), luma(PALETTE_GREY_3));
    EXPECT_GT(r(PALETTE_DARK_SAND), g(PALETTE_DARK_SAND));
    EXPECT_GT(g(PALETTE_DARK_SAND), b(PALETTE_DARK_SAND));
    for (int i : {PALETTE_LIGHT_BLUE, PALETTE_SPARKLE_BLUE, PALETTE_DEEP_BLUE})
        EXPECT_GT(b(i), r(i)) << i;
    for (int i = PALETTE_FIRE; i < PALETTE_FIRE + 4; ++i) EXPECT_GT(r(i), b(i)) << i;
    // Marked twins are the dimmed form of their colour.
    for (int i = PALETTE_MARK_FIRST; i <= PALETTE_MARK_LAST; ++i) {
        // Each component is compared by itself and may be equal, so a component that is already 0
        // still passes.
        for (int c = 0; c < 3; ++c)
            EXPECT_LE(p[(i + PALETTE_MARK_OFFSET) * 3 + c], p[i * 3 + c]) << i;
    }
}

// The colours the game names on the cycling ramps are inside a range "cycle.dat" turns.
TEST(KitCycleTable, TheNamedShimmeringColoursCycle) {
    const std::vector<std::string> lines = ReadLines(KitFile("game data/cycle.dat"));
    // True when the index lies in some line's first-to-last range, both ends included. Lines that
    // do not start with two numbers are passed over.
    auto cycles = [&lines](int index) {
        for (const std::string& line : lines) {
            int first, last;
            if (std::sscanf(line.c_str(), "%d %d", &first, &last) == 2 && first <= index &&
                index <= last)
                return true;
        }
        return false;
    };
    for (int i :
         {PALETTE_WATER, PALETTE_SPARKLE, PALETTE_SPARKLE_BLUE, PALETTE_DEEP_WATER,
          PALETTE_DEEP_BLUE, PALETTE_FIRE, PALETTE_FIRE + 1, PALETTE_FIRE + 2, PALETTE_FIRE + 3})
        EXPECT_TRUE(cycles(i)) << i;
    // These colours must stay outside every range, or text, frames and shadows would change colour
    // as the ranges turn.
    for (int i : {PALETTE_TEXT, PALETTE_HEADING, PALETTE_ALERT, PALETTE_FRAME, PALETTE_DARK_SAND,
                  PALETTE_LIGHT_BLUE, PALETTE_SHADOW})
        EXPECT_FALSE(cycles(i)) << i;
}

TEST(KitCycleTable, NineRangesOfFourNumbersThatMatchThePaletteRamps) {
    const std::vector<std::string> lines = ReadLines(KitFile("game data/cycle.dat"));
    // The loop indexes kFirst by line number, so a tenth line must stop the test before it reads
    // past the array.
    ASSERT_EQ(lines.size(), 9u);
    static constexpr int kFirst[9] = {240, 244, 250, 112, 224, 117, 229, 120, 232};
    for (size_t i = 0; i < lines.size(); ++i) {
        int first, last, count, phase;
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "%d %d %d %d", &first, &last, &count, &phase), 4);
        EXPECT_EQ(first, kFirst[i]);
        // Both ends belong to the range, so one from 240 to 243 must give a count of 4.
        EXPECT_EQ(count, last - first + 1);
        EXPECT_EQ(phase, 0);
        EXPECT_LE(last, 255);
    }
}

// A negative hotX means that the file has no hot spot to check.
struct IconCase {
    const char* name;
    int type, hotX, hotY;
};

TEST(KitCursors, IconDirectoryFilesOf32By32WithHotSpots) {
    static constexpr IconCase kCases[] = {
        {"arrow.cur", 2, 1, 1},
        {"gunsight.cur", 2, 15, 15},
        {"hourglass.cur", 2, 15, 15},
        {"small.ico", 1, -1, -1},
    };
    for (const IconCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> b =
            ReadBytes(KitFile(std::string("game data/pictures/interface/") + c.name));
        // The 6-byte directory header and one 16-byte entry make 22 bytes, and the bitmap header
        // adds 40. Every fixed offset read below falls inside the first 22.
        ASSERT_GE(b.size(), 22u + 40u);
        EXPECT_EQ(U16At(b, 0), 0);
        // The type word is 1 for an icon and 2 for a cursor.
        EXPECT_EQ(U16At(b, 2), c.type);
        EXPECT_EQ(U16At(b, 4), 1);
        EXPECT_EQ(b[6], 32);
        EXPECT_EQ(b[7], 32);
        // In an icon the same two words hold colour planes and bit depth, so they are compared
        // only for cursors.
        if (c.hotX >= 0) {
            EXPECT_EQ(U16At(b, 10), c.hotX);
            EXPECT_EQ(U16At(b, 12), c.hotY);
        }
        const uint32_t bytes = uint32_t(I32At(b, 14)), offset = uint32_t(I32At(b, 18));
        // The single image must run exactly to the end of the file, with nothing after it.
        ASSERT_EQ(size_t(offset) + bytes, b.size());
        EXPECT_EQ(I32At(b, offset), 40);      // BITMAPINFOHEADER
        EXPECT_EQ(I32At(b, offset + 8), 64);  // colour and mask rows
        EXPECT_EQ(U16At(b, offset + 14), 32); // bits per pixel
        // Header, 32-bit colour pixels and the one-bit mask, whose rows take four bytes each: 40 +
        // 4096 + 128 = 4264 bytes.
        EXPECT_EQ(bytes, 40u + 32 * 32 * 4 + 32 * 4);
    }
}

TEST(KitSplash, JpegOf640By480) {
    unsigned width = 0, height = 0;
    int components = 0;
    ASSERT_TRUE(JpegHeader(KitFile("game data/pictures/interface/splash.jpg"), &width, &height,
                           &components));
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(height, 480u);
    EXPECT_EQ(components, 3);
}

TEST(KitSettings, TheGameReadsTheLaunchersDefaults) {
    // The shared folder keeps a settings file of an earlier build, so the kit's own is read.
    const std::vector<uint8_t> raw =
        ReadBytes(std::filesystem::path(KitSettingsFolder()) / KIT_SETTINGS_FILE);
    ini::IniFile file;
    ini::ParseIni(std::string(raw.begin(), raw.end()), &file);
    EXPECT_EQ(settings::ReadGameSetting(file, "ScreenWidth", settings::SETTINGS_GAME), 640);
    EXPECT_EQ(settings::ReadGameSetting(file, "ScrollSpeed", settings::SETTINGS_GAME), 250);
    EXPECT_EQ(settings::ReadGameSetting(file, "QvrRangeCode", settings::SETTINGS_GAME), 1);
    EXPECT_EQ(settings::ReadGameSetting(file, "Graphdelay", settings::SETTINGS_GAME), 40);
    EXPECT_EQ(settings::ReadGameSetting(file, "QvrPlayer0", settings::SETTINGS_GAME), 12);
    EXPECT_EQ(settings::ReadGameSetting(file, "UseLargeFont", settings::SETTINGS_GAME), 0);
    // The date stays the game's own until a date is picked in the launcher.
    std::string value;
    // The key must be absent from the file for the next check to mean anything: the 70 then comes
    // from the game's default and not from the kit.
    EXPECT_FALSE(ini::GetIniValue(file, "game", "QvrScenarioYear", &value));
    EXPECT_EQ(settings::ReadGameSetting(file, "QvrScenarioYear", settings::SETTINGS_GAME), 70);
    // Every screen key lands in one section.
    int screenSections = 0;
    // Both spellings are counted, so a second section that differs only in case makes the sum 2
    // and fails.
    for (const std::string& line : file.lines)
        screenSections += line == "[Screen]" || line == "[screen]";
    EXPECT_EQ(screenSections, 1);
}

// Every effect the list names is a PCM WAV that is not silent; the click is sound 255.
TEST(KitSounds, ListedEffectsArePcmWavs) {
    const std::vector<uint8_t> raw = ReadBytes(KitFile("game data/sounds/sounds.ini"));
    ini::IniFile list;
    ini::ParseIni(std::string(raw.begin(), raw.end()), &list);
    std::string name;
    ASSERT_TRUE(ini::GetIniValue(list, "soundeffects", "sound255", &name));
    EXPECT_EQ(name, "click.wav");
    const std::vector<std::string> keys = ini::IniSectionKeys(list, "soundeffects");
    // A lower limit on the list, so that the loop cannot pass by having almost nothing to check.
    EXPECT_GE(keys.size(), 20u);
    for (const std::string& key : keys) {
        ASSERT_TRUE(ini::GetIniValue(list, "soundeffects", key.c_str(), &name));
        SCOPED_TRACE(key + " " + name);
        const std::vector<uint8_t> wav = ReadBytes(KitFile("game data/sounds/" + name));
        // 44 bytes is the plain WAV header with a 16-byte format chunk. The fixed offsets below
        // hold only for that layout, and there must be samples after it.
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(U16At(wav, 20), 1); // PCM
        EXPECT_EQ(U16At(wav, 22), 1); // mono
        EXPECT_EQ(U16At(wav, 34), 16);
        // The RIFF size leaves out its own first eight bytes and the data size the whole header,
        // so a file of 1044 bytes must say 1036 and 1000.
        EXPECT_EQ(uint32_t(I32At(wav, 4)), wav.size() - 8);
        EXPECT_EQ(uint32_t(I32At(wav, 40)), wav.size() - 44);
        int peak = 0;
        for (size_t i = 44; i + 1 < wav.size(); i += 2) {
            // The cast to int16_t brings back the sign of the sample. Widening to int before
            // taking the absolute value lets -32768 become 32768 without overflow.
            peak = std::max(peak, std::abs(int(int16_t(U16At(wav, i)))));
        }
        // Samples reach at most 32768, so the loudest one must pass about a quarter of full scale;
        // faint noise does not count as sound.
        EXPECT_GT(peak, 8000);
    }
    EXPECT_GE(ini::IniSectionKeys(list, "soundtracks").size(), 3u) << "kit_music_test checks them";
}
