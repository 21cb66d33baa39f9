// The shaken side through the battle driver: a battle of two computer sides resumed at turn 2
// with side 1 shaken (routed squads, one next to four ready enemies and one alone near its edge,
// an abandoned tank beside its crew, an off-map battery that fired all turn, a reinforcement due
// on turn 3) plays its turns through the driver's loop to the end and the report's figures. The
// log is every text the game draws, read back from a recorder channel of the test's own, so the
// surrender's message (drawn while the recorder holds the text hook) is in it too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ai/ai_objectives.h"
#include "battle/battle_driver.h"
#include "battle/end_of_turn.h"
#include "campaign/battle_end.h"
#include "campaign/battle_report_screen.h"
#include "combat/spotting_range.h"
#include "gamedata/battle_statics.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/text_screens.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/shaken_side_setup.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/recorded_texts.h"
#include "tests/fixtures/recorder_channels.h"
#include "tests/fixtures/stored_result.h"
#include "tests/fixtures/test_files.h"

namespace {

// The channel the test records every drawn text on; the game itself records on 0 to 2.
constexpr int kLogChannel = 3;
// Lines the test writes among the game's texts: the turn and the call or step beginning.
constexpr char kMark[] = "@@";

void Mark(int turn, const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %d %s", kMark, turn, what);
    RecordEvent(REC_EVENT_TEXT, 1, 0, 0, 0, text);
}

// The hooks go back in before every driver call and every step of the end of turn: the
// surrender puts them down when it is done.
void MarkBattleCall(int phase, int turn, const char* call) {
    RecordBattleCall(phase, turn, call);
    SetRecorderHooks(1);
    Mark(turn, call);
}

void MarkEndOfTurnStep(const char* step, int side) {
    SetRecorderHooks(1);
    char call[64];
    std::snprintf(call, sizeof call, "%s(%d)", step, side);
    Mark(gScenario.turn, call);
}

struct LogLineRec {
    int turn;
    std::string step; // the driver call or end-of-turn step it was drawn in
    std::string text;
};

// The drawn texts, each with the turn and the call or step of the last mark before it.
std::vector<LogLineRec> ReadLog() {
    std::vector<LogLineRec> log;
    int turn = -1;
    std::string step;
    for (const std::string& text : RecordedTexts(kLogChannel)) {
        if (text.rfind(kMark, 0) == 0) {
            char name[64] = {};
            std::sscanf(text.c_str() + sizeof kMark, "%d %63s", &turn, name);
            step = name;
        } else if (!text.empty()) {
            log.push_back({turn, step, text});
        }
    }
    return log;
}

int FirstLine(const std::vector<LogLineRec>& log, const std::string& part) {
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].text.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

using shaken_side::kGun;
using shaken_side::Squad;
constexpr int16_t kPlainType = 0, kBatteryType = 1;

// The game's display and data from a private copy of the kit's folder, both sides by the
// computer, the battle resumed at side 0's half of turn 2 of 4 with the shaken side set up; every
// driver call and end-of-turn step is marked on the log channel.
class ShakenBattleTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("shaken");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        MakeTestMap(40, 30);
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        gBattleCalls.clear();
        gEndSaveSlot = -1;
        gPurchaseMode = 1;
        gPbemSlot = -1;
        gComputerTurnInterrupt = 0;
        gBattleQuit = 0;
        gOobLoaded = -1;
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCompBuy[0] = gCompBuy[1] = 1;
        gCompDeploy[0] = gCompDeploy[1] = 1;
        gScenario.battlePhase = BATTLE_PHASE_TURN_P1;
        gScenario.turn = 2;
        gScenario.turnLimit = 4;
        gScenario.scenarioFlag = 1; // a prepared battle: it ends at its limit
        gScenario.month = 6;
        gScenario.year = 85;
        gScenario.visibility = 30;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
        gScenario.homeEdge[0] = 0;
        gScenario.homeEdge[1] = 1;
        gScenario.currentRecChannel = -1;
        // The computer picks each side's objective afresh, as in a battle just loaded.
        ResetBattleStatics();
        gPref[PREF_MORALE] = 1;
        // The type records the units read, whatever tests before left in the cache: the
        // batteries' (a hit destroys them once their damage reaches its cost), and an empty one
        // for the rest.
        savedGun = gWeaponCache[kGun];
        savedTypes[0] = gUnitTypeCache[kPlainType];
        savedTypes[1] = gUnitTypeCache[kBatteryType];
        gUnitTypeCache[kPlainType] = {};
        gUnitTypeCache[kBatteryType] = {};
        gUnitTypeCache[kBatteryType].cost = 10;
        shaken_side::PlaceUnits();
        // Beside the end-of-turn test's set-up: what the units are worth, batteries whose every
        // salvo tells, a tank that can drive once re-manned, and two more ready squads round
        // the routed one.
        for (int u : {0, 1, 2, 3}) {
            gUnit[u].cost = 60;
            gUnit[u].experience = 130;
            gUnit[u].typeCache = kBatteryType;
        }
        for (int u : {4, 5, 6, 7, 10}) gUnit[u].cost = 20;
        gUnit[8].cost = 90;
        gUnit[8].speed = 8;
        gUnit[8].morale = 70;
        gUnit[8].experience = 50;
        std::snprintf(gUnit[8].name, sizeof gUnit[8].name, "Tank 8");
        Squad(11, 19, 11, 0, UNIT_STATUS_READY);
        Squad(12, 21, 11, 0, UNIT_STATUS_READY);
        for (int u : {11, 12}) gUnit[u].cost = 20;
        CountSideUnits(-1);
        for (int16_t u : {5, 6, 11, 12}) ASSERT_EQ(UnitDistance(4, u), 1) << u;

