// InitGameState run in a small start-up folder over tables left dirty, as a second start or a
// previous test would leave them: what it must clear, the defaults it sets, the files it makes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "ai/ai_objectives.h"
#include "battle/movement.h"
#include "campaign/user_campaign.h"
#include "combat/bombardment.h"
#include "combat/bombardment_phase.h"
#include "frontend/type_panel_state.h"
#include "gamedata/game_state.h"
#include "gamedata/house_type_lock.h"
#include "gamedata/init_game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/preferences.h"
#include "maps/ground_tiles.h"
#include "platform/paths/paths.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/startup_timers.h"
#include "tests/fixtures/start_up_files.h"
#include "tests/fixtures/temp_folder.h"

namespace {

class InitGameStateTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        start_up_files::Write(root);
        WriteReal("PBEMPaths.txt", "Game         save slot : 3\n");
        MakeTablesDirty();
    }
    void TearDown() override {
        FLAGCheatOn = 0;
        gCheatMode = 0;
        StopPaletteTimer();
        FreeGameData();
        TempGameRoot::TearDown();
    }

    static void MakeTablesDirty() {
        gUnitCount = 12;
        for (int u : {0, 5, 11}) {
            gUnit[u].inUse = 1;
            gUnit[u].side = u == 5 ? 1 : 0;
        }
        gLoc[5].x = 4;
        gLoc[1500].x = 7;
        gLoc[LOC_FOXHOLE_FIRST + 3].x = 2;
        gLoc[31999].y = 9;
        std::strcpy(gEmail.password[0], "m");
        std::strcpy(gEmail.password[1], "n");
        gScenario.scenarioFlag = 1;
        gScenario.campaignType = -2;
        gScenario.timedScore[1] = 40;
        std::strcpy(gScenario.locationName, "Old place");
        gMapFlags[MAPFLAG_SCENARIO] = 1;
        gWideRiver = 1;
        gBeach = 1;
        gExtraBlock.opFireFilter[999][24] = 3;
        gPbemLoads[1] = 6;
        gPbemCounters[3] = 2;
        gPbemCounters[8] = 77; // the byte sums are not start-up's to clear
        gPBEMMode = 333;
        gUsrCampNum = 4;
        gLastHouseType = 3;
        gLockedHouseType = 3;
        gAiObjectiveX[1] = 30;
        gAiObjectiveY[0] = 40;
        gOffTurnBombardment = 1;
        gUserCampaign.name[0] = 'C';
        gUserCampaign.reserved122925[sizeof gUserCampaign.reserved122925 - 1] = 9;
        gTypePictureX = 5;
        gTypePictureY = 6;
        gTypePanelX = 7;
        gTypePanelY = 8;
        gOverviewX = 50;
        gOverviewY = 60;
        gViewWidth = gViewHeight = 0;
        gShowMapText = 0;
        gShowUnitLabels = 0;
        // The passwords left set keep the preferences file unread, so these words reach the
        // map size as they are.
        gPref[PREF_MAP_WIDTH] = 10;
        gPref[PREF_MAP_HEIGHT] = 201;
        // The settings file's debug switch was read on: the start-up hands it to the game.
        FLAGCheatOn = 1;
        gCheatMode = 0;
    }
};

// One start per process: the start-up takes the game heap and the resource cache once.
TEST_F(InitGameStateTest, ClearsTheTablesSetsTheDefaultsAndEmptiesThePbemLog) {
    EXPECT_EQ(InitGameState(), 1);

    int inUse = 0;
    for (const UnitRec& u : gUnit) inUse += u.inUse != 0;
    EXPECT_EQ(inUse, 0);
    EXPECT_EQ(gUnitCount, 0);
    int onMap = 0;
    for (const MapObjectRec& o : gLoc) onMap += o.x != -1 || o.y != -1;
    EXPECT_EQ(onMap, 0);

    EXPECT_FALSE(IsPbemGameInProgress());
    EXPECT_EQ(gOobLoaded, 12);
    EXPECT_EQ(gScenario.nation[0], 12);
    EXPECT_EQ(gScenario.nation[1], 44);
    EXPECT_EQ(gSeason, 1);
    EXPECT_EQ(gGroundType, 1);
    EXPECT_EQ(gBogDivisor, 60);
    EXPECT_EQ(gPBEMMode, 0);
    EXPECT_EQ(gUsrCampNum, 0);
    EXPECT_EQ(gLastHouseType, -1);
    EXPECT_EQ(gLockedHouseType, -1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(gAiObjectiveX[side], -1) << side;
        EXPECT_EQ(gAiObjectiveY[side], -1) << side;
    }
    EXPECT_EQ(gOffTurnBombardment, 0);
    EXPECT_EQ(gUserCampaign.name[0], 0);
    EXPECT_EQ(gUserCampaign.reserved122925[sizeof gUserCampaign.reserved122925 - 1], 0);
    EXPECT_EQ(gTypePictureX, 240);
    EXPECT_EQ(gTypePictureY, 40);
    EXPECT_EQ(gTypePanelX, 210);
    EXPECT_EQ(gTypePanelY, 120);
    EXPECT_EQ(gOverviewX, 0);
    EXPECT_EQ(gOverviewY, 0);
    EXPECT_EQ(gShowMapText, 1);
    EXPECT_EQ(gShowUnitLabels, 1);
    EXPECT_EQ(gCheatMode, 1) << "FLAGCheatOn";

    EXPECT_EQ(gScenario.scenarioFlag, 0);
    EXPECT_EQ(gScenario.campaignType, 0);
    EXPECT_EQ(int(gScenario.timedScore[1]), 0);
    EXPECT_EQ(gScenario.locationName[0], 0);
    EXPECT_EQ(gMapFlags[MAPFLAG_SCENARIO], 0);
    EXPECT_EQ(gWideRiver, 0);
    EXPECT_EQ(gBeach, 0);
    EXPECT_EQ(gExtraBlock.opFireFilter[999][24], 0);
    EXPECT_EQ(gPbemLoads[1], 0);
    EXPECT_EQ(gPbemCounters[3], 0);
    EXPECT_EQ(gPbemCounters[8], 77);

    EXPECT_EQ(gMaxX, 160);
    EXPECT_EQ(gMaxY, 200);
    // The view takes its size from the map pane: a battle's first turn, the computer's among
    // them, draws ground before any screen has sized it.
    EXPECT_EQ(gZoomLevel, ZOOM_NORMAL);
    EXPECT_GT(gViewWidth, 0);
    EXPECT_GT(gViewHeight, 0);

    // The PBEM log is emptied.
    ASSERT_TRUE(std::filesystem::exists(root + "/PBEMPaths.txt"));
    EXPECT_EQ(std::filesystem::file_size(root + "/PBEMPaths.txt"), 0u);
    EXPECT_FALSE(std::filesystem::exists(root + "/debug.txt"));
}

} // namespace
