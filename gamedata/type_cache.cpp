// The unit-type and weapon caches, filled from the resident order-of-battle file. Every read of a
// file goes through LoadOobFile first; an entry is filled only from its own nation's file, so a
// file that cannot be made resident leaves the entry unfilled rather than filled from another.
#include "gamedata/type_cache.h"

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/unit_flag_markers.h"

// Turns entries of an order-of-battle file into cache records and hands out their slot numbers.
// CacheUnitType and CacheWeapon make the nation's file resident, find a slot by key and fill it
// from the tables in gOobBuffer; LoadUnitWeapons stores the weapon slots in the unit. The resident
// buffer is shared, so after a weapon of another nation the unit's own file must be loaded again
// before the next read. RebuildTypeCaches clears both tables and sets the units up anew.
UnitTypeRec gUnitTypeCache[UNIT_TYPE_CACHE_SIZE];
WeaponRec gWeaponCache[WEAPON_CACHE_SIZE];

namespace {

// Steel face of each armour row (front, side, side, rear hull; front, side, side, rear turret;
// top); the HEAT column reads the same face of the HEAT half of the type's armour.
constexpr int kArmourFace[ARMOUR_ROWS] = {0, 1, 1, 2, 3, 4, 4, 5, 6};
// The armour bytes form two halves of seven faces, steel first. Row 3 reads face 2, so its steel
// is armour[2] and its HEAT value armour[9].
constexpr int HEAT_ARMOUR_FIRST = 7;

template <typename Rec> int16_t FindSlot(const Rec* cache, int size, int32_t key) {
    int16_t firstFree = -1;
    for (int i = 0; i < size; ++i) {
        // A match may lie beyond a released slot, so the search runs on past the first gap;
        // stopping there could give one key two entries. Callers tell a hit from a free slot by
        // inUse.
        if (cache[i].inUse) {
            if (cache[i].key == key) return static_cast<int16_t>(i);
        } else if (firstFree < 0) {
            firstFree = static_cast<int16_t>(i);
        }
    }
    return firstFree;
}

void CopyName(char (&to)[16], int offset) {
    std::memcpy(to, &gOobBuffer[offset], OOB_NAME_LENGTH);
    // The terminator needs a place in the 16 bytes, so OOB_NAME_LENGTH must stay below 16.
    to[OOB_NAME_LENGTH] = 0;
}

// The file keeps one table per property, with width bytes for each type: at width 4, element 2 of
// type 3 lies at base + 14.
uint8_t TypeByte(int base, int t, int width = 1, int element = 0) {
    return OobByteAt(base + t * width + element);
}

void FillUnitType(UnitTypeRec& e, int32_t key, int t) {
    e.key = key;
    CopyName(e.name, OOB_TYPE_NAME + t * OOB_NAME_LENGTH);
    e.unitClass = TypeByte(OOB_TYPE_CLASS, t);
    e.icon = OobWordAt(OOB_TYPE_ICON + 2 * t);
    e.size = TypeByte(OOB_TYPE_SIZE, t);
    e.men = TypeByte(OOB_TYPE_MEN, t);
    for (int s = 0; s < OOB_TYPE_SLOTS; ++s) {
        e.weaponIndex[s] = TypeByte(OOB_TYPE_WEAPON, t, 4, s);
        // HE and AP counts alternate within the type's eight bytes, so slot 2 reads bytes 4 and 5.
        e.ammo[s][0] = TypeByte(OOB_TYPE_AMMO, t, 8, 2 * s);
        e.ammo[s][1] = TypeByte(OOB_TYPE_AMMO, t, 8, 2 * s + 1);
        e.slotSound[s] = TypeByte(OOB_TYPE_SLOT_SOUND, t, 4, s);
    }
    e.speed = TypeByte(OOB_TYPE_SPEED, t);
    for (int i = 0; i < OOB_TYPE_ARMOUR; ++i)
        e.armour[i] = TypeByte(OOB_TYPE_ARMOUR_AT, t, OOB_TYPE_ARMOUR, i);
    for (int i = 0; i < OOB_TYPE_ERA; ++i) e.era[i] = TypeByte(OOB_TYPE_ERA_AT, t, OOB_TYPE_ERA, i);
    for (int i = 0; i < OOB_TYPE_SLOPES; ++i)
        e.slope[i] = static_cast<int8_t>(TypeByte(OOB_TYPE_SLOPE, t, OOB_TYPE_SLOPES, i));
    e.radioChance = TypeByte(OOB_TYPE_RARITY, t);
    e.firstYear = TypeByte(OOB_TYPE_FIRST_YEAR, t);
    e.lastYear = TypeByte(OOB_TYPE_LAST_YEAR, t);
    e.cost = OobWordAt(OOB_TYPE_COST + 2 * t);
    e.listByte = TypeByte(OOB_TYPE_NATION, t);
    e.picture = OobWordAt(OOB_TYPE_PICTURE + 2 * t);
    e.vision = TypeByte(OOB_TYPE_VISION, t);
    e.fireControl = TypeByte(OOB_TYPE_FIRE_CONTROL, t);
    e.sabotRounds = TypeByte(OOB_TYPE_SABOT_ROUNDS, t);
    e.heatRounds = TypeByte(OOB_TYPE_HEAT_ROUNDS, t);
    e.rateOfFire = TypeByte(OOB_TYPE_RATE_OF_FIRE, t);
    e.stabiliser = TypeByte(OOB_TYPE_STABILISER, t);
    e.rangeFinder = TypeByte(OOB_TYPE_RANGE_FINDER, t);
    e.ew = TypeByte(OOB_TYPE_EW, t);
    e.carryCapacity = TypeByte(OOB_TYPE_CARRY_CAPACITY, t);
    e.survivability = TypeByte(OOB_TYPE_SURVIVABILITY, t);
    e.carryCost = TypeByte(OOB_TYPE_CARRY_COST, t);
    e.waterSpeed = TypeByte(OOB_TYPE_WATER_SPEED, t);
    e.moveCode = TypeByte(OOB_TYPE_MOVE_CODE, t);
    // Depends on unitClass being filled above. Infantry, support and off-map types get 0
    // dischargers whatever the file holds.
    uint8_t category = gUnitClassCategory[e.unitClass];
    bool noDischargers = category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT ||
                         category == UNIT_CATEGORY_OFFMAP;
    e.smokeDischargers = noDischargers ? 0 : TypeByte(OOB_TYPE_SMOKE_DISCHARGERS, t);
    e.inUse = 1;
    e.firstMonth = TypeByte(OOB_TYPE_FIRST_MONTH, t);
    e.lastMonth = TypeByte(OOB_TYPE_LAST_MONTH, t);
    e.unitSound = TypeByte(OOB_TYPE_UNIT_SOUND, t);
    e.keptA = TypeByte(OOB_TYPE_KEPT_A, t);
    e.keptB = TypeByte(OOB_TYPE_KEPT_B, t);
    e.winterIcon = OobWordAt(OOB_TYPE_WINTER_ICON + 2 * t);
    e.desertIcon = OobWordAt(OOB_TYPE_DESERT_ICON + 2 * t);
}

void FillWeapon(WeaponRec& e, int32_t key, int w) {
    e.key = key;
    CopyName(e.name, OOB_WEAPON_NAME + w * OOB_NAME_LENGTH);
    e.weaponClass = OobByteAt(OOB_WEAPON_CLASS + w);
    e.kept = OobByteAt(OOB_WEAPON_KEPT + w);
    e.sound = OobByteAt(OOB_WEAPON_SOUND + w);
    e.warhead = OobByteAt(OOB_WEAPON_WARHEAD + w);
    e.pen[AMMO_HE] = OobByteAt(OOB_WEAPON_PEN + 2 * w);
    e.pen[AMMO_AP] = OobByteAt(OOB_WEAPON_PEN + 2 * w + 1);
    e.pen[AMMO_SABOT] = OobByteAt(OOB_WEAPON_SABOT_PEN + w);
    e.pen[AMMO_HEAT] = OobByteAt(OOB_WEAPON_HEAT_PEN + w);
    e.kill[AMMO_HE] = OobByteAt(OOB_WEAPON_KILL + 2 * w);
    e.kill[AMMO_AP] = OobByteAt(OOB_WEAPON_KILL + 2 * w + 1);
    // Sabot and HEAT take values read above, so these two lines must stay below the AP kill and
    // warhead reads.
    e.kill[AMMO_SABOT] = e.kill[AMMO_AP];
    e.kill[AMMO_HEAT] = e.warhead;
    e.accuracy = OobByteAt(OOB_WEAPON_ACCURACY + w);
    e.range = OobByteAt(OOB_WEAPON_RANGE + w);
    e.minRange = OobByteAt(OOB_WEAPON_MIN_RANGE + w);
    e.inUse = 1;
}

bool IsUnitIndex(int16_t unit) {
    return unit >= 0 && unit < MAX_UNITS;
}

} // namespace

