// The kit's terrain and sprites as the game draws them: a small battlefield of grass, a hill, a
// lake, a stream, a road, a rail line, woods, a village and a few map objects painted on a reset
// map and drawn by the map view from the kit's game folder at two zoom levels. The pictures are
// kept in the build folder for a person to look at; the pixels show each thing in its colours.
#include <cstdio>
#include <cstdlib>

#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/map_reset.h"
#include "platform/backend/headless.h"
#include "shell/feature_tiles.h"
#include "shell/hex_edges.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/zoomed_terrain.h"
#include "tests/fixtures/display.h"
#include "tests/shell/map_fixture.h"
#include "tests/tools/kit_fixture.h"

namespace {

struct TerrainMapTest : GameDisplayTest {
    // The start-up writes the preferences file into its game folder.
    PrivateGameFolder kit{"terrain-map"};
    void PrepareGameFolder() override { paths::SetGameRoot(kit.root); }
    void SetUp() override {
        GameDisplayTest::SetUp();
        UploadPalette();
        gSeason = 1;
        gClimate = 1;
        gScenario.month = 6;
        MakeTestMap(30, 24);
        ResetWholeMap();
        ResetMapView();
    }
    static void Ground(int x, int y, int16_t ground, int16_t height = 0) {
        SetHexGround(int16_t(x), int16_t(y), ground);
        TestHex(x, y).height = height;
    }
    static void Object(int index, int x, int y, int sprite, int facing = 5) {
        gLoc[index].sprite = int16_t(sprite);
        gLoc[index].turretSprite = -1;
        gLoc[index].hullFacing = int16_t(facing);
        gLoc[index].hidden = 0;
        gLoc[index].side = 2;
        SetObjectLocation(int16_t(index), int16_t(x), int16_t(y));
    }
    // The battlefield: hexes are named below by what the tests look for.
    static void PaintBattlefield() {
        for (int x = 6; x <= 8; ++x)
            for (int y = 1; y <= 3; ++y) Ground(x, y, GroundFamilyMember(1, 2), 20); // a hill
        for (int x = 1; x <= 3; ++x)
            for (int y = 5; y <= 7; ++y) {
                Ground(x, y, GROUND_OPEN_WATER, -3); // a lake
                TestHex(x, y).flags = HEX_WATER;
            }
        for (int x = 4; x <= 9; ++x) { // a stream, a road and a rail line across the map
            gRiver[HexIndex(x, 4)] = uint16_t(TerrainIconId(133));
            TestHex(x, 4).flags |= HEX_STREAM;
            gRoad[HexIndex(x, 7)] = uint16_t(MapObjectIconId(936));
            TestHex(x, 7).flags |= HEX_ROAD;
            gRoad[HexIndex(x, 8)] = uint16_t(MapObjectIconId(936) + 8250);
            TestHex(x, 8).flags |= HEX_RAILWAY;
        }
        for (int x = 3; x <= 5; ++x) // woods
            for (int y = 1; y <= 2; ++y)
                gField[HexIndex(x, y)] = uint16_t(gGroundTypes[17].tileFile * 250 + x + y);
        for (int x = 6; x <= 8; ++x) // a village
            gPaved[HexIndex(x, 5)] = uint16_t(gGroundTypes[51].tileFile * 250 + 30 + x);
        Ground(2, 2, 5);  // rough
        Ground(1, 2, 12); // high grass
        BuildHexEdges();
        Object(5222, 5, 6, 1467);    // a burning wreck
        Object(6221, 4, 5, 1400);    // a crater
        Object(5221, 9, 6, 1427);    // a minefield
        Object(2221, 9, 2, 1431);    // an emplacement
        Object(2500, 1, 4, 1000, 0); // a squad of the first style, facing east
    }
    // The frame's pixel at a point of the hex (x, y), offset from its top-left.
    static int HexPixel(int x, int y, int dx, int dy) {
        int sx, sy, w, h;
        ViewCellToScreen(x - gViewX, y - gViewY, &sx, &sy);
        const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
        const PaneRectRec& r = gPaneRects[PANE_SLOT_MAP];
        return frame[size_t(r.y0 + sy + dy) * w + r.x0 + sx + dx];
    }
};

bool In(int colour, int first, int last) {
    return colour >= first && colour <= last;
}

// Unit u of side u % 2 on (x, y): a tank, truck or helicopter by u % 3 at its own angles, in
// formation u / 3, whose first unit leads it.
void PlaceFramedUnit(int u, int x, int y) {
    static const int kIcons[] = {100, 133, 166};
    PlaceTestUnit(u, x, y, u % 2);
    UnitRec& unit = gUnit[u];
    unit.icon = uint16_t(kIcons[u % 3]);
    unit.hullAngle = int16_t(u * 47 % 360);
    unit.turretAngle = int16_t(u * 71 % 360);
    unit.carrier = -1;
    unit.formation = int16_t(u / 3);
    unit.formSlot = uint8_t(u % 3);
    gForm[u / 3].hqUnit = int16_t(u / 3 * 3);
    gForm[u / 3].higherHq = 0;
    SetUnitIconFrames(u % 2, u);
    gLoc[u].hidden = 0;
    SetObjectLocation(int16_t(u), int16_t(x), int16_t(y));
}

} // namespace

