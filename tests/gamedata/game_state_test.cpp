// The game-state tables: one storage per value, the block table covering distinct storage, the
// map-object ranges, and the bounds-checked map accessors. Record sizes and offsets are checked
// at compile time in the record headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "gamedata/map_access.h"
#include "gamedata/save_block_table.h"
#include "tests/fixtures/game_tables.h"

namespace {

// Checks the layout and bounds rules that the saves and the map code rely on, by comparing raw
// addresses, block table rows and index arithmetic. The block tests walk gGameStateBlocks itself,
// so a new or moved row is tested without being listed, except where an id or size is spelled out.
// The storage tests write through one name and read through another, or compare byte offsets. The
// map tests run on a fixture that gives the hexes heights worked out from their coordinates, so a
// height read back tells which hex was really reached.
const uint8_t* Bytes(const void* p) {
    return static_cast<const uint8_t*>(p);
}

TEST(GameStateBlocks, EveryKnownIdOnceAndNoOtherIds) {
    std::vector<int> ids;
    for (const GameStateBlockRec& row : gGameStateBlocks) ids.push_back(row.id);
    // Duplicates are kept on purpose: a repeated id makes this list longer than the expected one
    // and fails the comparison.
    std::sort(ids.begin(), ids.end());
    std::vector<int> expected;
    // Ids run from 1 to 64 with 44 to 47 left out, so the table must have exactly 60 rows. The
    // lookups below probe both ends and the gap.
    for (int id = 1; id <= 64; ++id)
        if (id < 44 || id > 47) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(FindGameStateBlock(0), nullptr);
    EXPECT_EQ(FindGameStateBlock(45), nullptr);
    EXPECT_EQ(FindGameStateBlock(65), nullptr);
    ASSERT_NE(FindGameStateBlock(37), nullptr);
    EXPECT_EQ(FindGameStateBlock(37)->data, static_cast<void*>(&gScenario));
}

// Two blocks over the same bytes would make a load of one overwrite the other.
TEST(GameStateBlocks, BlocksCoverDistinctStorage) {
    std::vector<std::pair<const uint8_t*, const uint8_t*>> spans;
    for (const GameStateBlockRec& row : gGameStateBlocks) {
        // A row may have no storage of its own; it has no span to compare.
        if (!row.data) continue;
        ASSERT_GT(row.size, 0) << row.name;
        spans.push_back({Bytes(row.data), Bytes(row.data) + row.size});
    }
    // Once sorted by start address, only neighbours can be the first to overlap, so one pass is
    // enough. The end is exclusive, which is why two blocks that touch pass the check.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
}

TEST(GameStateBlocks, SizesOfTheSetUpAndCampaignBlocks) {
    // Pairs of block id and size in bytes. A size that changes here changes how much of a save
    // belongs to the block.
    const std::pair<int, int> sizes[] = {{1, 261000}, {8, 480000},  {17, 608000}, {18, 200000},
                                         {23, 9900},  {24, 4000},   {25, 1000},   {28, 416000},
                                         {33, 27},    {37, 594},    {42, 2},      {43, 2},
                                         {55, 552},   {59, 986002}, {61, 4},      {62, 4}};
    for (auto [id, bytes] : sizes) EXPECT_EQ(int(FindGameStateBlock(id)->size), bytes) << id;
    // The experience blocks hold the first 500 slots of their tables.
    EXPECT_EQ(FindGameStateBlock(25)->data, &gUnitExp[0]);
    // Slot 500 lying 1000 bytes in means 2 bytes a slot, which matches block 25 in the list above;
    // 4000 bytes for the leaders means 8 a slot, matching block 24.
    EXPECT_EQ(Bytes(&gUnitExp[500]), Bytes(gUnitExp) + 1000);
    EXPECT_EQ(Bytes(&gLeadExp[500]), Bytes(gLeadExp) + 4000);
}

// A value the game names two ways has one storage.
TEST(GameState, NamesThatShareOneStorage) {
    std::memset(gMapFlags, 0, sizeof gMapFlags);
    gWideRiver = 1;
    gBeach = 2;
    EXPECT_EQ(gMapFlags[MAPFLAG_WIDE_RIVER], 1);
    EXPECT_EQ(gMapFlags[MAPFLAG_BEACH], 2);
    // Both blocks start inside gMapFlags, one element apart, so block 20 can hold flag 11 alone
    // without running into block 16.
    EXPECT_EQ(FindGameStateBlock(20)->data, &gMapFlags[11]);
    EXPECT_EQ(FindGameStateBlock(16)->data, &gMapFlags[12]);

    gSeason = 2;
    gClimate = 3;
    // Season and climate are bytes 6 and 1 of the scenario block, so saving block 37 saves them
    // too.
    EXPECT_EQ(Bytes(&gScenario)[6], 2);
    EXPECT_EQ(Bytes(&gScenario)[1], 3);

    // The set-up bytes hold the deploy values at 4, the buy values at 6 and the e-mail record at
    // 8. The second password starts at 22, which is 14 bytes into that record.
    EXPECT_EQ(Bytes(&gEmail), Bytes(&gSetupBytes) + 8);
    EXPECT_EQ(Bytes(gCompDeploy), Bytes(&gSetupBytes) + 4);
    EXPECT_EQ(Bytes(gCompBuy), Bytes(&gSetupBytes) + 6);
    EXPECT_EQ(FindGameStateBlock(33)->data, &gEmail);
    EXPECT_EQ(Bytes(gEmail.password[1]), Bytes(&gSetupBytes) + 22);
}

TEST(GameState, MapObjectRangesTileTheTableInOrder) {
    const std::pair<int, int> ranges[] = {
        {LOC_UNIT_FIRST, LOC_UNIT_LAST},
        {LOC_WRECK_FIRST, LOC_WRECK_LAST},
        {LOC_VICTORY_FLAG_FIRST, LOC_VICTORY_FLAG_LAST},
        {LOC_DRAGONS_TEETH_FIRST, LOC_DRAGONS_TEETH_LAST},
        {LOC_FOXHOLE_FIRST, LOC_FOXHOLE_LAST},
        {LOC_MARKER_FIRST, LOC_MARKER_LAST},
        {LOC_NATION_FLAG_FIRST, LOC_NATION_FLAG_LAST},
        {LOC_MINE_FIRST, LOC_MINE_LAST},
        {LOC_EFFECT_FIRST, LOC_EFFECT_LAST},
    };
    // Holds the first index not yet covered. A gap or an overlap makes the next range's first
    // differ from it, and after the last range it must equal the table size.
    int next = 0;
    for (auto [first, last] : ranges) {
        EXPECT_EQ(first, next);
        EXPECT_LE(first, last);
        next = last + 1;
    }
    EXPECT_EQ(next, MAX_MAP_OBJECTS);
    EXPECT_EQ(LOC_VICTORY_FLAG_LAST - LOC_VICTORY_FLAG_FIRST + 1, 21);
    EXPECT_EQ(LOC_NATION_FLAG_FIRST - LOC_UNIT_FIRST, 4221); // a unit's flag is unit + 4221
    EXPECT_EQ(LOC_MARKER_FIRST + 0, LOC_RALLY_MARKER);
}

// Fills the whole table, not just the 20 by 20 map, so a read that slips past the map edge but
// stays in the table is caught: (25, 5) unclamped would read 2505, while the border hex (19, 5)
// holds 1905.
class MapAccess : public testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        for (int x = 0; x < MAP_MAX_X; ++x)
            for (int y = 0; y < MAP_MAX_Y; ++y) gBlock[HexIndex(x, y)].height = x * 100 + y;
        SetMapSize(20, 20);
    }
};

