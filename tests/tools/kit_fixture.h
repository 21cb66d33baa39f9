// Shared by the data kit's tests: files of the game folder the build wrote
// (tests/fixtures/kit_folder.h) and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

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

inline std::filesystem::path KitFile(const std::string& relative) {
    return std::filesystem::path(SharedGameFolder()) / relative;
}

// Runs a program of the build with arguments; its exit status.
inline int RunBuiltProgram(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string BuiltProgram(const char* name) {
    return std::string(KORVAN_BINARY_DIR) + "/tools/" + name;
}
