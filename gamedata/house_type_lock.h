// The map painter's house-type lock: the editor can fix the house type the painter drew last so
// that every later house is drawn with it.
#pragma once

#include <cstdint>

extern int16_t gLastHouseType;   // the house type the painter drew last, -1 none
extern int16_t gLockedHouseType; // the type it uses for every house, -1 none

// Map-editor command: gLockedHouseType := gLastHouseType when the painter has drawn a house.
void LockHouseType();
