// The data kit's file writers: every product of the kit goes through WriteKitFile, which makes
// the folders, writes a temporary file and renames it over the target.
#include "tools/datakit/kit_output.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/paths/paths.h"

#ifndef KORVAN_DATA_DIR
// Reads the kit's sources from a data folder and writes its products below an output root. The
// text and vector writers pass through the raw WriteKitFile, so its name check and replacement by
// renaming hold for both. Errors do not stop the run: KitFail prints a message and sets one shared
// flag, which stays set until ResetKitFailure, so a caller can do all its work and ask KitFailed
// at the end.
#define KORVAN_DATA_DIR "data"
#endif

static bool gKitFailed = false;

const char* KitDefaultDataDir() {
    return KORVAN_DATA_DIR;
}

// The read status is dropped and no failure is recorded; ReadKitSource is the variant that
// reports.
std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    paths::ReadWholeRealFile(path.c_str(), &bytes, paths::READ_FILE_NO_LIMIT);
    return bytes;
}

void KitFail(const std::string& message) {
    std::fprintf(stderr, "datakit: %s\n", message.c_str());
    gKitFailed = true;
}

bool KitFailed() {
    return gKitFailed;
}

void ResetKitFailure() {
    gKitFailed = false;
}

void MakeKitFolder(const KitOutput& out, const std::string& relPath) {
    std::error_code ec;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(std::filesystem::path(out.root) / relPath, ec);
    if (ec) KitFail("cannot create folder " + relPath + ": " + ec.message());
}

void WriteKitFile(const KitOutput& out, const std::string& relPath, const void* data,
                  size_t bytes) {
    // The programs find files in any case, but what they create is lower case; the kit's names
    // must be the names they would create.
    for (char c : relPath) {
        if (c >= 'A' && c <= 'Z') {
            KitFail("file name " + relPath + " is not lower case");
            return;
        }
    }
    const std::filesystem::path target = std::filesystem::path(out.root) / relPath;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        KitFail("cannot create folder for " + relPath + ": " + ec.message());
        return;
    }
    // The temporary file lies beside its target, so the rename stays within one folder and a
    // failed write leaves the old target as it was.
    const std::filesystem::path temp = target.string() + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        KitFail("cannot write " + relPath);
        return;
    }
    // An empty vector may give a null pointer, so fwrite is skipped for zero bytes.
    const bool written = bytes == 0 || std::fwrite(data, 1, bytes, f) == bytes;
    // Closing flushes buffered data, so a full disk may show only here. The file is closed even
    // when the write failed.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        KitFail("cannot write " + relPath);
        return;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        KitFail("cannot rename into " + relPath);
    }
}

void WriteKitFile(const KitOutput& out, const std::string& relPath,
                  const std::vector<uint8_t>& bytes) {
    WriteKitFile(out, relPath, bytes.data(), bytes.size());
}

void WriteKitText(const KitOutput& out, const std::string& relPath, const std::string& text) {
    WriteKitFile(out, relPath, text.data(), text.size());
}

// Low byte first; bits above 16 are dropped, so 0x12345 is stored as 45 23.
void PutLe16(std::vector<uint8_t>* bytes, uint32_t value) {
    bytes->push_back(uint8_t(value));
    bytes->push_back(uint8_t(value >> 8));
}

// The low half goes first: 0x11223344 becomes 44 33 22 11.
void PutLe32(std::vector<uint8_t>* bytes, uint32_t value) {
    PutLe16(bytes, value & 0xFFFF);
    PutLe16(bytes, value >> 16);
}

bool ReadKitSource(const KitOutput& out, const std::string& relPath, std::string* text) {
    const std::filesystem::path path = std::filesystem::path(out.dataDir) / relPath;
    std::vector<uint8_t> bytes;
    // Cleared before reading, so that a failed read leaves no old text behind.
    text->clear();
    if (paths::ReadWholeRealFile(path.c_str(), &bytes, paths::READ_FILE_NO_LIMIT) !=
        paths::READ_FILE_OK) {
        KitFail("cannot read source " + path.string());
        return false;
    }
    text->assign(bytes.begin(), bytes.end());
    return true;
}
