// Reading IFF pictures: FORM ILBM (planar, 1 to 8 planes, with or without a mask plane) and
// FORM PBM (chunky), BMHD, CMAP and a BODY stored plain or ByteRun1. A picture is checked and
// unpacked whole before anything is drawn, so a damaged one draws nothing.

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/vfx/vfx_internal.h"

// Pictures are at most this many pixels: the largest screen, far above the unit and palette
// pictures the game shows.
constexpr uint64_t ILBM_MAX_PIXELS = uint64_t(1600) * 1200;
// The most bytes ByteRun1 unpacks from each byte of a body: a 2-byte run gives 128.
constexpr uint64_t BYTERUN1_MOST_PER_BYTE = 64;

namespace {

struct IlbmRec {
    int width;
    int height;
    int planes;
    int masking;
    int compression;
    bool chunky; // PBM
    const uint8_t* cmap;
    size_t cmapBytes;
    const uint8_t* body;
    size_t bodyBytes;
};

uint32_t GetBe32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t GetBe16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

bool Damaged(const void* image, const char* why) {
    VfxReportDamaged(image, "picture", why);
    return false;
}

// The chunks of the FORM, each checked to lie inside it.
bool ParseForm(const void* image, IlbmRec* out) {
    *out = {};
    if (!image) return false;
    const uint8_t* p = static_cast<const uint8_t*>(image);
    size_t limit = VfxImageBytesFrom(image);
    if (limit < 12) return Damaged(image, "shorter than an IFF header");
    if (std::memcmp(p, "FORM", 4) != 0) return Damaged(image, "not an IFF FORM");
    if (std::memcmp(p + 8, "ILBM", 4) == 0) {
        out->chunky = false;
    } else if (std::memcmp(p + 8, "PBM ", 4) == 0) {
        out->chunky = true;
    } else {
        return Damaged(image, "neither ILBM nor PBM");
    }
    uint64_t end = uint64_t(GetBe32(p + 4)) + 8;
    if (end > limit) return Damaged(image, "FORM runs past the end");
    bool haveHeader = false;
    for (uint64_t at = 12; at + 8 <= end;) {
        const uint8_t* chunk = p + at;
        uint64_t bytes = GetBe32(chunk + 4);
        if (at + 8 + bytes > end) return Damaged(image, "chunk runs past the FORM");
        const uint8_t* data = chunk + 8;
        if (std::memcmp(chunk, "BMHD", 4) == 0) {
            if (bytes < 20) return Damaged(image, "short BMHD");
            out->width = GetBe16(data);
            out->height = GetBe16(data + 2);
            out->planes = data[8];
            out->masking = data[9];
            out->compression = data[10];
            haveHeader = true;
        } else if (std::memcmp(chunk, "CMAP", 4) == 0) {
            out->cmap = data;
            out->cmapBytes = size_t(bytes);
        } else if (std::memcmp(chunk, "BODY", 4) == 0) {
            out->body = data;
            out->bodyBytes = size_t(bytes);
        }
        at += 8 + bytes + (bytes & 1);
    }
    if (!haveHeader) return Damaged(image, "no BMHD");
    return true;
}

// ByteRun1 or plain bytes into exactly out.size() bytes; false when the body ends early or a
// run goes past the picture.
bool Unpack(const IlbmRec& m, std::vector<uint8_t>& out) {
    const uint8_t* in = m.body;
    size_t n = m.bodyBytes, i = 0, o = 0;
    if (m.compression == 0) {
        if (n < out.size()) return false;
        std::memcpy(out.data(), in, out.size());
        return true;
    }
    while (o < out.size()) {
        if (i >= n) return false;
        int c = int8_t(in[i++]);
        if (c >= 0) {
            size_t count = size_t(c) + 1;
            if (count > n - i || count > out.size() - o) return false;
            std::memcpy(&out[o], in + i, count);
            i += count, o += count;
        } else if (c != -128) {
            size_t count = size_t(1 - c);
            if (i >= n || count > out.size() - o) return false;
            std::memset(&out[o], in[i++], count);
            o += count;
        }
    }
    return true;
}

// The picture as width * height chunky pixels.
bool Decode(const void* image, const IlbmRec& m, std::vector<uint8_t>& pixels) {
    if (!m.body) return Damaged(image, "no BODY");
    if (m.width == 0 || m.height == 0) return Damaged(image, "empty picture");
    if (m.compression > 1) return Damaged(image, "unknown compression");
    const size_t w = size_t(m.width), h = size_t(m.height);
    size_t rowBytes;
    if (m.chunky) {
        if (m.planes != 8) return Damaged(image, "PBM without 8 planes");
        rowBytes = (w + 1) & ~size_t(1);
    } else {
        if (m.planes < 1 || m.planes > 8) return Damaged(image, "bad plane count");
        rowBytes = (w + 15) / 16 * 2 * size_t(m.planes + (m.masking == 1 ? 1 : 0));
    }
    // The body must be able to fill the picture before its bytes are taken: a small file that
    // declares a huge picture is refused here, not after the allocation.
    const uint64_t most = m.compression == 0 ? m.bodyBytes : m.bodyBytes * BYTERUN1_MOST_PER_BYTE;
    if (uint64_t(rowBytes) * h > most) return Damaged(image, "BODY too short for the picture");
    if (uint64_t(m.width) * uint64_t(m.height) > ILBM_MAX_PIXELS) return Damaged(image, "too big");
    std::vector<uint8_t> raw(rowBytes * h);
    if (!Unpack(m, raw)) return Damaged(image, "BODY runs short or past the picture");
    pixels.assign(w * h, 0);
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* row = raw.data() + y * rowBytes;
        uint8_t* line = pixels.data() + y * w;
        if (m.chunky) {
            std::memcpy(line, row, w);
            continue;
        }
        const size_t planeBytes = (w + 15) / 16 * 2;
        for (int plane = 0; plane < m.planes; ++plane) {
            const uint8_t* bits = row + size_t(plane) * planeBytes;
            for (size_t x = 0; x < w; ++x) {
                if (bits[x >> 3] & (0x80 >> (x & 7))) line[x] |= uint8_t(1 << plane);
            }
        }
    }
    return true;
}

} // namespace

void VfxDrawIlbm(VfxPane pane, const void* image) {
    IlbmRec m;
    VfxTargetRec t;
    if (!VfxResolvePane(pane, &t) || !ParseForm(image, &m)) return;
    static std::vector<uint8_t> pixels;
    if (!Decode(image, m, pixels)) return;
    int64_t x0 = std::max<int64_t>(t.x0, t.originX), y0 = std::max<int64_t>(t.y0, t.originY);
    int64_t x1 = std::min<int64_t>(t.x1, t.originX + m.width);
    int64_t y1 = std::min<int64_t>(t.y1, t.originY + m.height);
    for (int64_t y = y0; y < y1; ++y) {
        const uint8_t* from = pixels.data() + (y - t.originY) * m.width + (x0 - t.originX);
        if (x1 > x0)
            std::memcpy(t.surface.pixels + y * t.surface.pitch + x0, from, size_t(x1 - x0));
        VfxOwnRun(t.surface, x0, y, x1 - x0);
    }
}

int VfxReadIlbmPalette(const void* image, uint8_t* rgb768) {
    IlbmRec m;
    if (!rgb768 || !ParseForm(image, &m)) return 0;
    if (!m.cmap) {
        Damaged(image, "no CMAP");
        return 0;
    }
    std::memset(rgb768, 0, 768);
    std::memcpy(rgb768, m.cmap, std::min<size_t>(m.cmapBytes, 768));
    return 1;
}
