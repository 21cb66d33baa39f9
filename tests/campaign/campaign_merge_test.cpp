// The merge of a campaign battle file with the game in memory: the renumbering and its links,
// the passes (memory force or FIXED core, auxiliaries, side 1), what the game keeps of its own,
// the map objects, accounts and way points that move with their records, the overflow, and a
// damaged file that changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/campaign_merge.h"
#include "gamedata/save_block_table.h"
#include "gamedata/save_container.h"
#include "shell/game_heap.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// A test writes the battle file first, then builds the game in memory, then loads. The order
// matters because both builders reset the tables: WriteBattleFile called second would wipe the
// memory force.
class CampaignMergeTest : public CampaignTablesTest {
protected:
    void SetUp() override {
        CampaignTablesTest::SetUp();
        // A heap that already exists is used and left alone. Only one made here is released in
        // TearDown.
        ownHeap = gHeapReady == 0;
        if (ownHeap) {
            ASSERT_TRUE(InitGameHeap(40'000'000));
        }
        folder = std::make_unique<TempGameFolder>("merge");
        gCampNum = CAMPAIGN_USER;
    }
    void TearDown() override {
        folder.reset();
        if (ownHeap) ReleaseGameHeap();
        CampaignTablesTest::TearDown();
    }
    // A unit of the side in formation f, on (x, y) when x >= 0.
    static void Unit(int u, int side, int f, int x = -1, int y = -1) {
        // Leader u belongs to unit u and carries that number in its name, so a test can tell after
        // the renumbering which unit a leader came with.
        PlaceTestTank(u, x, y, side);
        gUnit[u].formation = static_cast<int16_t>(f);
        gUnit[u].leader = static_cast<int16_t>(u);
        gLeader[u].active = 1;
        gLeader[u].unit = static_cast<int16_t>(u);
        std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "Leader %d", u);
        // Both coordinates are set to -1 here, so a unit off the map has the same place whatever
        // the placing helper stored.
        if (x < 0) gLoc[u].x = gLoc[u].y = -1;
    }
    static void Formation(int f, int side, int number) {
        gForm[f] = FormationRec{};
        gForm[f].inUse = 1;
        gForm[f].side = static_cast<int16_t>(side);
        gForm[f].number = static_cast<int16_t>(number);
        // Minus one means no link. The zeros of a fresh record would point at unit 0.
        gForm[f].higherHq = gForm[f].hqUnit = gForm[f].leaderUnit = -1;
    }
    // The file of campaign 1, node 2: side 1's units 0 and 2 (2 carries 0) in formation 1 with
    // a way point, side 0's unit 5 (an auxiliary) in formation 3, objects on the map.
    void WriteBattleFile(int reinforcement = 0, int homeEdge = 1) {
        ResetGameTables();
        MakeTestMap(40, 30);
        Formation(1, 1, 0);
        Formation(3, 0, 4);
        Unit(0, 1, 1, 30, 10);
        Unit(2, 1, 1, 30, 11);
        // A ride is stored at both ends: the passenger names its carrier and the carrier names its
        // load. The merge has to translate both.
        gUnit[0].carrier = 2;
        gUnit[2].loadLink = 0;
        gUnit[0].crewLink = 2; // a crew link of the file: translated too
        // Points at the auxiliary. A load for node 0 leaves that unit out, so this link must end
        // as -1.
        gUnit[0].target = 5;
        gUnit[0].aiUnit = 2;
        gUnit[0].aiBargeLink = 2;
        gUnit[2].missionCaller = 0;
        gUnit[2].aiBargeLink = 7; // side 0's unit: not of its pass
        Unit(5, 0, 3, 3, 3);
        gUnit[5].auxStatus = AUX_AUXILIARY;
        Unit(7, 0, 3, 4, 4); // the file's own side 0: the designer's force
        gUnit[7].reinfTurn = static_cast<uint8_t>(reinforcement);
        gUnitExp[2] = 222;
        gWay[1][0] = {12, 13};
        // Unit u's foxhole sits at LOC_FOXHOLE_FIRST + u, so it has to change place when its unit
        // gets a new number.
        gLoc[LOC_FOXHOLE_FIRST + 2] = gLoc[2]; // unit 2's foxhole
        gLoc[LOC_FOXHOLE_FIRST + 9] = gLoc[2]; // a foxhole no unit of the file owns any more
        gLoc[LOC_FOXHOLE_FIRST + 9].x = 20;
        // Both sides get the same edge on purpose: after the load, side 1 must have the opposite
        // one, whatever the file says.
        gScenario.homeEdge[0] = static_cast<uint8_t>(homeEdge);
        gScenario.homeEdge[1] = static_cast<uint8_t>(homeEdge);
        // From here on the values differ from those MakeMemory sets, such as 40 battles against 3
        // and 99999 money against 1234, so a check can tell which source won.
        gScenario.battlesFought = 40;
        gScenario.nation[0] = 7;
        gScenario.nation[1] = 44;
        gMoney = 99999;
        gEmail.controlMode = CONTROL_BOTH_HUMAN;
        gCompDeploy[0] = 1;
        gCompBuy[0] = 1;
        gNameUsed[3][3] = 1;
        CountSideUnits(-1);
        // The same battle is saved for both nodes, so a difference between loading node 0 and node
        // 2 comes from the node's number alone.
        for (int node : {0, 2}) {
            // A failure here leaves only this helper, not the test that called it. The test then
            // stops at its own ASSERT on the load.
            ASSERT_EQ(WriteSaveFile(SAVE_KIND_CAMPAIGN_BATTLE, 1, node, nullptr), 1) << gSaveFault;
        }
    }
    // The game in memory: side 0's units 3, 7, 9 (7 carries 3) in formations 5 and 6, and a
    // side-1 unit of the last battle.
    void MakeMemory() {
        // Wipes what WriteBattleFile left in the tables; from now on that battle exists only on
        // disk.
        ResetGameTables();
        MakeTestMap(40, 30);
        Formation(5, 0, 0);
        Formation(6, 0, 1);
        // The gaps between 3, 7 and 9 make the renumbering visible: a link that was not translated
        // would still hold one of the old numbers.
        Unit(3, 0, 5);
        Unit(7, 0, 5);
        Unit(9, 0, 6);
        gUnit[3].carrier = 7;
        gUnit[7].loadLink = 3;
        gUnit[9].target = 3;
        gUnit[9].crewLink = 7;
        gForm[6].higherHq = 7;
        for (int u : {3, 7, 9}) gUnit[u].core = 1;
        // Left over from the previous battle. The load must drop it and take side 1 from the file.
        Unit(11, 1, 7);
        Formation(7, 1, 0);
        gUnitExp[7] = 77;
        gLeadExp[9][1] = 9;
        gWay[5][0] = {8, 9};
        gScenario.battlesFought = 3;
        gScenario.nation[0] = 11;
        gScenario.campaignNode = 2;
        gScenario.resultCount[4][0] = 2;
        gMoney = 1234;
        gMineBuy = 15;
        gCompDeploy[0] = 0;
        gCompBuy[0] = 0;
        gControlMode = CONTROL_P2_COMPUTER;
        gEmail.controlMode = CONTROL_P2_COMPUTER;
        gCampNum = CAMPAIGN_USER;
        CountSideUnits(-1);
    }
    bool ownHeap = false;
    std::unique_ptr<TempGameFolder> folder;
};

} // namespace

