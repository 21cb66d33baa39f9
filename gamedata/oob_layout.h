// Byte layout of an order-of-battle file "game data/oobs/obat%.3d.obf": a structure of arrays for
// 250 weapons, 1000 unit types and 1000 formation templates. The game reads it (oob_file,
// type_cache, the purchase screens) and the data kit's compiler writes it, both from these offsets.
// Bytes unless marked; i16 values are little-endian; names are 15 characters, NUL-padded.
#pragma once

#include <cstdint>

constexpr int OOB_WEAPONS = 250;
constexpr int OOB_UNIT_TYPES = 1000;
constexpr int OOB_TEMPLATES = 1000;
constexpr int OOB_NAME_LENGTH = 15;
constexpr int OOB_TITLE_LENGTH = 80;
constexpr int OOB_TYPE_SLOTS = 4;   // weapon slots of a unit type
constexpr int OOB_TYPE_ARMOUR = 14; // steel front, side, rear hull, front, side, rear turret,
                                    // top; then the same seven for HEAT
constexpr int OOB_TYPE_ERA = 7;     // reactive armour per steel face
constexpr int OOB_TYPE_SLOPES = 6;  // i8 per face (no top)
constexpr int OOB_TEMPLATE_ENTRIES = 10;

// Sizes: the weapon and unit-type arrays, the reserved gap (written zero, kept as read) and the
// formation templates. A file shorter than OOB_MIN_FILE_BYTES is damaged.
constexpr int OOB_MIN_FILE_BYTES = 105080;
constexpr int OOB_RESERVED_BYTES = 26000;
constexpr int OOB_FILE_BYTES = 175080;

// File title.
constexpr int OOB_TITLE = 0; // char[80]

// Weapons, w = 0..249.
constexpr int OOB_WEAPON_NAME = 80;      // char[250][15]
constexpr int OOB_WEAPON_CLASS = 3830;   // WEAPON_CLASS_* 1..26
constexpr int OOB_WEAPON_KEPT = 4080;    // kept in the cache, read by no rule
constexpr int OOB_WEAPON_SOUND = 4330;   // shot sound, 0 = by class and warhead
constexpr int OOB_WEAPON_WARHEAD = 4580; // warhead size
constexpr int OOB_WEAPON_PEN = 4830;     // [250][2] HE, AP (AP 222 = HEAT rounds)
constexpr int OOB_WEAPON_KILL = 5330;    // [250][2] HE, AP
constexpr int OOB_WEAPON_ACCURACY = 5830;
constexpr int OOB_WEAPON_RANGE = 6080; // hexes, above 199 unlimited
constexpr int OOB_WEAPON_MIN_RANGE = 6330;
constexpr int OOB_WEAPON_SABOT_PEN = 6580;
constexpr int OOB_WEAPON_HEAT_PEN = 6830;
constexpr int OOB_WEAPON_EXTRA = 7080; // [250][12], read by no rule
constexpr int OOB_WEAPON_EXTRA_BYTES = 12;

// Unit types, t = 0..999.
constexpr int16_t OOB_TYPE_CREW =
    249;                              // the type of a crew that left its vehicle (UnitRec.oobIndex)
