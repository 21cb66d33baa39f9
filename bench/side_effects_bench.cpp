// Speed of the fire's side effects on the largest map with 2 x 300 units: a burst that reaches
// none of them (the common case of every shot), and a 9-shell area-fire order of a mortar with the
// waits and the animation off.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "combat/bombardment.h"
#include "combat/fire_order.h"
#include "combat/indirect_fire.h"
#include "combat/resolve_burst_at_hex.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);
constexpr int kUnits = 600;
constexpr int16_t kGun = 1, kMortar = 2;

void BattleOf600() {
    (void)kHeadless;
    gMaxX = MAP_MAX_X;
    gMaxY = MAP_MAX_Y;
    SeedRandom(23);
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gUnit, 0, sizeof gUnit);
    for (MapObjectRec& o : gLoc) o.x = o.y = -1;
    gUnitCount = kUnits;
    gScenario.visibility = 20;
    gScenario.turn = 3;
    for (const PrefKeyRec& key : kPrefKeys) gPref[key.word] = ApplyPrefRule(key, key.defaultValue);
    gPref[PREF_ANIMATION] = 0;
    gPref[PREF_ANIM_LEVEL] = 0;
    gWaitsEnabled = 0;
    for (int u = 0; u < kUnits; ++u) {
        UnitRec& r = gUnit[u];
        r.inUse = 1;
        r.side = static_cast<uint8_t>(u % 2);
        r.unitClass = u % 3 ? 1 : 13;
        r.men = 10;
        r.size = 2;
        r.morale = r.experience = 70;
        r.carrier = r.loadLink = r.target = r.leader = r.formation = -1;
        for (int s = 0; s < 4; ++s) r.weapon[s] = -1;
        // Side 0 in the west, side 1 in the east, none within reach of the bursts below.
        gLoc[u].x = static_cast<int16_t>((u % 2 ? 110 : 10) + (u / 2) % 40);
        gLoc[u].y = static_cast<int16_t>(10 + (u / 80) * 20 + u % 7);
    }
    WeaponRec& gun = gWeaponCache[kGun];
    std::memset(&gun, 0, sizeof gun);
    gun.weaponClass = 3;
    gun.warhead = 8;
    gun.kill[AMMO_HE] = 20;
    gun.range = 30;
    gun.inUse = 1;
    WeaponRec& mortar = gWeaponCache[kMortar];
    mortar = gun;
    mortar.weaponClass = 5;
    mortar.warhead = 12;
    mortar.range = 60;
}

void BM_BurstReachingNobody(benchmark::State& state) {
    BattleOf600();
    gUnit[0].weapon[0] = kGun;
    for (auto _ : state) ResolveBurstAtHex(80, 100, -1, 0, kGun, AMMO_HE);
    benchmark::DoNotOptimize(gUnit[1].suppression);
}
BENCHMARK(BM_BurstReachingNobody)->Unit(benchmark::kMicrosecond);

void BM_AreaFireNineShells(benchmark::State& state) {
    BattleOf600();
    UnitRec& m = gUnit[0];
    m.unitClass = 5;
    m.weapon[0] = kMortar;
    m.slotPresent[0] = 1;
    m.target = TARGET_HEX;
    for (auto _ : state) {
        m.ammo[0][AMMO_HE] = 50;
        m.rangingShots = 0;
        m.missionX = 80;
        m.missionY = 100;
        gAreaFireOrder = 1;
        gFireDone = 0;
        for (int shell = 0; shell < 9; ++shell) {
            gSlotRoundSpent = 0;
            ResolveBombardmentMission(0, 0, 80, 100);
        }
        gAreaFireOrder = 0;
    }
    benchmark::DoNotOptimize(gLastBombardX);
}
BENCHMARK(BM_AreaFireNineShells)->Unit(benchmark::kMicrosecond);

} // namespace
