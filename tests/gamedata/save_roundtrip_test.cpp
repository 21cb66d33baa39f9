// Saving and loading each file kind: populate every table, write, clear, read, compare block by
// block; the fix-ups each kind makes after a load; old headers and allowances; and saves that are
// refused or fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "screens/op_fire_filter.h"
#include "tests/fixtures/display.h"
#include "tests/gamedata/save_fixture.h"

namespace {

using namespace save_fixture;

// Fills the game tables, writes them with WriteSaveFile, clears or changes them and reads them
// back with ReadSaveFile, then compares tables or single fields. The values set between the write
// and the read differ from those in the file, which tells what the file supplied from what the
// load left or reset. A null block list stands for the full list. The later tests build old or
// partial files by hand, or make saves fail. SaveRefusedTest runs on the headless window because a
// refusal there waits for a key.
const int32_t* OrFull(const int32_t* list) {
    return list ? list : gFullSaveBlockList;
}

struct KindCase {
    int kind;
    // Writing and reading have separate lists because a map is saved with one and loaded with
    // another. Null means the full list.
    const int32_t* writeList;
    const int32_t* readList;
    // The comparison skips these ids altogether, so an id listed without need hides real losses in
    // that block.
    std::vector<int> fixedUp; // blocks the kind's fix-ups may change after the load
    // Gives both sides a password before the save. Only the PBEM case sets it, since a game with a
    // password is refused as an ordinary saved game, scenario or map.
    bool passwords;
};

using SaveRoundTripTest = SaveFileTest;

// Two snapshots give the expected result for each block. A block that is in both the write and the
// read list must equal the one taken after the save; any other must equal the one taken after
// clearing, which shows that the load left it alone or reset it.
TEST_F(SaveRoundTripTest, EachKindGivesBackItsBlocksByteForByte) {
    const KindCase cases[] = {
        {SAVE_KIND_GAME, gGameSaveBlockList, gGameSaveBlockList, {1, 17, 41}, false},
        {SAVE_KIND_SCENARIO, nullptr, nullptr, {1, 17, 19, 34, 35, 37, 41}, false},
        {SAVE_KIND_MAP, gMapSaveBlockList, gMapLoadBlockList, {48}, false},
        {SAVE_KIND_CAMPAIGN_BATTLE, nullptr, nullptr, {1, 17, 19, 41}, false},
        {SAVE_KIND_CAMPAIGN_MAP, gCampaignMapBlockList, gCampaignMapBlockList, {}, false},
        {SAVE_KIND_PBEM, gPbemSaveBlockList, gPbemSaveBlockList, {1, 17, 41}, true},
        {SAVE_KIND_TOURNAMENT, nullptr, nullptr, {}, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearGame();
        // A different seed for each kind, so that data left over from the previous round cannot
        // pass for this one's.
        PopulateGame((uint32_t)c.kind * 7);
        if (c.passwords) {
            GiveTestPassword(0);
            GiveTestPassword(1);
        }
        ASSERT_EQ(WriteSaveFile(c.kind, 3, 4, c.writeList), 1) << gSaveFault;
        EXPECT_EQ(gRleScratch, nullptr) << "the scratch buffer is given back";
        // Taken after the write because the save itself changes the state: it sets
        // gScenario.savedAsPbem according to the kind.
        const Snapshot written = TakeSnapshot();
        ClearGame();
        // A load resets every op-fire filter before it applies the file's blocks.
        ResetAllOpFireFilters();
        const Snapshot cleared = TakeSnapshot();
        // Set only after the cleared snapshot was taken, so the marker is not part of the expected
        // bytes. A load that should clear the block but does not is then found by the comparison.
        gPbemBlock[0] = 0x5A; // a PBEM or tournament load clears it before the blocks apply

        ASSERT_EQ(ReadSaveFile(c.kind, 3, 4, c.readList), 1) << gSaveFault;
        EXPECT_STREQ(gSaveFault, "");
        const Snapshot loaded = TakeSnapshot();
        for (int id = 1; id <= 62; ++id) {
            if (std::count(c.fixedUp.begin(), c.fixedUp.end(), id)) continue;
            const bool carried =
                IsBlockIdInList(id, OrFull(c.writeList)) && IsBlockIdInList(id, OrFull(c.readList));
            const Snapshot& from = carried ? written : cleared;
            auto want = from.find(id), got = loaded.find(id);
            if (id == SAVE_BLOCK_PBEM && !carried && c.kind < SAVE_KIND_PBEM) {
                EXPECT_EQ(gPbemBlock[0], 0x5A) << "only PBEM and tournament loads clear it";
                continue;
            }
            // A recorder buffer is in a snapshot only if its channel holds bytes, so first both
            // sides must agree on whether the block is there at all.
            ASSERT_EQ(want != from.end(), got != loaded.end()) << "block " << id;
            if (want != from.end()) {
                // Compared with == inside EXPECT_TRUE so that a failure names the block and does
                // not print its bytes.
                EXPECT_TRUE(want->second == got->second) << "block " << id;
            }
        }
    }
}

TEST_F(SaveRoundTripTest, RecorderChannelsTravelInSavedGames) {
    PopulateGame(1);
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList), 1) << gSaveFault;
    ClearGame();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList), 1) << gSaveFault;
    for (int ch = 0; ch < 2; ++ch) {
        ASSERT_NE(gRecChannelBuffer[ch], nullptr);
        EXPECT_EQ(GameHeapBlockSize(gRecChannelBuffer[ch]) >= REC_CHANNEL_BYTES, true);
        // The write positions, 5000 and 300, come back as saved, while each buffer is again of the
        // full channel size.
        EXPECT_EQ(int32_t(gRecChannel[ch].writePos), kChannelBytes[ch]);
        EXPECT_EQ(gRecChannel[ch].open, 1);
        EXPECT_EQ(uint32_t(gRecChannel[ch].bufferAddress), 0u);
    }
    EXPECT_EQ(gRecChannelBuffer[2], nullptr);

    // A load frees the channels it replaces; a file without recorder blocks leaves them closed.
    const int32_t usedWithChannels = GameHeapUsedBytes();
    // The same file is read again, this time with the full list in place of the saved-game list,
    // and the channels end up closed without buffers.
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 1, 0, gFullSaveBlockList), 1) << gSaveFault;
    EXPECT_EQ(gRecChannelBuffer[0], nullptr);
    EXPECT_EQ(gRecChannel[0].open, 0);
    // Less than used - 2 * size + 1 means that at least two whole channel buffers were given back.
    EXPECT_LT(GameHeapUsedBytes(), usedWithChannels - 2 * REC_CHANNEL_BYTES + 1);

    // An empty or closed channel stores no buffer block.
    PopulateGame(2);
    // The two reasons for leaving a buffer out, one per channel: channel 1 still has its 300 bytes
    // but is closed, channel 0 is open but has nothing written.
    gRecChannel[1].open = 0;
    gRecChannel[0].writePos = 0;
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList), 1);
    ClearGame();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList), 1) << gSaveFault;
    EXPECT_EQ(gRecChannelBuffer[0], nullptr);
    EXPECT_EQ(gRecChannelBuffer[1], nullptr);
}

