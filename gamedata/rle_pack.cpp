// The run-length packer and unpacker of save-file blocks. The chunking is part of the file
// format: the same table bytes always give the same stored bytes.
#include "gamedata/rle_pack.h"

#include <cstring>

namespace {

// One chunk starting at p: its scanned length k (what the capacity test counts), and the run of
// equal bytes it ends with. A chunk is either a run of three or more equal bytes starting at p, up
// to 127 of them (k one more when a different byte follows within the chunk's reach), or the
// literal bytes before the first such run that starts within the chunk's 127 bytes (k reaching to
// that run's third byte), or, with no such run, up to 127 literal bytes.
struct ChunkRec {
    int32_t k;
    int32_t runStart;
    int32_t run;
};

uint64_t Load64(const uint8_t* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The index of the lowest zero byte of a word that has one (bytes in memory order: the machine
// is little-endian).
int LowestZeroByte(uint64_t word) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // Exact for the lowest zero byte; a borrow can only mark bytes above it.
    return __builtin_ctzll((word - ones) & ~word & highs) >> 3;
}

// How many bytes from p on equal data[p], at most limit (p < n, limit <= n - p).
int32_t RunLength(const uint8_t* data, int32_t p, int32_t limit) {
    const uint8_t v = data[p];
    const uint64_t pattern = 0x0101010101010101ull * v;
    int32_t m = 1;
    while (m + 8 <= limit) {
        const uint64_t differ = Load64(data + p + m) ^ pattern;
        if (differ != 0) return m + (__builtin_ctzll(differ) >> 3);
        m += 8;
    }
    while (m < limit && data[p + m] == v) ++m;
    return m;
}

// The first q in from..last where data[q], data[q + 1] and data[q + 2] are equal, -1 none
// (last + 2 < n).
int32_t FirstTriple(const uint8_t* data, int32_t n, int32_t from, int32_t last) {
    int32_t q = from;
    // Eight starts at a time while the three words they read lie inside the data.
    for (; q + 8 <= last + 1 && q + 10 <= n; q += 8) {
        const uint64_t x = Load64(data + q), y = Load64(data + q + 1), z = Load64(data + q + 2);
        const uint64_t unequal = (x ^ y) | (y ^ z);
        constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        if (((unequal - ones) & ~unequal & highs) != 0) return q + LowestZeroByte(unequal);
    }
    for (; q <= last; ++q)
        if (data[q] == data[q + 1] && data[q + 1] == data[q + 2]) return q;
    return -1;
}

ChunkRec ScanChunk(const uint8_t* data, int32_t n, int32_t p) {
    if (p + RLE_MIN_RUN <= n && data[p] == data[p + 1] && data[p + 1] == data[p + 2]) {
        const int32_t reach = n - p < RLE_MAX_CHUNK ? n - p : RLE_MAX_CHUNK;
        const int32_t run = RunLength(data, p, reach);
        // The different byte after the run is scanned too when the chunk could still grow.
        return {run < reach ? run + 1 : run, p, run};
    }
    // A run of three counts when its third byte is within the chunk's 127.
    const int32_t last = p + RLE_MAX_CHUNK - RLE_MIN_RUN < n - RLE_MIN_RUN
                             ? p + RLE_MAX_CHUNK - RLE_MIN_RUN
                             : n - RLE_MIN_RUN;
    const int32_t q = FirstTriple(data, n, p + 1, last);
    if (q >= 0) return {q + RLE_MIN_RUN - p, q, RLE_MIN_RUN};
    const int32_t k = n - p < RLE_MAX_CHUNK ? n - p : RLE_MAX_CHUNK;
    return {k, p, 0};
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
