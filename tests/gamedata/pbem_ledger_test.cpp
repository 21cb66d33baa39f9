// The PBEM ledger and counters: a new ledger and its fixed time, reads of missing and short
// ledgers, a write that keeps the other slots' counters and replaces the file whole, the record
// of a game's start, the counters restored from a file, the ledger that follows only a file
// written whole, and the order-of-battle byte sums.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/gamedata/pbem_fixture.h"

namespace {

using PbemLedgerTest = PbemGameTest;

struct stat StatOf(const std::string& path) {
    struct stat st = {};
    stat(path.c_str(), &st);
    return st;
}

TEST_F(PbemLedgerTest, ANewLedgerHoldsStartValuesAndKeepsItsFixedTime) {
    const struct stat st = StatOf(Real("skorvel.dll"));
    EXPECT_EQ(st.st_size, 394000);
    EXPECT_EQ(st.st_mtime, PBEM_LEDGER_STAMP) << "2000-01-01 00:00:00 UTC";
    EXPECT_EQ(st.st_atime, PBEM_LEDGER_STAMP);
    const PbemLedgerRec first = Record(0), other = Record(200);
    for (int w : {LEDGER_LOADS_P1, LEDGER_QUITS_P1, LEDGER_LOADS_P2, LEDGER_QUITS_P2,
                  LEDGER_FAILS_P1, LEDGER_FAILS_P2}) {
        EXPECT_NE(first.word[w], 0) << w;
        EXPECT_NE(first.word[w], other.word[w]) << "derived from the slot: " << w;
    }
    // An existing ledger stays as it is.
    WriteReal("skorvel.dll", "mine");
    CreateLedgerFile();
    EXPECT_EQ(ReadReal("skorvel.dll"), "mine");
    EXPECT_EQ(StatOf(Real("skorvel.dll")).st_mtime, PBEM_LEDGER_STAMP);
}

TEST_F(PbemLedgerTest, MissingAndShortLedgersReadAsThePartSays) {
    std::filesystem::remove(Real("skorvel.dll"));
    EXPECT_FALSE(ReadLedgerRecord(250));
    EXPECT_FALSE(ReadLedgerRecord(-1));
    EXPECT_FALSE(ExistsReal("skorvel.dll")) << "a bad slot touches nothing";
    EXPECT_FALSE(ReadLedgerRecord(3)) << "the first read of a missing ledger fails";
    ASSERT_TRUE(ExistsReal("skorvel.dll"));
    EXPECT_EQ(StatOf(Real("skorvel.dll")).st_size, 0) << "and leaves an empty one";
    EXPECT_TRUE(ReadLedgerRecord(3));
    EXPECT_EQ(gPbemLedgerRecord.word[0], 0);
    // A ledger that ends inside slot 2's record: its first words, then zeros.
    std::string shorter(2 * PBEM_LEDGER_RECORD_BYTES + 8, '\0');
    shorter[2 * PBEM_LEDGER_RECORD_BYTES] = 5;
    shorter[2 * PBEM_LEDGER_RECORD_BYTES + 4] = 6;
    WriteReal("skorvel.dll", shorter);
    ASSERT_TRUE(ReadLedgerRecord(2));
    EXPECT_EQ(gPbemLedgerRecord.word[0], 5);
    EXPECT_EQ(gPbemLedgerRecord.word[1], 6);
    EXPECT_EQ(gPbemLedgerRecord.word[2], 0);
}

// The write goes to a new file renamed over the old: a link to the old file keeps its bytes, as
// a write killed midway would leave them.
TEST_F(PbemLedgerTest, AWriteKeepsTheOtherSlotsCountersAndReplacesTheFileWhole) {
    std::filesystem::create_hard_link(Real("skorvel.dll"), Real("old.dll"));
    const std::string before = ReadReal("skorvel.dll");
    PbemLedgerRec records[PBEM_SLOTS];
    for (int slot = 0; slot < PBEM_SLOTS; ++slot) records[slot] = Record(slot);
    ReadLedgerRecord(5);
    gPbemLedgerRecord.word[LEDGER_QUITS_P2] = 77;
    ASSERT_TRUE(WriteLedgerRecord(5));
    EXPECT_EQ(ReadReal("old.dll"), before);
    EXPECT_EQ(StatOf(Real("skorvel.dll")).st_mtime, PBEM_LEDGER_STAMP);
    int fillerChanged = 0;
    for (int slot = 0; slot < PBEM_SLOTS; ++slot) {
        const PbemLedgerRec now = Record(slot);
        for (int w = 0; w < PBEM_LEDGER_WORDS; ++w) {
            const bool counter = w == LEDGER_LOADS_P1 || w == LEDGER_QUITS_P1 ||
                                 w == LEDGER_LOADS_P2 || w == LEDGER_QUITS_P2 ||
                                 w == LEDGER_FAILS_P1 || w == LEDGER_FAILS_P2;
            if (counter && !(slot == 5 && w == LEDGER_QUITS_P2)) {
                ASSERT_EQ(now.word[w], records[slot].word[w]) << slot << " " << w;
            }
            if (!counter) fillerChanged += now.word[w] != records[slot].word[w];
        }
    }
    EXPECT_EQ(Record(5).word[LEDGER_QUITS_P2], 77);
    EXPECT_GT(fillerChanged, PBEM_SLOTS * 300) << "every record's filler is drawn anew";
    EXPECT_FALSE(WriteLedgerRecord(250));
}

TEST_F(PbemLedgerTest, TheStartRecordsTheSlotTheSumsAndEachPlayersFolder) {
    gScenario.battlePhase = BATTLE_PHASE_BUY_P2;
    UpdatePbemLedger(SLOT, 0, 0, 0, -1);
    int32_t word;
    std::memcpy(&word, gPbemBlock + 16, 4);
    EXPECT_EQ(word, SLOT);
    EXPECT_EQ(gPbemCounters[8], 5) << "1 + 2 + 3, minus 1";
    EXPECT_EQ(gPbemCounters[9], 6999);
    EXPECT_EQ(std::string(gPbemPlayerDir[0]), Tilde());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gPbemBlock + 32)), Tilde());
    EXPECT_EQ(gPbemPlayerDir[1][0], 0);
    gScenario.battlePhase = BATTLE_PHASE_DEPLOY_A;
    UpdatePbemLedger(SLOT, 1, 2, 3, -1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gPbemBlock + 292)), Tilde());
    EXPECT_EQ(gPbemLoads[1], 2);
    EXPECT_EQ(gPbemCounters[1], 3);
    // The quits of player 2 lie before those of player 1.
    std::memcpy(&word, gPbemBlock + 8, 4);
    EXPECT_EQ(word, 3);
    // The PBEM campaign's step 11 is a start too; a missing file records the sum 1.
    std::filesystem::remove(Real("game data/oobs/obat044.obf"));
    WriteOob(12, std::string(175081, '\x01'));
    gScenario.battlePhase = PBEM_PHASE_P2_FIRST_PURCHASE;
    UpdatePbemLedger(SLOT, 0, 0, 0, -1);
    EXPECT_EQ(gPbemCounters[8], 1) << "longer than an order-of-battle file";
    EXPECT_EQ(gPbemCounters[9], 1);
    EXPECT_EQ(gPbemPlayerDir[1][0], 0);

    // What the block carries comes back into the live counters.
    ResetCounters();
    RestorePbemCounters(SLOT);
    EXPECT_EQ(gPbemLoads[1], 2);
    EXPECT_EQ(gPbemCounters[1], 3);
    EXPECT_EQ(std::string(gPbemPlayerDir[0]), Tilde());
    ResetCounters();
    RestorePbemCounters(250);
    EXPECT_EQ(gPbemLoads[1], 0);
}

