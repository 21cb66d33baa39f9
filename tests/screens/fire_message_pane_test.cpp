// A tank's shot at a tank, fired with a left click on the orders screen run headless: the message
// pane shows the header, the range, the hit chance, the penetration against the armour at its
// angle and the ammunition. The frame is written to test-shots/fire_message_pane.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "combat/fire_order.h"
#include "combat/weapon_classes.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "screens/orders_screen.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

std::string gPaneText;
bool gPaneShot = false;
void PaneText(VfxPane, int, int, const uint8_t*, const char* text) {
    gPaneText += std::string(text) + "\n";
}
// The first frame presented with the ammunition told: the pane as the player reads it.
void ShootPane() {
    if (gPaneShot || gPaneText.find("using SABOT ammo") == std::string::npos) return;
    gPaneShot = headless::WriteLastFramePng(TestShotPath("fire_message_pane.png").c_str());
}

class FireMessagePane : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("firepane");
        paths::SetGameRoot(kit->root);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        headless::SetFrameHook(nullptr);
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

// A tank of the side at (x, 15) with a 120 mm gun firing SABOT in slot 0.
void SabotTank(int unit, int x, int side) {
    PlaceTestUnit(unit, x, 15, side, 13);
    UnitRec& u = gUnit[unit];
    std::snprintf(u.name, sizeof u.name, "Tank %d", unit);
    u.speed = 4;
    u.men = 4;
    u.size = 3;
    u.experience = u.morale = 70;
    u.isVehicle = u.leavesWreck = 1;
    u.rateOfFire = 6;
    u.fireControl = 30;
    u.rangeFinder = 20;
    u.survivability = 2;
    for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
    u.weapon[0] = 1;
    u.slotPresent[0] = 1;
    u.ammo[0][AMMO_SABOT] = 20;
    for (auto& row : u.armour) row[AMMO_HE] = row[AMMO_AP] = row[AMMO_SABOT] = row[AMMO_HEAT] = 20;
    gLoc[unit].turretSprite = -1;
    gLoc[unit].sprite = -1;
}

} // namespace

TEST_F(FireMessagePane, ASabotShotAtATankIsToldInThePane) {
    MakeSmallBattle(1);
    gScenario.year = 85;
    for (const PrefKeyRec& key : kPrefKeys) gPref[key.word] = ApplyPrefRule(key, key.defaultValue);
    gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
    WeaponRec& gun = gWeaponCache[1];
    std::memset(&gun, 0, sizeof gun);
    std::snprintf(gun.name, sizeof gun.name, "120mm gun");
    gun.weaponClass = WEAPON_CLASS_3;
    gun.warhead = 6;
    gun.accuracy = 18;
    gun.range = 40;
    gun.minRange = 30;
    gun.pen[AMMO_HE] = 4;
    gun.pen[AMMO_AP] = 22;
    gun.pen[AMMO_SABOT] = 30;
    gun.kill[AMMO_HE] = 9;
    gun.inUse = 1;
    SabotTank(0, 20, 0);
    SabotTank(1, 23, 1);
    gLoc[1].hidden = 0;
    ComputeScreenLayout(1);
    SetZoomLevel(ZOOM_NORMAL);
    CentreViewOnHex(20, 15, 0, 0);
    int px[2] = {-1, -1}, py[2] = {-1, -1};
    for (int i = 0; i < gViewWidth + 2; ++i)
        for (int j = 0; j < gViewHeight + 2; ++j) {
            int16_t hx, hy;
            if (!ViewCellToHex(i, j, &hx, &hy) || hy != 15 || (hx != 20 && hx != 23)) continue;
            const int k = hx == 20 ? 0 : 1;
            HexCentreToScreen(i, j, &px[k], &py[k]);
            px[k] += gPaneRects[PANE_SLOT_MAP].x0;
            py[k] += gPaneRects[PANE_SLOT_MAP].y0;
        }
    ASSERT_GE(px[0], 0);
    ASSERT_GE(px[1], 0);
    SeedRandom(5);
    gWaitsEnabled = 0; // the message pauses would outlast the scripted input
    gPaneText.clear();
    SetTextDrawHook(PaneText);
    gPaneShot = false;
    headless::SetFrameHook(ShootPane);
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::Click(px[0], py[0]); // select the tank
    headless::WaitPresents(2);
    headless::Click(px[1], py[1]); // fire at the enemy
    headless::WaitPresents(40);
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_TRUE(gPaneShot);
    EXPECT_NE(gPaneText.find("Tank 0 firing\n at Tank 1"), std::string::npos) << gPaneText;
    EXPECT_NE(gPaneText.find("range 150 yards"), std::string::npos) << gPaneText;
    EXPECT_NE(gPaneText.find("Hit Chance"), std::string::npos) << gPaneText;
    EXPECT_NE(gPaneText.find(" degrees"), std::string::npos) << gPaneText;
    EXPECT_NE(gPaneText.find("Pen "), std::string::npos) << gPaneText;
    EXPECT_NE(gPaneText.find("using SABOT ammo"), std::string::npos) << gPaneText;
}
