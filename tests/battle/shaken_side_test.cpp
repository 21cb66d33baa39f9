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

constexpr int kRifles = 1, kTank = 13, kOffMapArtillery = 10;
constexpr int16_t kGun = 1;

void Battery(int u, int side) {
    PlaceTestUnit(u, -1, -1, side, kOffMapArtillery);
    UnitRec& b = gUnit[u];
    b.offMap = 1;
    b.offMapSupport = 1;
    b.experience = 100;
    b.men = 6;
    b.weapon[0] = kGun;
    b.ammo[0][AMMO_HE] = 40;
    std::snprintf(b.name, sizeof b.name, "Battery %d", u);
}

void Squad(int u, int x, int y, int side, uint8_t status) {
    PlaceTestUnit(u, x, y, side, kRifles);
    gUnit[u].men = 9;
    gUnit[u].speed = 6;
    gUnit[u].morale = status == UNIT_STATUS_ROUTED ? 40 : 90; // the ready ones stay steady
    gUnit[u].experience = 50;
    gUnit[u].status = status;
    gUnit[u].suppression = status == UNIT_STATUS_ROUTED ? 80 : 0;
    std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Squad %d", u);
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
        gWeaponCache[kGun].range = 100;
        gWeaponCache[kGun].kill[AMMO_HE] = 40;
        for (int u : {0, 1, 2}) Battery(u, 0);
        Battery(3, 1);
        gUnit[3].slotShots[0] = 120; // it fired all turn
        Squad(4, 20, 11, 1, UNIT_STATUS_ROUTED);
        gUnit[4].damage = 40;
        Squad(5, 20, 10, 0, UNIT_STATUS_READY);
        Squad(6, 20, 12, 0, UNIT_STATUS_READY);
        Squad(7, 37, 20, 1, UNIT_STATUS_ROUTED); // alone: falls back to the right edge
        PlaceTestUnit(8, 30, 5, 1, kTank);
        gUnit[8].status = UNIT_STATUS_ABANDONED;
        gUnit[8].isVehicle = 1;
        Squad(9, 30, 5, 1, UNIT_STATUS_READY);
        gUnit[9].oobIndex = CREW_TYPE_INDEX;
        gUnit[9].men = 3;
        gUnit[8].crewLink = 9;
        gUnit[9].crewLink = 8;
        Squad(10, -1, -1, 1, UNIT_STATUS_READY);
        gUnit[10].offMap = 1;
        gUnit[10].reinfTurn = 3;
        gUnit[10].arrivalChance = 100;
        gUnit[10].arrivalX = 35;
        gUnit[10].arrivalY = 15;
        CountSideUnits(-1);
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
