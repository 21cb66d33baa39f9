// Damaged and foreign files: each is refused with a message naming the file and the fault, and
// the game in memory stays exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/high_experience_block.h"
#include "gamedata/pbem_scramble.h"
#include "platform/paths/paths.h"
#include "tests/gamedata/save_fixture.h"

namespace {

using namespace save_fixture;

// A copy of a live table's bytes, changed by the caller.
template <class T> std::vector<uint8_t> TableWith(const T& table, std::function<void(T&)> change) {
    // The change is made on a byte copy, so the live table is left alone. The copy is taken when
    // the function is called, so the game must be populated by then, and T must be a type that can
    // be copied byte for byte.
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &table, sizeof(T));
    change(*reinterpret_cast<T*>(bytes.data()));
    return bytes;
}

using UnitTable = decltype(gUnit);

// The unit table is an array, and passing it on to the callback turns it into a pointer to its
// first unit, so a case can write u[3] directly.
std::vector<uint8_t> UnitsWith(std::function<void(UnitRec*)> change) {
    return TableWith<UnitTable>(gUnit, [&](UnitTable& units) { change(units); });
}

// Builds a recorder channel table in which channel 0 alone is filled in, with the write position
// the caller wants; the other channels stay zero. Paired with a shorter buffer block, it gives a
// position that the recorded bytes do not reach.
std::vector<uint8_t> ChannelsWith(int32_t writePos) {
    RecChannelRec channels[REC_CHANNEL_COUNT] = {};
    channels[0] = {REC_CHANNEL_BYTES, writePos, 0, 0, 1, 0};
    std::vector<uint8_t> bytes(sizeof channels);
    std::memcpy(bytes.data(), channels, sizeof channels);
    return bytes;
}

// One row of the damage table. The file is a function and not a string, so its bytes are built
// when the loop reaches the row, from the populated game; the fault is a piece of the message that
// the refusal must contain.
struct DamagedCase {
    const char* what;
    int kind;
    std::function<std::string()> file; // nothing written when it gives "-"
    const char* fault;
};

class SaveDamagedTest : public SaveFileTest {
protected:
    std::string RealSavedGame() {
        // EXPECT and not ASSERT, since gtest's fatal checks can only be used in functions that
        // return void.
        EXPECT_EQ(WriteSaveFile(SAVE_KIND_GAME, 9, 0, gGameSaveBlockList), 1);
        return ReadReal("saved games/qvsv009.dat");
    }
};

