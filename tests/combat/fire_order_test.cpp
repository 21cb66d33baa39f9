// The fire order: its refusal codes, pseudo targets, the unseen-target gate, and whole orders of a
// rifle squad at infantry and a tank gun at a tank, seeded, with what they leave behind; the
// destruction bookkeeping of an APC with its squad, and a crew unit freed with its HQ re-picked.
#include "combat/fire_order.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/unit_queries.h"
#include "combat/close_assault.h"
#include "combat/destroy_unit.h"
#include "combat/detonate_explosives.h"
#include "combat/formation_hqs.h"
#include "combat/weapon_classes.h"
#include "shell/game_heap.h"
#include "shell/recorder.h"
#include "shell/text_output.h"
#include "tests/combat/fire_fixture.h"
#include "tests/fixtures/recorder_channels.h"

namespace {

constexpr int kMediumTank = 13;

class FireOrder : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        MakeWeapon(1, WEAPON_CLASS_SMALL_ARMS, 1, 12, 8).kill[AMMO_HE] = 4;
        WeaponRec& gun = MakeWeapon(2, WEAPON_CLASS_3, 5, 14, 30);
        gun.kill[AMMO_HE] = 8;
        gun.pen[AMMO_HE] = 3;
        gun.pen[AMMO_AP] = 14;
        std::snprintf(gun.name, sizeof gun.name, "105mm gun");
        std::snprintf(gWeaponCache[1].name, sizeof gWeaponCache[1].name, "Rifles");
    }
    // A rifle squad of side 0 at (5, 10) and one of side 1 at x.
    void Squads(int x) {
        PlaceFireUnit(0, 5, 10, 0, 1);
        ArmSlot(0, 0, 1, 40);
        PlaceFireUnit(1, x, 10, 1, 1);
        ArmSlot(1, 0, 1, 40);
        gUnit[0].target = 1;
    }
    // A tank of the side at (x, 10): gun in slot 0, steel all round.
    void Tank(int unit, int x, int side) {
        UnitRec& t = PlaceFireUnit(unit, x, 10, side, kMediumTank, 4);
        t.isVehicle = 1;
        t.leavesWreck = 1;
        t.speed = 8;
        t.fireControl = 10;
        t.rangeFinder = 10;
        t.size = 3;
        t.survivability = 2;
        for (auto& row : t.armour)
            row[AMMO_HE] = row[AMMO_AP] = row[AMMO_SABOT] = row[AMMO_HEAT] = 8;
        ArmSlot(unit, 0, 2, 20, 20);
    }
};

// Side 1's channel recording on a game heap of its own, closed and given back at the end.
struct RecordingChannel {
    RecordingChannel() {
        CloseRecorderChannels();
        if (InitGameHeap(400000)) OpenRecorderChannel(100000, 1, 1);
    }
    ~RecordingChannel() {
        SetRecorderHooks(0);
        CloseRecorderChannels();
        ReleaseGameHeap();
    }
};

TEST_F(FireOrder, Refusals) {
    Squads(8);
    struct Case {
        int16_t target;
        int16_t result;
    } cases[] = {{-1, FIRE_RESULT_NO_TARGET},    // with a good mission hex
                 {0, FIRE_RESULT_OWN_SIDE},      // itself: its own side
                 {1005, FIRE_RESULT_BAD_PSEUDO}, // no order sets 1005
                 {1100, FIRE_RESULT_BAD_PSEUDO}};
    gUnit[0].missionX = 10;
    gUnit[0].missionY = 10;
    for (const Case& c : cases) {
        gUnit[0].target = c.target;
        EXPECT_EQ(FireUnitAtTarget(0, -1), c.result) << c.target;
        EXPECT_EQ(gFireDone, 0);
    }
    gUnit[0].missionX = 0;
    gUnit[0].target = -1;
    EXPECT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_OFF_MAP_HEX);
    // Beyond the reach of every weapon, or with no shots: no slot counts in the ammunition survey,
    // so the order is refused for its ammunition and the target cleared.
    gLoc[1].x = 20;
    gUnit[0].target = 1;
    EXPECT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_NO_AMMO);
    EXPECT_EQ(+gUnit[0].target, -1);
    gLoc[1].x = 8;
    gUnit[0].target = 1;
    EXPECT_EQ(FireUnitAtTarget(0, 0), FIRE_RESULT_NO_AMMO);
    // An aircraft already down is no target: at its durability, not yet below it.
    gUnit[1].unitClass = 44;
    gUnit[1].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] = 3;
    for (const auto& [damage, result] :
         {std::pair{3, FIRE_RESULT_BAD_FIRER}, {2, FIRE_RESULT_DIRECT}}) {
        gUnit[1].damage = static_cast<int16_t>(damage);
        gUnit[0].target = 1;
        EXPECT_EQ(FireUnitAtTarget(0, -1), result) << "damage " << damage;
    }
    gUnit[1].unitClass = 1;
    gUnit[1].damage = 0;
    // A reinforcement not yet arrived, a broken firer, and a firer past the unit count.
    gUnit[0].target = 1;
    gUnit[0].reinfTurn = 4;
    EXPECT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_NOT_ARRIVED);
    gUnit[0].reinfTurn = 0;
    gUnit[0].status = UNIT_STATUS_RETREATING;
    EXPECT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_FIRER_BROKEN);
    EXPECT_EQ(FireUnitAtTarget(500, -1), FIRE_RESULT_BAD_FIRER);
}

