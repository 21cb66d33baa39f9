// A seeded battle for the fire rules: an empty 30 x 30 map, the stored preferences at their
// defaults, waits and the clock reseeds off, and helpers that put weapons in the cache and armed
// units on the map. Every test of the fire code starts from it and leaves the tables empty.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "combat/fire_order.h"
#include "combat/hit_chance.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"

// Stored preferences at their defaults (hit percentages 100, morale and ammunition on).
inline void SetDefaultPreferences() {
    for (const PrefKeyRec& key : kPrefKeys) gPref[key.word] = ApplyPrefRule(key, key.defaultValue);
}

// A weapon in cache entry w.
inline WeaponRec& MakeWeapon(int w, uint8_t weaponClass, uint8_t warhead, uint8_t accuracy,
                             uint8_t range) {
    WeaponRec& r = gWeaponCache[w];
    std::memset(&r, 0, sizeof r);
    r.weaponClass = weaponClass;
    r.warhead = warhead;
    r.accuracy = accuracy;
    r.range = range;
    r.inUse = 1;
    return r;
}

// A Ready unit of the class with no weapons, morale and experience 70, on (x, y).
inline UnitRec& PlaceFireUnit(int unit, int x, int y, int side, int unitClass, int men = 10) {
    PlaceTestUnit(unit, x, y, side, unitClass);
    UnitRec& u = gUnit[unit];
    for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
    u.men = static_cast<uint8_t>(men);
    u.morale = 70;
    u.experience = 70;
    u.rateOfFire = 8;
    u.size = 1;
    u.formation = -1;
    return u;
}

// Arms slot s of the unit with weapon w and HE (and AP) rounds.
inline void ArmSlot(int unit, int s, int w, uint8_t he, uint8_t ap = 0) {
    UnitRec& u = gUnit[unit];
    u.weapon[s] = static_cast<int16_t>(w);
    u.slotPresent[s] = 1;
    u.ammo[s][AMMO_HE] = he;
    u.ammo[s][AMMO_AP] = ap;
}

// The fire order's globals as the program starts.
inline void ResetFireGlobals() {
    gFireDone = 0;
    gCurrentFirer = -1;
    gFirerPanicStop = gAreaFireOrder = gLaunchReaction = gChosenWeaponSlot = gSlotRoundSpent = 0;
    gShotAmmoKind = AMMO_HE;
    gHitChanceDisplay = 0;
}

// Collects the text drawn anywhere (lines joined by newlines) into *out; nullptr stops it.
inline std::string* gCapturedCombatText = nullptr;
inline void CaptureTextHook(VfxPane, int, int, const uint8_t*, const char* text) {
    if (gCapturedCombatText && text) *gCapturedCombatText += std::string(text) + "\n";
}
inline void CaptureCombatText(std::string* out) {
    gCapturedCombatText = out;
    SetTextDrawHook(out ? CaptureTextHook : nullptr);
}

class FireTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap(30, 30);
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        SetDefaultPreferences();
        gScenario.visibility = 30;
        gScenario.year = 80;
        gWaitsEnabled = 0;
        gRandomClockReseedEnabled = 0;
        SeedRandom(11);
        ResetFireGlobals();
    }
    void TearDown() override {
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        std::memset(gPref, 0, sizeof gPref);
        gWaitsEnabled = 1;
        CaptureCombatText(nullptr);
        ResetFireGlobals();
        ResetGameTables();
    }
};
