// A copy of everything a map file holds and of the map objects: the five tile layers, the hex
// records, smoke, edges, ground types, size, the beach and wide-river flags and the map labels.
// The map generator screen puts the map back from one when a generation is stopped; the editors'
// undo states are the same record.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

struct MapSnapshotRec {
    HexRec block[MAP_HEX_COUNT];
    uint16_t terrain[MAP_HEX_COUNT], river[MAP_HEX_COUNT], road[MAP_HEX_COUNT],
        paved[MAP_HEX_COUNT], field[MAP_HEX_COUNT];
    int16_t smoke[MAP_HEX_COUNT];
    int16_t terId[MAP_HEX_COUNT];
    EdgeRec edge[MAP_HEX_COUNT];
    char mapText[MAP_TEXT_LABELS][MAP_TEXT_LENGTH];
    MapObjectRec loc[MAX_MAP_OBJECTS];
    int32_t maxX, maxY;
    uint8_t beach, wideRiver;
};

void TakeMapSnapshot(MapSnapshotRec* snapshot);
// The map as the snapshot holds it, with a full redraw asked for.
void RestoreMapSnapshot(const MapSnapshotRec& snapshot);
