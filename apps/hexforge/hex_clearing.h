// The map editor's clearing tools: the damage of a hex (its crater flag and the damage objects on
// it), a hex back to plain ground, the same over the selection zone, and the removal of all damage
// and all map objects but the units from the whole map.
#pragma once

#include <cstdint>

// The first map object a damage clearing takes off the map: the units and the first wreck records
// below it are never touched.
constexpr int DAMAGE_OBJECT_FIRST = 1201;
// Pictures of rubble: a hex loses its rough ground with such an object.
constexpr int16_t RUBBLE_SPRITE_FIRST = 1448, RUBBLE_SPRITE_LAST = 1464;

// Clears HEX_ROUGH of the hex when its flags are not 0 and the object shows a rubble picture.
void ClearRoughForObject(int16_t x, int16_t y, int16_t object);
// Clears the crater flag of the hex and takes the damage objects on it off the map; 1 when an
// object was removed. A hex off the map is left alone (0).
uint8_t ClearHexDamage(int16_t x, int16_t y);
// ClearHexDamage over every hex of columns x0..x1 and rows y0..y1 (clipped to the map), with one
// pass over the map objects; true when an object was removed.
bool ClearZoneDamage(int x0, int y0, int x1, int y1);
// The hex as plain ground of gGroundType: no features, cover, height, label or damage.
void ClearHexTerrain(int16_t x, int16_t y);
// The hex as plain ground, its damage left for the caller to clear (ClearZoneDamage).
void ResetHexToPlainGround(int16_t x, int16_t y);

// On a complete zone: ClearHexDamage on its hexes, then the building footprints.
void ClearSelectionDamage();
// On a complete zone: every hex plain ground at a random height 0..2 of level 0, with the
// damage objects on it taken off the map; labels and highlights stay.
void ClearSelectionTerrain();
// Every crater off the map and every map object from 1000 up taken off it (wrecks, flags,
// fortifications, markers, mines, effects); the units 0..999 stay. Progress on the message bar.
void RemoveAllMapDamage();
