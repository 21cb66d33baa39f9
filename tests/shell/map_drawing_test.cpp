// Map drawing through the headless backend: a reset map with painted hexes, edges, a road, a lake
// and a few units drawn at every zoom level (the zoomed terrain files built on the way), what the
// viewing side may see, sprite frames by facing and stack spacing, and the overview panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "maps/map_reset.h"
#include "platform/vfx/font_format.h"
#include "shell/game_heap.h"
#include "shell/hex_edges.h"
#include "shell/icon_frames.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"
#include "tests/fixtures/display.h"
#include "tests/shell/map_fixture.h"

namespace {

// Colours of the test art (ramps of the palette below).
constexpr int GRASS = 40, HILL = 56, WATER = 112, PAVED = 24, HULL = 72, TURRET = 96;
// A tile number is file * 250 + frame, so ROAD_FILE * 250 = 6000 names frame 0 of the road file.
constexpr int ROAD_FILE = 24, CURSOR_FILE = 23;

// A palette whose ramps of eight read as grass, hills, water and so on, highlighted at +112.
void SetTestPalette() {
    // One base colour for each ramp of eight between 16 and 127: 14 * 8 = 112 entries.
    static const uint8_t ramps[14][3] = {
        {90, 90, 90},    {150, 120, 80}, {60, 140, 50},  {110, 150, 60}, {150, 140, 90},
        {170, 60, 50},   {90, 110, 60},  {160, 150, 60}, {120, 90, 140}, {80, 80, 160},
        {200, 200, 200}, {120, 60, 30},  {40, 90, 170},  {60, 110, 200}};
    for (int i = 0; i < 256; i++) {
        uint8_t* rgb = &gGamePalette[i * 3];
        // Entries 128 to 239 take the colours of 16 to 127 again: 168 is looked up as 56, the
        // first hill shade.
        const int k = i >= 128 && i < 240 ? i - 112 : i;
        if (k >= 16 && k < 128) {
            // Entry 40 is ramp 3, shade 0. Shades run from 10/14 to 17/14 of the base colour, and
            // the largest base value, 200, gives 242 at the top, so the result still fits a byte.
            const int ramp = (k - 16) / 8, shade = (k - 16) % 8;
            for (int c = 0; c < 3; c++)
                rgb[c] =
                    static_cast<uint8_t>(ramps[ramp][c] * (10 + shade) / 14 / (i != k ? 1 : 1));
        } else {
            // Greys at both ends: 0 to 15 rise from 0 to 240, and 240 to 255 fall from 255 to 135.
            rgb[0] = rgb[1] = rgb[2] = static_cast<uint8_t>(k < 16 ? k * 16 : 255 - (k - 240) * 8);
        }
    }
    // Entry 83 is the shadow colour. It lies inside a ramp, so it has to be set after the loop,
    // which would overwrite it.
    gGamePalette[83 * 3] = gGamePalette[83 * 3 + 1] = gGamePalette[83 * 3 + 2] = 30;
    gGamePalette[14 * 3 + 2] = 0; // the alert colour yellow
    UploadPalette();
}

std::vector<uint8_t> RoadTable() {
    // The table holds a single shape, so frame 0 is the one frame a road tile may ask for.
    return BuildShapeTable({MakeTestShape(0, 0, [](VfxPane pane) {
        FillTestRect(pane, 0, 24, 52, 31, 120);
        FillTestRect(pane, 0, 25, 52, 30, 122);
    })});
}

struct MapDrawingTest : GameDisplayTest {
    void SetUp() override {
        GameDisplayTest::SetUp();
        SetTestPalette();
        const std::string art = root;
        // Art is written for zoom level 4 alone. Each ground file is named through the tileFile of
        // its row in gGroundTypes, so the tests follow that table if its file numbers change.
        WriteTestFile(TestTerrainPath(art, gGroundTypes[1].tileFile, 4),
                      TestTerrainTable(GRASS, GRASS + 4));
        WriteTestFile(TestTerrainPath(art, gGroundTypes[58].tileFile, 4),
                      TestTerrainTable(HILL, HILL + 2));
        WriteTestFile(TestTerrainPath(art, gGroundTypes[40].tileFile, 4),
                      TestTerrainTable(WATER, WATER + 3));
        WriteTestFile(TestTerrainPath(art, gGroundTypes[47].tileFile, 4),
                      TestTerrainTable(PAVED, PAVED + 2));
        WriteTestFile(TestTerrainPath(art, CURSOR_FILE, 4), TestCursorTable(14));
        WriteTestFile(TestTerrainPath(art, ROAD_FILE, 4), RoadTable());
        WriteTestFile(art + "/game data/graphics/icon0000.shp", TestIconTable(HULL, TURRET));

        MakeTestMap(40, 30);
        ResetWholeMap();
        ResetMapView();
        gPref[PREF_HEX_SIDE] = 1;
        gPref[PREF_ID_TAG] = 0;
        gOverviewDisabled = 0;
        gSeason = 1;
        gClimate = 1;
        // Icon 1 takes frame 0 as its hull and frame 3 as its turret; PlaceUnit gives this icon to
        // each unit.
        gIconFrames[1][0] = 0;
        gIconFrames[1][1] = 3;
    }
    void TearDown() override {
        // These globals outlive the test, so the icon frames, the labels and the selected
        // formation go back to their neutral values for the next one.
        gIconFrames[1][0] = gIconFrames[1][1] = ICON_PART_NONE;
        gShowUnitLabels = 0;
        gSelectedFormation = -1;
        GameDisplayTest::TearDown();
    }

