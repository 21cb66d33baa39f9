// The generator's variables and requests (see generator_state.h).
#include "maps/generator_state.h"

#include <cstring>

// Holds the generator's shared settings and working state, and moves eight of the settings between
// the record gMapGenRecord, the live requests and gEditRequestCopy. The edit copy sits in the
// middle: EditCopyFromGenRecord followed by RequestsFromEditCopy turns a recorded map's settings
// into requests, while EditCopyFromRequests saves the live ones for a later restore.
// ResetGeneratorState returns the variables to their starting values and also wipes that copy, so
// it must not run between a save and its restore.
int16_t gOrchardLevel, gFieldLevel, gMudLevel;
int16_t gRiverTrees, gRiverMarsh, gRiverMud, gRiverRough;
uint8_t gRoadCode, gTerModCode;
int16_t gLakeLevel, gMarshLevel;
uint8_t gArid, gSavannah;

int16_t gUrbanisationRequest = 0;
// Starts at -1, not 0, as do the river width and damage requests; ResetGeneratorState repeats
// these values, so change both places together.
int16_t gSetupUrbanisation = -1;
int16_t gWideRiverRequest = 0;
int16_t gBeachRequest = 0;
int16_t gSeasonRequest = 0;
int16_t gRiverWidthRequest = -1;
int16_t gMapDamageRequest = -1;
uint8_t gNoFieldsRequest, gJungleFieldsRequest, gFrozenRiverRequest;

MapGenRecordRec gMapGenRecord;
uint8_t gMapGenSavannah;

int16_t gGenUrbanisation, gGenStreamLevel, gGenTreeLevel, gGenHillDensity, gGenRoughLevel;
int16_t gGenPlainGridPending;
int16_t gBuildingPlaceMode;
uint8_t gJungleMap, gLargeTown;
int16_t gTownGroundType = 47;
int16_t gGenPercent;
uint8_t gBuiltUpMap;
int16_t gTownSectionsLaid;
uint8_t gSector[2][SECTOR_COLUMNS][SECTOR_ROWS];

EditRequestCopyRec gEditRequestCopy;
GenerationProgressHook gGenerationProgressHook = nullptr;
uint8_t gGenerationStopped = 0;

// Reads the record, not gFrozenRiverRequest, so a changed request does not show here until the
// record is changed too.
uint8_t GetMapGenFlag() {
    return gMapGenRecord.frozenRiver;
}

void EditCopyFromGenRecord() {
    gEditRequestCopy.jungleFields = gMapGenRecord.jungleFields;
    gEditRequestCopy.arid = gMapGenRecord.arid;
    gEditRequestCopy.frozenRiver = gMapGenRecord.frozenRiver;
    gEditRequestCopy.noFields = gMapGenRecord.noFields;
    gEditRequestCopy.seasonRequest = gMapGenRecord.seasonRequest;
    gEditRequestCopy.damageRequest = gMapGenRecord.damageRequest;
    gEditRequestCopy.urbanisationRequest = gMapGenRecord.urbanisationRequest;
    // Savannah is held beside the record, not in it, so it needs its own source here.
    gEditRequestCopy.savannah = gMapGenSavannah;
}

// Fill the copy first: after a reset it is all zero, and the damage request would become 0 instead
// of -1. The wide river, beach and river width requests are left as they are.
void RequestsFromEditCopy() {
    gJungleFieldsRequest = gEditRequestCopy.jungleFields;
    gArid = gEditRequestCopy.arid;
    gSavannah = gEditRequestCopy.savannah;
    gFrozenRiverRequest = gEditRequestCopy.frozenRiver;
    gNoFieldsRequest = gEditRequestCopy.noFields;
    gSeasonRequest = gEditRequestCopy.seasonRequest;
    gMapDamageRequest = gEditRequestCopy.damageRequest;
    gUrbanisationRequest = gEditRequestCopy.urbanisationRequest;
}

void EditCopyFromRequests() {
    gEditRequestCopy.jungleFields = gJungleFieldsRequest;
    gEditRequestCopy.arid = gArid;
    gEditRequestCopy.savannah = gSavannah;
    gEditRequestCopy.frozenRiver = gFrozenRiverRequest;
    gEditRequestCopy.noFields = gNoFieldsRequest;
    gEditRequestCopy.seasonRequest = gSeasonRequest;
    gEditRequestCopy.damageRequest = gMapDamageRequest;
    gEditRequestCopy.urbanisationRequest = gUrbanisationRequest;
}

// Once the hook returns true the stop is latched and the hook is not called again; without a hook
// only the flag counts.
bool GenerationShouldStop() {
    if (!gGenerationStopped && gGenerationProgressHook && gGenerationProgressHook())
        gGenerationStopped = 1;
    return gGenerationStopped != 0;
}

void SetGeneratorPercent(int percent) {
    // Values out of range become 0 rather than the nearest limit: 100 stays 100, but 101 gives 0.
    gGenPercent = static_cast<int16_t>(percent >= 0 && percent <= 100 ? percent : 0);
}

// Outside the grid the answer is 0, the same as for a stored 0, so callers can probe past an edge.
uint8_t GetSector(int plane, int column, int row) {
    if (plane < 0 || plane > 1 || column < 0 || column >= SECTOR_COLUMNS || row < 0 ||
        row >= SECTOR_ROWS)
        return 0;
    return gSector[plane][column][row];
}

void SetSector(int plane, int column, int row, int value) {
    if (plane < 0 || plane > 1 || column < 0 || column >= SECTOR_COLUMNS || row < 0 ||
        row >= SECTOR_ROWS)
        return;
    // Only the low byte is kept: 256 is stored as 0.
    gSector[plane][column][row] = static_cast<uint8_t>(value);
}

void ResetGeneratorState() {
    gOrchardLevel = gFieldLevel = gMudLevel = 0;
    gRiverTrees = gRiverMarsh = gRiverMud = gRiverRough = 0;
    gRoadCode = gTerModCode = 0;
    gLakeLevel = gMarshLevel = 0;
    gArid = gSavannah = 0;
    gUrbanisationRequest = 0;
    gSetupUrbanisation = -1;
    gWideRiverRequest = gBeachRequest = gSeasonRequest = 0;
    gRiverWidthRequest = gMapDamageRequest = -1;
    gNoFieldsRequest = gJungleFieldsRequest = gFrozenRiverRequest = 0;
    std::memset(&gMapGenRecord, 0, sizeof gMapGenRecord);
    gMapGenSavannah = 0;
    gGenUrbanisation = gGenStreamLevel = gGenTreeLevel = gGenHillDensity = gGenRoughLevel = 0;
    gGenPlainGridPending = gBuildingPlaceMode = 0;
    gJungleMap = gLargeTown = 0;
    gTownGroundType = 47;
    gGenPercent = 0;
    gBuiltUpMap = 0;
    gTownSectionsLaid = 0;
    std::memset(gSector, 0, sizeof gSector);
    std::memset(&gEditRequestCopy, 0, sizeof gEditRequestCopy);
    // Without this a stopped run would make the next one stop at its first check. The progress
    // hook itself survives the reset.
    gGenerationStopped = 0;
}