// A channel marked closed while it still holds a buffer gives the buffer back when it is freed.
TEST_F(SaveRoundTripTest, FreeingAClosedChannelGivesItsBufferBack) {
    const int32_t usedBefore = GameHeapUsedBytes();
    gRecChannelBuffer[3] = static_cast<uint8_t*>(GameHeapAlloc(1000));
    ASSERT_NE(gRecChannelBuffer[3], nullptr);
    gRecChannel[3].open = 0;
    FreeRecorderChannel(3);
    EXPECT_EQ(gRecChannelBuffer[3], nullptr);
    // The heap use is back to its starting value, so the 1000 bytes were freed although the
    // channel was not marked open.
    EXPECT_EQ(GameHeapUsedBytes(), usedBefore);
}

TEST_F(SaveRoundTripTest, SavedGamesKeepThePlayersOwnPreferences) {
    for (bool computerPlays : {false, true}) {
        SCOPED_TRACE(computerPlays);
        ClearGame();
        PopulateGame(3);
        // Set after PopulateGame, which zeroes gEmail. With a computer side no word at all is
        // taken from the file.
        gEmail.computerSide[1] = computerPlays;
        // Each word gets its own value in the file and 7 before the load, so the result shows its
        // source: word 9 becomes 1009, word 0 stays 7.
        for (int w = 0; w < PREF_COUNT; ++w) gPref[w] = (int16_t)(1000 + w);
        ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 0, 0, gGameSaveBlockList), 1);
        ClearGame();
        for (int16_t& w : gPref) w = 7;
        ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 0, 0, gGameSaveBlockList), 1) << gSaveFault;
        const std::vector<int> fromFile = {9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25,
                                           26, 27, 28, 29, 30, 31, 32, 33, 35, 38, 39, 41, 80, 81};
        for (int w = 0; w < PREF_COUNT; ++w) {
            const bool taken = !computerPlays && std::count(fromFile.begin(), fromFile.end(), w);
            EXPECT_EQ(gPref[w], taken ? 1000 + w : 7) << "word " << w;
        }
    }
}

