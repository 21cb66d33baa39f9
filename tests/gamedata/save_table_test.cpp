// The save container's block table, block lists and file names: every row as the file format
// fixes it, the lists in file order, and the list and table look-ups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "shell/recorder.h"

namespace {

// Pins the save container's layout by holding expected values beside the live tables and look-ups.
// The expected rows go through FindSaveBlock to the real row, whose size, name and data pointer
// are compared. The block lists are read into vectors, so ids and their order are checked
// together. The other tests feed small hand-made rows, lists and file-name requests to the
// helpers, including values that must be refused.
struct BlockRow {
    int id;
    const char* name;
    int bytes; // -2: attached at run time
};

// clang-format off
constexpr BlockRow kBlocks[] = {
    {1, "gUnit", 261000},       {2, "gTerrain", 64000},     {3, "gRiver", 64000},
    {4, "gRoad", 64000},        {5, "gPaved", 64000},       {6, "gField", 64000},
    {7, "gSmoke", 64000},       {8, "gBlock", 480000},      {9, "gMine", 32000},
    {10, "gMineBuy2", 4},       {11, "gLosList", 1000000},  {12, "gMineBuy", 2},
    {13, "OldgAllowed", 2},     {14, "OldgSpent", 2},       {15, "gCamp", 2},
    {16, "gBeach", 1},          {17, "gLoc", 608000},       {18, "gWay", 200000},
    {19, "gFormCon", 400},      {20, "gWideRiver", 1},      {21, "gCampNum", 1},
    {22, "gMech", 2},           {23, "gNameUsed", 9900},    {24, "gLeadExp", 4000},
    {25, "gUnitExp", 1000},     {26, "gMoney", 4},          {27, "gSpecialBattle", 2},
    {28, "gEdge", 416000},      {29, "gTerId", 64000},      {30, "gMapName", 100},
    {31, "gScenName", 100},     {32, "gScenNotes", 2},      {33, "gEmail", 27},
    {34, "gLeader", 40000},     {35, "gForm", 24000},       {36, "gHQ", 780},
    {37, "gScenario", 594},     {38, "gMaxX", 4},           {39, "gMaxY", 4},
    {40, "gPri", 120},          {41, "gPref", 200},         {42, "gCompDeploy", 2},
    {43, "gCompBuy", 2},        {48, "gRecChannel", 72},
    {49, "gRecChannelBuffer[0]", -2},                       {50, "gRecChannelBuffer[1]", -2},
    {51, "gAirControl", 2},     {52, "gDragon", 32000},
    {53, "gUsrCampNum", 2},     {54, "gMapText", 6400},     {55, "PBEM BLOCK", 552},
    {56, "gWire", 32000},       {57, "gMineDetect", 32000}, {58, "gPBEMMode", 4},
    {59, "gExtraBlock", 986002},{60, "gMoney2", 8},         {61, "gSpent", 4},
    {62, "gAllowed", 4},        {63, "gHighExp", 5000},
};
// clang-format on

std::vector<int> ListIds(const int32_t* list) {
    // Empty entries are skipped, so the result shows the order of the ids but not where a gap lies
    // between them.
    std::vector<int> ids;
    for (int i = 0; i < SAVE_BLOCK_ROWS; ++i)
        if (list[i]) ids.push_back(list[i]);
    return ids;
}

// Both ends are included: Range(51, 54) gives 51, 52, 53 and 54.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Parts follow one another as given, without sorting or dropping duplicates, since the comparison
// must see the order of the list itself.
std::vector<int> Join(std::vector<std::vector<int>> parts) {
    std::vector<int> ids;
    for (const auto& p : parts) ids.insert(ids.end(), p.begin(), p.end());
    return ids;
}

TEST(SaveBlockTable, EveryRowAsTheFileFormatFixesIt) {
    // The ids run from 1 to 63 without 44 to 47, which makes 59 rows. A row dropped from the
    // expected table stops the build.
    static_assert(sizeof kBlocks / sizeof kBlocks[0] == 59);
    for (const BlockRow& b : kBlocks) {
        const int at = FindSaveBlock(b.id);
        // Must end the test on failure, because a result of -1 would index in front of the table
        // on the next line.
        ASSERT_GE(at, 0) << b.id;
        const SaveBlockEntryRec& row = gSaveBlockTable[at];
        EXPECT_EQ(row.id, b.id);
        EXPECT_EQ(row.size, b.bytes) << b.name;
        // The table's names carry a trailing newline that the expected names leave out.
        EXPECT_EQ(std::string(row.name), std::string(b.name) + "\n");
        EXPECT_EQ(row.count16, nullptr);
        EXPECT_EQ(row.count32, nullptr);
        // Blocks 49 and 50 have size -2 and get their data at run time, so their pointer is not
        // checked here.
        if (b.bytes > 0) {
            EXPECT_NE(row.data, nullptr) << b.name;
        }
    }
    EXPECT_EQ(gSaveBlockTable[FindSaveBlock(48)].data, static_cast<void*>(gRecChannel));
    EXPECT_EQ(gSaveBlockTable[FindSaveBlock(41)].data, static_cast<void*>(gPref));
    // The rows from 59 on are unused and hold id 0. FindSaveBlock(0) must still give -1 rather
    // than one of them.
    for (int row = 59; row < SAVE_BLOCK_ROWS; ++row) EXPECT_EQ(gSaveBlockTable[row].id, 0);
}

TEST(SaveBlockTable, FindSaveBlockRefusesEmptyAndUnknownIds) {
    // 44 to 47 are the gap inside the id range, and 64 is the first id after the last block.
    for (int id : {0, -1, -62, 44, 45, 46, 47, 64, 1000}) EXPECT_EQ(FindSaveBlock(id), -1) << id;
}

TEST(SaveBlockTable, RowSizesFromCounters) {
    int16_t count16 = 7;
    int32_t count32 = 9;
    SaveBlockEntryRec row{};
    row.elementSize = 3;
    row.count16 = &count16;
    row.count32 = &count32;
    // Size 0 takes the 16-bit counter: 3 bytes times 7 gives 21. Size -1 takes the 32-bit one: 3
    // times 9 gives 27. Size -2 counts as 0 bytes, and a positive size is returned as it stands,
    // whatever the counters hold.
    row.size = 0;
    EXPECT_EQ(SaveBlockRowSize(row), 21);
    row.size = -1;
    EXPECT_EQ(SaveBlockRowSize(row), 27);
    row.size = -2;
    EXPECT_EQ(SaveBlockRowSize(row), 0);
    row.size = 594;
    EXPECT_EQ(SaveBlockRowSize(row), 594);
}

TEST(SaveBlockLists, EachKindsBlocksInFileOrder) {
    // 54 ids: 48, 49, 50, 55 and 58 are left out. The game list appends the first three of these,
    // and the PBEM list all five, so both put them after 63 and not in numeric order.
    const std::vector<int> full = Join({Range(1, 43), Range(51, 54), {56, 57}, Range(59, 63)});
    EXPECT_EQ(ListIds(gFullSaveBlockList), full);
    EXPECT_EQ(ListIds(gGameSaveBlockList), Join({full, {48, 49, 50}}));
    EXPECT_EQ(ListIds(gPbemSaveBlockList), Join({full, {48, 49, 50, 55, 58}}));
    const std::vector<int> map = Join({Range(2, 8), {16, 20, 28, 29, 38, 39, 48, 54}});
    EXPECT_EQ(ListIds(gMapSaveBlockList), map);
    EXPECT_EQ(ListIds(gMapLoadBlockList), Join({map, {17}}));
    EXPECT_EQ(ListIds(gCampaignMapBlockList),
              Join({Range(2, 9), {16, 17, 20, 28, 29, 38, 39, 52}}));
}

TEST(SaveBlockLists, AddAndFindIds) {
    // The gap at index 1 lets the test tell a search of the whole list from one that stops at the
    // first zero.
    int32_t list[SAVE_BLOCK_ROWS] = {5, 0, 7};
    EXPECT_FALSE(IsBlockIdInList(0, list)) << "an empty entry is no id";
    EXPECT_TRUE(IsBlockIdInList(7, list));
    EXPECT_TRUE(AddSaveBlockId(7, list));
    EXPECT_EQ(list[1], 0) << "an id already there is not added again";
    EXPECT_TRUE(AddSaveBlockId(9, list));
    EXPECT_EQ(list[1], 9) << "the first empty entry";
    // With every entry taken a new id is refused, while 61, already present at index 60, still
    // reports success.
    for (int i = 0; i < SAVE_BLOCK_ROWS; ++i) list[i] = i + 1;
    EXPECT_FALSE(AddSaveBlockId(100, list)) << "a full list";
    EXPECT_TRUE(AddSaveBlockId(61, list));
}

TEST(SaveFileNames, EachKindsFile) {
    struct Case {
        int kind, slot, second;
        const char* name;
    };
    // Numbers are padded to three digits, map numbers to two. The second number counts only for
    // the campaign kinds, and those two share one file: 2 and 15 give C002s015.
    const Case cases[] = {
        {SAVE_KIND_GAME, 0, 0, "saved games/QvSv000.dat"},
        {SAVE_KIND_GAME, 12, 0, "saved games/QvSv012.dat"},
        {SAVE_KIND_SCENARIO, 7, 0, "scenarios/qvscn007.dat"},
        {SAVE_KIND_MAP, 3, 0, "maps/qvmap03.dat"},
        {SAVE_KIND_CAMPAIGN_BATTLE, 2, 15, "campaigns/C002s015.dat"},
        {SAVE_KIND_CAMPAIGN_MAP, 2, 15, "campaigns/C002s015.dat"},
        {SAVE_KIND_PBEM, 4, 0, "PBEM Games/QvEml004.dat"},
        {SAVE_KIND_TOURNAMENT, 123, 0, "Tournaments/QvTScn123.dat"},
    };
    for (const Case& c : cases) {
        char out[SAVE_FILE_NAME_SIZE] = "";
        MakeSaveFileName(out, c.kind, c.slot, c.second);
        EXPECT_STREQ(out, c.name);
    }
    // A kind without a file leaves the buffer alone, so a caller has to fill it beforehand to
    // recognise this case.
    char out[SAVE_FILE_NAME_SIZE] = "untouched";
    MakeSaveFileName(out, 8, 1, 1);
    EXPECT_STREQ(out, "untouched");
}

} // namespace
