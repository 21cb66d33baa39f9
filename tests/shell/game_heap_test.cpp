// The game heap: block splitting and whole use, best fit, merging of free neighbours, guards and
// double frees, and the out-of-memory routine that evicts cached files (eviction order, locks).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "shell/game_heap.h"
#include "shell/resource_cache.h"

namespace {

// The whole block sizes of the free list, head first.
std::vector<int32_t> FreeBlocks() {
    std::vector<int32_t> sizes;
    for (int32_t at = gHeapFreeList; at >= 0;) {
        GameHeapBlockRec b;
        std::memcpy(&b, gHeapArena + at, sizeof b);
        sizes.push_back(b.size);
        at = b.next;
    }
    return sizes;
}

// Payload bytes that make a block of exactly `block` bytes.
uint32_t PayloadFor(int32_t block) {
    return (uint32_t)(block - HEAP_BLOCK_OVERHEAD);
}

class GameHeapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InitGameHeap(64 * 1024)); }
    void TearDown() override {
        gHeapOomRoutine = nullptr;
        FreeResourceCache();
        ReleaseGameHeap();
    }
};

TEST_F(GameHeapTest, BlocksAreAlignedSizedAndGuarded) {
    EXPECT_EQ(GameHeapAlloc(0), nullptr);
    for (uint32_t n : {1u, 3u, 17u, 100u, 1000u}) {
        auto* p = static_cast<uint8_t*>(GameHeapAlloc(n));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ((uintptr_t)p % HEAP_BLOCK_ALIGN, 0u) << n;
        int32_t size = GameHeapBlockSize(p);
        EXPECT_EQ(size % HEAP_BLOCK_ALIGN, 0) << n;
        EXPECT_GE(size, (int32_t)n + HEAP_BLOCK_OVERHEAD);
        EXPECT_LT(size, (int32_t)n + HEAP_BLOCK_OVERHEAD + HEAP_BLOCK_ALIGN);
        EXPECT_EQ(p[size - 12 - 1], HEAP_GUARD_USED);
        EXPECT_TRUE(IsGameHeapBlockIntact(p));
    }
    EXPECT_TRUE(CheckGameHeap());
    EXPECT_EQ(GameHeapFreeBytes() + GameHeapUsedBytes(), gHeapArenaSize);
}

TEST_F(GameHeapTest, ExactFitUsesTheWholeBlockAndALargerOneIsSplit) {
    void* a = GameHeapAlloc(PayloadFor(64));
    void* hole = GameHeapAlloc(PayloadFor(96));
    void* c = GameHeapAlloc(PayloadFor(64));
    ASSERT_TRUE(a && hole && c);
    GameHeapFree(hole);
    // Best fit takes the 96-byte hole, not the big rest of the arena.
    void* exact = GameHeapAlloc(PayloadFor(96));
    EXPECT_EQ(exact, hole);
    EXPECT_EQ(GameHeapBlockSize(exact), 96);
    GameHeapFree(exact);
    void* smaller = GameHeapAlloc(PayloadFor(80));
    EXPECT_EQ(smaller, hole);
    EXPECT_EQ(GameHeapBlockSize(smaller), 80);
    std::vector<int32_t> sizes = FreeBlocks();
    EXPECT_EQ(sizes.front(), 16) << "the split-off rest goes to the head of the free list";
}

TEST_F(GameHeapTest, FreeingBetweenTwoFreeNeighboursLeavesOneBlock) {
    void* a = GameHeapAlloc(100);
    void* b = GameHeapAlloc(100);
    void* c = GameHeapAlloc(100);
    void* d = GameHeapAlloc(100);
    ASSERT_TRUE(a && b && c && d);
    GameHeapFree(a);
    GameHeapFree(c);
    EXPECT_EQ(FreeBlocks().size(), 3u);
    GameHeapFree(b);
    EXPECT_EQ(FreeBlocks().size(), 2u) << "a, b and c are one block, the arena's rest another";
    GameHeapFree(d);
    ASSERT_EQ(FreeBlocks().size(), 1u);
    EXPECT_EQ(FreeBlocks()[0], gHeapArenaSize);
    EXPECT_EQ(GameHeapUsedBytes(), 0);
}

TEST_F(GameHeapTest, DoubleAndForeignFreesChangeNothing) {
    void* a = GameHeapAlloc(100);
    void* b = GameHeapAlloc(100);
    EXPECT_EQ(GameHeapFree(a), nullptr);
    int32_t freeBytes = GameHeapFreeBytes();
    GameHeapFree(a);
    int local = 0;
    GameHeapFree(&local);
    GameHeapFree(static_cast<uint8_t*>(b) + 4);
    EXPECT_EQ(GameHeapFreeBytes(), freeBytes);
    EXPECT_TRUE(IsGameHeapBlockIntact(b));
    EXPECT_TRUE(CheckGameHeap());
}

TEST_F(GameHeapTest, ABrokenGuardStopsEveryLaterAllocation) {
    auto* p = static_cast<uint8_t*>(GameHeapAlloc(20));
    p[GameHeapBlockSize(p) - 12 - 1] = 0; // written past its end
    EXPECT_FALSE(IsGameHeapBlockIntact(p));
    EXPECT_FALSE(CheckGameHeap());
    EXPECT_EQ(GameHeapAlloc(20), nullptr);
}

