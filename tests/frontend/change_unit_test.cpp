// The change unit rules and changes on a resident file made in memory: which types a unit may
// become, Change One at full price with 95 % of the experience, and Change All for the campaign
// core units of one type while the points last.
#include <gtest/gtest.h>

#include "frontend/change_unit_screen.h"
#include "frontend/init_bought_unit.h"
#include "frontend/unit_cost.h"
#include "gamedata/game_state.h"
#include "tests/frontend/oob_fixture.h"

namespace {

constexpr int kInfantryClass = 1, kTankClass = 13, kAssaultBoat = 42;
constexpr int kRifles = 3, kMoreRifles = 4, kTank = 5, kOtherTank = 6, kBoat = 7, kForeign = 8,
              kDear = 9, kRetired = 10;

class ChangeUnitTest : public OobTest {
protected:
    void SetUp() override {
        OobTest::SetUp();
        Type({kRifles, kInfantryClass});
        Type({kMoreRifles, kInfantryClass, 60});
        Type({kTank, kTankClass, 200});
        Type({kOtherTank, kTankClass, 220});
        Type({kBoat, kAssaultBoat});
        Type({kForeign, kInfantryClass}, 13);
        Type({kDear, kInfantryClass, 900});
        // Of the infantry class and cheaper than kMoreRifles, so neither class nor price rules it
        // out. That leaves its service years, 50 to 70.
        Type({kRetired, kInfantryClass, 50, 50, 70});
        gMoney = 1000;
        gSpent = 0;
        gMapFlags[MAPFLAG_SCENARIO] = 0;
        // The types must be in the file before this, as InitBoughtUnit fills the unit from its
        // type. Buying here leaves the money alone: the tests count from the full 1000 and from
        // nothing spent.
        Buy(0, kTank); // the force HQ: may become anything
        Buy(1, kRifles);
        Buy(2, kTank);
    }
    void TearDown() override {
        gMoney = 0;
        gSpent = 0;
        OobTest::TearDown();
    }
    static void Buy(int16_t u, int type) {
        PlaceTestUnit(u, 5, 5, 0, 0);
        InitBoughtUnit(u, static_cast<int16_t>(type), 0, 0);
        // Set last, so that the mark holds whatever the two calls above wrote.
        gUnit[u].inUse = 1;
    }
};

} // namespace

TEST_F(ChangeUnitTest, TheClassRulesNationDateAndPriceDecideTheOffer) {
    struct Case {
        int16_t unit, type;
        bool offered;
    };
    // Unit 0 is a tank like unit 2, yet it is offered the rifles that unit 2 is refused. A unit's
    // own type counts as a candidate too, as the last row shows.
    const Case cases[] = {
        {1, kMoreRifles, true}, {1, kTank, false},  {2, kOtherTank, true}, {2, kRifles, false},
        {0, kRifles, true},     {1, kBoat, false},  {1, kForeign, false},  {1, kDear, true},
        {1, kRetired, false},   {1, kRifles, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " type " << c.type);
        EXPECT_EQ(IsChangeCandidate(c.unit, c.type, ChangeScreenGroupOf(c.unit)), c.offered);
    }
    // Unit 1 was offered kDear above with 1000 points; with 100 the same pair must fail.
    gMoney = 100;
    EXPECT_FALSE(IsChangeCandidate(1, kDear, 0)) << "more than the points left";
    gMapFlags[MAPFLAG_SCENARIO] = 1;
    EXPECT_TRUE(IsChangeCandidate(1, kDear, 3)) << "the editor ignores the price";
    EXPECT_FALSE(IsChangeCandidate(1, kBoat, 4)) << "assault boats never";
    // This class's TearDown clears only the money, so the flag is put back by hand.
    gMapFlags[MAPFLAG_SCENARIO] = 0;
}

TEST_F(ChangeUnitTest, ChangeOneCostsTheFullPriceAndKeepsMostOfTheExperience) {
    gUnit[1].experience = 80;
    gUnit[1].morale = 66;
    // Worked out from the base price that SetUp gave kMoreRifles, so the test follows the cost
    // rules and holds no fixed sum.
    const int16_t price = GetUnitTypeCost(60, 0, 0, 0);
    ChangeUnitType(1, kMoreRifles);
    EXPECT_EQ(+gUnit[1].oobIndex, kMoreRifles);
    // 80 * 95 / 100 = 76. Morale is not reduced.
    EXPECT_EQ(+gUnit[1].experience, 76);
    EXPECT_EQ(+gUnit[1].morale, 66);
    // Nothing is credited for the old type: the whole price leaves the points, is added to the
    // spending and becomes the unit's cost.
    EXPECT_EQ(gMoney, 1000 - price);
    EXPECT_EQ(gSpent, price);
    EXPECT_EQ(+gUnit[1].cost, price);
}

TEST_F(ChangeUnitTest, ChangeAllTouchesOnlyCoreUnitsOfTheTypeWhileThePointsLast) {
    Buy(3, kTank);
    Buy(4, kTank);
    // Unit 0 is also a kTank, so without this it would match the type and take one of the changes.
    gUnit[0].core = 0; // not a core unit
    gUnit[2].core = gUnit[3].core = gUnit[4].core = 1;
    const int16_t price = GetUnitTypeCost(220, 0, 0, 0);
    // Traced: unit 2 leaves 1 point, which is still above 0, so unit 3 changes too and leaves 1 -
    // price. Unit 4 then finds nothing left. A change needs some points, not enough for the whole
    // price.
    gMoney = price + 1; // two changes: the second takes the points below 0
    ChangeAllUnitsOfType(2, kOtherTank, 0);
    EXPECT_EQ(+gUnit[0].oobIndex, kTank);
    EXPECT_EQ(+gUnit[2].oobIndex, kOtherTank);
    EXPECT_EQ(+gUnit[3].oobIndex, kOtherTank);
    EXPECT_EQ(+gUnit[4].oobIndex, kTank) << "no points left";
    EXPECT_EQ(gMoney, 1 - price);
}
