// A battlefield drawn headless in the kit's art: road, field, trees, a stream with its ford, swamp,
// buildings, wire, mines, dragon's teeth and a victory hex; a tank, a truck, a squad and a
// hovercraft walk fixed routes from fixed seeds, and the picture of the end (facings, the captured
// flag, wrecks and immobilised markers, collapse smoke) is written as a PNG to look at, with the
// messages of the walk in the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/formation_moves.h"
#include "battle/map_effects.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "frontend/init_bought_unit.h"
#include "gamedata/data_paths.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "maps/map_reset.h"
#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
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

// A reset map of the size with the view on it; both sides of the kit's nation 2; no waits.
void StartScene(int width, int height) {
    MakeMoveBattle(width, height);
    gScenario.nation[0] = gScenario.nation[1] = 2;
    gWaitsEnabled = 0;
    ResetWholeMap();
    ResetMapView();
}

TEST_F(MovementScene, FourUnitsWalkTheirRoutes) {
    StartScene(40, 30);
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

// The fire code stops a move by raising gMoveInterrupted while a unit walks (the view follows the
// mover and is presented after every step): the formation's first mover stops after its first hex
// and the others stay where they are; without the interruption both reach their places.
TEST_F(MovementScene, AnInterruptionStopsAFormationMoveAfterTheStepItCameIn) {
    for (const bool interrupt : {true, false}) {
        StartScene(40, 30);
        gWaitsEnabled = 1; // the view follows the mover and is presented
        for (int x = 1; x < 39; ++x)
            for (int y = 1; y < 29; ++y) Paint(x, y, 1);
        gForm[3].inUse = 1;
        const int16_t first = Buy(13, 4, 8, 0), second = Buy(13, 4, 12, 0);
        ASSERT_GE(first, 0);
        ASSERT_GE(second, 0);
        for (const int16_t u : {first, second}) {
            gUnit[u].formation = 3;
            gUnit[u].speed = 40;
            gUnit[u].movePointsUsed = 0;
        }
        gUnit[first].formSlot = 0;
        gUnit[second].formSlot = 1;
        const int32_t delay = UnitMoveDelay;
        UnitMoveDelay = 0;
        SetPresentHook(interrupt ? +[](int) { gMoveInterrupted = 1; } : nullptr);
        MoveFormationToHex(3, 12, 10);
        SetPresentHook(nullptr);
        UnitMoveDelay = delay;
        // The higher unit moves first.
        const int16_t mover = first > second ? first : second,
                      other = first > second ? second : first;
        const int16_t otherY = other == first ? 8 : 12, moverY = mover == first ? 8 : 12;
        if (interrupt) {
            EXPECT_EQ(HexDistance(4, moverY, gLoc[mover].x, gLoc[mover].y), 1)
                << "the mover stops after its first hex";
            EXPECT_EQ(+gLoc[other].x, 4) << "the next mover never starts";
            EXPECT_EQ(+gLoc[other].y, otherY);
        } else {
            // Grass is dear for a tank: each takes its place in the shape round the hex.
            EXPECT_LE(HexDistance(12, 10, gLoc[mover].x, gLoc[mover].y), 2);
            EXPECT_LE(HexDistance(12, 10, gLoc[other].x, gLoc[other].y), 2);
        }
    }
}

// The picture of a scene at zoom 2 from the map's corner, written as a PNG to look at.
void ShowScene(const char* name, int16_t viewX = 0) {
    gWaitsEnabled = 1;
    SetZoomLevel(2);
    gViewX = viewX;
    gViewY = 0;
    RedrawMapView(1, 0);
    const std::string png = std::string(KORVAN_BINARY_DIR) + "/tests/battle/" + name + ".png";
    ASSERT_TRUE(headless::WriteLastFramePng(png.c_str()));
}

int16_t UnitOfType(int type) {
    for (int16_t u = 0; u < MAX_UNITS; ++u)
        if (gUnit[u].inUse && gUnit[u].oobIndex == type) return u;
    return -1;
}

// A hex of the ground with the tile the map generator would give it.
void Ground(int x, int y, int16_t ground, uint32_t flags = 0, int16_t height = 0) {
    SetHexGround(static_cast<int16_t>(x), static_cast<int16_t>(y), ground);
    TestHex(x, y).flags |= flags;
    TestHex(x, y).height = height;
}

// Grass over the whole map and a lake of deep water across columns 9 to 11.
void GrassAndLake() {
    StartScene(30, 20);
    for (int x = 1; x < 29; ++x)
        for (int y = 1; y < 19; ++y)
            if (x >= 9 && x <= 11)
                Ground(x, y, 40, HEX_WATER, -3);
            else
                Ground(x, y, 1);
}

// A rafted squad walks into the lake and becomes an assault boat with the squad aboard, which
// crosses and lands, giving the squad its raft back; a barge carrier launches its barge.
TEST_F(MovementScene, BoatsAndBargesTakeToTheWater) {
    GrassAndLake();
    // The kit's file has no barge carrier: a truck of it is made one, keeping its picture.
    const int16_t squad = Buy(68, 7, 6, 0), carrier = Buy(27, 7, 13, 0);
    ASSERT_GE(squad, 0);
    ASSERT_GE(carrier, 0);
    gUnit[carrier].unitClass = UNIT_CLASS_BARGE_CARRIER;
    gUnit[carrier].men = 4; // a crew to man the barge
    gUnit[squad].carriesBoat = 1;
    gUnit[squad].speed = 40;
    SeedRandom(3);
    for (int k = 0; k < 4 && gUnit[squad].carrier < 0; ++k)
        MoveUnitOneHex(10, 6, squad, 2, 0, 1, 0);
    const int16_t boat = UnitOfType(ASSAULT_BOAT_OOB_TYPE);
    ASSERT_GE(boat, 0) << "the squad took to the water in its boat";
    EXPECT_EQ(+gUnit[squad].carrier, boat);
    EXPECT_EQ(+gUnit[boat].men, 3);
    gUnit[carrier].carriesBoat = 1;
    gUnit[carrier].speed = 40;
    for (int k = 0; k < 4 && gUnit[carrier].carriesBoat; ++k)
        MoveUnitOneHex(10, 13, carrier, 2, 0, 1, 0);
    const int16_t barge = UnitOfType(BARGE_OOB_TYPE);
    ASSERT_GE(barge, 0) << "the carrier launched its barge";
    EXPECT_EQ(+gLoc[barge].x, 9) << "on the water beside it";
    SetUnitIconFrames(0, barge);
    SetUnitIconFrames(0, boat);
    ShowScene("boat_launch_scene");
    // Across the lake the boat lands and is freed.
    gUnit[boat].movePointsUsed = 0;
    gUnit[boat].speed = 60;
    gWaitsEnabled = 0;
    for (int k = 0; k < 8 && gUnit[boat].inUse; ++k) MoveUnitOneHex(12, 6, boat, 2, 0, 1, 0);
    EXPECT_EQ(+gUnit[boat].inUse, 0);
    EXPECT_EQ(+gLoc[squad].x, 12);
    EXPECT_EQ(+gUnit[squad].carriesBoat, 1);
    ShowScene("boat_landing_scene");
}

// Ten tanks move to a dear hex and spread on their slots; a routed squad retreats off the map
// at the side edge; a tank backs a hex without turning, at triple cost.
TEST_F(MovementScene, AFormationSpreadsARoutedUnitExitsAndATankReverses) {
    StartScene(30, 20);
    for (int x = 1; x < 29; ++x)
        for (int y = 1; y < 19; ++y) Ground(x, y, 1, (x + y) % 4 ? 0 : HEX_FIELD);
    gForm[3].inUse = 1;
    int16_t tanks[10];
    for (int k = 0; k < 10; ++k) {
        tanks[k] = Buy(13, 3 + k % 2, 4 + k, 0);
        ASSERT_GE(tanks[k], 0);
        gUnit[tanks[k]].formation = 3;
        gUnit[tanks[k]].formSlot = static_cast<uint8_t>(k);
        gUnit[tanks[k]].speed = 60;
    }
    Ground(14, 9, 1, HEX_FIELD);
    const int32_t delay = UnitMoveDelay;
    UnitMoveDelay = 0;
    MoveFormationToHex(3, 14, 9);
    for (int k = 0; k < 10; ++k) {
        const HexOffsetRec& o = gFormationOffsets[0][k];
        EXPECT_EQ(+gLoc[tanks[k]].x, 14 + o.dx) << k;
        EXPECT_EQ(+gLoc[tanks[k]].y, 9 + o.dy) << k;
    }
    const int16_t routed = Buy(68, 6, 16, 0);
    ASSERT_GE(routed, 0);
    gUnit[routed].status = UNIT_STATUS_ROUTED;
    gUnit[routed].speed = 40;
    gPrinted.clear();
    RetreatUnit(routed, 1, 16);
    EXPECT_EQ(+gUnit[routed].offMap, 1);
    EXPECT_TRUE(Printed("EXITS MAP"));
    const int16_t reverser = Buy(13, 18, 15, 0);
    ASSERT_GE(reverser, 0);
    gUnit[reverser].lastMoveDir = 0;
    gUnit[reverser].speed = 40;
    gUnit[reverser].movePointsUsed = 0;
    EXPECT_EQ(ReverseUnit(reverser, 0, 0), 1);
    EXPECT_EQ(+gLoc[reverser].x, 17);
    EXPECT_EQ(+gLoc[reverser].hullFacing, 0) << "backed, not turned";
    EXPECT_EQ(+gUnit[reverser].movePointsUsed, 3 * GetHexMoveCost(17, 15, reverser, 1));
    UnitMoveDelay = delay;
    ShowScene("formation_scene", 8);
}

// Smoke drifts downwind and thins, a burning hex keeps burning, and a wooden bridge blown under
// three units destroys them all.
TEST_F(MovementScene, SmokeDriftsAFireBurnsAndABlownBridgeTakesItsUnits) {
    GrassAndLake();
    for (int x = 9; x <= 11; ++x) {
        Ground(x, 10, 40, HEX_WATER | HEX_WOOD_BRIDGE | HEX_ROAD, -3);
        gRoad[HexIndex(x, 10)] = 24 * TILES_PER_FILE;
    }
    int16_t onBridge[3];
    for (int k = 0; k < 3; ++k) {
        onBridge[k] = Buy(k ? 68 : 13, 10, 10, 0);
        ASSERT_GE(onBridge[k], 0);
    }
    bool blown = false;
    for (uint32_t seed = 1; seed <= 40 && !blown; ++seed) {
        SeedRandom(seed);
        DestroyHexStructure(10, 10, 60);
        blown = (TestHex(10, 10).flags & HEX_WOOD_BRIDGE) == 0;
    }
    ASSERT_TRUE(blown);
    for (const int16_t u : onBridge) {
        EXPECT_GE(+gUnit[u].status, UNIT_STATUS_DESTROYED) << u;
        EXPECT_EQ(+gLoc[u].x, -1) << u;
    }
    gScenario.wind = 3;
    gScenario.turn = 3;
    TestHex(5, 14).smoke = HEX_SMOKE_BURNING;
    AddSmokeToHex(5, 14, 30);
    // A cloud drifts on a quarter of the turns: among a few seeds one sends it downwind.
    bool drifted = false;
    for (uint32_t seed = 1; seed <= 30 && !drifted; ++seed) {
        for (int y = 4; y <= 8; ++y) TestHex(5, y).smoke = TestHex(6, y).smoke = 0;
        AddSmokeToHex(6, 6, 80);
        SeedRandom(seed);
        DriftAndDecaySmoke();
        drifted = TestHex(5, 6).smoke > 0;
        if (drifted) {
            EXPECT_EQ(+TestHex(5, 6).smoke, 8);
            EXPECT_EQ(+TestHex(5, 7).smoke, 5) << "and to both sides of the wind";
            EXPECT_EQ(+TestHex(5, 5).smoke, 5);
        }
    }
    EXPECT_TRUE(drifted);
    EXPECT_EQ(+TestHex(5, 14).smoke, HEX_SMOKE_BURNING);
    EXPECT_GT(+TestHex(4, 14).smoke, 0) << "the fire sends smoke downwind";
    gSmokeLayerOn = 1;
    ShowScene("map_effects_scene");
    gSmokeLayerOn = 0;
}

} // namespace