    static void Paint(int x, int y, int16_t ground, uint32_t flags = 0, int16_t height = 0) {
        PaintTestHex(x, y, ground, flags, height);
    }
    // A hill, a lake, a road and a few units of both sides, all inside the view of every zoom.
    static void PaintBattlefield() {
        for (int x = 5; x <= 7; x++)
            for (int y = 1; y <= 3; y++) Paint(x, y, 58, 0, 50);
        for (int x = 1; x <= 2; x++)
            for (int y = 4; y <= 5; y++) Paint(x, y, 40, HEX_WATER, -5);
        for (int x = 1; x <= 20; x++) {
            gRoad[HexIndex(x, 6)] = ROAD_FILE * 250;
            TestHex(x, 6).flags |= HEX_ROAD;
        }
        // Edges are worked out from the ground of neighbouring hexes, so this runs after the last
        // Paint.
        BuildHexEdges();
        PlaceUnit(0, 1, 2, 0, 0, 30);
        PlaceUnit(1, 3, 5, 0, 90, 90);
        // Shares hex (3,5) with unit 1, so the picture also holds a stack of two.
        PlaceUnit(2, 3, 5, 0, 200, 180);
        PlaceUnit(3, 4, 4, 1, 300, 300);
        // Must follow PlaceUnit, which clears the hidden flag.
        gLoc[3].hidden = 1;
        PlaceUnit(4, 3, 1, 1, 45, 45);
        gLoc[1004].x = 5;
        gLoc[1004].y = 5;
        gLoc[1004].sprite = 6;
        // -1 means no turret part, so this object is drawn from its one sprite.
        gLoc[1004].turretSprite = -1;
        gLoc[1004].hullFacing = 2;
        // The hex stores an index into gMapText, not the text itself.
        TestHex(2, 0).label = 1;
        std::snprintf(gMapText[1], MAP_TEXT_LENGTH, "Hill 112");
    }
    // Puts a visible unit of formation 0 on the map, with its own number as its slot in the
    // formation. A test that wants another formation, slot or status has to set it after this
    // call.
    static void PlaceUnit(int u, int x, int y, int side, int hull, int turret) {
        PlaceTestUnit(u, x, y, side, 1);
        gLoc[u].hidden = 0;
        gUnit[u].icon = 1;
        gUnit[u].hullAngle = static_cast<int16_t>(hull);
        gUnit[u].turretAngle = static_cast<int16_t>(turret);
        gUnit[u].carrier = -1;
        gUnit[u].formation = 0;
        gUnit[u].formSlot = static_cast<uint8_t>(u);
        // Reads the icon set above and copies its frames into the unit's gLoc entry, so it cannot
        // move up.
        SetUnitIconFrames(side, u);
        gLoc[u].hullFacing = 0;
        SetObjectLocation(static_cast<int16_t>(u), static_cast<int16_t>(x),
                          static_cast<int16_t>(y));
    }
    // The frame's pixel at a point of the map pane.
    static int PanePixel(int x, int y) {
        int w, h;
        // The frame is the whole screen, stored row by row, so the pane's corner is added to the
        // point. Only the last finished frame is seen: redraw first, and keep the point inside the
        // pane.
        const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
        const PaneRectRec& r = gPaneRects[PANE_SLOT_MAP];
        return frame[(r.y0 + y) * w + r.x0 + x];
    }
    static void UnitPoint(int u, int* x, int* y) {
        int sx, sy;
        ViewCellToScreen(gLoc[u].x - gViewX, gLoc[u].y - gViewY, &sx, &sy);
        // The units of a stack divide the hex height evenly. With w1 = 53 a lone unit sits at 53 *
        // 1 / 2 = 26, and the first of three at 53 * 1 / 4 = 13.
        const int w1 = CurrentZoom().w + 1;
        *x = sx + w1 / 2;
        *y = sy + w1 * (gLoc[u].stackIndex + 1) / (gLoc[u].stackCount + 1);
    }
};

TEST_F(MapDrawingTest, AResetMapWithHexesAndUnitsIsDrawnAtEveryZoomLevel) {
    PaintBattlefield();
    gShowUnitLabels = 1;
    // PlaceUnit puts each unit in formation 0, so selecting it brings the label drawing into the
    // picture as well.
    gSelectedFormation = 0;
    gForm[0].inUse = 1;
    gForm[0].commandLevel = 1;
    gForm[0].hqUnit = 0;
    gCursorX = 1;
    gCursorY = 2;
    for (int16_t z = 0; z < ZOOM_LEVELS; z++) {
        SetZoomLevel(z);
        gViewX = gViewY = 0;
        RedrawMapView(1, 0);
        char png[256];
        std::snprintf(png, sizeof png, "%s/tests/shell/map_zoom_%d.png", KORVAN_BINARY_DIR, z);
        ASSERT_TRUE(headless::WriteLastFramePng(png));
        // SetUp wrote the level 4 file only, so a file for another level can come only from the
        // drawing at that level.
        if (z != ZOOM_NORMAL) {
            const std::string built = TestTerrainPath(root, gGroundTypes[1].tileFile, z);
            EXPECT_TRUE(std::filesystem::exists(built)) << "zoom " << z << " file written";
        }
        int x, y;
        // Unit 4 is alone in its hex and not hidden, so its point is the middle of the hex.
        UnitPoint(4, &x, &y);
        // The smaller levels shrink the turret below a pixel's certainty.
        if (z >= 2) {
            EXPECT_EQ(PanePixel(x, y), TURRET) << "zoom " << z << ": the enemy's turret";
        }
        UnitPoint(3, &x, &y);
        const int hidden = PanePixel(x, y);
        EXPECT_NE(hidden, HULL) << "zoom " << z << ": the hidden enemy is not drawn";
        EXPECT_NE(hidden, TURRET) << "zoom " << z;
        int sx, sy;
        ViewCellToScreen(2, 4, &sx, &sy);
        const int w = CurrentZoom().w;
        // Dividing by 8 compares colour ramps, not shades: 112 to 119 all give 14, so either
        // colour of the water tile passes.
        EXPECT_EQ(PanePixel(sx + w / 2, sy + w / 2) / 8, WATER / 8) << "zoom " << z << ": the lake";
    }
    // Side 1 sees its hidden unit.
    gShowUnitLabels = 0;
    SetZoomLevel(4);
    // The second argument is the viewing side: 1 here, 0 in the loop above.
    RedrawMapView(1, 1);
    int x, y;
    UnitPoint(3, &x, &y);
    EXPECT_EQ(PanePixel(x, y), TURRET);
}

TEST_F(MapDrawingTest, StackedUnitsAreSpreadDownTheHex) {
    PaintBattlefield();
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    // Unit 0 already stands in (1,2), so these two make a stack of three.
    PlaceUnit(5, 1, 2, 0, 0, 0);
    PlaceUnit(6, 1, 2, 0, 0, 0);
    ASSERT_EQ(+gLoc[0].stackCount, 3);
    int y0, y1, y2, x;
    UnitPoint(0, &x, &y0);
    UnitPoint(5, &x, &y1);
    UnitPoint(6, &x, &y2);
    int sx, sy;
    ViewCellToScreen(1, 2, &sx, &sy);
    // The hex is 53 high here, and 53 * 1 / 4, 53 * 2 / 4 and 53 * 3 / 4 give 13, 26 and 39.
    EXPECT_EQ(y0 - sy, 13);
    EXPECT_EQ(y1 - sy, 26);
    EXPECT_EQ(y2 - sy, 39);
    RedrawMapView(1, 0);
    for (int y : {y0, y1, y2}) EXPECT_EQ(PanePixel(x, y), TURRET);
}

TEST_F(MapDrawingTest, SpritesTurnByAngleAndFacingMirroringThoseThatPointLeft) {
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    // A turret alone: its side frame's barrel points +x, 16 pixels from its centre.
    PlaceUnit(0, 4, 4, 0, 0, 0);
    // -1 drops the hull, which leaves the turret as the only part drawn.
    gLoc[0].sprite = -1;
    struct Case {
        int angle, dx, dy;
    } turns[] = {{0, 12, 0}, {90, 0, 12}, {180, -12, 0}, {200, -12, -4}, {270, 0, -12}};
    for (const Case& c : turns) {
        // Degrees run clockwise from +x with y pointing down, so 90 looks for the barrel below the
        // centre. At 200 it points left and slightly up: 12 across and 12 * tan 20, about 4,
        // upwards.
        gUnit[0].turretAngle = static_cast<int16_t>(c.angle);
        RedrawMapView(1, 0);
        int x, y;
        UnitPoint(0, &x, &y);
        EXPECT_EQ(PanePixel(x + c.dx, y + c.dy), TURRET) << "angle " << c.angle;
        // The point on the other side of the centre must stay free of the turret colour, or a
        // barrel drawn the wrong way round could pass.
        EXPECT_NE(PanePixel(x - c.dx, y - c.dy), TURRET) << "angle " << c.angle;
    }
    // A marker by facing: 0 and 5 the side frame as drawn, 2 and 3 mirrored.
    RemoveObjectFromMap(0);
    MapObjectRec& marker = gLoc[LOC_MARKER_FIRST];
    marker = {};
    marker.x = marker.y = 4;
    // Frame 3 is the turret frame, used here as the body, so its barrel shows which way hullFacing
    // turned the picture.
    marker.sprite = 3;
    marker.turretSprite = -1;
    struct Facing {
        int facing, dx;
    } facings[] = {{0, 12}, {3, -12}, {2, -12}};
    for (const Facing& f : facings) {
        marker.hullFacing = static_cast<int16_t>(f.facing);
        RedrawMapView(1, 0);
        int sx, sy;
        ViewCellToScreen(4, 4, &sx, &sy);
        const int x = sx + 53 / 2, y = sy + 53 / 2;
        EXPECT_EQ(PanePixel(x + f.dx, y), TURRET) << "facing " << f.facing;
        EXPECT_NE(PanePixel(x - f.dx, y), TURRET) << "facing " << f.facing;
    }
}

TEST_F(MapDrawingTest, EdgeTilesOfHigherGroundLieOverTheLowerHexAndAMissingTileEndsThem) {
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    Paint(5, 4, 58, 0, 50); // level 5 on the right of (4, 4)
    BuildHexEdges();
    // Only the right-hand neighbour, direction 0, is higher, so one tile is enough.
    ASSERT_EQ(+gEdge[HexIndex(4, 4)].count, 1);
    int sx, sy;
    ViewCellToScreen(4, 4, &sx, &sy);
    RedrawMapView(1, 0);
    EXPECT_EQ(PanePixel(sx + 49, sy + 28), HILL + 2) << "the band along the right side";
    EXPECT_EQ(PanePixel(sx + 26, sy + 28) / 8, GRASS / 8) << "the hex's own ground inside";
    // A tile of a file that does not exist ends the hex's tiles: the band after it is not drawn.
    EdgeRec& edge = gEdge[HexIndex(4, 4)];
    // The good tile is copied to slot 1 before slot 0 is overwritten. With the missing file in
    // front, a drawing that merely skipped it would still show the band and fail the last check.
    edge.tile[1] = edge.tile[0];
    edge.tile[0] = 30 * 250 + 4;
    edge.count = 2;
    RedrawMapView(1, 0);
    EXPECT_NE(PanePixel(sx + 49, sy + 28), HILL + 2);
}

// Counts the pixels of one colour in a w x w square of the map pane from (x, y).
static int CountColour(int x, int y, int w, int colour) {
    int n = 0;
    for (int dy = 0; dy < w; dy++)
        for (int dx = 0; dx < w; dx++) n += MapDrawingTest::PanePixel(x + dx, y + dy) == colour;
    return n;
}

TEST_F(MapDrawingTest, AGroundTileOfAMissingFileAndALabelPastTheTableDrawNothing) {
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    gShowMapText = 1;
    // Written straight into gTerrain, so the tile does not have to belong to a known ground type.
    gTerrain[HexIndex(6, 2)] = 77 * 250 + 31; // no file 77 in the folder
    TestHex(2, 2).label = 1;
    std::snprintf(gMapText[1], MAP_TEXT_LENGTH, "Hill 112");
    TestHex(4, 6).label = MAP_TEXT_LABELS; // one past the last label
    RedrawMapView(1, 0);
    int sx, sy;
    ViewCellToScreen(6, 2, &sx, &sy);
    EXPECT_EQ(PanePixel(sx + 26, sy + 28), 0) << "nothing drawn where the file is missing";
    EXPECT_EQ(PanePixel(sx + 26, sy + 8), 0);
    ViewCellToScreen(2, 2, &sx, &sy);
    // Searches a 40 x 40 square inside the hex for the label ink, 10, so the exact place of the
    // letters does not matter.
    EXPECT_GT(CountColour(sx + 6, sy + 14, 40, 10), 0) << "the label in the hex";
    ViewCellToScreen(4, 6, &sx, &sy);
    EXPECT_EQ(CountColour(sx + 6, sy + 14, 40, 10), 0) << "no label past the table";
}

// Labels follow the selected formation: its own units in 14 (its headquarters in 240), the units
// of the reference formation and of the formations under it in 10 (13 in winter). A company or
// battalion selected is its own reference; a platoon's reference is its higher headquarters'.
TEST_F(MapDrawingTest, UnitLabelsNameTheSelectedFormationAndThoseUnderItsReference) {
    // Static because the hook below captures nothing and can reach only a variable that lives
    // outside the call; it is cleared since it would keep its entries if the test ran again.
    static std::vector<std::pair<std::string, int>> printed;
    printed.clear();
    SetTextDrawHook([](VfxPane, int, int, const uint8_t* colours, const char* text) {
        printed.emplace_back(text, colours[FONT_PIXEL_INK]);
    });
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    gShowUnitLabels = 1;
    gShowMapText = 0;
    // Formation 0 a platoon under unit 2, the headquarters of company 1; platoon 2 under it too;
    // platoon 3 under nobody. One unit in each, each its formation's headquarters.
    const struct { int commandLevel, higherHq; } forms[] = {{2, 2}, {1, -1}, {2, 2}, {2, -1}};
    // Formation f is led by unit f + 1, so the higherHq of 2 in formations 0 and 2 names the unit
    // leading formation 1. The units stand two columns apart, one to a hex, so no labels share a
    // stack.
    for (int f = 0; f < 4; f++) {
        gForm[f].inUse = 1;
        gForm[f].number = (int16_t)f;
        gForm[f].commandLevel = (uint8_t)forms[f].commandLevel;
        gForm[f].higherHq = (int16_t)forms[f].higherHq;
        gForm[f].hqUnit = (int16_t)(f + 1);
        PlaceUnit(f + 1, 2 + 2 * f, 3, 0, 0, 0);
        gUnit[f + 1].formation = (int16_t)f;
        // PlaceUnit set the slot to the unit's number; 0 gives the digit in A0, B0 and so on.
        gUnit[f + 1].formSlot = 0;
    }
    auto labels = [](int selected, int season) {
        // Each call starts from an empty list and returns the texts with their inks in the order
        // they were drawn.
        printed.clear();
        gSelectedFormation = (int16_t)selected;
        gSeason = (int16_t)season;
        RedrawMapView(1, 0);
        std::string all;
        for (const auto& [text, ink] : printed) all += text + ":" + std::to_string(ink) + " ";
        return all;
    };
    // The higher headquarters of formation 0 is unit 2, so formation 1 is the reference and
    // formation 2 lies under it. Formation 3 has no higher headquarters and gets no label.
    EXPECT_EQ(labels(0, 1), "A0-PL:240 B0-CO:10 C0-PL:10 ");
    // Season 2 changes only the ink of the other formations, 10 to 13; the selected headquarters
    // keeps 240.
    EXPECT_EQ(labels(0, 2), "A0-PL:240 B0-CO:13 C0-PL:13 ");
    EXPECT_EQ(labels(1, 1), "A0-PL:10 B0-CO:240 C0-PL:10 ");
    gForm[1].commandLevel = 3;
    EXPECT_EQ(labels(1, 1), "A0-PL:10 B0-BN:240 C0-PL:10 ");
    gForm[1].commandLevel = 2; // a platoon selected with no higher headquarters: itself alone
    EXPECT_EQ(labels(1, 1), "B0-PL:240 ");
    EXPECT_EQ(labels(3, 1), "D0-PL:240 ");
    // With slot 1, and unit 1 named as headquarters instead, unit 4 becomes an ordinary member:
    // the label loses its suffix and the ink goes from 240 to 14.
    gUnit[4].formSlot = 1;
    gForm[3].hqUnit = 1;
    EXPECT_EQ(labels(3, 1), "D1:14 ");
    // A battalion selected is the reference of the company whose higher headquarters it holds.
    gForm[0].commandLevel = 3;
    // Unit 1 leads formation 0, which puts formation 1 directly under it. Formation 2 still
    // answers to unit 2, one step further down, so it has no label.
    gForm[1].higherHq = 1;
    EXPECT_EQ(labels(0, 1), "A0-BN:240 B0-PL:10 ");
    // The checks above are EXPECTs, which do not leave the function, so the hook and the globals
    // are put back even after a failure.
    SetTextDrawHook(nullptr);
    gShowMapText = 1;
    gSeason = 1;
}

// Ground units cast their shadows down and to the left at the larger zoom levels; at levels 0
// and 1 the shadow lies under the unit.
TEST_F(MapDrawingTest, AGroundUnitsShadowFallsByTheZoomLevel) {
    constexpr int SHADOW = 83;
    PlaceUnit(0, 2, 2, 0, 0, 0);
    const struct {
        int16_t level;
        bool shadow;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}, {5, true}};
    for (const auto& c : cases) {
        SetZoomLevel(c.level);
        gViewX = gViewY = 0;
        RedrawMapView(1, 0);
        int x, y;
        UnitPoint(0, &x, &y);
        // The search square follows the hex width of the level, so it covers the same part of the
        // picture at each zoom.
        const int w = CurrentZoom().w;
        EXPECT_EQ(CountColour(x - w / 2, y - w / 2, w, SHADOW) > 0, c.shadow)
            << "level " << c.level;
    }
}

