// The target screen's list: the seen enemies a unit has a chance against, nearest first, built
// under the hit-chance display flag so that listing them draws nothing from the random source.
#include "screens/target_list.h"

#include <tuple>

#include "combat/hit_chance.h"
#include "combat/update_unit_spotting.h"
#include "combat/weapon_classes.h"
#include "tests/combat/fire_fixture.h"

namespace {

using TargetList = FireTest;

TEST_F(TargetList, SeenEnemiesNearestFirstAndNoDraw) {
    MakeWeapon(2, WEAPON_CLASS_3, 5, 14, 30).kill[AMMO_HE] = 8;
    for (const auto& [unit, x, side] : {std::tuple{0, 5, 0}, {1, 11, 1}, {2, 8, 1}, {3, 9, 0}}) {
        PlaceFireUnit(unit, x, 10, side, 1);
        ArmSlot(unit, 0, 2, 20);
    }
    for (int16_t u = 0; u < 4; ++u) UpdateUnitSpotting(u, 3, 0);
    ASSERT_EQ(gLosList[0][1], 1);
    ASSERT_EQ(gLosList[0][2], 1);
    SeedRandom(3);
    const uint64_t random = gRandomState;
    EXPECT_EQ(BuildTargetList(0), 2);
    EXPECT_EQ(gTargetList[0], 2);
    EXPECT_EQ(gTargetList[1], 1);
    EXPECT_EQ(gTargetList[2], -1);
    EXPECT_EQ(gRandomState, random) << "listing the targets drew from the random source";
    EXPECT_EQ(gHitChanceDisplay, 0) << "the flag is down again";
}

} // namespace
