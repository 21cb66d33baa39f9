// The checks a game read from a file passes before it replaces the game in memory: every index
// the game follows without a test of its own (units, formations, leaders, type caches, weapons,
// load links, map labels and edge counts), the map size and coordinates, per-side counts,
// terminated strings and the recorder channels. The reader (save_load.cpp) stages the blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gamedata/records.h"
#include "gamedata/unit_rec.h"

constexpr int SAVE_MAX_BLOCK_ID = 64;

// The blocks of a file, read and unpacked but not yet applied: null where the file has none.
struct StagedGameRec {
    const uint8_t* bytes[SAVE_MAX_BLOCK_ID + 1];
    int32_t size[SAVE_MAX_BLOCK_ID + 1];
};

// The bytes of a table as they would be after the load: the staged block, else the table now.
const uint8_t* StagedOrLive(const StagedGameRec& staged, int id);

// True when the staged game may replace the current one; otherwise fault says what is wrong.
bool CheckStagedGame(const StagedGameRec& staged, int kind, char* fault, size_t faultSize);

// After a load: each home-edge byte 0 or 1 (non-zero is the right edge), and the two sides on
// different edges (equal bytes: side 1 takes the edge side 0 does not).
void NormaliseHomeEdges();

// The checks of single records, as a loaded game's records pass them, for streams of records that
// come from a file (the battle recorder's). A unit is checked within its table, whose load chains
// it must end in; records not in use always pass.
bool IsUnitRecordValid(const UnitRec* units, int unit);
bool IsLeaderRecordValid(const LeaderRec& leader);
// Off the map (-1 in a coordinate) or on a map of maxX x maxY hexes.
bool IsObjectPlaceValid(const MapObjectRec& object, int32_t maxX, int32_t maxY);

// WriteSaveFile after the load checks passed over the tables about to be written; a state the
// loader would refuse writes nothing and leaves gSaveFault naming the file and the fault.
int WriteCheckedSaveFile(int kind, int slot, int second, const int32_t* list);
