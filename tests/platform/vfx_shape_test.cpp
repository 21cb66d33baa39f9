// Shapes: encoding a pane and drawing it back where it was (origin rules), the container and its
// queries, clipping, translation, rotation, mirroring and scaling, and damaged tables.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/vfx/shape_file.h"
#include "tests/platform/vfx_test_fixture.h"

namespace {

std::vector<uint8_t> Encode(VfxPane pane, int xOrigin, int yOrigin) {
    int bytes = VfxMakeShapeFromPane(pane, 255, xOrigin, yOrigin, nullptr);
    std::vector<uint8_t> shape(size_t(std::max(bytes, 0)));
    if (bytes > 0) {
        EXPECT_EQ(VfxMakeShapeFromPane(pane, 255, xOrigin, yOrigin, shape.data()), bytes);
    }
    return shape;
}

uint32_t EntryOffset(const std::vector<uint8_t>& table, size_t k) {
    uint32_t v;
    std::memcpy(&v, &table[12 + 8 * k], 4);
    return v;
}

// A canvas painted from rows of text: '.' transparent (255), 'a'.. colours 1...
void Paint(const VfxCanvas& c, const std::vector<std::string>& rows) {
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            char p = rows[size_t(y)][size_t(x)];
            c.Set(x, y, p == '.' ? 255 : uint8_t(p - 'a' + 1));
        }
    }
}

// An asymmetric 4 x 3 shape with a hole, drawn on a transparent ground.
const std::vector<std::string> kArrow = {
    "abc.",
    "d...",
    "efgh",
};

TEST(VfxShape, EncodedPaneDrawsBackWhereItWasWhateverTheOrigin) {
    struct Case {
        std::vector<std::string> rows;
        int ox, oy;
        int32_t size; // of the trimmed shape
    } cases[] = {
        {kArrow, 0, 0, 4 << 16 | 3},
        {kArrow, 2, 1, 4 << 16 | 3},
        {{".....", "..a..", ".b.c.", "....."}, 2, 2, 3 << 16 | 2},    // trimmed to the box
        {{"a" + std::string(598, '.') + "b"}, 300, 0, 600 << 16 | 1}, // long transparent run
    };
    for (const Case& c : cases) {
        int w = int(c.rows[0].size()), h = int(c.rows.size());
        VfxCanvas source(w, h);
        Paint(source, c.rows);
        VfxImage table(BuildShapeTable({Encode(source.full, c.ox, c.oy)}));
        ASSERT_EQ(VfxShapeCount(table.data()), 1);
        EXPECT_EQ(VfxShapeSize(table.data(), 0), c.size) << c.rows[0];
        VfxCanvas back(w, h, 0);
        VfxDrawShape(back.full, table.data(), 0, c.ox, c.oy);
        for (int i = 0; i < w * h; ++i) {
            uint8_t want = source.Pixels()[i] == 255 ? 0 : source.Pixels()[i];
            ASSERT_EQ(back.Pixels()[i], want) << c.rows[0] << " pixel " << i;
        }
    }
}

TEST(VfxShape, OriginIsThePanePointGivenAndLandsOnTheDrawPoint) {
    VfxCanvas source(8, 6);
    VfxPaneRec sub{source.window, 2, 1, 5, 3}; // a 4 x 3 pane holding the arrow
    VfxWipePane(source.full, 255);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            char p = kArrow[size_t(y)][size_t(x)];
            VfxWritePixel(&sub, x, y, p == '.' ? 255 : p - 'a' + 1);
        }
    }
    VfxImage table(BuildShapeTable({Encode(&sub, 1, 2)}));
    int32_t origin = VfxShapeOrigin(table.data(), 0);
    EXPECT_EQ(origin >> 16, 1);
    EXPECT_EQ(int16_t(origin & 0xFFFF), 2);
    VfxCanvas back(6, 5);
    VfxDrawShape(back.full, table.data(), 0, 3, 3); // origin pixel (1, 2) of the arrow at (3, 3)
    EXPECT_EQ(back.Picture(), "......\n"
                              "..abc.\n"
                              "..d...\n"
                              "..efgh\n"
                              "......\n")
        << back.Picture();
}

