// A battlefield drawn headless in the kit's art: road, field, trees, a stream with its ford, swamp,
// buildings, wire, mines, dragon's teeth and a victory hex; a tank, a truck, a squad and a
// hovercraft walk fixed routes from fixed seeds, and the picture of the end (facings, the captured
// flag, wrecks and immobilised markers, collapse smoke) is written as a PNG to look at, with the
// messages of the walk in the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/move_cost.h"
#include "frontend/init_bought_unit.h"
#include "gamedata/data_paths.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "maps/ground_types.h"
#include "maps/map_reset.h"
#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "tests/battle/mover_fixture.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/kit_palette.h"

namespace {

class MovementScene : public GameDisplayTest {
protected:
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (!std::filesystem::exists(SharedGameFolder() + "/game data/oobs/obat001.obf"))
            GTEST_SKIP() << "the build has not written its game folder";
        paths::SetGameRoot(SharedGameFolder());
        ASSERT_TRUE(UseKitPalette());
        gPrinted.clear();
        SetTextDrawHook(RecordPrintedText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        gOobLoaded = -1;
        paths::SetGameRoot(root);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    static void Paint(int x, int y, int16_t ground, uint32_t flags = 0, int16_t height = 0) {
        PaintTestHex(x, y, ground, flags, height);
    }
    // The first type of the class in the resident file of nation 2 (it has a hovercraft).
    static int16_t TypeOfClass(int unitClass) {
        LoadOobFile(2);
        for (int t = 1; t < OOB_UNIT_TYPES; ++t)
            if (gOobBuffer[OOB_TYPE_CLASS + t] == unitClass) return static_cast<int16_t>(t);
        return -1;
    }
    static int16_t Buy(int unitClass, int x, int y, int facing) {
        const int16_t type = TypeOfClass(unitClass);
        const int16_t u = AllocateUnit(0);
        if (type < 0 || u < 0) return -1;
        InitBoughtUnit(u, type, 0, 0);
        SetObjectLocation(u, static_cast<int16_t>(x), static_cast<int16_t>(y));
        gLoc[u].hullFacing = static_cast<int16_t>(facing);
        gUnit[u].lastMoveDir = LAST_MOVE_NONE;
        SetUnitIconFrames(0, u);
        return u;
    }
};

TEST_F(MovementScene, FourUnitsWalkTheirRoutes) {
    MakeMoveBattle(40, 30);
    gScenario.nation[0] = gScenario.nation[1] = 2;
    gWaitsEnabled = 0;
    ResetWholeMap();
    ResetMapView();
    for (int x = 1; x < 39; ++x)
        for (int y = 1; y < 29; ++y) Paint(x, y, 1);
    for (int x = 2; x < 30; ++x) {
        TestHex(x, 5).flags |= HEX_ROAD;
        gRoad[HexIndex(x, 5)] = 24 * TILES_PER_FILE; // the straight piece across
    }
    for (int y = 8; y <= 10; ++y) Paint(8, y, 1, HEX_FIELD);
    for (int y = 12; y <= 14; ++y) Paint(9, y, 1, HEX_TREES);
    for (int y = 1; y < 29; ++y) Paint(14, y, 40, HEX_STREAM, -3);
    Paint(14, 10, 40, HEX_STREAM, -1); // the ford
    Paint(11, 16, 1, HEX_SWAMP);
    TestHex(10, 8).flags |= HEX_WOOD_BUILDING;
    gWire[HexIndex(6, 14)] = gWire[HexIndex(7, 14)] = 1;
    gLoc[LOC_MINE_FIRST + 1] = {6, 14, 0, 1425, -1, 5, 1003, 0, 2, 0, 0};
    gMine[HexIndex(12, 18)] = 1;
    gLoc[LOC_MINE_FIRST] = {12, 18, 0, 1427, -1, 5, 3, 1, 2, 0, 0};
    gDragon[HexIndex(10, 10)] = 1;
    gScenario.vhX[0] = 16;
    gScenario.vhY[0] = 10;
    gScenario.vhOwner[0] = 1;

    const int16_t tank = Buy(13, 4, 8, 0), truck = Buy(27, 3, 5, 0), squad = Buy(68, 4, 14, 0),
                  hover = Buy(UNIT_CLASS_HOVERCRAFT, 4, 18, 0);
    ASSERT_GE(tank, 0);
    ASSERT_GE(truck, 0);
    ASSERT_GE(squad, 0);
    ASSERT_GE(hover, 0);
    gUnit[tank].carryCost = 30;
    gUnit[tank].speed = 40;
    gUnit[squad].suppression = 80;
    gUnit[truck].experience = 0;
    gPref[PREF_MINES] = 1;
    struct Route {
        int16_t unit, x, y;
    } routes[] = {{tank, 10, 8}, {truck, 20, 5}, {squad, 16, 10}, {hover, 18, 18}};
    SeedRandom(5);
    for (const Route& r : routes) {
        gUnit[r.unit].movePointsUsed = 0;
        for (int k = 0; k < 30; ++k)
            if (!MoveUnitOneHex(r.x, r.y, r.unit, 2, 0, 1, 0) ||
                (gLoc[r.unit].x == r.x && gLoc[r.unit].y == r.y))
                break;
    }
    gWaitsEnabled = 1; // the walk ran without waits; the picture is presented
    SetZoomLevel(2);
    gViewX = 0;
    gViewY = 0;
    RedrawMapView(1, 0);
    const std::string png = std::string(KORVAN_BINARY_DIR) + "/tests/battle/movement_scene.png";
    ASSERT_TRUE(headless::WriteLastFramePng(png.c_str()));
    for (const std::string& line : gPrinted) std::printf("log: %s\n", line.c_str());
    for (const Route& r : routes)
        std::printf("unit %d at %d,%d speed %d men %d\n", r.unit, gLoc[r.unit].x, gLoc[r.unit].y,
                    gUnit[r.unit].speed, gUnit[r.unit].men);
    // The tank drove into the building, which collapsed; the hovercraft never bogs; the squad
    // crossed the wire, took the ford and the victory hex beyond it, or stopped short.
    EXPECT_EQ(TestHex(10, 8).flags & HEX_WOOD_BUILDING, 0u);
    EXPECT_GT(gUnit[hover].speed, 0);
    EXPECT_TRUE(Printed("Structure Collapses"));
    EXPECT_TRUE(gScenario.vhOwner[0] == 0 || gLoc[squad].x < 16);
}

} // namespace
