// Generator tests: the game tables and the generator's requests back to their start values, and
// one call that generates a region's map at a size, season and month from a seed.
#pragma once

#include <gtest/gtest.h>

#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_generator.h"
#include "maps/region_season.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

struct MapRequestRec {
    int region;
    int width, height;
    int season; // -1 from the region
    int month;
    uint32_t seed;
};

inline void ResetForGeneration() {
    ResetGameTables();
    ResetGeneratorState();
    ResetBattleRegions();
    gGroundType = 1;
    gRandomClockReseedEnabled = 0;
}

// Generates as a new battle would: season and climate from the region, its map kind, then the
// region's generator levels. A river map takes half width 4 rather than asking.
inline void GenerateTestMap(const MapRequestRec& r) {
    SeedRandom(r.seed);
    gMaxX = r.width;
    gMaxY = r.height;
    gScenario.locationId = static_cast<uint16_t>(r.region);
    gScenario.month = static_cast<uint8_t>(r.month);
    gScenario.year = 44;
    SetSeasonFromRegion(r.region, r.month, 0);
    if (r.season >= 0) gSeason = static_cast<uint8_t>(r.season);
    gWideRiver = RegionMapRow(r.region).mapKind == REGION_MAP_RIVER ? 1 : 0;
    gRiverWidthRequest = 3;
    SetGeneratorPercent(50);
    GenerateMapForRegion(0);
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetForGeneration(); }
    void TearDown() override {
        ResetForGeneration();
        gRandomClockReseedEnabled = 1;
    }
};
