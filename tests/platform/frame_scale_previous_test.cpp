// The frame's conversion and scaling against the way it was done before the rows were streamed
// out, kept here as it was: random frames of odd and even sizes, pitches wider than the frame,
// whole and fractional factors, and outputs starting at every alignment, the pixels beside the
// output left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/backend/backend_internal.h"

namespace {

namespace previous {

void ScaleFrameNearest(const uint8_t* pixels, int width, int height, int pitch,
                       const uint32_t* colours, uint32_t* out, int outW, int outH,
                       int outPitchBytes) {
    if (width <= 0 || height <= 0 || outW <= 0 || outH <= 0) return;
    auto outRow = [&](int y) {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                           size_t(y) * size_t(outPitchBytes));
    };
    auto sourceOf = [](int x, int outSize, int size) {
        return int((int64_t(2 * x + 1) * size) / (int64_t(2) * outSize));
    };
    const size_t rowBytes = size_t(outW) * 4;
    if (outW % width == 0 && outH % height == 0) {
        const int kx = outW / width, ky = outH / height;
        for (int y = 0; y < height; ++y) {
            const uint8_t* from = pixels + size_t(y) * size_t(pitch);
            uint32_t* to = outRow(y * ky);
            if (kx == 1) {
                for (int x = 0; x < width; ++x) to[x] = colours[from[x]];
            } else {
                for (int x = 0; x < width; ++x) {
                    const uint32_t c = colours[from[x]];
                    for (int k = 0; k < kx; ++k) *to++ = c;
                }
                to = outRow(y * ky);
            }
            for (int k = 1; k < ky; ++k) std::memcpy(outRow(y * ky + k), to, rowBytes);
        }
        return;
    }
    std::vector<int> columns(static_cast<size_t>(outW));
    for (int x = 0; x < outW; ++x) columns[size_t(x)] = sourceOf(x, outW, width);
    int last = -1;
    for (int y = 0; y < outH; ++y) {
        const int sy = sourceOf(y, outH, height);
        uint32_t* to = outRow(y);
        if (sy == last) {
            std::memcpy(to, outRow(y - 1), rowBytes);
            continue;
        }
        last = sy;
        const uint8_t* from = pixels + size_t(sy) * size_t(pitch);
        for (int x = 0; x < outW; ++x) to[x] = colours[from[columns[size_t(x)]]];
    }
}

} // namespace previous

std::mt19937 gDraws;

int Draw(int n) {
    return static_cast<int>(gDraws() % static_cast<unsigned>(n));
}

TEST(FrameScalePrevious, RandomFramesScaleAsBefore) {
    gDraws.seed(3);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | uint32_t(i) * 0x010307u;
    int whole = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 1 + Draw(70), height = 1 + Draw(40);
        const int pitch = width + (Draw(2) ? Draw(9) : 0);
        std::vector<uint8_t> frame(size_t(pitch) * size_t(height));
        for (uint8_t& p : frame) p = static_cast<uint8_t>(Draw(256));
        // A whole factor of 1 to 4 most of the time (each way alike, as a window shows it),
        // else any output size.
        int outW, outH;
        if (Draw(4) != 0) {
            const int k = 1 + Draw(4);
            outW = width * k;
            outH = height * (Draw(5) == 0 ? 1 + Draw(4) : k);
            ++whole;
        } else {
            outW = 1 + Draw(200);
            outH = 1 + Draw(120);
        }
        // The output inside a wider buffer, at any pixel of the first row: the streamed rows
        // start at every alignment.
        const int lead = Draw(8), outPitch = outW + lead + Draw(6);
        const uint32_t fill = 0xDEADBEEFu;
        std::vector<uint32_t> before(size_t(outPitch) * size_t(outH + 1), fill), after = before;
        previous::ScaleFrameNearest(frame.data(), width, height, pitch, colours,
                                    before.data() + lead, outW, outH, outPitch * 4);
        backend::detail::ScaleFrameNearest(frame.data(), width, height, pitch, colours,
                                           after.data() + lead, outW, outH, outPitch * 4);
        ASSERT_EQ(before, after) << "trial " << trial << ": " << width << "x" << height << " pitch "
                                 << pitch << " into " << outW << "x" << outH << " at " << lead
                                 << " pitch " << outPitch;
    }
    EXPECT_GT(whole, 150);
}

// A frame of the game's size into a window three times as large: an output larger than the
// caches, which goes out another way, here starting off the alignment.
TEST(FrameScalePrevious, AFrameThreeTimesOverScalesAsBefore) {
    gDraws.seed(4);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | uint32_t(i) * 0x030107u;
    const int width = 1024, height = 768, outW = 3 * width, outH = 3 * height, lead = 3;
    const int outPitch = outW + 5;
    std::vector<uint8_t> frame(size_t(width) * size_t(height));
    for (uint8_t& p : frame) p = static_cast<uint8_t>(Draw(256));
    std::vector<uint32_t> before(size_t(outPitch) * size_t(outH + 1), 0xDEADBEEFu), after = before;
    previous::ScaleFrameNearest(frame.data(), width, height, width, colours, before.data() + lead,
                                outW, outH, outPitch * 4);
    backend::detail::ScaleFrameNearest(frame.data(), width, height, width, colours,
                                       after.data() + lead, outW, outH, outPitch * 4);
    EXPECT_TRUE(before == after);
}

} // namespace