// The PBEM block as a file holds it: each live counter at its own offset.
TEST_F(PbemLedgerTest, TheBlockHoldsEachCounterAtItsOffset) {
    gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
    gPbemLoads[0] = 11;
    gPbemLoads[1] = 12;
    const int32_t counters[10] = {13, 14, 15, 16, 0, 0, 0, 17, 18, 19};
    std::memcpy(gPbemCounters, counters, sizeof counters);
    UpdatePbemLedger(SLOT, 0, 0, 0, -1);
    const struct {
        int at;
        int32_t value;
    } words[] = {{0, 11},  {4, 12},  {8, 14},   {12, 13}, {20, 17},
                 {24, 18}, {28, 19}, {288, 15}, {548, 16}};
    for (const auto& w : words) {
        int32_t v;
        std::memcpy(&v, gPbemBlock + w.at, sizeof v);
        EXPECT_EQ(v, w.value) << "offset " << w.at;
    }
}

TEST_F(PbemLedgerTest, WithoutAPasswordOrForAnotherSlotNothingIsCounted) {
    ClearTestPasswords();
    gScenario.battlePhase = BATTLE_PHASE_BUY_P2;
    std::memset(gPbemBlock, 0, sizeof gPbemBlock);
    UpdatePbemLedger(SLOT, 0, 1, 1, -1);
    EXPECT_EQ(gPbemLoads[0], 0);
    EXPECT_EQ(gPbemBlock[16], 0);
    GiveTestPassword(1);
    for (int slot : {-1, 250}) UpdatePbemLedger(slot, 0, 1, 1, -1);
    EXPECT_EQ(gPbemLoads[0], 0);
}

// The ledger is written after the file it describes: a save that fails leaves both as they were,
// so the next load finds them agreeing.
TEST_F(PbemLedgerTest, TheLedgerFollowsOnlyAFileWrittenWhole) {
    SaveAt(BATTLE_PHASE_BUY_P2);
    const std::string ledger = ReadReal("skorvel.dll");
    gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
    UpdatePbemLedger(SLOT, 0, 0, 1, -1);
    EXPECT_EQ(ReadReal("skorvel.dll"), ledger) << "nothing before the save";
    std::filesystem::remove_all(Real("pbem games"));
    WriteReal("pbem games", "a file where the folder was");
    EXPECT_EQ(WriteSaveFile(SAVE_KIND_PBEM, SLOT, 0, gPbemSaveBlockList), 0);
    EXPECT_EQ(ReadReal("skorvel.dll"), ledger);
    std::filesystem::remove(Real("pbem games"));
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, SLOT, 0, gPbemSaveBlockList), 1) << gSaveFault;
    EXPECT_EQ(Record().word[LEDGER_QUITS_P1], 1);
    EXPECT_EQ(Record().word[LEDGER_LOADS_P1], 0);
}

TEST_F(PbemLedgerTest, ByteSumsOfTheSidesFiles) {
    int32_t sum = 0;
    EXPECT_EQ(SumSideOobFile(0, &sum), 0);
    EXPECT_EQ(sum, 5);
    WriteOob(44, "");
    EXPECT_EQ(SumSideOobFile(1, &sum), 0);
    EXPECT_EQ(sum, -1) << "an empty file sums to the end mark alone";
    std::filesystem::remove(Real("game data/oobs/obat044.obf"));
    EXPECT_EQ(SumSideOobFile(1, &sum), 1);
    WriteOob(44, std::string(175080, '\x01'));
    EXPECT_EQ(SumSideOobFile(1, &sum), 0);
    EXPECT_EQ(sum, 175079);
    WriteOob(44, std::string(175081, '\x01'));
    EXPECT_EQ(SumSideOobFile(1, &sum), 2);
}

} // namespace