TEST_F(SaveRoundTripTest, ScenarioAndCampaignLoadsHandEveryFormationToThePlayer) {
    for (int kind : {SAVE_KIND_SCENARIO, SAVE_KIND_CAMPAIGN_BATTLE}) {
        SCOPED_TRACE(kind);
        ClearGame();
        PopulateGame(4);
        // Every formation starts under computer control in the file, so the human control found
        // later is the work of the load.
        std::memset(gFormCon, CONTROL_COMPUTER, sizeof gFormCon);
        gScenario.turn = 9;
        gPref[PREF_BREAK] = 55;
        ASSERT_EQ(WriteSaveFile(kind, 5, 1, nullptr), 1);
        ClearGame();
        gPref[PREF_BREAK] = 3;
        ASSERT_EQ(ReadSaveFile(kind, 5, 1, nullptr), 1) << gSaveFault;
        EXPECT_EQ(std::count(gFormCon, gFormCon + MAX_FORMATIONS, CONTROL_HUMAN), MAX_FORMATIONS);
        // Both files hold turn 9. A scenario starts over at turn 0, while a campaign battle goes
        // on from where it was saved.
        EXPECT_EQ(gScenario.turn, kind == SAVE_KIND_SCENARIO ? 0 : 9);
        EXPECT_EQ(gPref[PREF_BREAK], 3) << "the player's preferences stay";
    }
}

TEST_F(SaveRoundTripTest, AMapLoadTakesTheObjectsOfFreeUnitsOffTheMap) {
    PopulateGame(5);
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_MAP, 2, 0, gMapSaveBlockList), 1);
    // Changed after the save, so the outcome depends on the units as they are at the time of the
    // load: unit 5 is free and its object goes to -1, unit 6 is in use and keeps its place.
    gUnit[5].inUse = 0;
    gLoc[5].x = 3;
    gLoc[5].y = 4;
    gUnit[6].inUse = 1;
    gLoc[6].x = gLoc[6].y = 2;
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_MAP, 2, 0, gMapLoadBlockList), 1) << gSaveFault;
    EXPECT_EQ(int(gLoc[5].x), -1);
    EXPECT_EQ(int(gLoc[5].y), -1);
    EXPECT_EQ(int(gLoc[6].x), 2);
}

// A map saved with its objects (the map editor's quick save) and loaded over bought units: the
// units' objects stay as they are, the others come from the file.
TEST_F(SaveRoundTripTest, AMapWithObjectsLoadedOverBoughtUnitsKeepsTheUnitsObjects) {
    PopulateGame(5);
    gUnit[6].inUse = 1;
    gLoc[6].x = gLoc[6].y = 2;
    gLoc[1500].x = 9;
    gLoc[1500].y = 8;
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_MAP, 2, 0, gMapLoadBlockList), 1);
    // The live places now differ from the file's: object 6 is at (7, 5) against (2, 2), and object
    // 1500 is off the map against (9, 8). Afterwards the first must show the live values and the
    // second the file's.
    gLoc[6].x = 7;
    gLoc[6].y = 5;
    gLoc[1500].x = gLoc[1500].y = -1;
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_MAP, 2, 0, gMapLoadBlockList), 1) << gSaveFault;
    EXPECT_EQ(int(gLoc[6].x), 7);
    EXPECT_EQ(int(gLoc[6].y), 5);
    EXPECT_EQ(int(gLoc[1500].x), 9);
    EXPECT_EQ(int(gLoc[1500].y), 8);
}

TEST_F(SaveRoundTripTest, HandMadeFilesThatLoad) {
    const char* name = "campaigns/C001s002.dat";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string oldHeader = "QVRTS_SAVE_X";
    // Set before the cases are built, because WholeFileBytes copies the live tables into the file
    // for every block not given by hand.
    gMaxY = 60;
    // Block 38 is given as 40 in each file, the value checked in gMaxX. The three bytes given for
    // block 1 must not matter, since the campaign map list does not take that block.
    const Case cases[] = {
        {"the older 12-byte header", FileBytes({{38, Int32Bytes(40)}}, oldHeader)},
        {"the older header: a file may end after any block",
         FileBytes({{39, Int32Bytes(60)}, {38, Int32Bytes(40)}}, oldHeader)},
        {"a block the list does not take is dropped unread",
         WholeFileBytes({{38, Int32Bytes(40)}, {1, {1, 2, 3}}}, gCampaignMapBlockList)},
    };
    for (const Case& c : cases) {
        // Put back before each read, so that the 40 cannot be left from the case before.
        gMaxX = 100;
        ASSERT_TRUE(paths::WriteFileAtomic(name, c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(ReadSaveFile(SAVE_KIND_CAMPAIGN_MAP, 1, 2, gCampaignMapBlockList), 1)
            << c.what << ": " << gSaveFault;
        EXPECT_EQ(gMaxX, 40) << c.what;
    }
}

TEST_F(SaveRoundTripTest, AnOldAllowanceMovesIntoTheNewOne) {
    // Files of older builds, which lack block 62, carry the allowance in block 13.
    const std::string bytes =
        FileBytes({{13, {0xF4, 0x01}}, {14, {0x00, 0x00}}, {61, Int32Bytes(9)}}, "QVRTS_SAVE_X");
    ASSERT_TRUE(paths::WriteFileAtomic("campaigns/C001s001.dat", bytes.data(), bytes.size()));
    // Start values that differ from the expected 500 and 9, so both must have been set by the
    // load.
    gAllowed = 1;
    gSpent = 2;
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_CAMPAIGN_MAP, 1, 1, nullptr), 1) << gSaveFault;
    EXPECT_EQ(gAllowed, 500);
    EXPECT_EQ(OldgAllowed, 0);
    EXPECT_EQ(gSpent, 9) << "a zero old value leaves the new one, which the file then sets";
}

