// Reinforcements arriving at the start of a side's turn: the hex they are set down on (never the
// border), the arrival chance, off-map support that only becomes available, the chain of
// passengers that comes with its carrier, who is told; and the deployment command's prompts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "battle/end_of_turn.h"
#include "battle/reinforcements.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/backend/headless.h"
#include "shell/hex_geometry.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "tests/battle/mover_fixture.h"
#include "tests/battle/next_draws.h"
#include "tests/fixtures/display.h"

namespace {

constexpr int kRifles = 1, kOffMapArtillery = 10, kTruck = 27;

// The first printed line holding the part, empty when none.
std::string LineWith(const char* part) {
    for (const std::string& s : gPrinted)
        if (s.find(part) != std::string::npos) return s;
    return "";
}

// A unit of side 1 waiting off the map for turn 3 with chance 100, to arrive at (x, y).
UnitRec& Waiting(int u, int x, int y, int unitClass = kRifles) {
    PlaceTestUnit(u, -1, -1, 1, unitClass);
    UnitRec& unit = gUnit[u];
    unit.men = 5;
    unit.formation = -1;
    unit.offMap = 1;
    unit.dugIn = 1;
    unit.reinfTurn = 3;
    unit.arrivalChance = 100;
    unit.arrivalX = static_cast<uint8_t>(x);
    unit.arrivalY = static_cast<uint8_t>(y);
    gLoc[u].hidden = 0;
    std::snprintf(unit.name, sizeof unit.name, "Reserve %d", u);
    return unit;
}

class ReinforcementsTest : public QuietStepTest {
protected:
    void SetUp() override {
        QuietStepTest::SetUp();
        Reset();
    }
    // Turn 3 on a 40 x 30 map of the editor's kind (no designed scenario), side 1 the computer's.
    static void Reset() {
        ResetGameTables();
        MakeTestMap(40, 30);
        gScenario.turn = 3;
        gControlMode = CONTROL_P2_COMPUTER;
        gPrinted.clear();
    }
};

} // namespace

TEST_F(ReinforcementsTest, AnArrivalOnOrOffTheBorderIsSetDownOnTheNearestInteriorHex) {
    struct Case {
        int x, y, wantX, wantY;
    };
    const Case cases[] = {
        {39, 29, 38, 28}, {39, 15, 38, 15},   {20, 0, 20, 1},   {0, 15, 1, 15}, {20, 29, 20, 28},
        {0, 29, 1, 28},   {200, 250, 38, 28}, {20, 15, 20, 15}, {1, 1, 1, 1},   {38, 28, 38, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Reset();
        Waiting(0, c.x, c.y);
        ArriveReinforcements(1);
        EXPECT_EQ(+gUnit[0].reinfTurn, 0);
        EXPECT_EQ(+gUnit[0].offMap, 0);
        EXPECT_EQ(+gUnit[0].dugIn, 0);
        EXPECT_EQ(+gLoc[0].hidden, 1);
        EXPECT_EQ(+gLoc[0].x, c.wantX);
        EXPECT_EQ(+gLoc[0].y, c.wantY);
        EXPECT_FALSE(IsHexOnMapBorder(gLoc[0].x, gLoc[0].y));
        EXPECT_EQ(+gUnit[0].arrivalX, c.wantX) << "the hex it was set down on";
        EXPECT_EQ(+gUnit[0].arrivalY, c.wantY);
    }
}

TEST_F(ReinforcementsTest, EachDueUnitDrawsItsArrivalChanceEveryTurn) {
    int arrived = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Reset();
        gScenario.turn = 7;
        Waiting(0, 10, 10).arrivalChance = 10;
        Waiting(1, 12, 10).reinfTurn = 8; // not due yet: no draw
        Waiting(2, 14, 10).side = 0;      // the other side's
        Waiting(3, 16, 10).inUse = 0;
        SeedRandom(seed);
        NextDraws r;
        const bool comes = r.Below(100) < 10;
        ArriveReinforcements(1);
        EXPECT_EQ(+gUnit[0].reinfTurn == 0, comes);
        EXPECT_EQ(+gLoc[0].x == 10, comes);
        for (int u : {1, 2, 3}) EXPECT_EQ(+gUnit[u].offMap, 1) << u;
        arrived += comes;
    }
    EXPECT_GT(arrived, 2);
    EXPECT_LT(arrived, 25);
}