constexpr int OOB_TYPE_NAME = 10080;  // char[1000][15]
constexpr int OOB_TYPE_CLASS = 25080; // unit class 0..255
constexpr int OOB_TYPE_KEPT_A = 26080; // kept in the cache, read by no rule
constexpr int OOB_TYPE_SIZE = 27080;   // 1..6
constexpr int OOB_TYPE_MEN = 28080;
constexpr int OOB_TYPE_WEAPON = 29080; // [1000][4] weapon index per slot, 0 none
constexpr int OOB_TYPE_AMMO = 33080;   // [1000][4][2] HE, AP rounds per slot
constexpr int OOB_TYPE_SPEED = 41080;
constexpr int OOB_TYPE_ARMOUR_AT = 42080;  // [1000][14]
constexpr int OOB_TYPE_ERA_AT = 56080;     // [1000][7], above 10 advanced (value - 10 blocks)
constexpr int OOB_TYPE_SLOPE = 63080;      // i8 [1000][6]
constexpr int OOB_TYPE_RARITY = 69080;     // units digit rarity code, the rest radio chance %
constexpr int OOB_TYPE_FIRST_YEAR = 70080; // from 1900
constexpr int OOB_TYPE_LAST_YEAR = 71080;
constexpr int OOB_TYPE_COST = 72080;    // i16, above 999 never offered
constexpr int OOB_TYPE_NATION = 74080;  // nationality code read by the purchase lists
constexpr int OOB_TYPE_PICTURE = 75080; // i16
constexpr int OOB_TYPE_VISION = 77080;
constexpr int OOB_TYPE_FIRE_CONTROL = 78080;
constexpr int OOB_TYPE_SABOT_ROUNDS = 79080; // of slot 0
constexpr int OOB_TYPE_HEAT_ROUNDS = 80080;  // of slot 0
constexpr int OOB_TYPE_RATE_OF_FIRE = 81080;
constexpr int OOB_TYPE_STABILISER = 82080;
constexpr int OOB_TYPE_RANGE_FINDER = 83080;
constexpr int OOB_TYPE_EW = 84080;
constexpr int OOB_TYPE_CARRY_CAPACITY = 85080;
constexpr int OOB_TYPE_SURVIVABILITY = 86080;
constexpr int OOB_TYPE_CARRY_COST = 87080;
constexpr int OOB_TYPE_ICON = 88080;        // i16
constexpr int OOB_TYPE_WATER_SPEED = 90080; // 0 = not amphibious
constexpr int OOB_TYPE_MOVE_CODE = 91080;   // 0 class default, 8 = 8, v = movement class v - 1
constexpr int OOB_TYPE_SMOKE_DISCHARGERS = 92080;
constexpr int OOB_TYPE_FIRST_MONTH = 93080; // 1..12
constexpr int OOB_TYPE_LAST_MONTH = 94080;
constexpr int OOB_TYPE_UNIT_SOUND = 95080;   // 0 = by class
constexpr int OOB_TYPE_SLOT_SOUND = 96080;   // [1000][4]
constexpr int OOB_TYPE_KEPT_B = 100080;      // kept in the cache, read by no rule
constexpr int OOB_TYPE_WINTER_ICON = 101080; // i16, 0 none
constexpr int OOB_TYPE_DESERT_ICON = 103080; // i16, 0 none

// Reserved.
constexpr int OOB_RESERVED = 105080;

// Formation templates, f = 0..999 (0 and entries of 0 or less mean none).
constexpr int OOB_TEMPLATE_NAME = 131080; // char[1000][15]
constexpr int OOB_TEMPLATE_NATION = 146080;
constexpr int OOB_TEMPLATE_FIRST_YEAR = 147080;
constexpr int OOB_TEMPLATE_LAST_YEAR = 148080;
constexpr int OOB_TEMPLATE_GROUP = 149080; // purchase class group
constexpr int OOB_TEMPLATE_TYPE = 150080;  // 0..5
constexpr int OOB_TEMPLATE_ENTRY = 151080; // i16 [1000][10]: type, 1000 + sub-template
constexpr int OOB_TEMPLATE_FIRST_MONTH = 171080;
constexpr int OOB_TEMPLATE_LAST_MONTH = 172080;
constexpr int OOB_TEMPLATE_EXP_MOD = 173080;    // i8
constexpr int OOB_TEMPLATE_MORALE_MOD = 174080; // i8

// The rarity byte (OOB_TYPE_RARITY) holds two values: its units digit is the rarity code (1 rare,
// 2 common, 3 only where a template names the type), the rest the radio chance in percent.
constexpr int OobRarityCode(uint8_t rarityByte) {
    return rarityByte % 10;
}
constexpr int OobRadioChance(uint8_t rarityByte) {
    return rarityByte - rarityByte % 10;
}

// Offset of element i of an array of elements of elementBytes bytes starting at base.
constexpr int OobOffset(int base, int i, int elementBytes = 1) {
    return base + i * elementBytes;
}

static_assert(OOB_WEAPON_NAME + OOB_WEAPONS * OOB_NAME_LENGTH == OOB_WEAPON_CLASS);
static_assert(OOB_WEAPON_EXTRA + OOB_WEAPONS * OOB_WEAPON_EXTRA_BYTES == OOB_TYPE_NAME);
static_assert(OOB_TYPE_NAME + OOB_UNIT_TYPES * OOB_NAME_LENGTH == OOB_TYPE_CLASS);
static_assert(OOB_TYPE_ARMOUR_AT + OOB_UNIT_TYPES * OOB_TYPE_ARMOUR == OOB_TYPE_ERA_AT);
static_assert(OOB_TYPE_SLOPE + OOB_UNIT_TYPES * OOB_TYPE_SLOPES == OOB_TYPE_RARITY);
static_assert(OOB_TYPE_DESERT_ICON + OOB_UNIT_TYPES * 2 == OOB_MIN_FILE_BYTES);
static_assert(OOB_RESERVED + OOB_RESERVED_BYTES == OOB_TEMPLATE_NAME);
static_assert(OOB_TEMPLATE_ENTRY + OOB_TEMPLATES * OOB_TEMPLATE_ENTRIES * 2 ==
              OOB_TEMPLATE_FIRST_MONTH);
static_assert(OOB_TEMPLATE_MORALE_MOD + OOB_TEMPLATES == OOB_FILE_BYTES);
