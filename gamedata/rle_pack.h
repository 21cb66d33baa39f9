// The run-length scheme of save-file blocks: a control byte of 128 or more is followed by one byte
// repeated (control - 128) times, a smaller control byte by that many literal bytes. The save
// container packs each block with it when that makes the block smaller.
#pragma once

#include <cstdint>

constexpr int32_t RLE_SCRATCH_BYTES = 6000000; // the packer's output never reaches this
constexpr int32_t RLE_MAX_CHUNK = 127;
constexpr int32_t RLE_MIN_RUN = 3;

// Packs n bytes into out, whose capacity is outCap: the packed length, or -1 when the output would
// reach outCap (the block is then stored raw).
int32_t PackRleInto(const uint8_t* data, int32_t n, uint8_t* out, int32_t outCap);

// What a walk over packed bytes met.
struct RleUnpackRec {
    int32_t produced; // bytes written to the destination
    int32_t consumed; // stored bytes walked
    bool cut;         // a chunk would have passed the capacity or the end of the stored bytes
};

// Walks the chunks while input remains and fewer than capacity bytes were produced; a chunk that
// would pass capacity is cut to fit and a chunk that runs past the stored bytes ends the walk.
RleUnpackRec UnpackRleWalk(const uint8_t* stored, int32_t storedSize, uint8_t* destination,
                           int32_t capacity);
// The same, giving the bytes produced.
int32_t UnpackRle(const uint8_t* stored, int32_t storedSize, uint8_t* destination,
                  int32_t capacity);
