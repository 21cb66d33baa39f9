// The kit's scenarios (see kit_scenarios.h).
#include "tools/datakit/kit_scenarios.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "ai/computer_player.h"
#include "battle/battle_setup.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_generator.h"
#include "maps/map_reset.h"
#include "maps/region_season.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "shell/random.h"
#include "shell/startup_data.h"

namespace {

struct KitScenarioRec {
    int slot;
    const char* title; // at most 33 characters: what plotsmith's name edit holds
    const char* location;
    const char* briefing;
    int region, month, year;
    int nation[2], mission[2];
    int turnLimit, visibility, points;
    uint32_t seed;
};

constexpr KitScenarioRec kKitScenarios[] = {
    {0,
     "Kit: Hill 112, June 1944",
     "Hill 112",
     "Hill 112, June 1944.**British infantry and armour must take the hill from a German "
     "battle group dug in on its slopes. Take and hold the victory hexes on the crest before the "
     "last turn.**Designed with the kit: edit it in plotsmith.",
     0,
     6,
     44,
     {7, 0},
     {MISSION_ASSAULT, MISSION_DEFEND},
     20,
     30,
     3000,
     1000},
    {1,
     "Kit: Desert crossroads, Aug 1942",
     "Desert crossroads",
     "The Western Desert, August 1942.**Two armoured forces meet at a crossroads in open "
     "desert. Whoever holds the crossing when the turns run out controls the supply road.**"
     "Designed with the kit: edit it in plotsmith.",
     143,
     8,
     42,
     {0, 7},
     {MISSION_ADVANCE, MISSION_ADVANCE},
     18,
     40,
     2500,
     1001},
    {2,
     "Kit: Winter line, Jan 1942",
     "Winter line",
     "Before Moscow, January 1942.**Russian ski troops and tanks strike at a German line "
     "frozen in place for the winter. Break through before the short day ends.**Designed with "
     "the kit: edit it in plotsmith.",
     37,
     1,
     42,
     {11, 0},
     {MISSION_ASSAULT, MISSION_DELAY},
     16,
     12,
     2500,
     1002},
};

constexpr int KIT_MAP_WIDTH = 80;
constexpr int KIT_MAP_HEIGHT = 60;

void MakeKitScenario(const KitScenarioRec& k) {
    gRandomClockReseedEnabled = 0;
    SeedRandom(k.seed);
    RemoveFormationsOfSide(0);
    RemoveFormationsOfSide(1);
    RemoveUnitsOfSide(0);
    RemoveUnitsOfSide(1);
    // Each scenario follows from its seed alone: the reset draws its tiles over the kit's map
    // size from the start-up's base ground, and the computer's deployment sees no sightings
    // left by the scenario before.
    std::memset(gMapFlags, 0, sizeof gMapFlags);
    std::memset(&gScenario, 0, sizeof gScenario);
    std::memset(gLosList, 0, sizeof gLosList);
    gGroundType = 1;
    gMaxX = KIT_MAP_WIDTH;
    gMaxY = KIT_MAP_HEIGHT;
    ResetWholeMap();
    ResetGeneratorState();
    gScenario.locationId = static_cast<uint16_t>(k.region);
    gScenario.month = static_cast<uint8_t>(k.month);
    gScenario.year = static_cast<uint8_t>(k.year);
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = static_cast<uint8_t>(k.nation[side]);
        gScenario.mission[side] = static_cast<uint8_t>(k.mission[side]);
    }
    SetSeasonFromRegion(k.region, k.month, 0);
    gWideRiver = RegionMapRow(k.region).mapKind == REGION_MAP_RIVER ? 1 : 0;
    SetGeneratorPercent(40);
    // Both sides bought and deployed by the computer; the victory hexes placed with the map
    // depend on it too.
    gControlMode = CONTROL_BOTH_COMPUTER;
    GenerateMapForRegion(0);
    PickMapEdgesForNations();
    for (int side = 0; side < 2; ++side) {
        gAllowed = k.points;
        gSpent = 0;
        SetSidePurchasePoints(side);
    }
    for (int side = 0; side < 2; ++side) DeployComputerSide(side);
    // The victory hexes follow from the seed and the map, not from how many draws the purchase
    // and the deployment took (their draws still depend on what the kit ran before).
    SeedRandom(k.seed + 1);
    PlaceVictoryHexes();
    gScenario.turnLimit = static_cast<uint8_t>(k.turnLimit);
    gScenario.visibility = static_cast<uint8_t>(k.visibility);
    std::snprintf(gScenario.locationName, sizeof gScenario.locationName, "%s", k.location);
    gScenario.scenarioFlag = 1;
    gScenario.turn = 0;
    // Each side deploys again when the scenario starts: the players may move the kit's set-up.
    gScenario.battlePhase = BATTLE_PHASE_DEPLOY_A;
}

} // namespace

void WriteKitScenarios(const KitOutput& out) {
    namespace fs = std::filesystem;
    const std::string oldRoot = paths::GameRoot();
    const bool ownHeap = gHeapReady == 0;
    if (ownHeap && !InitGameHeap(40'000'000)) {
        KitFail("kit scenarios: no memory for the scenario save");
        return;
    }
    // What the scenarios change is put back afterwards: the kit's later products start from the
    // state they would have found without them.
    int16_t pref[PREF_COUNT];
    std::memcpy(pref, gPref, sizeof pref);
    const ScenarioRec scenario = gScenario;
    uint8_t mapFlags[MAP_FLAG_COUNT];
    std::memcpy(mapFlags, gMapFlags, sizeof mapFlags);
    const uint16_t controlMode = gControlMode;
    const int32_t allowed = gAllowed, spent = gSpent;
    paths::SetGameRoot(out.root);
    // The order-of-battle files the purchase reads are this folder's.
    gOobLoaded = -1;
    TakeMapObjectsOffTheMap();
    LoadPreferences();
    for (const KitScenarioRec& k : kKitScenarios) {
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, SAVE_KIND_SCENARIO, k.slot, 0);
        std::error_code error;
        if (fs::exists(fs::path(out.root) / name, error)) continue;
        MakeKitScenario(k);
        if (WriteSaveFile(SAVE_KIND_SCENARIO, k.slot, 0, nullptr) != 1) {
            KitFail(std::string("kit scenarios: ") + gSaveFault);
            continue;
        }
        std::memset(gScenarioComment, 0, sizeof gScenarioComment);
        std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", k.title);
        WriteScenarioComment(k.slot);
        std::string text = name;
        text.replace(text.size() - 3, 3, "txt");
        if (!paths::WriteFileAtomic(text.c_str(), k.briefing, std::strlen(k.briefing)))
            KitFail("kit scenarios: cannot write " + text);
    }
    RemoveUnitsOfSide(0);
    RemoveUnitsOfSide(1);
    RemoveFormationsOfSide(0);
    RemoveFormationsOfSide(1);
    gOobLoaded = -1;
    std::memcpy(gPref, pref, sizeof pref);
    gScenario = scenario;
    std::memcpy(gMapFlags, mapFlags, sizeof mapFlags);
    gControlMode = controlMode;
    gAllowed = allowed;
    gSpent = spent;
    paths::SetGameRoot(oldRoot);
    if (ownHeap) ReleaseGameHeap();
}