        CloseRecorderChannels();
        ASSERT_TRUE(OpenRecorderChannel(REC_CHANNEL_BYTES, kLogChannel, 1));
        gBattleTraceHook = MarkBattleCall;
        gEndOfTurnStepHook = MarkEndOfTurnStep;
        // The driver's own seed and end-save switches, as a seeded run from the command line
        // takes them (the driver reads them again when it first runs in the process).
        ::setenv("KORVAN_SEED", "20", 1);
        ::setenv("KORVAN_END_SAVE", "9", 1);
        ReadBattleTestSwitches();
        ::unsetenv("KORVAN_SEED");
        headless::SetPumpCap(1000000);
    }
    void TearDown() override {
        ::unsetenv("KORVAN_END_SAVE");
        gEndSaveSlot = -1;
        gEndOfTurnStepHook = nullptr;
        gBattleTraceHook = nullptr;
        SetRecorderHooks(0);
        CloseRecorderChannels();
        gPref[PREF_MORALE] = 0;
        gWeaponCache[kGun] = savedGun;
        gUnitTypeCache[kPlainType] = savedTypes[0];
        gUnitTypeCache[kBatteryType] = savedTypes[1];
        gRandomClockReseedEnabled = 1;
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    std::unique_ptr<PrivateGameFolder> kit;
    WeaponRec savedGun{};
    UnitTypeRec savedTypes[2]{};
};

} // namespace

