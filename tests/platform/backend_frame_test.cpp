// Frames through the headless backend: the last frame kept without row padding, its PNG written
// and read back with libpng with every palette colour exact, the palette conversion of the SDL2
// backend, and the letterbox that maps window points back to frame pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/backend_internal.h"
#include "platform/backend/headless.h"
#include "platform/backend/png.h"
#include "tests/fixtures/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A palette where every entry has a colour of its own.
std::vector<uint8_t> DistinctPalette() {
    std::vector<uint8_t> palette(768);
    for (int i = 0; i < 256; ++i) {
        palette[3 * i] = uint8_t(i);
        palette[3 * i + 1] = uint8_t(255 - i);
        palette[3 * i + 2] = uint8_t(i * 7 + 3);
    }
    return palette;
}

// A 16 x 16 frame holding each index once, row by row, in rows of pitch bytes whose padding
// holds 0xEE.
std::vector<uint8_t> EveryIndexFrame(int pitch) {
    std::vector<uint8_t> pixels(size_t(pitch) * 16, 0xEE);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels[size_t(y) * pitch + x] = uint8_t(y * 16 + x);
    return pixels;
}

std::vector<uint8_t> ReadPngRgb(const std::string& path, int* width, int* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    *width = int(image.width);
    *height = int(image.height);
    return rgb;
}

class FrameTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        headless::Reset();
        dir = root;
    }
    fs::path dir;
};

TEST_F(FrameTest, LastFrameDropsThePitchAndPngHoldsExactPaletteColours) {
    const int width = 16, height = 16, pitch = 20;
    std::vector<uint8_t> pixels = EveryIndexFrame(pitch);
    std::vector<uint8_t> palette = DistinctPalette();
    uint64_t before = backend::PresentCount();
    backend::Present(pixels.data(), width, height, pitch, palette.data());
    EXPECT_EQ(backend::PresentCount(), before + 1);

    int w = 0, h = 0;
    const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    ASSERT_EQ(frame.size(), size_t(width * height));
    EXPECT_EQ(frame[17], 17);
    EXPECT_EQ(frame[255], 255);
    EXPECT_EQ(headless::LastPalette(), palette);

    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(headless::WriteLastFramePng(path.c_str()));
    std::vector<uint8_t> rgb = ReadPngRgb(path, &w, &h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(rgb[3 * i], palette[3 * i]) << i;
        ASSERT_EQ(rgb[3 * i + 1], palette[3 * i + 1]) << i;
        ASSERT_EQ(rgb[3 * i + 2], palette[3 * i + 2]) << i;
    }
}

