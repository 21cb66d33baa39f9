// The file loader: reads a data file whole into a caller's buffer or a new game-heap block.
// Paths are game paths (relative to the game folder, resolved case-insensitively).
#pragma once

#include <cstddef>
#include <cstdint>

// Size in bytes; -1 when the file cannot be opened.
int32_t FileSizeOf(const char* path);
// The whole file into buffer (which holds capacity bytes) or, with buffer null, into a new
// game-heap block. Null when the file is missing, empty, larger than the buffer (or the heap's
// arena), cannot be read in full, or no block can be had; no block is taken for a file that fails.
void* LoadFileToHeap(const char* path, void* buffer, size_t capacity);
