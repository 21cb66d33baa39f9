// Text-file routines over the game-folder path resolver.
#include "shell/text_files.h"

#include <cstdio>

#include "platform/paths/paths.h"

void TruncateFile(const char* path) {
    if (FILE* f = paths::OpenGameFile(path, "w")) std::fclose(f);
}
