// The angle routines of the armour rules: sloped plate, the angle off a unit's facing, and the
// side and part a shot strikes over many draws.
#include "shell/armour_angles.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/shell/map_fixture.h"

namespace {

TEST(ArmourAngles, SlopedArmourThickness) {
    struct Case {
        int16_t thickness, slope, expected;
    } cases[] = {{100, 60, 200}, {100, -60, 200}, {100, 0, 100},   {50, 45, 71},
                 {0, 60, 0},     {80, 30, 92},    {100, 90, 32767}};
    for (const auto& c : cases) {
        EXPECT_EQ(+SlopedArmourThickness(c.thickness, c.slope), c.expected)
            << c.thickness << " at " << c.slope;
    }
}

struct AngleTest : ::testing::Test {
    void SetUp() override {
        MakeTestMap(30, 30);
        PlaceTestUnit(0, 10, 10, 0); // the target, facing +x
        PlaceTestUnit(1, 15, 10, 1);
    }
    // Tallies of (part, aspect) over many shots of unit 1 at unit 0.
    static std::map<std::pair<int, int>, int> Tally(int shots, uint8_t offBoardBonus = 0) {
        std::map<std::pair<int, int>, int> tally;
        for (int i = 0; i < shots; ++i) {
            int16_t part = -1;
            const int16_t aspect = TargetHitAspect(0, 1, &part, offBoardBonus);
            ++tally[{part, aspect}];
        }
        return tally;
    }
    static int Count(const std::map<std::pair<int, int>, int>& tally, int part, int aspect) {
        const auto it = tally.find({part, aspect});
        return it == tally.end() ? 0 : it->second;
    }
};

TEST_F(AngleTest, AngleOffFacing) {
    EXPECT_EQ(AngleOffFacing(0, 1, 0, 0), 0);
    gLoc[1].x = 5;
    EXPECT_EQ(AngleOffFacing(0, 1, 0, 0), 180);
    EXPECT_EQ(AngleOffFacing(0, 1, 2, 0), 0); // turned half round
    gUnit[0].turretAngle = 117;
    gLoc[1].x = 9;
    gLoc[1].y = 11; // down-left neighbour, bearing 117
    EXPECT_EQ(AngleOffFacing(0, 1, 0, 1), 0);
    EXPECT_EQ(AngleOffFacing(0, 1, 0, 0), 117);
    EXPECT_EQ(AngleOffFacing(0, 1, -1, 1), 90);
    // The top has a fixed angle, smaller for a fighter-bomber.
    EXPECT_EQ(AngleOffFacing(0, 1, 0, 2), 70);
    gUnit[1].unitClass = 44;
    EXPECT_EQ(AngleOffFacing(0, 1, 0, 2), 30);
}

TEST_F(AngleTest, FireFromAheadAndBehind) {
    auto tally = Tally(600);
    EXPECT_EQ(Count(tally, HIT_PART_HULL, HIT_ASPECT_FRONT) +
                  Count(tally, HIT_PART_TURRET, HIT_ASPECT_FRONT),
              600);
    EXPECT_GT(Count(tally, HIT_PART_HULL, HIT_ASPECT_FRONT), 300); // hull 70 %, turret 30 %
    EXPECT_GT(Count(tally, HIT_PART_TURRET, HIT_ASPECT_FRONT), 100);
    gLoc[1].x = 4;
    tally = Tally(300);
    EXPECT_EQ(Count(tally, HIT_PART_HULL, HIT_ASPECT_REAR) +
                  Count(tally, HIT_PART_TURRET, HIT_ASPECT_REAR),
              300);
}

TEST_F(AngleTest, FireFromOffTheFrontHitsFrontAndSide) {
    // The firer stands below and ahead of the target's front, 45 degrees clockwise of it:
    // front about half the time, the right side otherwise.
    gLoc[1].x = 16;
    gLoc[1].y = 16;
    const auto tally = Tally(900);
    const int front = Count(tally, 0, HIT_ASPECT_FRONT) + Count(tally, 1, HIT_ASPECT_FRONT);
    const int side = Count(tally, 0, HIT_ASPECT_RIGHT) + Count(tally, 1, HIT_ASPECT_RIGHT);
    EXPECT_EQ(front + side, 900);
    EXPECT_GT(front, 300);
    EXPECT_GT(side, 100);
}

TEST_F(AngleTest, HeightOffBoardFireAndCover) {
    // An off-board firer with the bonus gets 30 more on the part roll: the top from 70 on.
    gUnit[1].offBoard = 1;
    auto tally = Tally(600, 1);
    EXPECT_GT(Count(tally, HIT_PART_TOP, HIT_ASPECT_TOP), 150);
    tally = Tally(600, 0);
    EXPECT_EQ(Count(tally, HIT_PART_TOP, HIT_ASPECT_TOP), 0);
    // A dug-in target turns every hull hit into a turret hit.
    gUnit[1].offBoard = 0;
    gUnit[0].dugIn = 1;
    tally = Tally(300);
    EXPECT_EQ(Count(tally, HIT_PART_HULL, HIT_ASPECT_FRONT), 0);
    EXPECT_EQ(Count(tally, HIT_PART_TURRET, HIT_ASPECT_FRONT), 300);
    // A firer more than 9 above the target adds 10: tops appear.
    gUnit[0].dugIn = 0;
    TestHex(15, 10).height = 20;
    tally = Tally(600);
    EXPECT_GT(Count(tally, HIT_PART_TOP, HIT_ASPECT_TOP), 20);
}

TEST_F(AngleTest, FighterBomberHitsTheTopButThePartIsStoredFirst) {
    gUnit[1].unitClass = 44;
    const auto tally = Tally(900);
    const int topFromHull = Count(tally, HIT_PART_HULL, HIT_ASPECT_TOP);
    const int topFromTurret = Count(tally, HIT_PART_TURRET, HIT_ASPECT_TOP);
    EXPECT_GT(topFromHull + topFromTurret, 450); // about two in three
    EXPECT_GT(topFromHull, 0);
    EXPECT_GT(Count(tally, HIT_PART_HULL, HIT_ASPECT_FRONT), 100);
}

TEST_F(AngleTest, UnitsOffTheMapReadTheBorder) {
    gLoc[0].x = gLoc[0].y = -1;
    gLoc[1].x = 500;
    gLoc[1].y = -300;
    TestHex(0, 0).height = 50; // the border hex nearest to both
    int16_t part = -1;
    const int16_t aspect = TargetHitAspect(0, 1, &part, 0);
    EXPECT_GE(aspect, 0);
    EXPECT_LE(aspect, 4);
    EXPECT_LE(AngleOffFacing(0, 1, 0, 0), 180);
}

TEST_F(AngleTest, UnitIndicesOutsideTheTable) {
    int16_t part = 0;
    EXPECT_EQ(TargetHitAspect(-1, 1, &part, 0), HIT_ASPECT_TOP);
    EXPECT_EQ(TargetHitAspect(0, 1000, &part, 0), HIT_ASPECT_TOP);
    EXPECT_EQ(AngleOffFacing(1000, 0, 0, 0), 0);
}

} // namespace
