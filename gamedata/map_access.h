// Bounds-checked access to the hex record and the per-hex planes. Every map access goes through
// these: a read off the map sees the nearest border hex, a write off the map is skipped, so no
// rule can reach outside a table whatever coordinates it computes.
#pragma once

#include "gamedata/game_state.h"

// The map size as the tables can hold it (a damaged gMaxX/gMaxY never widens the reach).
inline int MapWidth() {
    return gMaxX < 1 ? 1 : (gMaxX > MAP_MAX_X ? MAP_MAX_X : gMaxX);
}
inline int MapHeight() {
    return gMaxY < 1 ? 1 : (gMaxY > MAP_MAX_Y ? MAP_MAX_Y : gMaxY);
}

inline bool HexOnMap(int x, int y) {
    return x >= 0 && y >= 0 && x < MapWidth() && y < MapHeight();
}

// The whole 160 x 200 grid, whatever the map size (the whole-map reset writes all of it).
inline bool HexInTable(int x, int y) {
    return x >= 0 && y >= 0 && x < MAP_MAX_X && y < MAP_MAX_Y;
}

// Index of (x, y) in every per-hex table; only for coordinates that passed HexOnMap or HexInTable.
inline int HexIndex(int x, int y) {
    return x * MAP_COLUMN_STRIDE + y;
}

// Index of the hex nearest to (x, y) on the map: (x, y) itself when it is on the map.
inline int BorderHexIndex(int x, int y) {
    const int w = MapWidth(), h = MapHeight();
    x = x < 0 ? 0 : (x >= w ? w - 1 : x);
    y = y < 0 ? 0 : (y >= h ? h - 1 : y);
    return HexIndex(x, y);
}

// Where an off-map HexAt or EdgeAt puts its copy of the border record; what a caller writes there
// is dropped at the next off-map access.
inline HexRec gOffMapHex;
inline EdgeRec gOffMapEdge;

// The hex record at (x, y); off the map, a copy of the nearest border hex.
inline HexRec* HexAt(int x, int y) {
    if (HexOnMap(x, y)) return &gBlock[HexIndex(x, y)];
    gOffMapHex = gBlock[BorderHexIndex(x, y)];
    return &gOffMapHex;
}

inline EdgeRec* EdgeAt(int x, int y) {
    if (HexOnMap(x, y)) return &gEdge[HexIndex(x, y)];
    gOffMapEdge = gEdge[BorderHexIndex(x, y)];
    return &gOffMapEdge;
}

// Reads and writes of a per-hex plane (gTerrain, gRiver, gRoad, gPaved, gField, gSmoke, gTerId,
// gMine, gDragon, gWire, gMineDetect): GetHexPlane(gRoad, x, y), SetHexPlane(gWire, x, y, 1).
template <class T> inline T GetHexPlane(const T (&plane)[MAP_HEX_COUNT], int x, int y) {
    return plane[BorderHexIndex(x, y)];
}

template <class T, class V>
inline void SetHexPlane(T (&plane)[MAP_HEX_COUNT], int x, int y, V value) {
    if (HexOnMap(x, y)) plane[HexIndex(x, y)] = static_cast<T>(value);
}

// Index checks for the other tables (indices read from files or from other records).
inline bool UnitIndexValid(int u) {
    return u >= 0 && u < MAX_UNITS;
}
inline bool FormationIndexValid(int f) {
    return f >= 0 && f < MAX_FORMATIONS;
}
inline bool MapObjectIndexValid(int i) {
    return i >= 0 && i < MAX_MAP_OBJECTS;
}
