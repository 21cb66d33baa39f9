// Counter-battery fire at the end of turn: which of the side's off-map batteries answer and which
// enemy batteries they can find, the skill against the 2000-sided roll with 10 for every shot the
// enemy fired, and what the shelling does to the battery found.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/counter_battery.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/battle/end_turn_fixture.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"

namespace {

constexpr int kOffMapArtillery = 10, kOffMapRocket = 31, kOffMapMedium = 155, kOffMapHeavy = 156;
// These are places in the weapon and unit type caches that SetUp fills, not type numbers of an
// order of battle.
constexpr int16_t kGun = 1, kLongGun = 2, kBatteryType = 1;

// Collects the text drawn while the hook is set. SetUp empties it, so each case sees its own lines
// only.
std::vector<std::string> gLines;

void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    if (text && *text) gLines.push_back(text);
}

// Looks for a part of a line, since the rest of a message may hold figures that depend on the
// draws.
bool Shown(const std::string& part) {
    for (const std::string& line : gLines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// An off-map battery of the side with 40 HE rounds for its one gun.
void Battery(int u, int side) {
    PlaceTestUnit(u, -1, -1, side, kOffMapArtillery);
    UnitRec& b = gUnit[u];
    b.offMap = 1;
    b.offMapSupport = 1;
    b.experience = 80;
    b.men = 6;
    b.typeCache = kBatteryType;
    b.weapon[0] = kGun;
    // The other slots are set to -1, no weapon, so that the rounds spent can only come from the
    // first slot.
    for (int slot = 1; slot < 4; ++slot) b.weapon[slot] = -1;
    b.ammo[0][AMMO_HE] = 40;
    std::snprintf(b.name, sizeof b.name, "Battery %d", u);
}

class CounterBatteryTest : public ::testing::Test {
protected:
    // The tests also call this directly at the start of each case, so it must set again everything
    // that a case may change: the scenario, the caches, both batteries and the collected lines.
    void SetUp() override {
        StartEndTurnTest(20);
        gPref[PREF_AMMO] = 1; // rounds are counted
        gScenario.year = 85;  // period 6: the U.S. Army's and Germany's factor is 6
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        // Both batteries get this same range of 100, which is just enough to reach each other; the
        // long gun's 101 is the smallest range that puts a battery out of reach.
        gWeaponCache[kGun].range = 100;
        gWeaponCache[kGun].kill[AMMO_HE] = 40;
        gWeaponCache[kLongGun].range = 101;
        gUnitTypeCache[kBatteryType].cost = 30000; // more damage than the shelling can do
        Battery(0, 0);                             // side 0's, answering
        Battery(1, 1);                             // side 1's, which fired
        gUnit[1].slotShots[0] = 20;
        gLines.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        // The hook is taken out first, so that nothing drawn while the battle is put away is still
        // recorded.
        SetTextDrawHook(nullptr);
        EndEndTurnTest();
    }

    // The answering battery spent its four rounds: it found a battery to shell.
    static bool Answered() { return gUnit[0].ammo[0][AMMO_HE] == 36; }
};

} // namespace

// Both lookups are checked at their edges, because the skill is the experience over 60 multiplied
// by the factor they give.
TEST_F(CounterBatteryTest, TheDatePeriodsAndTheNationsFactors) {
    const int periods[][2] = {{38, 0}, {39, 1}, {40, 1}, {41, 2}, {42, 3}, {43, 3}, {44, 4},
                              {69, 4}, {70, 5}, {79, 5}, {80, 6}, {90, 7}, {105, 7}};
    for (const auto& p : periods) EXPECT_EQ(CounterBatteryPeriod(p[0]), p[1]) << "year " << p[0];
    // Each row is nation, period and factor. The last three lie outside the table, by nation 100,
    // nation -1 and period 8, and give 0; nation 99 is still inside it.
    const int factors[][3] = {{0, 0, 2},   {0, 7, 5},  {4, 3, 5},  {14, 0, 0}, {22, 7, 1},
                              {44, 6, 6},  {77, 7, 4}, {89, 1, 1}, {91, 5, 5}, {99, 0, 1},
                              {100, 3, 0}, {-1, 3, 0}, {12, 8, 0}};
    for (const auto& f : factors)
        EXPECT_EQ(CounterBatteryFactor(f[0], f[1]), f[2])
            << "nation " << f[0] << ", period " << f[1];
}

// Whether a battery answers is read from its ammunition. Each case changes one condition on a pair
// that would otherwise surely fire, so a false result is due to that condition alone.
TEST_F(CounterBatteryTest, WhichBatteriesAnswerAndWhichTheyFind) {
    struct Case {
        const char* what;
        void (*change)();
        bool answered;
    };
    // A skill far above the roll: whatever may be found is found.
    const Case cases[] = {
        {"an off-map artillery battery finds one that fired", [] {}, true},
        {"a rocket battery", [] { gUnit[0].unitClass = kOffMapRocket; }, true},
        {"a medium battery", [] { gUnit[0].unitClass = kOffMapMedium; }, true},
        {"a heavy battery", [] { gUnit[0].unitClass = kOffMapHeavy; }, true},
        {"not a battery's class", [] { gUnit[0].unitClass = 11; }, false},
        {"on the map", [] { gUnit[0].offMap = 0; }, false},
        {"not in use", [] { gUnit[0].inUse = 0; }, false},
        {"its map object on the other side", [] { gLoc[0].side = 1; }, false},
        {"its map object of no side", [] { gLoc[0].side = 2; }, false},
        {"3 HE rounds in its first slot", [] { gUnit[0].ammo[0][AMMO_HE] = 3; }, false},
        {"experience 64", [] { gUnit[0].experience = 64; }, false},
        {"a target of its own", [] { gUnit[0].target = 5; }, false},
        {"pinned", [] { gUnit[0].status = UNIT_STATUS_PINNED; }, false},
        {"no first weapon", [] { gUnit[0].weapon[0] = -1; }, false},
        {"the enemy never fired", [] { gUnit[1].slotShots[0] = 0; }, false},
        {"the enemy fired only from another slot",
         [] {
             // Only the shots of the first slot count: 20 from the second leave the battery
             // unfound.
             gUnit[1].slotShots[0] = 0;
             gUnit[1].slotShots[1] = 20;
         },
         false},
        {"the enemy is no off-map support", [] { gUnit[1].offMapSupport = 0; }, false},
        {"the enemy is airborne", [] { gUnit[1].airborne = 1; }, false},
        {"the enemy is not in use", [] { gUnit[1].inUse = 0; }, false},
        {"the enemy's map object on this side", [] { gLoc[1].side = 0; }, false},
        {"the enemy's map object of no side", [] { gLoc[1].side = 5; }, false},
        {"the enemy is pinned", [] { gUnit[1].status = UNIT_STATUS_PINNED; }, true},
        {"the enemy retreats", [] { gUnit[1].status = UNIT_STATUS_RETREATING; }, false},
        {"the enemy has no first weapon", [] { gUnit[1].weapon[0] = -1; }, false},
        {"the enemy outranges it", [] { gUnit[1].weapon[0] = kLongGun; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        gUnit[0].experience = 255;
        // Experience 255 gives (255 - 60) x 6 = 1170 and the shots 1270, together 2440 before any
        // dice, which is above every roll of 2000. No seed is needed for that reason.
        gUnit[1].slotShots[0] = 127;
        // Comes after the two strong values so that a case can replace them. Experience 64, for
        // example, is refused outright, since the shots alone would still let many rolls succeed.
        c.change();
        ResolveCounterBattery(0);
        EXPECT_EQ(Answered(), c.answered);
    }
    SCOPED_TRACE("the other side's end of turn");
    SetUp();
    // Side 1's battery now looks for side 0's, which has fired no shots and so cannot be found.
    ResolveCounterBattery(1);
    EXPECT_FALSE(Answered());
    EXPECT_EQ(+gUnit[1].ammo[0][AMMO_HE], 40) << "side 0's battery never fired";
}

// The threshold is the skill, scaled for the support grade, plus 10 for each enemy shot. For each
// case a seed is searched that puts the roll exactly one below the threshold and another that puts
// it on the threshold, so an error of one point shows.
TEST_F(CounterBatteryTest, TheSkillAndTheShotsAgainstTheRoll) {
    struct Case {
        const char* what;
        int experience, turn, grade, nation, year, shots;
        // Already holds the factors for turn and low experience, cut to a whole number: experience
        // 69 gives 9 x 6 x 0.8 = 43.2, so 43.
        int skill; // before the dice of the seasoned
        int dice;  // 0, 6 (one six-sided die) or 14 (and an eight-sided one)
        double scale;
    };
    const Case cases[] = {
        {"20 points of experience over 60, x 6, and 10 for a shot", 80, 20, 0, 12, 85, 1, 120, 0,
         1},
        {"20 shots fired: 200 more", 80, 20, 0, 12, 85, 20, 120, 0, 1},
        {"before turn 15: halved", 80, 14, 0, 12, 85, 20, 60, 0, 1},
        {"turn 15: whole", 80, 15, 0, 12, 85, 20, 120, 0, 1},
        {"after turn 30: x 1.2 (120 x 1.2 lies just below 144)", 80, 31, 0, 12, 85, 20, 143, 0, 1},
        {"experience below 70: x 0.8", 69, 20, 0, 12, 85, 20, 43, 0, 1},
        {"70: whole", 70, 20, 0, 12, 85, 20, 60, 0, 1},
        {"another nation and period: x 2", 80, 20, 0, 14, 60, 20, 40, 0, 1},
        {"a nation of factor 0 has only the shots", 80, 20, 0, 14, 38, 20, 0, 0, 1},
        {"direct support: x 0.75", 80, 20, 1, 12, 85, 20, 120, 0, 0.75},
        {"general support: x 0.5", 80, 20, 2, 12, 85, 20, 120, 0, 0.5},
        {"90: no die", 90, 20, 0, 12, 85, 20, 180, 0, 1},
        {"above 90: a die of 6 more", 91, 20, 0, 12, 85, 20, 186, 6, 1},
        {"110: the die of 6 alone", 110, 20, 0, 12, 85, 20, 300, 6, 1},
        {"above 110: and a die of 8, then direct support", 111, 20, 1, 12, 85, 20, 306, 14, 0.75},
    };
    for (const Case& c : cases) {
        for (int off : {-1, 0}) {
            SetUp();
            gScenario.turn = static_cast<uint8_t>(c.turn);
            gScenario.year = static_cast<uint8_t>(c.year);
            gScenario.nation[0] = static_cast<uint8_t>(c.nation);
            gUnit[0].experience = static_cast<uint8_t>(c.experience);
            gUnit[0].fireSupportGrade = static_cast<uint8_t>(c.grade);
            gUnit[1].slotShots[0] = static_cast<uint8_t>(c.shots);
            // The roll just under the battery's threshold finds it; the roll at it does not.
            int threshold = 0;
            // The search repeats the draws for seed after seed until the roll fits, and 0 means
            // that none did. The rule then runs on the same draws, so nothing may draw between
            // here and ResolveCounterBattery.
            ASSERT_NE(SeedWhoseDraws([&] {
                          int skill = c.skill;
                          // The dice come before the 2000-sided roll and only for the seasoned;
                          // drawing them in another order would read the roll from the wrong
                          // place.
                          if (c.dice >= 6) skill += RandomOneToN(6);
                          if (c.dice == 14) skill += RandomOneToN(8);
                          // The scale applies to the skill with its dice but not to the shots. In
                          // the last case, dice of 3 and 5 give 314 x 0.75 = 235.5, cut to 235,
                          // and 20 shots make it 435: a roll of 434 finds the battery and 435 does
                          // not.
                          threshold = static_cast<int>(skill * c.scale) + 10 * c.shots;
                          return RandomBelow(2000) == threshold + off;
                      }),
                      0u);
            SCOPED_TRACE(testing::Message() << c.what << ": the roll " << threshold + off);
            ResolveCounterBattery(0);
            EXPECT_EQ(Answered(), off < 0);
        }
    }
}

TEST_F(CounterBatteryTest, TheBatteryFoundLosesItsFireAndIsDestroyedAtItsCost) {
    struct Case {
        const char* what;
        int cost;
        bool destroyed;
    };
    const Case cases[] = {{"damage short of its cost", 30000, false},
                          {"damage reaching its cost", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The cost is set in the type cache and in the unit's own record, so that both agree on
        // how much damage destroys the battery.
        gUnitTypeCache[kBatteryType].cost = static_cast<int16_t>(c.cost);
        gUnit[1].cost = static_cast<int16_t>(c.cost);
        gUnit[0].experience = 255;
        gUnit[0].ammo[0][AMMO_AP] = 8; // AP rounds hit without an experience roll
        UnitRec& t = gUnit[1];
        t.men = 200; // too many to lose to the hits alone
        // The first slot's shots make the battery certain to be found; the second slot's are there
        // to show that the clearing goes beyond the first.
        t.slotShots[0] = t.slotShots[1] = 127;
        t.shotsThisTurn = 9;
        t.rangingShots = 2;
        t.hasFired = 1;
        t.target = 3;
        // A fixed seed keeps the hits and the damage the same on every run.
        SeedRandom(20);
        ResolveCounterBattery(0);
        // AP rounds are used before HE when the first slot has them, so the HE count stays at 40
        // and Answered() would not notice this fire.
        EXPECT_EQ(+gUnit[0].ammo[0][AMMO_AP], 4) << "four AP rounds, the HE kept";
        EXPECT_EQ(+gUnit[0].ammo[0][AMMO_HE], 40);
        EXPECT_TRUE(Shown(std::string(gNationName[12]) + " Counter Battery Fire"));
        EXPECT_TRUE(Shown("Battery 0 firing"));
        EXPECT_TRUE(Shown("Battery 1 takes"));
        // Losing its fire does not depend on being destroyed: the target, the shots and the
        // ranging are cleared in both cases.
        EXPECT_EQ(+t.target, -1);
        EXPECT_EQ(+t.shotsThisTurn, 0);
        EXPECT_EQ(+t.slotShots[0], 0);
        EXPECT_EQ(+t.slotShots[1], 0);
        EXPECT_EQ(+t.rangingShots, 0);
        EXPECT_EQ(+t.hasFired, 0);
        EXPECT_GT(+t.suppression, 0);
        EXPECT_EQ(Shown(">>>> BATTERY DESTROYED !!"), c.destroyed);
        if (c.destroyed) {
            EXPECT_GE(+t.status, UNIT_STATUS_DESTROYED);
            EXPECT_EQ(+t.men, 0);
            // The damage recorded stops at the cost, here 5, however much the shells did, and all
            // 200 men count as casualties.
            EXPECT_EQ(+t.damage, c.cost);
            EXPECT_EQ(+t.casualties, 200);
        } else {
            EXPECT_LT(+t.status, UNIT_STATUS_DESTROYED);
            EXPECT_GT(+t.damage, 0);
        }
    }
}

TEST_F(CounterBatteryTest, HeRoundsThatFailEveryExperienceRollAreSpentSilently) {
    gUnit[1].slotShots[0] = 127;
    // Found (skill 120 and 1270 for the shots), then the HE roll above experience 80.
    ASSERT_NE(SeedWhoseDraws([] { return RandomBelow(2000) < 1390 && RandomBelow(120) > 80; }), 0u);
    ResolveCounterBattery(0);
    // The four rounds are gone although none of them hit: finding the battery is what spends them.
    EXPECT_TRUE(Answered());
    // The streamed front() is evaluated only when the expectation fails, that is when there is a
    // line to show, so the empty list is not read.
    EXPECT_TRUE(gLines.empty()) << gLines.front();
    // The shot count stays, because a battery that was found but not hit keeps its fire; the
    // clearing seen in the test before comes with hits.
    EXPECT_EQ(+gUnit[1].slotShots[0], 127);
    EXPECT_EQ(+gUnit[1].suppression, 0);
    EXPECT_EQ(+gUnit[1].damage, 0);
}
