// InitGameState: the start values of the game state, in the order the start-up needs them. It
// runs once, inside RunGame, before the timers start and the main menu opens; every global it
// does not set starts at zero.
#include "gamedata/init_game_state.h"

#include <cstdio>
#include <cstring>

#include "battle/battle_setup.h"
#include "battle/movement.h"
#include "campaign/user_campaign.h"
#include "frontend/type_panel_state.h"
#include "gamedata/battle_statics.h"
#include "gamedata/game_state.h"
#include "gamedata/house_type_lock.h"
#include "gamedata/map_size.h"
#include "gamedata/oob_file.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/preferences.h"
#include "maps/ground_tiles.h"
#include "maps/map_reset.h"
#include "platform/paths/paths.h"
#include "screens/op_fire_filter.h"
#include "shell/map_drawing.h"
#include "shell/map_view_reset.h"
#include "shell/overview_map.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/startup_timers.h"
#include "shell/text_files.h"

constexpr int FIRST_RESIDENT_OOB = 12;
constexpr uint8_t DEFAULT_NATION_SIDE0 = 12;
constexpr uint8_t DEFAULT_NATION_SIDE1 = 44;
constexpr int16_t DEFAULT_GROUND_TYPE = 1;
constexpr uint8_t DEFAULT_SEASON = 1; // summer
constexpr int16_t DEFAULT_BOG_DIVISOR = 60;
constexpr int16_t TYPE_PICTURE_X = 240, TYPE_PICTURE_Y = 40;
constexpr int16_t TYPE_PANEL_X = 210, TYPE_PANEL_Y = 120;

// The battle-state words that no load may carry into the first battle.
static void ClearScenarioStartFields() {
    gScenario.scenarioFlag = 0;
    gScenario.unused472 = 0;
    gScenario.lastLandingBattle = 0;
    gScenario.campaignType = 0;
    std::memset(gScenario.artilleryVp, 0, sizeof gScenario.artilleryVp);
    gScenario.timedValue = 0;
    std::memset(gScenario.timedScore, 0, sizeof gScenario.timedScore);
}

// A new ledger only where there is none (its filler costs draws of the random source).
static void PrepareLedgerFile() {
    if (paths::GameFileExists(PBEM_LEDGER_FILE))
        ResetLedgerFileTime();
    else
        CreateLedgerFile(); // which sets the time stamp too
}

int InitGameState(int program) {
    const bool game = program != PROGRAM_PLOTSMITH;
    const bool editor = program == PROGRAM_HEXFORGE;
    if (!editor) std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
    gPBEMMode = 0; // full PBEM security
    if (game && FLAGDebugFileOn) TruncateFile("debug.txt");
    if (game && !editor) TruncateFile(PBEM_LOG_FILE);
    ClearScenarioStartFields();

    if (game) {
        StartUpGameData();
        StartPaletteTimer();
        ApplySystemLayerOptions();
    } else {
        TakeGameHeap();
        LoadPreferences();
        TakeMapObjectsOffTheMap();
    }

    SetMapSizeFromPreferences();
    ResetMapView();
    gShowUnitLabels = 1; // the current formation's labels show until switched off
    LoadOobFile(FIRST_RESIDENT_OOB);

    gWideRiver = 0;
    gBeach = 0;
    gMapFlags[MAPFLAG_SCENARIO] = 0;
    for (int i = 9; i <= 12; ++i) gMapFlags[i] = 0;
    ResetBattleStatics();

    gTypePictureX = TYPE_PICTURE_X;
    gTypePictureY = TYPE_PICTURE_Y;
    gTypePanelX = TYPE_PANEL_X;
    gTypePanelY = TYPE_PANEL_Y;

    gScenario.nation[0] = DEFAULT_NATION_SIDE0;
    gScenario.nation[1] = DEFAULT_NATION_SIDE1;
    gGroundType = DEFAULT_GROUND_TYPE;
    gSeason = DEFAULT_SEASON;

    std::memset(gPbemLoads, 0, sizeof gPbemLoads);
    for (int i = 0; i < 4; ++i) gPbemCounters[i] = 0;
    std::memset(gEmail.password, 0, sizeof gEmail.password);

    gLastHouseType = -1;
    gLockedHouseType = -1;
    QvrRangeCode = 0;

    std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    gUsrCampNum = 0;
    gOverviewX = 0;
    gOverviewY = 0;
    gOverviewDisabled = 0;

    ResetWholeMap();
    if (!editor) {
        RemoveUnitsOfSide(0);
        RemoveUnitsOfSide(1);
        ResetAllOpFireFilters();
    }
    gBogDivisor = DEFAULT_BOG_DIVISOR;

    if (game && !editor) PrepareLedgerFile();
    if (editor) {
        SetMapSizeFromPreferences(); // the width once more, just before the settings
        ReadEditorSettings();
    } else {
        ReadGameSettings();
    }
    // The settings file's debug switch, read with the display settings before the window opened.
    gCheatMode = FLAGCheatOn;
    gShowMapText = 1;
    if (!game) return 1;
    ReadCycleTable();
    return 1; // the cycle table has no failure: a missing or bad file keeps the built-in ranges
}
