// The op-fire filter screen: edits a working copy of a unit's filter (overwatch hex and circle,
// target kinds and ranges, armour limits, the anti-aircraft hold), loads and saves the three
// standard filters, and applies the copy to the unit or its platoon.
#pragma once

#include <cstdint>

struct OpFireFilterRec;

// Op-fire screen commands, by the keys that give them.
constexpr int16_t OPFIRE_PLATOON = 8, OPFIRE_RADIUS = 9, OPFIRE_CIRCLE_AFV = 10,
                  OPFIRE_CIRCLE_SOFT = 11, OPFIRE_CIRCLE_INF = 12, OPFIRE_ARMOUR_MIN = 13,
                  OPFIRE_ARMOUR_MAX = 14, OPFIRE_AFV_RANGE = 15, OPFIRE_INF_RANGE = 16,
                  OPFIRE_CIRCLE_ATG = 17, OPFIRE_CLEAR = 18, OPFIRE_APPLY = 19,
                  OPFIRE_SOFT_RANGE = 20, OPFIRE_ATG_RANGE = 21, OPFIRE_LOAD_1 = 22,
                  OPFIRE_SAVE_1 = 26, OPFIRE_AAA = 32;

// Gives the working copy the unit's filter with active set and stores it in every in-use unit of
// the unit's side and formation; returns how many units received it.
int16_t ApplyOpFireFilterToPlatoon(int16_t unit, OpFireFilterRec* work);
// The screen; returns true.
bool RunOpFireFilterScreen(int16_t unit);