TEST(VfxShape, EmptyPaneEncodesAsNothingAndTheContainerKeepsItsEntry) {
    VfxCanvas blank(5, 5, 255);
    EXPECT_EQ(VfxMakeShapeFromPane(blank.full, 255, 0, 0, nullptr), 0);
    VfxCanvas arrow(4, 3);
    Paint(arrow, kArrow);
    std::vector<uint8_t> a = Encode(arrow.full, 0, 0);
    std::vector<uint8_t> bytes = BuildShapeTable({a, {}, a});
    ASSERT_EQ(bytes.size(), ShapeTableHeaderBytes(3) + 2 * a.size()); // header plus data
    EXPECT_EQ(std::memcmp(bytes.data(), "01.1", 4), 0);
    EXPECT_EQ(EntryOffset(bytes, 1), EntryOffset(bytes, 2));
    VfxImage table(std::move(bytes));
    EXPECT_EQ(VfxShapeCount(table.data()), 3);
    EXPECT_EQ(VfxShapeSize(table.data(), 2), 4 << 16 | 3);
    EXPECT_EQ(VfxShapeSize(table.data(), 3), 0);
    EXPECT_EQ(BuildShapeTable({}).size(), 8u);
}

TEST(VfxShape, ClipsAtEveryEdgeOfThePane) {
    VfxCanvas arrow(4, 3);
    Paint(arrow, kArrow);
    VfxImage table(BuildShapeTable({Encode(arrow.full, 0, 0)}));
    for (int x = -4; x <= 6; ++x) {
        for (int y = -3; y <= 5; ++y) {
            VfxCanvas back(8, 7);
            VfxPaneRec pane{back.window, 1, 2, 5, 4}; // 5 x 3 pane
            VfxDrawShape(&pane, table.data(), 0, x, y);
            for (int wy = 0; wy < 7; ++wy) {
                for (int wx = 0; wx < 8; ++wx) {
                    int u = wx - 1 - x, v = wy - 2 - y;
                    bool inPane = wx >= 1 && wx <= 5 && wy >= 2 && wy <= 4;
                    bool inShape = u >= 0 && u < 4 && v >= 0 && v < 3;
                    uint8_t want = 0;
                    if (inPane && inShape) {
                        uint8_t s = arrow.At(u, v);
                        want = s == 255 ? 0 : s;
                    }
                    ASSERT_EQ(back.At(wx, wy), want) << "drawn at " << x << "," << y;
                }
            }
        }
    }
}

TEST(VfxShape, TranslationTableRecoloursAndHides255) {
    VfxCanvas arrow(4, 3);
    Paint(arrow, kArrow);
    VfxImage table(BuildShapeTable({Encode(arrow.full, 0, 0)}));
    uint8_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = uint8_t(i + 10);
    colours[2] = 255; // 'b' is not drawn
    VfxSetShapeTranslation(colours);
    VfxCanvas plain(4, 3), turned(4, 3);
    VfxDrawShapeTranslated(plain.full, table.data(), 0, 0, 0);
    VfxDrawShapeTransformed(turned.full, table.data(), 0, 0, 0, nullptr, 0, 65536, 65536, 1);
    EXPECT_EQ(plain.Picture(), "k.m.\nn...\nopqr\n") << plain.Picture();
    EXPECT_EQ(turned.Picture(), plain.Picture());
    VfxCanvas untranslated(4, 3);
    VfxDrawShapeTransformed(untranslated.full, table.data(), 0, 0, 0, nullptr, 3600, 65536, 65536,
                            0);
    EXPECT_EQ(untranslated.Picture(), "abc.\nd...\nefgh\n");
    VfxSetShapeTranslation(nullptr);
}

// Window pixel where the transformed shape puts source pixel (u, v), drawn at (ax, ay).
struct Mapping {
    const char* name;
    int rotation;
    int32_t xScale, yScale;
    int ox, oy;
    int (*x)(int u, int v, int ax, int ox);
    int (*y)(int u, int v, int ay, int oy);
};

