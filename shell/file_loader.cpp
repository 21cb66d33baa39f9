// The file loader over the game-folder path resolver and the game heap. A caller's buffer is
// always given with its capacity, so a file larger than the record it is read into is refused
// before anything is copied.
#include "shell/file_loader.h"

#include <cstdio>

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
    int32_t size = FileSizeOf(path);
    if (size <= 0) return nullptr;
    if (buffer && (size_t)size > capacity) return nullptr;
    void* target = buffer ? buffer : GameHeapAlloc((uint32_t)size);
    if (!target) return nullptr;
    FILE* f = paths::OpenGameFile(path, "rb");
    size_t got = f ? std::fread(target, 1, (size_t)size, f) : 0;
    if (f) std::fclose(f);
    if (got < (size_t)size) {
        if (!buffer) GameHeapFree(target);
        return nullptr;
    }
    return target;
}