TEST_F(FrameTest, FailedWriteLeavesNoFileAndNoFrameMeansNoShot) {
    std::string path = (dir / "none.png").string();
    EXPECT_FALSE(headless::WriteLastFramePng(path.c_str())); // nothing presented since Reset
    const uint8_t pixel = 0;
    std::vector<uint8_t> palette(768, 0);
    std::string missing = (dir / "no such folder" / "f.png").string();
    EXPECT_FALSE(backend::WritePng8(missing.c_str(), &pixel, 1, 1, 1, palette.data()));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(FrameTest, PngDecodesBackAndDamageIsRefused) {
    std::vector<uint8_t> palette = DistinctPalette();
    const uint8_t pixels[6] = {0, 1, 2, 3, 4, 5};
    std::string path = (dir / "small.png").string();
    ASSERT_TRUE(backend::WritePng8(path.c_str(), pixels, 3, 2, 3, palette.data()));
    std::vector<uint8_t> bytes(fs::file_size(path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(backend::DecodePngRgba(bytes.data(), bytes.size(), 256, &rgba, &w, &h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(rgba[4 * 5], palette[15]);
    EXPECT_EQ(rgba[4 * 5 + 3], 255);
    EXPECT_FALSE(backend::DecodePngRgba(bytes.data(), bytes.size(), 2, &rgba, &w, &h));
    EXPECT_FALSE(backend::DecodePngRgba(bytes.data(), bytes.size() / 2, 256, &rgba, &w, &h));
}

struct LetterboxCase {
    int windowW, windowH, frameW, frameH;
    backend::detail::LetterboxRec box;
};

// What the SDL2 backend uploads: every index as its own palette colour, opaque, row padding left
// out.
TEST(FrameColours, EveryIndexBecomesItsOpaquePaletteColour) {
    const int width = 16, height = 16, pitch = 19;
    std::vector<uint8_t> pixels = EveryIndexFrame(pitch);
    std::vector<uint8_t> palette = DistinctPalette();
    std::vector<uint32_t> argb(size_t(width) * height + 1, 0x12345678u);
    backend::detail::FrameToArgb(pixels.data(), width, height, pitch, palette.data(), argb.data());
    for (int i = 0; i < width * height; ++i) {
        const uint32_t want = 0xFF000000u | uint32_t(palette[3 * i]) << 16 |
                              uint32_t(palette[3 * i + 1]) << 8 | palette[3 * i + 2];
        ASSERT_EQ(argb[size_t(i)], want) << "index " << i;
    }
    EXPECT_EQ(argb.back(), 0x12345678u); // nothing written past the frame
}

// The frame scaled into the letterbox: each output pixel shows the source pixel under its centre,
// for whole factors (a plain repeat) and any other size alike, into rows with padding of their own
// that stays untouched.
TEST(FrameColours, ScalingShowsTheSourcePixelUnderEachOutputPixelsCentre) {
    const int width = 16, height = 16, pitch = 19;
    std::vector<uint8_t> pixels = EveryIndexFrame(pitch);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = 0x01000000u * uint32_t(i) + uint32_t(i);
    const struct { int outW, outH; } sizes[] = {{16, 16}, {48, 32}, {37, 23}, {11, 7}, {64, 64}};
    for (const auto& size : sizes) {
        const int padded = size.outW + 3;
        std::vector<uint32_t> out(size_t(padded) * size.outH, 0xDEADBEEFu);
        backend::detail::ScaleFrameNearest(pixels.data(), width, height, pitch, colours, out.data(),
                                           size.outW, size.outH, padded * 4);
        for (int y = 0; y < size.outH; ++y) {
            const int sy = (2 * y + 1) * height / (2 * size.outH);
            for (int x = 0; x < padded; ++x) {
                const int sx = (2 * x + 1) * width / (2 * size.outW);
                const uint32_t want =
                    x < size.outW ? colours[pixels[size_t(sy) * pitch + sx]] : 0xDEADBEEFu;
                ASSERT_EQ(out[size_t(y) * padded + x], want)
                    << size.outW << "x" << size.outH << " at " << x << "," << y;
            }
        }
    }
}

TEST(Letterbox, KeepsTheAspectAndMapsPointsBack) {
    const LetterboxCase cases[] = {
        {640, 480, 640, 480, {0, 0, 640, 480}},      {1280, 960, 640, 480, {0, 0, 1280, 960}},
        {1000, 480, 640, 480, {180, 0, 640, 480}}, // bars left and right
        {640, 800, 640, 480, {0, 160, 640, 480}},  // bars above and below
        {1366, 768, 1024, 768, {171, 0, 1024, 768}},
    };
    for (const LetterboxCase& c : cases) {
        backend::detail::LetterboxRec box =
            backend::detail::LetterboxRect(c.windowW, c.windowH, c.frameW, c.frameH);
        EXPECT_EQ(box.x, c.box.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.y, c.box.y) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.width, c.box.width) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(box.height, c.box.height) << c.windowW << "x" << c.windowH;
    }
    // A window twice the frame: window (401, 201) is frame (200, 100); the bars clamp.
    backend::detail::LetterboxRec box = backend::detail::LetterboxRect(1480, 960, 640, 480);
    int x = -1, y = -1;
    backend::detail::WindowToFrame(box, 640, 480, 100 + 401, 201, &x, &y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 100);
    backend::detail::WindowToFrame(box, 640, 480, 10, 5, &x, &y);
    EXPECT_EQ(x, 0);
    backend::detail::WindowToFrame(box, 640, 480, 1479, 959, &x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
}

// Mesa's processor renderers report themselves accelerated; only their renderer strings tell.
TEST(SoftwareGlRenderer, MesaProcessorRenderersAreKnownByName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backend::detail::IsSoftwareGlRenderer(c.name), c.software)
            << (c.name ? c.name : "(none)");
}

} // namespace