const Mapping kMappings[] = {
    {"quarter turn clockwise", 900, 65536, 65536, 0, 0,
     [](int, int v, int ax, int) { return ax - v - 1; },
     [](int u, int, int ay, int) { return ay + u; }},
    {"half turn about the origin", 1800, 65536, 65536, 1, 1,
     [](int u, int, int ax, int ox) { return ax + ox - u - 1; },
     [](int, int v, int ay, int oy) { return ay + oy - v - 1; }},
    {"mirrored", 0, -65536, 65536, 1, 2, [](int u, int, int ax, int ox) { return ax + ox - u - 1; },
     [](int, int v, int ay, int oy) { return ay + v - oy; }},
    {"quarter turn anticlockwise", -900, 65536, 65536, 0, 0,
     [](int, int v, int ax, int) { return ax + v; },
     [](int u, int, int ay, int) { return ay - u - 1; }},
};

TEST(VfxShapeTransformed, RotationsAndMirroringMoveEveryPixelExactly) {
    for (const Mapping& m : kMappings) {
        VfxCanvas arrow(4, 3);
        Paint(arrow, kArrow);
        VfxImage table(BuildShapeTable({Encode(arrow.full, m.ox, m.oy)}));
        VfxCanvas back(12, 12);
        const int ax = 6, ay = 6;
        VfxDrawShapeTransformed(back.full, table.data(), 0, ax, ay, nullptr, m.rotation, m.xScale,
                                m.yScale, 0);
        VfxCanvas want(12, 12);
        for (int v = 0; v < 3; ++v) {
            for (int u = 0; u < 4; ++u) {
                if (arrow.At(u, v) != 255)
                    want.Set(m.x(u, v, ax, m.ox), m.y(u, v, ay, m.oy), arrow.At(u, v));
            }
        }
        EXPECT_EQ(back.Picture(), want.Picture()) << m.name << "\n" << back.Picture();
    }
}

// A turned shape of a registered table is drawn once and kept: drawn from the store (the first
// time and again) it gives exactly the pixels of the same draw from an unregistered copy, which
// is worked out pixel by pixel, at any turn, scale, anchor, clip and colour translation.
TEST(VfxShapeTransformed, KeptTurnsDrawTheSamePixelsAsDrawingAfresh) {
    VfxCanvas sprite(9, 7, 255);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            if ((x * 7 + y * 3) % 5 != 0) sprite.Set(x, y, uint8_t(1 + (x + 2 * y) % 20));
    const std::vector<uint8_t> bytes = BuildShapeTable({Encode(sprite.full, 4, 3)});
    VfxImage kept(bytes);
    const std::vector<uint8_t> loose = bytes; // not registered: never kept
    uint8_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = uint8_t(i == 5 ? 255 : (i * 3) % 250);
    struct Case {
        int rotation;
        int32_t xScale, yScale;
        int x, y;
    };
    const Case cases[] = {{0, 131072, 131072, 15, 15},  {450, 65536, 65536, 15, 15},
                          {-1234, 98304, 65536, 2, 28}, {2700, 65536, -65536, 29, 1},
                          {137, 40000, 70000, 15, 15},  {3590, 200000, 200000, -3, 14},
                          {900, 65536, 65536, 31, 31}};
    for (const Case& c : cases) {
        for (int flags : {0, 1}) {
            VfxSetShapeTranslation(colours);
            VfxCanvas fresh(32, 32, 9), first(32, 32, 9), again(32, 32, 9);
            VfxPane clipped = VfxCreatePane(fresh.window, 3, 2, 27, 29);
            VfxPane clippedFirst = VfxCreatePane(first.window, 3, 2, 27, 29);
            VfxPane clippedAgain = VfxCreatePane(again.window, 3, 2, 27, 29);
            VfxDrawShapeTransformed(clipped, loose.data(), 0, c.x, c.y, nullptr, c.rotation,
                                    c.xScale, c.yScale, flags);
            VfxDrawShapeTransformed(clippedFirst, kept.data(), 0, c.x, c.y, nullptr, c.rotation,
                                    c.xScale, c.yScale, flags);
            VfxDrawShapeTransformed(clippedAgain, kept.data(), 0, c.x, c.y, nullptr, c.rotation,
                                    c.xScale, c.yScale, flags);
            VfxSetShapeTranslation(nullptr);
            EXPECT_EQ(first.Picture(), fresh.Picture())
                << "turn " << c.rotation << " flags " << flags << "\n"
                << first.Picture();
            EXPECT_EQ(again.Picture(), fresh.Picture()) << "turn " << c.rotation;
            VfxDestroyPane(clipped);
            VfxDestroyPane(clippedFirst);
            VfxDestroyPane(clippedAgain);
        }
    }
}

