// The between-battle services of the campaign drivers (see campaign_battle.h). The random draws
// are made in the order the rules give them, and only when the conditions before them hold.
#include "campaign/campaign_battle.h"

#include <cstring>
#include <initializer_list>

#include "battle/battle_driver.h"
#include "battle/battle_setup.h"
#include "battle/battle_steps.h"
#include "campaign/special_battle_screen.h"
#include "campaign/user_campaign.h"
#include "frontend/force_value.h"
#include "frontend/purchase_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/battle_date.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/startup_timers.h"

// Sets up each campaign battle and cleans up after it. SetGeneratedBattleParameters rolls the
// missions, special battle and river; PrepareCampaignBattle turns these and the force's worth into
// purchase points, so the missions must be set before it runs. After a battle, RollSpecialBattle
// may set up another at once, TestUnitCarrierState tells whether the force is lost, and
// ResetUnitsForNextBattle strips the carried units of the old battle's state. The steps
// communicate through gScenario.mission, gSpecialBattle, gWideRiver, gAllowed and gSpent.
uint8_t gSpecialBattleIntro = 0;

namespace {

// Force values at which a defending or delaying player gets no more points in PlayerPoints, and at
// which SetGeneratedBattleParameters rolls the missions again.
constexpr int32_t DEFEND_FORCE_CAP = 26000;
constexpr int32_t DELAY_FORCE_CAP = 32500;

bool Both(int mission) {
    return gScenario.mission[0] == mission && gScenario.mission[1] == mission;
}

void SetMissions(int player, int enemy) {
    gScenario.mission[0] = static_cast<uint8_t>(player);
    gScenario.mission[1] = static_cast<uint8_t>(enemy);
}

// The least points of player 1 by the difficulty.
int32_t DifficultyMinimum() {
    switch (gScenario.campaignType) {
    case -3:
        return 2500;
    case -2:
        return 2000;
    case -1:
        return 1750;
    default:
        return 1500;
    }
}

// Starts from a tenth of the force's worth and adjusts it in a fixed order, each step working on
// the result of the one before. With a force of 12000, both sides advancing, no victories, no
// river or beach, no special battle and campaign type 0, the outcome is 1200 plus a draw below
// 150.
int32_t PlayerPoints(uint32_t force) {
    const int32_t minimum = DifficultyMinimum();
    int32_t points = static_cast<int32_t>(force / 10);
    if (points < 200) points = 200;
    // resultCount is indexed by result + 2, so that -2 lands on row 0. A decisive victory counts
    // twice as much as a marginal one.
    points += 2 * gScenario.resultCount[BATTLE_RESULT_DECISIVE_VICTORY + 2][0] +
              gScenario.resultCount[BATTLE_RESULT_MARGINAL_VICTORY + 2][0];
    if (gSpecialBattle == SPECIAL_BATTLE_FORCED || gSpecialBattle == SPECIAL_BATTLE_OPTIONAL)
        points /= 2;
    // The ratio is a percentage, and the mask keeps the index within four entries. When both sides
    // advance, the points stay unscaled.
    if (!Both(MISSION_ADVANCE)) points = points * gPointsRatio[gScenario.mission[0] & 3] / 100;
    if (gScenario.mission[0] < MISSION_DELAY) {
        if (gBeach == 1)
            points += 3000;
        else if (gWideRiver == 1)
            points += 1500;
    }
    if (gScenario.mission[0] == MISSION_ASSAULT) points += RandomBelow(1000) + 3000;
    if (gScenario.mission[1] > MISSION_ADVANCE && points < minimum) points = minimum;
    // A campaign type of -3 adds 300 points, -1 adds 100.
    if (gScenario.campaignType >= -3 && gScenario.campaignType <= -1)
        points += -100 * gScenario.campaignType;
    points += RandomBelow(150);
    const int32_t floor = gScenario.mission[0] <= MISSION_ADVANCE ? minimum / 2 : minimum / 3;
    if (points < floor) points = floor;
    // Summed in 64 bits so that a large force plus the points cannot wrap. A defender with 25000
    // and 2500 points would reach 27500, above 26000, and gets none.
    const int64_t after = static_cast<int64_t>(force) + points;
    if (gScenario.mission[0] == MISSION_DEFEND &&
        (force > DEFEND_FORCE_CAP || after > DEFEND_FORCE_CAP))
        points = 0;
    if (gScenario.mission[0] == MISSION_DELAY &&
        (force > DELAY_FORCE_CAP || after > DELAY_FORCE_CAP))
        points = 0;
    if (gCampNum == CAMPAIGN_USER) {
        const int node = gScenario.campaignNode;
        // A negative entry sets the points outright, even after a cap made them 0: -500 gives 500.
        // A positive one is only an upper limit: 800 cuts 1200 to 800 but leaves 600 alone. Zero,
        // or a node past the table, changes nothing.
        const int32_t v = node < USER_CAMPAIGN_MAX_NODES ? gUserCampaign.supportPoints[node] : 0;
        if (v < 0)
            points = -v;
        else if (v > 0 && v < points)
            points = v;
    }
    return points;
}

// Side 1's points from what player 1's force is worth after the purchase.
int32_t EnemyPoints() {
    const uint32_t force = static_cast<uint32_t>(SumSideUnitCost(0, 0));
    // With a ratio of 150, a force of 10000 gives 15000 plus 100. The force is used as it is when
    // both sides advance.
    uint32_t points =
        Both(MISSION_ADVANCE)
            ? force
            : force * static_cast<uint32_t>(gPointsRatio[gScenario.mission[1] & 3]) / 100 + 100;
    if (points < 150) points = 150;
    if (gScenario.mission[1] == MISSION_DEFEND) points += 50;
    if (gScenario.mission[1] <= MISSION_ADVANCE) {
        if (gBeach == 1)
            points += 100;
        else if (gWideRiver == 1)
            points += 50;
    }
    return static_cast<int32_t>(points);
}

} // namespace

