// Map effects: smoke drift and decay in the cases worked by hand, a burning hex that stays, a
// blown bridge that destroys every unit on it, mines (off, hovercraft, a field of 3 keeps 2), the
// ready engineer's 2 % chance against a demolition, and collapses that spare the last man.
#include "battle/map_effects.h"
#include "battle/update_morale_state.h"
#include "gamedata/preferences.h"

#include <gtest/gtest.h>

#include "battle/unit_queries.h"
#include "gamedata/type_cache.h"
#include "shell/text_output.h"
#include "tests/battle/mover_fixture.h"

namespace {

constexpr int INFANTRY = 1, LIGHT_TANK = 12, ENGINEER = 20;

class MapEffects : public ::testing::Test {
protected:
    void SetUp() override {
        MakeMoveBattle();
        gWaitsEnabled = 0;
        gScenario.wind = 3; // downwind and both sides of it lie in the column before
    }
    void TearDown() override {
        gWaitsEnabled = 1;
        ResetGameTables();
    }
};

struct DriftCase {
    uint8_t level;
    uint8_t turn;
    uint8_t keptDrifting, keptStill;
    uint8_t downwind, left, right; // what the three neighbours get when it drifts
};

TEST_F(MapEffects, SmokeDriftAndDecay) {
    const DriftCase cases[] = {
        {9, 1, 9, 9, 0, 0, 0},    // 9 / 10 = 0 drifts; nothing decays before turn 3
        {9, 3, 9, 6, 0, 0, 0},    // drifting keeps the undecayed 9
        {8, 3, 8, 5, 0, 0, 0},    // still: 8 x 0.7 = 5
        {50, 3, 37, 34, 5, 4, 4}, // sends 5, 4 and 4; still: 50 x 0.7 lies just below 35
    };
    for (const DriftCase& c : cases) {
        bool sawDrift = false, sawStill = false;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            MakeMoveBattle();
            gScenario.wind = 3;
            gScenario.turn = c.turn;
            SeedRandom(seed);
            TestHex(10, 10).smoke = c.level;
            DriftAndDecaySmoke();
            const int kept = TestHex(10, 10).smoke;
            // The neighbours of (10, 10) in directions 3, 2 and 4.
            const int down = TestHex(9, 10).smoke, left = TestHex(9, 11).smoke,
                      right = TestHex(9, 9).smoke;
            if (kept == c.keptDrifting && (c.keptDrifting != c.keptStill || seed % 2)) {
                sawDrift = true;
                EXPECT_EQ(down, c.downwind) << +c.level;
                EXPECT_EQ(left, c.left) << +c.level;
                EXPECT_EQ(right, c.right) << +c.level;
            } else {
                sawStill = true;
                EXPECT_EQ(kept, c.keptStill) << +c.level << " seed " << seed;
                EXPECT_EQ(down + left + right, 0) << +c.level;
            }
        }
        EXPECT_TRUE(sawDrift) << +c.level;
        EXPECT_TRUE(sawStill) << +c.level;
    }
}

TEST_F(MapEffects, ABurningHexStaysAndSendsSmoke) {
    gScenario.turn = 5;
    TestHex(10, 10).smoke = HEX_SMOKE_BURNING;
    AddSmokeToHex(10, 10, 30);
    DriftAndDecaySmoke();
    EXPECT_EQ(+TestHex(10, 10).smoke, HEX_SMOKE_BURNING);
    EXPECT_EQ(+TestHex(9, 10).smoke, 10);
    // Smoke added elsewhere is held at 100 and gets a picture.
    AddSmokeToHex(5, 5, 70);
    AddSmokeToHex(5, 5, 70);
    EXPECT_EQ(+TestHex(5, 5).smoke, 100);
    EXPECT_GE(+gSmoke[HexIndex(5, 5)], 32 * TILES_PER_FILE);
    AddSmokeToHex(0, 5, 50); // the border column takes none
    EXPECT_EQ(+TestHex(0, 5).smoke, 0);
}

TEST_F(MapEffects, ABlownBridgeDestroysEveryUnitOnIt) {
    int blown = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        MakeMoveBattle();
        SeedRandom(seed);
        TestHex(10, 10).flags = HEX_WOOD_BRIDGE | HEX_ROAD;
        gTerId[HexIndex(10, 10)] = 40;
        for (int u = 0; u < 6; ++u) PlaceMover(u * 150, 10, 10, u % 2, LIGHT_TANK);
        DestroyHexStructure(10, 10, 60);
        if (TestHex(10, 10).flags & HEX_WOOD_BRIDGE) {
            EXPECT_GE(FindLiveUnitAtHex(10, 10), 0);
            continue;
        }
        ++blown;
        EXPECT_EQ(+TestHex(10, 10).flags, HEX_WATER);
        EXPECT_EQ(FindLiveUnitAtHex(10, 10), -1);
        for (int u = 0; u < 6; ++u) EXPECT_EQ(+gLoc[u * 150].x, -1) << u;
    }
    EXPECT_GT(blown, 0);
}

