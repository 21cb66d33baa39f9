// An 8-bit frame turned into 32-bit ARGB pixels through its palette: the work of every frame the
// SDL2 backend presents, kept free of SDL so the benchmarks can measure it without a display.
#include <cstddef>

#include "platform/backend/backend_internal.h"

namespace backend::detail {

void FrameToArgb(const uint8_t* pixels, int width, int height, int pitch, const uint8_t* palette768,
                 uint32_t* out) {
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | uint32_t(palette768[3 * i]) << 16 |
                     uint32_t(palette768[3 * i + 1]) << 8 | uint32_t(palette768[3 * i + 2]);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = pixels + size_t(y) * size_t(pitch);
        uint32_t* to = out + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) to[x] = colours[from[x]];
    }
}

} // namespace backend::detail