TEST_F(CampaignMergeTest, TheForceInMemoryAndTheFilesSideOneAreRenumberedWithTheirLinks) {
    WriteBattleFile();
    MakeMemory();
    ASSERT_EQ(LoadCampaignBattle(1, 0, 0), 1) << gSaveFault; // node 0: no auxiliaries
    // 3, 7, 9 become 0, 1, 2; the file's side 1 (0, 2) becomes 3, 4.
    for (int u = 0; u < 5; ++u) EXPECT_TRUE(gUnit[u].inUse) << u;
    // Three units of the force and two of the file make five. Old unit 11 of side 1 must be among
    // the freed records.
    for (int u = 5; u < MAX_UNITS; ++u) EXPECT_FALSE(gUnit[u].inUse) << u;
    EXPECT_EQ(+gUnit[0].carrier, 1) << "unit 3 rode in 7";
    EXPECT_EQ(+gUnit[1].loadLink, 0);
    EXPECT_EQ(+gUnit[2].target, 0) << "a link to a unit of the same pass follows it";
    EXPECT_EQ(+gUnit[2].crewLink, 1);
    EXPECT_EQ(+gUnit[3].carrier, 4) << "the file's 0 rode in its 2";
    EXPECT_EQ(+gUnit[4].loadLink, 3);
    EXPECT_EQ(+gUnit[3].crewLink, 4);
    EXPECT_EQ(+gUnit[3].target, -1) << "its target, side 0's 5, did not come over";
    EXPECT_EQ(+gUnit[3].aiUnit, 4);
    EXPECT_EQ(+gUnit[3].aiBargeLink, 4);
    EXPECT_EQ(+gUnit[4].missionCaller, 3);
    // A lost barge link ends as 0, unlike the lost target above, which ends as -1.
    EXPECT_EQ(+gUnit[4].aiBargeLink, 0) << "no barge of its pass";
    for (int u = 0; u < 5; ++u) {
        EXPECT_EQ(+gUnit[u].leader, u);
        EXPECT_EQ(+gLeader[u].unit, u);
    }
    EXPECT_STREQ(gLeader[0].name, "Leader 3");
    EXPECT_STREQ(gLeader[3].name, "Leader 0");
    // Formations: 5 and 6 of memory, then the file's 1; the higher HQ through the table.
    EXPECT_EQ(+gUnit[0].formation, 0);
    // Unit 9 was alone in formation 6, the second formation met, so it gets 1. Units 3 and 7 share
    // the first and get 0.
    EXPECT_EQ(+gUnit[2].formation, 1);
    EXPECT_EQ(+gUnit[3].formation, 2);
    EXPECT_EQ(+gUnit[4].formation, 2) << "two units of one formation give one record";
    EXPECT_FALSE(gForm[3].inUse);
    EXPECT_EQ(gFormCon[0], CONTROL_HUMAN);
    EXPECT_EQ(gFormCon[2], CONTROL_COMPUTER);
    EXPECT_EQ(+gForm[1].higherHq, 1) << "7 is now 1";
    // Accounts and way points move with their records.
    EXPECT_EQ(+gUnitExp[1], 77);
    EXPECT_EQ(+gLeadExp[2][1], 9);
    EXPECT_EQ(+gUnitExp[4], 222);
    EXPECT_EQ(+gWay[0][0].x, 8);
    // Way points are stored by formation: the file's formation 1 became 2, and its row moved
    // along.
    EXPECT_EQ(+gWay[2][0].x, 12);
    // Map objects: the force starts off the map, the file's units keep their places and
    // foxholes; objects of no merged unit are cleared.
    EXPECT_EQ(+gLoc[0].x, -1);
    EXPECT_EQ(+gLoc[3].x, 30);
    // The file's unit 2 is now 4, so its foxhole moved from entry 2 to entry 4 and kept its place
    // on the map.
    EXPECT_EQ(+gLoc[LOC_FOXHOLE_FIRST + 4].x, 30);
    EXPECT_EQ(+gLoc[LOC_FOXHOLE_FIRST + 9].x, -1);
    EXPECT_EQ(+gLoc[5].x, -1) << "the file's auxiliary stayed out";
}

