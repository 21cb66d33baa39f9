// Game-folder path resolution: turns the game's own paths ("\game data\VANTORGAME.INI") into real
// paths below the game root, matching each component case-insensitively against the folder's
// entries. Every file access of the programs and of the platform layer goes through here.
#include "platform/paths/paths.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace paths {

namespace {

std::string gRoot;
bool gRootKnown = false;

// Longer game paths are refused; the game itself builds paths in buffers of a few hundred bytes.
constexpr size_t MAX_GAME_PATH = 4096;

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return i == a.size() && b[i] == '\0';
}

std::string Lowered(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = LowerAscii(c);
    return r;
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// Splits a game path into its components; false when it must be refused.
bool SplitGamePath(std::string_view gamePath, std::vector<std::string>* parts) {
    if (gamePath.size() > MAX_GAME_PATH) return false;
    if (gamePath.find('\0') != std::string_view::npos) return false;
    std::string path(gamePath);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    size_t start = 0;
    if (!path.empty() && path[0] == '/') start = 1;
    // What is left may not be absolute ("\\server", "//x") nor carry a drive letter ("C:").
    if (start < path.size() && path[start] == '/') return false;
    if (path.size() >= start + 2 && std::isalpha((unsigned char)path[start]) &&
        path[start + 1] == ':') {
        return false;
    }
    parts->clear();
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts->push_back(part);
        start = end + 1;
    }
    return true;
}

// The entry of dir that is name in some case: the exact name first, else the smallest of the
// case-insensitive matches so that the choice does not depend on the order of the folder.
bool FindEntry(const std::string& dir, const std::string& name, std::string* found) {
    struct stat st;
    if (lstat(Join(dir, name).c_str(), &st) == 0) {
        *found = name;
        return true;
    }
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return false;
    bool any = false;
    while (dirent* e = readdir(d)) {
        if (!EqualNoCase(name, e->d_name)) continue;
        if (!any || std::strcmp(e->d_name, found->c_str()) < 0) *found = e->d_name;
        any = true;
    }
    closedir(d);
    return any;
}

// Resolves the components; firstMissing is the index of the first component that was not found
// (parts.size() when all exist).
bool Resolve(std::string_view gamePath, std::string* out, std::vector<std::string>* resolved,
             size_t* firstMissing) {
    std::vector<std::string> parts;
    if (!SplitGamePath(gamePath, &parts)) return false;
    std::string real = GameRoot();
    resolved->clear();
    *firstMissing = parts.size();
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string name;
        if (*firstMissing == parts.size() && FindEntry(real, parts[i], &name)) {
            resolved->push_back(name);
        } else {
            if (*firstMissing == parts.size()) *firstMissing = i;
            resolved->push_back(Lowered(parts[i]));
        }
        real = Join(real, resolved->back());
    }
    *out = real;
    return true;
}

bool IsWriteMode(const char* mode) {
    return std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr;
}

bool StatRegular(const char* gamePath, struct stat* st) {
    std::string real;
    if (gamePath == nullptr || !ResolveGamePath(gamePath, &real)) return false;
    return stat(real.c_str(), st) == 0 && S_ISREG(st->st_mode);
}

} // namespace

const std::string& GameRoot() {
    if (!gRootKnown) {
        std::vector<char> buffer(4096);
        while (getcwd(buffer.data(), buffer.size()) == nullptr && errno == ERANGE) {
            buffer.resize(buffer.size() * 2);
        }
        gRoot = buffer[0] == '/' ? buffer.data() : ".";
        gRootKnown = true;
    }
    return gRoot;
}

void SetGameRoot(const std::string& root) {
    gRoot = root.empty() ? "." : root;
    gRootKnown = true;
}

bool ResolveGamePath(std::string_view gamePath, std::string* out) {
    std::vector<std::string> resolved;
    size_t firstMissing = 0;
    return Resolve(gamePath, out, &resolved, &firstMissing);
}

bool ResolveGamePathForWrite(std::string_view gamePath, std::string* out) {
    std::vector<std::string> resolved;
    size_t firstMissing = 0;
    std::string real;
    if (!Resolve(gamePath, &real, &resolved, &firstMissing)) return false;
    std::string dir = GameRoot();
    for (size_t i = 0; i + 1 < resolved.size(); ++i) {
        dir = Join(dir, resolved[i]);
        if (i >= firstMissing && mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    *out = real;
    return true;
}

bool ResolveGamePath(const char* gamePath, std::string* out) {
    if (gamePath == nullptr) return false;
    return ResolveGamePath(std::string_view(gamePath), out);
}

bool ResolveGamePathForWrite(const char* gamePath, std::string* out) {
    if (gamePath == nullptr) return false;
    return ResolveGamePathForWrite(std::string_view(gamePath), out);
}

FILE* OpenGameFile(const char* gamePath, const char* mode) {
    if (gamePath == nullptr || mode == nullptr) return nullptr;
    std::string real;
    bool ok = IsWriteMode(mode) ? ResolveGamePathForWrite(gamePath, &real)
                                : ResolveGamePath(gamePath, &real);
    return ok ? std::fopen(real.c_str(), mode) : nullptr;
}

bool GameFileExists(const char* gamePath) {
    struct stat st;
    return StatRegular(gamePath, &st);
}

long GameFileSize(const char* gamePath) {
    struct stat st;
    return StatRegular(gamePath, &st) ? (long)st.st_size : -1;
}

bool SetGameFileTimes(const char* gamePath, int64_t unixSeconds) {
    std::string real;
    if (!ResolveGamePath(gamePath, &real)) return false;
    const struct timespec times[2] = {{(time_t)unixSeconds, 0}, {(time_t)unixSeconds, 0}};
    return utimensat(AT_FDCWD, real.c_str(), times, 0) == 0;
}

std::string WithHomeAsTilde(const std::string& realPath) {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return realPath;
    std::string base = home;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base == "/") return realPath;
    if (realPath == base) return "~";
    if (realPath.size() > base.size() && realPath.compare(0, base.size(), base) == 0 &&
        realPath[base.size()] == '/')
        return "~" + realPath.substr(base.size());
    return realPath;
}

} // namespace paths
