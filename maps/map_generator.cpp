// The generator's driver (see map_generator.h): requests, size growth, season and base ground,
// then every pass in its fixed order. Later passes test and overwrite what earlier ones painted,
// so the order decides the look of the map.
#include "maps/map_generator.h"

#include <algorithm>

#include "ai/computer_player.h"
#include "battle/hex_utilities.h"
#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/building_tiles.h"
#include "maps/generator_state.h"
#include "maps/ground_cover.h"
#include "maps/ground_tiles.h"
#include "maps/linear_features.h"
#include "maps/map_damage.h"
#include "maps/map_preparation.h"
#include "maps/map_reset.h"
#include "maps/relief.h"
#include "maps/road_network.h"
#include "maps/terrain_paint.h"
#include "maps/town_grid.h"
#include "maps/water.h"
#include "platform/win32/cursor_kinds.h"
#include "shell/fractions.h"
#include "shell/hex_edges.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "shell/startup.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Turns a region's table rows and the pending request globals into a finished map.
// LoadRegionGenerator spreads part of a region's levels over globals and returns the rest, which
// GenerateRandomMap takes as arguments. That method notes the requests in gMapGenRecord before
// using them up, so a caller can still learn what the map was made with. gRiverWidthDigit carries
// the width chosen in MakeWideRiver to the later decision about bridges. Between passes a run may
// be stopped, which leaves the map half made and skips the final clearing of requests.
char gRiverWidthDigit = '7';

// Acts on ground type 36 alone, so a type already replaced is left as it is by a second call.
void AdjustGroundTypeForLocation() {
    if (gGroundType != 36) return;
    if (IsRockyDesertRegion(gScenario.locationId))
        gGroundType = RandomBelow(99) < 50 ? 334 : 534;
    else if (IsCoastalDesertRegion(gScenario.locationId))
        gGroundType = 350;
}

void AdjustGroundTypeForSeason() {
    const int month = gScenario.month;
    if (gGroundType == 1) {
        // Early months give 383 even on arid ground, while late months do so only when gArid is 0.
        // An arid summer map with gClimate 2 gets 383 in month 2 but 450 or 534 in month 12.
        if (gSeason == SEASON_SUMMER && gClimate < 3 && month < 4)
            gGroundType = 383;
        else if (gSeason == SEASON_SUMMER && gClimate < 3 && gArid == 0 && month > 10)
            gGroundType = 383;
        else if (gArid == 1 && gSeason == SEASON_SUMMER)
            gGroundType = RandomBelow(99) < 70 ? 450 : 534;
    }
    // Stands outside the test for type 1, so savannah overrides whatever ground was chosen before.
    if (gSavannah == 1) gGroundType = 383;
}

