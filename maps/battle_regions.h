// The battle locations: rows 0..349 of the region table, indexed by gLocationId. The battle
// driver copies a row's generator settings before it generates the map; the battle length reads
// its turn bonus.
#pragma once

#include <cstdint>

constexpr int BATTLE_REGION_COUNT = 350;

#pragma pack(push, 1)
struct MapRegionRec {
    uint8_t nation[2]; // either order; 99 any nation
    uint8_t month;     // 0 any month
    uint8_t year;      // from 1900; 0 any year
    uint8_t waterKind; // 1 a river region, 2 a beach region
    uint8_t climate;
    uint8_t roadCode;   // copied to the generator's road code
    uint8_t terModCode; // copied to the generator's terrain-modifier code
    uint8_t turnBonus;  // turns added to the battle's length
    // The generator's levels: streams and marsh, hill density, urbanisation, trees, maximum hill
    // height, hill base size (bytes 9..14), grass and rough (bytes 16 and 17).
    uint8_t level[6];
    uint8_t spare15;
    uint8_t grass;
    uint8_t rough;
};
#pragma pack(pop)
static_assert(sizeof(MapRegionRec) == 18);

// The row of a region id; null outside 0..349.
const MapRegionRec* FindBattleRegion(int regionId);

// The display name of each region row (rows 251..349 have none: empty).
extern const char* const gRegionNames[BATTLE_REGION_COUNT];
// Per nation, the row after which the battle set-up's region search for that nation starts.
extern const int16_t gNationFirstRegion[100];
