// Battles of two computer sides from the purchase to the end: both sides buy within their
// points, deploy inside their zones, move and fire, and one seed gives one battle.
#include <gtest/gtest.h>

#include <vector>

#include "ai/computer_deployment.h"
#include "battle/battle_driver.h"
#include "gamedata/preferences.h"
#include "screens/deployment_zone.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"

namespace {

struct SideTallyRec {
    int units = 0, onMap = 0, firers = 0, lost = 0;
};

SideTallyRec Tally(int side) {
    SideTallyRec t;
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side) continue;
        ++t.units;
        if (gLoc[i].x >= 0) ++t.onMap;
        if (u.hasFired) ++t.firers;
        t.lost += u.casualties;
    }
    return t;
}

// The positions when the computer's first turn begins (after both deployments).
std::vector<MapObjectRec> gDeployed;
int32_t gSpentBySide[2];
// Units of each side seen with a shot fired, counted before each end of turn clears the marks.
int gFirersSeen[2];

// The end of turn is not built yet: the test gives every unit its movement and shots back
// between the halves, as the end of turn will.
void RefreshUnits() {
    for (UnitRec& u : gUnit) {
        u.movePointsUsed = u.hexesMoved = u.shotsThisTurn = u.firedNoMove = 0;
        for (uint8_t& s : u.slotShots) s = 0;
    }
}

void Watch(int phase, int turn, const char* call) {
    const std::string c = call;
    if (c.rfind("RunEndOfTurn", 0) == 0) {
        for (int i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].hasFired && gUnit[i].side < 2)
                ++gFirersSeen[gUnit[i].side];
        RefreshUnits();
    }
    if (c == "RunComputerTurn(0)" && gDeployed.empty()) gDeployed.assign(gLoc, gLoc + MAX_UNITS);
    if (c == "RunSecurityMenu(0)") gSpentBySide[0] = gSpent;
    if (c == "RunSecurityMenu(1)") gSpentBySide[1] = gSpent;
    RecordBattleCall(phase, turn, call);
}

class TwoComputerBattle : public ComputerBattleTest {
protected:
    void Play(uint32_t seed) {
        gDeployed.clear();
        gFirersSeen[0] = gFirersSeen[1] = 0;
        gPref[PREF_POINT0] = 1500;
        gPref[PREF_POINT1] = 1500;
        gBattleTraceHook = Watch;
        SeedRandom(seed);
        gRandomClockReseedEnabled = 0;
        gScenario.battlePhase = BATTLE_PHASE_SETUP;
        RunBattle();
    }
};

} // namespace

TEST_F(TwoComputerBattle, BothSidesBuyDeployInTheirZonesMoveAndFight) {
    Play(5);
    ASSERT_FALSE(gDeployed.empty());
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    int moved = 0;
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const SideTallyRec t = Tally(side);
        EXPECT_GT(t.units, 5) << "the computer bought more than its HQ";
        EXPECT_LE(gSpentBySide[side], 1500) << "within the side's points";
        EXPECT_GT(t.firers + gFirersSeen[side], 0);
        for (int i = 0; i < MAX_UNITS; ++i) {
            const UnitRec& u = gUnit[i];
            if (!u.inUse || u.side != side || gDeployed[i].x < 0) continue;
            SCOPED_TRACE(i);
            EXPECT_TRUE(IsInDeploymentZone(side, gDeployed[i].x, false)) << +gDeployed[i].x;
            EXPECT_GE(+gDeployed[i].y, 1);
            EXPECT_LE(+gDeployed[i].y, gMaxY - 2);
            if (gLoc[i].x != gDeployed[i].x || gLoc[i].y != gDeployed[i].y) ++moved;
        }
    }
    EXPECT_GT(moved, 10) << "units move in their computer turns";
    EXPECT_GT(Tally(0).lost + Tally(1).lost, 0) << "and their fire takes men";
}
