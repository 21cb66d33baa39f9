// The PBM writer: a FORM of BMHD, CMAP and BODY, each row padded to an even width and packed
// with ByteRun1 on its own, as picture tools expect.

#include "platform/vfx/ilbm_write.h"

#include <cstring>

static void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

static void PutBe16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

static void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// ByteRun1: a control byte n of 0..127 copies n + 1 literal bytes, -1..-127 repeats the next byte
// 1 - n times. Runs of three or more equal bytes are repeated, the rest literal.
static void PackRow(const uint8_t* row, int n, std::vector<uint8_t>& out) {
    int i = 0;
    while (i < n) {
        int run = 1;
        while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
        if (run >= 3) {
            out.push_back(uint8_t(1 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        int start = i;
        int lit = 0;
        while (i < n && lit < 128) {
            if (i + 2 < n && row[i] == row[i + 1] && row[i] == row[i + 2]) break;
            ++i;
            ++lit;
        }
        out.push_back(uint8_t(lit - 1));
        out.insert(out.end(), row + start, row + start + lit);
    }
}

std::vector<uint8_t> EncodeIlbmPbm(const uint8_t* px, int w, int h, const uint8_t* pal768) {
    std::vector<uint8_t> out;
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF || !px) return out;
    PutTag(out, "FORM");
    PutBe32(out, 0); // patched below
    PutTag(out, "PBM ");

    PutTag(out, "BMHD");
    PutBe32(out, 20);
    PutBe16(out, uint32_t(w));
    PutBe16(out, uint32_t(h));
    PutBe16(out, 0); // x, y
    PutBe16(out, 0);
    out.push_back(8); // planes
    out.push_back(0); // no mask
    out.push_back(1); // ByteRun1
    out.push_back(0);
    PutBe16(out, 0);  // transparent colour
    out.push_back(1); // aspect
    out.push_back(1);
    PutBe16(out, uint32_t(w));
    PutBe16(out, uint32_t(h));

    PutTag(out, "CMAP");
    PutBe32(out, 768);
    if (pal768) {
        out.insert(out.end(), pal768, pal768 + 768);
    } else {
        out.resize(out.size() + 768, 0);
    }

    PutTag(out, "BODY");
    size_t sizeAt = out.size();
    PutBe32(out, 0);
    int rowBytes = (w + 1) & ~1;
    std::vector<uint8_t> row(size_t(rowBytes), 0);
    for (int y = 0; y < h; ++y) {
        std::memcpy(row.data(), px + size_t(y) * size_t(w), size_t(w));
        PackRow(row.data(), rowBytes, out);
    }
    uint32_t bodyBytes = uint32_t(out.size() - sizeAt - 4);
    for (int k = 0; k < 4; ++k) out[sizeAt + size_t(k)] = uint8_t(bodyBytes >> (24 - 8 * k));
    if (bodyBytes & 1) out.push_back(0);

    uint32_t formBytes = uint32_t(out.size() - 8);
    for (int k = 0; k < 4; ++k) out[4 + size_t(k)] = uint8_t(formBytes >> (24 - 8 * k));
    return out;
}
