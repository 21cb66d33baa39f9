// What every benchmark sets up and tears down for itself, so that no state passes from one to the
// next: a temporary folder of its own (optionally holding the data kit's game folder, linked), and
// the game's tables back at their start values.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/save_block_table.h"
#include "platform/paths/paths.h"
#include "tests/shell/map_fixture.h"

// The benchmarks never open a display unless they ask for one themselves.
inline const int kBenchHeadless = setenv("KORVAN_BACKEND", "headless", 0);

// A folder below the system's temporary folder, made fresh and removed with the object. With
// withKit the data kit's files of <build>/game are hard-linked into it (copied where linking
// fails); the folder becomes the game root.
struct BenchFolder {
    explicit BenchFolder(const char* tag, bool withKit = false) {
        namespace fs = std::filesystem;
        (void)kBenchHeadless;
        std::string pattern =
            (fs::temp_directory_path() / (std::string("korvan-bench-") + tag + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) return;
        root = pattern;
        if (withKit) {
            const fs::path kit = fs::path(KORVAN_BINARY_DIR) / "game";
            if (!fs::is_directory(kit / "game data")) {
                root.clear();
                return;
            }
            for (auto it = fs::recursive_directory_iterator(kit);
                 it != fs::recursive_directory_iterator(); ++it) {
                const fs::path to = fs::path(pattern) / fs::relative(it->path(), kit);
                std::error_code error;
                if (it->is_directory()) {
                    fs::create_directories(to, error);
                } else {
                    fs::create_hard_link(it->path(), to, error);
                    if (error) fs::copy_file(it->path(), to, error);
                }
                if (error) {
                    fs::remove_all(pattern, error);
                    root.clear();
                    return;
                }
            }
        }
        paths::SetGameRoot(root);
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool Ready() const { return !root.empty(); }

    std::string root;
};

// Units, formations, map objects and the map's planes at their start values (the map fixture's
// empty map at the largest size, its random source seeded), and no formations or map texts.
inline void ClearGameTables() {
    MakeTestMap(MAP_MAX_X, MAP_MAX_Y);
    std::memset(gForm, 0, sizeof gForm);
    std::memset(gMapText, 0, sizeof gMapText);
}

// Every table a save holds (the units, the map objects, the map's planes, the scenario...), the
// sight lists and the map flags as they were when the copy was made, put back by Restore: what a
// benchmark's iteration destroys (units killed, craters dug, smoke laid) comes back before the
// next.
struct GameStateCopy {
    GameStateCopy() {
        for (const GameStateBlockRec& row : gGameStateBlocks)
            if (row.data) Keep(row.data, static_cast<size_t>(row.size));
        Keep(gLosList, sizeof gLosList);
        Keep(gMapFlags, sizeof gMapFlags);
    }
    void Restore() const {
        for (const KeptRec& k : kept) std::memcpy(k.table, k.bytes.data(), k.bytes.size());
    }

private:
    struct KeptRec {
        void* table;
        std::vector<uint8_t> bytes;
    };
    void Keep(void* table, size_t size) {
        const uint8_t* from = static_cast<const uint8_t*>(table);
        kept.push_back({table, std::vector<uint8_t>(from, from + size)});
    }
    std::vector<KeptRec> kept;
};
