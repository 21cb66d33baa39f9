// Units and weapons for the fire's side effects: a squad, a tank, a carrier with a rider on top,
// a mortar, on the fire fixture's seeded 30 x 30 map.
#pragma once

#include "combat/bombardment.h"
#include "combat/fire_smoke.h"
#include "combat/indirect_fire.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "tests/combat/fire_fixture.h"

constexpr int SQUAD_CLASS = 1, MORTAR_CLASS = 5, TANK_CLASS = 13, CARRIER_CLASS = 24;
constexpr int TANK_GUN = 1, MORTAR_120 = 2, RIFLE = 3, AT_GUN = 4;

inline UnitRec& PlaceSquad(int unit, int x, int y, int side, int men = 10) {
    UnitRec& u = PlaceFireUnit(unit, x, y, side, SQUAD_CLASS, men);
    u.size = 2;
    return u;
}

inline UnitRec& PlaceTank(int unit, int x, int y, int side, int cls = TANK_CLASS) {
    UnitRec& u = PlaceFireUnit(unit, x, y, side, cls, 4);
    u.isVehicle = 1;
    u.size = 4;
    u.speed = 10;
    for (auto& row : u.armour) row[AMMO_AP] = row[AMMO_HE] = 8;
    gLoc[unit].turretSprite = 1;
    return u;
}

// A carrier whose rider sits on its outside.
inline void PlaceCarrierWithRider(int carrier, int rider, int x, int y, int side) {
    UnitRec& c = PlaceTank(carrier, x, y, side, CARRIER_CLASS);
    c.sheltersPassengers = 0;
    PlaceSquad(rider, x, y, side);
    c.loadLink = static_cast<int16_t>(rider);
    gUnit[rider].carrier = static_cast<int16_t>(carrier);
}

// A fresh 30 x 30 battle in turn 3 with the fixture's visibility, seeded for one run of a table.
inline void ResetBattle(uint32_t seed) {
    ResetGameTables();
    MakeTestMap(30, 30);
    gScenario.visibility = 30;
    gScenario.year = 80;
    gScenario.turn = 3;
    SeedRandom(seed);
}

class SideEffectsTest : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        MakeWeapon(TANK_GUN, WEAPON_CLASS_3, 8, 15, 30).kill[AMMO_HE] = 20;
        WeaponRec& m = MakeWeapon(MORTAR_120, WEAPON_CLASS_5, 12, 10, 60);
        m.kill[AMMO_HE] = 24;
        m.pen[AMMO_HE] = 2;
        MakeWeapon(RIFLE, WEAPON_CLASS_SMALL_ARMS, 1, 20, 6).kill[AMMO_HE] = 3;
        WeaponRec& at = MakeWeapon(AT_GUN, WEAPON_CLASS_3, 6, 20, 20);
        at.kill[AMMO_HE] = 10;
        at.pen[AMMO_AP] = 30;
        gIndirectFire = 0;
        gBombardmentShot = 0;
        gLastBombardX = gLastBombardY = -1;
        gImpactQueueCount = 0;
        gScenario.turn = 3;
    }
    void TearDown() override {
        gIndirectFire = 0;
        gBombardmentShot = 0;
        FireTest::TearDown();
    }
};
