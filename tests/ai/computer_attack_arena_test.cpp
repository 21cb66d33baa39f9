// The computer's attack in seeded battles of two computer sides, watched as a player watches
// them: Russia assaulting a U.S. defence (June 1985, 3000 points a side, an 80 x 50 map, seeds 1
// to 3) and a meeting engagement of Israel and Syria (June 1973). Each battle prints what it
// showed: the victory hexes the attacker took, how far its units came, its running messages by
// kind and its bombardment missions by observer; the tests hold what the computer's rules imply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "battle/battle_driver.h"
#include "campaign/battle_report_screen.h"
#include "combat/spotting_range.h"
#include "frontend/battle_setup_screen.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/text_screens.h"
#include "gamedata/unit_classes.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/kit_palette.h"

namespace {

// What one battle showed.
struct ArenaReportRec {
    int taken = 0, objectives = 0;          // victory hexes the attacker holds at the end, of all
    bool objectivesInDefenderHalf = true;   // where they lay when the first turn began
    double start = 0, deepest = 0, end = 0; // the attacker's mean advance, in parts of the width
    std::map<std::string, int> messages;    // running messages by kind
    int announcedNotDone = 0;               // boardings and unloadings announced but not done
    int observed = 0, unseen = 0, noSpotter = 0, foreignSpotter = 0; // attacker missions due
    int turns = 0;
};

ArenaReportRec* gReport = nullptr;
int gAttacker = 0;
bool gStarted = false;

constexpr const char* kKinds[] = {
    " moving towards TARGET", " charging towards ",  " moving towards ",
    " loads onto BARGE",      " loads onto ",        " unloads ",
    " performs a pop-up",     " spotter has no LOS", " has no spotter"};

bool NameIs(int16_t unit, const std::string& name) {
    return std::strncmp(gUnit[unit].name, name.c_str(), 15) == 0 && name.size() <= 15;
}

// A unit named a carried by a unit named b (a aboard b: aboard true), or a unit named b carrying
// nobody named a (aboard false).
bool CarriedBy(const std::string& a, const std::string& b, bool aboard) {
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        if (!gUnit[i].inUse || !NameIs(i, a)) continue;
        const int16_t c = gUnit[i].carrier;
        if (aboard && c >= 0 && c < MAX_UNITS && NameIs(c, b)) return true;
        if (!aboard && (c < 0 || c >= MAX_UNITS || !NameIs(c, b))) return true;
    }
    return false;
}

// Counts the running messages by kind; a boarding or an unloading it announces has happened.
void CountText(VfxPane, int, int, const uint8_t*, const char* text) {
    if (!gReport || !text) return;
    const std::string t = text;
    for (const char* kind : kKinds) {
        const size_t at = t.find(kind);
        if (at == std::string::npos) continue;
        ++gReport->messages[kind];
        const std::string first = t.substr(0, at), second = t.substr(at + std::strlen(kind));
        if (std::strcmp(kind, " loads onto ") == 0 && !CarriedBy(first, second, true))
            ++gReport->announcedNotDone;
        if (std::strcmp(kind, " unloads ") == 0 && !CarriedBy(second, first, false))
            ++gReport->announcedNotDone;
        return;
    }
}

// The attacker's units on the map: their mean distance from its home edge, in parts of the width.
double MeanAdvance(int side) {
    long sum = 0, n = 0;
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || gLoc[i].x < 0 || u.airborne || u.offMap) continue;
        sum += gScenario.homeEdge[side] ? gMaxX - 1 - gLoc[i].x : gLoc[i].x;
        ++n;
    }
    return n ? static_cast<double>(sum) / n / gMaxX : 0;
}

// The attacker's bombardment and smoke missions due in the phase about to run, by observer.
void CountMissions() {
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != gAttacker || u.target <= 1000 || u.missionDelay >= 6) continue;
        const int16_t s = u.missionCaller;
        if (s < 0) {
            ++gReport->noSpotter;
        } else if (s >= MAX_UNITS || !gUnit[s].inUse || gUnit[s].side != u.side) {
            ++gReport->foreignSpotter;
        } else if (GetSpottingRange(s, static_cast<int16_t>(-u.missionX),
                                    static_cast<int16_t>(-u.missionY)) < 999) {
            ++gReport->observed;
        } else {
            ++gReport->unseen;
        }
    }
}

void Watch(int phase, int turn, const char* call) {
    const std::string c = call;
    if (gReport && c.rfind("RunComputerTurn(", 0) == 0) {
        const double a = MeanAdvance(gAttacker);
        if (!gStarted) {
            gReport->start = a;
            gStarted = true;
            for (int k = 0; k < 21; ++k) {
                if (gScenario.vhX[k] >= gMaxX) continue;
                const int fromHome =
                    gScenario.homeEdge[gAttacker] ? gMaxX - 1 - gScenario.vhX[k] : gScenario.vhX[k];
                if (2 * fromHome < gMaxX) gReport->objectivesInDefenderHalf = false;
            }
        }
        gReport->deepest = std::max(gReport->deepest, a);
        gReport->turns = turn;
    }
    // The other side's end of turn runs the attacker's bombardment phase.
    if (gReport && c == "RunEndOfTurn(" + std::to_string(1 - gAttacker) + ")") CountMissions();
    RecordBattleCall(phase, turn, call);
}