// Outside PBEM the old enemy is removed first. Side 0's force is measured before its purchase,
// while EnemyPoints measures it again afterwards, so whatever the player buys also raises side 1's
// points. If the player leaves the purchase screen, side 1 gets nothing.
uint8_t PrepareCampaignBattle(uint8_t skipComputer) {
    if (gCampNum != CAMPAIGN_PBEM) {
        RemoveFormationsOfSide(1);
        RemoveUnitsOfSide(1);
    }
    StopPaletteCycling();
    const uint32_t force = static_cast<uint32_t>(SumSideUnitCost(0, 0));
    gCurrentSide = 0;
    ShowUnitListPanel(1, FindFirstUnitOfSide(0), 0, 0, -1);
    gSpent = 0;
    gCamp = 2;
    gAllowed = PlayerPoints(force);
    gMineBuy = 0;
    const uint8_t result = AskPurchaseScreen(0) ? 1 : 0;
    // Side 0's figure is stored here because gMineBuy is set back to 0 before side 1's purchase.
    gMineBuy2[0] = gMineBuy;
    if (result && !skipComputer) {
        gAllowed = EnemyPoints();
        gSpent = 0;
        // A nonzero preference replaces the computed points, whatever EnemyPoints returned.
        if (gPref[PREF_POINT1] != 0) gAllowed = static_cast<uint16_t>(gPref[PREF_POINT1]);
        gMineBuy = 0;
        if (gCampNum != CAMPAIGN_PBEM) SetSidePurchasePoints(1);
    }
    return result;
}

// Only core units in use are reset; the others keep their records here. Formations are cleared
// after the units and rebuilt last, once freed crews and cleared formations are out of the way.
void ResetUnitsForNextBattle() {
    gMapFlags[MAPFLAG_SIDE0_BROKEN] = gMapFlags[MAPFLAG_SIDE1_BROKEN] = 0;
    std::memset(gPri, 0, sizeof gPri);
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || !u.core) continue;
        // Taken off the map while gLoc still holds the unit's position; the coordinates become -1
        // further down.
        RemoveObjectFromMap(i);
        u.loadLink = -1;
        u.carrier = -1;
        if (u.unitClass == UNIT_CLASS_CREW) u.offMap = 1;
        u.target = -1;
        u.missionX = u.missionY = 0;
        u.reinfTurn = 0;
        gLoc[i].x = gLoc[i].y = -1;
        u.suppression = 0;
        // Ready is given back up to routed only, so an abandoned or destroyed unit carries its
        // status into the next battle.
        if (u.status <= UNIT_STATUS_ROUTED) u.status = UNIT_STATUS_READY;
        if (u.oobIndex == OOB_TYPE_CREW && u.status >= UNIT_STATUS_ABANDONED) {
            // The vehicle's index is read before FreeUnit gives up the record. Its link is cut
            // only if it still points at this crew, so a link to another crew survives.
            const int16_t vehicle = u.crewLink;
            FreeUnit(i);
            if (vehicle >= 0 && vehicle < gUnitCount && vehicle < MAX_UNITS &&
                gUnit[vehicle].crewLink == i)
                gUnit[vehicle].crewLink = -1;
        }
    }
    for (int16_t f = 0; f < MAX_FORMATIONS; ++f) {
        const FormationRec& form = gForm[f];
        if (!form.inUse) continue;
        const bool support = form.core >= 2;
        // Support formations go in every campaign. Side 1's formations go as well except in PBEM,
        // where that side is carried over too.
        if (gCampNum == CAMPAIGN_PBEM ? support : support || form.side == 1) ClearFormation(f);
    }
    RebuildFormations();
    if (gCampNum != CAMPAIGN_USER)
        for (int o = LOC_WRECK_FIRST; o < MAX_MAP_OBJECTS; ++o)
            RemoveObjectFromMap(static_cast<int16_t>(o));
}

