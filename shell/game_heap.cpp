// The game heap: a best-fit allocator over one arena with two doubly linked block lists (free and
// used, new entries at the head), guard bytes, immediate merging of free neighbours, and the
// out-of-memory routine that the resource cache installs to evict files.
#include "shell/game_heap.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/vfx/vfx.h"

uint8_t* gHeapArena = nullptr;
int32_t gHeapArenaSize = 0;
uint8_t gHeapReady = 0;
int32_t gHeapFreeList = -1;
int32_t gHeapUsedList = -1;
GameHeapOomRoutine gHeapOomRoutine = nullptr;
int16_t gHeapOomLimit = 1;

// The first block starts here so that block + 12 lands on a 16-byte boundary of the arena.
static constexpr int32_t FIRST_BLOCK = 4;

// No block has reached this arena offset yet: past the block header that may stand there, up to
// the arena's last byte (a guard), the arena is as zeroed as it came from the kernel, and a zeroed
// block there needs no clearing (nor touching).
static int32_t gHeapPristineFrom = FIRST_BLOCK;

static GameHeapBlockRec* BlockAt(int32_t offset) {
    return reinterpret_cast<GameHeapBlockRec*>(gHeapArena + offset);
}

static uint8_t& GuardOf(int32_t offset) {
    return gHeapArena[offset + BlockAt(offset)->size - 1];
}

static void UnlinkHeapBlock(int32_t offset, int32_t* list) {
    GameHeapBlockRec* b = BlockAt(offset);
    if (b->previous >= 0)
        BlockAt(b->previous)->next = b->next;
    else
        *list = b->next;
    if (b->next >= 0) BlockAt(b->next)->previous = b->previous;
    b->next = b->previous = -1;
}

static void PushHeapBlock(int32_t offset, int32_t* list) {
    GameHeapBlockRec* b = BlockAt(offset);
    b->previous = -1;
    b->next = *list;
    if (*list >= 0) BlockAt(*list)->previous = offset;
    *list = offset;
}

// Sums a list; -1 when a used block's guard is broken or the list runs longer than the arena can.
static int32_t ListBytes(int32_t list, bool checkGuards) {
    int64_t sum = 0;
    int32_t steps = 0;
    const int32_t maxSteps = gHeapArenaSize / HEAP_BLOCK_OVERHEAD + 2;
    for (int32_t at = list; at >= 0; at = BlockAt(at)->next) {
        if (++steps > maxSteps || at + BlockAt(at)->size > gHeapArenaSize + FIRST_BLOCK) return -1;
        if (checkGuards && GuardOf(at) != HEAP_GUARD_USED) return -1;
        sum += BlockAt(at)->size;
    }
    return sum > INT32_MAX ? -1 : (int32_t)sum;
}

// Absorbs free neighbours into the block until a whole walk merges nothing. Each merge shortens
// the free list, so the walk ends.
static void MergeHeapBlocks(int32_t offset) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (int32_t at = gHeapFreeList; at >= 0; at = BlockAt(at)->next) {
            if (at == offset) continue;
            if (at + BlockAt(at)->size == offset) {
                BlockAt(at)->size += BlockAt(offset)->size;
                UnlinkHeapBlock(offset, &gHeapFreeList);
                offset = at;
                merged = true;
                break;
            }
            if (offset + BlockAt(offset)->size == at) {
                BlockAt(offset)->size += BlockAt(at)->size;
                UnlinkHeapBlock(at, &gHeapFreeList);
                merged = true;
                break;
            }
        }
    }
    GuardOf(offset) = HEAP_GUARD_FREE;
}

// The block of a payload the heap handed out, or -1 for anything else (null, foreign pointers,
// addresses that are not a block's payload).
static int32_t BlockOfPayload(const void* payload) {
    if (!gHeapReady || !payload) return -1;
    const uint8_t* p = static_cast<const uint8_t*>(payload);
    if (p < gHeapArena + FIRST_BLOCK + 12 || p >= gHeapArena + FIRST_BLOCK + gHeapArenaSize)
        return -1;
    int32_t offset = (int32_t)(p - gHeapArena) - 12;
    for (int32_t at = gHeapUsedList; at >= 0; at = BlockAt(at)->next)
        if (at == offset) return offset;
    for (int32_t at = gHeapFreeList; at >= 0; at = BlockAt(at)->next)
        if (at == offset) return offset;
    return -1;
}

bool InitGameHeap(int32_t size) {
    if (gHeapReady) return true;
    if (size < HEAP_BLOCK_ALIGN * 2) return false;
    size_t bytes =
        ((size_t)size + FIRST_BLOCK + HEAP_BLOCK_ALIGN - 1) / HEAP_BLOCK_ALIGN * HEAP_BLOCK_ALIGN;
    // An arena this large comes zeroed from the kernel, a page at a time as it is first touched:
    // zeroing it here would fault in all of it at start-up.
    static_assert(alignof(std::max_align_t) % HEAP_BLOCK_ALIGN == 0);
    gHeapArena = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!gHeapArena) return false;
    gHeapArenaSize = size;
    gHeapPristineFrom = FIRST_BLOCK;
    gHeapFreeList = gHeapUsedList = -1;
    GameHeapBlockRec* whole = BlockAt(FIRST_BLOCK);
    whole->size = size;
    whole->next = whole->previous = -1;
    gHeapFreeList = FIRST_BLOCK;
    GuardOf(FIRST_BLOCK) = HEAP_GUARD_FREE;
    gHeapReady = 1;
    return true;
}