TEST_F(SaveRoundTripTest, APbemGameIsWrittenToThePbemFolderAndMarked) {
    PopulateGame(6);
    GiveTestPassword(0);
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_PBEM, 4, 0, gPbemSaveBlockList), 1);
    EXPECT_TRUE(ExistsReal("pbem games/qveml004.dat"));
    EXPECT_EQ(gScenario.savedAsPbem, 1);
    EXPECT_TRUE(IsSaveFileScrambled("pbem games/QvEml004.dat"));
    // The passwords must go before the next save, since an ordinary saved game is refused while
    // one is set.
    ClearTestPasswords();
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 4, 0, gGameSaveBlockList), 1);
    EXPECT_TRUE(ExistsReal("saved games/qvsv004.dat"));
    // The mark follows the latest save: a normal save takes it off again.
    EXPECT_EQ(gScenario.savedAsPbem, 0);
    // The name is asked for in mixed case although the file on disk is in lower case. 20 is the
    // length of the current header, and -1 the answer for slot 5, which was not written.
    EXPECT_EQ(GetSaveHeaderSize("saved games/QvSv004.dat"), 20);
    EXPECT_EQ(GetSaveHeaderSize("saved games/QvSv005.dat"), -1);
}

TEST_F(SaveRoundTripTest, AFailedWriteSaysSoAndANegativeSlotIsRefused) {
    // A folder under the file's name makes the write fail after the save has begun, so the scratch
    // buffer must be given back on this path as well.
    std::filesystem::create_directories(Real("saved games/qvsv006.dat"));
    EXPECT_EQ(WriteSaveFile(SAVE_KIND_GAME, 6, 0, nullptr), 0);
    EXPECT_NE(std::string(gSaveFault).find("saved games/QvSv006.dat"), std::string::npos);
    EXPECT_EQ(gRleScratch, nullptr);
    EXPECT_EQ(WriteSaveFile(SAVE_KIND_GAME, -1, 0, nullptr), 0);
    EXPECT_EQ(ReadSaveFile(SAVE_KIND_GAME, -1, 0, nullptr), 0);
}

// The refusal waits for a key, so it needs the game's window.
class SaveRefusedTest : public HeadlessWindowTest {
protected:
    void SetUp() override {
        HeadlessWindowTest::SetUp();
        ResetGameTables();
    }
    void TearDown() override {
        ResetGameTables();
        HeadlessWindowTest::TearDown();
    }
};

TEST_F(SaveRefusedTest, AnEmailGameIsSavedOnlyAsPbemOrTournamentFile) {
    struct Case {
        int side; // whose password is set
        int kind;
        int result;
    };
    // A tournament file goes through with the password of side 1 but not with that of side 0
    // alone. A PBEM file is accepted with side 0's.
    const Case cases[] = {
        {0, SAVE_KIND_GAME, 0},       {1, SAVE_KIND_SCENARIO, 0}, {0, SAVE_KIND_TOURNAMENT, 0},
        {1, SAVE_KIND_TOURNAMENT, 1}, {0, SAVE_KIND_PBEM, 1},     {1, SAVE_KIND_MAP, 0},
    };
    for (const Case& c : cases) {
        // Takes away the password of the case before, so that only the side named in this case has
        // one.
        ResetGameTables();
        GiveTestPassword(c.side);
        // The key is queued only where a refusal is expected. A save that went through by mistake
        // would leave it pending, and the check below would fail.
        if (!c.result) headless::Key(VK_RETURN, 13);
        EXPECT_EQ(WriteSaveFile(c.kind, 2, 0, nullptr), c.result) << c.kind << " " << c.side;
        EXPECT_EQ(headless::PendingSteps(), 0) << "a refusal waits for the key";
        // The key that dismissed the refusal must be used up, so that the next screen does not
        // take it as its own input.
        EXPECT_EQ(gLastKey, 0);
    }
    // A refused save does not even create its folder.
    EXPECT_FALSE(ExistsReal("saved games"));
    EXPECT_TRUE(ExistsReal("tournaments/qvtscn002.dat"));
}

} // namespace