TEST(VfxShapeTransformed, DoubleScaleMakesBlocksAndZeroScaleDrawsNothing) {
    VfxCanvas arrow(4, 3);
    Paint(arrow, kArrow);
    VfxImage table(BuildShapeTable({Encode(arrow.full, 0, 0)}));
    VfxCanvas back(8, 6);
    VfxDrawShapeTransformed(back.full, table.data(), 0, 0, 0, nullptr, 0, 131072, 131072, 0);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            uint8_t s = arrow.At(x / 2, y / 2);
            ASSERT_EQ(back.At(x, y), s == 255 ? 0 : s) << x << "," << y;
        }
    }
    VfxCanvas none(8, 6);
    VfxDrawShapeTransformed(none.full, table.data(), 0, 0, 0, nullptr, 0, 0, 65536, 0);
    EXPECT_EQ(none.Copy(), std::vector<uint8_t>(48, 0));
}

TEST(VfxShape, ScaledDrawEncodedAtTheScaledOriginDrawsBackTheSame) {
    // What the zoom builder does: draw scaled at the scaled origin into a transparent pane,
    // encode with that origin, and draw the new shape plainly.
    VfxCanvas arrow(4, 3);
    Paint(arrow, kArrow);
    VfxImage source(BuildShapeTable({Encode(arrow.full, 2, 1)}));
    VfxCanvas work(20, 20, 255);
    VfxDrawShapeTransformed(work.full, source.data(), 0, 4, 2, nullptr, 0, 131072, 131072, 0);
    VfxImage zoomed(BuildShapeTable({Encode(work.full, 4, 2)}));
    EXPECT_EQ(VfxShapeSize(zoomed.data(), 0), 8 << 16 | 6);
    VfxCanvas a(20, 20), b(20, 20);
    VfxDrawShapeTransformed(a.full, source.data(), 0, 9, 7, nullptr, 0, 131072, 131072, 0);
    VfxDrawShape(b.full, zoomed.data(), 0, 9, 7);
    EXPECT_EQ(a.Picture(), b.Picture());
}

// A table of one shape of empty rows, but for row `full`, which is colour 7 from end to end.
std::vector<uint8_t> EmptyRowsShape(int width, int height, int full = -1) {
    std::vector<uint8_t> shape(sizeof(ShapeHeaderRec));
    const ShapeHeaderRec h{uint16_t(width), uint16_t(height), 0, 0};
    std::memcpy(shape.data(), &h, sizeof h);
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; y == full && x < width; x += 255) {
            const int count = std::min(255, width - x);
            row.push_back(0);
            row.push_back(uint8_t(count));
            row.insert(row.end(), size_t(count), 7);
        }
        shape.push_back(uint8_t(row.size()));
        shape.push_back(uint8_t(row.size() >> 8));
        shape.insert(shape.end(), row.begin(), row.end());
    }
    return BuildShapeTable({shape});
}

long PeakKilobytes() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss;
}

