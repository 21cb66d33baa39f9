// The unit-type and weapon caches: copies of the order-of-battle entries that live units use,
// keyed by nation x 1000 + index so that units of several nations share them. A unit keeps its
// entries' indices (UnitRec.typeCache, UnitRec.weapon); the caches are rebuilt from the units
// after a load and are never saved.
#pragma once

#include <cstdint>

#include "gamedata/unit_rec.h"

constexpr int UNIT_TYPE_CACHE_SIZE = 300;
constexpr int WEAPON_CACHE_SIZE = 500;

// Weapon classes the unit set-up tests (WeaponRec.weaponClass).
constexpr uint8_t WEAPON_CLASS_ATGM = 13;
constexpr uint8_t WEAPON_CLASS_MINELETS = 15;
constexpr uint8_t WEAPON_CLASS_TA_ATGM = 20; // top attack
constexpr uint8_t WEAPON_CLASS_DC_ATGM = 21;

constexpr uint8_t AP_PEN_IS_HEAT = 222; // WeaponRec.pen[AMMO_AP]: the AP rounds act as HEAT

#pragma pack(push, 1)

struct UnitTypeRec {
    int32_t key;       // nation x 1000 + type index
    char name[16];     // NUL-terminated
    uint8_t unitClass; // alias class
    int16_t icon;
    uint8_t size;
    uint8_t men;
    uint8_t weaponIndex[4]; // in the type's own file, 0 none
    uint8_t ammo[4][2];     // HE, AP rounds per slot
    uint8_t speed;
    uint8_t armour[14]; // steel front, side, rear hull, front, side, rear turret, top; then HEAT
    uint8_t era[7];
    int8_t slope[6];
    uint8_t radioChance; // the file's rarity byte: OobRadioChance gives the chance
    uint8_t firstYear;
    uint8_t lastYear;
    int16_t cost;
    uint8_t listByte; // nationality code of the purchase lists
    int16_t picture;
    uint8_t vision;
    uint8_t fireControl;
    uint8_t sabotRounds; // of slot 0
    uint8_t heatRounds;  // of slot 0
    uint8_t rateOfFire;
    uint8_t stabiliser;
    uint8_t rangeFinder;
    uint8_t ew;
    uint8_t carryCapacity;
    uint8_t survivability;
    uint8_t carryCost;
    uint8_t waterSpeed;
    uint8_t moveCode;
    uint8_t smokeDischargers; // 0 for class categories 4, 5 and 7
    uint8_t inUse;
    uint8_t firstMonth;
    uint8_t lastMonth;
    uint8_t unitSound;
    uint8_t slotSound[4];
    uint8_t keptA; // file bytes no rule reads, kept as read
    uint8_t keptB;
    int16_t winterIcon;
    int16_t desertIcon;
};

struct WeaponRec {
    int32_t key; // nation x 1000 + weapon index
    char name[16];
    uint8_t weaponClass; // WEAPON_CLASS_*
    uint8_t kept;        // a file byte no rule reads
    uint8_t sound;
    uint8_t warhead;
    uint8_t pen[4];  // by AMMO_*
    uint8_t kill[4]; // HE, AP, SABOT = AP kill, HEAT = warhead
    uint8_t accuracy;
    uint8_t range; // hexes, above 199 unlimited
    uint8_t minRange;
    uint8_t inUse;
};

#pragma pack(pop)

static_assert(sizeof(UnitTypeRec) == 101);
KORVAN_AT(UnitTypeRec, name, 4);
KORVAN_AT(UnitTypeRec, unitClass, 20);
KORVAN_AT(UnitTypeRec, icon, 21);
KORVAN_AT(UnitTypeRec, weaponIndex, 25);
KORVAN_AT(UnitTypeRec, ammo, 29);
KORVAN_AT(UnitTypeRec, speed, 37);
KORVAN_AT(UnitTypeRec, armour, 38);
KORVAN_AT(UnitTypeRec, era, 52);
KORVAN_AT(UnitTypeRec, slope, 59);
KORVAN_AT(UnitTypeRec, radioChance, 65);
KORVAN_AT(UnitTypeRec, cost, 68);
KORVAN_AT(UnitTypeRec, listByte, 70);
KORVAN_AT(UnitTypeRec, picture, 71);
KORVAN_AT(UnitTypeRec, vision, 73);
KORVAN_AT(UnitTypeRec, waterSpeed, 84);
KORVAN_AT(UnitTypeRec, smokeDischargers, 86);
KORVAN_AT(UnitTypeRec, inUse, 87);
KORVAN_AT(UnitTypeRec, firstMonth, 88);
KORVAN_AT(UnitTypeRec, unitSound, 90);
KORVAN_AT(UnitTypeRec, slotSound, 91);
KORVAN_AT(UnitTypeRec, keptA, 95);
KORVAN_AT(UnitTypeRec, keptB, 96);
KORVAN_AT(UnitTypeRec, winterIcon, 97);
KORVAN_AT(UnitTypeRec, desertIcon, 99);

static_assert(sizeof(WeaponRec) == 36);
KORVAN_AT(WeaponRec, name, 4);
KORVAN_AT(WeaponRec, weaponClass, 20);
KORVAN_AT(WeaponRec, sound, 22);
KORVAN_AT(WeaponRec, warhead, 23);
KORVAN_AT(WeaponRec, pen, 24);
KORVAN_AT(WeaponRec, kill, 28);
KORVAN_AT(WeaponRec, accuracy, 32);
KORVAN_AT(WeaponRec, range, 33);
KORVAN_AT(WeaponRec, minRange, 34);
KORVAN_AT(WeaponRec, inUse, 35);

extern UnitTypeRec gUnitTypeCache[UNIT_TYPE_CACHE_SIZE];
extern WeaponRec gWeaponCache[WEAPON_CACHE_SIZE];

int32_t MakeOobKey(int nation, int index);
// The first in-use entry holding the key, else the lowest free entry, else -1 (cache full).
int16_t FindUnitTypeSlot(int32_t key);
int16_t FindWeaponSlot(int32_t key);
// Fills the type's cache entry from its file (unit >= 0: nation and index from the unit, whose
// typeCache and weapons are then set). The entry index, -1 when the cache is full or the type
// cannot be read.
int16_t CacheUnitType(int16_t unit, int nation, int index);
// The weapon's cache entry (filled from its file when it is new), -1 when full or unreadable.
int16_t CacheWeapon(int nation, int index);
// Puts a unit's four weapons into the weapon cache; its own file is resident afterwards.
void LoadUnitWeapons(int16_t unit);
void ReleaseUnitTypeSlot(int index);
void ReleaseWeaponSlot(int index);
// The unit's armour table and reactive armour from its type entry.
void CopyUnitArmour(int16_t unit);
// Empties both caches and fills them again from the in-use units.
void RebuildTypeCaches(int flag);

// The unit's type entry and a weapon entry, null when the index is out of range.
const UnitTypeRec* UnitTypeOf(int16_t unit);
const WeaponRec* WeaponAt(int16_t index);
