// Boats and barges on the way: a rafted squad driving into water becomes an assault boat (type
// 246 of the kit's order of battle, 3 men, the squad's first class-1 weapon with 40 HE) with the
// squad aboard, and landing frees the boat and gives the squad its raft back; a barge carrier
// launches a barge (type 247); with the unit table full a barge carrier changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "gamedata/oob_file.h"
#include "gamedata/type_cache.h"
#include "platform/paths/paths.h"
#include "tests/battle/mover_fixture.h"
#include "tests/fixtures/kit_folder.h"

namespace {

constexpr int INFANTRY = 1;

class BoatLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(SharedGameFolder() + "/game data/oobs/obat001.obf"))
            GTEST_SKIP() << "the build has not written its game folder";
        paths::SetGameRoot(SharedGameFolder());
        MakeMoveBattle();
        gScenario.nation[0] = gScenario.nation[1] = 1;
        gWaitsEnabled = 0;
        for (int y = 1; y < 19; ++y)
            for (int x = 6; x < 9; ++x) {
                TestHex(x, y).flags = HEX_WATER;
                TestHex(x, y).height = -3;
            }
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        gWeaponCache[4].weaponClass = 2;
        gWeaponCache[5].weaponClass = 1;
    }
    void TearDown() override {
        gWaitsEnabled = 1;
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
        gOobLoaded = -1;
        ResetGameTables();
    }
    static int16_t UnitOfType(int type) {
        for (int16_t u = 0; u < MAX_UNITS; ++u)
            if (gUnit[u].inUse && gUnit[u].oobIndex == type) return u;
        return -1;
    }
};

TEST_F(BoatLaunch, ARaftedSquadBecomesAnAssaultBoatAndLandsAgain) {
    UnitRec& squad = PlaceMover(0, 5, 10, 0, INFANTRY, 6);
    squad.men = 8;
    squad.carriesBoat = 1;
    squad.weapon[0] = 4;
    squad.weapon[1] = 5;
    squad.formation = 2;
    squad.formSlot = 3;
    EXPECT_EQ(MoveUnitOneHex(8, 10, 0, 2, 0, 1, 0), 0); // the launch ends the step
    const int16_t boat = UnitOfType(ASSAULT_BOAT_OOB_TYPE);
    ASSERT_GE(boat, 0);
    const UnitRec& b = gUnit[boat];
    EXPECT_EQ(+b.men, 3);
    EXPECT_EQ(+b.weapon[0], 5);
    EXPECT_EQ(+b.ammo[0][AMMO_HE], 40);
    EXPECT_EQ(+b.formSlot, 53);
    EXPECT_EQ(+gLoc[boat].x, 6);
    EXPECT_EQ(+squad.carriesBoat, 0);
    EXPECT_EQ(+squad.carrier, boat);
    EXPECT_EQ(+gLoc[0].x, -1);
    EXPECT_EQ(gUndoUnit, -1);

    // The boat crosses and lands on the far bank: the squad is put ashore with its raft.
    gUnit[boat].movePointsUsed = 0;
    for (int k = 0; k < 4 && gUnit[boat].inUse; ++k) MoveUnitOneHex(9, 10, boat, 2, 0, 1, 0);
    EXPECT_EQ(+gUnit[boat].inUse, 0);
    EXPECT_EQ(+gLoc[0].x, 9);
    EXPECT_EQ(+squad.carrier, -1);
    EXPECT_EQ(+squad.carriesBoat, 1);
    EXPECT_EQ(+squad.movePointsUsed, squad.speed);
}

TEST_F(BoatLaunch, ABargeCarrierLaunchesItsBargeUnlessTheTableIsFull) {
    UnitRec& carrier = PlaceMover(0, 5, 10, 0, UNIT_CLASS_BARGE_CARRIER);
    carrier.carriesBoat = 1;
    carrier.men = 4;
    EXPECT_EQ(MoveUnitOneHex(8, 10, 0, 2, 0, 1, 0), 0);
    const int16_t barge = UnitOfType(BARGE_OOB_TYPE);
    ASSERT_GE(barge, 0);
    EXPECT_EQ(+gLoc[barge].x, 6);
    EXPECT_EQ(+gUnit[barge].side, 0);
    EXPECT_EQ(+carrier.carriesBoat, 0);

    // Every record of side 0 taken: the carrier keeps its barge and its passenger.
    MakeMoveBattle();
    for (int y = 1; y < 19; ++y) TestHex(6, y).flags = HEX_WATER, TestHex(6, y).height = -3;
    UnitRec& full = PlaceMover(0, 5, 10, 0, UNIT_CLASS_BARGE_CARRIER);
    full.carriesBoat = 1;
    full.men = 4;
    full.carryCapacity = 30;
    PlaceMover(1, 5, 10, 0, INFANTRY).men = 3;
    ASSERT_EQ(TryLoadIntoCarrier(0, 1), 0);
    for (int u = 2; u < MAX_UNITS_PER_SIDE; ++u) PlaceMover(u, -1, -1, 0, INFANTRY);
    EXPECT_EQ(MoveUnitOneHex(8, 10, 0, 2, 0, 1, 0), 0);
    EXPECT_EQ(+full.carriesBoat, 1);
    EXPECT_EQ(+full.loadLink, 1);
    EXPECT_EQ(UnitOfType(BARGE_OOB_TYPE), -1);
}

} // namespace