void ResetObjectivesAndSectors() {
    // The size in bytes serves as the element count, which is right only while the elements of
    // gSector are one byte wide.
    std::fill(&gSector[0][0][0], &gSector[0][0][0] + sizeof gSector, uint8_t{0});
    for (int i = 0; i < 21; ++i) {
        // The value 222 marks an objective without a place, and owner 2 is neither side 0 nor side
        // 1.
        gScenario.vhX[i] = 222;
        gScenario.vhY[i] = 222;
        gScenario.vhValue[i] = 50;
        gScenario.vhOwner[i] = 2;
    }
    for (auto& side : gPri) {
        for (TargetPointRec& t : side) t = {0, 0, 222, 222};
    }
    // Sectors are ten hexes wide and high: a map of 100 by 80 has cx = 10 and cy = 8, so half is 4
    // and m is RandomBelow(4) + 2.
    const int cx = static_cast<uint8_t>(gMaxX / 10), cy = static_cast<uint8_t>(gMaxY / 10);
    int half = cy / 2;
    // A map with gMaxY at 30 has cy = 3 and half = 1, which is raised to 2 so that the roll still
    // has a choice.
    if (half < 2) half = 2;
    const int m = RandomBelow(static_cast<int16_t>(half)) + cy / 4;
    int l = RandomBelow(2) + TruncatedProduct(cx, 0.4);
    for (int s = 0; s < 2; ++s) {
        // A side whose mission is above 1 pulls the first objective towards its home edge and owns
        // it. With cx = 10 the column factor is 0.2 for edge 0 and 0.7 otherwise. If both sides
        // qualify, side 1 is handled last and decides.
        if (gScenario.mission[s] <= 1) continue;
        l = gScenario.homeEdge[s] == 0 ? TruncatedProduct(cx, 0.2) : TruncatedProduct(cx, 0.7);
        gScenario.vhOwner[0] = static_cast<uint8_t>(s);
    }
    // The guide marks across the sectors of this map; the far-side tests keep their distance
    // from the right edge of the grid.
    const int far = cx - 3;
    for (int i = 1; i <= cx - 2; ++i) {
        for (int j = 1; j <= cy - 2; ++j) {
            // The first test that fits wins and -1 leaves the sector at 0. With cx = 10 and l = 2,
            // column 3 gets 2, columns 1 and 7 get 1, and row m gets 1 in the other columns. With
            // l from 4 to 6 just row m is marked.
            int v = -1;
            if ((i == l + 1 && l < 4) || (i == l - 1 && l > far - 1))
                v = 2;
            else if ((i == l - 1 && l < 4) || (i == l + 1 && l > far - 1))
                v = 1;
            else if (j == m)
                v = 1;
            else if ((l > far - 1 && i == 2) || (l < 4 && i == far))
                v = 1;
            if (v >= 0) SetSector(0, i, j, v);
        }
    }
    // Sector l starts at hex column l * 10, so l = 7 places the objective from column 70 on.
    gScenario.vhX[0] = static_cast<uint8_t>(RandomBelow(10) + l * 10);
    gScenario.vhY[0] = static_cast<uint8_t>(RandomBelow(10) + m * 10);
}

// Step 6: bigger maps get more town and more trees.
static void GrowWithMapSize(int16_t* urbanisation, int16_t* trees) {
    // Raises the global and the caller's level by the same amount, so a gap between the two is
    // kept.
    auto grow = [&](int n) {
        gGenUrbanisation = static_cast<int16_t>(gGenUrbanisation + n);
        *urbanisation = static_cast<int16_t>(*urbanisation + n);
    };
    if ((gMaxY >= 120 || gMaxX >= 120) && gGenUrbanisation > 0 && gGenUrbanisation < 3) grow(1);
    // On a map with gMaxY at 140 and gMaxX at 100 a level of 6 becomes 8. With gMaxX at 140 as
    // well, the next block adds 5 more and gives 13.
    if (gMaxY >= 120 && gGenUrbanisation > 5) {
        grow(1);
        if (gMaxY >= 140) grow(1);
        if (gMaxY >= 180) grow(1);
    }
    if (gMaxX > 100 && *urbanisation > 5) {
        grow(1);
        if (gMaxX >= 120) grow(1);
        if (gMaxX >= 140) grow(3);
    }
    // Judged after the growth, so a middling level can become a large town through map size alone.
    gLargeTown = gGenUrbanisation >= 5 ? 1 : 0;
    // A level of 0 stays treeless at any size. A map of 140 by 140 adds 5: the starting 1, two
    // steps for the height and two for the width.
    if ((gMaxY >= 100 || gMaxX > 100) && *trees > 0) {
        int n = 1;
        n += gMaxY >= 120;
        n += gMaxY >= 140;
        n += gMaxY >= 160;
        n += gMaxX > 100;
        n += gMaxX > 130;
        n += gMaxX > 140;
        *trees = static_cast<int16_t>(*trees + n);
        gGenTreeLevel = static_cast<int16_t>(gGenTreeLevel + n);
    }
}

