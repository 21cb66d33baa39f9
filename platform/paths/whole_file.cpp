// Reading a whole file through the game-folder resolver, the size checked against the caller's
// limit first. The file loader, the save loader, the cursor and icon files, the file copy and the
// data kit all read through here.
#include <cstdio>

#include "platform/paths/paths.h"

namespace paths {

// The bytes are read over what the vector holds, resized to the file's length: a buffer a caller
// keeps from one read to the next is then filled without being zeroed first.
ReadFileResult ReadWholeRealFile(const char* realPath, std::vector<uint8_t>* bytes, size_t limit,
                                 int64_t* size) {
    FILE* f = realPath ? std::fopen(realPath, "rb") : nullptr;
    if (f == nullptr) {
        bytes->clear();
        return READ_FILE_CANNOT_OPEN;
    }
    ReadFileResult result = READ_FILE_FAILED;
    const long length = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    if (length >= 0) {
        if (size) *size = length;
        if ((unsigned long)length > limit) {
            result = READ_FILE_TOO_LONG;
        } else if (std::fseek(f, 0, SEEK_SET) == 0) {
            bytes->resize((size_t)length);
            if (std::fread(bytes->data(), 1, bytes->size(), f) == bytes->size())
                result = READ_FILE_OK;
        }
    }
    std::fclose(f);
    if (result != READ_FILE_OK) bytes->clear();
    return result;
}

ReadFileResult ReadWholeFile(const char* gamePath, std::vector<uint8_t>* bytes, size_t limit,
                             int64_t* size) {
    std::string real;
    if (gamePath == nullptr || !ResolveGamePath(gamePath, &real)) {
        bytes->clear();
        return READ_FILE_CANNOT_OPEN;
    }
    return ReadWholeRealFile(real.c_str(), bytes, limit, size);
}

} // namespace paths
