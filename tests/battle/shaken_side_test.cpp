// A shaken side through two seeded turns of the end of turn: the other side's batteries answer an
// off-map battery that fired, a routed squad next to two ready enemies surrenders, a lone routed
// squad near its edge falls back and leaves the map, a crew climbs back into its abandoned tank,
// and a reinforcement arrives on turn 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/end_of_turn.h"
#include "battle/end_turn_queries.h"
#include "battle/reinforcements.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/battle/shaken_side_setup.h"
#include "tests/fixtures/game_tables.h"

namespace {

struct LogLineRec {
    int turn;
    std::string text;
};
std::vector<LogLineRec> gLog;

void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    if (text && *text) gLog.push_back({gScenario.turn, text});
}

// The index of the first line holding the part, or -1.
int FirstLine(const std::string& part) {
    for (size_t i = 0; i < gLog.size(); ++i)
        if (gLog[i].text.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

class ShakenSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        // Every unit here names type entry 0, left empty (cost 0), so that the hits that take a
        // battery's last men destroy it whatever battle ran before in the process.
        ResetTypeCaches();
        MakeTestMap(40, 30);
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        gScenario.turn = 2;
        gScenario.turnLimit = 10;
        gScenario.year = 85;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
        gMapFlags[MAPFLAG_SIDE0_BROKEN + 1] = 1; // side 1 is broken
        gPref[PREF_MORALE] = 1;                  // morale rules on
        gControlMode = CONTROL_P1_COMPUTER;      // side 1 is the player's: its arrivals are told
        shaken_side::PlaceUnits();
        gLog.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gPref[PREF_MORALE] = 0;
        ResetGameTables();
    }
};

} // namespace

TEST_F(ShakenSideTest, TwoTurnsOfTheEndOfTurnInTheSequencesOrder) {
    SeedRandom(20);
    for (int turn = 2; turn <= 3; ++turn) {
        gScenario.turn = static_cast<uint8_t>(turn);
        SetTextDrawHook(RecordText); // the surrender's recording puts the hook down
        ArriveReinforcements(1);
        RunEndOfTurn(0);
        RunEndOfTurn(1);
    }
    // The surrender and the retreat draw their messages while the recorder holds the text hook
    // (they go to the other side's replay), so their effects are checked below.
    const int counter = FirstLine("Counter Battery Fire");
    const int arrival = FirstLine("Reinforcement unit");
    ASSERT_GE(counter, 0);
    ASSERT_GE(arrival, 0);
    EXPECT_EQ(gLog[counter].turn, 2);
    EXPECT_LT(counter, arrival);
    EXPECT_EQ(gLog[arrival].turn, 3);
    EXPECT_NE(gLog[arrival].text.find("arrives at 35,15"), std::string::npos) << gLog[arrival].text;
    EXPECT_GE(FirstLine("BATTERY DESTROYED"), 0);

    // The state the two turns leave.
    EXPECT_GE(+gUnit[4].status, UNIT_STATUS_ABANDONED) << "the squad that surrendered";
    EXPECT_EQ(+gUnit[4].men, 0);
    EXPECT_EQ(+gUnit[7].offMap, 1) << "the squad that left the map, last at " << gLoc[7].x;
    EXPECT_LT(+gUnit[8].status, UNIT_STATUS_ABANDONED) << "the crew is back in its tank";
    EXPECT_EQ(+gUnit[8].men, 3);
    EXPECT_EQ(+gUnit[9].inUse, 0);
    EXPECT_EQ(+gUnit[10].offMap, 0);
    EXPECT_EQ(+gUnit[10].reinfTurn, 0);
    EXPECT_EQ(+gLoc[10].x, 35);
    EXPECT_EQ(+gUnit[3].men, 0) << "the battery that fired was destroyed";
    EXPECT_EQ(+gUnit[5].status, UNIT_STATUS_READY);
    EXPECT_EQ(+gUnit[6].status, UNIT_STATUS_READY);
}