namespace {

bool In(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (s == v) return true;
    return false;
}

// The bias of the battle type from the pairing: the first rule that matches.
int PairingBias(int p, int e) {
    // A positive bias pushes player 1 towards attack and a negative one towards defence. Order
    // decides where rules overlap: 11 against 70 gives 55, although 70 is also in the list further
    // down that gives 20.
    const int year = gScenario.year;
    if ((p == 11 && (e == 70 || e == 22)) || (p == 7 && e == 45 && year == 82) ||
        (In(p, {12, 13, 15}) && In(e, {72, 50, 58})) || (p == 6 && e == 50))
        return 55;
    // Nine times in ten this rule holds; otherwise the search goes on to the rules below. The draw
    // is made only for this year and opponent.
    if (year == 91 && e == 17 && RandomOneToN(10) > 1) return 45;
    if (In(p, {12, 13, 15}) && e == 23) return 45;
    if (p == 45 && e == 7 && year == 82) return -50;
    if (In(p, {23, 26})) return -30;
    if (In(p, {72, 50, 58, 70, 8, 22, 81, 56})) return -40;
    if (In(p, {52, 86})) return 35;
    if (In(e, {22, 70, 8, 81, 56, 50, 58, 72, 53, 47, 26})) return 20;
    if (e == 14 && IsDateInRange(10, 50, 12, 50)) return -10;
    return 0;
}

// With a roll of 0 to 99 and no bias, the bands from top to bottom cover 14, 20, 35, 15 and 16
// values. A bias can carry d below 0 or above 99, where the outer bands still catch it.
void SetMissionsFromBand(int d) {
    if (d > 85)
        SetMissions(MISSION_ASSAULT, MISSION_DEFEND);
    else if (d >= 66)
        SetMissions(MISSION_ADVANCE, MISSION_DELAY);
    else if (d >= 31)
        SetMissions(MISSION_ADVANCE, MISSION_ADVANCE);
    else if (d >= 16)
        SetMissions(MISSION_DELAY, MISSION_ADVANCE);
    else
        SetMissions(MISSION_DEFEND, MISSION_ASSAULT);
}

void RaiseForced() {
    gSpecialBattle = SPECIAL_BATTLE_FORCED;
    gSpecialBattleIntro = 1;
}

// The band's special battle: each roll is made only when the one before it failed.
void RollBandSpecial(int d) {
    const bool generated = gCampNum == CAMPAIGN_GENERATED || gCampNum == CAMPAIGN_LONG;
    // In these tests the roll stands before the check of gSpecialBattle, so a number is drawn even
    // when a special battle is already pending. Swapping the two would shift every later draw.
    if (d > 85) {
        if (RandomOneToN(100) <= 30 && gSpecialBattle == 0) {
            gSpecialBattle = SPECIAL_BATTLE_OPTIONAL;
        } else if (RandomOneToN(100) <= 9 && generated) {
            gWideRiver = 1;
            gMapFlags[MAPFLAG_RIVER_COURSE] = 0;
        }
    } else if (d >= 66) {
        if (RandomOneToN(100) <= 20 && gSpecialBattle == 0)
            gSpecialBattle = SPECIAL_BATTLE_OPTIONAL;
    } else if (d >= 31) {
        if (RandomOneToN(100) <= 10 && gSpecialBattle == 0)
            gSpecialBattle = SPECIAL_BATTLE_OPTIONAL;
        else if (RandomOneToN(100) <= 10 && gSpecialBattle == 0)
            RaiseForced();
    } else {
        if (RandomOneToN(100) <= 20 && gSpecialBattle == 0) RaiseForced();
    }
}

} // namespace

