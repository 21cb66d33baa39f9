// The fire's marks on the map as the game draws them from the kit's art: the blast circle of a
// burst (colour 11 in summer, 13 in winter) and the hit circle (14), scattered minefields of
// growing strength (pictures 1426..1429), a crater, and smoke: a tank's smoke lane laid on turn 3
// drifting with the wind at the ends of turns 4 and 5. PNGs of summer and winter and of the three
// turns of smoke are kept in the build folder for a person to look at.
#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/map_effects.h"
#include "combat/fire_smoke.h"
#include "combat/scattered_mines.h"
#include "gamedata/type_cache.h"
#include "maps/map_reset.h"
#include "platform/backend/headless.h"
#include "screens/draw_hex_circle.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/shell/map_fixture.h"
#include "tests/tools/kit_fixture.h"

namespace {

struct BlastCircleTest : GameDisplayTest {
    PrivateGameFolder kit{"blast-circle"};
    void PrepareGameFolder() override { paths::SetGameRoot(kit.root); }
    void SetUp() override {
        GameDisplayTest::SetUp();
        UploadPalette();
        gClimate = 1;
        gScenario.month = 6;
        MakeTestMap(30, 24);
    }
    void TearDown() override {
        gBlastCircleMode = 0;
        // The climate, the season and the map would stay behind for the tests after this one
        // (the duel's woods among them).
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    // Pixels of the colour in the map pane of the last frame.
    static int Count(int colour) {
        int w = 0, h = 0;
        const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
        const PaneRectRec& r = gPaneRects[PANE_SLOT_MAP];
        int n = 0;
        for (int y = r.y0; y < r.y1 && y < h; ++y)
            for (int x = r.x0; x < r.x1 && x < w; ++x) n += frame[size_t(y) * w + x] == colour;
        return n;
    }
};

} // namespace

TEST_F(BlastCircleTest, BlastAndHitCirclesAndScatteredMinesInSummerAndWinter) {
    for (int season : {1, 2}) {
        gSeason = static_cast<uint8_t>(season);
        MakeTestMap(30, 24);
        ResetWholeMap();
        ResetMapView();
        // Minefields of 1, 2 and 3 scatterings, a crater beside them.
        for (int n = 0; n < 3; ++n)
            for (int k = 0; k <= n; ++k) AddScatteredMines(static_cast<int16_t>(3 + 2 * n), 6);
        gLoc[6221].sprite = 1400;
        gLoc[6221].turretSprite = -1;
        gLoc[6221].hidden = 0;
        SetObjectLocation(6221, 9, 6);
        SetZoomLevel(4);
        gViewX = gViewY = 0;
        RedrawMapView(1, 0);
        const int colour = BlastCircleColour();
        EXPECT_EQ(colour, season == 2 ? 13 : 11);
        const int before = Count(colour), hitBefore = Count(14);
        DrawHexCircle(5, 3, 2, static_cast<int16_t>(colour)); // off: nothing is drawn
        gBlastCircleMode = 1;
        DrawHexCircle(5, 3, 2, static_cast<int16_t>(colour));
        DrawHexCircle(9, 3, 0, 14);
        gBlastCircleMode = 0;
        PumpAndPresentPane(PANE_SLOT_FULL);
        const std::string name = season == 2 ? "blast_circles_winter" : "blast_circles_summer";
        const std::string png = SheetDraftPath(name);
        ASSERT_TRUE(headless::WriteLastFramePng(png.c_str()));
        EXPECT_TRUE(KeepSheet(png, name));
        EXPECT_GT(Count(colour) - before, 200) << "the blast circle of radius 2";
        EXPECT_GT(Count(14) - hitBefore, 40) << "the hit circle";
        EXPECT_EQ(gLoc[LOC_MINE_LAST].x, 3);
        // One scattering gives 4..10, three at least 12: the stronger field's picture.
        EXPECT_EQ(gLoc[LOC_MINE_LAST].sprite, 1426);
        EXPECT_GT(gLoc[LOC_MINE_LAST - 2].turretFacing, gLoc[LOC_MINE_LAST].turretFacing);
    }
}

// Smoke on the map: its total, its hexes and the columns they span.
struct SmokeSpreadRec {
    int total = 0, hexes = 0, west = 99, east = -1;
};
static SmokeSpreadRec SmokeSpread() {
    SmokeSpreadRec r;
    for (int x = 0; x < MapWidth(); ++x)
        for (int y = 0; y < MapHeight(); ++y) {
            const int s = HexAt(x, y)->smoke;
            if (s == 0) continue;
            r.total += s;
            ++r.hexes;
            r.west = std::min(r.west, x);
            r.east = std::max(r.east, x);
        }
    return r;
}

// A tank's smoke lane at (9, 10) on turn 3, drifted by the ends of turns 4 and 5 with wind 0; the
// spread of each turn, and with pictures a PNG of each.
static void LayAndDriftSmoke(uint32_t seed, bool pictures, SmokeSpreadRec turns[3]) {
    MakeTestMap(30, 24);
    ResetWholeMap();
    ResetMapView();
    gScenario.turn = 3;
    gScenario.wind = 0;
    SeedRandom(seed);
    WeaponRec& gun = gWeaponCache[1];
    gun.weaponClass = 3;
    gun.warhead = 4;
    gun.accuracy = 15;
    gun.range = 30;
    gun.inUse = 1;
    PlaceTestUnit(0, 4, 10, 0, 13);
    UnitRec& tank = gUnit[0];
    tank.isVehicle = 1;
    tank.men = 4;
    tank.experience = 70;
    tank.smokeAmmo = 5;
    tank.target = TARGET_DIRECT_SMOKE;
    tank.missionCaller = 0;
    for (int s = 0; s < 4; ++s) {
        tank.weapon[s] = 1;
        tank.slotPresent[s] = 1;
        tank.ammo[s][AMMO_HE] = 5;
    }
    gLoc[0].turretSprite = -1;
    for (int16_t s = 0; s < 4; ++s) FireSmoke(0, s, 9, 10);
    for (int turn = 3; turn <= 5; ++turn) {
        if (turn > 3) {
            gScenario.turn = static_cast<uint8_t>(turn);
            DriftAndDecaySmoke(); // as the end of the turn before
        }
        turns[turn - 3] = SmokeSpread();
        if (!pictures) continue;
        SetZoomLevel(3);
        gViewX = 5;
        gViewY = 6;
        RedrawMapView(1, 0);
        PumpAndPresentPane(PANE_SLOT_FULL);
        const std::string name = "smoke_drift_turn" + std::to_string(turn);
        const std::string png = SheetDraftPath(name);
        ASSERT_TRUE(headless::WriteLastFramePng(png.c_str()));
        EXPECT_TRUE(KeepSheet(png, name));
    }
}

// Wind 0 blows the smoke into directions 0, 5 and 1 (up x and its two neighbours): east of the
// lane, never west of it.
TEST_F(BlastCircleTest, ASmokeLaneOfTurnThreeDriftsWithTheWindThroughTurnFive) {
    gSeason = 1;
    SmokeSpreadRec turns[3];
    LayAndDriftSmoke(1, true, turns);
    std::printf("smoke on turns 3, 4, 5: %d, %d, %d in %d, %d, %d hexes, columns %d..%d, %d..%d, "
                "%d..%d\n",
                turns[0].total, turns[1].total, turns[2].total, turns[0].hexes, turns[1].hexes,
                turns[2].hexes, turns[0].west, turns[0].east, turns[1].west, turns[1].east,
                turns[2].west, turns[2].east);
    EXPECT_GE(turns[0].hexes, 4) << "a lane of four rows";
    EXPECT_LT(turns[1].total, turns[0].total) << "smoke thins from turn 3 on";
    EXPECT_LT(turns[2].total, turns[1].total);
    EXPECT_GT(turns[2].hexes, turns[0].hexes) << "and spreads";
    EXPECT_GT(turns[2].east, turns[0].east) << "downwind";
    EXPECT_EQ(turns[2].west, turns[0].west) << "never upwind";
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
}