TEST_F(ReinforcementsTest, OffMapSupportBecomesAvailableOffTheMapAndIsTold) {
    gControlMode = CONTROL_P1_COMPUTER; // side 1 is the player's: its arrivals are told
    UnitRec& battery = Waiting(0, 20, 15, kOffMapArtillery);
    battery.offMapSupport = 1;
    std::snprintf(battery.name, sizeof battery.name, "Battery");
    gLoc[0].x = gLoc[0].y = 5; // wherever it stood
    Waiting(1, 22, 15);
    ArriveReinforcements(1);
    EXPECT_EQ(+battery.reinfTurn, 0);
    EXPECT_EQ(+battery.offMap, 1) << "it stays off the map";
    EXPECT_EQ(+gLoc[0].x, -1);
    EXPECT_EQ(+gLoc[0].y, -1);
    const std::string told = LineWith("OFF MAP Reinforcement unit ");
    EXPECT_EQ(told.rfind("OFF MAP Reinforcement unit ", 0), 0u) << told;
    EXPECT_NE(told.find("> Battery arrives"), std::string::npos) << told;
    EXPECT_EQ(told.find(" at "), std::string::npos) << told;
    EXPECT_EQ(LineWith("Reinforcement unit "), told) << "the battery is told first";
    EXPECT_NE(LineWith("> Reserve 1 arrives at 22,15"), "");

    // The computer's own arrivals are not told.
    Reset();
    Waiting(0, 20, 15);
    ArriveReinforcements(1);
    EXPECT_EQ(+gUnit[0].reinfTurn, 0);
    EXPECT_EQ(LineWith("Reinforcement unit"), "");
}

TEST_F(ReinforcementsTest, ACarriersPassengersArriveWithItToTheChainsLastLink) {
    for (int scenarioFlag : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "scenario flag " << scenarioFlag);
        Reset();
        gScenario.scenarioFlag = static_cast<uint8_t>(scenarioFlag);
        UnitRec& truck = Waiting(0, 20, 15, kTruck);
        truck.formation = 0;
        gForm[0].reactionTurn = 9;
        // Fifteen passengers, one behind the other, each of a formation held until turn 9.
        constexpr int kPassengers = 15;
        for (int p = 1; p <= kPassengers; ++p) {
            UnitRec& u = Waiting(p, 0, 0);
            u.formation = static_cast<int16_t>(p);
            gForm[p].reactionTurn = 9;
            PutAboard(p, p - 1);
            u.carrier = 0; // every passenger rides the truck
        }
        gUnit[kPassengers].loadLink = -1;
        ArriveReinforcements(1);
        EXPECT_EQ(+gLoc[0].x, 20);
        EXPECT_EQ(+gForm[0].reactionTurn, scenarioFlag ? 9 : 0) << "the carrier's formation";
        // The first passenger and 12 links behind it come; the chain is walked no further.
        for (int p = 1; p <= kPassengers; ++p) {
            SCOPED_TRACE(testing::Message() << "passenger " << p);
            const bool comes = p <= 13;
            EXPECT_EQ(+gUnit[p].reinfTurn, comes ? 0 : 3);
            EXPECT_EQ(+gUnit[p].offMap, comes ? 0 : 1);
            EXPECT_EQ(+gForm[p].reactionTurn, comes && p > 1 ? 0 : 9);
        }
        EXPECT_EQ(+gLoc[1].hidden, 1) << "the first passenger is hidden aboard";
    }
    // A passenger never arrives on its own.
    Reset();
    Waiting(0, 20, 15, kTruck).reinfTurn = 5;
    Waiting(1, 20, 15);
    PutAboard(1, 0);
    ArriveReinforcements(1);
    EXPECT_EQ(+gUnit[1].reinfTurn, 3);
    EXPECT_EQ(+gUnit[1].offMap, 1);
}

