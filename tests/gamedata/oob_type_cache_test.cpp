// The unit-type and weapon caches: sharing by key, entries of other nations, full caches and
// released entries taken again, weapons from another nation's file, armour from the type, and
// the rebuild from the units.
#include <gtest/gtest.h>

#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/backend/headless.h"
#include "tests/fixtures/game_tables.h"
#include "tests/gamedata/oob_fixture.h"

namespace {

using oob_fixture::OobImage;

// Exercises the two caches that units point into by index, using small order-of-battle files
// written for each test. CacheUnitType takes a unit, or -1 with a nation and type index; it finds
// or fills an entry, brings in the weapons and stores the indices in the unit. Entries are keyed
// by nation * 1000 + index, and an entry stays taken until it is released or the caches are
// rebuilt. Several tests depend on entries being handed out from 0 upwards.
constexpr int US = 12, RUSSIA = 11, FRANCE = 6;

// Both nations have a type 5, so only the nation part of the key keeps the M48 and the IS-3 apart.
// The Russian tank carries no weapon; weapon 7 is there for a unit of another nation to borrow.
class TypeCacheTest : public testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        ResetGameTables();
        oob_fixture::ResetOobState();
        OobImage us;
        us.Type(5, 13, "M48 Patton", 3, 20, 10);
        us.Type(6, 1, "Rifle Squad", 4, 30);
        us.Weapon(3, "90mm M41", 1, 30, 4);
        us.Weapon(4, "M1 Rifle", 2, 8, 1);
        oob_fixture::WriteOob(folder.root, US, us);
        OobImage russia;
        russia.Type(5, 14, "IS-3");
        russia.Weapon(7, "122mm D-25T", 1, 32, 6);
        oob_fixture::WriteOob(folder.root, RUSSIA, russia);
    }

    // An in-use unit of the nation's type index.
    static int16_t MakeUnit(int nation, int index, int side = 0) {
        int16_t u = AllocateTestUnit(side);
        gUnit[u].oobNation = static_cast<uint8_t>(nation);
        gUnit[u].oobIndex = static_cast<int16_t>(index);
        return u;
    }

    TempGameFolder folder{"oob"};
};

TEST_F(TypeCacheTest, UnitsOfOneTypeShareAnEntryAndOtherNationsGetTheirOwn) {
    int16_t a = MakeUnit(US, 5), b = MakeUnit(US, 5), c = MakeUnit(RUSSIA, 5);
    int16_t ea = CacheUnitType(a, -1, -1);
    EXPECT_EQ(CacheUnitType(b, -1, -1), ea);
    int16_t ec = CacheUnitType(c, -1, -1);
    EXPECT_NE(ec, ea);
    EXPECT_EQ(int(gUnit[a].typeCache), ea);
    // The key is 12 * 1000 + 5 = 12005; the Russian type with the same index gets 11005.
    EXPECT_EQ(int(gUnitTypeCache[ea].key), US * 1000 + 5);
    EXPECT_STREQ(gUnitTypeCache[ea].name, "M48 Patton");
    EXPECT_STREQ(gUnitTypeCache[ec].name, "IS-3");
    EXPECT_EQ(int(gUnitTypeCache[ec].unitClass), 14);

    // The weapon of slot 0 came with the type; an empty slot has none.
    const WeaponRec* w = WeaponAt(gUnit[a].weapon[0]);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->name, "90mm M41");
    EXPECT_EQ(int(w->range), 30);
    EXPECT_EQ(int(w->kill[AMMO_HEAT]), 4); // the warhead
    // An empty slot is marked -1, since 0 is a valid cache entry.
    EXPECT_EQ(int(gUnit[a].weapon[1]), -1);
    EXPECT_EQ(int(gUnit[a].weaponNation[0]), US);
    EXPECT_EQ(int(gUnit[a].weaponIndex[0]), 3);
    // The second unit shares the weapon entry as well as the type entry.
    EXPECT_EQ(int(gUnit[b].weapon[0]), gUnit[a].weapon[0]);
}