TEST_F(ShakenBattleTest, TheDriversTurnsShowTheEndOfTurnInOrderAndEndTheBattle) {
    // The report waits for a person: look at it, go on, and leave the result text.
    headless::WaitForButton(REPORT_ID_PLAYER1);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("shaken_battle_report.png").c_str());
    headless::ClickButton(REPORT_ID_CONTINUE);
    headless::WaitForButton(TEXT_SCREEN_GO_ON);
    headless::ClickButton(TEXT_SCREEN_GO_ON);
    RunBattle();
    EXPECT_EQ(headless::PendingSteps(), 0);

    // Each message where the driver's turns put it, in the sequence's order.
    const std::vector<LogLineRec> log = ReadLog();
    // On a failure the messages of the end of turn and the arrivals are printed, to read.
    struct ShowLogOnFailure {
        const std::vector<LogLineRec>& log;
        ~ShowLogOnFailure() {
            if (!::testing::Test::HasFailure()) return;
            for (const LogLineRec& l : log)
                if (l.step.rfind("RunComputerTurn", 0) != 0 || l.text.find("Reinforce") == 0)
                    std::printf("turn %d %s: %s\n", l.turn, l.step.c_str(), l.text.c_str());
        }
    } show{log};
    struct ExpectedRec {
        const char* text;
        int turn;
        const char* step;
    };
    const ExpectedRec expected[] = {
        {"U.S.Army Counter Battery Fire", 2, "ResolveCounterBattery(0)"},
        {">>>> BATTERY DESTROYED !!", 2, "ResolveCounterBattery(0)"},
        {"Squad 4 SURRENDERS TO Squad 5!!!", 2, "ResolveSurrenders(1)"},
        {"Squad 7 RETREATING", 2, "RetreatRoutedUnits(1)"},
        {"Squad 7 EXITS MAP", 2, "RetreatRoutedUnits(1)"},
        {"Reinforcement unit 0> Squad 10 arrives at 35,15", 3, "RunComputerTurn(1)"},
        {"BATTLE REPORT", 6, "FinishBattle"},
    };
    int last = -1;
    for (const ExpectedRec& e : expected) {
        SCOPED_TRACE(e.text);
        const int at = FirstLine(log, e.text);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, last) << "out of order";
        EXPECT_EQ(log[at].turn, e.turn);
        EXPECT_EQ(log[at].step, e.step);
        last = at;
    }
    EXPECT_EQ(FirstLine(log, "Tank 8 RETREATING"), -1) << "the re-manned tank stands";

    // The driver's halves: side 0 at phase 3, side 1 at phase 4, from turn 2 to side 0's half of
    // turn 5, after which the end test ends the battle past its limit of 4.
    std::vector<BattleCallRec> calls;
    for (int turn = 2; turn <= 4; ++turn)
        for (int side = 0; side < 2; ++side) {
            const std::string s = "(" + std::to_string(side) + ")";
            calls.push_back({3 + side, turn, "RunComputerTurn" + s});
            calls.push_back({3 + side, turn, "RunEndOfTurn" + s});
        }
    calls.push_back({3, 5, "RunComputerTurn(0)"});
    calls.push_back({BATTLE_PHASE_OVER, 6, "FinishBattle"});
    EXPECT_EQ(gBattleCalls, calls);

    // The state the battle ends in.
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    EXPECT_EQ(+gScenario.turn, 6);
    EXPECT_EQ(+gScenario.turnLimit, 4);
    EXPECT_EQ(+gUnit[3].men, 0) << "the battery that fired";
    EXPECT_GE(+gUnit[3].status, UNIT_STATUS_DESTROYED);
    EXPECT_GE(+gUnit[4].status, UNIT_STATUS_DESTROYED) << "the squad that surrendered";
    EXPECT_EQ(+gUnit[4].men, 0);
    EXPECT_EQ(+gUnit[7].offMap, 1) << "the squad that left the map";
    EXPECT_EQ(+gUnit[7].men, 9);
    EXPECT_EQ(+gUnit[8].status, UNIT_STATUS_READY) << "the crew is back in its tank";
    EXPECT_EQ(+gUnit[8].men, 3);
    EXPECT_EQ(+gUnit[8].crewLink, -1);
    EXPECT_EQ(+gUnit[9].inUse, 0);
    EXPECT_EQ(+gUnit[10].offMap, 0) << "the reinforcement";
    EXPECT_EQ(+gUnit[10].reinfTurn, 0);
    EXPECT_EQ(+gLoc[10].x, 35);
    EXPECT_EQ(+gLoc[10].y, 15);
    for (int u : {0, 1, 2, 5, 6, 11, 12}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(+gUnit[u].status, UNIT_STATUS_READY);
        EXPECT_EQ(+gUnit[u].men, u < 3 ? 6 : 9);
    }
    EXPECT_EQ(CountSideUnits(0), 7);
    EXPECT_EQ(CountSideUnits(1), 5) << "the crew's record was given back";
    // The battery and the squad are the U.S. Army's 60 + 20; Germany took nothing.
    EXPECT_EQ(+gScenario.score[0], 80u);
    EXPECT_EQ(+gScenario.score[1], 0u);
    EXPECT_EQ(+gScenario.menLostBattle[0], 0);
    EXPECT_EQ(+gScenario.menLostBattle[1], 15) << "6 gunners and 9 riflemen";
    EXPECT_EQ(BattleReportTotal(0), 80u);
    EXPECT_EQ(BattleReportTotal(1), 0u);
    EXPECT_EQ(+gScenario.battleResult[0], 2);
    EXPECT_EQ(+gScenario.battleResult[1], -2);

    std::ifstream save(kit->root + "/saved games/qvsv009.dat", std::ios::binary);
    CheckStoredResult({std::istreambuf_iterator<char>(save), std::istreambuf_iterator<char>()});
}
