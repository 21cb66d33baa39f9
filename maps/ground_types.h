// The built-in ground type table: every hex's base picture is a tile variant of one of these rows
// (gTerId holds the row id). Families group one ground type per height level 0..15; the edge
// drawing, the painters and the map reset read the table, nothing writes it.
#pragma once

#include <cstdint>

constexpr int GROUND_TYPE_COUNT = 550;
// Ground tiles use frames from this one on; a ground type with n variants owns n frames.
constexpr int GROUND_FRAME_FIRST = 31;

// The ground types the rules name.
constexpr int16_t GROUND_NONE = 0;
constexpr int16_t GROUND_SUMMER_BASE = 1;
constexpr int16_t GROUND_SWAMP = 10;
constexpr int16_t GROUND_STREAM_TILES = 11;
constexpr int16_t GROUND_ROAD_TILES = 16;
constexpr int16_t GROUND_WINTER_SWAMP = 30;
constexpr int16_t GROUND_OPEN_WATER = 40;
constexpr int16_t GROUND_SINGLE_BUILDING_TILES = 44;
constexpr int16_t GROUND_PAVED_TOWN = 47; // also the tiles of the map border
constexpr int16_t GROUND_SUMMER_HEDGEROW = 280;
constexpr int16_t GROUND_WINTER_HEDGEROW = 281;
constexpr int16_t GROUND_SUMMER_TRENCH = 282;
constexpr int16_t GROUND_DESERT_TRENCH = 283;
constexpr int16_t GROUND_WINTER_TRENCH = 284;
constexpr int16_t GROUND_JUNGLE_SWAMP = 333;
constexpr int16_t GROUND_THICK_ICE = 431;
constexpr int16_t GROUND_FROZEN_STREAM_TILES = 432;

// One row: seven signed 16-bit words in this order.
struct GroundTypeRec {
    int16_t edgeClass;    // class of the edge overlays; key edgeClass + level * 1000; negative
                          // draws no edges (alias edgeRank)
    int16_t unused2;      // read by no operation
    int16_t unused3;      // read by no operation; 0 in every row
    int16_t variantCount; // tile variants (0 for rows that only name a tile file)
    int16_t family;       // id of the family's level-0 member, -1 stand-alone (alias altId: the
                          // ground type the edges use between two hexes of the same level)
    int16_t level;        // height level 0..15 this member stands for
    int16_t tileFile;
};
static_assert(sizeof(GroundTypeRec) == 14);

extern const GroundTypeRec gGroundTypes[GROUND_TYPE_COUNT];

// The row of a ground type id; an id outside the table (a damaged map) reads as no ground.
inline const GroundTypeRec& GroundTypeRow(int groundType) {
    if (groundType < 0 || groundType >= GROUND_TYPE_COUNT) return gGroundTypes[GROUND_NONE];
    return gGroundTypes[groundType];
}
