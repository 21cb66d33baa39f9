// The load check of a PBEM game on real files: its codes in both modes and their order (a bad
// slot, basic sums, a ledger that disagrees, a wrong slot found before the ledger, the folders,
// the opponent's fail counter) and the log it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "gamedata/nation_names.h"
#include "tests/gamedata/pbem_fixture.h"

namespace {

using PbemSecurityTest = PbemGameTest;

TEST_F(PbemSecurityTest, ASlotOutsideTheListGivesCauseUnknownInBothModes) {
    for (int mode : {0, PBEM_MODE_BASIC}) {
        gPBEMMode = mode;
        EXPECT_EQ(CheckPbemSecurity(250), PBEM_CHECK_BAD_SLOT);
        EXPECT_EQ(CheckPbemSecurity(-1), PBEM_CHECK_BAD_SLOT);
    }
    // The list's first and last slots are checked like any other (slot 7's game is loaded).
    BeginGame();
    ASSERT_TRUE(Load());
    gPBEMMode = PBEM_MODE_BASIC;
    EXPECT_EQ(CheckPbemSecurity(0), PBEM_CHECK_BASIC_OK);
    EXPECT_EQ(CheckPbemSecurity(249), PBEM_CHECK_BASIC_OK);
    gPBEMMode = 0;
    EXPECT_EQ(CheckPbemSecurity(0), PBEM_CHECK_WRONG_SLOT);
    EXPECT_EQ(CheckPbemSecurity(249), PBEM_CHECK_WRONG_SLOT);
    EXPECT_STREQ(PbemCheckMessage(PBEM_CHECK_BAD_SLOT), "Security - Cause unknown\n");
    EXPECT_STREQ(PbemCheckMessage(12345), "Security - Cause unknown\n");
}

TEST_F(PbemSecurityTest, BasicModeComparesOnlyTheSumsSideZeroFirst) {
    gPBEMMode = PBEM_MODE_BASIC;
    BeginGame();
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_BASIC_OK) << "never 0 in basic mode";
    WriteOob(44, std::string(1000, '\x08'));
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_P2_OOB_CHANGED);
    std::filesystem::remove(Real("game data/oobs/obat044.obf"));
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_P2_OOB_MISSING);
    WriteOob(12, "\x01\x02\x04");
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_P1_OOB_CHANGED);
    std::filesystem::remove(Real("game data/oobs/obat012.obf"));
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_P1_OOB_MISSING) << "before side 1's";
    EXPECT_FALSE(ExistsReal("pbempaths.txt")) << "basic mode writes no log";
}

TEST_F(PbemSecurityTest, AFullCheckPassesAndWritesTheLog) {
    BeginGame();
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_OK);
    EXPECT_EQ(ReadReal("pbempaths.txt"),
              "Game         save slot : 7\n"
              "Game         Turn      : " +
                  std::to_string(gScenario.turn) +
                  "\n"
                  "Current Player         : Player 1\n"
                  "Current Game directory : " +
                  Tilde() + "\nPlayer 1     directory : " + Tilde() +
                  "\nPlayer 2     directory : " + Tilde() + "\nPlayer 1 nation        : 12 " +
                  NationName(12) + "\nPlayer 2 nation        : 44 " + NationName(44) + "\n");
    // Player 2 in his phase.
    SaveAt(BATTLE_PHASE_TURN_P2, 0, 0, 1);
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_OK);
    EXPECT_NE(ReadReal("pbempaths.txt").find("Current Player         : Player 2\n"),
              std::string::npos);
}

// The first full check after the ledger went gives 999 and leaves an empty ledger; the next one
// finds its zeros unlike the file's counters.
TEST_F(PbemSecurityTest, AMissingLedgerGivesCauseUnknownOnceThenAMismatch) {
    BeginGame();
    std::filesystem::remove(Real("skorvel.dll"));
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_BAD_SLOT);
    ASSERT_TRUE(ExistsReal("skorvel.dll"));
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_LEDGER_MISMATCH);
}

// Player 1 reloads his older copy: his loads in the file are one below the ledger's.
TEST_F(PbemSecurityTest, AReloadedOlderCopyRaisesTheLoadersFailsAndIsSavedAgain) {
    BeginGame();
    const std::string older = GameFile();
    SaveAt(BATTLE_PHASE_TURN_P1, 0, 1); // START TURN once more
    const PbemLedgerRec ahead = Record();
    PutGameFile(older);
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_LEDGER_MISMATCH);
    EXPECT_STREQ(PbemCheckMessage(PBEM_CHECK_LEDGER_MISMATCH),
                 "Security - Quits and Saves do not agree!\n");
    EXPECT_EQ(gPbemCounters[2], ahead.word[LEDGER_FAILS_P1] + 1);
    EXPECT_EQ(gPbemLoads[0], ahead.word[LEDGER_LOADS_P1]) << "the live counts are the ledger's";
    EXPECT_EQ(gPbemCounters[0], ahead.word[LEDGER_QUITS_P1]);
    const PbemLedgerRec after = Record();
    EXPECT_EQ(after.word[LEDGER_FAILS_P1], ahead.word[LEDGER_FAILS_P1] + 1);
    EXPECT_EQ(after.word[LEDGER_LOADS_P1], ahead.word[LEDGER_LOADS_P1]);
    EXPECT_NE(GameFile(), older) << "the slot was saved again";
    ASSERT_TRUE(Load());
    EXPECT_EQ(gPbemCounters[2], ahead.word[LEDGER_FAILS_P1] + 1) << "the file carries it";
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_OK) << "file and ledger agree again";
}

