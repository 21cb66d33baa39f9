// Atomic replacement of a game file: the bytes go to a new file in the target's folder, which is
// flushed to disk and renamed over the target only when complete. Settings, saves and copies all
// write through here, so a failed write never leaves a half-written file behind.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths/paths.h"

namespace paths {

namespace {

// Mode for a new file: what an ordinary create would give under the process's umask (taken once;
// reading the umask means setting it for a moment).
mode_t NewFileMode() {
    static const mode_t mode = [] {
        mode_t mask = umask(0);
        umask(mask);
        return (mode_t)(0666 & ~mask);
    }();
    return mode;
}

bool WriteAll(int fd, const unsigned char* data, size_t bytes) {
    while (bytes > 0) {
        ssize_t n = write(fd, data, bytes);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        bytes -= (size_t)n;
    }
    return true;
}

bool gWriteSync = true;

void SyncFolder(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The temporary file of a write to "name" is ".name.XXXXXX", the X's made by mkstemp from letters
// and digits.
std::string TempPattern(const std::string& dir, const std::string& name) {
    return dir + "/." + name + ".XXXXXX";
}

bool IsTempName(const char* name) {
    const size_t n = std::strlen(name);
    if (n < 9 || name[0] != '.' || name[n - 7] != '.') return false;
    for (size_t i = n - 6; i < n; ++i)
        if (!std::isalnum((unsigned char)name[i])) return false;
    return true;
}

// A temporary file younger than this may belong to a write in progress in another program.
constexpr time_t kStaleSeconds = 60;

} // namespace

int RemoveStaleTempFiles(const char* gameFolder) {
    std::string dir;
    if (!ResolveGamePath(gameFolder, &dir)) return 0;
    DIR* d = opendir(dir.c_str());
    if (!d) return 0;
    const time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* e = readdir(d)) {
        if (!IsTempName(e->d_name)) continue;
        const std::string path = dir + "/" + e->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < kStaleSeconds) continue;
        if (unlink(path.c_str()) == 0) ++removed;
    }
    closedir(d);
    return removed;
}

namespace {

char gWriteFault[160] = "";
WriteStep gInjectedStep = WRITE_STEP_NONE;
int gInjectedError = 0;

bool Fault(const char* text) {
    std::snprintf(gWriteFault, sizeof gWriteFault, "%s", text);
    return false;
}

// What a failed step means to a player; a full disk or quota reads the same at every step.
bool StepFault(WriteStep step, int error) {
    if (error == ENOSPC || error == EDQUOT) return Fault("the disk is full");
    static constexpr const char* kWhat[] = {
        "", "the new file could not be created", "the new file could not be written",
        "the new file could not be flushed to disk", "the new file could not replace the old one"};
    std::snprintf(gWriteFault, sizeof gWriteFault, "%s (%s)", kWhat[step], std::strerror(error));
    return false;
}

// True when a test made this step fail, with errno set as the system would set it.
bool InjectedFault(WriteStep step) {
    if (gInjectedStep != step) return false;
    errno = gInjectedError;
    return true;
}

} // namespace

const char* LastWriteFault() {
    return gWriteFault;
}

void InjectWriteFault(WriteStep step, int error) {
    gInjectedStep = step;
    gInjectedError = error;
}

bool WriteFileAtomic(const char* gamePath, const void* data, size_t bytes) {
    gWriteFault[0] = 0;
    std::string target;
    if (gamePath == nullptr || (data == nullptr && bytes > 0)) return Fault("nothing to write");
    // A folder is never a target: the game folder itself would put the temporary file in the
    // folder above it.
    const size_t length = std::strlen(gamePath);
    if (length == 0 || gamePath[length - 1] == '/' || gamePath[length - 1] == '\\')
        return Fault("the name is a folder's");
    if (!ResolveGamePathForWrite(gamePath, &target))
        return Fault("the name lies outside the game folder or its folder cannot be made");
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Fault("a folder of that name is in the way");
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? "." : target.substr(0, slash);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty()) return Fault("the name is a folder's");

    std::string temp = TempPattern(dir, name);
    int fd = InjectedFault(WRITE_STEP_CREATE) ? -1 : mkstemp(temp.data());
    if (fd < 0) return StepFault(WRITE_STEP_CREATE, errno);
    mode_t mode = exists ? (old.st_mode & 07777) : NewFileMode();
    // The first step that fails is the one reported.
    WriteStep failed = WRITE_STEP_NONE;
    int error = 0;
    auto fail = [&](WriteStep step) {
        if (failed != WRITE_STEP_NONE) return;
        failed = step;
        error = errno;
    };
    if (fchmod(fd, mode) != 0 || InjectedFault(WRITE_STEP_WRITE) ||
        !WriteAll(fd, (const unsigned char*)data, bytes))
        fail(WRITE_STEP_WRITE);
    else if (InjectedFault(WRITE_STEP_SYNC) || (gWriteSync && fsync(fd) != 0))
        fail(WRITE_STEP_SYNC);
    if (close(fd) != 0) fail(WRITE_STEP_WRITE);
    if (failed == WRITE_STEP_NONE &&
        (InjectedFault(WRITE_STEP_RENAME) || rename(temp.c_str(), target.c_str()) != 0))
        fail(WRITE_STEP_RENAME);
    if (failed != WRITE_STEP_NONE) {
        unlink(temp.c_str());
        return StepFault(failed, error);
    }
    if (gWriteSync) SyncFolder(dir);
    return true;
}

void SetWriteSync(bool on) {
    gWriteSync = on;
}

bool SyncGameFile(const char* gamePath) {
    std::string target;
    if (gamePath == nullptr || !ResolveGamePath(gamePath, &target)) return false;
    const int fd = open(target.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    const size_t slash = target.rfind('/');
    SyncFolder(slash == std::string::npos ? "." : target.substr(0, slash));
    return ok;
}

} // namespace paths
