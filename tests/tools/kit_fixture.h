// Shared by the data kit's tests: files of the game folder the build wrote
// (tests/fixtures/kit_folder.h) and small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "tests/fixtures/kit_folder.h"
#include "tools/datakit/products.h"

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    return ReadFileBytes(path.string());
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Width, height and colour components of a JPEG file from its header; false when it is not one.
inline bool JpegHeader(const std::filesystem::path& path, unsigned* width, unsigned* height,
                       int* components) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    const bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    *width = cinfo.image_width;
    *height = cinfo.image_height;
    *components = cinfo.num_components;
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return ok;
}

inline std::filesystem::path KitFile(const std::string& relative) {
    return std::filesystem::path(SharedGameFolder()) / relative;
}

// Runs a program of the build with arguments; its exit status.
inline int RunBuiltProgram(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Sheets for a person to look at are kept in <build>/terrain_sheets. A test also runs at the same
// time in its program's shuffled run, so each sheet is written under a name of its own process and
// then renamed into place: two runs never write one file at once.
inline std::string SheetDraftPath(const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories(std::string(KORVAN_BINARY_DIR) + "/terrain_sheets",
                                        ignored);
    return std::string(KORVAN_BINARY_DIR) + "/terrain_sheets/" + name + "." +
           std::to_string(getpid()) + ".png";
}
inline bool KeepSheet(const std::string& draft, const std::string& name) {
    std::error_code failed;
    std::filesystem::rename(
        draft, std::string(KORVAN_BINARY_DIR) + "/terrain_sheets/" + name + ".png", failed);
    return !failed;
}

inline std::string BuiltProgram(const char* name) {
    return std::string(KORVAN_BINARY_DIR) + "/tools/" + name;
}
