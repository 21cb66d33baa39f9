// The small lookups: the battle date test, the random road hex of a column and the tile ids of
// linear-feature pieces by season.
#include <gtest/gtest.h>

#include <set>

#include "maps/ground_types.h"
#include "shell/battle_date.h"
#include "shell/feature_tiles.h"
#include "shell/map_queries.h"
#include "shell/text_output.h"
#include "tests/shell/map_fixture.h"

namespace {

// Each test writes the globals that a lookup reads, such as the battle date, the season or the
// flags of single hexes, and compares the answer with a value worked out by hand. There is no
// fixture class to reset those globals, so a test has to set what it depends on. A lookup can
// write as well as read: asking for the trench icon also changes a colour table entry, which the
// season test checks.
TEST(MapLookups, DateInRange) {
    gScenario.month = 6;
    gScenario.year = 44;
    // Both ends of a range count as inside, and a month matters only in the year of its own end:
    // 12/43 to 1/45 holds 6/44, although 6 is before 12 and after 1.
    struct Case {
        int16_t m0, y0, m1, y1;
        bool inside;
    } cases[] = {{6, 44, 6, 44, true},   {1, 40, 12, 50, true}, {7, 44, 12, 45, false},
                 {1, 43, 5, 44, false},  {6, 43, 6, 44, true},  {1, 45, 12, 46, false},
                 {1, 30, 12, 43, false}, {12, 43, 1, 45, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(+IsDateInRange(c.m0, c.y0, c.m1, c.y1), c.inside)
            << c.m0 << "/" << c.y0 << " .. " << c.m1 << "/" << c.y1;
    }
}

TEST(MapLookups, RoadHexInColumn) {
    MakeTestMap(20, 20);
    EXPECT_EQ(PickRiverOrRoadHexInColumn(5), -1);
    // Rows 0 and gMaxY - 2 and later are never scanned.
    TestHex(5, 0).flags = HEX_ROAD;
    TestHex(5, 18).flags = HEX_ROAD;
    EXPECT_EQ(PickRiverOrRoadHexInColumn(5), -1);
    TestHex(5, 9).flags = HEX_STONE_BRIDGE;
    EXPECT_EQ(PickRiverOrRoadHexInColumn(5), 9);
    TestHex(5, 3).flags = HEX_PAVED_ROAD;
    TestHex(5, 17).flags = HEX_WOOD_BRIDGE;
    TestHex(5, 12).flags = HEX_TREES; // not a crossing
    std::set<int> picked;
    // With three rows to choose from, 200 evenly spread draws practically cannot miss one, and the
    // set comparison also fails on a row that should never come up.
    for (int i = 0; i < 200; ++i) picked.insert(PickRiverOrRoadHexInColumn(5));
    EXPECT_EQ(picked, (std::set<int>{3, 9, 17}));
    EXPECT_EQ(PickRiverOrRoadHexInColumn(-4), -1); // off the map: border hexes only
}

TEST(MapLookups, FeatureTilesBySeason) {
    const int stream = gGroundTypes[GROUND_STREAM_TILES].tileFile * TILES_PER_FILE;
    const int frozen = gGroundTypes[GROUND_FROZEN_STREAM_TILES].tileFile * TILES_PER_FILE;
    gSeason = 1;
    gClimate = 0;
    gBeach = gWideRiver = 0;
    gScenario.month = 1;
    EXPECT_EQ(TerrainIconId(133), stream);
    EXPECT_EQ(TerrainIconId(146), stream + 13);
    // The ids jump from 146 to 160 while the tiles run on, from offset 13 to 14.
    EXPECT_EQ(TerrainIconId(160), stream + 14);
    gSeason = 2;
    // Season 2 in month 1 gives the frozen row; month 3, a wide river or climate 3 each brings
    // back the open stream.
    EXPECT_EQ(TerrainIconId(135), frozen + 2);
    gScenario.month = 3;
    EXPECT_EQ(TerrainIconId(135), stream + 2);
    gScenario.month = 2;
    gWideRiver = 1;
    EXPECT_EQ(TerrainIconId(135), stream + 2);
    gWideRiver = 0;
    gClimate = 3;
    EXPECT_EQ(TerrainIconId(135), stream + 2);
    gClimate = 0;

    EXPECT_EQ(MapObjectIconId(988), gGroundTypes[GROUND_ROAD_TILES].tileFile * 250 + 52);
    EXPECT_EQ(VehicleIconId(134), gGroundTypes[GROUND_WINTER_HEDGEROW].tileFile * 250 + 1);
    gSeason = 1;
    EXPECT_EQ(VehicleIconId(134), gGroundTypes[GROUND_SUMMER_HEDGEROW].tileFile * 250 + 1);

    struct TrenchCase {
        uint8_t season;
        int16_t row;
        uint8_t colour;
    } trenches[] = {{0, GROUND_DESERT_TRENCH, 10},
                    {1, GROUND_SUMMER_TRENCH, 10},
                    {2, GROUND_WINTER_TRENCH, 14}};
    for (const auto& t : trenches) {
        gSeason = t.season;
        // Cleared on each pass because the first two cases expect the same colour, so a value left
        // by the first would hide a missing write in the second.
        gColourTables[0][9] = 0;
        EXPECT_EQ(InfantryIconId(140), gGroundTypes[t.row].tileFile * 250 + 7);
        EXPECT_EQ(gColourTables[0][9], t.colour);
    }
    gSeason = 1;
}

} // namespace