// Runs one table of damaged files through the reader. The early rows break the file's structure
// (header, block heads, sizes, packing), and the later ones put a bad value into a block that is
// otherwise well formed. The snapshot taken before the loop serves all rows, because no refused
// load may change the game.
TEST_F(SaveDamagedTest, EachDamageIsRefusedAndTheGameStaysAsItWas) {
    PopulateGame(11);
    const std::string real = RealSavedGame();
    const DamagedCase cases[] = {
        {"a missing file", SAVE_KIND_GAME, [] { return std::string("-"); }, "cannot be opened"},
        {"an empty file", SAVE_KIND_GAME, [] { return std::string(); }, "not a saved game"},
        {"a foreign header", SAVE_KIND_GAME,
         [] { return std::string("HELLO_SAVE_V100\0\0\0\0\0", 20); }, "not a saved game"},
        {"a saved game cut in half", SAVE_KIND_GAME,
         [&] { return real.substr(0, real.size() / 2); }, "runs past the end of the file"},
        {"a block head cut short", SAVE_KIND_GAME, [] { return HeaderBytes() + "12345"; },
         "cut short"},
        {"an unknown block id", SAVE_KIND_GAME,
         [] {
             return FileBytes({{45, {1}}});
         },
         "unknown id 45"},
        {"a raw block shorter than its table", SAVE_KIND_GAME,
         [] {
             // Block 38 fills a table of four bytes, so the rows that use it can miss its size by
             // a single byte in either direction.
             return FileBytes({{38, {40, 0, 0}}});
         },
         "holds 3 bytes, its table 4"},
        {"a raw block longer than its table", SAVE_KIND_GAME,
         [] {
             return FileBytes({{38, {40, 0, 0, 0, 0}}});
         },
         "holds 5 bytes, its table 4"},
        {"a packed block that unpacks past its table", SAVE_KIND_GAME,
         [] {
             // In a packed block a first byte above 128 is a run of that many less 128: 0x85
             // stands for five sevens, one more than the four-byte table holds.
             return FileBytes({{38, {0x85, 7}, 1}});
         },
         "unpacks past its size"},
        {"a packed block that unpacks short of its table", SAVE_KIND_GAME,
         [] {
             // 0x83 is a run of three, which leaves the last byte of the four-byte table without a
             // value.
             return FileBytes({{38, {0x83, 7}, 1}});
         },
         "unpacks to 3 bytes, its table 4"},
        {"a packed chunk past the block's end", SAVE_KIND_GAME,
         [] {
             // A first byte below 128 announces that many plain bytes. Here it promises four and
             // only two follow, so taking it at its word would read past the block.
             return FileBytes({{38, {4, 1, 2}, 1}});
         },
         "unpacks past its size"},
        {"a packing flag other than 0 and 1", SAVE_KIND_GAME,
         [] {
             return FileBytes({{38, Int32Bytes(40), 2}});
         },
         "packing flag 2"},
        {"a size past the end of the file", SAVE_KIND_GAME,
         [] {
             // The last number is the size the block head claims: 1000, with only four bytes
             // behind it.
             return FileBytes({{38, Int32Bytes(40), 0, 1000}});
         },
         "runs past the end"},
        {"a negative size", SAVE_KIND_GAME,
         [] {
             // This head is put together by hand to carry a negative size. Eight zero bytes follow
             // it, so the head itself is whole and only its size can be at fault.
             const SaveBlockHeaderRec head{38, -5, 0};
             return HeaderBytes() + std::string(reinterpret_cast<const char*>(&head), 9) +
                    std::string(8, '\0');
         },
         "runs past the end"},
        {"bytes after the last block", SAVE_KIND_GAME,
         [] {
             // The same valid block fills every row a file may have, so the blocks themselves pass
             // and it is the single byte after them that gets the file refused.
             std::vector<FileBlock> blocks(SAVE_BLOCK_ROWS, FileBlock{38, Int32Bytes(40)});
             return FileBytes(blocks) + "x";
         },
         "goes on after 61 blocks"},
        {"a map wider than 160", SAVE_KIND_GAME,
         [] {
             // Block 38 holds the map width and block 39, in the next row, the height. The value
             // rows are built against a block list, since the file has to get past the block
             // checks before its values are looked at.
             return WholeFileBytes({{38, Int32Bytes(300)}}, gGameSaveBlockList);
         },
         "map width 300"},
        {"a map lower than 20", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{39, Int32Bytes(19)}}, gGameSaveBlockList);
         },
         "map height 19"},
        {"a unit of formation 400", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{1, UnitsWith([](UnitRec* u) { u[3].formation = 400; })}},
                                   gGameSaveBlockList);
         },
         "unit 3 names formation 400"},
        {"a unit of side 2", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{1, UnitsWith([](UnitRec* u) { u[0].side = 2; })}},
                                   gGameSaveBlockList);
         },
         "unit 0 belongs to side 2"},
        {"a weapon outside the cache", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{1, UnitsWith([](UnitRec* u) { u[9].weapon[2] = 500; })}},
                                   gGameSaveBlockList);
         },
         "unit 9 names a weapon"},
        {"a type-cache entry outside the cache", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{1, UnitsWith([](UnitRec* u) { u[9].typeCache = 300; })}},
                                   gGameSaveBlockList);
         },
         "type-cache entry 300"},
        {"a load link to unit 1000", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{1, UnitsWith([](UnitRec* u) { u[6].loadLink = 1000; })}},
                                   gGameSaveBlockList);
         },
         "unit 6 links to unit 1000"},
        {"a load chain that loops", SAVE_KIND_GAME,
         [] {
             // Units 3 and 6 point at each other. Both links are valid unit numbers, so a range
             // check passes them and only following the chain finds the loop.
             return WholeFileBytes({{1, UnitsWith([](UnitRec* u) {
                                         u[3].loadLink = 6;
                                         u[6].loadLink = 3;
                                     })}},
                                   gGameSaveBlockList);
         },
         "loops"},
        {"a unit with no name end", SAVE_KIND_GAME,
         [] {
             // Fills all 16 bytes of the name and leaves no terminating zero; reading it as a C
             // string would run on into the fields behind it.
             return WholeFileBytes(
                 {{1, UnitsWith([](UnitRec* u) { std::memset(u[12].name, 'n', 16); })}},
                 gGameSaveBlockList);
         },
         "unit 12 has no name end"},
        {"a bad target", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{1, UnitsWith([](UnitRec* u) { u[0].target = 1007; })}},
                                   gGameSaveBlockList);
         },
         "target 1007"},
        {"a formation's headquarters unit 1000", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes(
                 {{35, TableWith<decltype(gForm)>(gForm, [](auto& f) { f[4].hqUnit = 1000; })}},
                 gGameSaveBlockList);
         },
         "formation 4 names unit 1000"},
        {"a leader of unit -2", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes(
                 {{34, TableWith<decltype(gLeader)>(gLeader, [](auto& l) { l[1].unit = -2; })}},
                 gGameSaveBlockList);
         },
         "leader 1 names unit -2"},
        {"a map object off the map size", SAVE_KIND_GAME,
         [] {
             // Column 120 is within the widest map allowed, 160, so it is the size of the map in
             // this file that the object has to be checked against.
             return WholeFileBytes({{17, TableWith<decltype(gLoc)>(gLoc,
                                                                   [](auto& loc) {
                                                                       loc[1500].x = 120;
                                                                       loc[1500].y = 5;
                                                                   })}},
                                   gGameSaveBlockList);
         },
         "map object 1500 lies at 120, 5"},
        {"a hex label past the labels", SAVE_KIND_GAME,
         [] {
             // The hex tables hold 200 entries to a column: entry 201 is 1 * 200 + 1 and is
             // reported as hex 1, 1, and entry 5 in the next row as hex 0, 5.
             return WholeFileBytes(
                 {{8, TableWith<decltype(gBlock)>(gBlock, [](auto& b) { b[201].label = 100; })}},
                 gGameSaveBlockList);
         },
         "hex 1, 1 names map label 100"},
        {"more than six edge tiles", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes(
                 {{28, TableWith<decltype(gEdge)>(gEdge, [](auto& e) { e[5].count = 7; })}},
                 gGameSaveBlockList);
         },
         "hex 0, 5 has 7 edge tiles"},
        {"a map name with no end", SAVE_KIND_GAME,
         [] {
             return WholeFileBytes({{30, std::vector<uint8_t>(100, 'm')}}, gGameSaveBlockList);
         },
         "map name has no end"},
        {"recorder positions past the recorded bytes", SAVE_KIND_GAME,
         [] {
             // The channel table puts the write position at 100 while the buffer block brings only
             // 50 bytes, so each block is sound alone and the fault shows only when the two are
             // compared.
             return WholeFileBytes({{48, ChannelsWith(100)}, {49, std::vector<uint8_t>(50, 1)}},
                                   gGameSaveBlockList);
         },
         "recorder channel 0"},
        {"an empty recorder block", SAVE_KIND_GAME,
         [] {
             return FileBytes({{49, {}}});
         },
         "block 49 (gRecChannelBuffer[0]) is empty"},
        {"an empty recorder block in an e-mail game", SAVE_KIND_PBEM,
         [] {
             return FileBytes({{50, {}}});
         },
         "is empty"},
        {"a packed recorder block that unpacks to nothing", SAVE_KIND_GAME,
         [] {
             // The block is marked as packed but has no bytes to unpack, so the check for an empty
             // recorder block has to hold for packed blocks as well as raw ones.
             return FileBytes({{50, {}, 1}});
         },
         "is empty"},
        {"a scenario with a password", SAVE_KIND_SCENARIO,
         [] {
             // One nonzero byte at offset 14 is enough for the scenario to count as having a
             // password.
             std::vector<uint8_t> email(27, 0);
             email[14] = 'p';
             return WholeFileBytes({{33, email}}, gFullSaveBlockList);
         },
         "password"},
        {"an e-mail turn without player 2's password", SAVE_KIND_PBEM,
         [] {
             // Byte 4 is set and byte 14, the one used in the row above, stays zero. With the
             // phase at player 2's turn, the file is refused for want of that player's password.
             std::vector<uint8_t> email(27, 0);
             email[4] = 'p';
             return WholeFileBytes(
                 {{37, TableWith<ScenarioRec>(
                           gScenario, [](auto& s) { s.battlePhase = BATTLE_PHASE_TURN_P2; })},
                  {33, email}},
                 gPbemSaveBlockList);
         },
         "player 2's password"},
    };
    const Snapshot before = TakeSnapshot();
    for (const DamagedCase& c : cases) {
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, c.kind, 9, 0);
        // The folders are emptied before each row, as the file of the row before, or the real game
        // written at the start, could otherwise be loaded in place of a file that is meant to be
        // missing.
        std::filesystem::remove_all(Real("saved games"));
        std::filesystem::remove_all(Real("pbem games"));
        std::filesystem::remove_all(Real("scenarios"));
        const std::string bytes = c.file();
        // The dash means that no file is written at all, while an empty string does write a file,
        // of no bytes. The two give different faults.
        if (bytes != "-") {
            ASSERT_TRUE(paths::WriteFileAtomic(name, bytes.data(), bytes.size()));
        }
        const int32_t* list = c.kind == SAVE_KIND_PBEM   ? gPbemSaveBlockList
                              : c.kind == SAVE_KIND_GAME ? gGameSaveBlockList
                                                         : nullptr;
        EXPECT_EQ(ReadSaveFile(c.kind, 9, 0, list), 0) << c.what;
        const std::string fault = gSaveFault;
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the message begins with the file name.
        EXPECT_EQ(fault.rfind(std::string(name) + ": ", 0), 0u) << c.what << ": " << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        EXPECT_TRUE(DifferingBlocks(before, TakeSnapshot()).empty()) << c.what;
        EXPECT_NE(gRecChannelBuffer[0], nullptr) << c.what << ": the channels stay";
    }
}