// The stride is the table's full 200 rows whatever the map height: 3 * 200 + 7 = 607. With the
// map's own 20 it would be 67, and every saved plane would be read at the wrong places.
TEST_F(MapAccess, HexIndexKeepsTheColumnStrideOnASmallMap) {
    EXPECT_EQ(HexIndex(0, 0), 0);
    EXPECT_EQ(HexIndex(3, 7), 607);
    EXPECT_EQ(HexIndex(19, 19), 3819);
    EXPECT_EQ(HexAt(3, 7), &gBlock[607]);
}

TEST_F(MapAccess, OnMapEdges) {
    const struct {
        int x, y;
        bool on;
    } cases[] = {{0, 0, true},   {19, 19, true}, {20, 0, false}, {0, 20, false},
                 {-1, 5, false}, {5, -1, false}, {19, 0, true},  {159, 199, false}};
    for (auto c : cases) EXPECT_EQ(HexOnMap(c.x, c.y), c.on) << c.x << "," << c.y;
    // On the map and in the table are separate questions: (159, 199) is the last table hex, yet
    // lies off this small map.
    EXPECT_TRUE(HexInTable(159, 199));
    EXPECT_FALSE(HexInTable(160, 0));
    EXPECT_FALSE(HexInTable(0, 200));
}

