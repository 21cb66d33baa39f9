// A seeded assault of two computer sides with batteries and aircraft: the battle-start missions
// are due in the bombardment phase of turn 0, and one seed gives one saved game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "gamedata/save_block_table.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/stored_result.h"

namespace {

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Side 0's off-board units holding a mission due in the bombardment phase of turn 0 (side 1's end
// of turn runs side 0's phase), and its units with a barrage programme when turn 0 begins.
int gTurnZeroFirers = 0;
int gProgrammes = 0;

void Watch(int phase, int turn, const char* call) {
    const std::string c = call;
    if (c == "StartTurnAirUnits") {
        gProgrammes = 0;
        for (int i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].side == 0 && gExtraBlock.artilleryProgramme[i][0])
                ++gProgrammes;
    }
    if (c == "RunEndOfTurn(1)" && turn == 0) {
        for (int i = 0; i < MAX_UNITS; ++i) {
            const UnitRec& u = gUnit[i];
            if (u.inUse && u.side == 0 && u.offBoard && u.target > 1000 && u.missionDelay < 6)
                ++gTurnZeroFirers;
        }
    }
    RecordBattleCall(phase, turn, call);
}

class FirePlanBattle : public ComputerBattleTest {
protected:
    void SetUp() override {
        ComputerBattleTest::SetUp();
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        gScenario.turnLimit = 2; // turns 0 to 2
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
        // An 80 x 30 map of high ground: the opening hexes lie 18 columns and 12 rows inside and
        // on ground a roll of r(10) does not exceed.
        SetMapSize(80, 30);
        for (int x = 0; x < 80; ++x)
            for (int y = 0; y < 30; ++y) TestHex(x, y).height = 10;
        // Side 0's first unit heads a formation that observes its batteries' missions.
        for (int i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].side == 0) {
                FormationRec& f = gForm[0];
                f.inUse = 1;
                f.side = 0;
                f.hqUnit = static_cast<int16_t>(i);
                gUnit[i].formation = 0;
                break;
            }
        int t = 1;
        for (int k = 0; k < 2; ++k) t = MakeKitSupport(0, t, false) + 1;
        // Batteries without smoke rounds open with bombardments, due at once.
        for (UnitRec& u : gUnit)
            if (u.inUse && u.offBoard && !u.airborne) u.smokeAmmo = 0;
        t = 1;
        for (int k = 0; k < 2; ++k) t = MakeKitSupport(0, t, true) + 1;
    }
    // An off-board battery (air false) or aircraft (air true) of the first such type from t on of
    // the side's nation in the kit's file, with HE rounds; returns the type taken.
    int MakeKitSupport(int side, int t, bool air) {
        const int16_t u = AllocateTestUnit(side);
        for (; t < 250; ++t) {
            gUnit[u].oobNation = gScenario.nation[side];
            gUnit[u].oobIndex = static_cast<int16_t>(t);
            InitUnitFromType(u, 1, 1);
            gUnit[u].inUse = 1;
            gUnit[u].formation = 0;
            if (gUnit[u].offBoard && gUnit[u].offMapSupport && (gUnit[u].airborne != 0) == air &&
                gUnit[u].weapon[0] >= 0 && gUnit[u].ammo[0][AMMO_HE] > 0)
                return t;
        }
        ADD_FAILURE() << "no " << (air ? "aircraft" : "battery") << " in the kit's file";
        return t;
    }
};

// Two battles from the same set-up and seed, one after the other in this process: the end save
// of each, and side 0's turn-0 firers and barrage programmes in each.
struct TwoRunsRec {
    std::vector<char> saves[2];
    int firers[2] = {0, 0}, programmes[2] = {0, 0};
};

TwoRunsRec PlayTwice(const std::string& root) {
    TwoRunsRec r;
    ::setenv("KORVAN_END_SAVE", "7", 1);
    // Every saved table as the set-up left it, put back before each run as a load would.
    std::vector<std::vector<char>> tables;
    for (const GameStateBlockRec& row : gGameStateBlocks) {
        const char* data = static_cast<const char*>(row.data);
        tables.emplace_back(data, data + (row.data && row.size > 0 ? row.size : 0));
    }
    for (int run = 0; run < 2; ++run) {
        for (int k = 0; k < GAME_STATE_BLOCK_COUNT; ++k)
            if (gGameStateBlocks[k].data)
                std::memcpy(gGameStateBlocks[k].data, tables[k].data(), tables[k].size());
        CountSideUnits(-1);
        gTurnZeroFirers = 0;
        gBattleTraceHook = Watch;
        SeedRandom(31);
        gRandomClockReseedEnabled = 0;
        ReadBattleTestSwitches();
        gScenario.battlePhase = BATTLE_PHASE_DEPLOY_START;
        RunBattle();
        r.firers[run] = gTurnZeroFirers;
        r.programmes[run] = gProgrammes;
        r.saves[run] = FileBytes(root + "/saved games/qvsv007.dat");
    }
    ::unsetenv("KORVAN_END_SAVE");
    return r;
}

} // namespace

TEST_F(FirePlanBattle, OpeningMissionsAreDueOnTurnZeroAndOneSeedSavesOneGame) {
    const TwoRunsRec r = PlayTwice(folder.root);
    ASSERT_FALSE(r.saves[0].empty());
    EXPECT_GT(r.firers[0], 0) << "batteries open fire in turn 0's bombardment phase";
    EXPECT_EQ(r.firers[0], r.firers[1]);
    EXPECT_EQ(r.programmes[0], r.programmes[1]);
    EXPECT_EQ(r.saves[0], r.saves[1]);
}

// Five turns leave the computer's plans, the fire's queues and the caches well used: the second
// battle in the process starts from none of it.
TEST_F(FirePlanBattle, FiveTurnsTwiceInOneProcessSaveOneGame) {
    gScenario.turnLimit = 5;
    const TwoRunsRec r = PlayTwice(folder.root);
    ASSERT_FALSE(r.saves[0].empty());
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    EXPECT_GE(+gScenario.turn, 5);
    EXPECT_EQ(r.saves[0], r.saves[1]);
    CheckStoredResult(r.saves[0]);
}
