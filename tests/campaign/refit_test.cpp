// The refit of a core unit from its type, the repair of one unit and of a force, and the rebuild
// points a battle earns.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "campaign/rebuild_screen.h"
#include "campaign/refit.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "tests/battle/next_draws.h"
#include "tests/campaign/campaign_fixture.h"

namespace {

// Gives each test a unit whose type record is filled by hand, so the expected rounds, men and
// costs are known numbers and do not depend on a data file.
class RefitTest : public CampaignTablesTest {
protected:
    // Unit u of class c from type-cache entry u: a gun in slot 0 with 10 HE and 5 AP rounds, 8
    // SABOT and 4 HEAT rounds, an empty slot 3, 3 men, speed 6, cost 100.
    static UnitTypeRec& MakeTypedUnit(int u, int unitClass) {
        PlaceTestTank(u, 2, 2 + u);
        UnitRec& unit = gUnit[u];
        unit.unitClass = static_cast<uint8_t>(unitClass);
        // Each unit has a cache entry of its own, so a test can change one unit's type without
        // touching the others.
        unit.typeCache = static_cast<int16_t>(u);
        unit.core = 1;
        unit.cost = 100;
        for (int s = 0; s < 3; ++s) unit.weapon[s] = static_cast<int16_t>(s);
        UnitTypeRec& t = gUnitTypeCache[u];
        t = UnitTypeRec{};
        t.inUse = 1;
        t.unitClass = unit.unitClass;
        t.cost = 100;
        t.men = 3;
        t.speed = 6;
        // The rounds differ by slot (slot 1 has 11 and 6, slot 3 has 13 and 8), so a slot loaded
        // from the wrong entry shows up. The type has rounds for slot 3 too, which lets a test
        // prove that an empty slot is passed over.
        for (int s = 0; s < 4; ++s) {
            t.ammo[s][0] = static_cast<uint8_t>(10 + s);
            t.ammo[s][1] = static_cast<uint8_t>(5 + s);
        }
        t.sabotRounds = 8;
        t.heatRounds = 4;
        t.fireControl = 101;
        t.ew = 2;
        t.smokeDischargers = 3;
        // Returned by reference: a caller's change to cost or radioChance reaches the cache entry
        // the unit uses.
        return t;
    }
};

// Both ends of a range belong to it: {151, 156} adds six classes and {5, 5} adds one.
std::set<int> Classes(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> out;
    for (const auto& r : ranges)
        for (int c = r.first; c <= r.second; ++c) out.insert(c);
    return out;
}

} // namespace

// Each field starts with a value the refit must either replace or leave, so a field that is
// forgotten and one that is wrongly reset both fail.
TEST_F(RefitTest, TheRefitReloadsEachSlotFromTheTypeAndLeavesMenDamageAndPlace) {
    MakeTypedUnit(0, 13);
    UnitRec& u = gUnit[0];
    u.weapon[3] = -1;
    u.ammo[3][AMMO_HE] = 77; // an empty slot keeps what it holds
    // The type's SABOT rounds go to slot 0 alone, so these 9 must drop to 0 and not become 8.
    u.ammo[1][AMMO_SABOT] = 9;
    u.slotDisabled[1] = 1;
    u.men = 1;
    u.damage = 40;
    u.casualties = 2;
    u.target = 3;
    u.loadLink = 4;
    u.hexesMoved = 5;
    u.offMapSupport = 1; // withdrawn off the map for repair last battle
    RefitUnitFromType(0);
    EXPECT_EQ(+u.ammo[0][AMMO_HE], 10);
    EXPECT_EQ(+u.ammo[0][AMMO_AP], 5);
    EXPECT_EQ(+u.ammo[0][AMMO_SABOT], 8) << "SABOT and HEAT in slot 0 only";
    EXPECT_EQ(+u.ammo[0][AMMO_HEAT], 4);
    EXPECT_EQ(+u.ammo[1][AMMO_HE], 11);
    EXPECT_EQ(+u.ammo[1][AMMO_SABOT], 0);
    EXPECT_EQ(+u.slotDisabled[1], 0);
    EXPECT_EQ(+u.ammo[3][AMMO_HE], 77);
    // The refit leaves the crew at 1 although the type has 3, and the damage at 40. Restoring
    // those is the work of FixUnit, which charges for it.
    EXPECT_EQ(+u.men, 1);
    EXPECT_EQ(+u.damage, 40);
    EXPECT_EQ(+u.casualties, 0);
    EXPECT_EQ(+u.fireControl, 101);
    EXPECT_EQ(+u.ew, 2);
    EXPECT_EQ(+u.smokeDischargers, 3);
    EXPECT_EQ(+u.target, -1);
    EXPECT_EQ(+u.loadLink, -1);
    EXPECT_EQ(+u.hexesMoved, 0);
    EXPECT_EQ(+u.offMapSupport, 0) << "a tank is a map unit again";
    EXPECT_EQ(+gLoc[0].x, 2);
}