TEST_F(TerrainMapTest, ABattlefieldIsDrawnFromTheKitsArt) {
    PaintBattlefield();
    gCursorX = 10;
    gCursorY = 10;
    for (int16_t z : {4, 2}) {
        SetZoomLevel(z);
        gViewX = gViewY = 0;
        RedrawMapView(1, 0);
        const std::string name = "battlefield_zoom" + std::to_string(z);
        const std::string png = SheetDraftPath(name);
        ASSERT_TRUE(headless::WriteLastFramePng(png.c_str()));
        EXPECT_TRUE(KeepSheet(png, name));
    }
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    RedrawMapView(1, 0);
    // Grass is green, the lake and the stream shimmer in the water ramps, the road is earth.
    EXPECT_TRUE(In(HexPixel(3, 8, 26, 28), 32, 39)) << HexPixel(3, 8, 26, 28);
    EXPECT_TRUE(In(HexPixel(2, 6, 26, 28), 112, 127)) << HexPixel(2, 6, 26, 28);
    EXPECT_TRUE(In(HexPixel(5, 4, 26, 28), 112, 119)) << HexPixel(5, 4, 26, 28);
    EXPECT_TRUE(In(HexPixel(5, 7, 26, 28), 48, 55)) << HexPixel(5, 7, 26, 28);
}

// Units drawn through the game's icon table from the kit's art: a tank (hull and turret), a truck
// and a helicopter, each at its own angle; the PNG is kept beside the battlefield's.
TEST_F(TerrainMapTest, UnitsTakeTheirPicturesFromTheIconTable) {
    struct Placed {
        int unit, x, y, icon, angle;
    } units[] = {{0, 3, 3, 100, 0}, {1, 5, 3, 100 + 3 * 11, 120}, {2, 7, 3, 100 + 3 * 22, 240}};
    for (const Placed& p : units) {
        PlaceTestUnit(p.unit, p.x, p.y, 0);
        gUnit[p.unit].icon = uint16_t(p.icon);
        gUnit[p.unit].hullAngle = gUnit[p.unit].turretAngle = int16_t(p.angle);
        SetUnitIconFrames(0, p.unit);
        SetObjectLocation(int16_t(p.unit), int16_t(p.x), int16_t(p.y));
    }
    EXPECT_EQ(+gLoc[0].sprite, 100);
    EXPECT_EQ(+gLoc[0].turretSprite, 400) << "a tank's turret is three icon files on";
    EXPECT_EQ(+gLoc[1].turretSprite, -1) << "a truck has no turret";
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    RedrawMapView(1, 0);
    const std::string png = SheetDraftPath("units_zoom4");
    ASSERT_TRUE(headless::WriteLastFramePng(png.c_str()));
    EXPECT_TRUE(KeepSheet(png, "units_zoom4"));
    for (const Placed& p : units) {
        int notGrass = 0;
        for (int dy = 16; dy < 40; ++dy)
            for (int dx = 12; dx < 40; ++dx) notGrass += !In(HexPixel(p.x, p.y, dx, dy), 32, 47);
        EXPECT_GT(notGrass, 40) << "unit " << p.unit << " shows a picture on its hex";
    }
}