TEST(GameHeapLifeTest, TooLargeRequestsAndNoHeapGiveNull) {
    EXPECT_EQ(GameHeapAlloc(10), nullptr);
    EXPECT_EQ(GameHeapFree(nullptr), nullptr);
    EXPECT_TRUE(CheckGameHeap());
    ASSERT_TRUE(InitGameHeap(4096));
    EXPECT_TRUE(InitGameHeap(999999)) << "true at once while the heap exists";
    EXPECT_EQ(gHeapArenaSize, 4096);
    EXPECT_EQ(GameHeapAlloc(5000), nullptr);
    EXPECT_EQ(GameHeapAllocZeroed(0x10000, 0x10000), nullptr);
    auto* z = static_cast<uint8_t*>(GameHeapAllocZeroed(10, 10));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 100; i++) EXPECT_EQ(z[i], 0);
    ReleaseGameHeap();
    EXPECT_EQ(gHeapReady, 0);
}

// A zeroed block is all zeros wherever it lands: on blocks used and freed (their bytes and the
// headers of merged blocks left inside), across the edge of the arena no block had reached, and
// in the arena beyond, which the heap leaves as the system zeroed it.
TEST(GameHeapLifeTest, ZeroedBlocksAreZeroOnUsedAndUnusedArena) {
    ASSERT_TRUE(InitGameHeap(1 << 20));
    std::mt19937 random(5);
    std::vector<uint8_t*> held;
    for (int round = 0; round < 400; ++round) {
        if (!held.empty() && random() % 3 == 0) {
            const size_t k = random() % held.size();
            GameHeapFree(held[k]);
            held.erase(held.begin() + static_cast<long>(k));
            continue;
        }
        const uint32_t n = 1 + random() % 20000;
        auto* z = static_cast<uint8_t*>(GameHeapAllocZeroed(1, n));
        if (!z) continue;
        for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(z[i], 0) << "round " << round << " byte " << i;
        std::memset(z, 0xA5, n); // used, as the game would
        held.push_back(z);
    }
    EXPECT_TRUE(CheckGameHeap());
    ReleaseGameHeap();
}

// --- The cache under memory pressure
// --------------------------------------------------------------

uint8_t* gFiles[6];
const uint32_t kFileBytes = 8000;

void* AllocForCache(uint32_t n) {
    return GameHeapAlloc(n);
}
int32_t FixedSize(const char*) {
    return (int32_t)kFileBytes;
}
void NameOf(char* path, int group, int index) {
    std::snprintf(path, CACHE_PATH_SIZE, "file%d", group + index);
}
// Stands for reading a file: a block of the file's size.
void* FakeLoad(const char*, void*, size_t) {
    return GameHeapAlloc(kFileBytes);
}

class CachePressureTest : public GameHeapTest {
protected:
    void SetUp() override {
        GameHeapTest::SetUp();
        std::memset(gFiles, 0, sizeof gFiles);
        ASSERT_EQ(InitResourceCache(6, AllocForCache, GameHeapFree, FixedSize, NameOf, FakeLoad),
                  6);
        ASSERT_EQ(ReserveCacheSlots(6, -1, reinterpret_cast<void**>(gFiles), 1), 0);
        gHeapOomRoutine = FreeCacheForHeap;
        for (uint32_t i = 0; i < 6; i++) ASSERT_TRUE(LoadCachedResource(0, i));
        // Use order now: 0 2 3 4 5 1 (file 1 touched last).
        ASSERT_TRUE(LoadCachedResource(0, 1));
    }
};

TEST_F(CachePressureTest, ALargeAllocationEvictsTheOldestFilesOneByOne) {
    ASSERT_LT(GameHeapFreeBytes(), 20000);
    // Fits only once three neighbouring files are gone: 0, 2, 3 and 4 go in use order (0 and 2
    // are not neighbours), 1 and 5 stay.
    void* big = GameHeapAlloc(20000);
    ASSERT_NE(big, nullptr);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(gFiles[i], nullptr) << i;
    for (int i : {1, 5}) EXPECT_NE(gFiles[i], nullptr) << i;
    EXPECT_TRUE(CheckGameHeap());
}

TEST_F(CachePressureTest, LockedFilesStayAndTheAllocationFails) {
    for (uint32_t i = 0; i < 6; i++) LockCacheSlot(0, i);
    UnlockCacheSlot(0, 4);
    EXPECT_EQ(GameHeapAlloc(40000), nullptr);
    EXPECT_EQ(gFiles[4], nullptr) << "the one unlocked file was thrown out first";
    for (int i : {0, 1, 2, 3, 5}) EXPECT_NE(gFiles[i], nullptr) << i;
    EXPECT_FALSE(EvictLruResource(-1));
}

TEST_F(CachePressureTest, AfterTheStampWrapsTheLastEvictableSlotGoesFirst) {
    gCacheStamp = UINT32_MAX;
    ASSERT_TRUE(LoadCachedResource(0, 2)); // stamped with the last value; the counter wraps
    EXPECT_EQ(gCacheStamp, 0u);
    for (int i = 0; i < 6; i++) EXPECT_EQ(gCacheTable[i].stamp, 0u);
    LockCacheSlot(0, 5);
    EXPECT_TRUE(EvictLruResource(-1));
    EXPECT_EQ(gFiles[4], nullptr);
    EXPECT_TRUE(EvictLruResource(4 /* already empty */));
    EXPECT_EQ(gFiles[3], nullptr);
    EXPECT_TRUE(EvictLruResource(2));
    EXPECT_NE(gFiles[2], nullptr) << "the slot to keep stays";
}

} // namespace