int32_t MakeOobKey(int nation, int index) {
    // Nation 12 and index 34 give 12034; keys stay distinct as long as the index is below 1000.
    return static_cast<int32_t>(nation) * 1000 + index;
}

int16_t FindUnitTypeSlot(int32_t key) {
    return FindSlot(gUnitTypeCache, UNIT_TYPE_CACHE_SIZE, key);
}

int16_t FindWeaponSlot(int32_t key) {
    return FindSlot(gWeaponCache, WEAPON_CACHE_SIZE, key);
}

int16_t CacheUnitType(int16_t unit, int nation, int index) {
    if (unit >= MAX_UNITS) return -1;
    if (unit >= 0) {
        nation = gUnit[unit].oobNation;
        index = gUnit[unit].oobIndex;
    }
    int16_t slot = -1;
    if (nation >= 0 && index >= 0 && index < OOB_UNIT_TYPES && LoadOobFile(nation)) {
        int32_t key = MakeOobKey(nation, index);
        slot = FindUnitTypeSlot(key);
        if (slot >= 0) {
            // An entry already in use is filled again. The fill must come before LoadUnitWeapons,
            // which may make another nation's file resident; with a negative unit that call
            // returns at once.
            FillUnitType(gUnitTypeCache[slot], key, index);
            LoadUnitWeapons(unit);
        }
    }
    // Written on failure too, so an older index gives way to -1 and UnitTypeOf returns null.
    if (unit >= 0) gUnit[unit].typeCache = slot;
    return slot;
}

