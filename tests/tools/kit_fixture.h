// Shared by the data kit's tests: one game folder written by the kit for the whole test program
// (kept in a temporary folder and removed at exit), and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tools/datakit/products.h"

inline std::string MakeTempFolder(const char* tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("korvan-") + tag + "-XXXXXX"))
            .string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The folder the kit wrote once for this test program; held by a pointer that is never freed so
// the removal at exit can still read it.
inline const std::string& KitGameFolder() {
    static const std::string* root = [] {
        const std::string* dir = new std::string(MakeTempFolder("kit"));
        WriteGameFolder(KitOutput{*dir, KitDefaultDataDir()});
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(KitGameFolder(), ignored);
        });
        return dir;
    }();
    return *root;
}

inline std::filesystem::path KitFile(const std::string& relative) {
    return std::filesystem::path(KitGameFolder()) / relative;
}

// Runs a program of the build with arguments; its exit status.
inline int RunBuiltProgram(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string BuiltProgram(const char* name) {
    return std::string(KORVAN_BINARY_DIR) + "/tools/" + name;
}
