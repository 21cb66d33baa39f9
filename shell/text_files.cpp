// Text-file routines over the game-folder path resolver.
#include "shell/text_files.h"

#include <cstdarg>
#include <cstdio>

#include "platform/paths/paths.h"

// Empties or appends to game-folder files, opening and closing the file within each call so that
// no handle stays open.
void TruncateFile(const char* path) {
    if (FILE* f = paths::OpenGameFile(path, "w")) std::fclose(f);
}

void AppendLogLine(const char* path, const char* format, ...) {
    char line[120];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (FILE* f = paths::OpenGameFile(path, "a")) {
        // No newline is added here; the format supplies it.
        std::fputs(line, f);
        std::fclose(f);
    }
}
