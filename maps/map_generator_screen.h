// The MAP GENERATOR screen: the 22 generator variables of the current location in a column beside
// the map view, each changed by clicking its value and typing a number, and a Generate button that
// makes a new map from them as often as asked. MAP EDIT and the purchase map view open it.
#pragma once

#include <cstdint>

// The screen's values that live only while it runs: the eight levels GenerateRandomMap takes, and
// arid and savannah (copied into gArid and gSavannah before a generation and on leaving).
struct MapGeneratorValuesRec {
    int16_t urbanisation, hillDensity, maxHillHeight, hillBaseSize, streams, treeLevel, grassLevel,
        roughLevel;
    uint8_t arid, savannah;
};

// Command ids of the screen.
constexpr int16_t MAP_GEN_ZOOM_IN = 2, MAP_GEN_ZOOM_OUT = 3, MAP_GEN_HELP = 4, MAP_GEN_QUIT = 5,
                  MAP_GEN_SAVE = 6, MAP_GEN_GENERATE = 7, MAP_GEN_FIRST_ROW = 8,
                  MAP_GEN_LAST_ROW = 29, MAP_GEN_ROW_ARID = 27, MAP_GEN_ROW_SAVANNAH = 28,
                  MAP_GEN_ROW_SEASON = 29;

// Runs the screen until "q" or Esc. title: the menu's title, null for "MAP GENERATOR".
void RunMapGeneratorScreen(const char* title = nullptr);

// A typed number for row id as the row takes it (the row's limits applied) into the values and
// the generator's globals; the season row's rule too (jungle asked for summer by the caller:
// jungle 1 or anything else). Returns false for an id that is no row.
bool StoreMapGeneratorRow(MapGeneratorValuesRec* v, int16_t id, int16_t typed, int16_t jungle);
