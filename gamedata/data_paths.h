// The routines through which the game reads its data files: graphics files, the current screen's
// button shape table, whole files into buffers, file sizes, printf-named data files, and the
// Shift-key test of the map view and the deployment screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int SCREEN_SHAPES_NAME_SIZE = 120;
extern uint8_t* gScreenShapes; // the current screen shape table, in the game heap (null at start)
extern char gScreenShapesName[SCREEN_SHAPES_NAME_SIZE];

// "game data/graphics/" + name, read whole into a new game-heap block the caller gives back.
void* LoadGraphicsFile(const char* name);
// Makes the named graphics file the current screen shape table; true when it is held.
bool LoadButtonShapes(const char* name);
// A whole file into the caller's buffer of capacity bytes (a larger file is refused), or with
// buffer null into a new game-heap block of the file's size. Null when missing, empty or short.
void* ReadFileToBuffer(const char* path, void* buffer, size_t capacity = 0);
// Size in bytes, -1 when the file cannot be opened.
int32_t GetDataFileSize(const char* path);
// Opens the printf-named file (at most 259 characters) for reading ("rb"); the caller closes it.
FILE* OpenDataFile(const char* format, ...) __attribute__((format(printf, 1, 2)));

void EnableShiftOption();
bool IsShiftHeld();