// The damage a file of any kind may suffer, on a real file of each kind: the load is refused
// and the game written after it stays as it was.
TEST_F(SaveDamagedTest, EveryKindRefusesADamagedFileAndKeepsTheGame) {
    struct KindCase {
        int kind;
        const int32_t* list;
        bool passwords;
    } kinds[] = {
        {SAVE_KIND_GAME, gGameSaveBlockList, false},
        {SAVE_KIND_SCENARIO, nullptr, false},
        {SAVE_KIND_MAP, gMapLoadBlockList, false},
        {SAVE_KIND_CAMPAIGN_BATTLE, nullptr, false},
        {SAVE_KIND_CAMPAIGN_MAP, gCampaignMapBlockList, false},
        {SAVE_KIND_PBEM, gPbemSaveBlockList, true},
        {SAVE_KIND_TOURNAMENT, nullptr, false},
    };
    // The damages are plain functions from a good file to a bad one, so each can be applied to
    // every kind of file without knowing its blocks.
    struct Damage {
        const char* what;
        std::string (*apply)(const std::string& file);
        const char* fault;
    } damages[] = {
        {"cut in half", [](const std::string& f) { return f.substr(0, f.size() / 2); },
         "runs past the end"},
        {"an unknown block after the last",
         [](const std::string& f) {
             // The file's own blocks stay whole in front of the unknown one. A loader that copied
             // blocks into the game as it met them would have changed it by the time it found the
             // fault, and the snapshots would differ.
             return f + FileBytes({{45, {1}}}, "");
         },
         "unknown id 45"},
        {"a block head cut short", [](const std::string& f) { return f + "1234"; }, "cut short"},
    };
    for (const KindCase& k : kinds) {
        SCOPED_TRACE(k.kind);
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, k.kind, 5, 2);
        for (const Damage& d : damages) {
            ClearGame();
            // The file is written from seed 20 plus the kind, and the game in memory is later
            // filled from 40 plus the kind, so anything that leaks out of the refused file shows
            // up in the comparison.
            PopulateGame(20 + (uint32_t)k.kind);
            // An e-mail game needs its passwords, or the load could be refused for their absence
            // and not for the damage. They are x in the file and y in memory, so a leak shows here
            // too.
            if (k.passwords) gEmail.password[0][0] = gEmail.password[1][0] = 'x';
            // A map is written with one block list and read with another; the other kinds use the
            // same list both ways.
            const int32_t* writeList = k.kind == SAVE_KIND_MAP ? gMapSaveBlockList : k.list;
            ASSERT_EQ(WriteSaveFile(k.kind, 5, 2, writeList), 1) << gSaveFault;
            std::string file;
            {
                FILE* f = paths::OpenGameFile(name, "rb");
                ASSERT_NE(f, nullptr) << name;
                char buffer[65536];
                for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                    file.append(buffer, n);
                // Closed before the damaged bytes are written back under the same name.
                std::fclose(f);
            }
            const std::string damaged = d.apply(file);
            ASSERT_TRUE(paths::WriteFileAtomic(name, damaged.data(), damaged.size()));

            ClearGame();
            PopulateGame(40 + (uint32_t)k.kind);
            if (k.passwords) gEmail.password[0][0] = gEmail.password[1][0] = 'y';
            const Snapshot before = TakeSnapshot();
            EXPECT_EQ(ReadSaveFile(k.kind, 5, 2, k.list), 0) << d.what;
            const std::string fault = gSaveFault;
            EXPECT_EQ(fault.rfind(std::string(name) + ": ", 0), 0u) << d.what << ": " << fault;
            EXPECT_NE(fault.find(d.fault), std::string::npos) << d.what << ": " << fault;
            EXPECT_TRUE(DifferingBlocks(before, TakeSnapshot()).empty()) << d.what;
        }
    }
}