TEST_F(ReinforcementsTest, OneSetDownBeforeItsTurnGoesBackOffTheMapAtItsSidesTurnEnd) {
    gScenario.turn = 2;
    struct Case {
        uint8_t status, men, reinfTurn;
        bool back;
    };
    const Case cases[] = {{UNIT_STATUS_READY, 5, 4, true},
                          {UNIT_STATUS_PINNED, 5, 4, true},
                          {UNIT_STATUS_RETREATING, 5, 4, false},
                          {UNIT_STATUS_READY, 0, 4, false},
                          {UNIT_STATUS_READY, 5, 0, false}};
    int u = 0;
    for (const Case& c : cases) {
        PlaceTestUnit(u, 10 + 2 * u, 12, 0, kRifles);
        gUnit[u].status = c.status;
        gUnit[u].men = c.men;
        gUnit[u].reinfTurn = c.reinfTurn;
        gUnit[u].formation = -1;
        ++u;
    }
    RunEndOfTurn(0);
    for (int k = 0; k < u; ++k) EXPECT_EQ(gUnit[k].offMap == 1, cases[k].back) << "case " << k;
}

namespace {

// Where each recorded text was printed in its pane.
std::vector<std::pair<int, int>> gPrintedAt;
void RecordPrintedTextAt(VfxPane pane, int x, int y, const uint8_t* colours, const char* text) {
    RecordPrintedText(pane, x, y, colours, text);
    gPrintedAt.emplace_back(x, y);
}

// The deployment screen's command on a display: its two prompts answered by keys.
class ReinforcementPromptsTest : public HeadlessDisplayTest {
protected:
    void SetUp() override {
        HeadlessDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        MakeTestMap(40, 30);
        gWaitsEnabled = 0;
    }
    void TearDown() override {
        ResetGameTables();
        HeadlessDisplayTest::TearDown();
    }
    static void Answer(const char* typed) {
        if (!typed) {
            headless::Key(VK_ESCAPE, 27);
            return;
        }
        headless::Type(typed);
        headless::Key(VK_RETURN, 13);
    }
};

} // namespace

TEST_F(ReinforcementPromptsTest, TheTurnAndChanceAnswersAndTheirLimits) {
    struct Case {
        const char* turn;   // nullptr: Esc
        const char* chance; // nullptr: not asked or Esc
        int wantTurn, wantChance, wantX;
    };
    const Case cases[] = {
        {"0", nullptr, 0, 0, 0},      {nullptr, nullptr, 0, 0, 0}, {"75", "40", 50, 40, 12},
        {"3", "5", 3, 100, 12},       {"3", "101", 3, 100, 12},    {"3", "10", 3, 10, 12},
        {"50", nullptr, 50, 100, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.turn ? c.turn : "Esc") << " / " << (c.chance ? c.chance : "Esc"));
        PlaceTestUnit(0, 12, 9, 0, kTruck);
        gUnit[0].reinfTurn = 7;
        gUnit[0].arrivalChance = 30;
        PlaceTestUnit(1, 12, 9, 0, kRifles);
        PutAboard(1, 0);
        gUnit[1].reinfTurn = 7;
        Answer(c.turn);
        if (c.wantTurn > 0) Answer(c.chance);
        SetUnitReinforcement(0);
        EXPECT_EQ(+gUnit[0].reinfTurn, c.wantTurn);
        EXPECT_EQ(+gUnit[1].reinfTurn, c.wantTurn) << "the passenger goes with it";
        EXPECT_EQ(+gUnit[0].arrivalChance, c.wantChance);
        EXPECT_EQ(+gUnit[0].arrivalX, c.wantX);
        EXPECT_EQ(+gUnit[0].arrivalY, c.wantX ? 9 : 0);
    }
}

