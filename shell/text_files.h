// Small text-file routines of the game folder: the PBEM log and the debug file are emptied at
// start-up with TruncateFile.
#pragma once

// Creates the file or empties it; nothing happens when the path is refused or cannot be written.
void TruncateFile(const char* path);
