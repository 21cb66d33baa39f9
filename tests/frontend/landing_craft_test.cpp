// Landing craft for a beach assault: a vehicle gets a big craft, the foot units of a formation
// share a small one, and a defender, or an attacker away from a beach, gets none.
#include <gtest/gtest.h>

#include "frontend/purchase_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "tests/frontend/oob_fixture.h"

namespace {

constexpr int kTankClass = 13, kInfantryClass = 1, kBargeClass = 41;
constexpr int kBigBarge = 5, kSmallBarge = 6, kOldBarge = 7;

class LandingCraftTest : public OobTest {
protected:
    void SetUp() override {
        OobTest::SetUp();
        Type({kBigBarge, kBargeClass});
        Type({kSmallBarge, kBargeClass});
        Type({kOldBarge, kBargeClass, 50, 50, 60}); // out of service: never chosen
        // The capacities are written after Type has made the entries. The retired craft's 30 is
        // more than the small one's 20, so size alone would not rule it out.
        gOobBuffer[OOB_TYPE_CARRY_CAPACITY + kBigBarge] = 250;
        gOobBuffer[OOB_TYPE_CARRY_CAPACITY + kSmallBarge] = 20;
        gOobBuffer[OOB_TYPE_CARRY_CAPACITY + kOldBarge] = 30;
        // The beach and the assault mission are both needed for any craft; the second test takes
        // away one at a time.
        gBeach = 1;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.homeEdge[0] = 0;
        // The tank is alone in formation 0, and the two foot units share formation 1, which lets
        // them share a craft.
        Unit(0, kTankClass, 0, true);
        Unit(1, kInfantryClass, 1, false);
        Unit(2, kInfantryClass, 1, false);
    }
    void TearDown() override {
        gBeach = 0;
        OobTest::TearDown();
    }
    static void Unit(int u, int unitClass, int formation, bool vehicle) {
        // The row depends on the unit number, so no two units stand on the same spot.
        PlaceTestUnit(u, 3, 5 + u, 0, unitClass);
        gUnit[u].formation = static_cast<int16_t>(formation);
        gUnit[u].men = 4;
        gUnit[u].leavesWreck = vehicle ? 1 : 0;
        gUnit[u].isVehicle = vehicle ? 1 : 0;
        gUnit[u].carryCost = vehicle ? 10 : 0;
        gForm[formation].inUse = 1;
    }
    static int16_t TypeOfCarrier(int u) {
        const int16_t c = FindTopCarrier(static_cast<int16_t>(u));
        // A negative result and the unit itself both mean that nothing carries it.
        return c >= 0 && c != u ? gUnit[c].oobIndex : -1;
    }
};

} // namespace

TEST_F(LandingCraftTest, AVehicleTakesABigCraftAndAFormationsFootUnitsShareASmallOne) {
    OfferLandingCraft(0);
    // Unit numbers start at 0, so only a negative carrier means none.
    ASSERT_GE(+gUnit[0].carrier, 0);
    EXPECT_EQ(TypeOfCarrier(0), kBigBarge);
    ASSERT_GE(+gUnit[1].carrier, 0);
    EXPECT_EQ(TypeOfCarrier(1), kSmallBarge);
    const int16_t craft = FindTopCarrier(1);
    EXPECT_EQ(FindTopCarrier(2), craft); // behind unit 1 in the craft's load chain
    EXPECT_EQ(+gUnit[craft].formation, 1);
    // The craft joins its passengers' formation, in a slot 60 above that of unit 1.
    EXPECT_EQ(+gUnit[craft].formSlot, gUnit[1].formSlot + 60);
    // The three units of SetUp plus one craft for the tank and one for the foot units.
    EXPECT_EQ(+gUnitCount, 5); // two craft
}

TEST_F(LandingCraftTest, ADefenderOrAnAttackerAwayFromABeachGetsNone) {
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        // Pass 0 is a defender on a beach, pass 1 an attacker without one. The first adds no
        // units, so the second also starts from three.
        gScenario.mission[0] = c == 0 ? MISSION_DEFEND : MISSION_ASSAULT;
        gBeach = c == 0 ? 1 : 0;
        OfferLandingCraft(0);
        EXPECT_EQ(+gUnitCount, 3);
        EXPECT_LT(+gUnit[0].carrier, 0);
        EXPECT_LT(+gUnit[1].carrier, 0);
    }
}
