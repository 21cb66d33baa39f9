// The rules by which a ground type becomes a hex's base tile and by which a family yields its
// member for a height level, and the map's current base ground. Every painter, the map reset and
// the editors draw ground this way.
#pragma once

#include <cstdint>

// The current base ground type of the map: the level-0 member of the family plain ground is drawn
// from. The generator sets it from season, climate, month and region; the start-up sets 1.
extern int16_t gGroundType;

// A tile of ground type g: RandomBelow(variants) + tileFile * 250 + 31 (one draw, none for a
// type without variants). An id outside the table counts as no ground.
uint16_t GroundTypeTile(int16_t groundType);
// Writes ground g on the hex: a tile of it in gTerrain and g in gTerId (skipped off the map).
void SetHexGround(int16_t x, int16_t y, int16_t groundType);
// True for the wet ground types (swamps, streams, thick ice, open water at level 0): a road,
// paved road, railway or tramline laid on one of them becomes a bridge.
bool IsWetGroundType(int16_t groundType);
// The member of family f for height level L (clamped to 0..15); f itself for a ground type that
// has no member at that level.
int16_t GroundFamilyMember(int16_t family, int16_t level);
