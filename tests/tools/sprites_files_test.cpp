// The kit's sprite files against the sprite numbers the rules name: infantry figures and gun crews
// of every side style, wrecks, craters and rubble, obstacles, emplacements, markers, target
// points, parachutes, effect sequences and the shot pictures; sprites sit on their centre.
#include <map>

#include "platform/vfx/vfx.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/sprites_files.h"

namespace {

const std::vector<uint8_t>& IconFile(int file) {
    static std::map<int, std::vector<uint8_t>> files;
    auto it = files.find(file);
    if (it == files.end()) it = files.emplace(file, ReadBytes(KitFile(IconFileName(file)))).first;
    return it->second;
}

// A sprite id (file * 100 + frame) is drawn when its frame holds a picture.
bool SpriteDrawn(int id) {
    const std::vector<uint8_t>& t = IconFile(id / 100);
    return t.size() > 8 && id % 100 < VfxShapeCount(t.data()) &&
           VfxShapeSize(t.data(), id % 100) != 0;
}

} // namespace

TEST(SpriteFiles, FiguresAndCrewsOfEveryStyle) {
    // Units are drawn turned to their angle from the sideways frame (sprite + 1).
    for (int base : {1000, 1100, 1200, 1300, 5500}) {
        for (int offset = 0; offset <= 36; offset += 3)
            EXPECT_TRUE(SpriteDrawn(base + offset + 1)) << base + offset;
        for (int offset : {42, 51, 54, 57, 60})
            EXPECT_TRUE(SpriteDrawn(base + offset + 1)) << base + offset;
    }
    for (int g : {2812, 2912, 3012, 3112, 5612}) {
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(SpriteDrawn(g - 3 * k + 1)) << g - 3 * k;
    }
}

TEST(SpriteFiles, WrecksObstaclesAndMarkers) {
    // Drawn by facing 5, their own frame.
    const int ids[] = {1467, 1468, 1469, 1483, 1448, 1449, 1490, 1421, 1422, 1423,
                       1424, 1426, 1427, 1428, 1429, 1491, 1430, 1431, 1432, 1433,
                       1464, 1465, 1466, 1800, 1803, 1816, 1817, 1818};
    for (int id : ids) EXPECT_TRUE(SpriteDrawn(id)) << id;
    // Craters and rubble by kind and stage.
    const int craters[6][6] = {
        {1220, 1221, 1222, 1223, 1224, 1225}, {1212, 1213, 1231, 1214, 1215, 1232},
        {1226, 1227, 1228, 1226, 1227, 1228}, {1216, 1217, 1229, 1218, 1219, 1230},
        {1290, 1291, 1293, 1290, 1292, 1294}, {1298, 1299, 1301, 1298, 1300, 1302}};
    for (int kind = 0; kind < 6; ++kind) {
        for (int stage = 0; stage < 6; ++stage)
            EXPECT_TRUE(SpriteDrawn(craters[kind][stage] + (kind < 4 ? 188 : 158)))
                << kind << "," << stage;
    }
    // Target points 0..9 at facing 0 (sprite + 1); turned sprites: parachutes, going down.
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(SpriteDrawn(1805 + k + 1)) << k;
    for (int p = 2129; p <= 2131; ++p) EXPECT_TRUE(SpriteDrawn(p + 1)) << p;
    EXPECT_TRUE(SpriteDrawn(1480 + 1));
}

TEST(SpriteFiles, EffectSequencesAndShots) {
    // An effect plays 14 steps from its first frame (31 for the launch), the last one blank.
    for (int effect : {1500, 1513, 1526, 1548, 1561, 1574, 6400, 6415}) {
        const int steps = effect == 6415 ? 31 : 14;
        for (int i = 0; i < steps - 1; ++i)
            EXPECT_TRUE(SpriteDrawn(effect + i)) << effect << "+" << i;
    }
    const std::vector<uint8_t> anim = ReadBytes(KitFile("game data/graphics/anim0000.shp"));
    ASSERT_GT(anim.size(), 8u);
    ASSERT_EQ(VfxShapeCount(anim.data()), 3);
    for (int f = 0; f < 3; ++f) EXPECT_NE(VfxShapeSize(anim.data(), f), 0) << f;
}

TEST(SpriteFiles, SpritesSitOnTheirCentre) {
    VfxWindow window = VfxCreateWindow(200, 200);
    VfxPane pane = VfxCreatePane(window, 0, 0, 199, 199);
    for (int id : {1001, 1037, 1467, 1426, 1526 + 4, 1806}) {
        VfxWipePane(pane, 0);
        VfxDrawShape(pane, IconFile(id / 100).data(), id % 100, 100, 100);
        int near = 0, far = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (VfxReadPixel(pane, x, y) == 0) continue;
                (std::abs(x - 100) <= 26 && std::abs(y - 100) <= 26 ? near : far)++;
            }
        }
        EXPECT_GT(near, 0) << id;
        EXPECT_EQ(far, 0) << id << " reaches beyond its hex";
    }
    VfxDestroyPane(pane);
    VfxDestroyWindow(window);
}

TEST(SpriteFiles, BuilderGivesTheFilesTheKitWrote) {
    for (int file : KitSpriteFiles()) EXPECT_TRUE(BuildSpriteFile(file) == IconFile(file)) << file;
}

TEST(SpriteFiles, ShpviewDrawsSheets) {
    const std::string palette = KitFile("game data/pictures/interface/palette.lbm").string();
    for (int f : {10, 14, 15, 18}) {
        const std::string name = "icon" + std::to_string(f);
        const std::string png = SheetDraftPath(name);
        EXPECT_EQ(RunBuiltProgram("'" + BuiltProgram("shpview") + "' '" +
                                  KitFile(IconFileName(f)).string() + "' '" + png +
                                  "' --palette '" + palette + "' 2>/dev/null"),
                  0);
        EXPECT_TRUE(std::filesystem::exists(png)) << png;
        EXPECT_TRUE(KeepSheet(png, name)) << name;
    }
}
