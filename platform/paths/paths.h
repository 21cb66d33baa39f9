// Game-folder paths: every file the programs open goes through ResolveGamePath. Paths are relative
// to the game folder (the working directory at start-up); backslashes become '/', a leading
// separator is dropped, and each component is matched case-insensitively against what exists.
// A component that does not exist in any case is taken in lower case, so new files and folders
// are created in lower case. A path that would leave the game folder ("..", absolute after the
// leading separator is dropped, a drive letter) is refused.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace paths {

// The game folder: the working directory when first asked, or what SetGameRoot set.
const std::string& GameRoot();
void SetGameRoot(const std::string& root);

// Resolves a game path to a real path below the game root; false (and *out untouched) when the
// path is refused.
bool ResolveGamePath(const char* gamePath, std::string* out);
// Same, creating the missing folders of the path (in lower case); the last component is not made.
bool ResolveGamePathForWrite(const char* gamePath, std::string* out);
// The same two for a path that may hold NUL bytes (taken from a file or a form): such a path is
// refused instead of being cut short at the first NUL.
bool ResolveGamePath(std::string_view gamePath, std::string* out);
bool ResolveGamePathForWrite(std::string_view gamePath, std::string* out);

// fopen through the resolver; "w"/"a" modes create missing folders. nullptr when refused.
FILE* OpenGameFile(const char* gamePath, const char* mode);
// True for a regular file (not a folder).
bool GameFileExists(const char* gamePath);
// Size in bytes, -1 when missing or not a regular file.
long GameFileSize(const char* gamePath);

// Writes bytes to a new file beside the target and renames it over the target only when
// complete; on failure the old file is unchanged.
// A folder (an existing one, or a path ending in a separator) is refused.
bool WriteFileAtomic(const char* gamePath, const void* data, size_t bytes);
// Removes the temporary files WriteFileAtomic leaves in the game folder's folder when a write is
// cut off (a kill during a save), once they are a minute old; other files stay. The count removed.
int RemoveStaleTempFiles(const char* gameFolder);

} // namespace paths
