// Towns of the map generator: square sections of city grid (paved streets every ten hexes with
// stone bridges over water, multi-hex buildings between them, paved ground around), a town laid
// along a road, and clusters of single buildings along the roads. PlaceCityGrid and
// PaintBuildingHex are also the map editor's.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

// 1 on every hex of a placed city grid square; cleared by the map reset.
extern uint8_t gTownMask[MAP_HEX_COUNT];

// Street codes (frames code - 936 of the road tile file) in gPaved.
constexpr int16_t STREET_CROSSING = 1012;
constexpr int16_t STREET_COLUMN_EVEN = 1006;
constexpr int16_t STREET_COLUMN_ODD = 1007;
constexpr int16_t STREET_ROW = 988;
constexpr int16_t STREET_ROW_BRIDGE = 1026;
constexpr int16_t STREET_COLUMN_BRIDGE_EVEN = 1030;
constexpr int16_t STREET_COLUMN_BRIDGE_ODD = 1031;

// The multi-hex building patterns: 3 rows of 4 cells each, and the pattern's kind.
constexpr int BUILDING_PATTERN_COUNT = 56;
struct BuildingPatternRec {
    uint8_t kind;
    uint8_t cell[3][4];
};
extern const BuildingPatternRec BUILDING_PATTERNS[BUILDING_PATTERN_COUNT];

void PlaceTowns(int16_t count);
void PlaceTownOnRoad();
void ScatterBuildings(int16_t count);
// A section of half size r (1..99) around (x, y).
void PlaceCityGrid(int16_t x, int16_t y, int16_t r);
// Kind 0..6 a multi-hex building of that kind, 7 and above a single building (8: frames 0..29,
// 9: frames 30..99); nothing when the hex does not fit.
void PaintBuildingHex(int16_t x, int16_t y, int16_t kind);
void PaveHex(int16_t x, int16_t y);
bool IsSquareFreeOfWater(int16_t x, int16_t y, int16_t r);
bool IsRoughGroundType(int16_t x, int16_t y);
bool IsFieldGroundType(int16_t x, int16_t y);
