// The resource cache without a loader routine: groups, bounds of a group, reading through the
// file size routine, missing and short files, and write-back of writable slots.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/game_heap.h"
#include "shell/resource_cache.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// The handle array the tests pass to the cache. A run reserved at slot n is given gSlots + n, so a
// loaded block's address shows up in gSlots[group + index], and a failed load must leave that
// entry null. The array outlives each test, which is why SetUp clears it.
void* gSlots[10];

void* Alloc(uint32_t n) {
    return GameHeapAlloc(n);
}
// The group is the first slot of its run and the index counts from there: group 2, index 0 gives
// G2F0.SHP. The tests write the files in lower case with forward slashes, so the lookup has to
// bridge both differences.
void ShapeName(char* path, int group, int index) {
    std::snprintf(path, CACHE_PATH_SIZE, "Game Data\\Graphics\\G%dF%d.SHP", group, index);
}
int32_t SizeOf(const char* path) {
    return (int32_t)paths::GameFileSize(path);
}

class ResourceCacheTest : public TempGameRoot {
protected:
    // The heap comes first because Alloc draws on it; TearDown frees the cache before the heap for
    // the same reason.
    void SetUp() override {
        TempGameRoot::SetUp();
        ASSERT_TRUE(InitGameHeap(200000));
        std::memset(gSlots, 0, sizeof gSlots);
        ASSERT_EQ(InitResourceCache(10, Alloc, GameHeapFree, SizeOf, ShapeName, nullptr), 10);
    }
    void TearDown() override {
        FreeResourceCache();
        ReleaseGameHeap();
        TempGameRoot::TearDown();
    }
};

TEST_F(ResourceCacheTest, GroupsAreFirstFitRunsAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(InitResourceCache(10, Alloc, GameHeapFree, SizeOf, ShapeName, nullptr), -1)
        << "a table already exists";
    // A run needs at least one slot, a size other than 0 and a handle array. Size -1 is valid and
    // leaves the size to SizeOf.
    EXPECT_EQ(ReserveCacheSlots(0, -1, gSlots, 1), -1);
    EXPECT_EQ(ReserveCacheSlots(2, 0, gSlots, 1), -1);
    EXPECT_EQ(ReserveCacheSlots(2, -1, nullptr, 1), -1);
    // Of ten slots, 3 take 0 to 2 and 4 take 3 to 6. Another 4 do not fit in 7 to 9, but 3 fit
    // exactly.
    EXPECT_EQ(ReserveCacheSlots(3, -1, gSlots, 1), 0);
    EXPECT_EQ(ReserveCacheSlots(4, -1, gSlots + 3, 1), 3);
    EXPECT_EQ(ReserveCacheSlots(4, -1, gSlots + 7, 1), -1);
    EXPECT_EQ(ReserveCacheSlots(3, -1, gSlots + 7, 1), 7);
}

TEST_F(ResourceCacheTest, LoadsThroughTheSizeRoutineAndStaysInsideItsGroup) {
    ASSERT_EQ(ReserveCacheSlots(2, -1, gSlots, 1), 0);
    ASSERT_EQ(ReserveCacheSlots(2, -1, gSlots + 2, 1), 2);
    WriteReal("game data/graphics/g0f1.shp", "shape bytes");
    WriteReal("game data/graphics/g2f0.shp", "");
    // This file exists so that the refusal of group 0, index 2 can only come from the run's bound,
    // not from a missing file.
    WriteReal("game data/graphics/g0f2.shp", "next group's slot");
    EXPECT_FALSE(LoadCachedResource(0, 0)) << "missing file";
    EXPECT_TRUE(LoadCachedResource(0, 1));
    ASSERT_NE(gSlots[1], nullptr);
    EXPECT_EQ(std::memcmp(gSlots[1], "shape bytes", 11), 0);
    EXPECT_FALSE(LoadCachedResource(2, 0)) << "empty file";
    EXPECT_EQ(gSlots[2], nullptr);
    EXPECT_FALSE(LoadCachedResource(0, 2)) << "index beyond its group's run";
    EXPECT_EQ(gSlots[2], nullptr) << "the next group's handle is left alone";
    EXPECT_FALSE(LoadCachedResource(1, 0)) << "a slot inside a run is not a group";
    EXPECT_FALSE(LoadCachedResource(5, 0)) << "slot not reserved";
    // The 32-bit sum of these two wraps round to 16.
    EXPECT_FALSE(LoadCachedResource(0xFFFFFFF0u, 0x20u)) << "beyond the table";
    EXPECT_EQ(gCacheTable[1].locked, 0) << "the load's own lock is given back";
}

TEST_F(ResourceCacheTest, AFixedSizeLargerThanTheFileIsAShortRead) {
    ASSERT_EQ(ReserveCacheSlots(1, 100, gSlots, 1), 0);
    WriteReal("game data/graphics/g0f0.shp", "only ten b");
    // Measured after the reservation, so a difference can only come from the load.
    int32_t usedBefore = GameHeapUsedBytes();
    EXPECT_FALSE(LoadCachedResource(0, 0));
    EXPECT_EQ(gSlots[0], nullptr);
    EXPECT_EQ(GameHeapUsedBytes(), usedBefore) << "nothing is left allocated";
}

TEST_F(ResourceCacheTest, AFileLongerThanItsFixedSizeIsRefused) {
    ASSERT_EQ(ReserveCacheSlots(1, 4, gSlots, 1), 0);
    WriteReal("game data/graphics/g0f0.shp", "abcdef");
    int32_t usedBefore = GameHeapUsedBytes();
    EXPECT_FALSE(LoadCachedResource(0, 0));
    EXPECT_EQ(gSlots[0], nullptr);
    EXPECT_EQ(GameHeapUsedBytes(), usedBefore) << "nothing is left allocated";
}

TEST_F(ResourceCacheTest, OnlyWritableSlotsAreWrittenBack) {
    ASSERT_EQ(ReserveCacheSlots(1, 4, gSlots, 1), 0);
    ASSERT_EQ(ReserveCacheSlots(1, 4, gSlots + 1, CACHE_FLAG_WRITABLE), 1);
    WriteReal("game data/graphics/g0f0.shp", "abcd");
    WriteReal("game data/graphics/g1f0.shp", "efgh");
    ASSERT_TRUE(LoadCachedResource(0, 0));
    ASSERT_TRUE(LoadCachedResource(1, 0));
    std::memcpy(gSlots[0], "WXYZ", 4);
    std::memcpy(gSlots[1], "WXYZ", 4);
    // Both slots are changed and dirty, so only the writable flag tells them apart.
    gCacheTable[0].dirty = gCacheTable[1].dirty = 1;
    // True here does not mean that the file was written: the read-only slot is passed over without
    // an error.
    EXPECT_TRUE(WriteBackResource(0, 0, false));
    EXPECT_TRUE(WriteBackResource(1, 0, false));
    EXPECT_EQ(ReadReal("game data/graphics/g0f0.shp"), "abcd");
    EXPECT_EQ(ReadReal("game data/graphics/g1f0.shp"), "WXYZ");
}

} // namespace
