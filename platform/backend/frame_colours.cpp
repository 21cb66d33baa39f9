// An 8-bit frame turned into 32-bit pixels through a colour table and scaled by nearest neighbour
// in one pass: the work of every frame the SDL2 backend presents, kept free of SDL so the
// benchmarks and tests can measure and check it without a display.
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/backend/backend_internal.h"

namespace backend::detail {

void ScaleFrameNearest(const uint8_t* pixels, int width, int height, int pitch,
                       const uint32_t* colours, uint32_t* out, int outW, int outH,
                       int outPitchBytes) {
    if (width <= 0 || height <= 0 || outW <= 0 || outH <= 0) return;
    auto outRow = [&](int y) {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                           size_t(y) * size_t(outPitchBytes));
    };
    // Output pixel x shows the source pixel under its centre.
    auto sourceOf = [](int x, int outSize, int size) {
        return int((int64_t(2 * x + 1) * size) / (int64_t(2) * outSize));
    };
    const size_t rowBytes = size_t(outW) * 4;
    if (outW % width == 0 && outH % height == 0) {
        // A whole factor: each source pixel k times along its row, each row k times.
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
    static std::vector<int> columns;
    columns.resize(size_t(outW));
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

void FrameToArgb(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette768,
                 uint32_t* out) {
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | uint32_t(palette768[3 * i]) << 16 |
                     uint32_t(palette768[3 * i + 1]) << 8 | uint32_t(palette768[3 * i + 2]);
    ScaleFrameNearest(pixels, width, height, pitch, colours, out, width, height, width * 4);
}

} // namespace backend::detail
