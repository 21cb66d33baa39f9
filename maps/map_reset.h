// Putting the whole map back to plain ground, and repainting its border. The generator starts
// every map with ResetWholeMap and ends it with ResetMapBorder; the start-up, the main menu, the
// editors and the campaign drivers reset the map through these too.
#pragma once

// Hex i of the per-hex tables as plain ground of gGroundType (one tile draw): no features, smoke,
// height, cover, highlight, label or flags. The mine, wire and town planes are left alone.
void ResetHexGround(int i);
// Takes every map object but the units off the map and makes all 160 x 200 hexes plain ground of
// gGroundType at height 0 with no features, edges or map labels; then ResetMapBorder and a full
// redraw request.
void ResetWholeMap();
// ResetWholeMap, for the campaign drivers before a battle map is generated.
void ResetMapBeforeGeneration();
// Repaints the outer ring of the map with paved-ground tiles and no features while its gTerId
// copies the hex inside it, rebuilds the edges and leaves the ring without edge tiles.
void ResetMapBorder();
// After the map size changed: every map object standing beyond the map is taken off it (units
// wait for the next deployment) and every victory hex beyond it becomes none (222).
void TakeOffObjectsBeyondMap();