void SetGeneratedBattleParameters() {
    const int p = gScenario.nation[0], e = gScenario.nation[1];
    gSpecialBattleIntro = 0;
    int32_t force = SumSideUnitCost(0, 0);
    gWideRiver = 0;
    gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
    const int bias = PairingBias(p, e);
    // The bias and a large force both move the roll towards attack. A draw of 50 with a bias of 20
    // and a force of 45000 gives 50 + 20 + 20 = 90, an assault.
    int d = RandomBelow(100) + bias;
    if (force >= 35000) {
        d += 10;
        if (force > 40000) d += 10;
        if (force > 50000) d += 10;
    }
    // The first battle is at worst a meeting of two advancing sides.
    if (gScenario.battlesFought == 0 && d < 33) d = 33;
    SetMissionsFromBand(d);
    RollBandSpecial(d);
    const bool campaignCaps = gCampNum != CAMPAIGN_NONE && gCampNum != CAMPAIGN_USER;
    if (!campaignCaps) return;
    force = SumSideUnitCost(0, 0);
    // One of seven equally likely values replaces the roll of a force at its cap. None lies below
    // 16, so such a force is never left defending. Only the missions follow the new value; the
    // special battle rolled above stays.
    static constexpr int kDefendBands[7] = {99, 99, 75, 75, 25, 50, 50};
    static constexpr int kDelayBands[7] = {99, 99, 75, 50, 50, 50, 50};
    if (gScenario.mission[0] == MISSION_DEFEND && force >= DEFEND_FORCE_CAP)
        d = kDefendBands[RandomOneToN(7) - 1];
    else if (gScenario.mission[0] == MISSION_DELAY && force >= DELAY_FORCE_CAP)
        d = kDelayBands[RandomOneToN(7) - 1];
    SetMissionsFromBand(d);
    const int meetings = gCampNum == CAMPAIGN_PBEM ? 3 : 1;
    // The first battle, or the first three in PBEM, drops everything rolled so far. As this comes
    // last, the draws have been made all the same.
    if (gScenario.battlesFought < meetings) {
        SetMissions(MISSION_ADVANCE, MISSION_ADVANCE);
        gSpecialBattle = 0;
        gSpecialBattleIntro = 0;
        gWideRiver = 0;
    }
}

// A special battle still marked here is cleared and ends the matter, so one does not lead straight
// to another. Campaign types of 0 or less never get one; type 1 has a chance of 12 in 100, type 2
// of 15 and the rest of 10.
uint8_t RollSpecialBattle() {
    if (gSpecialBattle > 0) {
        gSpecialBattle = 0;
        return 0;
    }
    const int difficulty = gScenario.campaignType;
    if (difficulty <= 0) {
        gSpecialBattle = 0;
        return 0;
    }
    const int chance = 10 + (difficulty == 1 ? 2 : difficulty == 2 ? 5 : 0);
    if (RandomBelow(100) < chance) {
        gSpecialBattle = RandomBelow(100) < 40 ? SPECIAL_BATTLE_FORCED : SPECIAL_BATTLE_OPTIONAL;
        // Forced battles are put to the player as well, and a refusal clears the mark, so no
        // missions are changed.
        if (AskSpecialBattle(gSpecialBattle) == SPECIAL_BATTLE_DECLINE) {
            gSpecialBattle = 0;
            return 0;
        }
    }
    if (gSpecialBattle == SPECIAL_BATTLE_FORCED) {
        SetMissions(MISSION_DELAY, MISSION_ADVANCE);
        return 1;
    }
    if (gSpecialBattle == SPECIAL_BATTLE_OPTIONAL) {
        SetMissions(MISSION_ADVANCE, MISSION_DELAY);
        return 1;
    }
    return 0;
}

// The formation's HQ is accepted only while its record is in use and belongs to this side, since a
// stale index could name another unit.
int16_t ForceHeadquartersUnit(int side) {
    const int16_t first = FindNextFormation(-1, side);
    if (first >= 0 && first < MAX_FORMATIONS) {
        const int16_t hq = gForm[first].hqUnit;
        if (hq >= 0 && hq < MAX_UNITS && gUnit[hq].inUse && gUnit[hq].side == side) return hq;
    }
    return FindFirstUnitOfSide(side);
}

uint8_t TestUnitCarrierState(int16_t side) {
    const int16_t u = ForceHeadquartersUnit(side);
    if (u < 0) return 1; // nothing of the force is left
    const UnitRec& hq = gUnit[u];
    if (hq.status < UNIT_STATUS_ABANDONED) return 0;
    // A lost vehicle still counts as holding the headquarters while its crew is below abandoned; a
    // unit without a wreck or crew link has no such second chance.
    if (!hq.leavesWreck || hq.crewLink < 0 || hq.crewLink >= MAX_UNITS) return 1;
    const UnitRec& crew = gUnit[hq.crewLink];
    return !crew.inUse || crew.status >= UNIT_STATUS_ABANDONED ? 1 : 0;
}

// The step is traced before the answer is sought, whether the hook or the screen gives it. An
// unknown kind is not traced and goes to the screen even with a hook set.
int16_t AskSpecialBattle(int16_t kind) {
    if (IsSpecialBattleKind(kind)) TraceBattleStepSide("ShowSpecialBattle", kind);
    if (!IsSpecialBattleKind(kind) || !gBattleAnswerHook) return ShowSpecialBattle(kind);
    return gBattleAnswerHook("ShowSpecialBattle", kind) ? SPECIAL_BATTLE_FIGHT
                                                        : SPECIAL_BATTLE_DECLINE;
}