// A mismatch does not hide a changed order of battle.
TEST_F(PbemSecurityTest, AMismatchWithAChangedOrderOfBattleStopsTheStart) {
    BeginGame();
    const std::string older = GameFile();
    SaveAt(BATTLE_PHASE_TURN_P1, 0, 1);
    PutGameFile(older);
    WriteOob(12, "\x01\x02\x05");
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_P1_OOB_CHANGED);
    EXPECT_EQ(Record().word[LEDGER_FAILS_P1], gPbemCounters[2]) << "the fail is counted";
}

// A plain file of slot 7 copied into slot 8: the wrong slot is found before the ledger is read
// again, so slot 8's counters stay.
TEST_F(PbemSecurityTest, AWrongSlotIsFoundBeforeTheLedgerIsCompared) {
    gComputerSide[1] = 1; // a file saved so stays plain
    BeginGame();
    PutGameFile(GameFile(), 8);
    const PbemLedgerRec before = Record(8);
    ASSERT_TRUE(Load(8)) << gSaveFault;
    EXPECT_EQ(CheckPbemSecurity(8), PBEM_CHECK_WRONG_SLOT);
    const PbemLedgerRec after = Record(8);
    EXPECT_EQ(after.word[LEDGER_FAILS_P1], before.word[LEDGER_FAILS_P1]);
    EXPECT_EQ(after.word[LEDGER_LOADS_P1], before.word[LEDGER_LOADS_P1]);
    gComputerSide[1] = 0;
}

TEST_F(PbemSecurityTest, TheLoadersFolderMayDifferInCaseOnly) {
    BeginGame();
    const std::string firstHalf = GameFile();
    SaveAt(BATTLE_PHASE_TURN_P2, 1);
    const std::string secondHalf = GameFile();
    struct Case {
        int phase;
        int player; // whose recorded folder is changed
        bool upper; // only its case, else another folder
        int code;
    } cases[] = {
        {BATTLE_PHASE_TURN_P1, 0, true, PBEM_CHECK_OK},
        {BATTLE_PHASE_TURN_P1, 0, false, PBEM_CHECK_P1_PATH_CHANGED},
        {BATTLE_PHASE_TURN_P1, 1, false, PBEM_CHECK_OK}, // the other player's is not compared
        {BATTLE_PHASE_TURN_P2, 1, false, PBEM_CHECK_P2_PATH_CHANGED},
        {BATTLE_PHASE_TURN_P2, 1, true, PBEM_CHECK_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 10 + c.player);
        PutGameFile(c.phase == BATTLE_PHASE_TURN_P1 ? firstHalf : secondHalf);
        ASSERT_TRUE(Load());
        char* folder = reinterpret_cast<char*>(gPbemBlock + (c.player == 0 ? 32 : 292));
        for (char* p = folder; *p; ++p)
            if (c.upper && *p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
        if (!c.upper) std::strcpy(folder, "~/elsewhere");
        EXPECT_EQ(CheckPbemSecurity(SLOT), c.code);
    }
    // The working folder's own capitals A and Z against a record in small letters.
    const std::string oldRoot = paths::GameRoot();
    std::filesystem::create_directories(root + "/AZaz");
    std::filesystem::copy(root + "/game data", root + "/AZaz/game data",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(Real("skorvel.dll"), root + "/AZaz/skorvel.dll");
    paths::SetGameRoot(root + "/AZaz");
    WriteTestFile(root + "/AZaz/pbem games/qveml007.dat", firstHalf);
    for (const char* recorded : {"/azaz", "/AZAZ"}) {
        ASSERT_TRUE(Load());
        std::strcpy(reinterpret_cast<char*>(gPbemBlock + 32), (Tilde() + recorded).c_str());
        EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_OK) << recorded;
    }
    paths::SetGameRoot(oldRoot);
}

// Player 2 loads a file whose player 1 has one fail more than player 2's ledger knows.
TEST_F(PbemSecurityTest, TheOpponentsRaisedFailCounterAsksWhetherHeReloaded) {
    BeginGame();
    SaveAt(BATTLE_PHASE_TURN_P2, 0, 0, 1);
    ASSERT_TRUE(Load());
    gPbemCounters[2] += 1; // as player 1's machine counted his reload
    SaveAt(BATTLE_PHASE_TURN_P2);
    // Player 2's ledger, which has not seen it: the record as it was before that save.
    ReadLedgerRecord(SLOT);
    gPbemLedgerRecord.word[LEDGER_FAILS_P1] -= 1;
    ASSERT_TRUE(WriteLedgerRecord(SLOT));
    ASSERT_TRUE(Load());
    EXPECT_EQ(CheckPbemSecurity(SLOT), PBEM_CHECK_RELOADED);
    EXPECT_STREQ(PbemCheckMessage(PBEM_CHECK_RELOADED), "Security - Has opponent reloaded?\n");
}

} // namespace