TEST_F(FireOrder, UnseenTargetIsRefusedWhateverTheReach) {
    Squads(8);
    gWeaponCache[1].range = 250; // unlimited reach
    gScenario.visibility = 1;    // the firer sees 1 hex
    EXPECT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_UNSEEN);
}

TEST_F(FireOrder, RiflesAtInfantryFireAndSuppress) {
    Squads(7);
    const int16_t result = FireUnitAtTarget(0, -1);
    EXPECT_EQ(result, FIRE_RESULT_DIRECT);
    EXPECT_EQ(gFireDone, 1);
    EXPECT_EQ(gUnit[0].hasFired, 1);
    EXPECT_EQ(gUnit[0].ammo[0][AMMO_HE], 39); // one round a slot and order
    EXPECT_GT(gUnit[1].suppression, 0);
    EXPECT_EQ(gUnit[0].rangingShots, 1);
}

TEST_F(FireOrder, SeededOrdersAreRepeatable) {
    auto run = [this] {
        ResetGameTables();
        MakeTestMap(30, 30);
        gWaitsEnabled = 0;
        SeedRandom(5);
        Squads(6);
        for (int i = 0; i < 5; ++i) {
            gUnit[0].target = 1;
            gUnit[0].shotsThisTurn = 0;
            FireUnitAtTarget(0, -1);
        }
        return std::make_tuple(gUnit[1].men, gUnit[1].suppression, gUnit[1].status, gRandomState);
    };
    EXPECT_EQ(run(), run());
}

TEST_F(FireOrder, TankGunAtTankTellsPenetrationAndArmour) {
    Tank(0, 5, 0);
    Tank(1, 8, 1);
    gUnit[0].target = 1;
    int kills = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        Tank(1, 8, 1);
        gUnit[0].target = 1;
        gUnit[0].shotsThisTurn = 0;
        gUnit[0].ammo[0][AMMO_AP] = 20;
        const int16_t result = FireUnitAtTarget(0, -1);
        EXPECT_EQ(result, FIRE_RESULT_HARD);
        if (gUnit[1].status >= UNIT_STATUS_DESTROYED) ++kills;
    }
    EXPECT_GT(kills, 0);
}

// One seeded order makes the same draws every time: a change of that count is a change of the
// rules' random sequence, which moves every seeded battle and the duel's golden tables.
TEST_F(FireOrder, OneSeededOrderPinsItsDrawCount) {
    Tank(0, 5, 0);
    Tank(1, 9, 1);
    gUnit[0].target = 1;
    SeedRandom(7);
    FireUnitAtTarget(0, -1);
    EXPECT_EQ(RandomDrawsSince(7), 28); // 25 before the crews bailed out of a hit tank
}

// An order goes into the turn's recording: first the firer's and the target's map objects and
// records, as a replay must start from them. A capture installed before the order goes on
// receiving every line and is the text hook again afterwards.
TEST_F(FireOrder, AnOrderRecordsItsUnitsAndLeavesACaptureInPlace) {
    const RecordingChannel recording;
    ASSERT_TRUE(IsChannelUsable(1));
    Squads(7);
    std::string captured;
    CaptureCombatText(&captured);
    EXPECT_EQ(FireUnitAtTarget(0, -1), FIRE_RESULT_DIRECT);
    EXPECT_NE(captured.find("firing Rifles"), std::string::npos);
    EXPECT_EQ(gTextDrawHook, CaptureTextHook);
    EXPECT_EQ(gPresentHook, nullptr);
    const auto events = RecordedEvents(1);
    ASSERT_GE(events.size(), 4u);
    using E = std::pair<int32_t, int32_t>;
    EXPECT_EQ(events[0], E(REC_EVENT_LOCATION, 0));
    EXPECT_EQ(events[1], E(REC_EVENT_UNIT, 0));
    EXPECT_EQ(events[2], E(REC_EVENT_LOCATION, 1));
    EXPECT_EQ(events[3], E(REC_EVENT_UNIT, 1));
    // A reaction order inside an order leaves the outer order's hooks on.
    SetRecorderHooks(1);
    gUnit[0].shotsThisTurn = 0;
    FireUnitAtTarget(0, -1);
    EXPECT_TRUE(RecorderHooksOn());
    SetRecorderHooks(0);
    EXPECT_EQ(gTextDrawHook, CaptureTextHook);
}

