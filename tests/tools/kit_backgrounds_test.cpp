// The kit's backgrounds and battle.shp: the console pictures cover the 640 x 480 screen, the plate
// tiles, the frames screens place have the sizes they are placed at, and the game draws them by
// the names its screens use.
#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/startup_layout.h"
#include "tests/tools/kit_fixture.h"

namespace {

// The library packs a size into one number, width in the high 16 bits and height in the low 16.
// 0x028001E0 splits into 640 and 480.
std::pair<int, int> SizeOf(const std::vector<uint8_t>& table, int n) {
    const int32_t size = VfxShapeSize(table.data(), n);
    return {size >> 16, size & 0xFFFF};
}

TEST(KitBackgrounds, ConsolesCoverTheScreenAndThePlateTiles) {
    for (const char* name : {"biglcd", "biglcd2", "biglcd3", "biglcd4", "biglcd5"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> table =
            ReadBytes(KitFile(std::string("game data/graphics/") + name + ".shp"));
        ASSERT_EQ(VfxShapeCount(table.data()), 1);
        EXPECT_EQ(SizeOf(table, 0), std::make_pair(640, 480));
    }
    const std::vector<uint8_t> tile = ReadBytes(KitFile("game data/graphics/background.shp"));
    ASSERT_EQ(VfxShapeCount(tile.data()), 1);
    EXPECT_EQ(SizeOf(tile, 0), std::make_pair(64, 64));
}

TEST(KitBackgrounds, BattleShapesHaveTheFramesScreensPlace) {
    const std::vector<uint8_t> table = ReadBytes(KitFile("game data/graphics/battle.shp"));
    // The highest frame in the cases below is 292, so 293 frames are the least that make every
    // lookup valid.
    ASSERT_GE(VfxShapeCount(table.data()), 293);
    struct Case {
        int frame, w, h;
    };
    static constexpr Case kCases[] = {
        {0, 640, 480},   {6, 70, 28},     {7, 70, 28},    {8, 130, 24},   {12, 130, 24},
        {253, 120, 26},  {257, 120, 26},  {275, 11, 11},  {284, 11, 11},  {285, 48, 24},
        {286, 400, 420}, {287, 640, 480}, {291, 150, 28}, {292, 106, 24},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(SizeOf(table, c.frame), std::make_pair(c.w, c.h)) << "frame " << c.frame;
}

// The game's own background routine, by the mixed-case name the screens write.
TEST(KitBackgrounds, TheGameDrawsAConsoleIntoTheFullScreenPane) {
    paths::SetGameRoot(SharedGameFolder());
    ASSERT_TRUE(InitGameHeap(4000000));
    gDrawWindow = VfxCreateWindow(640, 480);
    // Pane corners are inclusive, so 639 and 479 cover the whole 640 x 480 window.
    VfxPane page = VfxCreatePane(gDrawWindow, 0, 0, 639, 479);
    // The wipe colour 254 marks untouched pixels; the count below takes everything else as drawn.
    VfxWipePane(page, 255 - 1);
    SetPaneSlotRect(PANE_SLOT_FULL, 0, 0, 640, 480);
    DrawBackgroundShape("BIGLCD2.Shp");
    int drawn = 0;
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) drawn += VfxReadPixel(page, x, y) != 254;
    // Sampling every seventh pixel reads x = 0 to 637 and y = 0 to 476, which is 92 columns by 69
    // rows. All 6348 samples must differ from 254.
    EXPECT_EQ(drawn, ((640 + 6) / 7) * ((480 + 6) / 7)) << "the console is opaque";
    EXPECT_EQ(VfxReadPixel(page, 300, 240), 0) << "the display well is dark";
    // Panes go before the window they draw into, and the slot and window globals are cleared so
    // that later tests in this process do not find destroyed handles.
    VfxDestroyPane(gPanes[PANE_SLOT_FULL]);
    gPanes[PANE_SLOT_FULL] = nullptr;
    VfxDestroyPane(page);
    VfxDestroyWindow(gDrawWindow);
    gDrawWindow = 0;
    ReleaseGameHeap();
}

} // namespace
