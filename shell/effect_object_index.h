// A per-hex index of the effect objects (smoke, fire, craters, rubble: gLoc 6221..31999) for the
// passes that mark thousands of hexes in a row, such as the map generator's damage. Without it
// every mark searches the whole effect range for an object on its hex or a free one.
//
// The index lives only between BeginEffectObjectIndex and EndEffectObjectIndex. SetObjectLocation
// keeps it up to date; a move it cannot follow cheaply (the lowest effect object of a hex leaving
// it) switches the index off, and the answers come from the plain search again. The answers are the
// same either way.
#pragma once

#include <cstdint>

void BeginEffectObjectIndex();
void EndEffectObjectIndex();
// The lowest effect object standing on (x, y), else the lowest free one (off the map), else -1.
// *onHex tells which of the two it is.
int16_t FindEffectObjectSlot(int16_t x, int16_t y, bool* onHex);
// Called by SetObjectLocation before object n moves from (oldX, oldY) to (x, y).
void NoteEffectObjectMove(int16_t object, int16_t oldX, int16_t oldY, int16_t x, int16_t y);