int16_t CacheWeapon(int nation, int index) {
    // The file is loaded even for a weapon already cached, so a successful call leaves that
    // nation's file resident.
    if (nation < 0 || index < 0 || index >= OOB_WEAPONS || !LoadOobFile(nation)) return -1;
    int32_t key = MakeOobKey(nation, index);
    int16_t slot = FindWeaponSlot(key);
    if (slot >= 0 && !gWeaponCache[slot].inUse) FillWeapon(gWeaponCache[slot], key, index);
    return slot;
}

void LoadUnitWeapons(int16_t unit) {
    if (!IsUnitIndex(unit) || !gUnit[unit].inUse) return;
    UnitRec& u = gUnit[unit];
    int own = u.oobNation;
    int t = u.oobIndex;
    if (!LoadOobFile(own) || t < 0 || t >= OOB_UNIT_TYPES) {
        // Its own file cannot be read: no slot may keep an index into entries of other weapons.
        for (int s = 0; s < OOB_TYPE_SLOTS; ++s) u.weapon[s] = -1;
        return;
    }
    for (int s = 0; s < OOB_TYPE_SLOTS; ++s) {
        // Reads the resident buffer, which must hold the unit's own file at the start of each
        // pass; the reload in the next branch sees to that.
        uint8_t typeWeapon = OobByteAt(OOB_TYPE_WEAPON + 4 * t + s);
        // A nation above 0 means the slot's weapon is already settled, perhaps from another
        // nation's file. Otherwise the type's weapon is copied into the unit, and a later call
        // finds it here.
        if (u.weaponNation[s] > 0) {
            u.weapon[s] = CacheWeapon(u.weaponNation[s], u.weaponIndex[s]);
            LoadOobFile(own);
        } else if (typeWeapon > 0) {
            u.weapon[s] = CacheWeapon(own, typeWeapon);
            u.weaponNation[s] = static_cast<uint8_t>(own);
            u.weaponIndex[s] = typeWeapon;
        } else {
            u.weapon[s] = -1;
        }
    }
}

void ReleaseUnitTypeSlot(int index) {
    // Clears just the flag: the record's bytes stay until the slot is filled again, and indices
    // held by units are not reset.
    if (index >= 0 && index < UNIT_TYPE_CACHE_SIZE) gUnitTypeCache[index].inUse = 0;
}

void ReleaseWeaponSlot(int index) {
    if (index >= 0 && index < WEAPON_CACHE_SIZE) gWeaponCache[index].inUse = 0;
}

void CopyUnitArmour(int16_t unit) {
    const UnitTypeRec* type = UnitTypeOf(unit);
    if (!type) return;
    UnitRec& u = gUnit[unit];
    for (int r = 0; r < ARMOUR_ROWS; ++r) {
        int face = kArmourFace[r];
        uint8_t steel = type->armour[face];
        for (int c = 0; c < AMMO_KINDS; ++c) {
            uint8_t value = c == AMMO_HEAT ? type->armour[HEAT_ARMOUR_FIRST + face] : steel;
            // A face with steel but a HEAT value of 0 uses the steel: 8 and 0 give 8 in the HEAT
            // column too.
            u.armour[r][c] = value == 0 && steel > 0 ? steel : value;
        }
        u.era[r] = type->era[face];
    }
}

void RebuildTypeCaches(int flag) {
    CountSideUnits(0);
    std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        if (!gUnit[i].inUse) continue;
        // The old number belongs to the cleared table, so it is dropped before the unit is set up
        // again.
        gUnit[i].typeCache = -1;
        InitUnitFromType(i, 0, flag);
    }
    PlaceUnitFlagMarkers();
}

const UnitTypeRec* UnitTypeOf(int16_t unit) {
    if (!IsUnitIndex(unit)) return nullptr;
    int16_t tc = gUnit[unit].typeCache;
    // Tests the range and not inUse, so a released entry can still be returned.
    return tc >= 0 && tc < UNIT_TYPE_CACHE_SIZE ? &gUnitTypeCache[tc] : nullptr;
}

const WeaponRec* WeaponAt(int16_t index) {
    return index >= 0 && index < WEAPON_CACHE_SIZE ? &gWeaponCache[index] : nullptr;
}