// Step 17: the wide river's width digit, asked for on maps of 50 columns and more.
static void MakeWideRiver() {
    char d = '7';
    // In a campaign two separate rolls may change the digit to 8 or 6; if both miss, it stays 7.
    if (gCampNum != 0) {
        if (RandomOneToN(3) == 1)
            d = '8';
        else if (RandomOneToN(3) == 1)
            d = '6';
    } else if (gRiverWidthRequest >= 0) {
        // Held to 9 so that it remains a single digit. A request of 4 stores '4' and passes 5 to
        // the conversion, one more than the digit as on the other paths.
        gRiverWidthDigit =
            static_cast<char>('0' + (gRiverWidthRequest > 9 ? 9 : gRiverWidthRequest));
        ConvertStreamsToRivers(static_cast<int16_t>(gRiverWidthRequest + 1));
        return;
    } else if (gMaxX < 40) {
        d = '1';
    } else if (gMaxX < 50) {
        d = RandomBelow(99) <= 33 ? '2' : '1';
    } else {
        // The one place in this file where a generation waits for the player. A request of 0 or
        // more, a campaign or a narrower map avoids it.
        PrintTextAt(10, 66, " How wide should the river be? (0-9 (x2)) ");
        PumpAndPresent();
        WaitForKeyOrClick();
        d = static_cast<char>(gLastKey >= 'A' && gLastKey <= 'Z' ? gLastKey + 32 : gLastKey);
        gLastKey = 0;
    }
    gRiverWidthDigit = d;
    // A click or a key that is no digit counts as 0 and converts with 1, while gRiverWidthDigit
    // keeps the character itself.
    const int value = d >= '0' && d <= '9' ? d - '0' : 0;
    ConvertStreamsToRivers(static_cast<int16_t>(value + 1));
}

// A generation stopped through the progress hook ends here; its caller puts the map back.
static void StopGeneration() {
    // Only the cursor is reset. Requests that the end of a full run would clear keep their values.
    SetCursorKind(CURSOR_ARROW);
}