TEST_F(CampaignMergeTest, TheGameKeepsItsCampaignStateControlsAndPasswords) {
    WriteBattleFile();
    MakeMemory();
    ASSERT_EQ(LoadCampaignBattle(1, 2, 0), 1) << gSaveFault;
    EXPECT_EQ(gMoney, 1234);
    EXPECT_EQ(gMineBuy, 15);
    // MakeMemory sets gMineBuy alone; the load gives side 0's entry here the same amount.
    EXPECT_EQ(+gMineBuy2[0], 15);
    EXPECT_EQ(+gScenario.battlesFought, 3);
    EXPECT_EQ(+gScenario.nation[0], 11);
    EXPECT_EQ(+gScenario.nation[1], 44) << "the file's enemy";
    EXPECT_EQ(+gScenario.resultCount[4][0], 2);
    EXPECT_EQ(+gScenario.campaignNode, 2);
    EXPECT_EQ(+gScenario.homeEdge[0], 1);
    EXPECT_EQ(+gScenario.homeEdge[1], 0) << "side 1 on the other edge";
    // The second round puts 0 on both edges, which shows that side 1's edge follows side 0's and
    // is not a fixed value.
    WriteBattleFile(0, 0);
    MakeMemory();
    ASSERT_EQ(LoadCampaignBattle(1, 2, 0), 1) << gSaveFault;
    EXPECT_EQ(+gScenario.homeEdge[0], 0);
    EXPECT_EQ(+gScenario.homeEdge[1], 1);
    EXPECT_EQ(gEmail.controlMode, CONTROL_P2_COMPUTER) << "who plays is the game's";
    EXPECT_EQ(+gCompDeploy[0], 0);
    EXPECT_EQ(+gCompBuy[0], 0);
    EXPECT_EQ(+gNameUsed[3][3], 0);
}

