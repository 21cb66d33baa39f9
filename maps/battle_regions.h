// The battle locations: rows 0..349 of the two region tables, indexed by gLocationId, and the
// region names. The generator row holds a location's generator levels, the map row its nations,
// date, map kind, climate and the smaller levels. Rows 0..250 are authored; the battle driver, the
// campaigns and the map editor load a row through LoadRegionGenerator (map_generator.h); the
// battle length reads the turn bonus and the location search the nations and dates.
#pragma once

#include <cstdint>

constexpr int BATTLE_REGION_COUNT = 350;
constexpr int BATTLE_REGION_AUTHORED = 251; // rows 0..250 hold a location
constexpr uint8_t REGION_ANY_NATION = 99;

// Map kinds of MapRegionRec.mapKind.
constexpr uint8_t REGION_MAP_ORDINARY = 0;
constexpr uint8_t REGION_MAP_RIVER = 1;
constexpr uint8_t REGION_MAP_BEACH = 2;

// Climate byte: 0 arid, 1 jungle, 2 temperate without winter, 3 and above temperate with this
// winter chance in percent.
constexpr uint8_t REGION_CLIMATE_ARID = 0;
constexpr uint8_t REGION_CLIMATE_JUNGLE = 1;
constexpr uint8_t REGION_CLIMATE_TEMPERATE = 2;

// The generator levels of a location, in the order the generator screen lists them.
struct RegionGenRow {
    int16_t urbanisation;
    int16_t hillDensity;
    int16_t treeLevel;
    int16_t streams; // streams and marsh
    int16_t maxHillHeight;
    int16_t hillBaseSize;
    int16_t grassLevel;
    int16_t roughLevel;
    int16_t fieldLevel;
    int16_t unused[2];
};
static_assert(sizeof(RegionGenRow) == 22);

#pragma pack(push, 1)
struct MapRegionRec {
    uint8_t nation[2]; // either order; 99 any nation
    uint8_t month;     // 1..12; 0 any month
    uint8_t year;      // from 1900; 0 any year
    uint8_t mapKind;   // REGION_MAP_*; other values act as ordinary (alias waterKind)
    uint8_t climate;   // climate and winter chance
    uint8_t roadCode;  // copied to gRoadCode
    uint8_t terModCode;
    uint8_t turnBonus; // turns added to the battle's length
    uint8_t riverTrees;
    uint8_t riverMarsh;
    uint8_t riverMud;
    uint8_t riverRough;
    uint8_t mud;
    uint8_t orchards;
    uint8_t spare15;
    uint8_t lakes;
    uint8_t marsh;
};
#pragma pack(pop)
static_assert(sizeof(MapRegionRec) == 18);

// The writable tables, filled from the built-in rows at start-up (the location screens change a
// climate byte in place). Rows 251..349 are empty.
extern RegionGenRow gRegionGen[BATTLE_REGION_COUNT];
extern MapRegionRec gMapRegions[BATTLE_REGION_COUNT];
// The location names; "" for rows past 250.
extern const char* const gRegionNames[BATTLE_REGION_COUNT];

// Per nation number 0..99, the row after which the location search for that nation starts.
constexpr int REGION_NATION_COUNT = 100;
extern const int16_t gNationFirstRegion[REGION_NATION_COUNT];

// Copies the built-in rows into gRegionGen and gMapRegions.
void ResetBattleRegions();
// The row of a region id; null outside 0..349.
const MapRegionRec* FindBattleRegion(int regionId);
// The generator row of a region id; row 0 for an id outside 0..250.
const RegionGenRow& RegionGeneratorRow(int regionId);
// The map row of a region id; row 0 for an id outside 0..250.
const MapRegionRec& RegionMapRow(int regionId);