// The file is good and was written with the recorder on. The recorder is then switched off before
// the snapshot, so the refusal is due to the setting alone and the setting does not count as a
// difference.
TEST_F(SaveDamagedTest, RecorderBlocksNeedTheRecorder) {
    PopulateGame(12);
    RealSavedGame();
    gRecorderEnabled = 0;
    const Snapshot before = TakeSnapshot();
    EXPECT_EQ(ReadSaveFile(SAVE_KIND_GAME, 9, 0, gGameSaveBlockList), 0);
    EXPECT_NE(std::string(gSaveFault).find("recorder"), std::string::npos) << gSaveFault;
    EXPECT_TRUE(DifferingBlocks(before, TakeSnapshot()).empty());
}

// A game heap too full for the recorder's buffers: the load takes over the buffers of the current
// channels, and when they are too few it is refused with the channels as they were.
TEST_F(SaveDamagedTest, AFullHeapTakesOverTheChannelsOrRefusesTheLoad) {
    // The saved game brings data for two recorder channels. In the first half only channel 0 has a
    // buffer to hand over and the full heap cannot supply another, so the load fails on channel 1;
    // in the second half both buffers exist and the load succeeds without new memory.
    PopulateGame(13);
    RealSavedGame();
    const Snapshot written = TakeSnapshot();
    gRecChannelBuffer[1] = static_cast<uint8_t*>(GameHeapFree(gRecChannelBuffer[1]));
    gRecChannel[1] = {};
    std::vector<void*> filler;
    // Takes blocks of 1 MiB, then 16 KiB, then 256 bytes, each until the heap gives no more, so
    // the smaller sizes fill the gaps that the larger ones leave.
    auto fillHeap = [&] {
        for (uint32_t n : {1u << 20, 1u << 14, 256u})
            while (void* p = GameHeapAlloc(n)) filler.push_back(p);
    };
    fillHeap();
    ASSERT_EQ(GameHeapAlloc(REC_CHANNEL_BYTES), nullptr);

    uint8_t* const kept = gRecChannelBuffer[0];
    const Snapshot before = TakeSnapshot();
    EXPECT_EQ(ReadSaveFile(SAVE_KIND_GAME, 9, 0, gGameSaveBlockList), 0);
    EXPECT_NE(std::string(gSaveFault).find("no room for recorder channel 1"), std::string::npos)
        << gSaveFault;
    EXPECT_TRUE(DifferingBlocks(before, TakeSnapshot()).empty());
    // The snapshots compare contents; this makes sure the channel also keeps the very same buffer
    // after the refused load.
    EXPECT_EQ(gRecChannelBuffer[0], kept);
    EXPECT_EQ(gRecChannel[0].open, 1);

    // With both channels open their buffers carry the loaded ones.
    while (!gRecChannelBuffer[1] && !filler.empty()) {
        // Gives filler back from the newest, and so from the smallest blocks, until a whole
        // channel buffer fits. The loop also ends when the filler runs out, which is why the
        // buffer is checked after it.
        GameHeapFree(filler.back());
        filler.pop_back();
        gRecChannelBuffer[1] = static_cast<uint8_t*>(GameHeapAlloc(REC_CHANNEL_BYTES));
    }
    ASSERT_NE(gRecChannelBuffer[1], nullptr);
    gRecChannel[1] = {REC_CHANNEL_BYTES, 10, 0, 0, 1, 0};
    // Freeing filler may have opened more room than the one buffer took. The heap is filled again
    // so that the load has to use the two existing buffers.
    fillHeap();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 9, 0, gGameSaveBlockList), 1) << gSaveFault;
    const Snapshot loaded = TakeSnapshot();
    for (int id : {SAVE_BLOCK_REC_BUFFER_0, SAVE_BLOCK_REC_BUFFER_1}) {
        // Looked up first, because at() throws for a block that the snapshot lacks.
        ASSERT_TRUE(loaded.count(id)) << id;
        EXPECT_TRUE(loaded.at(id) == written.at(id)) << id;
    }
    // The load reuses an old buffer, so whatever it held past the loaded bytes has to be cleared.
    // This looks at the first byte after them.
    EXPECT_EQ(gRecChannelBuffer[0][kChannelBytes[0]], 0) << "past the recorded bytes: zero";
}