TEST_F(RefitTest, TheSmokeRoundsOfTheRefitFollowTheClassLists) {
    // The lists the refit's smoke rules name, against the class table's flags.
    const std::set<int> rolls = Classes({{5, 5},
                                         {9, 10},
                                         {21, 21},
                                         {31, 31},
                                         {38, 38},
                                         {130, 130},
                                         {133, 133},
                                         {137, 137},
                                         {151, 156},
                                         {184, 184},
                                         {196, 196},
                                         {200, 202},
                                         {236, 236},
                                         {245, 245},
                                         {252, 252},
                                         {255, 255}});
    std::set<int> artillery = rolls;
    // Class 156 rolls smoke but lacks the artillery flag, which is why the next test gives it a
    // smaller amount than class 10.
    artillery.erase(156);
    const std::set<int> warhead = Classes({{11, 15},
                                           {18, 18},
                                           {32, 32},
                                           {35, 37},
                                           {39, 39},
                                           {46, 46},
                                           {52, 52},
                                           {57, 57},
                                           {59, 59},
                                           {102, 106},
                                           {108, 108},
                                           {125, 127},
                                           {131, 132},
                                           {135, 135},
                                           {139, 139},
                                           {159, 159}});
    const std::set<int> none =
        Classes({{3, 3}, {49, 49}, {75, 80}, {150, 150}, {178, 178}, {187, 188}, {230, 233}});
    const std::set<int> militia = Classes({{160, 161}, {189, 192}});
    // The refit adds 248 and 249 to these (refit.cpp).
    const std::set<int> commando = Classes({{83, 88},
                                            {96, 101},
                                            {111, 111},
                                            {141, 141},
                                            {145, 145},
                                            {229, 229},
                                            {246, 247},
                                            {250, 250}});
    const std::set<int> engineer =
        Classes({{20, 20}, {140, 141}, {145, 145}, {170, 171}, {173, 174}, {195, 195}, {250, 250}});
    // Goes through each value a class byte can hold, so a flag set on a class outside the lists
    // fails just as a missing one does. A class may stand in two lists, as 141, 145 and 250 do for
    // commando and engineer.
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_SMOKE), rolls.count(c) == 1);
        EXPECT_EQ(UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_ARTILLERY_SMOKE),
                  artillery.count(c) == 1);
        EXPECT_EQ(UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_WARHEAD_SMOKE),
                  warhead.count(c) == 1);
        EXPECT_EQ(UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_NO_SMOKE), none.count(c) == 1);
        EXPECT_EQ(UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_MILITIA_SMOKE),
                  militia.count(c) == 1);
        EXPECT_EQ(UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_COMMANDO_SMOKE),
                  commando.count(c) == 1);
        EXPECT_EQ(UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_ENGINEER_SMOKE),
                  engineer.count(c) == 1);
    }
}

