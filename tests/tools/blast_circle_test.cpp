// The fire's marks on the map as the game draws them from the kit's art: the blast circle of a
// burst (colour 11 in summer, 13 in winter) and the hit circle (14), scattered minefields of
// growing strength (pictures 1426..1429), a crater, and smoke. PNGs of summer and winter are kept
// in the build folder for a person to look at.
#include <string>

#include "combat/scattered_mines.h"
#include "maps/map_reset.h"
#include "platform/backend/headless.h"
#include "screens/draw_hex_circle.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/object_location.h"
#include "shell/pane_slots.h"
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