// The largest shape a window can show, nearly all empty rows, drawn shrunk: the draw unpacks
// the rows it samples into scratch memory of bounded size, not the whole 256 MB bitmap.
TEST(VfxShapeTransformed, AHugeShapeDrawsShrunkWithBoundedScratchMemory) {
    VfxImage table(EmptyRowsShape(16384, 16384, 10240));
    ASSERT_EQ(VfxShapeSize(table.data(), 0), 16384 << 16 | 16384);
    const long before = PeakKilobytes();
    VfxCanvas back(4, 4);
    // Target row 2 samples source row (2 + 0.5) * 4096 = 10240.
    VfxDrawShapeTransformed(back.full, table.data(), 0, 0, 0, nullptr, 0, 16, 16, 0);
    EXPECT_EQ(back.Picture(), "....\n....\ngggg\n....\n");
    VfxCanvas turned(8, 8);
    VfxDrawShapeTransformed(turned.full, table.data(), 0, 4, 4, nullptr, 450, 16, 16, 0);
    VfxDrawShapeTransformed(turned.full, table.data(), 0, 4, 4, nullptr, 0, 65536, 65536, 0);
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
}

TEST(VfxShape, DamagedTablesDrawNothingAndSaySoOnce) {
    VfxCanvas arrow(4, 3);
    Paint(arrow, kArrow);
    std::vector<uint8_t> good = BuildShapeTable({Encode(arrow.full, 0, 0)});
    const size_t first = ShapeTableHeaderBytes(1);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool countOk; // the directory is sound, only the shape is damaged
    };
    std::vector<Case> cases;
    cases.push_back({"short", {good.begin(), good.begin() + 6}, false});
    cases.push_back({"wrong tag", good, false});
    cases.back().bytes[1] = '2';
    cases.push_back({"count past the end", good, false});
    cases.back().bytes[4] = 200;
    cases.push_back({"offset past the end", good, true});
    cases.back().bytes[12] = 0xF0;
    cases.push_back({"truncated rows", {good.begin(), good.end() - 3}, true});
    cases.push_back({"row longer than the data", good, true});
    cases.back().bytes[first + 8 + 1] = 0x40;
    cases.push_back({"run wider than the shape", good, true});
    cases.back().bytes[first + 8 + 2] = 3; // skip 3 before three pixels of a 4-wide row
    cases.push_back({"wider and taller than any window", EmptyRowsShape(65535, 65535), true});
    for (const Case& c : cases) {
        VfxImage table(c.bytes);
        VfxCanvas back(8, 8);
        testing::internal::CaptureStderr();
        EXPECT_EQ(VfxShapeCount(table.data()), c.countOk ? 1 : 0) << c.name;
        EXPECT_EQ(VfxShapeSize(table.data(), 0), 0) << c.name;
        // The plain draws say whether the table holds the shape, damaged or not, as the count does.
        EXPECT_EQ(VfxDrawShape(back.full, table.data(), 0, 0, 0), c.countOk) << c.name;
        EXPECT_EQ(VfxDrawShapeTranslated(back.full, table.data(), 0, 0, 0), c.countOk) << c.name;
        VfxDrawShapeTransformed(back.full, table.data(), 0, 4, 4, nullptr, 450, 65536, 65536, 0);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(back.Copy(), std::vector<uint8_t>(64, 0)) << c.name;
        EXPECT_NE(said.find("damaged shape table"), std::string::npos) << c.name;
        EXPECT_EQ(said.find("damaged"), said.rfind("damaged")) << c.name << ": " << said;
    }
    // A sound table holds shape 0 only, drawn or not (a pane off its window draws nothing).
    VfxImage table(good);
    VfxCanvas back(8, 8);
    VfxPaneRec off = *back.full;
    off.left = off.right = 100;
    EXPECT_TRUE(VfxDrawShape(back.full, table.data(), 0, 0, 0));
    EXPECT_TRUE(VfxDrawShape(&off, table.data(), 0, 0, 0));
    EXPECT_FALSE(VfxDrawShape(back.full, table.data(), 1, 0, 0));
    EXPECT_FALSE(VfxDrawShape(back.full, table.data(), -1, 0, 0));
    EXPECT_FALSE(VfxDrawShapeTranslated(back.full, nullptr, 0, 0, 0));
}

} // namespace

