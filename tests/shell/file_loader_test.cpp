// The file loader and the data-file paths: whole files into the heap or a caller's buffer, a file
// larger than the buffer refused with nothing copied, missing and empty files, the screen shape
// table kept across names that differ only in case.
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/data_paths.h"
#include "platform/vfx/vfx.h"
#include "shell/file_loader.h"
#include "shell/game_heap.h"
#include "tests/fixtures/temp_folder.h"

namespace {

class FileLoaderTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        ASSERT_TRUE(InitGameHeap(100000));
    }
    void TearDown() override {
        gScreenShapes = nullptr;
        gScreenShapesName[0] = 0;
        ReleaseGameHeap();
        TempGameRoot::TearDown();
    }
};

TEST_F(FileLoaderTest, ReadsWholeFilesAndRefusesMissingEmptyAndOversizedOnes) {
    WriteReal("game data/oobs/obat001.obf", "0123456789");
    WriteReal("game data/empty.dat", "");
    EXPECT_EQ(GetDataFileSize("Game Data\\OOBS\\OBAT001.OBF"), 10);
    EXPECT_EQ(GetDataFileSize("game data/none.dat"), -1);

    auto* block = static_cast<char*>(ReadFileToBuffer("game data\\oobs\\obat001.obf", nullptr));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block, "0123456789", 10), 0);
    EXPECT_GE(GameHeapPayloadCapacity(block), 10u);
    EXPECT_EQ(ReadFileToBuffer("game data/none.dat", nullptr), nullptr);
    EXPECT_EQ(ReadFileToBuffer("game data/empty.dat", nullptr), nullptr);

    char exact[10];
    EXPECT_EQ(ReadFileToBuffer("game data/oobs/obat001.obf", exact, sizeof exact), exact);
    char small[12];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(ReadFileToBuffer("game data/oobs/obat001.obf", small, 9), nullptr);
    EXPECT_EQ(small[0], 'x') << "nothing is copied into a buffer the file does not fit";
    EXPECT_EQ(ReadFileToBuffer("game data/oobs/obat001.obf", small, 0), nullptr);
}

TEST_F(FileLoaderTest, AFailedReadGivesItsBlockBack) {
    int32_t used = GameHeapUsedBytes();
    EXPECT_EQ(LoadFileToHeap("game data/none.dat", nullptr, 0), nullptr);
    EXPECT_EQ(GameHeapUsedBytes(), used);
    WriteReal("game data/big.dat", std::string(200000, 'b'));
    EXPECT_EQ(LoadFileToHeap("game data/big.dat", nullptr, 0), nullptr) << "no block that large";
    EXPECT_EQ(GameHeapUsedBytes(), used);
}

TEST_F(FileLoaderTest, ButtonShapesAreKeptForTheSameNameInAnyCase) {
    WriteReal("game data/graphics/battle.shp", "first");
    ASSERT_TRUE(LoadButtonShapes("BATTLE.SHP"));
    uint8_t* held = gScreenShapes;
    WriteReal("game data/graphics/battle.shp", "second");
    EXPECT_TRUE(LoadButtonShapes("battle.shp"));
    EXPECT_EQ(gScreenShapes, held);
    EXPECT_EQ(std::memcmp(gScreenShapes, "first", 5), 0) << "nothing was reloaded";
    EXPECT_FALSE(LoadButtonShapes("missing.shp"));
    EXPECT_EQ(gScreenShapes, nullptr);
    EXPECT_FALSE(IsGameHeapBlockIntact(held)) << "the held table went back to the heap";
    EXPECT_TRUE(LoadButtonShapes("Battle.shp"));
    EXPECT_EQ(std::memcmp(gScreenShapes, "second", 6), 0);
}

TEST_F(FileLoaderTest, OpenDataFileFormatsItsPath) {
    WriteReal("saved games/save012.sav", "s");
    FILE* f = OpenDataFile("saved games/save%3.3d.sav", 12);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), 's');
    std::fclose(f);
    EXPECT_EQ(OpenDataFile("saved games/save%3.3d.sav", 13), nullptr);
    EXPECT_EQ(OpenDataFile("%s", std::string(300, 'a').c_str()), nullptr) << "path too long";
}

TEST_F(FileLoaderTest, DrawingNeverReadsPastALoadedFile) {
    // A shape table whose directory points past the end of the file: the heap tells the drawing
    // library how many bytes the block holds, so the shape is refused instead of read.
    std::string table("01.1", 4);
    auto word = [&table](uint32_t v) { table.append(reinterpret_cast<const char*>(&v), 4); };
    word(1);
    word(0);
    word(16);
    table += std::string("\x04\x00\x04\x00", 4); // a 4 x 4 shape header, cut short
    WriteReal("game data/graphics/cut.shp", table);
    void* shapes = LoadGraphicsFile("cut.shp");
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(VfxShapeSize(shapes, 0), 0);
    GameHeapFree(shapes);
}

} // namespace
