// The run-length packing of save blocks: the exact chunks the packer writes (they are part of the
// file format), the output cap, the raw fallback, and an unpacker that never writes past its
// capacity nor reads past the stored bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/rle_pack.h"
#include "gamedata/save_container.h"
#include "shell/game_heap.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Checks the run-length packer and unpacker on small byte vectors and compares the packed form
// byte for byte. A control byte from 1 to 127 is followed by that many literal bytes, one above
// 128 by a single byte to repeat control - 128 times, and 0 and 128 produce nothing. The first
// tests call PackRleInto and UnpackRleWalk directly and need no game heap. The PackRleTest cases
// go through PackRle, which picks packed or raw storage and takes its scratch buffer from the game
// heap, so the heap must be set up first.
Bytes Repeat(int n, uint8_t v) {
    return Bytes((size_t)n, v);
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Neighbouring values always differ, also where 250 wraps to 0, so this data holds no run and
// packs to literal chunks only.
Bytes Distinct(int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) out.push_back((uint8_t)(i % 251));
    return out;
}

// A negative count, the packer giving up, comes back as an empty vector. Empty input gives the
// same result, so a test for giving up has to pass some data.
Bytes Pack(const Bytes& data, int32_t cap = RLE_SCRATCH_BYTES) {
    // The cap is a separate argument and may be larger than this vector, so the vector itself must
    // have room for the worst packing. Twice the input plus 16 covers one control byte per chunk.
    Bytes out(data.size() * 2 + 16);
    const int32_t n = PackRleInto(data.data(), (int32_t)data.size(), out.data(), cap);
    if (n < 0) return {};
    out.resize((size_t)n);
    return out;
}