// A charge that goes off is recorded with its unit, the undo is cancelled, and each round's blast
// sound is recorded as it plays.
TEST_F(FireOrder, AChargeGoingOffRecordsItsUnitAndItsSounds) {
    const RecordingChannel recording;
    ASSERT_TRUE(IsChannelUsable(1));
    MakeWeapon(3, WEAPON_CLASS_EXPLOSIVES, 6, 0, 1).kill[AMMO_HE] = 20;
    PlaceFireUnit(2, 10, 10, 0, 1);
    ArmSlot(2, 0, 3, 2);
    // Off the map, or with no round left, nothing goes off and nothing is recorded.
    gUnit[2].offMap = 1;
    EXPECT_FALSE(DetonateExplosives(2));
    gUnit[2].offMap = 0;
    gUnit[2].ammo[0][AMMO_HE] = 0;
    EXPECT_FALSE(DetonateExplosives(2));
    EXPECT_FALSE(DetonateExplosives(-1));
    EXPECT_TRUE(RecordedEvents(1).empty());
    EXPECT_FALSE(RecorderHooksOn());
    gUnit[2].ammo[0][AMMO_HE] = 2;
    gUndoUnit = 2;
    EXPECT_TRUE(DetonateExplosives(2));
    EXPECT_EQ(gUndoUnit, -1);
    EXPECT_FALSE(RecorderHooksOn());
    const auto events = RecordedEvents(1);
    ASSERT_GE(events.size(), 2u);
    using E = std::pair<int32_t, int32_t>;
    EXPECT_EQ(events[0], E(REC_EVENT_LOCATION, 2));
    EXPECT_EQ(events[1], E(REC_EVENT_UNIT, 2));
    EXPECT_EQ(std::count(events.begin(), events.end(), E(REC_EVENT_SOUND, 4)), 2)
        << "one blast a round of a warhead of 5 to 7";
    PlaceFireUnit(0, 20, 20, 0, 1); // unit 0's charge goes off as any other's
    ArmSlot(0, 0, 3, 1);
    EXPECT_TRUE(DetonateExplosives(0));
    gUndoUnit = -1;
}

TEST_F(FireOrder, DestroyedApcTakesItsSquadAndLeavesAWreck) {
    Tank(0, 5, 1);
    PlaceFireUnit(1, -1, -1, 1, 1, 9);
    gUnit[0].loadLink = 1;
    gUnit[1].carrier = 0;
    DestroyUnit(0, 1, -1);
    EXPECT_EQ(gUnit[0].status, UNIT_STATUS_DESTROYED);
    EXPECT_EQ(gUnit[1].status, UNIT_STATUS_DESTROYED);
    EXPECT_EQ(gUnit[1].casualties, 9);
    EXPECT_EQ(gUnit[1].men, 0);
    EXPECT_EQ(+gUnit[1].carrier, -1);
    EXPECT_EQ(gLoc[0].x, 5); // the vehicle stays as its wreck
    // Casualties saturate at 255.
    PlaceFireUnit(2, 6, 6, 1, 1, 200).casualties = 100;
    DestroyUnit(2, 1, -1);
    EXPECT_EQ(gUnit[2].casualties, 255);
}

TEST_F(FireOrder, CrewUnitIsFreedAndItsHqRepicked) {
    gForm[3].inUse = 1;
    gForm[3].hqUnit = 4;
    PlaceFireUnit(4, 5, 5, 0, 54, 2).formation = 3;
    gUnit[4].oobIndex = 249;
    PlaceFireUnit(6, 6, 6, 0, 1).formation = 3;
    PlaceFireUnit(7, 7, 7, 0, 1).formation = 3;
    DestroyUnit(4, 1, -1);
    EXPECT_EQ(gUnit[4].inUse, 0);
    EXPECT_EQ(+gForm[3].hqUnit, 6);
    EXPECT_EQ(gUnit[6].formSlot, 0);
    EXPECT_EQ(gUnit[7].formSlot, 1);
}

TEST_F(FireOrder, CloseAssaultOnATankEndsInItsBands) {
    int destroyed = 0, immobilised = 0, failed = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ResetGameTables();
        MakeTestMap(30, 30);
        gWaitsEnabled = 0;
        SeedRandom(seed);
        Tank(1, 8, 1);
        UnitRec& a = PlaceFireUnit(0, 7, 10, 0, 2, 8); // infantry anti-tank squad
        a.speed = 6;
        a.experience = 80;
        ArmSlot(0, 0, 1, 20);
        ResolveCloseAssault(0, 1, 1);
        if (gUnit[1].status >= UNIT_STATUS_DESTROYED)
            ++destroyed;
        else if (gUnit[1].speed == 0)
            ++immobilised;
        else
            ++failed;
        EXPECT_EQ(a.movePointsUsed, 3);
    }
    EXPECT_GT(destroyed + immobilised, 0);
    EXPECT_GT(failed, 0);
}

TEST_F(FireOrder, StuckAttackerSurrendersToAnAdjacentEnemy) {
    UnitRec& u = PlaceFireUnit(0, 7, 10, 0, 1, 2);
    u.damage = 6;
    u.morale = 100;
    PlaceFireUnit(1, 8, 10, 1, 1);
    int surrendered = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        u.status = UNIT_STATUS_READY;
        u.men = 2;
        u.inUse = 1;
        if (CheckSurrenderOrDisperse(0, 1, 1)) ++surrendered;
    }
    EXPECT_GT(surrendered, 0);
}

} // namespace
