// Atomic replacement of a game file: the bytes go to a new file in the target's folder, which is
// flushed to disk and renamed over the target only when complete. Settings, saves and copies all
// write through here, so a failed write never leaves a half-written file behind.
#include <cerrno>
#include <cstdlib>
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

void SyncFolder(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

bool WriteFileAtomic(const char* gamePath, const void* data, size_t bytes) {
    std::string target;
    if (gamePath == nullptr || (data == nullptr && bytes > 0)) return false;
    if (!ResolveGamePathForWrite(gamePath, &target)) return false;
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? "." : target.substr(0, slash);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty()) return false;

    std::string temp = dir + "/." + name + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    struct stat old;
    mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    bool ok =
        fchmod(fd, mode) == 0 && WriteAll(fd, (const unsigned char*)data, bytes) && fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    SyncFolder(dir);
    return true;
}

} // namespace paths
