// Speed of the artillery and air rules on the largest map with 2 x 300 units, waits and animation
// off: a bombardment phase of 20 batteries firing 6 volleys of 6 shells, and a dive attack flown
// across the map while 300 enemies watch it at every spotting update. Every iteration starts from
// the same battle (what the last one destroyed put back, the random source seeded again), and the
// preferences, who plays and the weapon cache go back to a fresh process's at the end.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "bench/bench_state.h"
#include "combat/air_strikes.h"
#include "combat/bombardment_phase.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);
constexpr int kUnits = 600, kBatteries = 20;

void ArtilleryMap() {
    (void)kHeadless;
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    SeedRandom(23);
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gUnit, 0, sizeof gUnit);
    std::memset(gLosList, 0, sizeof gLosList);
    std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
    for (const PrefKeyRec& key : kPrefKeys) gPref[key.word] = ApplyPrefRule(key, key.defaultValue);
    gPref[PREF_ANIMATION] = 0;
    gWaitsEnabled = 0;
    gUnitCount = kUnits;
    gScenario.visibility = 20;
    gScenario.turn = 3;
    gScenario.year = 44;
    gControlMode = CONTROL_BOTH_HUMAN;
    gWeaponCache[1].weaponClass = 3;
    gWeaponCache[1].warhead = 8;
    gWeaponCache[1].range = 200;
    gWeaponCache[1].kill[AMMO_HE] = 12;
    gWeaponCache[1].inUse = 1;
    for (int u = 0; u < kUnits; ++u) {
        UnitRec& r = gUnit[u];
        r.inUse = 1;
        r.side = static_cast<uint8_t>(u % 2);
        r.unitClass = 1;
        r.men = 10;
        r.size = 1;
        r.experience = r.morale = 70;
        r.carrier = r.loadLink = r.target = r.formation = r.leader = r.missionCaller = -1;
        for (int s = 0; s < 4; ++s) r.weapon[s] = -1;
        gLoc[u].x = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_X - 2));
        gLoc[u].y = static_cast<int16_t>(1 + RandomBelow(MAP_MAX_Y - 2));
        gLoc[u].side = r.side;
        gLoc[u].hidden = 1;
        gLoc[u].turretSprite = -1;
    }
}

void ArmBatteries() {
    for (int u = 0; u < 2 * kBatteries; u += 2) {
        UnitRec& r = gUnit[u];
        r.unitClass = 10;
        r.offMap = r.offBoard = r.offMapSupport = 1;
        r.weapon[0] = 1;
        r.slotPresent[0] = 1;
        r.ammo[0][AMMO_HE] = 200;
        r.rateOfFire = 6;
        r.target = TARGET_BOMBARD;
        r.missionX = static_cast<uint8_t>(40 + u);
        r.missionY = 100;
        r.missionDelay = 0;
        r.rangingShots = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// What ArtilleryMap set that is not a saved table, back as a fresh process has it.
void ForgetArtilleryMap() {
    std::memset(gPref, 0, sizeof gPref);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    gControlMode = 0;
    gUnitCount = 0;
    gWaitsEnabled = 1;
}

void BM_BombardmentPhase(benchmark::State& state) {
    ArtilleryMap();
    const GameStateCopy start;
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore();
        SeedRandom(23);
        ArmBatteries();
        state.ResumeTiming();
        RunBombardmentPhase(0);
    }
    ForgetArtilleryMap();
}
BENCHMARK(BM_BombardmentPhase)->Unit(benchmark::kMillisecond);

void ReadyFighter() {
    UnitRec& r = gUnit[0];
    r.unitClass = 44;
    r.airborne = 1;
    r.moveClass = MOVE_AIR;
    r.offMap = r.offBoard = r.offMapSupport = 1;
    r.status = UNIT_STATUS_READY;
    r.damage = 0;
    r.speed = 30;
    r.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] = 3;
    r.weapon[0] = 1;
    r.slotPresent[0] = 1;
    r.ammo[0][AMMO_HE] = 4;
    r.airEntry = 6;
    r.airExit = 2;
    r.target = TARGET_BOMBARD;
    r.missionX = 150;
    r.missionY = 100;
    gLoc[0].x = gLoc[0].y = -1;
}

void BM_DiveAttackAcrossTheMap(benchmark::State& state) {
    ArtilleryMap();
    const GameStateCopy start;
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore();
        SeedRandom(23);
        ReadyFighter();
        state.ResumeTiming();
        FlyDiveAttack(0);
    }
    ForgetArtilleryMap();
}
BENCHMARK(BM_DiveAttackAcrossTheMap)->Unit(benchmark::kMillisecond);

} // namespace