TEST_F(MapEffects, CraterMarksGrow) {
    SeedRandom(3);
    DestroyHexStructure(10, 10, -1);
    EXPECT_NE(TestHex(10, 10).flags & HEX_HOLE, 0u);
    int16_t mark = -1;
    for (int i = LOC_EFFECT_FIRST; i <= LOC_EFFECT_LAST && mark < 0; ++i)
        if (gLoc[i].x == 10 && gLoc[i].y == 10) mark = static_cast<int16_t>(i);
    ASSERT_GE(mark, 0);
    const int kind = gLoc[mark].turretFacing;
    DestroyHexStructure(10, 10, -1);
    EXPECT_EQ(+gLoc[mark].turretFacing, kind); // an existing mark keeps its kind
    TestHex(12, 12).flags = HEX_STREAM;
    DestroyHexStructure(12, 12, -1);
    EXPECT_EQ(TestHex(12, 12).flags & HEX_HOLE, 0u);
}

// A field of 3 mines at (10, 10) and a unit standing on it.
static UnitRec& MinedHex(int unitClass) {
    gMine[HexIndex(10, 10)] = 1;
    gLoc[LOC_MINE_FIRST].x = 10;
    gLoc[LOC_MINE_FIRST].y = 10;
    gLoc[LOC_MINE_FIRST].turretFacing = 3;
    gLoc[LOC_MINE_FIRST].hidden = 1;
    return PlaceMover(0, 10, 10, 0, unitClass);
}

TEST_F(MapEffects, Mines) {
    int fired = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        MakeMoveBattle();
        SeedRandom(seed);
        UnitRec& u = MinedHex(INFANTRY);
        u.hexesMoved = 5;
        u.morale = 20;
        EnterMinefield(10, 10, 0);
        if (gMineDetect[HexIndex(10, 10)] == 0 && gMine[HexIndex(10, 10)] == 1) continue;
        ++fired;
        EXPECT_LT(u.men, 10);
        // The mine pins the unit, then the suppression it adds sets the status by its morale.
        EXPECT_GT(u.suppression, 0);
        EXPECT_EQ(u.status, gPref[PREF_MORALE] ? MoraleStatusFor(u.suppression, u.morale)
                                               : UNIT_STATUS_READY);
        if (gMine[HexIndex(10, 10)]) {
            EXPECT_EQ(+gLoc[LOC_MINE_FIRST].turretFacing, 2);
        }
    }
    EXPECT_GT(fired, 0);
    // Mines off, and the hovercraft: nothing happens.
    for (int k = 0; k < 2; ++k) {
        MakeMoveBattle();
        UnitRec& u = MinedHex(k ? UNIT_CLASS_HOVERCRAFT : INFANTRY);
        u.hexesMoved = 40;
        if (!k) gPref[PREF_MINES] = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            EnterMinefield(10, 10, 0);
        }
        EXPECT_EQ(u.men, 10) << k;
        EXPECT_EQ(+gLoc[LOC_MINE_FIRST].turretFacing, 3) << k;
    }
    // A mined hex without its minefield object loses its marks.
    MakeMoveBattle();
    PlaceMover(0, 10, 10, 0, INFANTRY);
    gMine[HexIndex(10, 10)] = gMineDetect[HexIndex(10, 10)] = 1;
    EnterMinefield(10, 10, 0);
    EXPECT_EQ(gMine[HexIndex(10, 10)], 0);
}

TEST_F(MapEffects, AReadyEngineerRarelySetsOffADemolition) {
    constexpr int16_t kChargeWeapon = 9;
    gWeaponCache[kChargeWeapon] = WeaponRec{};
    gWeaponCache[kChargeWeapon].weaponClass = 25; // explosives
    gWeaponCache[kChargeWeapon].warhead = 2;
    int engineer = 0, tank = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        for (int k = 0; k < 2; ++k) {
            MakeMoveBattle();
            SeedRandom(seed);
            PlaceMover(0, 10, 10, 0, k ? LIGHT_TANK : ENGINEER).hexesMoved = 1;
            UnitRec& charge = PlaceMover(1, 10, 10, 1, UNIT_CLASS_DEMOLITION);
            charge.weapon[0] = kChargeWeapon; // the demolition's charge, ready to go off
            charge.slotPresent[0] = 1;
            charge.ammo[0][AMMO_HE] = 1;
            gLoc[1].hidden = 1;
            const int16_t went = TriggerDemolitions(0);
            (k ? tank : engineer) += went;
        }
    }
    EXPECT_LT(engineer, 20); // about 2 in 100
    EXPECT_GT(engineer, 0);
    EXPECT_GT(tank, 250); // 76 in 100
    gWeaponCache[kChargeWeapon] = WeaponRec{};
}