TEST_F(TypeCacheTest, AWeaponOfAnotherNationComesFromItsFileAndTheOwnFileIsResidentAfter) {
    int16_t u = MakeUnit(US, 5);
    // Set before caching, because the slot's own nation and index decide which file the weapon is
    // read from.
    gUnit[u].weaponNation[1] = RUSSIA;
    gUnit[u].weaponIndex[1] = 7;
    ASSERT_GE(CacheUnitType(u, -1, -1), 0);
    const WeaponRec* w = WeaponAt(gUnit[u].weapon[1]);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->name, "122mm D-25T");
    EXPECT_EQ(int(w->key), RUSSIA * 1000 + 7);
    // Fetching the Russian weapon replaces the resident file for a while. The unit's own file has
    // to be back afterwards, or a caller that goes on reading the buffer would get Russian data.
    EXPECT_EQ(gOobLoaded, US);
}

TEST_F(TypeCacheTest, AFullTypeCacheRefusesTheNextTypeUntilAnEntryIsReleased) {
    OobImage many;
    oob_fixture::WriteOob(folder.root, FRANCE, many);
    // An empty image is enough here: a type with no data still takes an entry, and type t lands in
    // entry t.
    for (int t = 0; t < UNIT_TYPE_CACHE_SIZE; ++t) ASSERT_EQ(CacheUnitType(-1, FRANCE, t), t);
    EXPECT_EQ(CacheUnitType(-1, FRANCE, 5), 5); // a held key is still found
    int16_t u = MakeUnit(US, 5);
    EXPECT_EQ(CacheUnitType(u, -1, -1), -1);
    EXPECT_EQ(int(gUnit[u].typeCache), -1);

    ReleaseUnitTypeSlot(350); // out of range: nothing changes
    ReleaseUnitTypeSlot(-1);
    // Still full, which shows that the two releases out of range freed nothing.
    EXPECT_EQ(CacheUnitType(u, -1, -1), -1);
    ReleaseUnitTypeSlot(42);
    // The freed entry is taken again at its own index; the other entries don't move, so indices
    // held by units stay valid.
    EXPECT_EQ(CacheUnitType(u, -1, -1), 42);
    EXPECT_EQ(int(gUnit[u].typeCache), 42);
}

TEST_F(TypeCacheTest, AFullWeaponCacheGivesTheSlotNoWeapon) {
    OobImage many;
    oob_fixture::WriteOob(folder.root, FRANCE, many);
    oob_fixture::WriteOob(folder.root, 7, many);
    // Two nations' weapons fill the cache exactly, the second nation starting at entry
    // OOB_WEAPONS.
    for (int w = 0; w < OOB_WEAPONS; ++w) ASSERT_EQ(CacheWeapon(FRANCE, w), w);
    for (int w = 0; w < OOB_WEAPONS; ++w) ASSERT_EQ(CacheWeapon(7, w), OOB_WEAPONS + w);
    EXPECT_EQ(CacheWeapon(FRANCE, 9), 9);
    EXPECT_EQ(CacheWeapon(US, 3), -1);
    EXPECT_EQ(CacheWeapon(US, OOB_WEAPONS), -1); // past the weapon arrays
    int16_t u = MakeUnit(US, 5);
    // A full weapon cache doesn't stop the type from loading: the unit gets its type entry, and
    // only the weapon slot is left at -1.
    ASSERT_GE(CacheUnitType(u, -1, -1), 0);
    EXPECT_EQ(int(gUnit[u].weapon[0]), -1);
    ReleaseWeaponSlot(WEAPON_CACHE_SIZE); // out of range: nothing changes
    ReleaseWeaponSlot(17);
    EXPECT_EQ(CacheWeapon(US, 3), 17);
}

// With entry 0 free and the key in entry 1, a search that stopped at the first free entry would
// cache the type twice. The free entry is the answer only for a key that is held nowhere, such as
// type 7.
TEST_F(TypeCacheTest, ALowerFreeEntryDoesNotHideTheEntryHoldingTheKey) {
    EXPECT_EQ(CacheUnitType(-1, US, 6), 0);
    EXPECT_EQ(CacheUnitType(-1, US, 5), 1);
    ReleaseUnitTypeSlot(0);
    EXPECT_EQ(FindUnitTypeSlot(MakeOobKey(US, 5)), 1);
    EXPECT_EQ(FindUnitTypeSlot(MakeOobKey(US, 7)), 0);
}

