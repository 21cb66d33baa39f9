// The map generator's variables, one-shot requests and generation state. The battle set-up, the
// location pickers and the editor screens leave requests here; GenerateRandomMap consumes them,
// keeps a record of what it consumed and sets the generation globals its passes read.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

// gSeason values and the gClimate values the generator tests.
constexpr uint8_t SEASON_DESERT = 0;
constexpr uint8_t SEASON_SUMMER = 1;
constexpr uint8_t SEASON_WINTER = 2;
constexpr uint8_t CLIMATE_ARID = 0;
constexpr uint8_t CLIMATE_JUNGLE = 3;

// Generator variables beyond the eight arguments of GenerateRandomMap.
extern int16_t gOrchardLevel, gFieldLevel, gMudLevel;
extern int16_t gRiverTrees, gRiverMarsh, gRiverMud, gRiverRough;
extern uint8_t gRoadCode, gTerModCode;
extern int16_t gLakeLevel, gMarshLevel;
extern uint8_t gArid, gSavannah;

// One-shot requests (start values: -1 where "none" is -1, else 0).
extern int16_t gUrbanisationRequest; // 0 none, else a minimum urbanisation
extern int16_t gSetupUrbanisation;   // -1 none, 0..9
extern int16_t gWideRiverRequest;    // 1: a wide river
extern int16_t gBeachRequest;        // 1: a beach strip
extern int16_t gSeasonRequest;       // 0 none; 1..3 season; 96..99 climate changes
extern int16_t gRiverWidthRequest;   // -1 none, n: half width n + 1 (left for its owner)
extern int16_t gMapDamageRequest;    // -1 none, 0, 255
extern uint8_t gNoFieldsRequest, gJungleFieldsRequest, gFrozenRiverRequest;

// The requests the last generation consumed: they describe the current map.
#pragma pack(push, 1)
struct MapGenRecordRec {
    uint8_t jungleFields;
    uint8_t arid;
    uint8_t frozenRiver;
    uint8_t noFields;
    uint8_t spare;
    int16_t seasonRequest;
    int16_t damageRequest;
    int16_t urbanisationRequest;
};
#pragma pack(pop)
static_assert(sizeof(MapGenRecordRec) == 11);
extern MapGenRecordRec gMapGenRecord;
extern uint8_t gMapGenSavannah;
// The frozen-river copy of the generation record.
uint8_t GetMapGenFlag();

// The map edit screen's copy of the eight one-shot requests (alias gEditRequestCopy), in the order
// the screen takes them from the generation record. The map screens put it into the request
// globals before they open the generator screen or regenerate, and take it back afterwards.
struct EditRequestCopyRec {
    uint8_t jungleFields;
    uint8_t arid;
    uint8_t frozenRiver;
    uint8_t noFields;
    int16_t seasonRequest;
    int16_t damageRequest;
    int16_t urbanisationRequest;
    uint8_t savannah;
} __attribute__((packed));
static_assert(sizeof(EditRequestCopyRec) == 11);
extern EditRequestCopyRec gEditRequestCopy;
// The copy taken from the generation record (the requests the current map was made with).
void EditCopyFromGenRecord();
// The copy into the eight request globals, and the globals back into the copy.
void RequestsFromEditCopy();
void EditCopyFromRequests();

// A generation started from a screen: the hook serves the window between hills and passes and
// returns true to stop (the generation then ends early and the caller puts its map back).
// Null (the battle driver, tools/mapgen) generates to the end.
using GenerationProgressHook = bool (*)();
extern GenerationProgressHook gGenerationProgressHook;
// True once the hook asked to stop; the passes then return at their next check. Cleared by every
// generation's start.
extern uint8_t gGenerationStopped;
// Calls the hook (when set and not stopped yet); true when the generation is to stop.
bool GenerationShouldStop();

// Generation state.
extern int16_t gGenUrbanisation, gGenStreamLevel, gGenTreeLevel, gGenHillDensity, gGenRoughLevel;
extern int16_t gGenPlainGridPending;
extern int16_t gBuildingPlaceMode; // 0 generator, 1 editor, 2 editor forced placement
extern uint8_t gJungleMap, gLargeTown;
extern int16_t gTownGroundType;
extern int16_t gGenPercent;
// 1 when the last generation laid more than 4 city-grid sections; a loaded map sets 0.
extern uint8_t gBuiltUpMap;
// City-grid sections the current generation laid (gBuiltUpMap's count).
extern int16_t gTownSectionsLaid;
// Stores percent (0..100; any other value stores 0).
void SetGeneratorPercent(int percent);

// The sector grid: one cell per 10 x 10 hexes of a 160 x 200 map. Plane 0 guides roads and
// streams (0, 1, 2); plane 1 holds the sectors a stream course or town took and road bookings.
constexpr int SECTOR_SIZE = 10;
constexpr int SECTOR_COLUMNS = MAP_MAX_X / SECTOR_SIZE; // 16
constexpr int SECTOR_ROWS = MAP_MAX_Y / SECTOR_SIZE;    // 20
extern uint8_t gSector[2][SECTOR_COLUMNS][SECTOR_ROWS];
// A cell; 0 outside the grid.
uint8_t GetSector(int plane, int column, int row);
// Writes a cell; a cell outside the grid takes no write.
void SetSector(int plane, int column, int row, int value);
// The cell of the sector that holds hex (x, y).
inline uint8_t SectorOfHex(int plane, int x, int y) {
    return GetSector(plane, x / SECTOR_SIZE, y / SECTOR_SIZE);
}

// Every request and generation global back to its start value.
void ResetGeneratorState();
