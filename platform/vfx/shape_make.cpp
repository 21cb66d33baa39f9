// Encoding a pane's pixels as one shape (platform/vfx/shape_file.h): the area is trimmed to the
// box of its non-transparent pixels and the origin kept on the same pane point, so drawing the
// shape at the origin puts every pixel back where it was. An all-transparent pane encodes as
// nothing (0 bytes).

#include <algorithm>
#include <cstring>

#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx_internal.h"

namespace {

// Writes to the output when there is one; counts the bytes either way.
struct SinkRec {
    uint8_t* out;
    size_t at;
};

void Put(SinkRec& sink, uint8_t b) {
    if (sink.out) sink.out[sink.at] = b;
    ++sink.at;
}

void Put16(SinkRec& sink, uint16_t v) {
    Put(sink, uint8_t(v));
    Put(sink, uint8_t(v >> 8));
}

} // namespace

static bool Clear(uint8_t v, int transparent) {
    return v == 255 || v == transparent;
}

// One row: its byte count, then (skip, count, pixels) runs; trailing transparent pixels are
// left out.
static void EncodeRow(SinkRec& sink, const uint8_t* px, int width, int transparent) {
    size_t countAt = sink.at;
    Put16(sink, 0);
    size_t start = sink.at;
    int x = 0;
    for (;;) {
        int skip = 0;
        while (x < width && Clear(px[x], transparent)) ++x, ++skip;
        if (x >= width) break;
        while (skip > 255) {
            Put(sink, 255);
            Put(sink, 0);
            skip -= 255;
        }
        int count = 0;
        while (x + count < width && count < 255 && !Clear(px[x + count], transparent)) ++count;
        Put(sink, uint8_t(skip));
        Put(sink, uint8_t(count));
        for (int i = 0; i < count; ++i) Put(sink, px[x + i]);
        x += count;
    }
    if (sink.out) {
        uint16_t bytes = uint16_t(sink.at - start);
        sink.out[countAt] = uint8_t(bytes);
        sink.out[countAt + 1] = uint8_t(bytes >> 8);
    }
}

int VfxMakeShapeFromPane(VfxPane pane, int transparent, int xOrigin, int yOrigin, void* output) {
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t)) return 0;
    const uint8_t* px = t.surface.pixels;
    const int pitch = t.surface.pitch;
    int left = t.x1, right = t.x0 - 1, top = t.y1, bottom = t.y0 - 1;
    for (int y = t.y0; y < t.y1; ++y) {
        const uint8_t* line = px + size_t(y) * pitch;
        for (int x = t.x0; x < t.x1; ++x) {
            if (Clear(line[x], transparent)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < left) return 0;
    int64_t ox = t.originX + xOrigin - left, oy = t.originY + yOrigin - top;
    if (ox < INT16_MIN || ox > INT16_MAX || oy < INT16_MIN || oy > INT16_MAX) return 0;

    SinkRec sink{static_cast<uint8_t*>(output), 0};
    int width = right - left + 1, height = bottom - top + 1;
    Put16(sink, uint16_t(width));
    Put16(sink, uint16_t(height));
    Put16(sink, uint16_t(int16_t(ox)));
    Put16(sink, uint16_t(int16_t(oy)));
    for (int y = top; y <= bottom; ++y) {
        EncodeRow(sink, px + size_t(y) * pitch + left, width, transparent);
    }
    return int(sink.at);
}
