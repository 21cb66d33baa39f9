// Speed of the computer's target survey: GetBestHitChance of each of 300 armed units against each
// of 300 enemies (90 000 pairs) on a large map, with tank guns, autocannon and rifles. Target:
// under 100 ms for the whole survey.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "combat/best_hit_chance.h"
#include "combat/hit_chance.h"
#include "combat/weapon_classes.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "shell/random.h"

namespace {

// Runs during static initialisation, before main; the final 0 keeps a KORVAN_BACKEND value already
// set in the environment.
const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);
constexpr int kSide = 300;

// Clears cache slot w first, so every field not assigned here, such as the AP kill value, stays 0
// whatever the slot held before.
void Weapon(int w, uint8_t weaponClass, uint8_t warhead, uint8_t range, uint8_t he, uint8_t ap) {
    WeaponRec& r = gWeaponCache[w];
    std::memset(&r, 0, sizeof r);
    r.weaponClass = weaponClass;
    r.warhead = warhead;
    r.accuracy = 14;
    r.range = range;
    r.pen[AMMO_HE] = he;
    r.pen[AMMO_AP] = ap;
    r.kill[AMMO_HE] = 6;
    r.inUse = 1;
}

// Builds the same battle on every call: the tables are zeroed, preferences go back to their
// defaults and the seed is fixed before any position is drawn.
void SurveyBattle() {
    (void)kHeadless;
    gMaxX = 120;
    gMaxY = 120;
    SeedRandom(23);
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gUnit, 0, sizeof gUnit);
    std::memset(gLoc, 0, sizeof gLoc);
    for (const PrefKeyRec& key : kPrefKeys) gPref[key.word] = ApplyPrefRule(key, key.defaultValue);
    gScenario.visibility = 40;
    Weapon(1, WEAPON_CLASS_3, 6, 40, 4, 22);
    Weapon(2, WEAPON_CLASS_AUTOCANNON, 2, 20, 2, 6);
    Weapon(3, WEAPON_CLASS_SMALL_ARMS, 1, 8, 1, 0);
    gUnitCount = 2 * kSide;
    for (int u = 0; u < gUnitCount; ++u) {
        UnitRec& r = gUnit[u];
        r.inUse = 1;
        r.side = static_cast<uint8_t>(u / kSide);
        // Kinds repeat every three units, so each side of 300 gets 100 of each. Unit 301, for
        // example, is on side 1 with kind 1, class 24 and weapon 2.
        const int kind = u % 3;
        r.unitClass = kind == 0 ? 13 : kind == 1 ? 24 : 1;
        r.isVehicle = kind < 2;
        r.men = kind < 2 ? 4 : 10;
        r.size = kind < 2 ? 3 : 1;
        r.experience = r.morale = 70;
        r.rateOfFire = 8;
        r.fireControl = 20;
        // After the memset these links would hold 0, which is itself a valid unit index, so they
        // are set to -1 for none.
        r.formation = r.leader = r.loadLink = r.carrier = r.crewLink = r.target = -1;
        for (int s = 0; s < 4; ++s) r.weapon[s] = -1;
        r.weapon[0] = static_cast<int16_t>(kind + 1);
        r.slotPresent[0] = 1;
        r.ammo[0][AMMO_HE] = r.ammo[0][AMMO_AP] = 20;
        for (auto& row : r.armour)
            row[AMMO_AP] = row[AMMO_SABOT] = row[AMMO_HEAT] = kind == 0 ? 20 : kind;
        MapObjectRec& o = gLoc[u];
        o.x = static_cast<int16_t>(10 + RandomBelow(40));
        // Side 0 starts at row 10 and side 1 at row 30, each in a band 20 rows deep, so the sides
        // never share a hex.
        o.y = static_cast<int16_t>(r.side ? 30 + RandomBelow(20) : 10 + RandomBelow(20));
        o.side = r.side;
    }
}

void BM_GetBestHitChanceSurvey(benchmark::State& state) {
    SurveyBattle();
    // Sums over all iterations, which is why the mean below divides by the iteration count as well
    // as the pairs.
    long total = 0;
    for (auto _ : state) {
        for (int16_t u = 0; u < kSide; ++u)
            for (int16_t t = kSide; t < 2 * kSide; ++t) total += GetBestHitChance(u, t);
        benchmark::DoNotOptimize(total);
    }
    state.counters["pairs"] = kSide * kSide;
    // The mean chance shows the survey found targets it can hit.
    state.counters["mean"] = static_cast<double>(total) / (kSide * kSide * state.iterations());
    // Empties the cache so that the three made-up weapons don't reach a later benchmark in the
    // same process.
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
}
BENCHMARK(BM_GetBestHitChanceSurvey)->Unit(benchmark::kMillisecond);

} // namespace