void GenerateRandomMap(int16_t streams, int16_t hillDensity, int16_t urbanisation,
                       int16_t treeLevel, int16_t maxHillHeight, int16_t hillBaseSize,
                       int16_t grassLevel, int16_t roughLevel) {
    // Cleared before the first pass, so that a stop from an earlier generation does not end this
    // one.
    gGenerationStopped = 0;
    // The map stays within the sizes the tables and the screens know.
    gMaxX = gMaxX < MAP_MIN_SIZE ? MAP_MIN_SIZE : (gMaxX > MAP_MAX_X ? MAP_MAX_X : gMaxX);
    gMaxY = gMaxY < MAP_MIN_SIZE ? MAP_MIN_SIZE : (gMaxY > MAP_MAX_Y ? MAP_MAX_Y : gMaxY);
    RequestFullRedraw();
    SetCursorKind(CURSOR_HOURGLASS);
    gGenTreeLevel = treeLevel;
    gGenStreamLevel = streams;
    gGenUrbanisation = urbanisation;
    // The record is filled before anything below consumes or zeroes a request, including the reset
    // for scenario maps.
    gMapGenRecord.jungleFields = gJungleFieldsRequest;
    gMapGenRecord.arid = gArid;
    gMapGenRecord.frozenRiver = gFrozenRiverRequest;
    gMapGenRecord.noFields = gNoFieldsRequest;
    gMapGenRecord.seasonRequest = gSeasonRequest;
    gMapGenRecord.damageRequest = gMapDamageRequest;
    gMapGenRecord.urbanisationRequest = gUrbanisationRequest;
    gMapGenSavannah = gSavannah;
    gJungleMap = gClimate == CLIMATE_JUNGLE ? 1 : 0;
    const bool scenarioMap = gMapFlags[MAPFLAG_SCENARIO] == 1;
    if (scenarioMap) gUrbanisationRequest = gWideRiverRequest = gSeasonRequest = gBeachRequest = 0;
    // A value of -1 in gSetupUrbanisation means that the set-up made no choice.
    if (gUrbanisationRequest > 0 || gSetupUrbanisation > -1) {
        // The set-up's choice stands for the region's too, also when it is the smaller.
        if (gCamp == 0 && gSetupUrbanisation >= 0)
            gUrbanisationRequest = urbanisation = gSetupUrbanisation;
        // The request replaces gGenUrbanisation but can only raise the local level. With a region
        // level of 6 and a request of 2, gGenUrbanisation is 2 while the road passes still work
        // with 6. Outside a campaign a set-up choice lowers both.
        gGenUrbanisation = gUrbanisationRequest;
        if (gUrbanisationRequest > urbanisation) urbanisation = gUrbanisationRequest;
        gUrbanisationRequest = 0;
        gSetupUrbanisation = -1;
    }
    // Has to follow the requests, since growth is added to the level that finally applies.
    GrowWithMapSize(&urbanisation, &treeLevel);
    // The request can switch the wide river on but not off: a gWideRiver that is already 1 stays
    // set.
    if (gWideRiverRequest == 1) {
        gWideRiver = 1;
        gWideRiverRequest = 0;
    }
    gGenHillDensity = hillDensity;
    gBuildingPlaceMode = 0;
    gGenRoughLevel = roughLevel;
    gGenPlainGridPending = gGenUrbanisation > 7 ? 1 : 0;
    gTownGroundType = 47;
    const int n = RandomOneToN(100);
    // A roll of 80 or more gives 482, 40 to 79 gives 483, and anything lower keeps 47.
    if (n >= 80)
        gTownGroundType = 482;
    else if (n >= 40)
        gTownGroundType = 483;
    if (gSeasonRequest != 0) {
        switch (gSeasonRequest) {
        case 1:
        case 2:
        case 3:
            // Season 3 names no season the passes know; it changes nothing.
            if (gSeasonRequest < 3) gSeason = static_cast<uint8_t>(gSeasonRequest);
            break;
        // The values 96 to 99 choose the climate, and 96 also forces summer. The ground type is
        // chosen after this, so it follows the changed season.
        case 96:
            gSeason = SEASON_SUMMER, gClimate = 2;
            break;
        case 97:
            gClimate = 1;
            break;
        case 98:
            gClimate = 2;
            break;
        case 99:
            gClimate = 3;
            break;
        default:
            break;
        }
        gSeasonRequest = 0;
    }
    if (gSeason == SEASON_SUMMER) {
        gGroundType = 1;
        AdjustGroundTypeForSeason();
    } else if (gSeason == SEASON_WINTER) {
        gGroundType = 18;
    } else {
        gGroundType = 36;
        // Undoes the roll made above: outside summer and winter the town ground is 47.
        gTownGroundType = 47;
        AdjustGroundTypeForLocation();
    }
    ResetWholeMap();
    ResetObjectivesAndSectors();
    gTownSectionsLaid = 0;
    if (gWideRiver == 1 && gMapFlags[MAPFLAG_RIVER_COURSE] == 0)
        LayRiverCourse();
    else
        LayStreams(streams);
    // The same test follows most passes, so a stop takes effect when the current pass ends and not
    // within it.
    if (GenerationShouldStop()) return StopGeneration();
    RaiseHills(hillDensity, maxHillHeight, hillBaseSize);
    if (GenerationShouldStop()) return StopGeneration();
    RaiseLowRises(hillDensity);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterGrassland(grassLevel);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterPasture(grassLevel);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterLakes(gLakeLevel);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterMarshes(gMarshLevel);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterRoughGround(hillDensity);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterMud(gMudLevel);
    if (GenerationShouldStop()) return StopGeneration();
    DressHillSlopes(hillDensity);
    if (GenerationShouldStop()) return StopGeneration();
    // Reset so that the width of an earlier map cannot decide about bridges when MakeWideRiver is
    // skipped.
    gRiverWidthDigit = '7';
    if (!scenarioMap && gWideRiver == 1) MakeWideRiver();
    ScatterRiversideCover();
    if (GenerationShouldStop()) return StopGeneration();
    LayPavedRoadNetwork(urbanisation);
    if (GenerationShouldStop()) return StopGeneration();
    LayRoadNetwork(urbanisation);
    if (GenerationShouldStop()) return StopGeneration();
    LayRailway(urbanisation);
    if (GenerationShouldStop()) return StopGeneration();
    // Comes after the road passes, as level 5 sets its town on a road. Levels 4 and 5 also raise
    // gGenUrbanisation for ScatterBuildings: from 4 it becomes 4 + RandomBelow(2) + 2.
    if (urbanisation > 5) {
        PlaceTowns(gGenUrbanisation);
    } else if (urbanisation == 4) {
        gGenUrbanisation = static_cast<int16_t>(gGenUrbanisation + RandomBelow(2) + 2);
    } else if (urbanisation == 5) {
        PlaceTownOnRoad();
        gGenUrbanisation = static_cast<int16_t>(gGenUrbanisation + RandomBelow(3) + 3);
    }
    ScatterBuildings(gGenUrbanisation);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterFields(grassLevel);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterWoods(treeLevel);
    if (GenerationShouldStop()) return StopGeneration();
    ScatterOrchards(gOrchardLevel);
    if (GenerationShouldStop()) return StopGeneration();
    DryOutWaterways();
    if (GenerationShouldStop()) return StopGeneration();
    RetileAllRoads();
    if (GenerationShouldStop()) return StopGeneration();
    if (gBeachRequest == 1) {
        gBeach = 1;
        gBeachRequest = 0;
    }
    if (gBeach == 1) MakeBeachStrip(-1);
    ApplyMapDamage();
    if (GenerationShouldStop()) return StopGeneration();
    if (gWideRiver == 1) {
        // Outside a campaign a river of width 3 or more loses its bridges without a roll, and one
        // of width 0 to 2 loses them only on a roll below 33. A campaign goes by its own roll
        // alone.
        bool remove = true;
        if (gCampNum != 0)
            remove = RandomOneToN(5) > 1;
        else if (gRiverWidthDigit == '0' || gRiverWidthDigit == '1' || gRiverWidthDigit == '2')
            remove = RandomBelow(99) < 33;
        if (remove) RemoveAllBridges();
    }
    SetCursorKind(CURSOR_ARROW);
    PlaceVictoryHexes();
    // These passes read the finished terrain, so anything that paints hexes belongs above them.
    // PaintMapEditHex repeats the water, edge and footprint passes after a single painted hex for
    // the same reason.
    FinishWaterHexes();
    TidyWaterAndBuildings();
    BuildHexEdges();
    ResetMapBorder();
    ApplyBuildingFootprints();
    gBuiltUpMap = gTownSectionsLaid > 4 ? 1 : 0;
    // Requests hold for one map. A caller that wants them again must set them before the next
    // call, as RegenerateMapForRegion does.
    gJungleFieldsRequest = gSavannah = gArid = gFrozenRiverRequest = gNoFieldsRequest = 0;
    gSeasonRequest = 0;
    gMapDamageRequest = -1;
}

