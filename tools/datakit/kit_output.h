// Where the data kit writes and how: the output folder, the kit's source folder (data/), and
// the file writers every product uses. A failed write is reported on stderr and remembered, so
// the program can end with a failure code after writing what it could.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct KitOutput {
    std::string root;    // the game folder being written
    std::string dataDir; // the kit's sources (the repository's data/ folder)
};

// The repository's data/ folder as the build knows it.
const char* KitDefaultDataDir();

// Writes bytes to root/relPath (relPath in lower case, '/' separated), creating the folders on
// the way; the file is written beside its target and renamed, so a run never leaves half files.
void WriteKitFile(const KitOutput& out, const std::string& relPath, const void* data, size_t bytes);
void WriteKitFile(const KitOutput& out, const std::string& relPath,
                  const std::vector<uint8_t>& bytes);
void WriteKitText(const KitOutput& out, const std::string& relPath, const std::string& text);
void MakeKitFolder(const KitOutput& out, const std::string& relPath);

// Appends a little-endian 16- or 32-bit value (the byte order of every binary file of the kit).
void PutLe16(std::vector<uint8_t>* bytes, uint32_t value);
void PutLe32(std::vector<uint8_t>* bytes, uint32_t value);

// Reads a source file of data/ whole; false (and a report) when it cannot be read.
bool ReadKitSource(const KitOutput& out, const std::string& relPath, std::string* text);

// A file read whole, in one piece; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// Reports a failure of the kit; KitFailed tells main whether any happened.
void KitFail(const std::string& message);
bool KitFailed();
// No failure reported yet: a run of the kit that follows another in one process starts clean.
void ResetKitFailure();