TEST_F(MapDrawingTest, AHelicopterInTheAirIsLabelledAndAnAeroplaneIsNot) {
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    gCursorHidden = 1; // the cursor is drawn in the label colour
    gShowUnitLabels = 1;
    gSelectedFormation = 0;
    gForm[0].inUse = 1;
    gForm[0].commandLevel = 1;
    // With no headquarters unit both would be labelled as ordinary members, in ink 14, the colour
    // counted below.
    gForm[0].hqUnit = -1;
    PlaceUnit(0, 2, 7, 0, 0, 0);
    PlaceUnit(1, 5, 7, 0, 0, 0);
    gUnit[0].unitClass = 53; // helicopter
    gUnit[1].unitClass = 50; // light aircraft
    RedrawMapView(1, 0);
    int sx, sy;
    ViewCellToScreen(2, 7, &sx, &sy);
    EXPECT_GT(CountColour(sx + 6, sy + 6, 40, 14), 0) << "the helicopter's label";
    ViewCellToScreen(5, 7, &sx, &sy);
    EXPECT_EQ(CountColour(sx + 6, sy + 6, 40, 14), 0) << "no label for the aeroplane";
}

TEST_F(MapDrawingTest, AHexLineJoinsTwoHexCentresAndAMarkerMoveWaitsTheMoveDelay) {
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    // Lays down a fresh map first. The lines are then drawn into the pane itself, so the checks
    // read the pane and not the last frame.
    RedrawMapView(0, 0);
    // At this zoom columns are 52 apart, rows 44, and odd rows are shifted by 26: x = 1 * 52 + 26
    // + 26 = 104 and y = 1 * 44 + 26 = 70.
    DrawHexLineColoured(1, 1, 4, 1, 200); // odd row: centres (104, 70) and (260, 70)
    VfxPane map = &gPaneClips[PANE_SLOT_MAP];
    for (int x : {104, 180, 260}) EXPECT_EQ(VfxReadPixel(map, x, 70), 200) << x;
    // Two rows below the line and two pixels past its end must be untouched, so the line is thin
    // and stops at the hex centre.
    EXPECT_NE(VfxReadPixel(map, 180, 72), 200);
    EXPECT_NE(VfxReadPixel(map, 262, 70), 200);
    DrawHexLine(2, 4, 2, 6); // even rows: a vertical line of colour 15 at x 130
    // The middle of row 5, which lies between the two ends, at x = 2 * 52 + 26.
    EXPECT_EQ(VfxReadPixel(map, 130, 44 * 5 + 26), 15);

    PlaceUnit(0, 1, 2, 0, 0, 0);
    const uint16_t savedDelay = UnitMoveDelay;
    UnitMoveDelay = 300;
    const DWORD before = timeGetTime();
    MoveUnitMarker(0, 6, 6);
    // The unsigned difference stays right even if the millisecond counter wraps between the two
    // readings.
    EXPECT_GE(timeGetTime() - before, 300u);
    UnitMoveDelay = savedDelay;
    EXPECT_EQ(gLoc[0].x, 6);
    EXPECT_EQ(gLoc[0].y, 6);
    EXPECT_EQ(gCursorX, 6);
    EXPECT_EQ(gCursorY, 6);
}