TEST(RlePack, ChunksAsTheFormatFixesThem) {
    struct Case {
        const char* what;
        Bytes data;
        Bytes packed;
    };
    Bytes thousand;
    // 7 * 127 = 889 bytes go into full runs with control 128 + 127 = 255. The remaining 1000 - 889
    // = 111 get control 239.
    for (int i = 0; i < 7; ++i) thousand.insert(thousand.end(), {255, 'A'});
    thousand.insert(thousand.end(), {128 + 111, 'A'});
    const Case cases[] = {
        {"1000 equal bytes: 7 runs of 127 and one of 111", Repeat(1000, 'A'), thousand},
        {"three equal bytes form a run", Repeat(3, 'C'), {131, 'C'}},
        {"two equal bytes stay literal", {'A', 'A', 'B', 'C'}, {4, 'A', 'A', 'B', 'C'}},
        {"one byte", {9}, {1, 9}},
        {"literals before a run end where the run starts",
         {'A', 'B', 'C', 'C', 'C'},
         {2, 'A', 'B', 131, 'C'}},
        {"a run followed by literals", {'C', 'C', 'C', 'A', 'B'}, {131, 'C', 2, 'A', 'B'}},
        {"128 equal bytes: a run of 127 and a literal", Repeat(128, 'X'), {255, 'X', 1, 'X'}},
        {"129 equal bytes: a run of 127 and two literals",
         Repeat(129, 'X'),
         {255, 'X', 2, 'X', 'X'}},
        {"130 equal bytes: two runs", Repeat(130, 'X'), {255, 'X', 131, 'X'}},
        {"two adjacent runs", Cat({Repeat(4, 1), Repeat(5, 2)}), {132, 1, 133, 2}},
        {"a pair inside literals stays literal", {1, 2, 2, 3, 4, 4, 5}, {7, 1, 2, 2, 3, 4, 4, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pack(c.data), c.packed) << c.what;

    // Each literal chunk costs one control byte, so 300 bytes become 303, with the controls at 0,
    // 0 + 128 and 128 + 128.
    const Bytes literals = Pack(Distinct(300));
    ASSERT_EQ(literals.size(), 303u) << "literal chunks of 127, 127 and 46";
    EXPECT_EQ(literals[0], 127);
    EXPECT_EQ(literals[128], 127);
    EXPECT_EQ(literals[256], 46);
    // The 126 literals leave room for one more in the chunk, which the first 250 fills. Nine are
    // left for the run, so its control is 137.
    const Bytes runAfterLiterals = Pack(Cat({Distinct(126), Repeat(10, 250)}));
    ASSERT_EQ(runAfterLiterals.size(), 128u + 2u)
        << "a literal chunk full at 127 takes the run's first byte; the run is 9 long";
    EXPECT_EQ(runAfterLiterals[0], 127);
    EXPECT_EQ(runAfterLiterals[128], 128 + 9);
}

TEST(RlePack, TheOutputCapGivesUp) {
    // Each chunk needs its scanned length and one more byte below the cap.
    EXPECT_TRUE(Pack(Distinct(10), 11).empty());
    // Ten literals need 10 + 1 = 11 bytes, which must be less than the cap: 12 is enough, 11 is
    // not.
    EXPECT_EQ(Pack(Distinct(10), 12).size(), 11u);
    EXPECT_TRUE(Pack(Repeat(200, 5), 128).empty()) << "the first chunk scans 127 bytes";
    // The check uses the 127 bytes scanned, not the 2 written, so 127 + 1 must be below the cap.
    // The result is two runs, 127 and 73 long, of two bytes each.
    EXPECT_EQ(Pack(Repeat(200, 5), 129).size(), 4u);
}

TEST(RlePack, UnpackGivesBackWhatWasPacked) {
    std::vector<Bytes> inputs = {Bytes{},       Repeat(1, 0),   Repeat(2, 7),
                                 Repeat(3, 7),  Repeat(127, 1), Repeat(254, 1),
                                 Distinct(127), Distinct(128),  Distinct(1000)};
    Bytes mixed;
    // A fixed seed gives the same data on every run. The top four bits choose a length from 0 to
    // 15 and a middle byte the value, which mixes runs, pairs and single bytes.
    uint32_t s = 1;
    for (int i = 0; i < 20000; ++i) {
        s = s * 1103515245u + 12345u;
        const int len = (int)(s >> 28);
        mixed.insert(mixed.end(), (size_t)len, (uint8_t)(s >> 8));
    }
    inputs.push_back(mixed);
    for (const Bytes& in : inputs) {
        const Bytes packed = Pack(in);
        // Eight bytes of 0xEE lie behind the data, and the first of them must survive the
        // unpacking.
        Bytes out(in.size() + 8, 0xEE);
        const RleUnpackRec r =
            UnpackRleWalk(packed.data(), (int32_t)packed.size(), out.data(), (int32_t)in.size());
        EXPECT_EQ(r.produced, (int32_t)in.size());
        EXPECT_EQ(r.consumed, (int32_t)packed.size());
        EXPECT_FALSE(r.cut);
        EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin())) << in.size();
        EXPECT_EQ(out[in.size()], 0xEE) << "nothing past the data";
    }
}

TEST(RlePack, UnpackStaysInsideItsCapacityAndInput) {
    struct Case {
        const char* what;
        Bytes stored;
        int32_t capacity;
        int32_t produced, consumed;
        bool cut;
    };
    // A chunk too big for the capacity is written as far as it fits and counted as consumed whole:
    // {140, 'R'} asks for 12 bytes, gives 5 and consumes 2. A chunk whose stored bytes are
    // incomplete is not begun, so in {1, 9, 5, 1, 2} the walk stays at 2 consumed. Stopping
    // exactly at the capacity between two chunks is no cut.
    const Case cases[] = {
        {"a run larger than the capacity is cut", {140, 'R'}, 5, 5, 2, true},
        {"a literal chunk larger than the capacity is cut", {4, 1, 2, 3, 4}, 2, 2, 5, true},
        {"a literal chunk past the stored end ends the walk", {1, 9, 5, 1, 2}, 50, 1, 2, true},
        {"a run control without its byte ends the walk", {131}, 50, 0, 0, true},
        {"the walk stops at the capacity", {131, 1, 131, 2}, 3, 3, 2, false},
        {"empty chunks make no bytes", {0, 128, 7}, 50, 0, 3, false},
    };
    for (const Case& c : cases) {
        Bytes out((size_t)c.capacity + 4, 0xEE);
        const RleUnpackRec r =
            UnpackRleWalk(c.stored.data(), (int32_t)c.stored.size(), out.data(), c.capacity);
        EXPECT_EQ(r.produced, c.produced) << c.what;
        EXPECT_EQ(r.consumed, c.consumed) << c.what;
        EXPECT_EQ(r.cut, c.cut) << c.what;
        EXPECT_EQ(out[(size_t)c.capacity], 0xEE) << c.what;
        // The short form returns only the number of bytes produced and must agree with the walk.
        EXPECT_EQ(UnpackRle(c.stored.data(), (int32_t)c.stored.size(), out.data(), c.capacity),
                  c.produced);
    }
}

class PackRleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseGameHeap();
        ASSERT_TRUE(InitGameHeap(8'000'000));
    }
    void TearDown() override {
        // The scratch buffer comes from the game heap, so it is given back while the heap still
        // exists.
        ReleaseRleScratch();
        ReleaseGameHeap();
    }
};

TEST_F(PackRleTest, StoresPackedOnlyWhenSmaller) {
    const Bytes distinct = {1, 2, 3, 4};
    int32_t size = 4;
    // Starts at neither 0 nor 1, so the check below shows that PackRle writes the flag for raw
    // data too.
    uint8_t flag = 9;
    // Four distinct bytes would pack to five, so the caller's own pointer comes back and nothing
    // is copied.
    EXPECT_EQ(PackRle(&size, &flag, distinct.data()), distinct.data());
    EXPECT_EQ(size, 4);
    EXPECT_EQ(flag, 0);

    const Bytes zeros(1000, 0);
    size = 1000;
    const uint8_t* stored = PackRle(&size, &flag, zeros.data());
    EXPECT_EQ(stored, gRleScratch);
    // 1000 zeros make 8 runs of two bytes each.
    EXPECT_EQ(size, 16);
    EXPECT_EQ(flag, 1);
}

// A full recorder channel of noise would pack to more than the scratch buffer holds: the packer
// stops at the cap and the block goes raw, whole.
TEST_F(PackRleTest, ABlockThatCannotPackWithinTheCapIsStoredRaw) {
    // Without runs, each 127 bytes gain a control byte, so the packed form would outgrow a buffer
    // of the data's own size.
    const Bytes noise = Distinct(RLE_SCRATCH_BYTES);
    int32_t size = RLE_SCRATCH_BYTES;
    uint8_t flag = 1;
    EXPECT_EQ(PackRle(&size, &flag, noise.data()), noise.data());
    EXPECT_EQ(size, RLE_SCRATCH_BYTES);
    EXPECT_EQ(flag, 0);

    // The same size in runs packs far below the cap.
    const Bytes runs(RLE_SCRATCH_BYTES, 3);
    size = RLE_SCRATCH_BYTES;
    EXPECT_EQ(PackRle(&size, &flag, runs.data()), gRleScratch);
    EXPECT_EQ(flag, 1);
    // One run for each full 127 bytes and one for the rest, two bytes each.
    EXPECT_EQ(size, (RLE_SCRATCH_BYTES / 127 + 1) * 2);
}

TEST_F(PackRleTest, WithoutAScratchBufferTheBlockIsStoredRaw) {
    // With the heap gone there is nothing to take the scratch buffer from. These zeros would
    // otherwise pack to 16 bytes, so raw storage here is due to the missing buffer alone.
    ReleaseGameHeap();
    const Bytes zeros(1000, 0);
    int32_t size = 1000;
    uint8_t flag = 1;
    EXPECT_EQ(PackRle(&size, &flag, zeros.data()), zeros.data());
    EXPECT_EQ(size, 1000);
    EXPECT_EQ(flag, 0);
}

} // namespace