// Thirty million zero bytes have no valid header either, yet the expected fault is the length, so
// the size must be checked before the header is.
TEST_F(SaveDamagedTest, AFileLongerThanAnyGameIsNotRead) {
    const std::string huge(30'000'000, '\0');
    ASSERT_TRUE(paths::WriteFileAtomic("saved games/QvSv001.dat", huge.data(), huge.size()));
    EXPECT_EQ(ReadSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList), 0);
    EXPECT_NE(std::string(gSaveFault).find("longer than a saved game"), std::string::npos);
}

} // namespace

namespace {

// The ids of a file's blocks and the offset where each ends, from its plain bytes.
struct BlockEndRec {
    int32_t id;
    size_t end;
};
// Walks from head to head by the stored sizes: with a nine-byte head, a block of four stored bytes
// ends 13 bytes after its start. It needs plain, undamaged bytes, since it trusts each size, and
// it stops when no whole head is left.
std::vector<BlockEndRec> BlockEnds(std::string plain) {
    std::vector<BlockEndRec> ends;
    for (size_t at = SAVE_HEADER_BYTES; at + SAVE_BLOCK_HEAD_BYTES <= plain.size();) {
        SaveBlockHeaderRec head;
        // Copied out because stored sizes vary and a head can start at any offset, aligned or not.
        std::memcpy(&head, plain.data() + at, sizeof head);
        at += sizeof head + (size_t)head.size;
        ends.push_back({head.id, at});
    }
    return ends;
}

// Older files lack the accounts of slots 500 up; the recorder's buffers, which a writer leaves out
// for a channel with nothing in it, are there for the populated game's two channels.
bool MayBeAbsent(int32_t id) {
    return id == HIGH_EXP_BLOCK_ID;
}

} // namespace