TEST_F(MapDrawingTest, WrecksAndDestroyedUnitsDisappearWhileHidden) {
    PaintBattlefield();
    SetZoomLevel(4);
    gViewX = gViewY = 0;
    gUnit[4].status = UNIT_STATUS_DESTROYED;
    gUnit[0].status = UNIT_STATUS_ABANDONED;
    gLoc[4].hidden = 0;
    int x4, y4, x0, y0;
    UnitPoint(4, &x4, &y4);
    UnitPoint(0, &x0, &y0);
    RedrawMapView(1, 0);
    // Checked first with gHideWrecks off: a destroyed unit is still drawn then, so its absence in
    // the next picture is the work of the flag.
    EXPECT_EQ(PanePixel(x4, y4), TURRET);
    gHideWrecks = 1;
    RedrawMapView(1, 0);
    // Switched off before the checks, which read the frame already drawn, so the flag does not
    // reach later tests.
    gHideWrecks = 0;
    EXPECT_NE(PanePixel(x4, y4), TURRET) << "destroyed: gone";
    EXPECT_EQ(PanePixel(x0, y0), TURRET) << "abandoned: stays";
}

TEST_F(MapDrawingTest, SetUnitIconFramesTakesTheSeasonalIcon) {
    gUnitCount = 1;
    gUnit[0].icon = 1;
    gUnit[0].winterIcon = 2;
    gUnit[0].desertIcon = 0;
    // Icon 2 has hull frame 20 and no turret, icon 1 has 0 and 3 from SetUp, so the frames in gLoc
    // tell which icon was taken.
    gIconFrames[2][0] = 20;
    gIconFrames[2][1] = -1;
    gSeason = 2;
    gClimate = 1;
    SetUnitIconFrames(1, 0);
    EXPECT_EQ(+gLoc[0].sprite, 20);
    EXPECT_EQ(+gLoc[0].turretSprite, -1);
    EXPECT_EQ(+gLoc[0].side, 1);
    gClimate = 3; // jungle: no winter icon
    SetUnitIconFrames(0, 0);
    EXPECT_EQ(+gLoc[0].sprite, 0);
    SetUnitIconFrames(2, 0);
    EXPECT_EQ(+gLoc[0].side, 0) << "only sides 0 and 1";
    // TearDown clears icon 1 only, so icon 2 is cleared here.
    gIconFrames[2][0] = gIconFrames[2][1] = ICON_PART_NONE;
}