// Works out the expected smoke and radio from the same random draws the refit will make. The
// number and order of draws count: one draw more or less in the refit's smoke rules shifts the
// radio's draw too.
TEST_F(RefitTest, SmokeRoundsByClassWithTheMissionsBonusThenTheRadio) {
    struct Case {
        const char* what;
        int unitClass;
        bool atgm;
        int enemy; // side 1's mission: the smoke bonus
    };
    // 156 rolls smoke but not as artillery; 54 a crew, always 1.
    const Case cases[] = {{"off-map artillery", 10, false, MISSION_DEFEND},
                          {"heavy artillery, class 156", 156, false, MISSION_DELAY},
                          {"an ATGM carrier", 5, true, MISSION_ADVANCE},
                          {"a crew", 54, false, MISSION_ADVANCE},
                          {"a ranger scout, a commando to the refit", 248, false, MISSION_DELAY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        UnitTypeRec& t = MakeTypedUnit(0, c.unitClass);
        t.radioChance = 50; // 50 % (a rarity byte of 50)
        // MakeTypedUnit puts weapon 0 in slot 0, so this entry alone decides whether the unit
        // carries an ATGM.
        gWeaponCache[0].weaponClass = c.atgm ? WEAPON_CLASS_ATGM : 0;
        SetMissions(MISSION_ADVANCE, c.enemy);
        // The bonus comes from the enemy's mission, not the unit's own: 6 against a defender, 3
        // against a delaying force, otherwise 0.
        const int bonus = c.enemy == MISSION_DEFEND ? 6 : c.enemy == MISSION_DELAY ? 3 : 0;
        gUnit[0].radio = 0;
        SeedRandom(9);
        NextDraws next;
        int smoke = 0;
        // Three draws of 0 to 2 plus 5 give 5 to 11 before the bonus. Class 10 facing a defender
        // therefore gets 11 to 17.
        if (c.unitClass == 10 || c.unitClass == 5) // the artillery amount
            smoke = next.Below(3) + 1 + next.Below(3) + 1 + next.Below(3) + bonus + 3;
        // Two draws only, and no extra 3: 2 to 6, or 5 to 9 with the bonus of 3 for the delaying
        // enemy.
        if (c.unitClass == 156) smoke = next.Below(3) + 1 + next.Below(3) + 1 + bonus;
        // The result is thrown away, but the draw must be made here or the radio would be compared
        // with the wrong number.
        if (c.unitClass == 54) next.Below(3); // infantry smoke of its HQ slot, then set to 1
        // Gives 5 to 9. The enemy delays in this case, yet no bonus is added, so the commando
        // amount does not depend on the mission.
        if (c.unitClass == 248) smoke = next.Below(3) + 1 + 2 + 1 + next.Below(3) + 1;
        // The ATGM carrier's three draws above are still used up; only their result is replaced by
        // 0.
        if (c.atgm) smoke = 0;
        if (c.unitClass == 54) smoke = 1;
        // The radio takes the last draw: 0 to 49 out of 0 to 99 gives one, matching the chance of
        // 50.
        const bool radio = next.Below(100) < 50;
        RefitUnitFromType(0);
        EXPECT_EQ(+gUnit[0].smokeAmmo, smoke);
        EXPECT_EQ(gUnit[0].radio, radio ? 1 : 0);
    }
}

TEST_F(RefitTest, ARepairCostsHalfTheDamageAndMendsTheUnit) {
    struct Case {
        int damage, cost, typeCost;
        int shown, charged;
    };
    // Both figures hold the damage to the unit's cost; the charge also holds it to the type's. The
    // shown cost rounds the half up and the charge rounds it down, with at least 1 for a damaged
    // unit. For damage 8 and cost 7, 7 is halved: 4 shown, 3 charged.
    const Case cases[] = {
        {7, 100, 100, 4, 3},      {1, 100, 100, 1, 1}, {0, 100, 100, 0, 0},
        {300, 500, 100, 150, 50}, // the charge holds the damage to the type's cost first
        {9, 1, 100, 1, 0 + 1},    // a unit of cost 1 is charged 1
        {8, 100, 100, 4, 4},      {8, 7, 100, 4, 3},   {20, 8, 100, 4, 4},
        {5, 0, 100, 1, 1}, // a damaged unit of cost 0 shows and costs 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        ResetGameTables();
        MakeTypedUnit(0, 13).cost = static_cast<int16_t>(c.typeCost);
        UnitRec& u = gUnit[0];
        u.damage = static_cast<int16_t>(c.damage);
        u.cost = static_cast<int16_t>(c.cost);
        // Crew, speed and status are spoiled in each case, including the one with damage 0: an
        // abandoned unit without damage is made ready again at no charge.
        u.men = 1;
        u.speed = 0;
        u.status = UNIT_STATUS_ABANDONED;
        gMoney = 1000;
        EXPECT_EQ(FixCostShown(0), c.shown);
        EXPECT_EQ(FixUnit(0), c.charged);
        EXPECT_EQ(gMoney, 1000 - c.charged);
        EXPECT_EQ(+u.damage, 0);
        EXPECT_EQ(+u.men, 3) << "the type's men";
        EXPECT_EQ(+u.speed, 6);
        EXPECT_EQ(+u.status, UNIT_STATUS_READY);
    }
}

TEST_F(RefitTest, FixAllRepairsInIndexOrderWhileThePointsLast) {
    for (int u = 0; u < 3; ++u) {
        MakeTypedUnit(u, 13);
        // Damages of 6, 8 and 4 cost 3, 4 and 2. From 5 points unit 0 leaves 2, unit 1 is too dear
        // and is skipped, and unit 2 takes the last 2. One unaffordable unit does not end the
        // pass.
        gUnit[u].damage = static_cast<int16_t>(2 * (u == 0 ? 3 : u == 1 ? 4 : 2));
    }
    gMoney = 5;
    FixAllUnits(0);
    EXPECT_EQ(+gUnit[0].damage, 0);
    EXPECT_EQ(+gUnit[1].damage, 8) << "4 points with 2 left: not repaired";
    EXPECT_EQ(+gUnit[2].damage, 0);
    EXPECT_EQ(gMoney, 0);
    EXPECT_EQ(FixUnit(1), 0) << "no points: nothing charged, nothing mended";
    EXPECT_EQ(+gUnit[1].damage, 8);
}

// Each case starts from cleared tables, sets what the award reads, and checks the total in gMoney,
// not the award alone.
TEST_F(RefitTest, TheAwardByForceResultSpecialBattleDifficultyAndNode) {
    struct Case {
        const char* what;
        int32_t force;
        int result, special, difficulty;
        uint8_t kind;
        int32_t nodeValue, money, want;
    };
    const uint8_t G = CAMPAIGN_GENERATED, U = CAMPAIGN_USER;
    // The difficulty rows move by 60, 120 and 240 around 1350. Those are 5, 10 and 20 % of 1200,
    // so the other 150 is not scaled. The cap row would reach 19950 + 1350 = 21300 and stops at
    // 20000, while the last user campaign row passes that figure: 25000 + 1200 = 26200.
    const Case cases[] = {
        {"a force of nothing, a draw", 0, 0, 0, 0, G, 0, 0, 250},
        {"capped at 20000", 4900, 1, 0, 0, G, 0, 19950, 20000},
        {"4900 and a marginal victory", 4900, 1, 0, 0, G, 0, 0, 1350},
        {"special battle, decisive victory", 900, 2, 1, 0, G, 0, 0, 1532},
        {"decisive defeat", 4900, -2, 0, 0, G, 0, 0, 726},
        {"marginal defeat", 4900, -1, 0, 0, G, 0, 0, 875},
        {"difficulty -3: +20 %", 4900, 1, 0, -3, G, 0, 0, 1590},
        {"difficulty -2: +10 %", 4900, 1, 0, -2, G, 0, 0, 1470},
        {"difficulty -1: +5 %", 4900, 1, 0, -1, G, 0, 0, 1410},
        {"difficulty 1: -5 %", 4900, 1, 0, 1, G, 0, 0, 1290},
        {"difficulty 2: -10 %", 4900, 1, 0, 2, G, 0, 0, 1230},
        {"difficulty 3: -20 %", 4900, 1, 0, 3, G, 0, 0, 1110},
        {"a node of -300 gives 300", 4900, 1, 0, 0, U, -300, 0, 300},
        {"a node of 300 is a ceiling", 4900, 1, 0, 0, U, 300, 0, 300},
        {"a large node value: the award", 4900, 1, 0, 0, U, 9000, 25000, 26200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameTables();
        SetForce(c.force);
        gScenario.battleResult[0] = static_cast<int16_t>(c.result);
        gSpecialBattle = static_cast<int16_t>(c.special);
        gScenario.campaignType = static_cast<int8_t>(c.difficulty);
        gCampNum = c.kind;
        // The node and the buyPoints index must agree, since the award looks up the value of the
        // current node.
        gScenario.campaignNode = 3;
        gUserCampaign.buyPoints[3] = c.nodeValue;
        gMoney = c.money;
        AwardRebuildPoints(0);
        EXPECT_EQ(gMoney, c.want);
    }
}

// The counterpart of the first refit test: there the empty slot is the last and a tank loses its
// off-map mark, here the empty slot is 2 and off-map artillery gets the mark back.
TEST_F(RefitTest, TheLastSlotIsReloadedAndAnOffMapClassKeepsItsMark) {
    MakeTypedUnit(0, 10); // off-map artillery
    UnitRec& u = gUnit[0];
    u.weapon[2] = -1;
    // Slot 3 needs a weapon, or the refit would pass it over. Its expected rounds are the type's
    // 10 + 3 HE and 5 + 3 AP.
    u.weapon[3] = 3;
    u.ammo[2][AMMO_HE] = 77;
    u.ammo[3][AMMO_HE] = u.ammo[3][AMMO_AP] = 0;
    u.hasFired = 1;
    u.offMapSupport = 0;
    RefitUnitFromType(0);
    EXPECT_EQ(+u.ammo[3][AMMO_HE], 13) << "slot 3 is a slot like the others";
    EXPECT_EQ(+u.ammo[3][AMMO_AP], 8);
    EXPECT_EQ(+u.ammo[2][AMMO_HE], 77);
    EXPECT_EQ(+u.hasFired, 0);
    EXPECT_EQ(+u.offMapSupport, 1) << "the class's own mark";
}
