// The file loader over the game-folder path resolver and the game heap. A caller's buffer is
// always given with its capacity, so a file larger than the record it is read into is refused
// before anything is copied.
#include "shell/file_loader.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/paths/paths.h"
#include "shell/game_heap.h"

int32_t FileSizeOf(const char* path) {
    if (!path) return -1;
    FILE* f = paths::OpenGameFile(path, "rb");
    if (!f) return -1;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fclose(f);
    if (size < 0 || size > INT32_MAX) return -1;
    return (int32_t)size;
}

void* LoadFileToHeap(const char* path, void* buffer, size_t capacity) {
    // No heap block is larger than the arena, so a longer file is refused before it is read.
    const size_t limit = buffer ? capacity : (size_t)(gHeapArenaSize > 0 ? gHeapArenaSize : 0);
    std::vector<uint8_t> bytes;
    if (!path || paths::ReadWholeFile(path, &bytes, limit) != paths::READ_FILE_OK || bytes.empty())
        return nullptr;
    void* target = buffer ? buffer : GameHeapAlloc((uint32_t)bytes.size());
    if (!target) return nullptr;
    std::memcpy(target, bytes.data(), bytes.size());
    return target;
}
