// The Win32 file functions over the game-folder resolver: copy (atomic, through a new file that
// is renamed over the target), move, delete and the current directory. Copying or moving a file
// onto itself changes nothing and succeeds.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/paths/paths.h"
#include "platform/win32/win32.h"

namespace {

bool StatPath(const std::string& real, struct stat* st) {
    return stat(real.c_str(), st) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Renames without replacing an existing target, as MoveFileA does.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot rename without replacing: check first, then rename.
    struct stat st;
    if (lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists) {
    std::string realFrom, realTo;
    if (!paths::ResolveGamePath(from, &realFrom)) return FALSE;
    if (!paths::ResolveGamePath(to, &realTo)) return FALSE;
    struct stat source, target;
    if (!StatPath(realFrom, &source) || !S_ISREG(source.st_mode)) return FALSE;
    bool targetExists = StatPath(realTo, &target);
    if (targetExists && failIfExists) return FALSE;
    if (targetExists && SameFile(source, target)) return TRUE;
    std::vector<uint8_t> bytes;
    if (paths::ReadWholeRealFile(realFrom.c_str(), &bytes, paths::READ_FILE_NO_LIMIT) !=
        paths::READ_FILE_OK)
        return FALSE;
    return paths::WriteFileAtomic(to, bytes.data(), bytes.size()) ? TRUE : FALSE;
}

BOOL MoveFileA(LPCSTR from, LPCSTR to) {
    std::string realFrom, realTo;
    if (!paths::ResolveGamePath(from, &realFrom)) return FALSE;
    if (!paths::ResolveGamePathForWrite(to, &realTo)) return FALSE;
    struct stat source, target;
    if (lstat(realFrom.c_str(), &source) != 0) return FALSE;
    if (lstat(realTo.c_str(), &target) == 0) return SameFile(source, target) ? TRUE : FALSE;
    if (RenameNoReplace(realFrom, realTo)) return TRUE;
    // Across file systems a file is copied and the original removed.
    if (errno != EXDEV || !S_ISREG(source.st_mode)) return FALSE;
    if (!CopyFileA(from, to, TRUE)) return FALSE;
    return unlink(realFrom.c_str()) == 0 ? TRUE : FALSE;
}

BOOL DeleteFileA(LPCSTR path) {
    std::string real;
    if (!paths::ResolveGamePath(path, &real)) return FALSE;
    struct stat st;
    if (lstat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    return unlink(real.c_str()) == 0 ? TRUE : FALSE;
}

// The game builds its paths as the current directory followed by "\game data\...". Every path is
// relative to the game folder here, so the current directory is given as ".": the paths that the
// game builds from it stay inside the game folder and go through the resolver like all others.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    static const char kGameFolder[] = ".";
    const DWORD length = (DWORD)(sizeof kGameFolder - 1);
    if (buffer == nullptr || size < length + 1) return length + 1;
    std::memcpy(buffer, kGameFolder, length + 1);
    return length;
}