void ReleaseGameHeap() {
    if (!gHeapReady) return;
    for (int32_t at = gHeapUsedList; at >= 0; at = BlockAt(at)->next)
        VfxForgetImageBytes(gHeapArena + at + 12);
    std::free(gHeapArena);
    gHeapArena = nullptr;
    gHeapArenaSize = 0;
    gHeapFreeList = gHeapUsedList = -1;
    gHeapReady = 0;
}

bool TryFreeMemoryForHeap(int16_t* failures) {
    if (!gHeapOomRoutine || *failures >= gHeapOomLimit) return false;
    return gHeapOomRoutine(failures);
}

void* GameHeapAlloc(uint32_t n) {
    if (!gHeapReady || n == 0 || gHeapFreeList < 0) return nullptr;
    if (n > (uint32_t)gHeapArenaSize) return nullptr;
    const int32_t need = (int32_t)(((int64_t)n + HEAP_BLOCK_OVERHEAD + HEAP_BLOCK_ALIGN - 1) /
                                   HEAP_BLOCK_ALIGN * HEAP_BLOCK_ALIGN);
    int16_t failures = 0;
    int32_t found = -1;
    for (;;) {
        found = -1;
        for (int32_t at = gHeapFreeList; at >= 0; at = BlockAt(at)->next) {
            int32_t size = BlockAt(at)->size;
            if (size >= need && (found < 0 || size < BlockAt(found)->size)) found = at;
        }
        if (found >= 0 || !TryFreeMemoryForHeap(&failures)) break;
    }
    if (found < 0) return nullptr;
    GameHeapBlockRec* b = BlockAt(found);
    if (b->size >= need + 12) {
        int32_t rest = found + need;
        BlockAt(rest)->size = b->size - need;
        b->size = need;
        PushHeapBlock(rest, &gHeapFreeList);
        GuardOf(rest) = HEAP_GUARD_FREE;
    }
    if (found + b->size > gHeapPristineFrom) gHeapPristineFrom = found + b->size;
    GuardOf(found) = HEAP_GUARD_USED;
    UnlinkHeapBlock(found, &gHeapFreeList);
    PushHeapBlock(found, &gHeapUsedList);
    int32_t freeBytes = ListBytes(gHeapFreeList, false);
    int32_t usedBytes = ListBytes(gHeapUsedList, true);
    if (freeBytes < 0 || usedBytes < 0 || (int64_t)freeBytes + usedBytes != gHeapArenaSize)
        return nullptr;
    void* payload = gHeapArena + found + 12;
    VfxRegisterImageBytes(payload, n);
    return payload;
}

void* GameHeapAllocZeroed(uint32_t count, uint32_t size) {
    uint64_t bytes = (uint64_t)count * size;
    if (bytes > UINT32_MAX || !gHeapReady) return nullptr;
    const uint8_t* zeroed = gHeapArena + gHeapPristineFrom + sizeof(GameHeapBlockRec);
    uint8_t* p = static_cast<uint8_t*>(GameHeapAlloc((uint32_t)bytes));
    // Only the part below the arena no block had reached before is cleared.
    if (p && p < zeroed) std::memset(p, 0, std::min((size_t)bytes, (size_t)(zeroed - p)));
    return p;
}

void* GameHeapFree(void* payload) {
    int32_t offset = BlockOfPayload(payload);
    if (offset < 0 || GuardOf(offset) != HEAP_GUARD_USED) return nullptr;
    VfxForgetImageBytes(payload);
    GuardOf(offset) = HEAP_GUARD_FREE;
    UnlinkHeapBlock(offset, &gHeapUsedList);
    PushHeapBlock(offset, &gHeapFreeList);
    MergeHeapBlocks(offset);
    return nullptr;
}

int32_t GameHeapBlockSize(const void* payload) {
    int32_t offset = BlockOfPayload(payload);
    return offset < 0 ? 0 : BlockAt(offset)->size;
}

size_t GameHeapPayloadCapacity(const void* payload) {
    int32_t size = GameHeapBlockSize(payload);
    return size < HEAP_BLOCK_OVERHEAD ? 0 : (size_t)(size - HEAP_BLOCK_OVERHEAD);
}

bool IsGameHeapBlockIntact(const void* payload) {
    int32_t offset = BlockOfPayload(payload);
    return offset >= 0 && GuardOf(offset) == HEAP_GUARD_USED;
}

bool CheckGameHeap() {
    if (!gHeapReady) return true;
    int32_t freeBytes = ListBytes(gHeapFreeList, false);
    int32_t usedBytes = ListBytes(gHeapUsedList, true);
    return freeBytes >= 0 && usedBytes >= 0 && (int64_t)freeBytes + usedBytes == gHeapArenaSize;
}

int32_t GameHeapFreeBytes() {
    return gHeapReady ? ListBytes(gHeapFreeList, false) : 0;
}

int32_t GameHeapUsedBytes() {
    return gHeapReady ? ListBytes(gHeapUsedList, true) : 0;
}
