// The game heap: one arena taken from the system at start-up and carved into guarded blocks by a
// best-fit allocator. Everything the game loads lives in it; the resource cache's out-of-memory
// routine throws cached files out when an allocation does not fit.
#pragma once

#include <cstddef>
#include <cstdint>

// One block of the arena: this header, the payload the caller sees, slack, and the guard byte as
// the block's last byte. Links are offsets into the arena (-1 none) so the header stays 12 bytes.
struct GameHeapBlockRec {
    int32_t size; // the whole block: header, payload, slack and guard
    int32_t next;
    int32_t previous;
};
static_assert(sizeof(GameHeapBlockRec) == 12);

constexpr uint8_t HEAP_GUARD_USED = 'w';
constexpr uint8_t HEAP_GUARD_FREE = 'f';
constexpr int32_t HEAP_BLOCK_OVERHEAD = 13; // header and guard
// Blocks are whole multiples of this, and the first starts 4 bytes into the arena, so that every
// payload is aligned for any record the game keeps in it.
constexpr int32_t HEAP_BLOCK_ALIGN = 16;

// Called when no free block is large enough: frees something and returns true, or raises the
// failure count and returns false.
using GameHeapOomRoutine = bool (*)(int16_t* failures);

extern uint8_t* gHeapArena;
extern int32_t gHeapArenaSize;
extern uint8_t gHeapReady;
extern int32_t gHeapFreeList; // arena offset of the first free block, -1 none
extern int32_t gHeapUsedList;
extern GameHeapOomRoutine gHeapOomRoutine;
extern int16_t gHeapOomLimit;

bool InitGameHeap(int32_t size);
void ReleaseGameHeap();
void* GameHeapAlloc(uint32_t n);
void* GameHeapAllocZeroed(uint32_t count, uint32_t size);
void* GameHeapFree(void* payload); // always null, for the caller to store back
int32_t GameHeapBlockSize(const void* payload);
bool IsGameHeapBlockIntact(const void* payload);
bool CheckGameHeap();
bool TryFreeMemoryForHeap(int16_t* failures);
int32_t GameHeapFreeBytes();
int32_t GameHeapUsedBytes();
// The bytes a caller may use in a block handed out (what it asked for, rounded up by the slack).
size_t GameHeapPayloadCapacity(const void* payload);
