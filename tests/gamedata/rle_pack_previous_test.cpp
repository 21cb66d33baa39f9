// The run-length packer against the previous byte-by-byte scan, kept here as it was: random
// blocks of runs of every length (around the chunk's 127 and the three of a run), pairs, noise and
// the tails of a block, at every output capacity from far too small to ample; the packed bytes and
// the packed length (or the refusal) are the same.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "gamedata/rle_pack.h"

namespace {

namespace previous {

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
            ++c.k;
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

int32_t PackRleInto(const uint8_t* data, int32_t n, uint8_t* out, int32_t outCap) {
    int32_t used = 0;
    int32_t p = 0;
    while (p < n) {
        const ChunkRec c = ScanChunk(data, n, p);
        if ((int64_t)used + c.k + 1 >= outCap) return -1;
        if (c.run < RLE_MIN_RUN) {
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

} // namespace previous

// A block as the game's tables give them: stretches of one value of every length, pairs, noise
// over a few values (so triples turn up by chance) or over all of them.
std::vector<uint8_t> RandomBlock(std::mt19937& random) {
    std::vector<uint8_t> data;
    const size_t size = random() % 3000;
    while (data.size() < size) {
        const uint8_t v = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random());
        switch (random() % 5) {
        case 0: { // a run, often near 3, 127, 128 or 254 long
            const int lengths[] = {1, 2, 3, 4, 126, 127, 128, 129, 253, 254, 255};
            const int n = random() % 2 ? lengths[random() % 11] : static_cast<int>(random() % 400);
            data.insert(data.end(), static_cast<size_t>(n), v);
            break;
        }
        case 1: // pairs
            for (int i = 0, n = static_cast<int>(random() % 80); i < n; ++i)
                data.insert(data.end(), 2, static_cast<uint8_t>(random() % 3));
            break;
        case 2: // noise of few values
            for (int i = 0, n = static_cast<int>(random() % 200); i < n; ++i)
                data.push_back(static_cast<uint8_t>(random() % 3));
            break;
        default: // noise
            for (int i = 0, n = static_cast<int>(random() % 300); i < n; ++i)
                data.push_back(static_cast<uint8_t>(random()));
            break;
        }
    }
    data.resize(size);
    return data;
}

TEST(RlePackPrevious, WordScanWritesThePreviousBytesAtEveryCapacity) {
    std::mt19937 random(11);
    for (int block = 0; block < 3000; ++block) {
        const std::vector<uint8_t> data = RandomBlock(random);
        const int32_t n = static_cast<int32_t>(data.size());
        // Ample, the exact need and around it, and far too small.
        std::vector<uint8_t> want(data.size() * 2 + 16), got(want.size(), 0xEE);
        const int32_t need = previous::PackRleInto(data.data(), n, want.data(), RLE_SCRATCH_BYTES);
        for (int32_t cap : {RLE_SCRATCH_BYTES, need + 2, need + 1, need, need / 2,
                            static_cast<int32_t>(random() % (n + 2)), 0}) {
            std::fill(want.begin(), want.end(), 0xEE);
            std::fill(got.begin(), got.end(), 0xEE);
            const int32_t before = previous::PackRleInto(data.data(), n, want.data(), cap);
            const int32_t after = PackRleInto(data.data(), n, got.data(), cap);
            ASSERT_EQ(after, before) << "block " << block << " of " << n << " bytes, cap " << cap;
            ASSERT_EQ(got, want) << "block " << block << " of " << n << " bytes, cap " << cap;
        }
    }
}

} // namespace
