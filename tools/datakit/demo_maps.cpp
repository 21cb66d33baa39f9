// "maps/qvmap90.dat" .. "qvmap95.dat" and their titles: six demonstration maps (village, city,
// desert, jungle, winter, river) made by the map generator from fixed seeds and saved as the
// game saves a map. A slot that already holds a map keeps it: slots 90..95 may hold a player's
// own maps, and every build writes the folder again.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_generator.h"
#include "maps/region_season.h"
#include "platform/paths/paths.h"
#include "shell/game_heap.h"
#include "shell/random.h"
#include "tools/datakit/products.h"

namespace {

struct DemoMapRec {
    int slot;
    const char* title;
    int region, month, year;
    int season; // -1 from the region
    int width, height;
    uint32_t seed;
};

constexpr DemoMapRec kDemoMaps[] = {
    {90, "Demo: village (Northern Europe)", 0, 6, 44, SEASON_SUMMER, 80, 60, 90},
    {91, "Demo: city (Plains City)", 131, 5, 44, SEASON_SUMMER, 80, 60, 91},
    {92, "Demo: desert (Western Desert)", 143, 8, 42, -1, 80, 60, 92},
    {93, "Demo: jungle (New Guinea)", 79, 3, 43, -1, 80, 60, 93},
    {94, "Demo: winter (Moscow Region)", 37, 1, 42, SEASON_WINTER, 80, 60, 94},
    {95, "Demo: river (Plains River)", 136, 6, 44, SEASON_SUMMER, 80, 60, 95},
};

// A river map asks for no width: half width 4.
void GenerateDemoMap(const DemoMapRec& d) {
    ResetGeneratorState();
    std::memset(gMapFlags, 0, sizeof gMapFlags);
    gRandomClockReseedEnabled = 0;
    SeedRandom(d.seed);
    gMaxX = d.width;
    gMaxY = d.height;
    gScenario.locationId = static_cast<uint16_t>(d.region);
    gScenario.month = static_cast<uint8_t>(d.month);
    gScenario.year = static_cast<uint8_t>(d.year);
    SetSeasonFromRegion(d.region, d.month, 0);
    if (d.season >= 0) gSeason = static_cast<uint8_t>(d.season);
    gWideRiver = RegionMapRow(d.region).mapKind == REGION_MAP_RIVER ? 1 : 0;
    gRiverWidthRequest = 3;
    SetGeneratorPercent(40);
    GenerateMapForRegion(0);
    gRiverWidthRequest = -1;
}

} // namespace

void WriteDemoMaps(const KitOutput& out) {
    namespace fs = std::filesystem;
    const std::string oldRoot = paths::GameRoot();
    const bool ownHeap = gHeapReady == 0;
    if (ownHeap && !InitGameHeap(16'000'000)) {
        KitFail("demo maps: no memory for the map save");
        return;
    }
    paths::SetGameRoot(out.root);
    for (const DemoMapRec& d : kDemoMaps) {
        char name[SAVE_FILE_NAME_SIZE];
        MakeSaveFileName(name, SAVE_KIND_MAP, d.slot, 0);
        std::error_code error;
        if (fs::exists(fs::path(out.root) / name, error)) continue;
        GenerateDemoMap(d);
        if (WriteSaveFile(SAVE_KIND_MAP, d.slot, 0, gMapSaveBlockList) != 1) {
            KitFail(std::string("demo maps: ") + gSaveFault);
            continue;
        }
        std::memset(gMapComment, 0, sizeof gMapComment);
        std::snprintf(gMapComment, sizeof gMapComment, "%s", d.title);
        WriteMapComment(d.slot);
    }
    paths::SetGameRoot(oldRoot);
    if (ownHeap) ReleaseGameHeap();
}
