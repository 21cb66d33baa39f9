// The kit's demonstration maps: a fresh game folder gets all six with their titles, written
// byte for byte as the kit writes them alone; a slot that holds a map keeps it; each reads back
// as a map of its size.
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

TEST(DemoMaps, AFreshFolderGetsSixMapsAsTheKitWritesThemAlone) {
    DemoFolder alone, fresh;
    WriteDemoMaps(KitOutput{alone.root, KitDefaultDataDir()});
    WriteGameFolder(KitOutput{fresh.root, KitDefaultDataDir()});
    ASSERT_FALSE(KitFailed());
    for (int slot = 90; slot <= 95; ++slot) {
        for (const char* ext : {"dat", "cmt"}) {
            const fs::path a = fs::path(alone.root) / DemoFile(slot, ext);
            const fs::path b = fs::path(fresh.root) / DemoFile(slot, ext);
            ASSERT_TRUE(fs::is_regular_file(a)) << a;
            ASSERT_TRUE(fs::is_regular_file(b)) << b;
            const std::vector<uint8_t> ba = ReadBytes(a), bb = ReadBytes(b);
            size_t at = 0;
            while (at < ba.size() && at < bb.size() && ba[at] == bb[at]) ++at;
            EXPECT_TRUE(ba == bb) << DemoFile(slot, ext) << " differs from byte " << at << " of "
                                  << ba.size() << " / " << bb.size();
        }
    }
}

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
