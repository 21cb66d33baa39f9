// shpview on the kit's output: a sheet for a shape file, a font and a picture, damaged copies of
// them named once, and a refusal for a file of none of these kinds.
#include <cstring>

#include "tests/tools/kit_fixture.h"

class ShpviewTest : public ::testing::Test {
protected:
    void SetUp() override { dir = MakeTempFolder("shpview"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    int Run(const std::string& in, const std::string& out, const std::string& extra = "") {
        return RunBuiltProgram("'" + BuiltProgram("shpview") + "' '" + in + "' '" + out + "' " +
                               extra + " 2>/dev/null");
    }
    static bool IsPng(const std::string& path) {
        const std::vector<uint8_t> b = ReadBytes(path);
        return b.size() > 8 && std::memcmp(b.data(), "\x89PNG", 4) == 0;
    }
    std::string dir;
};

TEST_F(ShpviewTest, WritesSheetsOfShapesFontsAndPictures) {
    const std::string palette = KitFile("game data/pictures/interface/palette.lbm").string();
    EXPECT_EQ(Run(KitFile("game data/graphics/menubut1.shp").string(), dir + "/a.png",
                  "--palette '" + palette + "'"),
              0);
    EXPECT_TRUE(IsPng(dir + "/a.png"));
    EXPECT_EQ(Run(KitFile("game data/fonts/qvfont4.dat").string(), dir + "/b.png", "--zoom 2"), 0);
    EXPECT_TRUE(IsPng(dir + "/b.png"));
    EXPECT_EQ(Run(palette, dir + "/c.png"), 0);
    EXPECT_TRUE(IsPng(dir + "/c.png"));
}

// A cut-off copy of each kind of file is named as damaged once on stderr, and never read past
// its end (the sanitizers watch the run).
TEST_F(ShpviewTest, DamagedFilesAreSaidOnce) {
    struct Case {
        const char* file;
        size_t keep;
        int exitCode;
    };
    const Case cases[] = {
        {"game data/graphics/menubut1.shp", 3000, 0}, // the frames that are whole still show
        {"game data/fonts/font1.dat", 2000, 1},
        {"game data/pictures/interface/palette.lbm", 500, 1},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = ReadBytes(KitFile(c.file));
        ASSERT_GT(bytes.size(), c.keep) << c.file;
        bytes.resize(c.keep);
        const std::string cut = dir + "/cut", said = dir + "/said.txt";
        std::ofstream(cut, std::ios::binary).write((const char*)bytes.data(), bytes.size());
        EXPECT_EQ(RunBuiltProgram("'" + BuiltProgram("shpview") + "' '" + cut + "' '" + dir +
                                  "/cut.png' 2>'" + said + "'"),
                  c.exitCode)
            << c.file;
        const std::vector<std::string> lines = ReadLines(said);
        ASSERT_EQ(lines.size(), 1u) << c.file;
        EXPECT_NE(lines[0].find("damaged"), std::string::npos) << c.file << ": " << lines[0];
    }
}

TEST_F(ShpviewTest, RefusesOtherFiles) {
    EXPECT_EQ(Run(KitFile("game data/cycle.dat").string(), dir + "/d.png"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir + "/d.png"));
    EXPECT_EQ(Run(dir + "/missing.shp", dir + "/e.png"), 1);
}
