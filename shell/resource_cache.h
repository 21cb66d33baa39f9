// The resource cache: a fixed table of slots through which the map view loads its icon and zoomed
// terrain shape files lazily, one file per slot, in groups (runs of consecutive slots). The least
// recently used file is thrown out whenever the game heap runs short.
#pragma once

#include <cstddef>
#include <cstdint>

using CacheAllocRoutine = void* (*)(uint32_t bytes);
using CacheFreeRoutine = void* (*)(void* block);
using CacheSizeRoutine = int32_t (*)(const char* path);
// Writes the file name of (group, index) into a buffer of CACHE_PATH_SIZE bytes.
using CachePathRoutine = void (*)(char* path, int group, int index);
// Reads the whole file into a new block (buffer null) and returns it, or null.
using CacheLoadRoutine = void* (*)(const char* path, void* buffer, size_t capacity);

constexpr int CACHE_PATH_SIZE = 260;
constexpr int32_t CACHE_FLAG_WRITABLE = 2;

struct CacheSlotRec {
    void** handle; // the caller's pointer variable that receives the data (null: not resident)
    int32_t first; // first slot of the slot's run
    uint32_t stamp;
    int32_t runLength;
    int32_t size; // bytes; 0 or less: ask the size routine
    uint8_t dirty;
    int32_t flags;
    uint8_t inUse;
    uint8_t locked;
};

extern CacheSlotRec* gCacheTable;
extern int32_t gCacheSlotCount;
extern uint32_t gCacheStamp;
extern char gCachePath[CACHE_PATH_SIZE];

int32_t InitResourceCache(int32_t slots, CacheAllocRoutine allocate, CacheFreeRoutine release,
                          CacheSizeRoutine fileSize, CachePathRoutine path,
                          CacheLoadRoutine loader);
void FreeResourceCache();
int32_t ReserveCacheSlots(int32_t n, int32_t size, void** handles, int32_t flags);
bool LoadCachedResource(uint32_t group, uint32_t index);
bool EvictLruResource(int32_t keep);
bool WriteBackResource(uint32_t group, uint32_t index, bool force);
void LockCacheSlot(uint32_t group, uint32_t index);
void UnlockCacheSlot(uint32_t group, uint32_t index);
void BuildCachePath(uint32_t group, uint32_t index);
// The game heap's out-of-memory routine: evicts one file, or raises the failure count.
bool FreeCacheForHeap(int16_t* failures);