// The whole battlefield with units at many angles, stacked, shadowed and labelled, and the cursor,
// drawn at every zoom level: each frame must match, pixel for pixel, the one recorded when these
// hashes were written (faster drawing must not change a pixel). When the kit's art changes on
// purpose, KORVAN_PRINT_FRAME_HASHES=1 prints the new hashes to put here.
TEST_F(TerrainMapTest, FramesAtEveryZoomLevelStayPixelForPixelTheSame) {
    static constexpr uint64_t kFrameHashes[ZOOM_LEVELS] = {
        0x9ceee98722c6a6d1ull, 0xc4221fac64ceec65ull, 0x06dd06754948ceccull,
        0x1c71e3b7916ce22eull, 0xe644c0aeb78d05dfull, 0x842814df385779beull};
    PaintBattlefield();
    for (int u = 0; u < 36; ++u) PlaceFramedUnit(u, 2 + u % 9, 1 + u / 9 * 2 + u % 2);
    static const int kIcons[] = {100, 133, 166};
    for (int u = 36; u < 42; ++u) { // stacks of two and three on one hex each
        PlaceTestUnit(u, 5 + u % 2, 9, 0);
        gUnit[u].icon = uint16_t(kIcons[u % 3]);
        gUnit[u].hullAngle = int16_t(u * 59 % 360);
        gUnit[u].carrier = -1;
        SetUnitIconFrames(0, u);
        SetObjectLocation(int16_t(u), int16_t(5 + u % 2), 9);
    }
    gForm[0].commandLevel = 1;
    gForm[0].higherHq = -1;
    gSelectedFormation = 0;
    gShowUnitLabels = 1;
    gCursorX = 4;
    gCursorY = 4;
    const bool print = std::getenv("KORVAN_PRINT_FRAME_HASHES") != nullptr;
    for (int16_t z = 0; z < ZOOM_LEVELS; ++z) {
        SetZoomLevel(z);
        gViewX = gViewY = 0;
        RedrawMapView(1, 0);
        int w, h;
        uint64_t hash = 1469598103934665603ull;
        for (uint8_t c : headless::LastFrame(&w, &h)) hash = (hash ^ c) * 1099511628211ull;
        if (print) {
            std::printf("zoom %d: 0x%016llxull\n", z, (unsigned long long)hash);
            const std::string name = "frames_zoom" + std::to_string(z);
            const std::string png = SheetDraftPath(name);
            headless::WriteLastFramePng(png.c_str());
            KeepSheet(png, name);
        }
        EXPECT_EQ(hash, kFrameHashes[z]) << "zoom " << z;
    }
    gShowUnitLabels = 0;
    gSelectedFormation = -1;
}

