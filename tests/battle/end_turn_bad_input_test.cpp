// Bad input to the end-of-turn steps: unit indices outside the table (negative ones as well as
// 1000 and more), sides other than 0 and 1, a unit without a leader or without a cached type, and
// a map object of no side at the battle's count of losses.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/bail_out_crew.h"
#include "battle/battle_driver.h"
#include "battle/carrier_hit_casualties.h"
#include "battle/counter_battery.h"
#include "battle/end_of_turn.h"
#include "battle/end_turn_queries.h"
#include "battle/morale_recovery.h"
#include "battle/recrew_vehicle.h"
#include "battle/resupply.h"
#include "battle/retreat.h"
#include "battle/surrender.h"
#include "battle/update_morale_state.h"
#include "campaign/battle_end.h"
#include "combat/destroy_unit.h"
#include "combat/shock_nearby_friendly_units.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/text_output.h"
#include "tests/battle/end_turn_fixture.h"
#include "tests/fixtures/game_tables.h"

namespace {

constexpr int kRifles = 1;

class EndTurnBadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartEndTurnTest(4);
        // A routed squad next to a ready enemy, an abandoned tank with its crew beside it.
        PlaceTestUnit(0, 10, 10, 0, kRifles);
        gUnit[0].status = UNIT_STATUS_ROUTED;
        gUnit[0].men = 8;
        gUnit[0].damage = 60;
        PlaceTestUnit(1, 10, 11, 1, kRifles);
        gUnit[1].men = 8;
        PlaceTestUnit(2, 20, 10, 1, 13);
        gUnit[2].status = UNIT_STATUS_ABANDONED;
        gUnit[2].leavesWreck = 1;
        PlaceTestUnit(3, 20, 10, 1, UNIT_CLASS_CREW);
        gUnit[3].oobIndex = OOB_TYPE_CREW;
        gUnit[3].men = 3;
        gUnit[2].crewLink = 3;
        gUnit[3].crewLink = 2;
    }
    void TearDown() override {
        gBattleQuit = 0;
        EndEndTurnTest();
    }
};

// The unit and map-object tables as they stand, to see that a refused call changed nothing.
std::vector<uint8_t> Tables() {
    std::vector<uint8_t> bytes(sizeof gUnit + sizeof gLoc);
    std::memcpy(bytes.data(), gUnit, sizeof gUnit);
    std::memcpy(bytes.data() + sizeof gUnit, gLoc, sizeof gLoc);
    return bytes;
}

} // namespace

TEST_F(EndTurnBadInputTest, UnitIndicesOutsideTheTableAreRefused) {
    for (int16_t bad : {int16_t{-2}, int16_t{-1000}, int16_t{1000}, int16_t{32767}}) {
        SCOPED_TRACE(bad);
        const std::vector<uint8_t> before = Tables();
        EXPECT_FALSE(ValidUnitIndex(bad));
        EXPECT_FALSE(UnitOnMap(bad));
        EXPECT_EQ(MapSideOf(bad), -1);
        EXPECT_EQ(UnitHexFlags(bad), 0u);
        EXPECT_FALSE(UnitOnBurningHex(bad));
        int16_t who = 7;
        EXPECT_EQ(NearestFitEnemy(bad, false, &who), NO_ENEMY_DISTANCE);
        EXPECT_EQ(who, -1);
        EXPECT_EQ(LeaderRally(bad), 0);
        EXPECT_FALSE(SurrenderToAdjacentEnemy(bad, 1, 999));
        EXPECT_FALSE(SurrenderToAdjacentEnemy(0, bad, 999));
        EXPECT_EQ(BailOutCrew(bad, 1, 0), -1);
        EXPECT_EQ(RecrewVehicle(bad, bad, 999), -1);
        // A negative vehicle or crew asks for one within reach; 1000 or more is refused.
        if (bad >= MAX_UNITS) {
            EXPECT_EQ(RecrewVehicle(2, bad, 999), -1);
            EXPECT_EQ(RecrewVehicle(bad, 3, 999), -1);
        }
        RetreatRoutedUnits(0, bad);
        CarrierHitCasualties(bad, 50);
        UpdateMoraleState(bad, 50);
        ShockNearbyFriendlyUnits(bad);
        DestroyUnit(bad, 1, -1);
        EXPECT_TRUE(Tables() == before) << "a refused call changed a unit or a map object";
        DestroyUnit(0, 1, bad); // no killer to credit; the squad itself goes
        EXPECT_GE(+gUnit[0].status, UNIT_STATUS_DESTROYED);
        SetUp();
    }
}