// The display open (the running messages are drawn, and counted as they are) on a private copy of
// the kit's folder, both sides the computer's.
class ComputerAttackArena : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("arena");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(UseKitPalette());
        ResetGameTables();
        MakeTestMap(80, 50);
        gOobLoaded = -1;
        gQuickBattleSetupHook = KeepTestSetUp;
        gEndSaveSlot = -1;
        gPurchaseMode = 1;
        gPbemSlot = -1;
        gControlMode = CONTROL_BOTH_COMPUTER;
        gCompBuy[0] = gCompBuy[1] = 1;
        gCompDeploy[0] = gCompDeploy[1] = 1;
        gScenario.visibility = 30;
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gWaitsEnabled = 1;
        gReport = nullptr;
        gBattleTraceHook = nullptr;
        gQuickBattleSetupHook = nullptr;
        gRandomClockReseedEnabled = 1;
        gOobLoaded = -1;
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    // One battle from its set-up, the nations, year, missions and points as given, in June, on a
    // generated 80 x 50 map, to its report.
    ArenaReportRec Play(int nation0, int mission0, int nation1, int mission1, int year,
                        uint32_t seed) {
        ArenaReportRec r;
        LoadPreferences();
        gPref[PREF_POINT0] = gPref[PREF_POINT1] = 3000;
        gPref[PREF_ANIMATION] = 0;
        gScenario.nation[0] = static_cast<uint8_t>(nation0);
        gScenario.nation[1] = static_cast<uint8_t>(nation1);
        gScenario.mission[0] = static_cast<uint8_t>(mission0);
        gScenario.mission[1] = static_cast<uint8_t>(mission1);
        gScenario.month = 6;
        gScenario.year = static_cast<uint8_t>(year);
        SetMapSize(80, 50);
        gAttacker = mission0 < MISSION_DELAY ? 0 : 1;
        gReport = &r;
        gStarted = false;
        SetTextDrawHook(CountText);
        gWaitsEnabled = 0;
        gBattleTraceHook = Watch;
        SeedRandom(seed);
        gRandomClockReseedEnabled = 0;
        gScenario.battlePhase = BATTLE_PHASE_SETUP;
        // The battle ends on its report and the result text, which wait for a click.
        headless::SetPumpCap(100000000);
        headless::ClickButton(REPORT_ID_CONTINUE);
        headless::ClickButton(TEXT_SCREEN_GO_ON);
        RunBattle();
        EXPECT_EQ(headless::PendingSteps(), 0);
        gReport = nullptr;
        r.end = MeanAdvance(gAttacker);
        for (int k = 0; k < 21; ++k) {
            if (gScenario.vhX[k] >= gMaxX || gScenario.vhValue[k] == 0) continue;
            ++r.objectives;
            r.taken += gScenario.vhOwner[k] == gAttacker;
        }
        std::printf("seed %u: %d turns; %d of %d objectives taken; advance %.2f to %.2f "
                    "(deepest %.2f) of the width; missions due: %d observed, %d unseen by their "
                    "observer, %d without one\n",
                    seed, r.turns, r.taken, r.objectives, r.start, r.end, r.deepest, r.observed,
                    r.unseen, r.noSpotter);
        for (const auto& [kind, n] : r.messages) std::printf("    %-24s %4d\n", kind.c_str(), n);
        return r;
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

// What every battle shows whatever its missions: it ends, a boarding or an unloading is
// announced only when it happened, and a mission is observed by a unit of the firer's own side or
// by nobody.
void ExpectSoundBattle(const ArenaReportRec& r) {
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    EXPECT_GT(r.turns, 10);
    EXPECT_EQ(r.announcedNotDone, 0);
    EXPECT_EQ(r.foreignSpotter, 0);
    EXPECT_EQ(r.messages.count(" has no spotter"), 0u)
        << "only the battle-start programmes fire without an observer, and the Russians and "
           "Israelis programme none";
}

class RussianAssault : public ComputerAttackArena, public testing::WithParamInterface<int> {};

} // namespace

// The defender's objectives lie in its half; the attacker starts on its own side and comes more
// than a quarter of the map forward. How many objectives it takes is printed, not held: against
// a defence that bought more men than it did, these seeds stop short of them.
TEST_P(RussianAssault, TheAttackComesForwardFromItsOwnEdge) {
    const ArenaReportRec r = Play(11, MISSION_ASSAULT, 12, MISSION_DEFEND, 85, GetParam());
    ExpectSoundBattle(r);
    EXPECT_TRUE(r.objectivesInDefenderHalf);
    EXPECT_EQ(r.objectives, 21);
    EXPECT_LT(r.start, 0.2) << "the attacker deploys near its own edge";
    EXPECT_GT(r.end - r.start, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RussianAssault, testing::Values(1, 2, 3));

// Both sides advance: each comes forward from its own edge, and objectives change hands.
TEST_F(ComputerAttackArena, IsraelMeetsSyria) {
    const ArenaReportRec r = Play(4, MISSION_ADVANCE, 3, MISSION_ADVANCE, 73, 2);
    ExpectSoundBattle(r);
    EXPECT_GT(r.end - r.start, 0.2);
    EXPECT_GT(r.taken, 0);
}
