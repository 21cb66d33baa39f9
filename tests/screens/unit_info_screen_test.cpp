// The unit information screen: run headless on a kit folder it renames a helicopter (a typed "%"
// stays itself), switches a weapon slot off, climbs and lands; the altitude orders' costs and the
// landing refused over trees, streams, buildings and water as a table.
#include "screens/unit_info_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "screens/unit_data_panel.h"
#include "screens/unit_status_label.h"
#include "shell/button_menus.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"
#include "tests/fixtures/text_fit.h"

namespace {

// These tests work at two levels. HelicopterOrders calls the altitude orders and the status label
// directly on reset tables, with no display, while UnitInfoScreenTest runs whole screens headless.
// For a screen the input is queued first, then the screen is run and takes it, and after that the
// unit's record, the recorded texts and the buttons are checked. Both fixtures start at turn 1,
// where altitude orders cost movement points. The helper Helicopter gives a unit a speed of 20,
// and the expected costs follow from that number.
constexpr int kHelicopter = 53;

void Helicopter(int unit, int altitude) {
    PlaceTestUnit(unit, 10, 10, 0, kHelicopter);
    UnitRec& u = gUnit[unit];
    std::snprintf(u.name, sizeof u.name, "Heli %d", unit);
    u.airborne = 1;
    u.heliAltitude = static_cast<int16_t>(altitude);
    // The costs in the tests rest on this speed: a take-off takes half of it, 10 points, and a
    // landing sets the used points to all 20.
    u.speed = 20;
    u.men = 2;
    u.size = 2;
    u.experience = 85;
    // -1 marks an empty slot; a test that needs a weapon fills its slot afterwards.
    for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
    gLoc[unit].turretSprite = gLoc[unit].sprite = -1;
}

class HelicopterOrders : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        MakeTestMap();
        gScenario.turn = 1;
    }
    void TearDown() override { ResetGameTables(); }
};

TEST_F(HelicopterOrders, ClimbAndLandCostWhatTheTurnAllows) {
    // Each row gives the turn, the altitude and the points used before the order, then the state
    // wanted after it. With a speed of 20, a take-off at 5 used points ends at 15, but at 11 only
    // 9 of the 10 needed are left and nothing changes. On turn 0 the altitude changes and the
    // points do not.
    struct Case {
        int turn, altitude, used;
        bool climb;
        int wantAltitude, wantUsed;
    } cases[] = {
        {1, HELI_LANDED, 5, true, HELI_LOW, 15},     // take-off: half the speed
        {1, HELI_LANDED, 11, true, HELI_LANDED, 11}, // 9 points left: stays down
        {1, HELI_LOW, 0, true, HELI_HIGH, 10},       // to high altitude: 10 points
        {1, HELI_HIGH, 0, true, HELI_HIGH, 0},       // no higher
        {0, HELI_LANDED, 0, true, HELI_LOW, 0},      // before the first turn: free
        {1, HELI_HIGH, 3, false, HELI_LOW, 4},       // down one level: a point
        {1, HELI_LOW, 3, false, HELI_LANDED, 20},    // landing ends the turn's movement
        {0, HELI_LOW, 3, false, HELI_LANDED, 3},
        {1, HELI_LANDED, 3, false, HELI_LANDED, 3}, // a landed unit does not descend
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn << " " << c.altitude << " " << c.used);
        gScenario.turn = static_cast<int16_t>(c.turn);
        Helicopter(0, c.altitude);
        gUnit[0].movePointsUsed = static_cast<uint8_t>(c.used);
        // The climb is expected to return true even in the rows where the unit stays where it is,
        // so only the altitude and the points tell whether it rose.
        if (c.climb)
            EXPECT_TRUE(ClimbHelicopter(0));
        else
            DescendHelicopter(0);
        EXPECT_EQ(int{gUnit[0].heliAltitude}, c.wantAltitude);
        EXPECT_EQ(int{gUnit[0].movePointsUsed}, c.wantUsed);
    }
}

TEST_F(HelicopterOrders, NoLandingOnTreesStreamsBuildingsOrWater) {
    for (uint32_t flag :
         {HEX_TREES, HEX_STREAM, HEX_STONE_BUILDING, HEX_WOOD_BUILDING, HEX_WATER}) {
        SCOPED_TRACE(flag);
        Helicopter(0, HELI_LOW);
        // The assignment replaces all the flags of the hex under the helicopter, so each pass
        // tests one kind of ground alone.
        TestHex(10, 10).flags = flag;
        EXPECT_FALSE(DescendHelicopter(0));
        EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LOW);
        // On turn 1 a landing would set this to 20; a refused one must cost nothing.
        EXPECT_EQ(int{gUnit[0].movePointsUsed}, 0);
    }
    // The unit is still low after the last refusal, so changing the ground to a road is all it
    // takes for the landing to succeed.
    TestHex(10, 10).flags = HEX_ROAD;
    EXPECT_TRUE(DescendHelicopter(0));
    EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LANDED);
}