TEST_F(EndTurnBadInputTest, SidesOtherThanZeroAndOneRunNoStep) {
    for (int side : {-1, 2, 255}) {
        SCOPED_TRACE(side);
        const std::vector<uint8_t> before = Tables();
        RecoverMoraleAndRally(side);
        ResolveSurrenders(side);
        RetreatRoutedUnits(side, -1);
        ResolveCounterBattery(side);
        ResupplyFromAmmoCarriers(side);
        RunEndOfTurn(side);
        EXPECT_TRUE(Tables() == before);
    }
}

TEST_F(EndTurnBadInputTest, NoLeaderRatesZero) {
    gLeader[3].rally = 7;
    const struct {
        int16_t leader;
        int rally;
    } cases[] = {{-1, 0}, {-1000, 0}, {MAX_LEADERS, 0}, {3, 7}};
    for (const auto& c : cases) {
        gUnit[0].leader = c.leader;
        EXPECT_EQ(LeaderRally(0), c.rally) << "leader " << c.leader;
    }
}

TEST_F(EndTurnBadInputTest, NoCachedTypeGivesNoTypeValues) {
    for (int16_t type : {int16_t{-1}, int16_t{UNIT_TYPE_CACHE_SIZE}}) {
        gUnit[0].typeCache = type;
        EXPECT_EQ(UnitTypeOf(0), nullptr) << "type cache " << type;
    }
    // An off-map battery without a type has no cost its damage could reach: however hard it is
    // hit, it stands while it has men.
    gUnitTypeCache[0].cost = 1;
    gScenario.turn = 20;
    gScenario.year = 85;
    gScenario.nation[0] = 12;
    gWeaponCache[1].range = 100;
    gWeaponCache[1].kill[AMMO_HE] = 40;
    for (int u : {4, 5}) {
        PlaceTestUnit(u, -1, -1, u - 4, 10);
        UnitRec& b = gUnit[u];
        b.offMap = b.offMapSupport = 1;
        b.experience = 255;
        b.men = 200;
        b.weapon[0] = 1;
        for (int slot = 1; slot < 4; ++slot) b.weapon[slot] = -1;
        b.ammo[0][AMMO_HE] = 40;
        b.ammo[0][AMMO_AP] = 40;
    }
    gUnit[5].typeCache = -1;
    gUnit[5].slotShots[0] = 127;
    SeedRandom(20);
    ResolveCounterBattery(0);
    EXPECT_EQ(+gUnit[5].slotShots[0], 0) << "it was shelled";
    EXPECT_GT(+gUnit[5].damage, 1);
    EXPECT_LT(+gUnit[5].status, UNIT_STATUS_DESTROYED);
    EXPECT_GT(+gUnit[5].men, 0);
}

TEST_F(EndTurnBadInputTest, AMapObjectOfNoSideCountsNoLosses) {
    struct Case {
        int side, typeCache;
        int losses, score, men;
    };
    // A destroyed squad of cost 40 that lost 8 men; its men count only with a cached type.
    const Case cases[] = {{0, 0, 1, 40, 8}, {1, 0, 1, 40, 8}, {1, -1, 1, 40, 0},
                          {2, 0, 0, 0, 0},  {7, 0, 0, 0, 0},  {-1, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", type cache " << c.typeCache);
        SetUp();
        gBattleQuit = 1; // scored without the report's screen
        for (uint8_t& owner : gScenario.vhOwner) owner = 2;
        for (int u = 0; u < 4; ++u) gUnit[u].inUse = 0;
        PlaceTestUnit(5, 30, 20, c.side == 1 ? 1 : 0, kRifles);
        gLoc[5].side = static_cast<int16_t>(c.side);
        UnitRec& squad = gUnit[5];
        squad.status = UNIT_STATUS_DESTROYED;
        squad.typeCache = static_cast<int16_t>(c.typeCache);
        squad.cost = squad.damage = 40;
        squad.casualties = 8;
        FinishBattle();
        int losses = 0;
        for (int s = 0; s < 2; ++s)
            for (int category = 0; category < 10; ++category)
                losses += gScenario.lossesBattle[s][category];
        EXPECT_EQ(losses, c.losses);
        EXPECT_EQ(gScenario.score[0] + gScenario.score[1], static_cast<uint32_t>(c.score));
        EXPECT_EQ(gScenario.menLostBattle[0] + gScenario.menLostBattle[1], c.men);
        if (c.side == 0 || c.side == 1) {
            EXPECT_EQ(+gScenario.score[1 - c.side], 40u) << "the other side's";
        }
    }
}
