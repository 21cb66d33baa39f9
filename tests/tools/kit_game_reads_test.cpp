// The kit's files through the layer's own readers, by the names the game writes (mixed case,
// backslashes): cursors and icon, the sound list and the settings file.
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "tests/tools/kit_fixture.h"

// Loads kit files through Win32-style calls with paths that begin with a backslash. The fixture
// sets the shared game folder as the root before each test, which is what those paths are resolved
// against.
class KitGameReadsTest : public ::testing::Test {
protected:
    void SetUp() override { paths::SetGameRoot(SharedGameFolder()); }
};

TEST_F(KitGameReadsTest, CursorsAndIconLoad) {
    struct Case {
        const char* path;
        UINT type;
    };
    static constexpr Case kCases[] = {
        {"\\game data\\pictures\\interface\\Gunsight.cur", IMAGE_CURSOR},
        {"\\game data\\pictures\\interface\\arrow.cur", IMAGE_CURSOR},
        {"\\game data\\pictures\\interface\\hourglass.cur", IMAGE_CURSOR},
        {"\\game data\\pictures\\interface\\small.ico", IMAGE_ICON},
    };
    for (const Case& c : kCases) {
        EXPECT_NE(LoadImageA(nullptr, c.path, c.type, 32, 32, LR_LOADFROMFILE), nullptr) << c.path;
    }
}

TEST_F(KitGameReadsTest, SoundListAndSettingsReadThroughTheProfileFunctions) {
    char name[64];
    // NONEFOUND cannot be taken for a wave name, so a lost file, section or key shows up as a
    // mismatch.
    GetPrivateProfileStringA("soundeffects", "sound255", "NONEFOUND", name, sizeof name,
                             "\\game data\\sounds\\SOUNDS.INI");
    EXPECT_STREQ(name, "click.wav");
    // sound003 has no entry in the list, so the default must come back.
    GetPrivateProfileStringA("soundeffects", "sound003", "NONEFOUND", name, sizeof name,
                             "\\game data\\sounds\\SOUNDS.INI");
    EXPECT_STREQ(name, "NONEFOUND");
    // The default 0 differs from the expected 640, so a failed read cannot pass.
    EXPECT_EQ(GetPrivateProfileIntA("screen", "ScreenWidth", 0, "\\game data\\VANTORGAME.INI"),
              640u);
    EXPECT_EQ(GetPrivateProfileIntA("game", "ScrollSpeed", 0, "\\game data\\VANTORGAME.INI"), 250u);
}
