// IFF pictures: the PBM writer read back (palette and pixels), planar ILBM files made here,
// drawing at the pane's corner with clipping, and damaged files that draw nothing.

#include <gtest/gtest.h>

#include "platform/vfx/ilbm_write.h"
#include "tests/platform/vfx_test_fixture.h"

namespace {

void PutBe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

void Chunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& data) {
    out.insert(out.end(), id, id + 4);
    PutBe(out, uint32_t(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) out.push_back(0);
}

std::vector<uint8_t> Bmhd(int w, int h, int planes, int masking, int compression) {
    std::vector<uint8_t> d;
    PutBe(d, uint32_t(w), 2);
    PutBe(d, uint32_t(h), 2);
    PutBe(d, 0, 4);
    d.push_back(uint8_t(planes));
    d.push_back(uint8_t(masking));
    d.push_back(uint8_t(compression));
    d.push_back(0);
    PutBe(d, 0, 2);
    d.push_back(1);
    d.push_back(1);
    PutBe(d, uint32_t(w), 2);
    PutBe(d, uint32_t(h), 2);
    return d;
}

std::vector<uint8_t> Form(const char* type, const std::vector<uint8_t>& chunks) {
    std::vector<uint8_t> out = {'F', 'O', 'R', 'M'};
    PutBe(out, uint32_t(chunks.size() + 4), 4);
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

std::vector<uint8_t> TestPalette() {
    std::vector<uint8_t> pal(768);
    for (int i = 0; i < 768; ++i) pal[size_t(i)] = uint8_t(i * 7 + 3);
    return pal;
}

// A picture with runs of every length the packer must split, and literal stretches.
std::vector<uint8_t> TestPixels(int w, int h) {
    std::vector<uint8_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            px[size_t(y * w + x)] = uint8_t(x < w / 2 ? y * 3 + 1 : (x * 13 + y) % 251);
    }
    return px;
}

TEST(VfxIlbm, PbmWriterReadsBackPaletteAndPixels) {
    for (auto [w, h] : {std::pair{5, 3}, std::pair{300, 4}, std::pair{1, 1}}) {
        std::vector<uint8_t> px = TestPixels(w, h), pal = TestPalette();
        VfxImage image(EncodeIlbmPbm(px.data(), w, h, pal.data()));
        ASSERT_EQ(std::memcmp(image.bytes.data(), "FORM", 4), 0);
        ASSERT_EQ(std::memcmp(image.bytes.data() + 8, "PBM ", 4), 0);
        uint8_t rgb[768];
        ASSERT_EQ(VfxReadIlbmPalette(image.data(), rgb), 1);
        EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 768), pal);
        VfxCanvas canvas(w, h, 77);
        VfxDrawIlbm(canvas.full, image.data());
        EXPECT_EQ(canvas.Copy(), px) << w << " x " << h;
    }
}

TEST(VfxIlbm, DrawsAtThePaneCornerClipped) {
    std::vector<uint8_t> px = TestPixels(6, 5), pal = TestPalette();
    VfxImage image(EncodeIlbmPbm(px.data(), 6, 5, pal.data()));
    VfxCanvas canvas(8, 6);
    VfxPaneRec pane{canvas.window, 3, 2, 6, 3}; // 4 x 2
    VfxDrawIlbm(&pane, image.data());
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool in = x >= 3 && x <= 6 && y >= 2 && y <= 3;
            ASSERT_EQ(canvas.At(x, y), in ? px[size_t((y - 2) * 6 + x - 3)] : 0) << x << "," << y;
        }
    }
}

// A planar picture of 10 x 2 with the given planes, each pixel (x + 3y) % 2^planes, plain or
// packed as literal runs, with or without a mask plane after the colour planes of each row.
std::vector<uint8_t> Planar(int planes, int masking, int compression, uint8_t* want) {
    const int w = 10, h = 2, planeBytes = 2;
    std::vector<uint8_t> body;
    for (int y = 0; y < h; ++y) {
        std::vector<uint8_t> row;
        for (int p = 0; p < planes + (masking == 1 ? 1 : 0); ++p) {
            uint8_t bits[planeBytes] = {0, 0};
            for (int x = 0; x < w; ++x) {
                int v = (x + 3 * y) % (1 << planes);
                want[y * w + x] = uint8_t(v);
                bool on = p < planes ? (v >> p) & 1 : true;
                if (on) bits[x / 8] |= uint8_t(0x80 >> (x % 8));
            }
            row.insert(row.end(), bits, bits + planeBytes);
        }
        if (compression == 1) body.push_back(uint8_t(row.size() - 1));
        body.insert(body.end(), row.begin(), row.end());
    }
    std::vector<uint8_t> cmap(3 * (1 << planes), 9), chunks;
    Chunk(chunks, "BMHD", Bmhd(w, h, planes, masking, compression));
    Chunk(chunks, "CMAP", cmap);
    Chunk(chunks, "ANNO", {'h', 'i', '!'}); // a chunk of odd size and no meaning here
    Chunk(chunks, "BODY", body);
    return Form("ILBM", chunks);
}

