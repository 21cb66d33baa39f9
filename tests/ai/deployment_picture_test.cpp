// Pictures of the computer's deployment on a generated map, drawn headless in the kit's art to
// look at: the defender's wire and mine lines on its side, both forces inside their zones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ai/computer_player.h"
#include "battle/start_lines.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "tests/ai/computer_sides.h"
#include "tests/ai/kit_display_fixture.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/kit_palette.h"
#include "tests/maps/generator_fixture.h"

namespace {

class DeploymentPicture : public KitDisplayTest {};

} // namespace

TEST_F(DeploymentPicture, AnAssaultOnADefenderAfterBothDeployments) {
    GenerateTestMap({62, 60, 40, -1, 6, 4});
    SeedRandom(4);
    BuyComputerSides({MISSION_ASSAULT, MISSION_DEFEND, 4000, 4000, 20});
    DeployComputerSide(1);
    DeployComputerSide(0);
    int mines = 0;
    for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i) {
        if (gLoc[i].x > 0) ++mines;
        gLoc[i].hidden = 0; // shown for the picture
    }
    for (int i = 0; i < MAX_UNITS; ++i) gLoc[i].hidden = 0;
    EXPECT_GT(mines, 0);
    gWaitsEnabled = 1;
    gPref[PREF_OBJ_FLAGS] = 1;
    SetZoomLevel(1);
    // The attacker's half, then the defender's.
    for (int half = 0; half < 2; ++half) {
        gViewX = static_cast<int16_t>(half * 26);
        gViewY = 0;
        RedrawMapView(1, 0);
        const std::string png = std::string(KORVAN_BINARY_DIR) + "/tests/ai/deployment_assault_" +
                                (half ? "defender" : "attacker") + ".png";
        ASSERT_TRUE(headless::WriteLastFramePng(png.c_str()));
    }
}
