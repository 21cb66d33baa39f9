// Resupply at the end of turn: what an ammunition carrier, a light store and a large store give
// the units next to them, by the weapon's warhead and the distance, and when each runs dry.
#include <gtest/gtest.h>

#include "battle/end_turn_queries.h"
#include "battle/resupply.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "tests/battle/end_turn_fixture.h"
#include "tests/fixtures/game_tables.h"

namespace {

constexpr int16_t kStoreType = 1, kGunType = 2, kGun = 3;

class ResupplyTest : public ::testing::Test {
protected:
    void SetUp() override { ClearEndTurnTables(); }
    void TearDown() override { ClearEndTurnTables(); }
};

// An empty gun of the side that takes up to 20 HE rounds in slot 0.
void EmptyGun(int u, int x, int y) {
    PlaceTestUnit(u, x, y, 0, 1);
    gUnit[u].typeCache = kGunType;
    gUnit[u].weapon[0] = kGun;
    for (int slot = 1; slot < 4; ++slot) gUnit[u].weapon[slot] = -1;
}

} // namespace

TEST_F(ResupplyTest, WhatEachKindOfStoreGives) {
    struct Case {
        const char* what;
        int men, speed, carryCost, warhead, firstY, first, second;
    };
    // The store stands at 10,10; the first gun at 10,firstY, the second next to the store.
    const Case cases[] = {
        {"carrier, per 9: 4 rounds, then empty", 2, 4, 0, 10, 11, 4, 0},
        {"light store, per 6: nothing", 1, 0, 0, 7, 11, 0, 0},
        {"light store, per 4: 5 rounds, then empty", 1, 0, 0, 5, 11, 5, 0},
        {"large store next to it, per 9: 6 rounds", 6, 0, 50, 10, 11, 6, 0},
        {"large store two away: half", 6, 0, 50, 10, 12, 3, 3},
        {"large store two away, a single round: none", 6, 0, 50, 40, 12, 0, 1},
        {"large store next to it, short of one round: still 1", 6, 0, 50, 40, 11, 1, 1},
        {"large store three away: out of reach", 6, 0, 50, 10, 13, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEndTurnTables();
        MakeTestMap(20, 20);
        gUnitTypeCache[kStoreType].men = static_cast<uint8_t>(c.men);
        gUnitTypeCache[kStoreType].speed = static_cast<uint8_t>(c.speed);
        gUnitTypeCache[kGunType].ammo[0][AMMO_HE] = 20;
        gWeaponCache[kGun].warhead = static_cast<uint8_t>(c.warhead);
        PlaceTestUnit(0, 10, 10, 0, CLASS_AMMO_CARRIER);
        gUnit[0].typeCache = kStoreType;
        gUnit[0].carryCost = static_cast<uint8_t>(c.carryCost);
        for (int16_t& w : gUnit[0].weapon) w = -1;
        EmptyGun(1, 10, c.firstY);
        EmptyGun(2, 10, 9);
        ResupplyFromAmmoCarriers(0);
        EXPECT_EQ(+gUnit[1].ammo[0][AMMO_HE], c.first);
        EXPECT_EQ(+gUnit[2].ammo[0][AMMO_HE], c.second);
    }
}

TEST_F(ResupplyTest, AStoreThatMovedOrAGunThatMovedIsLeftOut) {
    for (int who : {0, 1}) {
        SCOPED_TRACE(who == 0 ? "the carrier moved 3 hexes" : "the gun moved 3 hexes");
        ClearEndTurnTables();
        MakeTestMap(20, 20);
        gUnitTypeCache[kStoreType].men = 2;
        gUnitTypeCache[kStoreType].speed = 4;
        gUnitTypeCache[kGunType].ammo[0][AMMO_HE] = 20;
        gWeaponCache[kGun].warhead = 10;
        PlaceTestUnit(0, 10, 10, 0, CLASS_AMMO_CARRIER);
        gUnit[0].typeCache = kStoreType;
        for (int16_t& w : gUnit[0].weapon) w = -1;
        EmptyGun(1, 10, 11);
        gUnit[who].hexesMoved = 3;
        ResupplyFromAmmoCarriers(0);
        EXPECT_EQ(+gUnit[1].ammo[0][AMMO_HE], 0);
        gUnit[who].hexesMoved = 2;
        ResupplyFromAmmoCarriers(0);
        EXPECT_EQ(+gUnit[1].ammo[0][AMMO_HE], 4);
    }
}