TEST(VfxIlbm, PlanarPicturesOfOneToEightPlanes) {
    struct Case {
        int planes, masking, compression;
    } cases[] = {{1, 0, 0}, {3, 0, 1}, {5, 1, 0}, {8, 0, 1}, {8, 1, 1}};
    for (const Case& c : cases) {
        uint8_t want[20];
        VfxImage image(Planar(c.planes, c.masking, c.compression, want));
        VfxCanvas canvas(10, 2, 200);
        VfxDrawIlbm(canvas.full, image.data());
        EXPECT_EQ(canvas.Copy(), std::vector<uint8_t>(want, want + 20))
            << c.planes << " planes, mask " << c.masking << ", packed " << c.compression;
        uint8_t rgb[768];
        ASSERT_EQ(VfxReadIlbmPalette(image.data(), rgb), 1);
        EXPECT_EQ(rgb[3 * (1 << c.planes) - 1], 9);
        if (c.planes < 8) {
            EXPECT_EQ(rgb[3 * (1 << c.planes)], 0) << "entries past the CMAP";
        }
    }
}

TEST(VfxIlbm, DamagedPicturesDrawNothingAndSaySoOnce) {
    std::vector<uint8_t> px = TestPixels(40, 6), pal = TestPalette();
    std::vector<uint8_t> good = EncodeIlbmPbm(px.data(), 40, 6, pal.data());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool paletteOk;
    };
    std::vector<Case> cases;
    for (size_t cut : {size_t(4), size_t(11), size_t(30), size_t(900), good.size() - 1}) {
        cases.push_back({"truncated", {good.begin(), good.begin() + long(cut)}, false});
    }
    cases.push_back({"not a FORM", good, false});
    cases.back().bytes[0] = 'X';
    cases.push_back({"not a picture", good, false});
    cases.back().bytes[8] = 'A';
    // A repeat run that goes past the last row: the body's first control byte made a long run
    // and the rest still follows.
    std::vector<uint8_t> body = {0x81, 5}; // 128 bytes of 5, but the picture holds 40 x 2
    std::vector<uint8_t> chunks;
    Chunk(chunks, "BMHD", Bmhd(40, 2, 8, 0, 1));
    Chunk(chunks, "CMAP", pal);
    Chunk(chunks, "BODY", body);
    cases.push_back({"run past the picture", Form("PBM ", chunks), true});
    chunks.clear();
    Chunk(chunks, "BMHD", Bmhd(40, 2, 8, 0, 0));
    Chunk(chunks, "CMAP", pal);
    Chunk(chunks, "BODY", std::vector<uint8_t>(50, 1)); // 80 needed
    cases.push_back({"short plain body", Form("PBM ", chunks), true});
    chunks.clear();
    Chunk(chunks, "BMHD", Bmhd(40, 2, 9, 0, 0));
    Chunk(chunks, "BODY", std::vector<uint8_t>(2000, 1));
    cases.push_back({"nine planes", Form("ILBM", chunks), false});
    for (const Case& c : cases) {
        VfxImage image(c.bytes);
        VfxCanvas canvas(40, 6);
        testing::internal::CaptureStderr();
        VfxDrawIlbm(canvas.full, image.data());
        VfxDrawIlbm(canvas.full, image.data());
        uint8_t rgb[768];
        int read = VfxReadIlbmPalette(image.data(), rgb);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(canvas.Copy(), std::vector<uint8_t>(240, 0)) << c.name << " " << c.bytes.size();
        EXPECT_EQ(read, c.paletteOk ? 1 : 0) << c.name << " " << c.bytes.size();
        EXPECT_NE(said.find("damaged picture"), std::string::npos) << c.name;
        EXPECT_EQ(said.find("damaged"), said.rfind("damaged")) << c.name << ": " << said;
    }
}

// A picture's body is weighed against the size it declares before anything is allocated: a
// 64-byte file of 8192 x 8192 is refused for its body, as is a plain body one byte short; the
// largest picture the limit takes (the largest screen) draws, one row more is refused.
TEST(VfxIlbm, TheBodyMustFillTheDeclaredPictureAndThePictureFitTheLimit) {
    struct Case {
        const char* name;
        int w, h, compression;
        std::vector<uint8_t> body;
        const char* why; // null: drawn
    };
    std::vector<uint8_t> runs; // ByteRun1 runs of 128 bytes of 7
    for (int i = 0; i < 1600 * 1200 / 128; ++i) runs.insert(runs.end(), {0x81, 7});
    std::vector<uint8_t> more = runs;
    for (int i = 0; i < 20; ++i) more.insert(more.end(), {0x81, 7});
    const Case cases[] = {
        {"8192 x 8192 in a tiny body", 8192, 8192, 1, {0x81, 1, 0x81, 2}, "BODY too short"},
        // 8 bytes of runs give 512 bytes at most, 8 short of two rows of 260.
        {"a few bytes short of its rows",
         260,
         2,
         1,
         {0x81, 1, 0x81, 2, 0x81, 3, 0x81, 4},
         "BODY too short"},
        {"a plain body one byte short", 40, 2, 0, std::vector<uint8_t>(79, 1), "BODY too short"},
        {"the largest picture", 1600, 1200, 1, runs, nullptr},
        {"one row more", 1600, 1201, 1, more, "too big"},
        {"one column more", 1601, 1200, 1, more, "too big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> chunks;
        Chunk(chunks, "BMHD", Bmhd(c.w, c.h, 8, 0, c.compression));
        Chunk(chunks, "BODY", c.body);
        VfxImage image(Form("PBM ", chunks));
        VfxCanvas canvas(8, 2);
        testing::internal::CaptureStderr();
        VfxDrawIlbm(canvas.full, image.data());
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.why) {
            EXPECT_NE(said.find(c.why), std::string::npos) << said;
            EXPECT_EQ(canvas.Copy(), std::vector<uint8_t>(16, 0));
        } else {
            EXPECT_EQ(said, "");
            EXPECT_EQ(canvas.Copy(), std::vector<uint8_t>(16, 7));
        }
    }
}

} // namespace
