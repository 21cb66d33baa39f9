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
        if (sink.out) std::memcpy(sink.out + sink.at, px + x, size_t(count));
        sink.at += size_t(count);
        x += count;
    }
    if (sink.out) {
        uint16_t bytes = uint16_t(sink.at - start);
        sink.out[countAt] = uint8_t(bytes);
        sink.out[countAt + 1] = uint8_t(bytes >> 8);
    }
}

// Panes are mostly wiped to 255 around a small picture, so where 255 is the only clear value
// the trimming scans compare whole spans of clear pixels at a time.
static constexpr int kClearSpan = 64;
static const uint8_t* ClearSpan() {
    static uint8_t span[kClearSpan];
    static const bool filled = (std::memset(span, 255, sizeof span), true);
    (void)filled;
    return span;
}

static bool OnlyWhiteIsClear(int transparent) {
    return transparent == 255 || transparent < 0 || transparent > 255;
}

// The first pixel of line[from, to) that is not clear; `to` when there is none.
static int FirstInk(const uint8_t* line, int from, int to, int transparent) {
    int x = from;
    if (OnlyWhiteIsClear(transparent))
        while (to - x >= kClearSpan && std::memcmp(line + x, ClearSpan(), kClearSpan) == 0)
            x += kClearSpan;
    while (x < to && Clear(line[x], transparent)) ++x;
    return x;
}

// The last pixel of line[from, to) that is not clear; from - 1 when there is none.
static int LastInk(const uint8_t* line, int from, int to, int transparent) {
    int x = to;
    if (OnlyWhiteIsClear(transparent))
        while (x - from >= kClearSpan &&
               std::memcmp(line + x - kClearSpan, ClearSpan(), kClearSpan) == 0)
            x -= kClearSpan;
    while (x > from && Clear(line[x - 1], transparent)) --x;
    return x - 1;
}

int VfxMakeShapeFromPane(VfxPane pane, int transparent, int xOrigin, int yOrigin, void* output) {
    VfxTargetRec t;
    if (!VfxResolvePaneArea(pane, &t)) return 0;
    const uint8_t* px = t.surface.pixels;
    const int pitch = t.surface.pitch;
    int left = t.x1, right = t.x0 - 1, top = t.y1, bottom = t.y0 - 1;
    for (int y = t.y0; y < t.y1; ++y) {
        const uint8_t* line = px + size_t(y) * pitch;
        const int first = FirstInk(line, t.x0, t.x1, transparent);
        if (first >= t.x1) continue;
        left = std::min(left, first);
        right = std::max(right, LastInk(line, first, t.x1, transparent));
        top = std::min(top, y), bottom = std::max(bottom, y);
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
