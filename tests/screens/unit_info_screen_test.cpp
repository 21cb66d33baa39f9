// The unit information screen: run headless on a kit folder it renames a helicopter (a typed "%"
// stays itself), switches a weapon slot off, climbs and lands; the altitude orders' costs and the
// landing refused over trees, streams, buildings and water as a table.
#include "screens/unit_info_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/startup_layout.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

constexpr int kHelicopter = 53;

void Helicopter(int unit, int altitude) {
    PlaceTestUnit(unit, 10, 10, 0, kHelicopter);
    UnitRec& u = gUnit[unit];
    std::snprintf(u.name, sizeof u.name, "Heli %d", unit);
    u.airborne = 1;
    u.heliAltitude = static_cast<int16_t>(altitude);
    u.speed = 20;
    u.men = 2;
    u.size = 2;
    u.experience = 85;
    for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
    gLoc[unit].turretSprite = gLoc[unit].sprite = -1;
}

class HelicopterOrders : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap();
        gScenario.turn = 1;
    }
    void TearDown() override { ResetGameTables(); }
};

TEST_F(HelicopterOrders, ClimbAndLandCostWhatTheTurnAllows) {
    struct Case {
        int turn, altitude, used;
        bool climb;
        int wantAltitude, wantUsed;
    } cases[] = {
        {1, HELI_LANDED, 5, true, HELI_LOW, 15},     // take-off: half the speed
        {1, HELI_LANDED, 11, true, HELI_LANDED, 11}, // 9 points left: stays down
        {1, HELI_LOW, 0, true, HELI_HIGH, 10},       // to high altitude: 10 points
        {1, HELI_HIGH, 0, true, HELI_HIGH, 0},       // no higher
        {0, HELI_LANDED, 0, true, HELI_LOW, 0},      // before the first turn: free
        {1, HELI_HIGH, 3, false, HELI_LOW, 4},       // down one level: a point
        {1, HELI_LOW, 3, false, HELI_LANDED, 20},    // landing ends the turn's movement
        {0, HELI_LOW, 3, false, HELI_LANDED, 3},
        {1, HELI_LANDED, 3, false, HELI_LANDED, 3}, // a landed unit does not descend
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn << " " << c.altitude << " " << c.used);
        gScenario.turn = static_cast<int16_t>(c.turn);
        Helicopter(0, c.altitude);
        gUnit[0].movePointsUsed = static_cast<uint8_t>(c.used);
        if (c.climb)
            EXPECT_TRUE(ClimbHelicopter(0));
        else
            DescendHelicopter(0);
        EXPECT_EQ(int{gUnit[0].heliAltitude}, c.wantAltitude);
        EXPECT_EQ(int{gUnit[0].movePointsUsed}, c.wantUsed);
    }
}

TEST_F(HelicopterOrders, NoLandingOnTreesStreamsBuildingsOrWater) {
    for (uint32_t flag :
         {HEX_TREES, HEX_STREAM, HEX_STONE_BUILDING, HEX_WOOD_BUILDING, HEX_WATER}) {
        SCOPED_TRACE(flag);
        Helicopter(0, HELI_LOW);
        TestHex(10, 10).flags = flag;
        EXPECT_FALSE(DescendHelicopter(0));
        EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LOW);
        EXPECT_EQ(int{gUnit[0].movePointsUsed}, 0);
    }
    TestHex(10, 10).flags = HEX_ROAD;
    EXPECT_TRUE(DescendHelicopter(0));
    EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LANDED);
}

class UnitInfoScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("unit_info");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        MakeTestMap(40, 30);
        gScenario.turn = 1;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gCurrentSide = 0;
        ComputeScreenLayout(1);
    }
    void TearDown() override {
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

TEST_F(UnitInfoScreenTest, RenamesSwitchesAWeaponOffClimbsAndLands) {
    Helicopter(0, HELI_LANDED);
    gUnit[0].movePointsUsed = 5;
    std::memset(&gWeaponCache[3], 0, sizeof gWeaponCache[3]);
    std::snprintf(gWeaponCache[3].name, sizeof gWeaponCache[3].name, "Rockets");
    gWeaponCache[3].range = 12;
    gUnit[0].weapon[0] = 3;
    gUnit[0].slotPresent[0] = 1;
    gUnit[0].ammo[0][AMMO_HE] = 8;
    gUnit[0].name[15] = 'Q'; // the name's last byte is not the typed text's

    headless::ClickButton(UNIT_INFO_RENAME_UNIT);
    headless::WaitPresents(1);
    headless::Type("Ace %s 100%");
    headless::Key(0x0D, '\r');
    headless::WaitPresents(2);
    headless::ClickButton(UNIT_INFO_WEAPON_FIRST);
    headless::WaitPresents(2);
    headless::ClickButton(UNIT_INFO_CLIMB);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("unit_info_low.png").c_str());
    headless::ClickButton(UNIT_INFO_DESCEND);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("unit_info_landed.png").c_str());
    headless::ClickButton(UNIT_INFO_CONTINUE);
    EXPECT_TRUE(RunUnitInfoScreen(0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_STREQ(std::string(gUnit[0].name, 15).c_str(), "Ace %s 100%");
    EXPECT_EQ(gUnit[0].name[15], 'Q');
    EXPECT_EQ(int{gUnit[0].slotPresent[0]}, 0);
    EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LANDED);
    EXPECT_EQ(int{gUnit[0].movePointsUsed}, 20); // 5, 15 after the take-off, the whole speed landed
}

} // namespace
