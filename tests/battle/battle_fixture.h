// Helpers of the battle tests: a record of the driver's calls through its trace hook, and a
// battle of two computer sides set up on a test map in a private copy of the kit's game folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "frontend/battle_setup_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/paths/paths.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

struct BattleCallRec {
    int phase, turn;
    std::string call;
    bool operator==(const BattleCallRec&) const = default;
};

inline std::vector<BattleCallRec> gBattleCalls;

inline void RecordBattleCall(int phase, int turn, const char* call) {
    gBattleCalls.push_back({phase, turn, call});
}

inline std::ostream& operator<<(std::ostream& out, const BattleCallRec& c) {
    return out << "(" << c.phase << ", " << c.turn << ", " << c.call << ")";
}

// Answers for the seam of the purchase screen and the password check: each call is recorded as
// "call(side)"; the purchase answers gPurchaseAnswer, the password check takes the next of
// gPasswordAnswers (false once they run out).
inline std::vector<std::string> gAnswerCalls;
inline bool gPurchaseAnswer = true;
inline std::vector<bool> gPasswordAnswers;

inline bool AnswerForTest(const char* call, int side) {
    gAnswerCalls.push_back(std::string(call) + "(" + std::to_string(side) + ")");
    if (std::string(call) == "RunPurchaseScreen") return gPurchaseAnswer;
    const size_t tries = static_cast<size_t>(
        std::count_if(gAnswerCalls.begin(), gAnswerCalls.end(),
                      [](const std::string& c) { return c.rfind("CheckPlayerPassword", 0) == 0; }));
    return tries <= gPasswordAnswers.size() && gPasswordAnswers[tries - 1];
}

// The calls whose name starts with prefix, in order.
inline std::vector<BattleCallRec> CallsNamed(const std::string& prefix) {
    std::vector<BattleCallRec> out;
    for (const BattleCallRec& c : gBattleCalls)
        if (c.call.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// The quick battle set-up of the driver's tests: the set-up the test made stands.
inline void KeepTestSetUp() {}

// Every table reset, the driver's hook recording, nobody holding a victory hex, no passwords;
// the hook and the test switches are put back afterwards.
class BattleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap(40, 30);
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        gBattleCalls.clear();
        gBattleTraceHook = RecordBattleCall;
        gQuickBattleSetupHook = KeepTestSetUp;
        gEndSaveSlot = -1;
        gPurchaseMode = 1;
        gPbemSlot = -1;
        gComputerTurnInterrupt = 0;
        gBattleQuit = 0;
    }
    void TearDown() override {
        gBattleTraceHook = nullptr;
        gQuickBattleSetupHook = nullptr;
        gBattleAnswerHook = nullptr;
        gEndSaveSlot = -1;
        gRandomClockReseedEnabled = 1;
        ResetGameTables();
    }
};

// A battle of two computer sides (U.S. Army against Germany, June 1985) on a 40 x 30 map in a
// private copy of the kit's folder, with a small force a side made from the kit's files.
class ComputerBattleTest : public BattleTablesTest {
protected:
    void SetUp() override {
        BattleTablesTest::SetUp();
        oldRoot = paths::GameRoot();
        paths::SetGameRoot(folder.root);
        gOobLoaded = -1;
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCompBuy[0] = gCompBuy[1] = 1;
        gCompDeploy[0] = gCompDeploy[1] = 1;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.month = 6;
        gScenario.year = 85;
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
        gScenario.turnLimit = 6;
        gScenario.visibility = 30;
        for (int side = 0; side < 2; ++side)
            for (int k = 0, t = 1; k < 3 && t < 200; ++k) t = MakeKitUnit(side, t) + 1;
    }
    void TearDown() override {
        paths::SetGameRoot(oldRoot);
        BattleTablesTest::TearDown();
    }
    // A unit of the first ground type from t on of the side's nation in the kit's
    // order-of-battle file, off the map; returns the type taken.
    int MakeKitUnit(int side, int t) {
        const int16_t u = AllocateTestUnit(side);
        for (; t < 250; ++t) {
            gUnit[u].oobNation = gScenario.nation[side];
            gUnit[u].oobIndex = static_cast<int16_t>(t);
            InitUnitFromType(u, 1, 1);
            gUnit[u].inUse = 1;
            if (gUnit[u].men > 0 && !gUnit[u].offMapSupport && !gUnit[u].airborne) return t;
        }
        ADD_FAILURE() << "no ground type in the kit's file of nation " << gScenario.nation[side];
        return t;
    }
    PrivateGameFolder folder{"battle"};
    std::string oldRoot;
};
