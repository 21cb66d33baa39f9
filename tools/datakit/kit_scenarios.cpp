// The kit's scenarios (see kit_scenarios.h).
#include "tools/datakit/kit_scenarios.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "battle/battle_setup.h"
#include "campaign/campaign_editor.h"
#include "campaign/user_campaign.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/save_block_table.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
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

// The kit's order-of-battle catalogue holds the forces from 1946 on: a scenario dated before any
// template's first year would leave the computer's purchase nothing to buy, not even the force
// headquarters. The dates below lie inside the catalogue.
constexpr KitScenarioRec kKitScenarios[] = {
    {0,
     "Kit: Hill 112, Aug 1985",
     "Hill 112",
     "Northern Germany, August 1985.**A Soviet motor rifle regiment must take the hill from an "
     "American battle group dug in on its slopes. Take and hold the victory hexes on the crest "
     "before the last turn.**Designed with the kit: edit it in plotsmith.",
     0,
     8,
     85,
     {11, 12},
     {MISSION_ASSAULT, MISSION_DEFEND},
     20,
     30,
     3000,
     1000},
    {1,
     "Kit: Desert crossroads, Feb 1991",
     "Desert crossroads",
     "The desert, February 1991.**Two armoured forces meet at a crossroads in open desert. "
     "Whoever holds the crossing when the turns run out controls the supply road.**Designed "
     "with the kit: edit it in plotsmith.",
     143,
     2,
     91,
     {12, 17},
     {MISSION_ADVANCE, MISSION_ADVANCE},
     18,
     40,
     2500,
     1001},
    {2,
     "Kit: Winter line, Jan 1986",
     "Winter line",
     "North of the Arctic Circle, January 1986.**Soviet ski troops and tanks strike at a British "
     "line frozen in place for the winter. Break through before the short day ends.**Designed "
     "with the kit: edit it in plotsmith.",
     37,
     1,
     86,
     {11, 7},
     {MISSION_ASSAULT, MISSION_DELAY},
     16,
     12,
     2500,
     1002},
};

constexpr int KIT_MAP_WIDTH = 80;
constexpr int KIT_MAP_HEIGHT = 60;

// False when the computer's purchase left a side without units.
bool MakeKitScenario(const KitScenarioRec& k) {
    // Every scenario starts from the same empty tables and type caches, whatever ran before it in
    // this process: the purchase takes the lowest free cache entries and the unused leader names.
    int16_t pref[PREF_COUNT];
    std::memcpy(pref, gPref, sizeof pref);
    for (const GameStateBlockRec& row : gGameStateBlocks)
        if (row.data) std::memset(row.data, 0, static_cast<size_t>(row.size));
    std::memcpy(gPref, pref, sizeof pref);
    std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    gUnitCount = 0;
    gOobLoaded = -1;
    TakeMapObjectsOffTheMap();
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
    return CountSideUnits(0) > 0 && CountSideUnits(1) > 0;
}

// The special-battle texts of the campaigns, from data/campaign, under the names the game reads
// them by (the kind's two digits).
void WriteSpecialBattleTexts(const KitOutput& out) {
    static const struct {
        const char* source;
        const char* game;
    } kTexts[] = {
        {"campaign/special-battle-forced.txt", "scenarios/spec01.txt"},
        {"campaign/special-battle-attack-at-once.txt", "scenarios/spec02.txt"},
        {"campaign/special-battle-force-lost.txt", "scenarios/spec99.txt"},
    };
    for (const auto& t : kTexts) {
        std::string text;
        if (ReadKitSource(out, t.source, &text)) WriteKitText(out, t.game, text);
    }
}

// Campaign 0, linked in the editor's own way from the kit's scenarios 0 and 2 (Russia is side 0
// in both): a FIXED core, the first battle's links all to the second, the second's to the end.
// Only where no campaign 0 exists yet; its texts only where absent.
void WriteKitCampaign(const KitOutput& out) {
    namespace fs = std::filesystem;
    std::error_code error;
    char name[32];
    MakeUserCampaignName(name, 0);
    if (!fs::exists(fs::path(out.root) / name, error)) {
        std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
        UserCampaignRec& c = gUserCampaign;
        std::snprintf(c.name, sizeof c.name, "%s", "Kit: Red Storm, 1985-86");
        c.nation = 11;
        c.coreType = USER_CAMPAIGN_FIXED_CORE;
        constexpr uint16_t kLevels[4] = {1, 2, 4, 6};
        std::memcpy(c.scoreLevel, kLevels, sizeof kLevels);
        c.bprDivisor = 2000;
        constexpr int kSlots[2] = {0, 2};
        constexpr int32_t kBuy[2] = {1000, 800}, kSupport[2] = {300, 300};
        bool linked = true;
        for (int node = 0; node < 2 && linked; ++node) {
            linked = LinkScenarioToNode(0, node, kSlots[node]) == LINK_OK;
            for (int k = 0; k < USER_CAMPAIGN_RESULTS; ++k)
                c.link[node][k] = static_cast<int16_t>(node == 0 ? 1 : USER_CAMPAIGN_END);
            c.buyPoints[node] = kBuy[node];
            c.supportPoints[node] = kSupport[node];
            c.airStrikes[node] = -1;
        }
        if (!linked)
            KitFail("kit campaign: cannot link the kit's scenarios 0 and 2");
        else if (!WriteUserCampaign(0))
            KitFail(std::string("kit campaign: cannot write ") + name);
        std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    }
    for (const char* text : {"ucamp000.txt", "u000i000.txt", "u000i001.txt"}) {
        const std::string target = std::string("campaigns/") + text;
        if (fs::exists(fs::path(out.root) / target, error)) continue;
        std::string body;
        if (ReadKitSource(out, std::string("campaign/") + text, &body))
            WriteKitText(out, target, body);
    }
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
    std::vector<std::vector<uint8_t>> tables;
    for (const GameStateBlockRec& row : gGameStateBlocks) {
        const auto* bytes = static_cast<const uint8_t*>(row.data);
        tables.emplace_back(bytes, bytes + (row.data ? row.size : 0));
    }
    std::vector<UnitTypeRec> typeCache(gUnitTypeCache, gUnitTypeCache + UNIT_TYPE_CACHE_SIZE);
    std::vector<WeaponRec> weaponCache(gWeaponCache, gWeaponCache + WEAPON_CACHE_SIZE);
    const int16_t unitCount = gUnitCount;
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
        if (!MakeKitScenario(k)) {
            KitFail(std::string("kit scenarios: the computer bought no force for ") + name);
            continue;
        }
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
    WriteSpecialBattleTexts(out);
    WriteKitCampaign(out);
    RemoveUnitsOfSide(0);
    RemoveUnitsOfSide(1);
    RemoveFormationsOfSide(0);
    RemoveFormationsOfSide(1);
    gOobLoaded = -1;
    for (size_t i = 0; i < tables.size(); ++i)
        if (gGameStateBlocks[i].data)
            std::memcpy(gGameStateBlocks[i].data, tables[i].data(), tables[i].size());
    std::copy(typeCache.begin(), typeCache.end(), gUnitTypeCache);
    std::copy(weaponCache.begin(), weaponCache.end(), gWeaponCache);
    gUnitCount = unitCount;
    std::memcpy(gPref, pref, sizeof pref);
    gScenario = scenario;
    std::memcpy(gMapFlags, mapFlags, sizeof mapFlags);
    gControlMode = controlMode;
    gAllowed = allowed;
    gSpent = spent;
    paths::SetGameRoot(oldRoot);
    if (ownHeap) ReleaseGameHeap();
}