namespace {

// A large battlefield of the kit's art for the scrolled redraws: rolling ground (edges), streams,
// roads, woods, villages, wrecks, craters and labelled units in stacks, spread over the whole map.
void PaintWideBattlefield() {
    MakeTestMap(120, 120);
    ResetWholeMap();
    ResetMapView();
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 120; ++y) {
            const int level = (x / 5 + y / 4) % 6;
            SetHexGround(int16_t(x), int16_t(y), GroundFamilyMember(1, int16_t(level)));
            TestHex(x, y).height = int16_t(level * 10);
            if ((x * 7 + y * 3) % 23 < 4)
                gField[HexIndex(x, y)] = uint16_t(gGroundTypes[17].tileFile * 250 + (x + y) % 8);
            if (y % 11 == 5) {
                gRoad[HexIndex(x, y)] = uint16_t(MapObjectIconId(936));
                TestHex(x, y).flags |= HEX_ROAD;
            }
            if (x % 17 == 8) {
                gRiver[HexIndex(x, y)] = uint16_t(TerrainIconId(133));
                TestHex(x, y).flags |= HEX_STREAM;
            }
            if ((x / 3 + y / 3) % 9 == 0 && (x + y) % 3) {
                gPaved[HexIndex(x, y)] = uint16_t(gGroundTypes[51].tileFile * 250 + 30 + x % 6);
                TestHex(x, y).flags |= HEX_STONE_BUILDING;
            }
        }
    for (int k = 1; k < 8; ++k) {
        TestHex(k * 15, k * 13).label = uint8_t(k);
        std::snprintf(gMapText[k], MAP_TEXT_LENGTH, "Village %d", k);
    }
    BuildHexEdges();
    for (int u = 0; u < 300; ++u) {
        const int x = 3 + u * 7 % 114, y = 2 + u * 13 % 116 / 2 * 2 + u % 2;
        PlaceFramedUnit(u, u % 5 ? x : x + 1, y);
    }
    for (int n = 0; n < 20; ++n) {
        const int object = n % 2 ? 6221 + n : 5222 + n; // craters and burning wrecks
        gLoc[object].sprite = int16_t(n % 2 ? 1400 : 1467);
        gLoc[object].turretSprite = -1;
        gLoc[object].hullFacing = 5;
        gLoc[object].hidden = 0;
        gLoc[object].side = 2;
        SetObjectLocation(int16_t(object), int16_t(5 + n * 11 % 110), int16_t(4 + n * 29 % 110));
    }
    gForm[0].commandLevel = 1;
    gForm[0].higherHq = -1;
    gSelectedFormation = 0;
    gShowUnitLabels = 1;
}

std::vector<uint8_t> MapPanePixels() {
    int w, h;
    const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
    const PaneRectRec& r = gPaneRects[PANE_SLOT_MAP];
    std::vector<uint8_t> pane;
    for (int y = r.y0; y < r.y1; ++y)
        pane.insert(pane.end(), frame.begin() + y * w + r.x0, frame.begin() + y * w + r.x1);
    return pane;
}

} // namespace

// A redraw after a scroll paints only the strips that came into view on the last paint moved into
// place: at every zoom, in each direction, by one hex and by the level's scroll step, its frame
// must equal the whole paint of the same view pixel for pixel.
TEST_F(TerrainMapTest, AScrolledRedrawEqualsTheWholePaintAtEveryZoomAndDirection) {
    PaintWideBattlefield();
    const int32_t speed = ScrollSpeed;
    ScrollSpeed = 0;
    struct Step {
        int dx, dy;
    } const steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {2, 0}, {0, -2}};
    for (int16_t z = 0; z < ZOOM_LEVELS; ++z) {
        SetZoomLevel(z);
        gCursorX = 60;
        gCursorY = 61;
        CentreViewOnHex(60, 60, 1, 0);
        for (const Step& s : steps)
            for (int scale : {1, int(gScrollStep)}) {
                if (scale > 1 && s.dx != 0 && s.dy != 0) continue;
                const int16_t oldX = gViewX, oldY = gViewY;
                RedrawMapView(1, 0); // the paint the scroll starts from
                ASSERT_TRUE(ScrollView(s.dx * scale, s.dy * scale));
                RedrawMapView(1, 0);
                const std::vector<uint8_t> scrolled = MapPanePixels();
                RequestFullRedraw();
                RedrawMapView(1, 0);
                const std::vector<uint8_t> whole = MapPanePixels();
                ASSERT_EQ(scrolled.size(), whole.size());
                size_t differ = 0, first = 0;
                for (size_t k = 0; k < whole.size(); ++k)
                    if (scrolled[k] != whole[k] && differ++ == 0) first = k;
                const int pw = gPaneRects[PANE_SLOT_MAP].x1 - gPaneRects[PANE_SLOT_MAP].x0;
                EXPECT_EQ(differ, 0u)
                    << "zoom " << z << " step " << s.dx * scale << "," << s.dy * scale
                    << ": first at " << first % pw << "," << first / pw;
                gViewX = oldX;
                gViewY = oldY;
            }
    }
    ScrollSpeed = speed;
    gShowUnitLabels = 0;
    gSelectedFormation = -1;
}