TEST_F(MapAccess, OffMapReadsSeeTheNearestBorderHex) {
    const struct {
        int x, y, seenX, seenY;
    } cases[] = {{-1, 5, 0, 5},   {25, 5, 19, 5}, {5, -3, 5, 0},
                 {5, 400, 5, 19}, {-9, -9, 0, 0}, {1000, 1000, 19, 19}};
    for (auto c : cases) {
        EXPECT_EQ(int(HexAt(c.x, c.y)->height), c.seenX * 100 + c.seenY) << c.x << "," << c.y;
        // The mark is put on the border hex and read back through the off-map coordinate, then
        // cleared so that it can't satisfy a later case.
        gRoad[HexIndex(c.seenX, c.seenY)] = 77;
        EXPECT_EQ(GetHexPlane(gRoad, c.x, c.y), 77);
        gRoad[HexIndex(c.seenX, c.seenY)] = 0;
    }
}

TEST_F(MapAccess, OffMapWritesAreSkipped) {
    // HexAt gives a writable pointer even off the map, so what is written there must not land in
    // the border hex whose values it shows.
    HexAt(-1, 5)->height = -500;
    HexAt(20, 20)->flags = HEX_WATER;
    EXPECT_EQ(int(gBlock[HexIndex(0, 5)].height), 5);
    EXPECT_EQ(uint32_t(gBlock[HexIndex(19, 19)].flags), 0u);
    EXPECT_EQ(uint32_t(HexAt(20, 20)->flags), 0u); // the next off-map read sees the border again

    SetHexPlane(gWire, 20, 3, 1);
    SetHexPlane(gWire, -1, 3, 1);
    SetHexPlane(gWire, 3, 3, 1);
    int set = 0;
    // Summing the whole plane catches a stray write wherever it lands. Unchecked, (20, 3) would
    // hit index 4003 and (-1, 3) would be index -197, before the table.
    for (uint8_t w : gWire) set += w;
    EXPECT_EQ(set, 1);
    EXPECT_EQ(gWire[HexIndex(3, 3)], 1);
}

// A damaged map size from a file never lets a coordinate reach past the tables.
TEST_F(MapAccess, DamagedMapSizeStaysInsideTheTables) {
    // Width is cut to the table's 160 and height raised to 1, so at least one row remains to clamp
    // to. That makes (500, 500) read hex (159, 0), height 15900.
    gMaxX = 100000;
    gMaxY = -4;
    EXPECT_EQ(MapWidth(), MAP_MAX_X);
    EXPECT_EQ(MapHeight(), 1);
    EXPECT_FALSE(HexOnMap(160, 0));
    EXPECT_EQ(int(HexAt(500, 500)->height), 159 * 100 + 0);
    SetHexPlane(gWire, 170, 0, 1);
    int set = 0;
    for (uint8_t w : gWire) set += w;
    EXPECT_EQ(set, 0);
}

} // namespace
