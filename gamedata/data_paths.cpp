// Data-file paths over the file loader (shell/file_loader) and the game-folder resolver. The
// screen shape table is one block of the game heap, swapped when a screen asks for another file.
#include "gamedata/data_paths.h"

#include <cstdarg>
#include <cstring>
#include <strings.h>

#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "shell/file_loader.h"
#include "shell/game_heap.h"

// Builds game file paths from names or printf patterns, and keeps one button shape table in memory
// with the name it was asked for by. The name only counts while the pointer is set. The Shift test
// stays false until the option is enabled, and nothing here turns it off again.
uint8_t* gScreenShapes = nullptr;
char gScreenShapesName[SCREEN_SHAPES_NAME_SIZE] = "";

static bool sShiftOption = false;

void* ReadFileToBuffer(const char* path, void* buffer, size_t capacity) {
    return LoadFileToHeap(path, buffer, capacity);
}

int32_t GetDataFileSize(const char* path) {
    return FileSizeOf(path);
}

void* LoadGraphicsFile(const char* name) {
    if (!name) return nullptr;
    char path[260];
    int n = std::snprintf(path, sizeof path, "game data/graphics/%s", name);
    // The return value is the length wanted, so 260 or more means a cut path; the prefix takes 19
    // characters, leaving 240 for the name.
    if (n < 0 || n >= (int)sizeof path) return nullptr;
    return ReadFileToBuffer(path, nullptr);
}

bool LoadButtonShapes(const char* name) {
    if (!name) return false;
    // The pointer is tested too, so a name whose load failed is tried again.
    if (gScreenShapes && strcasecmp(gScreenShapesName, name) == 0) return true;
    // The old table goes before the new one is read, so a failed load leaves none.
    gScreenShapes = static_cast<uint8_t*>(GameHeapFree(gScreenShapes));
    std::snprintf(gScreenShapesName, sizeof gScreenShapesName, "%s", name);
    gScreenShapes = static_cast<uint8_t*>(LoadGraphicsFile(name));
    return gScreenShapes != nullptr;
}

FILE* OpenDataFile(const char* format, ...) {
    char path[260];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(path, sizeof path, format, args);
    va_end(args);
    if (n < 0 || n >= (int)sizeof path) return nullptr;
    return paths::OpenGameFile(path, "rb");
}

void EnableShiftOption() {
    sShiftOption = true;
}

bool IsShiftHeld() {
    // The high bit means the key is down now; the other bits are ignored.
    return sShiftOption && (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}
