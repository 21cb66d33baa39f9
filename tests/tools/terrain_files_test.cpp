// The kit's terrain shape files against what the map code reads: every ground type's variants and
// edge overlays, every linear piece the tile choosers name, cover, buildings, smoke and the
// cursor; tiles drawn at the hex's top-left fill the hex; water uses the cycling ramps; sheets.
#include <cstring>
#include <set>

#include "gamedata/game_state.h"
#include "maps/ground_types.h"
#include "platform/vfx/vfx.h"
#include "shell/feature_tiles.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/terrain_files.h"

namespace {

// One terrain file of the kit's folder, read whole.
struct TerrainFileRec {
    std::vector<uint8_t> bytes;
    int Count() const { return bytes.empty() ? 0 : VfxShapeCount(bytes.data()); }
    bool Drawn(int frame) const {
        return frame >= 0 && frame < Count() && VfxShapeSize(bytes.data(), frame) != 0;
    }
};

const TerrainFileRec& Terrain(int file) {
    static std::vector<TerrainFileRec> files = [] {
        std::vector<TerrainFileRec> all(97);
        for (int f = 0; f < 97; ++f) all[f].bytes = ReadBytes(KitFile(TerrainFileName(f, 4)));
        return all;
    }();
    return files.at(size_t(file));
}

bool TileDrawn(int tile) {
    return tile >= 0 && Terrain(tile / TILES_PER_FILE).Drawn(tile % TILES_PER_FILE);
}

} // namespace

TEST(TerrainFiles, EveryFileParsesAsAShapeTable) {
    for (int f = 0; f < 97; ++f) {
        const TerrainFileRec& t = Terrain(f);
        ASSERT_GT(t.bytes.size(), 8u) << "ter" << f << "z4.shp";
        EXPECT_EQ(std::memcmp(t.bytes.data(), "01.1", 4), 0) << f;
        EXPECT_GT(t.Count(), 0) << f;
    }
}

TEST(TerrainFiles, GroundTypesHaveTheirVariantsAndEdges) {
    for (int g = 0; g < GROUND_TYPE_COUNT; ++g) {
        const GroundTypeRec& row = gGroundTypes[g];
        // Rule of the ground tile: frames 31 .. 30 + variants of the tile file (31 when none).
        // Rows without edges name overlay, building or smoke files, tested below.
        if (row.edgeClass < 0) continue;
        for (int v = 0; v < std::max<int>(row.variantCount, 1); ++v) {
            EXPECT_TRUE(Terrain(row.tileFile).Drawn(GROUND_FRAME_FIRST + v))
                << "ground type " << g << " variant " << v;
        }
        if (row.variantCount == 0) continue;
        // Edges use the type's own file between levels and its family's level-0 file between
        // hexes of one level.
        const int alternate = row.family < 0 ? g : row.family;
        for (int file : {int(row.tileFile), int(gGroundTypes[alternate].tileFile)}) {
            if (file == 34 || file == 78) continue; // shore files: never drawn as edges
            for (int k = 0; k < 31; ++k)
                EXPECT_TRUE(Terrain(file).Drawn(k)) << "ground type " << g << " edge " << k;
        }
    }
}