// "Unload all" of the deployment screen: only a loaded vehicle of the side, on the map, steady
// enough, not a waiting reinforcement and not a fixed auxiliary puts its passengers down; the
// passengers look round at nothing meanwhile.
TEST_F(ReinforcementsTest, UnloadingTheSidesCarriersKeepsToItsFilter) {
    struct Case {
        const char* what;
        void (*change)(UnitRec& truck, MapObjectRec& at);
        bool unloads;
    };
    const Case cases[] = {
        {"a loaded truck", [](UnitRec&, MapObjectRec&) {}, true},
        {"the other side's", [](UnitRec& t, MapObjectRec&) { t.side = 1; }, false},
        {"carried itself", [](UnitRec& t, MapObjectRec&) { t.carrier = 5; }, false},
        {"no vehicle", [](UnitRec& t, MapObjectRec&) { t.isVehicle = 0; }, false},
        {"routed", [](UnitRec& t, MapObjectRec&) { t.status = UNIT_STATUS_ROUTED; }, true},
        {"abandoned", [](UnitRec& t, MapObjectRec&) { t.status = UNIT_STATUS_ABANDONED; }, false},
        {"off the map", [](UnitRec& t, MapObjectRec&) { t.offMap = 1; }, false},
        {"no map hex", [](UnitRec&, MapObjectRec& at) { at.x = at.y = -1; }, false},
        {"past the last row", [](UnitRec&, MapObjectRec& at) { at.y = 30; }, false},
        {"a reinforcement", [](UnitRec& t, MapObjectRec&) { t.reinfTurn = 2; }, false},
        {"a fixed auxiliary", [](UnitRec& t, MapObjectRec&) { t.auxStatus = AUX_FIXED; }, false},
        {"an auxiliary", [](UnitRec& t, MapObjectRec&) { t.auxStatus = AUX_AUXILIARY; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        gScenario.turn = 0;
        PlaceTestUnit(0, 20, 15, 0, kTruck);
        gUnit[0].isVehicle = 1;
        PlaceTestUnit(1, -1, -1, 0, kRifles);
        gUnit[1].men = 8;
        gUnit[1].offMap = 1;
        PutAboard(1, 0);
        PlaceTestUnit(2, 22, 15, 1, kRifles); // an enemy in plain view
        gUnit[2].men = 8;
        c.change(gUnit[0], gLoc[0]);
        const uint8_t status = gUnit[0].status;
        UnloadSideCarriers(0);
        EXPECT_EQ(gUnit[1].carrier < 0, c.unloads);
        if (!c.unloads) continue;
        EXPECT_EQ(+gLoc[1].x, 20) << "on the truck's hex";
        EXPECT_EQ(+gLosList[1][2], 0) << "no spotting for the unloaded";
        EXPECT_EQ(+gLosList[2][1], 0);
        EXPECT_EQ(+gUnit[0].status, status) << "no reaction fire at the truck";
    }
}

// The restriction messages: 1 to 6 their own, 0 and any other the general one, printed at (3, 3)
// of the message bar wiped to colour 15.
TEST_F(ReinforcementPromptsTest, TheAuxiliaryRestrictionsAndTheirMessages) {
    ComputeScreenLayout(1);
    const char* const kWanted[] = {
        "This option is not available for 'Fixed Auxiliary' units in deployment",
        "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment",
        "HQ option is not available for Auxiliary units",
        "Cannot change deployment position of 'Fixed Auxiliary' units",
        "Cannot change deployment facing of 'Fixed Auxiliary' units",
        "The HQ unit will NOT form part of the auxiliary troops for the User Campaign scenario - "
        "ignored",
        "Auxiliary status is only valid for the Human player in User Campaign scenarios - ignored",
        "This option is not available for 'Fixed Auxiliary' units in deployment",
    };
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE(n);
        gPrinted.clear();
        gPrintedAt.clear();
        SetTextDrawHook(RecordPrintedTextAt);
        ShowAuxiliaryRestriction(n);
        SetTextDrawHook(nullptr);
        ASSERT_EQ(gPrinted.size(), 1u);
        EXPECT_EQ(gPrinted[0], kWanted[n]);
        EXPECT_EQ(gPrintedAt[0], (std::pair<int, int>{3, 3}));
        // The bar behind the text: its right end, where no message reaches.
        const PaneRectRec& bar = gPaneRects[PANE_SLOT_MESSAGE];
        const std::vector<uint8_t>& frame = headless::LastFrame(nullptr, nullptr);
        EXPECT_EQ(+frame[(bar.y0 + 1) * gScreenWidth + bar.x1 - 2], PALETTE_FRAME);
    }
}

// A user campaign battle's start: auxiliaries and carried units sit out off the map, a fixed
// auxiliary stands on its arrival hex, shown or hidden by the flag; later arrivals, core units
// and records past gUnitCount are left alone.
TEST_F(ReinforcementsTest, AuxiliariesSitOutAndFixedOnesStandOnTheirArrivalHex) {
    for (const int hiddenFlag : {1, 0}) {
        SCOPED_TRACE(hiddenFlag);
        Reset();
        struct Unit {
            int aux, carrier, reinfTurn;
            int x, y; // where it stands afterwards
        };
        const Unit units[] = {
            {AUX_AUXILIARY, -1, 0, -1, -1}, {AUX_FIXED, -1, 0, 7, 8}, {AUX_FIXED, 4, 0, -1, -1},
            {AUX_FIXED, -1, 2, 5, 5},       {AUX_NONE, -1, 0, 5, 5},
        };
        for (int u = 0; u < 5; ++u) {
            PlaceTestUnit(u, 5, 5, 0, kRifles);
            gUnit[u].auxStatus = static_cast<uint8_t>(units[u].aux);
            gUnit[u].carrier = static_cast<int16_t>(units[u].carrier);
            gUnit[u].reinfTurn = static_cast<uint8_t>(units[u].reinfTurn);
            gUnit[u].arrivalX = 7;
            gUnit[u].arrivalY = 8;
            gLoc[u].hidden = 2;
        }
        PlaceTestUnit(5, 5, 5, 0, kRifles);
        gUnit[5].auxStatus = AUX_AUXILIARY;
        gUnitCount = 5; // record 5 lies past the count
        PlaceAuxiliaryUnits(hiddenFlag);
        for (int u = 0; u < 5; ++u) {
            EXPECT_EQ(+gLoc[u].x, units[u].x) << u;
            EXPECT_EQ(+gLoc[u].y, units[u].y) << u;
        }
        EXPECT_EQ(+gLoc[1].hidden, hiddenFlag == 1 ? 0 : 1);
        EXPECT_EQ(+gLoc[3].hidden, 2) << "a later arrival is not touched";
        EXPECT_EQ(+gLoc[5].x, 5);
    }
}

// After a user campaign battle the side's crews and destroyed units leave the map with no links
// or orders; an abandoned vehicle and the other side's units stay as they are.
TEST_F(ReinforcementsTest, CampaignCasualtiesLeaveTheMapWithoutLinks) {
    struct Case {
        int side, unitClass, status;
        bool removed;
        int statusAfter;
    };
    const Case cases[] = {
        {0, UNIT_CLASS_CREW, UNIT_STATUS_ROUTED, true, UNIT_STATUS_READY},
        {0, UNIT_CLASS_CREW, UNIT_STATUS_ABANDONED, true, UNIT_STATUS_ABANDONED},
        {0, kRifles, UNIT_STATUS_DESTROYED, true, UNIT_STATUS_DESTROYED},
        {0, kRifles, UNIT_STATUS_DESTROYED_BURNING, true, UNIT_STATUS_DESTROYED_BURNING},
        {0, kTruck, UNIT_STATUS_ABANDONED, false, UNIT_STATUS_ABANDONED},
        {1, kRifles, UNIT_STATUS_DESTROYED, false, UNIT_STATUS_DESTROYED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.unitClass << " " << c.status);
        Reset();
        PlaceTestUnit(999, 5, 6, c.side, c.unitClass);
        UnitRec& u = gUnit[999];
        u.status = static_cast<uint8_t>(c.status);
        u.loadLink = u.carrier = u.target = 3;
        u.missionX = u.missionY = 9;
        u.reinfTurn = u.dugIn = u.suppression = 4;
        RemoveCampaignCasualties(0);
        EXPECT_EQ(+u.status, c.statusAfter);
        EXPECT_EQ(gLoc[999].x == -1 && gLoc[999].y == -1, c.removed);
        const int link = c.removed ? -1 : 3, order = c.removed ? 0 : 9, rest = c.removed ? 0 : 4;
        EXPECT_EQ(+u.offMap, c.removed ? 1 : 0);
        EXPECT_EQ(+u.loadLink, link);
        EXPECT_EQ(+u.carrier, link);
        EXPECT_EQ(+u.target, link);
        EXPECT_EQ(+u.missionX, order);
        EXPECT_EQ(+u.missionY, order);
        EXPECT_EQ(+u.reinfTurn, rest);
        EXPECT_EQ(+u.dugIn, rest);
        EXPECT_EQ(+u.suppression, rest);
    }
}