// The display fixture for the screens: a private game folder, a 40 by 30 map that has room for the
// units at (10, 10), and side 0 as the current side. A test that sets the text hook must remove it
// itself, as TearDown does not.
class UnitInfoScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("unit_info");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        // A fatal failure in the base SetUp does not end this one, so it has to be asked for here.
        if (HasFatalFailure()) return;
        ResetGameTables();
        MakeTestMap(40, 30);
        gScenario.turn = 1;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gCurrentSide = 0;
        ComputeScreenLayout(1);
    }
    void TearDown() override {
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

TEST_F(UnitInfoScreenTest, RenamesSwitchesAWeaponOffClimbsAndLands) {
    Helicopter(0, HELI_LANDED);
    // With 5 points used, the 10 for the take-off still fit into the speed of 20.
    gUnit[0].movePointsUsed = 5;
    // The weapon cache is global, so the entry is cleared first and only the name and range given
    // here count.
    std::memset(&gWeaponCache[3], 0, sizeof gWeaponCache[3]);
    std::snprintf(gWeaponCache[3].name, sizeof gWeaponCache[3].name, "Rockets");
    gWeaponCache[3].range = 12;
    gUnit[0].weapon[0] = 3;
    gUnit[0].slotPresent[0] = 1;
    gUnit[0].ammo[0][AMMO_HE] = 8;
    // A guard byte: the rename must not write this far, so it has to read 'Q' again afterwards.
    gUnit[0].name[15] = 'Q'; // the name's last byte is not the typed text's

    TextFitCheck fit;
    headless::ClickButton(UNIT_INFO_RENAME_UNIT);
    headless::WaitPresents(1);
    // Used as a format string, this name would make "%s" read an argument that was never passed;
    // it has to come back letter for letter.
    headless::Type("Ace %s 100%");
    headless::Key(0x0D, '\r');
    headless::WaitPresents(2);
    // The slot starts as present, and this one click turns it off while the weapon itself stays in
    // the slot.
    headless::ClickButton(UNIT_INFO_WEAPON_FIRST);
    headless::WaitPresents(2);
    headless::ClickButton(UNIT_INFO_CLIMB);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("unit_info_low.png").c_str());
    headless::ClickButton(UNIT_INFO_DESCEND);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("unit_info_landed.png").c_str());
    headless::ClickButton(UNIT_INFO_CONTINUE);
    EXPECT_TRUE(RunUnitInfoScreen(0));
    EXPECT_EQ(headless::PendingSteps(), 0);
    fit.Expect("the unit information screen");
    // The copy is limited to 15 bytes because the 'Q' behind them is no terminator; c_str then
    // ends at the zero after the typed text.
    EXPECT_STREQ(std::string(gUnit[0].name, 15).c_str(), "Ace %s 100%");
    EXPECT_EQ(gUnit[0].name[15], 'Q');
    EXPECT_EQ(int{gUnit[0].slotPresent[0]}, 0);
    EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LANDED);
    EXPECT_EQ(int{gUnit[0].movePointsUsed}, 20); // 5, 15 after the take-off, the whole speed landed
}