TEST_F(CampaignMergeTest, AuxiliariesComeFromTheFileOnlyAfterNodeZeroAndNotOnTheReload) {
    struct Case {
        int node;
        uint8_t reload;
        bool auxiliary;
    };
    for (const Case c : {Case{0, 0, false}, Case{2, 0, true}, Case{2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.node << " " << +c.reload);
        // Both builders run again for each case, because the previous load replaced the tables.
        WriteBattleFile();
        MakeMemory();
        gCampaignReload = c.reload;
        ASSERT_EQ(LoadCampaignBattle(1, static_cast<int16_t>(c.node), 0), 1) << gSaveFault;
        // If the ASSERT above ends the test early, this line is skipped, but the next SetUp clears
        // the flag as well.
        gCampaignReload = 0;
        // Three units are the force in memory and the fourth is the file's unit 5. The file's unit
        // 7 has no auxiliary status and stays out in all three cases.
        EXPECT_EQ(CountSideUnits(0), c.auxiliary ? 4 : 3);
        if (c.auxiliary) {
            EXPECT_EQ(+gUnit[3].auxStatus, AUX_AUXILIARY);
            EXPECT_EQ(+gUnit[3].core, 0) << "not made a core unit";
            // The file gave this formation the number 4. After the merge its number equals its new
            // index.
            EXPECT_EQ(+gForm[gUnit[3].formation].number, +gUnit[3].formation);
        }
    }
}

TEST_F(CampaignMergeTest, AFixedCoresFirstBattleTakesTheFilesSideZeroAsItsCore) {
    // The 3 is unit 7's reinforcement turn. As a core unit it must lose it and be there from the
    // start.
    WriteBattleFile(3);
    MakeMemory();
    ASSERT_EQ(LoadCampaignBattle(1, 0, 1), 1) << gSaveFault;
    // The last argument of the load, 1, drops the force in memory as well: its three units would
    // otherwise be counted here.
    EXPECT_EQ(CountSideUnits(0), 1) << "only the file's unit 7 without auxiliary status";
    EXPECT_EQ(+gUnit[0].core, 1);
    EXPECT_EQ(+gUnit[0].reinfTurn, 0);
    EXPECT_EQ(+gLoc[0].x, 4) << "where the designer put it";
    EXPECT_EQ(CountSideUnits(1), 2);
}

TEST_F(CampaignMergeTest, ADamagedOrMissingFileChangesNothing) {
    MakeMemory();
    // Copies the bytes of the game state blocks one after another, so a single changed byte shows
    // in the comparison. Rows without data are skipped, as they have no memory to read.
    auto snapshot = [] {
        std::vector<uint8_t> all;
        for (const GameStateBlockRec& row : gGameStateBlocks) {
            if (!row.data) continue;
            const auto* bytes = static_cast<const uint8_t*>(row.data);
            all.insert(all.end(), bytes, bytes + row.size);
        }
        return all;
    };
    const std::vector<uint8_t> before = snapshot();
    EXPECT_EQ(LoadCampaignBattle(1, 2, 0), 0) << "no file";
    EXPECT_EQ(snapshot(), before);
    // Opening an ofstream creates no folders. Without this the damaged file might not be written,
    // and the second load would only repeat the missing file case.
    std::filesystem::create_directories(folder->root + "/campaigns");
    // Twenty-one bytes in all: 15 of text, five zeros and one letter. The file can be opened and
    // begins to be read, so it fails later than a missing one.
    const std::string damaged = std::string("QVRTS_SAVE_V100", 15) + std::string(5, '\0') + "x";
    std::ofstream(folder->root + "/campaigns/c001s002.dat", std::ios::binary) << damaged;
    EXPECT_EQ(LoadCampaignBattle(1, 2, 0), 0) << "a damaged file";
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CampaignMergeTest, PastFiveHundredUnitsASideTheRestStaysOut) {
    WriteBattleFile();
    ResetGameTables();
    MakeTestMap(40, 30);
    Formation(0, 0, 0);
    gCampNum = CAMPAIGN_USER;
    // Fills the side to its limit with units off the map, all in one formation, so only the unit
    // limit can keep the auxiliary out.
    for (int u = 0; u < MAX_UNITS_PER_SIDE; ++u) {
        Unit(u, 0, 0);
        gUnit[u].core = 1;
    }
    CountSideUnits(-1);
    ASSERT_EQ(LoadCampaignBattle(1, 2, 0), 1) << gSaveFault;
    EXPECT_EQ(CountSideUnits(0), MAX_UNITS_PER_SIDE) << "the file's auxiliary stayed out";
    EXPECT_EQ(CountSideUnits(1), 2);
    // With side 0 full, the file's units 0 and 2 take the next two numbers, and the ride between
    // them still has to match.
    EXPECT_EQ(+gUnit[MAX_UNITS_PER_SIDE].carrier, MAX_UNITS_PER_SIDE + 1);
}

TEST_F(CampaignMergeTest, PastTwoHundredFormationsASideTheirUnitsStayOut) {
    WriteBattleFile();
    ResetGameTables();
    MakeTestMap(40, 30);
    gCampNum = CAMPAIGN_USER;
    // The <= makes one formation more than a side may have, each with a single unit. The unit
    // count stays below its own limit, so only the formation limit is tested.
    for (int f = 0; f <= MAX_FORMATIONS_PER_SIDE; ++f) {
        Formation(f, 0, f);
        Unit(f, 0, f);
        gUnit[f].core = 1;
    }
    CountSideUnits(-1);
    ASSERT_EQ(LoadCampaignBattle(1, 0, 0), 1) << gSaveFault;
    EXPECT_EQ(CountSideUnits(0), MAX_FORMATIONS_PER_SIDE) << "the last formation's unit";
    for (int u = 0; u < MAX_FORMATIONS_PER_SIDE; ++u) ASSERT_EQ(+gUnit[u].formation, u);
    // Side 1 still gets its formation and both units: the limit is counted for each side, not for
    // the two together.
    EXPECT_EQ(CountSideUnits(1), 2);
}
