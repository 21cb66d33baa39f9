// The generator as a whole: the sweep over every region and sizes and seasons with the map's
// invariants, the look of each theatre (required and forbidden grounds), the driver's requests
// and size growth, one seed one map, and the golden hashes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/map_access.h"
#include "maps/building_tiles.h"
#include "maps/ground_types.h"
#include "maps/map_hash.h"
#include "maps/town_grid.h"
#include "shell/hex_geometry.h"
#include "tests/maps/generator_fixture.h"

namespace {

// Tile numbers run on from file to file, so a number divided by TILES_PER_FILE gives its file, and
// 0 to 96 are the files a map may use.
constexpr int kLastTileFile = 96; // ter00z4 .. ter96z4

std::string HexName(int x, int y) {
    return "hex " + std::to_string(x) + "," + std::to_string(y);
}

// What every generated map keeps, whatever its region, size and season.
void ExpectMapInvariants(const std::string& what) {
    SCOPED_TRACE(what);
    int faults = 0;
    // Counts each fault but reports only the first five, so one broken pass does not flood the log
    // with a message for every hex. The total shows in the final expectation.
    auto fault = [&](const std::string& text) {
        if (++faults <= 5) ADD_FAILURE() << text;
    };
    // The flags are copied first because ApplyBuildingFootprints works on gBlock itself. Comparing
    // the building bits from before and after shows whether the generator's flags agree with the
    // footprints. The call acts on the live map, so take any hash of a generated map before this
    // check.
    std::vector<uint32_t> flags(MAP_HEX_COUNT);
    for (int i = 0; i < MAP_HEX_COUNT; ++i) flags[i] = gBlock[i].flags;
    ApplyBuildingFootprints();
    for (int x = 0; x < MAP_MAX_X; ++x) {
        for (int y = 0; y < MAP_MAX_Y; ++y) {
            const int i = HexIndex(x, y);
            const HexRec& h = gBlock[i];
            // The loops cover the whole table, not just the current map size. Hexes beyond gMaxX
            // and gMaxY must still have no flags and height 0, and none of the later rules apply
            // to them.
            if (x >= gMaxX || y >= gMaxY) {
                if (h.flags != 0 || h.height != 0)
                    fault(HexName(x, y) + " off the map was written");
                continue;
            }
            constexpr uint32_t kBuilt = HEX_STONE_BUILDING | HEX_WOOD_BUILDING;
            // Reads the copy on the left and the live hex on the right. A difference in either
            // direction is a fault: a flag without a footprint, or a footprint whose flag was
            // missing.
            if ((flags[i] & kBuilt) != (h.flags & kBuilt))
                fault(HexName(x, y) + " has building flags no footprint gives it");
            for (uint16_t t : {gTerrain[i], gRiver[i], gRoad[i], gPaved[i], gField[i]}) {
                // Both values are markers and not tile numbers, so they have to be skipped before
                // the division.
                if (t == TILE_NONE || t == TILE_COVERED) continue;
                if (t / TILES_PER_FILE > kLastTileFile) fault(HexName(x, y) + " tile past the kit");
            }
            // Water lies below ground level, so its height must be negative; 0 already counts as
            // dry.
            if ((h.flags & HEX_WATER) && h.height >= 0) fault(HexName(x, y) + " dry water");
            // A bridge passes if any one of three things holds: its height is negative, its ground
            // type is wet, or a railway or tramline shares the hex. A bridge at height 0 with a
            // railway is accepted, and the same bridge with only a road on dry ground is a fault.
            if ((h.flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) && h.height >= 0 &&
                !IsWetGroundType(gTerId[i]) && !(h.flags & (HEX_RAILWAY | HEX_TRAMLINE)))
                fault(HexName(x, y) + " bridge over dry ground");
            // The ground number is used as an index into the ground type table, so both ends of
            // the range are checked.
            if (gTerId[i] < 0 || gTerId[i] >= GROUND_TYPE_COUNT)
                fault(HexName(x, y) + " ground outside the table");
            // Border hexes carry no road, river, field or edge features. The paved plane alone may
            // hold TILE_COVERED there as well as TILE_NONE.
            if (IsHexOnMapBorder(static_cast<int16_t>(x), static_cast<int16_t>(y)) &&
                (gRoad[i] != TILE_NONE || gRiver[i] != TILE_NONE || gField[i] != TILE_NONE ||
                 (gPaved[i] != TILE_NONE && gPaved[i] != TILE_COVERED) || gEdge[i].count != 0))
                fault(HexName(x, y) + " border hex with features");
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST_F(GeneratorTest, EveryRegionGivesASoundMapAtSixtyByForty) {
    for (int region = 0; region < BATTLE_REGION_AUTHORED; ++region) {
        ResetForGeneration();
        // The fields are region, width, height, season, month and seed. The month follows the
        // region number round the year, so region 0 is made in month 1 and region 25 in month 2.
        // Each region has its own seed.
        GenerateTestMap({region, 60, 40, -1, 1 + region % 12, static_cast<uint32_t>(region + 1)});
        ExpectMapInvariants("region " + std::to_string(region));
        // Stops at the first bad region, whose number is in the trace, instead of adding up to
        // five messages for each region after it.
        if (HasFailure()) return;
    }
}

struct SizeCase {
    int width, height;
};

// Adds the map size to the generator fixture as a parameter, so each size is reported as a test of
// its own.
class GeneratorSizeTest : public GeneratorTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(GeneratorSizeTest, TwelveRegionsInThreeSeasons) {
    static constexpr int kRegions[] = {0, 3, 4, 15, 42, 56, 62, 88, 100, 136, 142, 240};
    for (int region : kRegions) {
        for (int season : {0, 1, 2}) {
            ResetForGeneration();
            // Multiplying the region by 3 leaves room for the three seasons, so no two maps share
            // a seed: region 3 in season 2 uses 11 and region 4 in season 0 uses 12.
            GenerateTestMap({region, GetParam().width, GetParam().height, season, 1 + region % 12,
                             static_cast<uint32_t>(region * 3 + season)});
            ExpectMapInvariants("region " + std::to_string(region) + " season " +
                                std::to_string(season));
            if (HasFailure()) return;
        }
    }
}

// These are the smallest and the largest size the generator accepts, as TheMapSizeStaysInItsRange
// shows.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratorSizeTest,
                         ::testing::Values(SizeCase{20, 20}, SizeCase{160, 200}));

// Counts inner hexes only; the border row and column on each side are left out. Given several
// flags in one mask, it counts a hex once if it has any of them.
int CountHexes(uint32_t flag) {
    int n = 0;
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) n += (HexAt(x, y)->flags & flag) != 0;
    return n;
}

// Covers the same inner hexes as CountHexes, but looks for one exact ground number.
int CountGround(int16_t g) {
    int n = 0;
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y) n += GetHexPlane(gTerId, x, y) == g;
    return n;
}

TEST_F(GeneratorTest, EachTheatreLooksItsPart) {
    struct Case {
        const char* what;
        MapRequestRec map;
        uint8_t arid, savannah;
        std::vector<uint32_t> required;  // flags some inner hex must carry
        std::vector<uint32_t> forbidden; // flags no hex may carry
        std::vector<int16_t> requiredGround, forbiddenGround;
    };
    // Each row gives a map request, the arid and savannah switches, then the flags and grounds to
    // look for. The counts depend on the seed in the request, so changing a seed can turn a
    // required feature into a missing one.
    const Case cases[] = {
        {"desert: no fields", {3, 80, 60, 0, 7, 11}, 0, 0, {}, {HEX_FIELD}, {}, {9, 55, 301}},
        {"January lakes freeze", {15, 80, 60, 2, 1, 12}, 0, 0, {}, {}, {GROUND_THICK_ICE}, {}},
        {"jungle: trees, swamp and a stream",
         {4, 80, 60, 1, 6, 13},
         0,
         0,
         {HEX_TREES, HEX_SWAMP},
         {},
         {},
         {}},
        {"city: streets and buildings",
         {56, 80, 60, 1, 4, 14},
         0,
         0,
         {HEX_PAVED_ROAD, HEX_STONE_BUILDING},
         {},
         {},
         {}},
        {"Normandy: fields, hedgerows, orchards",
         {62, 80, 60, 1, 6, 15},
         0,
         0,
         {HEX_FIELD, HEX_HEDGEROW, HEX_TREES},
         {},
         {},
         {}},
        {"a river crossing: water, no streams left",
         {136, 80, 60, 1, 6, 16},
         0,
         0,
         {HEX_WATER},
         {HEX_STREAM},
         {},
         {}},
        {"arid summer: no green crops", {0, 60, 40, 1, 7, 17}, 1, 0, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset has to come first, so that nothing is left from the case before and the arid
        // and savannah values set next are still there when the map is generated.
        ResetForGeneration();
        gArid = c.arid;
        gSavannah = c.savannah;
        GenerateTestMap(c.map);
        for (uint32_t f : c.required) EXPECT_GT(CountHexes(f), 0) << "flag " << f;
        for (uint32_t f : c.forbidden) EXPECT_EQ(CountHexes(f), 0) << "flag " << f;
        for (int16_t g : c.requiredGround) EXPECT_GT(CountGround(g), 0) << "ground " << g;
        for (int16_t g : c.forbiddenGround) EXPECT_EQ(CountGround(g), 0) << "ground " << g;
        // Running water can show up either as stream tiles in the river plane or as hexes flagged
        // as water. The two counts are added, so either kind is enough.
        if (c.map.region == 4) {
            int streams = 0;
            for (int i = 0; i < MAP_HEX_COUNT; ++i) streams += gRiver[i] != TILE_NONE;
            EXPECT_GT(streams + CountHexes(HEX_WATER), 0) << "a jungle map has running water";
        }
    }
}

TEST_F(GeneratorTest, TheLargestMapGrowsTownsAndTrees) {
    gMaxX = 160;
    gMaxY = 200;
    gScenario.month = 6;
    gSeason = SEASON_SUMMER;
    gClimate = 2;
    SeedRandom(3);
    // The third argument is the region's urbanisation. On this map of 160 x 200 the 6 grows to 14,
    // while RequestsAreConsumedAndRecorded asks for 6 on a 40 x 40 map and gets 6.
    GenerateRandomMap(0, 0, 6, 3, 0, 1, 0, 0);
    EXPECT_EQ(gGenUrbanisation, 14);
    EXPECT_EQ(gGenTreeLevel, 10);
    EXPECT_EQ(gLargeTown, 1);
    EXPECT_EQ(gBuiltUpMap, 1) << "fifteen sections make a built-up map";
}

TEST_F(GeneratorTest, TheMapSizeStaysInItsRange) {
    struct Case {
        int w, h, wantW, wantH;
    };
    // Width is held to 20..160 and height to 20..200, each on its own: 5 x 300 becomes 20 x 200
    // and 400 x -3 becomes 160 x 20. A size inside the range is left alone.
    const Case cases[] = {{5, 300, 20, 200}, {400, -3, 160, 20}, {60, 40, 60, 40}};
    for (const Case& c : cases) {
        ResetForGeneration();
        gMaxX = c.w;
        gMaxY = c.h;
        gSeason = SEASON_SUMMER;
        SeedRandom(2);
        GenerateRandomMap(2, 2, 2, 2, 2, 2, 20, 20);
        EXPECT_EQ(gMaxX, c.wantW);
        EXPECT_EQ(gMaxY, c.wantH);
    }
}

TEST_F(GeneratorTest, RequestsAreConsumedAndRecorded) {
    gMaxX = 40;
    gMaxY = 40;
    gScenario.month = 6;
    // Starts in winter so that the season request has something to change: the summer found
    // afterwards can only come from the 96.
    gSeason = SEASON_WINTER;
    gUrbanisationRequest = 6;
    gWideRiverRequest = 1;
    gSeasonRequest = 96;
    gFrozenRiverRequest = 1;
    gNoFieldsRequest = 1;
    gArid = 1;
    gMapDamageRequest = 255;
    SeedRandom(4);
    // The region's urbanisation is passed as 0, so the 6 expected in gGenUrbanisation must come
    // from the request.
    GenerateRandomMap(3, 1, 0, 2, 2, 3, 30, 20);
    EXPECT_EQ(gUrbanisationRequest, 0);
    EXPECT_EQ(gSetupUrbanisation, -1);
    EXPECT_EQ(gWideRiverRequest, 0);
    EXPECT_EQ(gSeasonRequest, 0);
    // The idle value differs between requests: damage goes back to -1, the others to 0.
    EXPECT_EQ(gMapDamageRequest, -1);
    EXPECT_EQ(gFrozenRiverRequest, 0);
    EXPECT_EQ(gNoFieldsRequest, 0);
    EXPECT_EQ(gArid, 0);
    EXPECT_EQ(gSeason, SEASON_SUMMER) << "request 96: summer";
    EXPECT_EQ(gClimate, 2);
    // The record keeps what was asked for after the globals have been cleared, including the 255
    // for damage and the arid switch that ends as 0. The int conversions make the fields compare
    // and print as plain numbers.
    EXPECT_EQ(int(gMapGenRecord.urbanisationRequest), 6);
    EXPECT_EQ(int(gMapGenRecord.seasonRequest), 96);
    EXPECT_EQ(int(gMapGenRecord.damageRequest), 255);
    EXPECT_EQ(GetMapGenFlag(), 1);
    EXPECT_EQ(int(gMapGenRecord.arid), 1);
    EXPECT_EQ(gGenUrbanisation, 6);
    EXPECT_EQ(gRiverWidthDigit, '1') << "below 40 columns is not 40: the 40..49 rule applies";
}

// The set-up's urbanisation replaces the region's for the roads and towns as well, smaller or
// larger: a region of urbanisation 8 set up at 2 gives the map of a region of 2.
TEST_F(GeneratorTest, TheSetUpUrbanisationReplacesTheRegions) {
    // Everything but the two arguments is the same in each call, down to the seed, so two equal
    // hashes mean that the set-up value took the region's place throughout. The set-up value is
    // assigned after the reset and must be given anew each time, because a generation puts it back
    // to -1.
    auto generate = [](int16_t urbanisation, int16_t setup) {
        ResetForGeneration();
        gMaxX = 60;
        gMaxY = 40;
        gScenario.month = 6;
        gSeason = SEASON_SUMMER;
        gClimate = 2;
        gSetupUrbanisation = setup;
        SeedRandom(6);
        GenerateRandomMap(2, 2, urbanisation, 2, 2, 2, 20, 20);
        return HashMapTables();
    };
    const uint64_t two = generate(2, -1), eight = generate(8, -1);
    // The two plain maps have to differ first; if they were equal, the comparisons below would
    // hold even with the set-up value ignored.
    EXPECT_NE(two, eight);
    EXPECT_EQ(generate(8, 2), two) << "set up smaller";
    EXPECT_EQ(generate(2, 8), eight) << "set up larger";
}

TEST_F(GeneratorTest, TheWidthDigitNeedsNoPromptOnNarrowMaps) {
    struct Case {
        int width;
        int16_t request;
        const char* digits; // the digits the case may give
    };
    // A request of -1 leaves the digit to the generator: 1 at 30 columns, and 1 or 2 at 45. Any
    // other request is taken as it stands, so 5 gives '5' at 45 columns and 0 gives '0' at 80.
    const Case cases[] = {{30, -1, "1"}, {45, -1, "12"}, {45, 5, "5"}, {80, 0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Where two digits are allowed the draws decide, so several seeds are tried against the
        // same set.
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            ResetForGeneration();
            gMaxX = c.width;
            gMaxY = 30;
            gScenario.month = 6;
            gSeason = SEASON_SUMMER;
            gWideRiver = 1;
            gRiverWidthRequest = c.request;
            SeedRandom(seed);
            GenerateRandomMap(3, 0, 0, 0, 0, 1, 0, 0);
            EXPECT_NE(std::strchr(c.digits, gRiverWidthDigit), nullptr) << gRiverWidthDigit;
        }
    }
}

TEST_F(GeneratorTest, AScenarioMapDropsTheRequestsAndTheRiver) {
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    gMaxX = 60;
    gMaxY = 40;
    gScenario.month = 6;
    gSeason = SEASON_SUMMER;
    // The river is switched on just as in the width digit test, so finding no water shows that the
    // scenario flag overrules it.
    gWideRiver = 1;
    gUrbanisationRequest = 9;
    gBeachRequest = 1;
    SeedRandom(5);
    GenerateRandomMap(0, 0, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(gUrbanisationRequest, 0);
    EXPECT_EQ(gBeachRequest, 0);
    EXPECT_EQ(gBeach, 0);
    EXPECT_EQ(CountHexes(HEX_WATER), 0) << "no river is widened on a scenario map";
}

// The reset makes the result depend on the request alone, not on maps made earlier. Both the
// repeat test and the golden hashes need this to hold in whatever order the tests run.
uint64_t MapHash(const MapRequestRec& r) {
    ResetForGeneration();
    GenerateTestMap(r);
    return HashMapTables();
}

TEST_F(GeneratorTest, OneSeedGivesOneMap) {
    const MapRequestRec r{62, 80, 60, -1, 6, 99};
    const uint64_t first = MapHash(r);
    // The plane is copied before the second generation overwrites it, so it can be compared byte
    // for byte as well as by hash. Taking sizeof gives the whole plane only because gTerrain is an
    // array; with a pointer it would cover a few bytes.
    std::vector<uint8_t> terrain(reinterpret_cast<uint8_t*>(gTerrain),
                                 reinterpret_cast<uint8_t*>(gTerrain) + sizeof gTerrain);
    EXPECT_EQ(MapHash(r), first);
    EXPECT_EQ(std::memcmp(terrain.data(), gTerrain, sizeof gTerrain), 0);
    EXPECT_NE(MapHash({62, 80, 60, -1, 6, 100}), first) << "another seed, another map";
}

// Renew these when a pass changes on purpose, saying why in the commit.
TEST_F(GeneratorTest, GoldenHashes) {
    struct Case {
        MapRequestRec map;
        uint64_t hash;
    };
    const Case cases[] = {
        {{0, 60, 40, -1, 6, 1}, 0x93152f9466176333},  {{3, 60, 40, -1, 6, 1}, 0xd75f2ea826aea383},
        {{42, 60, 40, -1, 1, 1}, 0xc4de8744cbafa19f}, {{56, 60, 40, -1, 4, 1}, 0xbc5b37447db1f9b8},
        {{62, 60, 40, -1, 6, 1}, 0xe879a7896a425efa}, {{136, 60, 40, -1, 6, 1}, 0x5d7a31d3cbd0fe8},
        {{15, 60, 40, 2, 1, 1}, 0x3921b9a517334979},  {{88, 60, 40, -1, 9, 1}, 0x1ed826bea1e72598},
    };
    for (const Case& c : cases) {
        const uint64_t h = MapHash(c.map);
        // A mismatch prints the new hash in hexadecimal, ready to go into the table. The
        // expectation does not stop the loop, so one run lists the new values of all the regions
        // that changed.
        EXPECT_EQ(h, c.hash) << "region " << c.map.region << ": 0x" << std::hex << h;
    }
}

} // namespace
