// Surrenders at the end of turn: the chance a routed unit next to ready enemies gives up (its
// side broken, a failed nerve roll, its damage, dug in), the first captor's coin toss and roll,
// the second captor's 5 more, and the neighbours that take no surrender.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/end_turn_queries.h"
#include "battle/surrender.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/battle/end_turn_fixture.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/random_draws.h"

namespace {

constexpr int kRifles = 1;
constexpr int16_t kSquadType = 1;
constexpr int kNerve = 50 + 40; // the routed squad's experience + morale

class SurrenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartEndTurnTest(4);
        gUnitTypeCache[kSquadType].cost = 5; // a kill worth crediting
        // The routed squad of side 1 between two ready squads of side 0, each with its leader.
        PlaceTestUnit(0, 20, 11, 1, kRifles);
        UnitRec& r = gUnit[0];
        r.status = UNIT_STATUS_ROUTED;
        r.men = 8;
        r.experience = 50;
        r.morale = 40;
        r.typeCache = kSquadType;
        for (int c : {1, 2}) {
            PlaceTestUnit(c, 20, c == 1 ? 10 : 12, 0, kRifles);
            gUnit[c].men = 8;
            gUnit[c].experience = 60;
            gUnit[c].leader = static_cast<int16_t>(c);
            gUnit[c].typeCache = kSquadType;
        }
    }
    void TearDown() override { EndEndTurnTest(); }

    // Who took the routed squad: captor 1 or 2, 0 when it did not surrender.
    static int Captor() {
        if (gUnit[0].status < UNIT_STATUS_DESTROYED) return 0;
        EXPECT_EQ(+gUnit[0].men, 0);
        return gLeader[1].kills > 0 ? 1 : gLeader[2].kills > 0 ? 2 : -1;
    }
};

// The draws ResolveSurrenders makes for the squad: the nerve roll, then each captor's coin toss
// (above 50 ends that captor's try) and its roll against the chance.
struct DrawsRec {
    bool nerveFails;  // RandomBelow(300) above experience + morale
    int toss1, roll1; // the first captor's; roll1 -1 when the toss failed
    int toss2, roll2; // the second's, when the first refused
};

bool DrawsAre(const DrawsRec& want) {
    const bool nerveFails = RandomBelow(300) > kNerve;
    if (nerveFails != want.nerveFails) return false;
    const int toss1 = RandomBelow(100);
    if ((toss1 <= 50) != (want.toss1 <= 50)) return false;
    if (toss1 <= 50 && RandomBelow(100) != want.roll1) return false;
    if (want.toss2 < 0) return true;
    const int toss2 = RandomBelow(100);
    if ((toss2 <= 50) != (want.toss2 <= 50)) return false;
    return toss2 > 50 || RandomBelow(100) == want.roll2;
}

} // namespace

TEST_F(SurrenderTest, TheChanceAddsItsTermsAndTheFirstCaptorRollsAgainstIt) {
    struct Case {
        const char* what;
        bool broken, nerveFails, dugIn;
        int damage, chance;
    };
    const Case cases[] = {
        {"3 to begin with", false, false, false, 0, 3},
        {"a broken side: 15 more", true, false, false, 0, 18},
        {"a failed nerve roll: 10 more", false, true, false, 0, 13},
        {"damage: twice its points", false, false, false, 6, 15},
        {"dug in: halved", false, false, true, 0, 1},
        {"all of them, then halved", true, true, true, 6, (3 + 15 + 10 + 12) / 2},
    };
    for (const Case& c : cases) {
        for (int roll : {c.chance, c.chance + 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", the roll " << roll);
            SetUp();
            gMapFlags[MAPFLAG_SIDE0_BROKEN + 1] = c.broken ? 1 : 0;
            gUnit[0].dugIn = c.dugIn ? 1 : 0;
            gUnit[0].damage = static_cast<int16_t>(c.damage);
            // The second captor's toss fails, so only the first can take the squad.
            ASSERT_NE(SeedWhoseDraws([&] {
                          return DrawsAre({c.nerveFails, 20, roll, 80, -1});
                      }),
                      0u);
            ResolveSurrenders(1);
            EXPECT_EQ(Captor(), roll <= c.chance ? 1 : 0);
        }
    }
}

TEST_F(SurrenderTest, TheCoinTossComesFirstAndTheSecondCaptorAddsFive) {
    struct Case {
        const char* what;
        DrawsRec draws;
        int captor;
    };
    // Chance 3 (no term applies): the second captor rolls against 8.
    const Case cases[] = {
        {"the toss at 50 goes on", {false, 50, 0, 80, -1}, 1},
        {"the toss at 51 ends the first try", {false, 51, -1, 80, -1}, 0},
        {"the second captor at chance + 5", {false, 20, 4, 20, 8}, 2},
        {"the second captor above it", {false, 20, 4, 20, 9}, 0},
        {"after the first one's failed toss", {false, 70, -1, 10, 8}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_NE(SeedWhoseDraws([&] { return DrawsAre(c.draws); }), 0u);
        ResolveSurrenders(1);
        EXPECT_EQ(Captor(), c.captor);
    }
}

TEST_F(SurrenderTest, NeighboursThatTakeNoSurrender) {
    struct Case {
        const char* what;
        void (*change)();
        int side, captor;
    };
    const Case cases[] = {
        {"a ready captor next to it", [] {}, 1, 1},
        {"the squad only retreats", [] { gUnit[0].status = UNIT_STATUS_RETREATING; }, 1, 0},
        {"the squad is airborne", [] { gUnit[0].airborne = 1; }, 1, 0},
        {"the captors are pinned", [] { gUnit[1].status = gUnit[2].status = UNIT_STATUS_PINNED; },
         1, 0},
        {"the captors are airborne", [] { gUnit[1].airborne = gUnit[2].airborne = 1; }, 1, 0},
        {"the captors are two hexes off",
         [] {
             gLoc[1].y = 9;
             gLoc[2].y = 13;
         },
         1, 0},
        {"the captors are demolitions",
         [] { gUnit[1].unitClass = gUnit[2].unitClass = UNIT_CLASS_DEMOLITION; }, 1, 0},
        {"the other side's end of turn", [] {}, 0, 0},
        {"no such side", [] {}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        gUnit[0].damage = 60; // a chance far above every roll: the toss alone decides
        c.change();
        ASSERT_NE(SeedWhoseDraws([] { return DrawsAre({false, 10, 99, 10, 99}); }), 0u);
        ResolveSurrenders(c.side);
        EXPECT_EQ(Captor(), c.captor);
    }
}
