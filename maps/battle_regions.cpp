// The region table (see battle_regions.h).
#include "maps/battle_regions.h"

namespace {

// Not built yet. Every row is empty (no turn bonus, plain generator levels) until the region rows
// are authored with the map generator.
constexpr MapRegionRec kRegions[BATTLE_REGION_COUNT] = {};

} // namespace

const MapRegionRec* FindBattleRegion(int regionId) {
    if (regionId < 0 || regionId >= BATTLE_REGION_COUNT) return nullptr;
    return &kRegions[regionId];
}

// Not built yet. No row has a name until the region rows are authored.
const char* const gRegionNames[BATTLE_REGION_COUNT] = {};
// Not built yet. Every nation's search starts after row 0.
const int16_t gNationFirstRegion[100] = {};
