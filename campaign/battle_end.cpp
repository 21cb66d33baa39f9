// The end of a battle (see battle_end.h). The report's screen is in battle_report_screen.cpp.
#include "campaign/battle_end.h"

#include <cstring>

#include "battle/battle_driver.h"
#include "campaign/battle_report_screen.h"
#include "combat/destroy_unit.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "screens/op_fire_filter.h"
#include "shell/button_menus.h"
#include "shell/fractions.h"

// Scores a finished battle in stages. FinishBattle clears the battle's counters, gives each side
// the value of the victory hexes it holds, settles damage and abandoned units, then has each unit
// in use add losses to its own side and points to the other. ShowBattleReport turns those scores
// into totals and a pair of results before it opens the report screen. The stages share gScenario,
// so their order matters.
int LossCategoryOfClass(uint8_t unitClass) {
    switch (unitClass) {
    case 44:
    case 62:
    case 214:
    case 215:
    case 223:
    case 253:
        return LOSS_CATEGORY_AIRCRAFT;
    default:
        break;
    }
    // The class list above is tested first, so an aircraft never reaches this test. The remainder
    // below keeps a table category under 8, clear of the two air categories: 11 becomes 3.
    if (gUnitClassMoveType[unitClass] == MOVE_AIR) return LOSS_CATEGORY_AIR_TRANSPORT;
    return gUnitClassCategory[unitClass] % 8;
}

// The wide margins are tested first because they also pass the narrow ones. Against 100 points,
// 201 earns 1 and 800 earns 2, being above 799; exactly 200 gives 0, and so do two zero totals.
void DecideBattleResults(uint32_t t0, uint32_t t1, int16_t* r0, int16_t* r1) {
    int16_t a = 0;
    if (t0 > ExtendedFraction(7.99) * t1)
        a = 2;
    else if (t0 > 2.0 * t1)
        a = 1;
    else if (t1 > 8.0 * t0)
        a = -2;
    else if (t1 > 2.0 * t0)
        a = -1;
    *r0 = a;
    *r1 = static_cast<int16_t>(-a);
}

uint32_t BattleReportTotal(int side) {
    const int other = 1 - side;
    return gScenario.score[side] + static_cast<uint32_t>(gScenario.artilleryVp[other]) +
           static_cast<uint32_t>(gScenario.timedScore[side]);
}

static int SideOfUnit(int16_t u) {
    const int side = gLoc[u].side;
    return side == 0 || side == 1 ? side : -1;
}

// Step 7: a unit's losses and what they earn the enemy.
static void CountLosses(int16_t u) {
    UnitRec& unit = gUnit[u];
    const int side = SideOfUnit(u);
    if (side < 0) return;
    // The cast turns a negative x into a large number, -1 into 65535, so one comparison covers
    // both the left and the right edge.
    const bool offMap = static_cast<uint16_t>(gLoc[u].x) >= static_cast<uint32_t>(gMaxX);
    // A vehicle that drove off the map is neither lost nor worth anything to the enemy.
    if (unit.leavesWreck && offMap && unit.carrier < 0 && !unit.airborne && !unit.offMapSupport)
        return;
    const int other = 1 - side;
    // A crew's men are added through its vehicle's crewLink below, so the crew's own record is
    // left out here or they would count twice.
    if (unit.unitClass != UNIT_CLASS_CREW && unit.typeCache >= 0) {
        int men = unit.casualties;
        if (unit.crewLink >= 0 && unit.crewLink < MAX_UNITS) men += gUnit[unit.crewLink].casualties;
        const uint16_t lost = static_cast<uint16_t>(men);
        gScenario.menLostBattle[side] += lost;
        // The total of a long campaign stops at the field's limit rather than wrapping round.
        const int total = gScenario.menLostTotal[side] + lost;
        gScenario.menLostTotal[side] = static_cast<uint16_t>(total > 65535 ? 65535 : total);
    }
    if (unit.status >= UNIT_STATUS_DESTROYED) {
        gScenario.score[other] += static_cast<uint16_t>(unit.cost);
        const int category = LossCategoryOfClass(unit.unitClass);
        gScenario.lossesBattle[side][category] += 1;
        gScenario.lossesTotal[side][category] += 1;
    } else if (unit.damage != 0) {
        gScenario.score[other] += static_cast<uint16_t>(unit.damage);
    }
}