TEST_F(MapDrawingTest, PanePixelUtilitiesClearAndDimTheirRectangle) {
    VfxPane pane = gPanes[PANE_SLOT_MESSAGE];
    const int colours[] = {0, 5, 15, 16, 127, 128, 200, 240, 255};
    for (int k = 0; k < 9; k++) VfxWritePixel(pane, k, 0, colours[k]);
    // The expected values show four bands: 0 to 15 go up by 128 (5 to 133), 16 to 127 up by 112
    // (127 to 239), 128 and 200 stay as they are, and 240 and above drop by 64 (255 to 191).
    ShiftPanePixelColours(PANE_SLOT_MESSAGE, 0, 0, 8, 0);
    const int dimmed[] = {128, 133, 143, 128, 239, 128, 200, 176, 191};
    for (int k = 0; k < 9; k++) EXPECT_EQ(VfxReadPixel(pane, k, 0), dimmed[k]) << colours[k];
    ClearNonZeroPixels(PANE_SLOT_MESSAGE, 0, 0, 7, 0);
    for (int k = 0; k < 8; k++) EXPECT_EQ(VfxReadPixel(pane, k, 0), 0);
    EXPECT_EQ(VfxReadPixel(pane, 8, 0), 191) << "the rectangle is inclusive and no wider";
}

