// An 8-bit frame turned into 32-bit pixels through a colour table and scaled by nearest neighbour
// in one pass: the work of every frame the SDL2 backend presents, kept free of SDL so the
// benchmarks and tests can measure and check it without a display.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/backend/backend_internal.h"

namespace backend::detail {

namespace {

// Outputs larger than this are written past the caches: a 3x frame of 1024 x 768 (28 MiB) is,
// a 2x one (12 MiB) is not, as the last level cache may well hold most of it for the next frame.
constexpr uint64_t STREAMED_OUTPUT_BYTES = 16u << 20;

// count pixels of from through colours into to, eight at a time: the loop's speed then does not
// hang on where the linker happened to place it.
void ConvertRow(const uint8_t* from, const uint32_t* colours, uint32_t* to, int count) {
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const uint32_t c0 = colours[from[x]], c1 = colours[from[x + 1]];
        const uint32_t c2 = colours[from[x + 2]], c3 = colours[from[x + 3]];
        const uint32_t c4 = colours[from[x + 4]], c5 = colours[from[x + 5]];
        const uint32_t c6 = colours[from[x + 6]], c7 = colours[from[x + 7]];
        to[x] = c0;
        to[x + 1] = c1;
        to[x + 2] = c2;
        to[x + 3] = c3;
        to[x + 4] = c4;
        to[x + 5] = c5;
        to[x + 6] = c6;
        to[x + 7] = c7;
    }
    for (; x < count; ++x) to[x] = colours[from[x]];
}

// count pixels of from through colours, each k times over, into to.
void ConvertRowRepeated(const uint8_t* from, const uint32_t* colours, uint32_t* to, int count,
                        int k) {
    if (k == 2) {
        for (int x = 0; x < count; ++x, to += 2) {
            const uint32_t c = colours[from[x]];
            to[0] = c;
            to[1] = c;
        }
        return;
    }
    if (k == 3) {
        for (int x = 0; x < count; ++x, to += 3) {
            const uint32_t c = colours[from[x]];
            to[0] = c;
            to[1] = c;
            to[2] = c;
        }
        return;
    }
    for (int x = 0; x < count; ++x) {
        const uint32_t c = colours[from[x]];
        for (int i = 0; i < k; ++i) *to++ = c;
    }
}

// count pixels from from to to, past the caches where the processor has streaming stores: a
// scaled frame is many times larger than they are and is not read back.
void StreamRow(const uint32_t* from, uint32_t* to, int count) {
#if defined(__SSE2__)
    int x = 0;
    for (; x < count && (reinterpret_cast<uintptr_t>(to + x) & 15) != 0; ++x) to[x] = from[x];
    for (; x + 4 <= count; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
    for (; x < count; ++x) to[x] = from[x];
#else
    std::memcpy(to, from, size_t(count) * 4);
#endif
}

void StreamingDone() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace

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
        if (kx == 1 && ky == 1) {
            for (int y = 0; y < height; ++y)
                ConvertRow(pixels + size_t(y) * size_t(pitch), colours, outRow(y), width);
            return;
        }
        // The row is worked out once, where it stays in the cache, and copied to its rows;
        // an output too large to stay in the caches is streamed past them.
        const bool stream = uint64_t(outW) * uint64_t(outH) * 4 > STREAMED_OUTPUT_BYTES;
        static std::vector<uint32_t> row;
        row.resize(size_t(outW));
        for (int y = 0; y < height; ++y) {
            const uint8_t* from = pixels + size_t(y) * size_t(pitch);
            if (kx == 1)
                ConvertRow(from, colours, row.data(), width);
            else
                ConvertRowRepeated(from, colours, row.data(), width, kx);
            for (int k = 0; k < ky; ++k) {
                if (stream)
                    StreamRow(row.data(), outRow(y * ky + k), outW);
                else
                    std::memcpy(outRow(y * ky + k), row.data(), rowBytes);
            }
        }
        if (stream) StreamingDone();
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