TEST_F(MapEffects, CollapseSparesTheLastMan) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        MakeMoveBattle();
        SeedRandom(seed);
        PlaceMover(0, 10, 10, 0, INFANTRY).men = 1;
        PlaceMover(1, 10, 10, 0, INFANTRY).men = 3;
        PlaceMover(2, 10, 10, 0, LIGHT_TANK).men = 3;
        BuildingCollapseCasualties(10, 10, 4);
        EXPECT_EQ(gUnit[0].men, 1);
        EXPECT_GE(gUnit[1].men, 1);
        EXPECT_EQ(gUnit[2].men, 3); // vehicles are not hurt
        EXPECT_EQ(gUnit[1].casualties, 3 - gUnit[1].men);
    }
}

} // namespace

namespace {

TEST_F(MapEffects, ShellsOnTerrain) {
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    gWeaponCache[3] = {};
    gWeaponCache[3].weaponClass = 9; // incendiary
    gWeaponCache[3].warhead = 60;
    gWeaponCache[4].weaponClass = 1;
    gWeaponCache[4].warhead = 30;
    int burning = 0, collapsed = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        MakeMoveBattle();
        SeedRandom(seed);
        TestHex(10, 10).flags = HEX_WOOD_BUILDING;
        ApplyShellToTerrain(10, 10, 3, 0);
        burning += TestHex(10, 10).smoke == HEX_SMOKE_BURNING;
        EXPECT_GE(TestHex(10, 10).smoke, 15);
        // A heavy shell brings down a building whose picture is in the paved layer.
        TestHex(12, 12).flags = HEX_STONE_BUILDING;
        gPaved[HexIndex(12, 12)] = 47 * TILES_PER_FILE;
        PlaceMover(0, 12, 12, 0, 1).men = 2;
        ApplyShellToTerrain(12, 12, 4, 0);
        if (TestHex(12, 12).flags & HEX_ROUGH) {
            ++collapsed;
            EXPECT_EQ(TestHex(12, 12).flags & HEX_STONE_BUILDING, 0u);
            EXPECT_GE(gUnit[0].men, 1);
        }
    }
    EXPECT_GT(burning, 15);
    EXPECT_GT(collapsed, 0);
    // Weapons 500 and above (but the demolitions) and indirect fire leave the ground alone.
    MakeMoveBattle();
    TestHex(10, 10).flags = HEX_WOOD_BUILDING;
    ApplyShellToTerrain(10, 10, 600, 1);
    EXPECT_EQ(+TestHex(10, 10).smoke, 0);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
}

} // namespace

namespace {

TEST_F(MapEffects, EngineersClearWireMinesAndTeeth) {
    int wireGone = 0, minesCleared = 0, teethCleared = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        MakeMoveBattle();
        SeedRandom(seed);
        UnitRec& e = PlaceMover(0, 10, 10, 0, ENGINEER);
        e.morale = 80;
        e.experience = 70;
        gLoc[0].hullFacing = 0; // facing (11, 10)
        gWire[HexIndex(11, 10)] = 1;
        gLoc[LOC_MINE_FIRST] = {11, 10, 0, 1425, -1, 5, 1002, 0, 2, 0, 0};
        ClearWire(0);
        wireGone += gWire[HexIndex(11, 10)] == 0;
        // Mines on its own hex, known.
        gMine[HexIndex(10, 10)] = gMineDetect[HexIndex(10, 10)] = 1;
        gLoc[LOC_MINE_FIRST + 1] = {10, 10, 0, 1427, -1, 5, 12, 0, 2, 0, 0};
        ClearMines(0);
        minesCleared += gLoc[LOC_MINE_FIRST + 1].turretFacing < 12 || gMine[HexIndex(10, 10)] == 0;
        // Teeth ahead of it: only engineers work on them.
        gDragon[HexIndex(10, 9)] = 1;
        gLoc[0].hullFacing = 5;
        gLoc[LOC_DRAGONS_TEETH_FIRST] = {10, 9, 0, 1423, -1, 5, 12, 0, 2, 0, 0};
        ClearDragonTeeth(0);
        teethCleared += gLoc[LOC_DRAGONS_TEETH_FIRST].turretFacing < 12;
    }
    EXPECT_GT(wireGone, 0);
    EXPECT_GT(minesCleared, 10);
    EXPECT_GT(teethCleared, 10);
    // An infantry squad never works on teeth.
    MakeMoveBattle();
    PlaceMover(0, 10, 9, 0, INFANTRY).experience = 90;
    gDragon[HexIndex(10, 9)] = 1;
    gLoc[LOC_DRAGONS_TEETH_FIRST] = {10, 9, 0, 1423, -1, 5, 12, 0, 2, 0, 0};
    ClearDragonTeeth(0);
    EXPECT_EQ(+gLoc[LOC_DRAGONS_TEETH_FIRST].turretFacing, 12);
}

} // namespace