// A real file of each kind cut after each of its blocks, and after its header alone: refused,
// naming the first block the cut took that the writer always writes, the game as it was.
TEST_F(SaveDamagedTest, AFileCutAtABlockBoundaryIsRefusedNamingTheFirstMissingBlock) {
    struct KindCase {
        int kind;
        const int32_t* writeList;
        const int32_t* readList;
    } kinds[] = {
        {SAVE_KIND_GAME, gGameSaveBlockList, gGameSaveBlockList},
        {SAVE_KIND_PBEM, gPbemSaveBlockList, gPbemSaveBlockList},
        {SAVE_KIND_SCENARIO, nullptr, nullptr},
        {SAVE_KIND_TOURNAMENT, nullptr, nullptr},
        {SAVE_KIND_MAP, gMapSaveBlockList, gMapLoadBlockList},
    };
    for (const KindCase& k : kinds) {
        SCOPED_TRACE(k.kind);
        ClearGame();
        PopulateGame(60 + (uint32_t)k.kind);
        // The big tables empty, so that the file packs small: only its blocks' order matters.
        for (const SaveBlockEntryRec& row : gSaveBlockTable)
            if (row.size > 100'000 && row.data) std::memset(row.data, 0, (size_t)row.size);
        if (k.kind == SAVE_KIND_PBEM) gEmail.password[0][0] = gEmail.password[1][0] = 'x';
        ASSERT_EQ(WriteSaveFile(k.kind, 3, 0, k.writeList), 1) << gSaveFault;
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, k.kind, 3, 0);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(paths::ReadWholeFile(name, &bytes, paths::READ_FILE_NO_LIMIT),
                  paths::READ_FILE_OK);
        // This copy is made before the next call changes the bytes in place, so it keeps the file
        // as it lies on disk for cutting. Only a tournament file needs the other form, to have its
        // block heads read; the offsets found there hold for both.
        const std::string file(bytes.begin(), bytes.end());
        ScramblePbemBytes(bytes.data(), bytes.size(), 3);
        const std::vector<BlockEndRec> ends = BlockEnds(
            k.kind == SAVE_KIND_TOURNAMENT ? std::string(bytes.begin(), bytes.end()) : file);
        // Guards against a walk that finds few blocks or none, with which the loop below would
        // check next to nothing and still pass.
        ASSERT_GT(ends.size(), 10u);

        ClearGame();
        PopulateGame(80 + (uint32_t)k.kind);
        const Snapshot before = TakeSnapshot();
        // The cut is the number of blocks kept: 0 leaves the header alone, and 3 keeps blocks 0 to
        // 2, so the missing ones start at index 3. If that one may be absent, the search moves on
        // and the message must name index 4.
        for (size_t cut = 0; cut < ends.size(); ++cut) {
            size_t next = cut;
            while (next < ends.size() && MayBeAbsent(ends[next].id)) ++next;
            if (next == ends.size()) continue; // only blocks a file may lack are gone
            const size_t at = cut == 0 ? SAVE_HEADER_BYTES : ends[cut - 1].end;
            ASSERT_TRUE(paths::WriteFileAtomic(name, file.data(), at));
            EXPECT_EQ(ReadSaveFile(k.kind, 3, 0, k.readList), 0) << "cut at " << at;
            const std::string fault = gSaveFault;
            // The space and bracket after the number make it match whole, so that a message about
            // block 45 does not pass for block 4.
            const std::string missing = "cut short: block " + std::to_string(ends[next].id) + " (";
            EXPECT_EQ(fault.rfind(std::string(name) + ": ", 0), 0u) << fault;
            EXPECT_NE(fault.find(missing), std::string::npos) << "cut at " << at << ": " << fault;
        }
        EXPECT_TRUE(DifferingBlocks(before, TakeSnapshot()).empty());
    }
}
