// A fresh temporary folder as the game root for one test, removed afterwards, with helpers to
// write and read files below it by their real names.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paths/paths.h"

class TempGameRoot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvan-root-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        paths::SetGameRoot(root);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string Real(const std::string& relative) const { return root + "/" + relative; }

    void WriteReal(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path p = Real(relative);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    std::string ReadReal(const std::string& relative) const {
        std::ifstream in(Real(relative), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool ExistsReal(const std::string& relative) const {
        return std::filesystem::exists(Real(relative));
    }

    // Names in the folder (real relative path), sorted, to see what a write left behind.
    std::string Listing(const std::string& relative) const {
        std::string names;
        std::vector<std::string> all;
        for (const auto& e : std::filesystem::directory_iterator(Real(relative))) {
            all.push_back(e.path().filename().string());
        }
        std::sort(all.begin(), all.end());
        for (const std::string& n : all) names += n + ";";
        return names;
    }

    std::string root;
};