// A buffer forgotten and filled with another table at the same address: the library must draw and
// measure the new table, not what it kept of the old one, plain, transformed and counted alike.
TEST(VfxShape, ATableAtTheAddressOfAForgottenOneIsReadAfresh) {
    VfxCanvas wide(4, 3), narrow(2, 2);
    Paint(wide, kArrow);
    Paint(narrow, {"ab", "c."});
    const std::vector<uint8_t> first = BuildShapeTable({Encode(wide.full, 0, 0), {}});
    const std::vector<uint8_t> second = BuildShapeTable({Encode(narrow.full, 0, 0)});
    ASSERT_GT(first.size(), second.size());
    std::vector<uint8_t> buffer(first);
    VfxRegisterImageBytes(buffer.data(), buffer.size());
    VfxCanvas target(8, 8);
    VfxDrawShape(target.full, buffer.data(), 0, 0, 0);
    VfxDrawShapeTransformed(target.full, buffer.data(), 0, 4, 4, nullptr, 900, 65536, 65536, 0);
    ASSERT_EQ(VfxShapeCount(buffer.data()), 2);
    VfxForgetImageBytes(buffer.data());

    std::copy(second.begin(), second.end(), buffer.begin());
    VfxRegisterImageBytes(buffer.data(), second.size());
    VfxCanvas plain(8, 8), turned(8, 8);
    EXPECT_EQ(VfxShapeCount(buffer.data()), 1);
    EXPECT_EQ(VfxShapeSize(buffer.data(), 0), 2 << 16 | 2);
    VfxDrawShape(plain.full, buffer.data(), 0, 0, 0);
    VfxDrawShapeTransformed(turned.full, buffer.data(), 0, 4, 4, nullptr, 900, 65536, 65536, 0);
    VfxForgetImageBytes(buffer.data());
    EXPECT_EQ(plain.Picture(), "ab......\nc.......\n........\n........\n"
                               "........\n........\n........\n........\n");
    EXPECT_EQ(turned.Picture(), "........\n........\n........\n........\n"
                                "..ca....\n...b....\n........\n........\n");
}

// A 23 x 17 sprite of varied colours with holes, drawn turned to every 5 degrees and at the
// scales the map uses, mirrored, through the translation table and plain, clipped at the window's
// edges: the frames must match, pixel for pixel, those recorded when the hash was written, so
// that faster drawing changes no pixel.
TEST(VfxShapeTransformed, EveryTurnAndScaleDrawsTheRecordedPixels) {
    VfxCanvas source(23, 17, 255);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            if ((x * 3 + y * 5) % 11 != 0) source.Set(x, y, uint8_t(1 + (x * 7 + y * 13) % 200));
    VfxImage table(BuildShapeTable({Encode(source.full, 9, 6)}));
    uint8_t translation[256];
    for (int i = 0; i < 256; ++i) translation[i] = uint8_t(i % 7 == 0 ? 255 : 255 - i);
    VfxSetShapeTranslation(translation);
    const int32_t scales[] = {15000, 30000, 45000, 65536, 98304, -65536, -45000};
    uint64_t hash = 1469598103934665603ull;
    int drawn = 0;
    for (int32_t scale : scales) {
        VfxCanvas target(64, 48);
        for (int angle = 0; angle < 360; angle += 5) {
            VfxWipePane(target.full, 0);
            VfxDrawShapeTransformed(target.full, table.data(), 0, 30 + angle % 40 - 20,
                                    24 + angle % 30 - 15, nullptr, angle * 10, scale,
                                    scale < 0 ? -scale : scale, angle / 5 % 2);
            for (uint8_t c : target.Copy()) {
                hash = (hash ^ c) * 1099511628211ull;
                drawn += c != 0;
            }
        }
    }
    VfxSetShapeTranslation(nullptr);
    EXPECT_GT(drawn, 50000);
    EXPECT_EQ(hash, 2387592843139070846ull);
}
