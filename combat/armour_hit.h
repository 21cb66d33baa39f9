// What one hit does to an armoured or hard unit: where it strikes, the armour it meets at that
// angle, the penetration rolled, and the outcome (no effect, crew losses, weapons out,
// immobilised, knocked out). The hard-target shot calls it with its hit roll; bursts, charges and
// blasts with -1. Also the penetration rolls that the choice of ammunition uses.
#pragma once

#include <cstdint>

#include "gamedata/type_cache.h"

constexpr int16_t HIT_FRONT_HULL = 0;
constexpr int16_t HIT_SIDE_HULL = 1;
constexpr int16_t HIT_REAR_HULL = 2;
constexpr int16_t HIT_FRONT_TURRET = 3;
constexpr int16_t HIT_SIDE_TURRET = 4;
constexpr int16_t HIT_REAR_TURRET = 5;
constexpr int16_t HIT_TOP = 6;
constexpr int16_t HIT_NON_PENETRATING = 7;
constexpr int16_t RANGE_FROM_ABOVE = 99; // bursts, bombardment and blasts

extern uint8_t gBurstNearMiss; // 1 while a burst's near miss is resolved
extern int16_t gShotRange;     // range of the shot in hand, 99 from the air
// Hit location and armour row of each hit slot (level x 5 + aspect).
extern const int16_t gHitSlotLocation[15];
extern const int16_t gHitSlotArmourRow[15];

// Does nothing; the aspect rules call it when no side of the target takes the hit.
void EmptyArmourHook();

void ResolveArmourHit(int16_t target, int16_t weapon, int16_t range, int16_t ammo, int16_t firer,
                      int16_t hitRoll);
// The armour hit of an explosion's blast, with the built-in blast weapon (class 6, warhead 8, HE
// penetration 3, HE kill 48).
void ResolveBlastArmourHit(int16_t target, int16_t source);
int16_t RollPenetration(int16_t weapon, int16_t range, int16_t ammo);
int16_t GetExpectedPenetration(int16_t weapon, int16_t range, int16_t ammo);
// As RollPenetration but for HE of weapon class 11 (an aircraft's cannon or bombs close in).
int16_t RollPenetrationForHit(int16_t weapon, int16_t range, int16_t ammo);
// The same on a weapon record of its own (the blast's).
int16_t RollPenetrationOf(const WeaponRec& w, int16_t range, int16_t ammo);
int16_t GetExpectedPenetrationOf(const WeaponRec& w, int16_t range, int16_t ammo);
int16_t RollPenetrationForHitOf(const WeaponRec& w, int16_t range, int16_t ammo);
