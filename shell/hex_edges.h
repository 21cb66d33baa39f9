// Hex edge tiles: where two ground types meet, the higher-ranked one spills over the sides of the
// lower hex. Rebuilt for the whole map whenever ground types change (generation, loading,
// editing); the map drawing paints them between the terrain and river layers.
#pragma once

#include <cstdint>

// Sets of hex directions (bit d = direction d) that frame k of an edge shape file covers.
constexpr int EDGE_FRAME_COUNT = 31;
extern const uint8_t EDGE_FRAME_MASKS[EDGE_FRAME_COUNT];

// Rebuilds gEdge of every hex of the map from gTerId; the lower side of a step between levels
// becomes a slope (height level * 10 - 5 and HEX_SLOPE).
void BuildHexEdges();
// The same result as BuildHexEdges, working out again only the hexes that can come out otherwise
// than at the last build: those whose ground, hex record or edges changed since, and the
// neighbours of those whose ground changed. A whole build when the map's size changed.
void UpdateHexEdges();

// Paints the edge tiles of the view cells in 16 passes by the ground level of the hex, so higher
// ground is painted over lower.
void DrawEdgeLayer();
