// The one game folder the tests read: <build>/game, which the build writes with the data kit
// (the game_folder target) before any test runs. Tests that only read use SharedGameFolder();
// tests that change files, or run code that writes into its game folder, take a PrivateGameFolder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/datakit/products.h"

inline std::string MakeTempFolder(const char* tag) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("korvan-") + tag + "-XXXXXX"))
            .string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

// The settings file the kit writes into an empty folder. An existing one is kept by every later
// run (it is the player's from then on), so the shared folder's copy may be older than the
// kit's: tests take the kit's from KitSettingsFolder() or a private folder instead.
inline constexpr const char* KIT_SETTINGS_FILE = "game data/vantorgame.ini";

// Files and folders below a game folder that the programs write, never the kit: left out of
// private folders and allowed beside the kit's files in the shared one.
inline bool IsProgramsOwnFile(const std::string& rel) {
    static const char* const kOwn[] = {"game data/game preferences.ini", "PBEMPaths.txt",
                                       "debug.txt"};
    static const char* const kWritable[] = {"saved games", "scenarios",  "maps",
                                            "campaigns",   "pbem games", "tournaments"};
    for (const char* own : kOwn)
        if (rel == own) return true;
    for (const char* folder : kWritable)
        if (rel.rfind(std::string(folder) + "/", 0) == 0) return true;
    return false;
}

inline const std::string& SharedGameFolder() {
    static const std::string root = std::string(KORVAN_BINARY_DIR) + "/game";
    if (!std::filesystem::is_directory(root + "/game data"))
        ADD_FAILURE() << root << " is missing: build the game_folder target first";
    return root;
}

// A folder of its own for one test, removed when the test is done: the shared folder's kit files
// hard-linked (copied where linking fails), the kit's own settings file written fresh, the
// programs' own files left out. Files a test changes must be replaced, not written into: a
// linked file written in place would change the shared folder as well. The folder is made
// beside the shared one so the links work.
struct PrivateGameFolder {
    explicit PrivateGameFolder(const char* tag) {
        namespace fs = std::filesystem;
        const fs::path shared = SharedGameFolder();
        std::string pattern = std::string(KORVAN_BINARY_DIR) + "/korvan-" + tag + "-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            ADD_FAILURE() << "cannot make " << pattern;
            return;
        }
        root = pattern;
        for (auto it = fs::recursive_directory_iterator(shared);
             it != fs::recursive_directory_iterator(); ++it) {
            const std::string rel = fs::relative(it->path(), shared).string();
            const fs::path to = fs::path(root) / rel;
            std::error_code error;
            if (it->is_directory()) {
                fs::create_directories(to, error);
            } else if (rel != KIT_SETTINGS_FILE && !IsProgramsOwnFile(rel)) {
                fs::create_hard_link(it->path(), to, error);
                if (error) fs::copy_file(it->path(), to, error);
            }
            if (error) ADD_FAILURE() << "cannot copy " << rel << ": " << error.message();
        }
        WriteSettingsFile(KitOutput{root, KitDefaultDataDir()});
    }
    ~PrivateGameFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    PrivateGameFolder(const PrivateGameFolder&) = delete;
    PrivateGameFolder& operator=(const PrivateGameFolder&) = delete;

    std::string root;
};

// A folder holding only the settings file the kit writes into an empty game folder, made once
// for the test program and removed at exit.
inline const std::string& KitSettingsFolder() {
    static const std::string* root = [] {
        const std::string* dir = new std::string(MakeTempFolder("kit-settings"));
        WriteSettingsFile(KitOutput{*dir, KitDefaultDataDir()});
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(KitSettingsFolder(), ignored);
        });
        return dir;
    }();
    return *root;
}