TEST(TerrainFiles, LinearPiecesTheChoosersNameAreDrawn) {
    // Channel codes 133..146 and 157..168 in every season and climate the choosers tell apart.
    struct SeasonRec {
        uint8_t season, climate, month;
    };
    for (const SeasonRec s : {SeasonRec{0, 1, 6}, SeasonRec{1, 1, 6}, SeasonRec{2, 1, 1},
                              SeasonRec{2, 1, 6}, SeasonRec{2, 3, 1}}) {
        gSeason = s.season;
        gClimate = s.climate;
        gScenario.month = s.month;
        for (int code = 133; code <= 168; ++code) {
            if (code > 146 && code < 157) continue;
            EXPECT_TRUE(TileDrawn(TerrainIconId(int16_t(code)))) << "stream " << code;
            EXPECT_TRUE(TileDrawn(VehicleIconId(int16_t(code)))) << "hedgerow " << code;
            EXPECT_TRUE(TileDrawn(InfantryIconId(int16_t(code)))) << "trench " << code;
        }
    }
    gSeason = 1;
    // Road-family codes of the connection table: roads, paved roads (+52), railways (+33 files)
    // and tramlines; the street and bridge codes of the towns.
    const std::set<int> roadFrames = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                      14, 15, 16, 17, 18, 19, 24, 25, 27, 28, 29, 30, 31, 32,
                                      33, 34, 35, 36, 37, 38, 39, 40, 42, 43, 47, 48, 49};
    for (int frame : roadFrames) {
        const int tile = MapObjectIconId(int16_t(936 + frame));
        EXPECT_TRUE(TileDrawn(tile)) << "road frame " << frame;
        EXPECT_TRUE(TileDrawn(tile + 52)) << "paved frame " << frame;
        EXPECT_TRUE(TileDrawn(tile + 8250)) << "railway frame " << frame;
        EXPECT_TRUE(TileDrawn(tile + 8302)) << "tramline frame " << frame;
    }
    for (int code : {988, 1006, 1007, 1012, 1026, 1030, 1031}) {
        EXPECT_TRUE(TileDrawn(MapObjectIconId(int16_t(code)))) << "street " << code;
    }
    EXPECT_TRUE(TileDrawn(14250)); // the single tramline piece
}

TEST(TerrainFiles, CoverBuildingsSmokeAndCursorAreDrawn) {
    for (int g : {17, 52, 53, 382, 516, 262, 263, 517}) {
        const GroundTypeRec& row = gGroundTypes[g];
        for (int v = 0; v < row.variantCount; ++v)
            EXPECT_TRUE(Terrain(row.tileFile).Drawn(v)) << "overlay of " << g << " frame " << v;
    }
    for (int f = 0; f < 100; ++f) {
        EXPECT_TRUE(Terrain(gGroundTypes[51].tileFile).Drawn(f)) << "house " << f;
        EXPECT_TRUE(Terrain(gGroundTypes[GROUND_SINGLE_BUILDING_TILES].tileFile).Drawn(f)) << f;
    }
    for (int p = 0; p < 56; ++p) {
        EXPECT_TRUE(Terrain(gGroundTypes[45].tileFile).Drawn(p)) << "wooden block " << p;
        EXPECT_TRUE(Terrain(gGroundTypes[46].tileFile).Drawn(p)) << "stone block " << p;
    }
    for (int f = 0; f < 56; ++f) EXPECT_TRUE(Terrain(32).Drawn(f)) << "smoke " << f;
    EXPECT_TRUE(Terrain(gGroundTypes[0].tileFile).Drawn(1)) << "hex cursor";
}

// Draws one terrain frame into a fresh pane; the pixel at a point, or -1 outside.
class TerrainDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = VfxCreateWindow(200, 200);
        pane = VfxCreatePane(window, 0, 0, 199, 199);
        VfxWipePane(pane, 0);
    }
    void TearDown() override {
        VfxDestroyPane(pane);
        VfxDestroyWindow(window);
    }
    int At(int x, int y) const { return VfxReadPixel(pane, x, y); }
    VfxWindow window = 0;
    VfxPane pane = nullptr;
};

TEST_F(TerrainDrawTest, GroundTileFillsTheHexFromItsTopLeft) {
    VfxDrawShape(pane, Terrain(0).bytes.data(), 31, 50, 50);
    // Centre, top and bottom points and both sides are ground; outside the hex is not.
    for (auto [x, y] : {std::pair{26, 28}, {26, 1}, {26, 55}, {1, 28}, {51, 28}, {1, 14}})
        EXPECT_NE(At(50 + x, 50 + y), 0) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 1}, {51, 1}, {1, 55}, {51, 55}, {-3, 28}, {55, 28}})
        EXPECT_EQ(At(50 + x, 50 + y), 0) << x << "," << y;
}

