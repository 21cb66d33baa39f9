// A two-turn battle of two computer sides whose every unit and leader was edited to the ends of
// what the scenario editor takes: 255 in every byte field, ERA blocks at their cap, a unit of
// each side with no men. The battle runs to its end under the sanitizers, and the edited values
// are what the units fight with (the battle does not put the types' values back).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "gamedata/preferences.h"
#include "screens/unit_editor.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"

namespace {

// Every field the unit editor and the leader editor ask, at the top of what each prompt keeps.
// Men: 0 in the first unit of each side, 255 in the rest (a side of no men ends the battle at
// once).
void EditToExtremes() {
    bool emptied[2] = {false, false};
    for (int i = 0; i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse) continue;
        const bool first = u.side < 2 && !emptied[u.side];
        if (u.side < 2) emptied[u.side] = true;
        u.speed = u.waterSpeed = u.size = u.radio = 255;
        u.fireControl = u.rangeFinder = u.stabiliser = u.rateOfFire = u.vision = 255;
        u.men = first ? 0 : 255;
        for (auto& row : u.armour)
            for (uint8_t& b : row) b = 255;
        for (uint8_t& e : u.era) e = static_cast<uint8_t>(ClampEraBlocks(255));
        for (auto& slot : u.ammo)
            for (uint8_t& b : slot) b = 255;
        u.smokeAmmo = u.smokeDischargers = 255;
        u.experience = u.morale = 255;
        u.cost = 999;
        u.ew = u.carryCost = u.carryCapacity = u.sheltersPassengers = u.survivability = 255;
        u.damage = 255;
        u.changed = 1;
    }
    for (LeaderRec& l : gLeader) {
        if (!l.active) continue;
        l.rank = l.rally = l.infCommand = l.artCommand = l.armCommand = 255;
    }
}

int gEditedUnits;

void EditAfterBothPurchases(int phase, int turn, const char* call) {
    if (std::string(call) == "RunSecurityMenu(1)") {
        EditToExtremes();
        gScenario.turnLimit = 2; // the set-up gave the battle its own length
        gEditedUnits = 0;
        for (const UnitRec& u : gUnit) gEditedUnits += u.inUse;
    }
    RecordBattleCall(phase, turn, call);
}

class EditedUnitsBattle : public ComputerBattleTest {};

} // namespace

TEST_F(EditedUnitsBattle, UnitsEditedToTheLimitsFightATwoTurnBattleToItsEnd) {
    gPref[PREF_POINT0] = 1500;
    gPref[PREF_POINT1] = 1500;
    gEditedUnits = 0;
    gBattleTraceHook = EditAfterBothPurchases;
    SeedRandom(9);
    gRandomClockReseedEnabled = 0;
    gScenario.battlePhase = BATTLE_PHASE_SETUP;
    RunBattle();
    gBattleTraceHook = nullptr;
    EXPECT_GT(gEditedUnits, 2);
    EXPECT_EQ(+gScenario.battlePhase, BATTLE_PHASE_OVER);
    int kept = 0;
    for (const UnitRec& u : gUnit) {
        // A crew that bailed out copies its vehicle's record but takes its own type's data.
        if (!u.inUse || !u.changed || u.unitClass == 54) continue;
        ++kept;
        EXPECT_LE(+u.era[0], ERA_BLOCKS_MAX);
        EXPECT_EQ(+u.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HEAT], 255);
    }
    EXPECT_GT(kept, 0) << "edited units are in the battle's tables at its end";
    const std::vector<BattleCallRec> turns = CallsNamed("RunComputerTurn");
    ASSERT_GE(turns.size(), 4u) << "both sides' turns of both battle turns";
    EXPECT_EQ(turns[3].turn, 2);
    EXPECT_EQ(gBattleCalls.back().call, "FinishBattle");
}
