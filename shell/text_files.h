// Small text-file routines of the game folder: the PBEM log and the debug file are emptied at
// start-up with TruncateFile, and lines are appended to them with AppendLogLine.
#pragma once

// Creates the file or empties it; nothing happens when the path is refused or cannot be written.
void TruncateFile(const char* path);
// Appends the formatted line (cut to 119 characters); nothing when the file cannot be opened.
void AppendLogLine(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));
