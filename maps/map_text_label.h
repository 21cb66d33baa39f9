// Map text labels: the 99 label slots of gMapText and the label typed for a hex when terrain code
// 54 is painted there (the map edit screen's "Add Descriptive Text").
#pragma once

#include <cstdint>

// The first slot 1..99 of gMapText whose text is empty; -1 when all are in use.
int16_t FindFreeMapTextSlot();
// Asks "Text> " on the message bar and gives the hex the line typed as its label (the slot it had,
// else a free one); an empty line takes the label off. Nothing changes when every slot is in use,
// for a hex off the map, or when the line is left with Esc.
void TypeMapTextLabel(int16_t x, int16_t y);