void GenerateRandomMap(const GeneratorLevelsRec& v) {
    GenerateRandomMap(v.streams, v.hillDensity, v.urbanisation, v.treeLevel, v.maxHillHeight,
                      v.hillBaseSize, v.grassLevel, v.roughLevel);
}

// Not a mere lookup: it overwrites the level globals that the passes read directly, so it must run
// before GenerateRandomMap and a call on its own changes the next map.
GeneratorLevelsRec LoadRegionGenerator(int regionId) {
    const RegionGenRow& g = RegionGeneratorRow(regionId);
    const MapRegionRec& m = RegionMapRow(regionId);
    gRoadCode = m.roadCode;
    gTerModCode = m.terModCode;
    gFieldLevel = g.fieldLevel;
    gRiverTrees = m.riverTrees;
    gRiverMarsh = m.riverMarsh;
    gRiverMud = m.riverMud;
    gRiverRough = m.riverRough;
    gMudLevel = m.mud;
    gOrchardLevel = m.orchards;
    gLakeLevel = m.lakes;
    gMarshLevel = m.marsh;
    // The values fill GeneratorLevelsRec by position, so their order must match the order of its
    // fields.
    return {g.streams,       g.hillDensity,  g.urbanisation, g.treeLevel,
            g.maxHillHeight, g.hillBaseSize, g.grassLevel,   g.roughLevel};
}

void GenerateMapForRegion(uint8_t recentre) {
    gJungleMap = gClimate == CLIMATE_JUNGLE ? 1 : 0;
    GenerateRandomMap(LoadRegionGenerator(gScenario.locationId));
    // Keeps the hex in the middle of the view: with gViewX at 20 and a width of 30 the view is
    // centred on column 35.
    if (recentre) CentreViewOnHex(gViewX + gViewWidth / 2, gViewY + gViewHeight / 2, 1, 0);
    if (gMapFlags[MAPFLAG_SCENARIO] == 0) PlaceVictoryHexes();
}