TEST_F(TerrainDrawTest, EdgeOverlayCoversOnlyItsSide) {
    // Frame 4 covers direction 0 alone: the east side of the hex.
    VfxDrawShape(pane, Terrain(0).bytes.data(), 4, 50, 50);
    EXPECT_NE(At(50 + 50, 50 + 28), 0);
    EXPECT_EQ(At(50 + 26, 50 + 28), 0);
    EXPECT_EQ(At(50 + 2, 50 + 28), 0);
}

TEST_F(TerrainDrawTest, CursorOutlinesTheHexFromItsFarCorner) {
    // The map drawing puts the cursor at the hex's top-left plus the column step (52, 52).
    VfxDrawShape(pane, Terrain(23).bytes.data(), 1, 50 + 52, 50 + 52);
    EXPECT_NE(At(50 + 26, 50 + 1), 0);
    EXPECT_NE(At(50 + 1, 50 + 28), 0);
    EXPECT_EQ(At(50 + 26, 50 + 28), 0);
}

TEST_F(TerrainDrawTest, WaterShimmersInTheCyclingRamps) {
    VfxDrawShape(pane, Terrain(22).bytes.data(), 31, 50, 50); // open water
    VfxDrawShape(pane, Terrain(6).bytes.data(), 0, 120, 50);  // a stream piece
    std::set<int> lake, stream;
    for (int y = 50; y < 106; ++y) {
        for (int x = 50; x < 102; ++x) lake.insert(At(x, y));
        for (int x = 120; x < 172; ++x) stream.insert(At(x, y));
    }
    auto cycling = [](const std::set<int>& s) {
        int n = 0;
        for (int c : s) n += c >= 112 && c <= 127;
        return n;
    };
    EXPECT_GE(cycling(lake), 4);
    EXPECT_GE(cycling(stream), 4);
}

TEST(TerrainFiles, BuilderGivesTheFilesTheKitWrote) {
    for (int f : {0, 6, 24, 29, 32})
        EXPECT_TRUE(BuildTerrainFile(f) == Terrain(f).bytes) << "ter" << f << "z4.shp";
}

// Sheets of a few files for a person to look at, kept in the build folder.
TEST(TerrainFiles, ShpviewDrawsSheets) {
    const std::string palette = KitFile("game data/pictures/interface/palette.lbm").string();
    for (int f : {0, 9, 22, 24, 28, 29, 57}) {
        const std::string name = "ter" + std::to_string(f);
        const std::string png = SheetDraftPath(name);
        EXPECT_EQ(RunBuiltProgram("'" + BuiltProgram("shpview") + "' '" +
                                  KitFile(TerrainFileName(f, 4)).string() + "' '" + png +
                                  "' --palette '" + palette + "' 2>/dev/null"),
                  0);
        EXPECT_TRUE(std::filesystem::exists(png)) << png;
        EXPECT_TRUE(KeepSheet(png, name)) << name;
    }
}

// The other zoom levels come from the game's zoom builder: as many shapes as level 4, scaled.
TEST(TerrainFiles, ZoomLevelsAreBuiltFromLevel4) {
    static constexpr int kHexWidth[6] = {11, 23, 35, 47, 52, 78};
    for (int level : {0, 1, 2, 3, 5}) {
        for (int f = 0; f < 97; ++f) {
            const std::vector<uint8_t> z = ReadBytes(KitFile(TerrainFileName(f, level)));
            ASSERT_GT(z.size(), 8u) << "ter" << f << "z" << level;
            EXPECT_EQ(VfxShapeCount(z.data()), Terrain(f).Count()) << f << " at level " << level;
        }
        const std::vector<uint8_t> grass = ReadBytes(KitFile(TerrainFileName(0, level)));
        const int width = VfxShapeSize(grass.data(), GROUND_FRAME_FIRST) >> 16;
        EXPECT_NEAR(width, kHexWidth[level], 2) << "level " << level;
    }
}
