// The kit's demonstration maps (the fresh game folder's copies are compared with the kit's own
// in game_folder_test): a slot that holds a map keeps it; each reads back as a map of its size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "tests/tools/kit_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string DemoFile(int slot, const char* ext) {
    char name[64];
    std::snprintf(name, sizeof name, "maps/qvmap%02d.%s", slot, ext);
    return name;
}

struct DemoFolder {
    DemoFolder() : root(MakeTempFolder("demo-maps")) {
        fs::create_directories(fs::path(root) / "maps");
    }
    ~DemoFolder() { fs::remove_all(root); }
    std::string root;
};

} // namespace

TEST(DemoMaps, APlayersMapInASlotIsKept) {
    DemoFolder folder;
    const fs::path mine = fs::path(folder.root) / DemoFile(92, "dat");
    std::ofstream(mine, std::ios::binary) << "my map";
    WriteDemoMaps(KitOutput{folder.root, KitDefaultDataDir()});
    const std::vector<uint8_t> after = ReadBytes(mine);
    EXPECT_EQ(std::string(after.begin(), after.end()), "my map");
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder.root) / DemoFile(93, "dat")));
}

TEST(DemoMaps, EachReadsBackAsAMap) {
    DemoFolder folder;
    WriteDemoMaps(KitOutput{folder.root, KitDefaultDataDir()});
    const std::string oldRoot = paths::GameRoot();
    paths::SetGameRoot(folder.root);
    ReleaseGameHeap();
    ASSERT_TRUE(InitGameHeap(16'000'000));
    for (int slot = 90; slot <= 95; ++slot) {
        gMaxX = gMaxY = 20;
        EXPECT_EQ(ReadSaveFile(SAVE_KIND_MAP, slot, 0, gMapLoadBlockList), 1) << gSaveFault;
        EXPECT_EQ(gMaxX, 80) << slot;
        EXPECT_EQ(gMaxY, 60) << slot;
    }
    ReleaseGameHeap();
    paths::SetGameRoot(oldRoot);
}
