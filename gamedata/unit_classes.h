// The 256 built-in unit classes: display name, category, turret flag and default movement type,
// read directly by class number (UnitRec.unitClass) by nearly every rule; and the two class
// predicates that combat and the map rules share. Program data, never saved or changed.
#pragma once

#include <array>
#include <cstdint>

constexpr int UNIT_CLASS_COUNT = 256;

// gUnitClassCategory
constexpr uint8_t UNIT_CATEGORY_NONE = 0;
constexpr uint8_t UNIT_CATEGORY_ARMOUR = 1;
constexpr uint8_t UNIT_CATEGORY_CARRIER = 2;
constexpr uint8_t UNIT_CATEGORY_GUN = 3;
constexpr uint8_t UNIT_CATEGORY_INFANTRY = 4;
constexpr uint8_t UNIT_CATEGORY_SUPPORT = 5;
constexpr uint8_t UNIT_CATEGORY_SOFT = 6;
constexpr uint8_t UNIT_CATEGORY_OFFMAP = 7;

// Class numbers other modules name.
constexpr uint8_t UNIT_CLASS_FORTIFICATIONS = 0;
constexpr uint8_t UNIT_CLASS_MOTORISED_INF_SECTION = 148;

extern const std::array<const char*, UNIT_CLASS_COUNT> gUnitClassName;
extern const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassCategory; // UNIT_CATEGORY_*
extern const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassTurreted; // 1 = has a turret
extern const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassMoveType; // MOVE_*
// Display names of the movement types MOVE_FOOT .. MOVE_AIR (type 8 has none).
extern const std::array<const char*, 8> gMoveTypeName;

// True when shots at the target (a unit 0..999 or a pseudo target above 1000) are resolved as
// shots at a soft target rather than at armour.
bool IsSoftTarget(int16_t target);
// True for the 12 engineer classes (the engineer tanks among them).
bool IsEngineerClass(int16_t unit);
// The same test on a class number.
bool IsEngineerClassNumber(uint8_t unitClass);
