// The zoom builder: a missing zoom level's terrain file made from the level-4 file and written as
// exactly header plus shapes, loaded without building by the next run; level 4 never built.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "shell/game_heap.h"
#include "shell/map_view.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/zoomed_terrain.h"
#include "tests/fixtures/display.h"
#include "tests/shell/map_fixture.h"

namespace {

struct MapZoomTest : GameDisplayTest {
    void TearDown() override {
        GameDisplayTest::TearDown();
        SetZoomLevel(4);
    }
    // A 4 x 4 shape of nothing but transparent pixels.
    static std::vector<uint8_t> EmptyShape() {
        std::vector<uint8_t> shape(sizeof(ShapeHeaderRec));
        const ShapeHeaderRec h{4, 4, 0, 0};
        std::memcpy(shape.data(), &h, sizeof h);
        for (int row = 0; row < 4; row++) {
            const uint8_t bytes[] = {2, 0, 4, 0}; // two bytes: skip 4, no literal pixels
            shape.insert(shape.end(), bytes, bytes + sizeof bytes);
        }
        return shape;
    }
    static int32_t Word(const std::vector<uint8_t>& bytes, size_t at) {
        int32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
    std::vector<uint8_t> ReadBuilt(int file, int zoom) const {
        std::ifstream in(TestTerrainPath(root, file, zoom), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(MapZoomTest, AMissingLevelIsBuiltFromLevel4AndWrittenAsHeaderPlusShapes) {
    // Three shapes of the test terrain: an edge overlay, an empty shape, a whole hex.
    const std::vector<uint8_t> edge =
        MakeTestShape(0, 0, [](VfxPane pane) { FillTestRect(pane, 40, 10, 52, 46, 44); });
    const std::vector<uint8_t> whole = MakeTestShape(0, 0, [](VfxPane pane) {
        for (int y = 0; y <= 56; y++)
            for (int x = 0; x <= 52; x++)
                if (InsideTestHex(x, y)) VfxWritePixel(pane, x, y, 41);
    });
    WriteTestFile(TestTerrainPath(root, 5, 4), BuildShapeTable({edge, EmptyShape(), whole}));

    SetZoomLevel(2);
    const int32_t builtBefore = gZoomBuildCount;
    ASSERT_TRUE(BuildZoomedTerrainShapes(5));
    EXPECT_EQ(gZoomBuildCount, builtBefore + 1);
    ASSERT_NE(gZoomedTerrain[2][5], nullptr);
    EXPECT_EQ(VfxShapeCount(gZoomedTerrain[2][5]), 3);
    const int32_t size = VfxShapeSize(gZoomedTerrain[2][5], 2);
    EXPECT_NEAR(size >> 16, 53 * 45000 / 65536, 1) << "the hex scaled to level 2";
    EXPECT_EQ(gZoomBuildSource, nullptr) << "the source stays the cache's";

    const std::vector<uint8_t> file = ReadBuilt(5, 2);
    ASSERT_GE(file.size(), 32u);
    EXPECT_EQ(std::memcmp(file.data(), "01.1", 4), 0);
    EXPECT_EQ(Word(file, 4), 3);
    EXPECT_EQ(Word(file, 8), 0);
    EXPECT_EQ(Word(file, 12), 32) << "the first shape right after the directory";
    EXPECT_EQ(Word(file, 20), Word(file, 28)) << "an empty shape has the next shape's offset";
    EXPECT_GT(Word(file, 20), 32);
    // Exactly header and shapes: the rows of the last shape end the file, and no slack of the
    // heap block that held the table follows them.
    size_t at = static_cast<size_t>(Word(file, 28));
    ShapeHeaderRec last;
    ASSERT_LE(at + sizeof last, file.size());
    std::memcpy(&last, file.data() + at, sizeof last);
    at += sizeof last;
    for (int row = 0; row < last.height && at + 2 <= file.size(); row++)
        at += 2 + static_cast<size_t>(file[at] | file[at + 1] << 8);
    EXPECT_EQ(at, file.size());
    EXPECT_EQ(std::memcmp(file.data(), gZoomedTerrain[2][5], file.size()), 0);

    // The next run loads the written file, even with the level-4 file gone.
    FreeGameData();
    FreeResourceCache();
    std::filesystem::remove(TestTerrainPath(root, 5, 4));
    StartUpGameData();
    SetZoomLevel(2);
    const int32_t builtNow = gZoomBuildCount;
    ASSERT_TRUE(BuildZoomedTerrainShapes(5));
    EXPECT_EQ(gZoomBuildCount, builtNow) << "loaded, not built";
    EXPECT_EQ(VfxShapeCount(gZoomedTerrain[2][5]), 3);
}

TEST_F(MapZoomTest, ASourceWithoutShapesGivesAnEightByteFile) {
    WriteTestFile(TestTerrainPath(root, 7, 4), BuildShapeTable({}));
    SetZoomLevel(0);
    ASSERT_TRUE(BuildZoomedTerrainShapes(7));
    const std::vector<uint8_t> file = ReadBuilt(7, 0);
    ASSERT_EQ(file.size(), 8u);
    EXPECT_EQ(std::memcmp(file.data(), "01.1", 4), 0);
    EXPECT_EQ(Word(file, 4), 0);
}

TEST_F(MapZoomTest, LevelFourIsNeverBuiltAndAMissingSourceBuildsNothing) {
    SetZoomLevel(4);
    EXPECT_FALSE(BuildZoomedTerrainShapes(8));
    SetZoomLevel(3);
    EXPECT_FALSE(BuildZoomedTerrainShapes(8));
    EXPECT_FALSE(std::filesystem::exists(TestTerrainPath(root, 8, 3)));
    EXPECT_FALSE(BuildZoomedTerrainShapes(700));
    EXPECT_FALSE(BuildZoomedTerrainShapes(-1));
    EXPECT_EQ(gZoomLevel, 3);
}

} // namespace
