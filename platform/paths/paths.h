// Game-folder paths: every file the programs open goes through ResolveGamePath. Paths are relative
// to the game folder (the working directory at start-up); backslashes become '/', a leading
// separator is dropped, and each component is matched case-insensitively against what exists.
// A component that does not exist in any case is taken in lower case, so new files and folders
// are created in lower case. A path that would leave the game folder ("..", absolute after the
// leading separator is dropped, a drive letter) is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

// Reading a whole file: the one way every program reads a file in full. The size is checked
// against the caller's limit before anything is read, so a loader refuses a file longer than its
// format (or its buffer) allows; *bytes is left empty unless the whole file was read. *size, when
// given, receives the file's size once it is known (also when the file is too long).
enum ReadFileResult : uint8_t {
    READ_FILE_OK,
    READ_FILE_CANNOT_OPEN, // refused by the resolver, missing, or not to be opened
    READ_FILE_TOO_LONG,    // longer than the limit
    READ_FILE_FAILED,      // opened, but its size or its bytes could not be read
};
constexpr size_t READ_FILE_NO_LIMIT = SIZE_MAX;
ReadFileResult ReadWholeFile(const char* gamePath, std::vector<uint8_t>* bytes, size_t limit,
                             int64_t* size = nullptr);
// The same for a real path outside any game folder (the build tools read their sources so).
ReadFileResult ReadWholeRealFile(const char* realPath, std::vector<uint8_t>* bytes, size_t limit,
                                 int64_t* size = nullptr);

// Writes bytes to a new file beside the target and renames it over the target only when
// complete; on failure the old file is unchanged and no temporary file is left.
// A folder (an existing one, or a path ending in a separator) is refused.
bool WriteFileAtomic(const char* gamePath, const void* data, size_t bytes);
// Whether WriteFileAtomic waits for the disk before it returns (the new file's bytes flushed
// before the rename, its folder after): on unless switched off. Only the benchmarks switch it
// off, to time a write and its sync (SyncGameFile) apart.
void SetWriteSync(bool on);
// Flushes a game file and then its folder to disk as a synced WriteFileAtomic does; false when the
// file cannot be opened or flushed.
bool SyncGameFile(const char* gamePath);
// Why the last WriteFileAtomic that failed did, in a player's words ("the disk is full", "the
// new file could not be flushed to disk (Input/output error)"); "" after a write that worked.
const char* LastWriteFault();

// The steps of an atomic write, for tests that make one of them fail as a full or failing disk
// would: the next writes fail at that step with that error number until the fault is cleared
// (WRITE_STEP_NONE).
enum WriteStep : uint8_t {
    WRITE_STEP_NONE,
    WRITE_STEP_CREATE, // the temporary file
    WRITE_STEP_WRITE,
    WRITE_STEP_SYNC,
    WRITE_STEP_RENAME,
};
void InjectWriteFault(WriteStep step, int error);
// Removes the temporary files WriteFileAtomic leaves in the game folder's folder when a write is
// cut off (a kill during a save), once they are a minute old; other files stay. The count removed.
int RemoveStaleTempFiles(const char* gameFolder);

} // namespace paths
