// The run-length packer and unpacker of save-file blocks. The chunking is part of the file
// format: the same table bytes always give the same stored bytes.
#include "gamedata/rle_pack.h"

#include <cstring>

namespace {

// One chunk starting at p: its scanned length k, and the run of equal bytes it ends with.
struct ChunkRec {
    int32_t k;
    int32_t runStart;
    int32_t run;
};

ChunkRec ScanChunk(const uint8_t* data, int32_t n, int32_t p) {
    ChunkRec c{0, p, 0};
    uint8_t v = 0;
    for (int32_t q = p; q < n; ++q) {
        const uint8_t b = data[q];
        if (c.run > 0 && b != v && c.run >= RLE_MIN_RUN) {
            ++c.k; // the different byte after a run is scanned but belongs to the next chunk
            break;
        }
        ++c.k;
        if (c.run == 0 || b == v) {
            if (c.run == 0) c.runStart = q;
            ++c.run;
        } else {
            c.run = 1;
            c.runStart = q;
        }
        v = b;
        if (c.run == RLE_MIN_RUN && c.runStart > p) break;
        if (c.k >= RLE_MAX_CHUNK) break;
    }
    return c;
}

} // namespace

int32_t PackRleInto(const uint8_t* data, int32_t n, uint8_t* out, int32_t outCap) {
    int32_t used = 0;
    int32_t p = 0;
    while (p < n) {
        const ChunkRec c = ScanChunk(data, n, p);
        if ((int64_t)used + c.k + 1 >= outCap) return -1;
        if (c.run < RLE_MIN_RUN) {
            // Only the bytes of the chunk itself: a scan never stops on a short run's follower.
            const int32_t k = c.k;
            out[used++] = static_cast<uint8_t>(k);
            std::memcpy(out + used, data + p, (size_t)k);
            used += k;
            p += k;
        } else if (c.runStart == p) {
            out[used++] = static_cast<uint8_t>(128 + c.run);
            out[used++] = data[p];
            p += c.run;
        } else {
            const int32_t k = c.runStart - p;
            out[used++] = static_cast<uint8_t>(k);
            std::memcpy(out + used, data + p, (size_t)k);
            used += k;
            p += k;
        }
    }
    return used;
}

RleUnpackRec UnpackRleWalk(const uint8_t* stored, int32_t storedSize, uint8_t* destination,
                           int32_t capacity) {
    RleUnpackRec r{0, 0, false};
    while (r.consumed < storedSize && r.produced < capacity) {
        const uint8_t c = stored[r.consumed];
        const bool isRun = c >= 128;
        const int32_t count = isRun ? c - 128 : c;
        const int32_t need = isRun ? 2 : 1 + count;
        if (r.consumed + need > storedSize) {
            r.cut = true;
            break;
        }
        int32_t take = count;
        if (take > capacity - r.produced) {
            take = capacity - r.produced;
            r.cut = true;
        }
        if (isRun)
            std::memset(destination + r.produced, stored[r.consumed + 1], (size_t)take);
        else
            std::memcpy(destination + r.produced, stored + r.consumed + 1, (size_t)take);
        r.produced += take;
        r.consumed += need;
    }
    return r;
}

int32_t UnpackRle(const uint8_t* stored, int32_t storedSize, uint8_t* destination,
                  int32_t capacity) {
    return UnpackRleWalk(stored, storedSize, destination, capacity).produced;
}