TEST_F(MapDrawingTest, TheOverviewShowsTheMapTheViewFrameAndTheUnitsTheSideSees) {
    // Replaces the 40 x 30 map of SetUp with one larger than the overview panel, so that the panel
    // has to scroll.
    MakeTestMap(160, 200);
    for (int x = 0; x < 160; x++)
        for (int y = 0; y < 200; y++) TestHex(x, y).flags = 0;
    gPref[PREF_OBJ_FLAGS] = 0;
    SetZoomLevel(4);
    gViewX = 150;
    gViewY = 190;
    // Too close to the far corner: drawing pulls the origin back to 60,120, which leaves 100
    // columns and 80 rows up to the map's edges.
    gOverviewX = 150;
    gOverviewY = 190;
    TestHex(70, 130).height = 155;
    PlaceUnit(0, 100, 150, 0, 0, 0);
    PlaceUnit(1, 110, 150, 0, 0, 0);
    gUnit[1].status = UNIT_STATUS_ROUTED;
    PlaceUnit(2, 120, 150, 0, 0, 0);
    gUnit[2].status = UNIT_STATUS_ABANDONED;
    PlaceUnit(3, 130, 150, 1, 0, 0);
    gLoc[3].hidden = 1;
    PlaceUnit(4, 140, 150, 1, 0, 0);
    gSelectedFormation = 7;
    // Set after PlaceUnit, which put the unit in formation 0; the others stay there and so are not
    // of the selected formation.
    gUnit[0].formation = 7;
    DrawOverviewMap(0, 1);
    EXPECT_EQ(gOverviewX, 60);
    EXPECT_EQ(gOverviewY, 120);
    EXPECT_EQ(gFullRedraw, 0);
    VfxPane panel = &gPaneClips[PANE_SLOT_OVERVIEW];
    // The panel shows one pixel per hex, so a map hex becomes a panel point by taking off the
    // overview's origin.
    auto at = [&](int x, int y) { return VfxReadPixel(panel, x - 60, y - 120); };
    EXPECT_EQ(at(70, 130), 150) << "height 155";
    EXPECT_EQ(at(71, 130), 18);
    EXPECT_EQ(at(100, 150), 10) << "a unit of the selected formation: a square";
    EXPECT_EQ(at(101, 151), 10);
    EXPECT_EQ(at(110, 150), 14) << "a routed unit of the side still shows";
    // 18 is the plain ground colour: a unit outside the selected formation covers a single pixel,
    // while the enemy at (140,150) is at least two wide.
    EXPECT_EQ(at(111, 150), 18);
    EXPECT_EQ(at(120, 150), 18) << "an abandoned one does not";
    EXPECT_EQ(at(130, 150), 18) << "a hidden enemy leaves no dot";
    EXPECT_EQ(at(140, 150), 15);
    EXPECT_EQ(at(141, 150), 15);
    EXPECT_EQ(at(150, 190), 15) << "the view frame's corner";

    // A click on the panel's top-left pixel centres the view on the overview's first hex.
    const PaneRectRec& r = gPaneRects[PANE_SLOT_OVERVIEW];
    // Mouse positions are in screen coordinates, so the panel's corner stands for hex (60,120),
    // the origin set by the drawing above.
    gMouseX = r.x0;
    gMouseY = r.y0;
    gLeftClick = 1;
    ASSERT_TRUE(HandleOverviewClick(0, 1));
    EXPECT_EQ(gCursorX, 60);
    EXPECT_EQ(gCursorY, 120);
    EXPECT_EQ(gLastPickBand, -1);
    EXPECT_EQ(gViewX, 60 - gViewWidth / 2);
    EXPECT_EQ(gViewY, 120 - gViewHeight / 2);
    // One pixel left of the panel: the click is not taken and the function returns false.
    gMouseX = r.x0 - 1;
    EXPECT_FALSE(HandleOverviewClick(0, 1));
}