// A gCheatResult from 1 to 5 picks a row and is then spent. Only the standard scores are replaced;
// overload and timed points still join the totals later.
static void ApplyForcedResult() {
    static constexpr uint32_t kForced[5][2] = {
        {2000, 0}, {2000, 500}, {0, 2000}, {500, 2000}, {1000, 1000}};
    if (gCheatMode != 1 || IsPbemGameInProgress() || gCheatResult <= 0) return;
    if (gCheatResult <= 5) {
        gScenario.score[0] = kForced[gCheatResult - 1][0];
        gScenario.score[1] = kForced[gCheatResult - 1][1];
    }
    gCheatResult = 0;
}

uint8_t gGameExited = 0;

// The whole-game loss counts are only added to, so a second call for the same battle would count
// its losses again.
void FinishBattle() {
    if (gGameExited == 1) return;
    ClearActiveMenus();
    gScenario.menLostBattle[0] = gScenario.menLostBattle[1] = 0;
    std::memset(gScenario.lossesBattle, 0, sizeof gScenario.lossesBattle);
    gScenario.score[0] = gScenario.score[1] = 0;
    uint32_t held[2] = {0, 0};
    for (int i = 0; i < 21; ++i) {
        const int owner = gScenario.vhOwner[i];
        if (owner == 0 || owner == 1) held[owner] += gScenario.vhValue[i];
    }
    gScenario.score[0] = held[0];
    gScenario.score[1] = held[1];
    // Equal hex values make side 1 the holder, and side 0's abandoned units are then the ones
    // destroyed.
    const int holder = held[0] > held[1] ? 0 : 1;
    // This pass ends before any loss is counted, so a damaged unit cannot earn the enemy more than
    // its cost and CountLosses meets the units destroyed here in their final state.
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (static_cast<uint16_t>(unit.damage) > static_cast<uint16_t>(unit.cost))
            unit.damage = unit.cost;
        if (unit.status == UNIT_STATUS_ABANDONED && SideOfUnit(u) != holder) DestroyUnit(u, 1, -1);
    }
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u)
        if (gUnit[u].inUse) CountLosses(u);
    ApplyForcedResult();
    ShowBattleReport();
    ClearActiveMenus();
}

void ShowBattleReport() {
    if (gBattleQuit == 1 && !CheatModeActive()) return;
    ClearActiveMenus();
    ResetUnitRangeFields();
    const uint32_t t0 = BattleReportTotal(0), t1 = BattleReportTotal(1);
    if (!(gCampNum == 5 && gScenario.battlePhase == 12)) {
        int16_t r0 = 0, r1 = 0; // the packed record's fields are not aligned
        DecideBattleResults(t0, t1, &r0, &r1);
        gScenario.battleResult[0] = r0;
        gScenario.battleResult[1] = r1;
    }
    RunBattleReportScreen();
}

// Sets fireRange from the first weapon. An index outside the cache, negative ones included through
// the cast, gives 1 instead of a read past the table.
void ResetUnitRangeFields() {
    for (UnitRec& unit : gUnit) {
        if (!unit.inUse) continue;
        const WeaponRec* w = static_cast<uint16_t>(unit.weapon[0]) < WEAPON_CACHE_SIZE
                                 ? WeaponAt(unit.weapon[0])
                                 : nullptr;
        unit.fireRange = w ? w->range : 1;
    }
    for (FormationRec& f : gForm) {
        if (!f.inUse) continue;
        f.rallyX = f.rallyY = 0;
    }
    ResetAllOpFireFilters();
}
