// The weapon classes (WeaponRec.weaponClass, 1..26) that the fire rules name, and the tests on
// them that several rules share.
#pragma once

#include <cstdint>

#include "gamedata/type_cache.h"

constexpr uint8_t WEAPON_CLASS_SMALL_ARMS = 1;
constexpr uint8_t WEAPON_CLASS_2 = 2;
constexpr uint8_t WEAPON_CLASS_3 = 3;
constexpr uint8_t WEAPON_CLASS_AAA = 4;
constexpr uint8_t WEAPON_CLASS_5 = 5;
constexpr uint8_t WEAPON_CLASS_8 = 8; // flame
constexpr uint8_t WEAPON_CLASS_9 = 9; // flame
constexpr uint8_t WEAPON_CLASS_11 = 11;
constexpr uint8_t WEAPON_CLASS_SAM = 12;
constexpr uint8_t WEAPON_CLASS_BOMBLETS = 14;
constexpr uint8_t WEAPON_CLASS_ARM = 16;
constexpr uint8_t WEAPON_CLASS_PGM = 17;
constexpr uint8_t WEAPON_CLASS_18 = 18;
constexpr uint8_t WEAPON_CLASS_AUTOCANNON = 19;
constexpr uint8_t WEAPON_CLASS_DC_HEAT = 22;
constexpr uint8_t WEAPON_CLASS_TA_HEAT = 23;
constexpr uint8_t WEAPON_CLASS_KRV_LAW = 24;
constexpr uint8_t WEAPON_CLASS_EXPLOSIVES = 25;
constexpr uint8_t WEAPON_CLASS_HESH = 26;

// ATGM, TA-ATGM, DC-ATGM.
inline bool IsAtgmWeaponClass(uint8_t c) {
    return c == WEAPON_CLASS_ATGM || c == WEAPON_CLASS_TA_ATGM || c == WEAPON_CLASS_DC_ATGM;
}
// The guided classes: SAM, ATGM kinds, ARM, PGM.
inline bool IsGuidedWeaponClass(uint8_t c) {
    return c == WEAPON_CLASS_SAM || IsAtgmWeaponClass(c) || c == WEAPON_CLASS_ARM ||
           c == WEAPON_CLASS_PGM;
}
inline bool IsFlameWeaponClass(uint8_t c) {
    return c == WEAPON_CLASS_8 || c == WEAPON_CLASS_9;
}
// A weapon-cache index that names a weapon (negative or 500 up is none).
inline bool IsWeaponIndex(int w) {
    return w >= 0 && w < WEAPON_CACHE_SIZE;
}
