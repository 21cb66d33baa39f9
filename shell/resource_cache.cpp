// The resource cache over routines handed in at creation (the game gives the game heap, the data
// file size and loader, and the zoomed terrain file names). Slots are stamped on every use; the
// heap's out-of-memory routine evicts the unlocked slot with the oldest stamp.
#include "shell/resource_cache.h"

#include <cstdio>
#include <cstring>

#include "platform/paths/paths.h"

CacheSlotRec* gCacheTable = nullptr;
int32_t gCacheSlotCount = 0;
uint32_t gCacheStamp = 0;
char gCachePath[CACHE_PATH_SIZE];

static CacheAllocRoutine sAllocate = nullptr;
static CacheFreeRoutine sFree = nullptr;
static CacheSizeRoutine sFileSize = nullptr;
static CachePathRoutine sPath = nullptr;
static CacheLoadRoutine sLoader = nullptr;

// The slot of (group, index), or nullptr when it lies beyond the table.
static CacheSlotRec* SlotAt(uint32_t group, uint32_t index) {
    uint64_t s = (uint64_t)group + index;
    if (!gCacheTable || s >= (uint64_t)gCacheSlotCount) return nullptr;
    return &gCacheTable[s];
}

int32_t InitResourceCache(int32_t slots, CacheAllocRoutine allocate, CacheFreeRoutine release,
                          CacheSizeRoutine fileSize, CachePathRoutine path,
                          CacheLoadRoutine loader) {
    if (!allocate || !release || !fileSize || !path || gCacheTable || slots <= 0) return -1;
    uint64_t bytes = (uint64_t)slots * sizeof(CacheSlotRec);
    if (bytes > UINT32_MAX) return -1;
    gCacheTable = static_cast<CacheSlotRec*>(allocate((uint32_t)bytes));
    if (!gCacheTable) return -1;
    std::memset(gCacheTable, 0, (size_t)bytes);
    gCacheSlotCount = slots;
    gCacheStamp = 0;
    sAllocate = allocate;
    sFree = release;
    sFileSize = fileSize;
    sPath = path;
    sLoader = loader;
    return slots;
}

void FreeResourceCache() {
    if (gCacheTable && sFree) sFree(gCacheTable);
    gCacheTable = nullptr;
    gCacheSlotCount = 0;
}

int32_t ReserveCacheSlots(int32_t n, int32_t size, void** handles, int32_t flags) {
    if (n <= 0 || size == 0 || !handles || !gCacheTable) return -1;
    for (int32_t i = 0; i < gCacheSlotCount; i++) {
        if (gCacheTable[i].inUse) continue;
        if ((int64_t)i + n > gCacheSlotCount) return -1;
        bool allFree = true;
        for (int32_t k = i + 1; k < i + n && allFree; k++) allFree = !gCacheTable[k].inUse;
        if (!allFree) continue;
        for (int32_t k = 0; k < n; k++) {
            CacheSlotRec& slot = gCacheTable[i + k];
            slot.first = i;
            slot.runLength = n;
            slot.size = size;
            slot.handle = &handles[k];
            slot.stamp = 0;
            slot.dirty = 0;
            slot.flags = flags;
            slot.inUse = 1;
            slot.locked = 0;
        }
        return i;
    }
    return -1;
}

void BuildCachePath(uint32_t group, uint32_t index) {
    if (sPath) sPath(gCachePath, (int)group, (int)index);
}

static void Stamp(CacheSlotRec* slot) {
    slot->stamp = gCacheStamp++;
}

// Reads the slot's file into a new block of the slot's size without a loader routine. A slot of a
// fixed size takes only a file of exactly that size: a longer one is not of the slot's format, and
// reading its first part would pass a damaged file off as a good one.
static bool ReadSlotFile(CacheSlotRec* slot) {
    const int32_t fileSize = sFileSize(gCachePath);
    if (slot->size >= 1 && fileSize > slot->size) return false;
    int32_t size = slot->size >= 1 ? slot->size : fileSize;
    if (size <= 0) return false;
    void* data = sAllocate((uint32_t)size);
    if (!data) return false;
    FILE* f = paths::OpenGameFile(gCachePath, "rb");
    size_t got = f ? std::fread(data, 1, (size_t)size, f) : 0;
    if (f) std::fclose(f);
    if (got < (size_t)size) {
        sFree(data);
        *slot->handle = nullptr;
        return false;
    }
    *slot->handle = data;
    return true;
}

bool LoadCachedResource(uint32_t group, uint32_t index) {
    // The index must lie inside the run that starts at the group's own slot: the slot at
    // group + index may be in use by the next group, whose file would land in the wrong handle.
    CacheSlotRec* head = SlotAt(group, 0);
    if (!head || !head->inUse || head->first != (int32_t)group ||
        (uint64_t)index >= (uint64_t)head->runLength)
        return false;
    CacheSlotRec* slot = SlotAt(group, index);
    if (!slot) return false;
    uint8_t wasLocked = slot->locked;
    slot->locked = 1;
    bool ok;
    if (*slot->handle) {
        Stamp(slot);
        ok = true;
    } else {
        BuildCachePath(group, index);
        if (sLoader) {
            void* data = sLoader(gCachePath, nullptr, 0);
            ok = data != nullptr;
            if (ok) *slot->handle = data;
        } else {
            ok = ReadSlotFile(slot);
        }
        if (ok) {
            slot->dirty = 0;
            Stamp(slot);
        }
    }
    slot->locked = wasLocked;
    if (ok && gCacheStamp == 0)
        for (int32_t i = 0; i < gCacheSlotCount; i++) gCacheTable[i].stamp = 0;
    return ok;
}

bool EvictLruResource(int32_t keep) {
    if (!gCacheTable) return false;
    int32_t victim = -1;
    uint32_t oldest = gCacheStamp;
    for (int32_t i = 0; i < gCacheSlotCount; i++) {
        const CacheSlotRec& slot = gCacheTable[i];
        if (!slot.inUse || !slot.handle || !*slot.handle || i == keep || slot.locked) continue;
        if (slot.stamp <= oldest) {
            oldest = slot.stamp;
            victim = i;
        }
    }
    if (victim < 0) return false;
    CacheSlotRec& slot = gCacheTable[victim];
    WriteBackResource((uint32_t)victim, 0, false);
    sFree(*slot.handle);
    *slot.handle = nullptr;
    return true;
}

bool WriteBackResource(uint32_t group, uint32_t index, bool force) {
    CacheSlotRec* slot = SlotAt(group, index);
    if (!slot || (!slot->dirty && !force) || !slot->inUse || !*slot->handle ||
        !(slot->flags & CACHE_FLAG_WRITABLE))
        return true;
    if (slot->size <= 0) return false;
    uint8_t wasLocked = slot->locked;
    slot->locked = 1;
    BuildCachePath(group, index);
    bool ok = paths::WriteFileAtomic(gCachePath, *slot->handle, (size_t)slot->size);
    slot->locked = wasLocked;
    if (ok) slot->dirty = 0;
    return ok;
}

void LockCacheSlot(uint32_t group, uint32_t index) {
    if (CacheSlotRec* slot = SlotAt(group, index)) slot->locked = 1;
}

void UnlockCacheSlot(uint32_t group, uint32_t index) {
    if (CacheSlotRec* slot = SlotAt(group, index)) slot->locked = 0;
}

bool FreeCacheForHeap(int16_t* failures) {
    if (EvictLruResource(-1)) return true;
    ++*failures;
    return false;
}
