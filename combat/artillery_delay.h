// The response delay of an artillery or air mission, in sixths of a turn: how long after the order
// the first volley arrives. The mission screens and the computer opponent store it in
// UnitRec.missionDelay; the new-turn reset counts it down by 6 and the bombardment phase fires
// what is below 6.
#pragma once

#include <cstdint>

// The delay for art firing a mission observed by spotter; repeat is 1 when the caller orders the
// mission again at the hex of the previous one. 0 for an index that is not an in-use unit.
int16_t GetArtilleryResponseDelay(int16_t art, int16_t spotter, int16_t repeat);