TEST_F(HelicopterOrders, TheStatusLabelOfTheFormationScreens) {
    // The rows show which label wins. A carried unit is a "Passenger" even when pinned, and a
    // pinned vehicle without speed is "Buttoned", not "Immobilised". Only a ready vehicle with
    // neither land nor water speed is "Immobilised"; a foot unit with the same zeros is "Ready".
    // The reinforcement turn is added with two digits, 7 as "R[07]", and only when the flag asks
    // for it.
    struct Case {
        const char* name;
        int status, carrier, vehicle, speed, water, reinf, flag;
        const char* want;
        int movedAfter;
    } cases[] = {
        {"ready foot", UNIT_STATUS_READY, -1, 0, 0, 0, 0, 1, "Ready", 3},
        {"carried", UNIT_STATUS_PINNED, 4, 1, 0, 0, 0, 1, "Passenger", 3},
        {"pinned vehicle", UNIT_STATUS_PINNED, -1, 1, 0, 0, 0, 1, "Buttoned", 3},
        {"stuck vehicle", UNIT_STATUS_READY, -1, 1, 0, 0, 0, 1, "Immobilised", 0},
        {"swimming vehicle", UNIT_STATUS_READY, -1, 1, 0, 5, 0, 1, "Ready", 3},
        {"retreating vehicle", UNIT_STATUS_RETREATING, -1, 1, 0, 0, 0, 1, "Retreating", 3},
        {"burning", UNIT_STATUS_DESTROYED_BURNING, -1, 0, 0, 0, 0, 1, "Destroyed-Burning", 3},
        {"reinforcement", UNIT_STATUS_ROUTED, -1, 0, 4, 0, 7, 1, "Routed,R[07]", 3},
        {"reinforcement unasked", UNIT_STATUS_ROUTED, -1, 0, 4, 0, 7, 0, "Routed", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTestUnit(0, 5, 5, 0, 1);
        UnitRec& u = gUnit[0];
        u.status = static_cast<uint8_t>(c.status);
        u.carrier = static_cast<int16_t>(c.carrier);
        u.isVehicle = static_cast<uint8_t>(c.vehicle);
        u.speed = static_cast<uint8_t>(c.speed);
        u.waterSpeed = static_cast<uint8_t>(c.water);
        u.reinfTurn = static_cast<uint8_t>(c.reinf);
        // Given a value because the label call can change it: for an immobilised vehicle it sets
        // the moved hexes back to 0, and in the other rows the 3 stays.
        u.hexesMoved = 3;
        EXPECT_STREQ(GetUnitStatusLabel(0, static_cast<uint8_t>(c.flag)), c.want);
        EXPECT_EQ(int{u.hexesMoved}, c.movedAfter);
    }
    // The numbers just outside both ends of the unit table give an empty label and must not be
    // used as an index.
    EXPECT_STREQ(GetUnitStatusLabel(-1, 1), "");
    EXPECT_STREQ(GetUnitStatusLabel(MAX_UNITS, 1), "");
}

std::vector<std::string> gPanelTexts;
// Copies each text, so the record does not depend on what the caller does with its buffer
// afterwards.
void RecordPanelText(VfxPane, int, int, const uint8_t*, const char* text) {
    gPanelTexts.emplace_back(text);
}
bool PanelShows(const std::string& text) {
    for (const std::string& t : gPanelTexts)
        if (t.find(text) != std::string::npos) return true;
    return false;
}

// The data panel: an own unit's weapons with rounds and its ratings; an enemy's frame only. Each
// waits for a key.
TEST_F(UnitInfoScreenTest, TheDataPanelShowsAnOwnUnitAndWaitsForAKey) {
    PlaceTestUnit(0, 10, 10, 0, 44);
    UnitRec& u = gUnit[0];
    std::snprintf(u.name, sizeof u.name, "Strike 1");
    u.oobNation = 12;
    u.oobIndex = 1;
    u.experience = 71;
    u.morale = 64;
    u.damage = 2;
    u.suppression = 9;
    u.size = 4;
    u.cost = 120;
    u.armour[0][0] = 12;
    u.armour[1][0] = 3;
    // All four slots are emptied and two filled below, so the last two have to appear as a dash.
    for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
    std::memset(&gWeaponCache[3], 0, sizeof gWeaponCache[3]);
    std::snprintf(gWeaponCache[3].name, sizeof gWeaponCache[3].name, "Cannon");
    std::memset(&gWeaponCache[4], 0, sizeof gWeaponCache[4]);
    std::snprintf(gWeaponCache[4].name, sizeof gWeaponCache[4].name, "Bombs");
    u.weapon[0] = 3;
    // The first weapon has both kinds of rounds, so AP is shown as "x 40" and HE as "ammo 60". The
    // second has HE only, and its 6 takes the "x" place.
    u.ammo[0][AMMO_AP] = 40;
    u.ammo[0][AMMO_HE] = 60;
    u.weapon[1] = 4;
    u.ammo[1][AMMO_HE] = 6;
    PlaceTestUnit(1, 12, 10, 1, 1);
    std::snprintf(gUnit[1].name, sizeof gUnit[1].name, "Enemy");

    SetTextDrawHook(RecordPanelText);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("unit_data_panel.png").c_str());
    // The panel returns only after a key, so the key has to be in the queue before the call.
    headless::Key('A', 'a');
    TextFitCheck fit;
    DrawUnitDataPanel(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    fit.Expect("the unit data panel");
    EXPECT_TRUE(PanelShows("Strike 1"));
    EXPECT_TRUE(PanelShows("WEAPON"));
    EXPECT_TRUE(PanelShows("Cannon"));
    EXPECT_TRUE(PanelShows("x 40 ")) << "AP rounds first";
    EXPECT_TRUE(PanelShows("ammo 60 "));
    EXPECT_TRUE(PanelShows("x 6 ")) << "HE rounds without AP";
    EXPECT_TRUE(PanelShows("  -  ")) << "an empty slot";
    // The spaces belong to the search: they keep a number from matching inside a longer one, as
    // "12" would in "120".
    EXPECT_TRUE(PanelShows("  71  "));
    EXPECT_TRUE(PanelShows(" 120 "));
    EXPECT_TRUE(PanelShows(" 12 ")) << "durability";
    EXPECT_TRUE(PanelShows("Class "));

    // The first panel's texts must go, so that the check on the enemy sees only what the second
    // panel drew.
    gPanelTexts.clear();
    headless::Key('A', 'a');
    DrawUnitDataPanel(1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_FALSE(PanelShows("Enemy")) << "an enemy shows nothing";
    SetTextDrawHook(nullptr);
}

// One table over both modes of the unit screen: the battle mode shows the card and armour page
// buttons and the EW row and an enemy's record not at all; the review mode shows any side's
// record in full without the card and armour page buttons and the EW row.
TEST_F(UnitInfoScreenTest, BattleAndReviewModesShowWhatTheirModeShows) {
    // The last three columns say what must be visible: the full record, the card button and the EW
    // row. For an enemy in battle mode only the card button remains.
    struct Case {
        bool review;
        int side;
        bool full, card, ew;
    } cases[] = {
        {false, 0, true, true, true},
        {false, 1, false, true, false},
        {true, 0, true, false, false},
        {true, 1, true, false, false},
    };
    SetTextDrawHook(RecordPanelText);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "review " << c.review << " side " << c.side);
        PlaceTestTank(0, 10, 10, c.side);
        gUnit[0].isVehicle = 0; // a foot unit shows its EW row in battle
        gPanelTexts.clear();
        headless::WaitForButton(UNIT_INFO_CONTINUE);
        headless::WaitPresents(2);
        headless::ClickButton(UNIT_INFO_CONTINUE);
        if (c.review)
            EXPECT_EQ(int{RunUnitReviewScreen(0)}, 0);
        else
            RunUnitInfoScreen(0);
        EXPECT_EQ(headless::PendingSteps(), 0);
        EXPECT_EQ(PanelShows("Tank 0"), c.full);
        // The buttons are looked up after the screen has returned, so this relies on the last
        // screen's buttons still being registered.
        EXPECT_EQ(FindButtonHelp(UNIT_INFO_CARD) != nullptr, c.card);
        // The armour page needs both battle mode and a full record, so an enemy shown in battle
        // has the card button but not this one.
        EXPECT_EQ(FindButtonHelp(UNIT_INFO_ARMOUR_PAGE) != nullptr, c.card && c.full);
        EXPECT_EQ(PanelShows("EW "), c.ew);
    }
    // A fixed-wing aircraft: the data panel (it waits for a key) and 0 at once.
    PlaceTestUnit(0, 10, 10, 0, 44);
    std::snprintf(gUnit[0].name, sizeof gUnit[0].name, "Jet");
    gPanelTexts.clear();
    // One key and no click: if the review opened its usual screen for the aircraft, there would be
    // no continue button press to close it.
    headless::Key('A', 'a');
    EXPECT_EQ(int{RunUnitReviewScreen(0)}, 0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(PanelShows("Jet"));
    SetTextDrawHook(nullptr);
}

// The review's result: 1 after a climb, 0 after a refused landing.
TEST_F(UnitInfoScreenTest, ReviewModeReturnsWhetherAnAltitudeOrderWasTaken) {
    Helicopter(0, HELI_LANDED);
    headless::ClickButton(UNIT_INFO_CLIMB);
    headless::WaitPresents(2);
    headless::ClickButton(UNIT_INFO_CONTINUE);
    EXPECT_EQ(int{RunUnitReviewScreen(0)}, 1);
    EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LOW);
    // The unit is still low from the first run, and the trees are put under it now, so the second
    // run meets a landing it must refuse.
    TestHex(10, 10).flags = HEX_TREES;
    headless::ClickButton(UNIT_INFO_DESCEND);
    headless::WaitPresents(2);
    headless::ClickButton(UNIT_INFO_CONTINUE);
    // The result tells whether the order was carried out, not whether its button was pressed:
    // descend was clicked, but the unit is still low.
    EXPECT_EQ(int{RunUnitReviewScreen(0)}, 0);
    EXPECT_EQ(int{gUnit[0].heliAltitude}, HELI_LOW);
}

} // namespace
