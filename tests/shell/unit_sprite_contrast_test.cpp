// The kit's unit sprites on the kit's own ground: one unit of every art kind on grass, sand, snow
// and a town at zoom levels 2 to 5, drawn headless and written as PNGs to look at. Each sprite is
// measured against the ground it covers (the same view drawn without units), so that no kind
// ever melts into a ground: enough pixels change, and they change by a clear step of brightness.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "maps/ground_types.h"
#include "maps/map_reset.h"
#include "platform/paths/paths.h"
#include "shell/icon_frames.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/kit_palette.h"
#include "tests/fixtures/test_files.h"

namespace {

// Compares two frames of the same view, pixel by pixel, to judge how far unit sprites stand out
// from the terrain. For each ground the map is rebuilt and painted, and at each zoom level the art
// kinds are shown in batches that fit the view. A batch is drawn once with no units and once with
// them, and only the square around each unit is measured. Zoom, view origin and season must stay
// the same between the two draws, or the ground itself would count as changed.
struct GroundCase {
    const char* name;
    int16_t ground;
    uint32_t flags;
    int8_t season, climate;
    int iconFile; // the kit's icon file of the season: 1 summer, 2 winter, 3 desert
};
constexpr GroundCase kGrounds[] = {
    {"grass", GROUND_SUMMER_BASE, 0, 1, 1, 1},
    {"town", GROUND_PAVED_TOWN, 0, 1, 1, 1},
    {"snow", 18, 0, 2, 1, 2},
    {"sand", 36, 0, 1, 0, 3},
};

class UnitSpriteContrast : public GameDisplayTest {
protected:
    // A skip or a failed assertion here keeps the test body from running, but GoogleTest still
    // calls TearDown, which puts the game root back.
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (!std::filesystem::exists(SharedGameFolder() + "/game data/graphics/icon0001.shp"))
            GTEST_SKIP() << "the build has not written its game folder";
        paths::SetGameRoot(SharedGameFolder());
        ASSERT_TRUE(UseKitPalette(rgb));
    }
    void TearDown() override {
        paths::SetGameRoot(root);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    // The weights add up to 1, so the result stays within 0 to 255: a colour of 100, 200, 50 gives
    // 29.9 + 117.4 + 5.7 = 153.
    double Luma(int index) const {
        return 0.299 * rgb[3 * index] + 0.587 * rgb[3 * index + 1] + 0.114 * rgb[3 * index + 2];
    }
    // Returns its own copy, so the empty frame outlives the second draw.
    static std::vector<uint8_t> Frame(int* w) {
        int h;
        return headless::LastFrame(w, &h);
    }
    uint8_t rgb[768];
};

} // namespace

TEST_F(UnitSpriteContrast, EveryKindStandsOutOnEveryGroundAtEveryZoom) {
    for (const GroundCase& g : kGrounds) {
        MakeTestMap(40, 30);
        ResetWholeMap();
        ResetMapView();
        gSeason = g.season;
        gClimate = g.climate;
        for (int x = 1; x < 39; ++x)
            for (int y = 1; y < 29; ++y) PaintTestHex(x, y, g.ground, g.flags);
        for (int16_t z = 2; z < ZOOM_LEVELS; ++z) {
            SetZoomLevel(z);
            // Units take every second hex, starting at 1: a view 20 wide gives 9 columns, 1 to 17.
            // The minimum of 1 keeps the batch step above zero, without which the loop over kinds
            // would never end.
            const int cols = std::max(1, (gViewWidth - 1) / 2);
            const int rows = std::max(1, (gViewHeight - 1) / 2);
            for (int first = 0; first < ICON_ART_KINDS; first += cols * rows) {
                // Clears the previous batch, so the reference frame shows bare ground.
                ResetMapObjects();
                gUnitCount = 0;
                gViewX = gViewY = 0;
                RedrawMapView(1, 0);
                int w = 0;
                const std::vector<uint8_t> empty = Frame(&w);
                const int last = std::min(ICON_ART_KINDS, first + cols * rows);
                for (int k = first; k < last; ++k) {
                    const int u = k - first;
                    PlaceTestUnit(u, 1 + 2 * (u % cols), 1 + 2 * (u / cols), 0, 13);
                    gLoc[u].hidden = 0;
                    // Kind 4 in winter gets 2 * 100 + 12 = 212, and its turret, if it has one,
                    // 512.
                    gLoc[u].sprite = static_cast<int16_t>(g.iconFile * 100 + k * 3);
                    gLoc[u].turretSprite = static_cast<int16_t>(
                        IconKindHasTurret(k) ? (g.iconFile + 3) * 100 + k * 3 : -1);
                    gUnit[u].hullAngle = gUnit[u].turretAngle = 30;
                }
                gUnitCount = static_cast<int16_t>(last - first);
                RedrawMapView(1, 0);
                const std::vector<uint8_t> drawn = Frame(&w);
                char png[64];
                std::snprintf(png, sizeof png, "sprites_%s_zoom%d_%d.png", g.name, z, first);
                // Written before the checks, so a failing sprite can still be looked at.
                ASSERT_TRUE(headless::WriteLastFramePng(TestShotPath(png).c_str()));
                const PaneRectRec& r = gPaneRects[PANE_SLOT_MAP];
                // Rounded up: a width of 15 gives 8, a square of 17 pixels a side.
                const int half = (CurrentZoom().w + 1) / 2;
                for (int k = first; k < last; ++k) {
                    const int u = k - first;
                    int sx, sy;
                    ViewCellToScreen(gLoc[u].x - gViewX, gLoc[u].y - gViewY, &sx, &sy);
                    const int cx = r.x0 + sx + half, cy = r.y0 + sy + half;
                    int changed = 0;
                    double step = 0;
                    for (int y = cy - half; y <= cy + half; ++y)
                        for (int x = cx - half; x <= cx + half; ++x) {
                            const size_t at = static_cast<size_t>(y) * w + x;
                            if (at >= drawn.size() || drawn[at] == empty[at]) continue;
                            ++changed;
                            step += std::fabs(Luma(drawn[at]) - Luma(empty[at]));
                        }
                    // Averaged over changed pixels only, so a small sprite isn't diluted by the
                    // ground around it. With no change the mean is 0 and both checks fail.
                    const double mean = changed ? step / changed : 0;
                    if (std::getenv("KORVAN_SPRITE_LOG"))
                        std::printf("%s z%d kind %d: %d px, step %.1f\n", g.name, z, k, changed,
                                    mean);
                    // The floor grows with the zoom: 6 pixels at level 2, 15 at level 5.
                    EXPECT_GE(changed, 3 * z) << "kind " << k << " on " << g.name << ", zoom " << z;
                    EXPECT_GE(mean, 32.0) << "kind " << k << " on " << g.name << ", zoom " << z;
                }
            }
        }
    }
}