TEST_F(TypeCacheTest, TypesThatCannotBeReadGiveNoEntry) {
    int16_t missing = MakeUnit(99, 5);
    EXPECT_EQ(CacheUnitType(missing, -1, -1), -1);
    EXPECT_EQ(int(gUnit[missing].typeCache), -1);
    // OOB_UNIT_TYPES is one past the last valid index. The US file exists, so the resident nation
    // still being -1 at the end proves that the index is checked before the file is read.
    int16_t damaged = MakeUnit(US, OOB_UNIT_TYPES);
    EXPECT_EQ(CacheUnitType(damaged, -1, -1), -1);
    EXPECT_EQ(CacheUnitType(-1, US, -1), -1);
    EXPECT_EQ(gOobLoaded, -1); // nothing was read
}

TEST_F(TypeCacheTest, ArmourRowsComeFromTheirFacesAndHeatFallsBackToSteel) {
    OobImage image;
    image.Type(1, 13, "Tank");
    for (int face = 0; face < 7; ++face) {
        // Each type has 14 armour bytes, seven faces for steel followed by seven for HEAT, while
        // the reactive armour has only seven bytes.
        image.Byte(OOB_TYPE_ARMOUR_AT, 1, static_cast<uint8_t>(10 + face), 14, face);
        image.Byte(OOB_TYPE_ERA_AT, 1, static_cast<uint8_t>(face), 7, face);
    }
    image.Byte(OOB_TYPE_ARMOUR_AT, 1, 40, 14, 7); // HEAT front hull; the other HEAT faces are 0
    oob_fixture::WriteOob(folder.root, FRANCE, image);
    int16_t u = MakeUnit(FRANCE, 1);
    ASSERT_GE(CacheUnitType(u, -1, -1), 0);
    CopyUnitArmour(u);
    // Nine armour rows are filled from seven faces: rows 1 and 2 share face 1, and rows 5 and 6
    // share face 4. Row 3 takes face 2, so its steel value is 12.
    const int face[ARMOUR_ROWS] = {0, 1, 1, 2, 3, 4, 4, 5, 6};
    for (int r = 0; r < ARMOUR_ROWS; ++r) {
        SCOPED_TRACE(r);
        for (int c = AMMO_HE; c <= AMMO_SABOT; ++c)
            EXPECT_EQ(int(gUnit[u].armour[r][c]), 10 + face[r]);
        // Only row 0 has a HEAT value of its own, 40. On the others a HEAT value of 0 means not
        // given, so the steel value is used.
        EXPECT_EQ(int(gUnit[u].armour[r][AMMO_HEAT]), r == 0 ? 40 : 10 + face[r]);
        EXPECT_EQ(int(gUnit[u].era[r]), face[r]);
    }
}

TEST_F(TypeCacheTest, TheRebuildEmptiesBothCachesAndRefillsThemFromTheUnits) {
    OobImage many;
    oob_fixture::WriteOob(folder.root, FRANCE, many);
    for (int t = 0; t < 10; ++t) CacheUnitType(-1, FRANCE, t); // entries no unit holds
    int16_t tank = MakeUnit(US, 5), squad = MakeUnit(US, 6, 1);
    // Indices from a saved game point into caches that no longer exist, so the rebuild has to go
    // by nation and type index instead of these.
    gUnit[tank].typeCache = 250; // stale indices, as a loaded file leaves them
    gUnit[squad].weapon[0] = 499;
    RebuildTypeCaches(0);

    int used = 0;
    for (const UnitTypeRec& e : gUnitTypeCache) used += e.inUse;
    // The ten French entries are gone because no unit holds them; the two US types are what
    // remains.
    EXPECT_EQ(used, 2);
    const UnitTypeRec* t = UnitTypeOf(tank);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(int(t->key), US * 1000 + 5);
    ASSERT_NE(WeaponAt(gUnit[squad].weapon[0]), nullptr);
    EXPECT_STREQ(WeaponAt(gUnit[squad].weapon[0])->name, "M1 Rifle");
    EXPECT_EQ(int(gUnit[tank].unitClass), 13);
    EXPECT_EQ(int(gUnitCount), 2);
}

} // namespace