TEST(OverviewColours, TheLastApplicableRuleGivesTheColour) {
    // Needs map data only, with no display or art, as the colour is returned and not drawn.
    MakeTestMap(20, 20);
    struct Case {
        uint32_t flags;
        int16_t height;
        int16_t ground;
        int x, y, colour;
    } cases[] = {
        {0, 0, 1, 3, 3, 18},
        {0, 155, 1, 3, 3, 150},
        {0, 15, 1, 3, 3, 19},
        {HEX_STREAM, -1, 1, 3, 3, 240},
        {HEX_WATER, -1, 1, 3, 3, 230},
        {HEX_WATER, -5, 1, 3, 3, 127},
        {HEX_WATER | HEX_WOOD_BRIDGE, -5, 1, 3, 3, 146},
        {HEX_STONE_BRIDGE, 0, 1, 3, 3, 3},
        {HEX_TREES, 0, 1, 4, 4, 210},
        {HEX_TREES, 0, 1, 3, 4, 18},
        {HEX_FIELD, 0, 235, 3, 3, 100},
        {HEX_FIELD, 0, 1, 3, 3, 96},
        {HEX_TRENCH | HEX_RAILWAY, 0, 1, 3, 3, 1},
        {0, 0, 483, 3, 3, 5},
    };
    for (const Case& c : cases) {
        TestHex(c.x, c.y).flags = c.flags;
        TestHex(c.x, c.y).height = c.height;
        gTerId[HexIndex(c.x, c.y)] = c.ground;
        // Several rules can apply to one hex: water at height -5 gives 127, and a wooden bridge on
        // it turns that into 146. Trees depend on the position as well, 210 at (4,4) but plain 18
        // at (3,4), and a field on its ground id, 100 for 235 and 96 for 1.
        EXPECT_EQ(OverviewHexColour(c.x, c.y), c.colour) << std::hex << c.flags << " " << c.height;
        // Most cases use hex (3,3), so flags, height and ground go back to plain values or they
        // would colour the next case.
        TestHex(c.x, c.y) = {};
        gTerId[HexIndex(c.x, c.y)] = 1;
    }
}

} // namespace
