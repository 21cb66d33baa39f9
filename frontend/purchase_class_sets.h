// The sets of unit classes the purchase asks about: artillery for the artillery share, flying,
// air-strike and off-map support classes for the template tests and the air-strike count, and the
// classes whose leaders and campaign standing differ. Program data; see the .cpp's table.
#pragma once

#include <cstdint>

bool IsArtilleryClass(uint8_t unitClass);
bool IsAircraftOrHeloClass(uint8_t unitClass);
bool IsAirStrikeClass(uint8_t unitClass);
bool IsOffMapSupportClass(uint8_t unitClass);
// Off-map artillery that only a beach-landing attacker may have with its landing weapons.
bool IsBeachOffMapArtilleryClass(uint8_t unitClass);
// Classes a template never gets (the assault boat and the error class).
bool IsNeverChosenClass(uint8_t unitClass);
// Classes whose leader is made as a gunner's, whatever the category.
bool IsArtilleryLeaderClass(uint8_t unitClass);
// Classes whose leader starts at rank 4 (air-moving classes and category 7 besides).
bool IsSeniorLeaderClass(uint8_t unitClass);
// Classes never kept as a campaign's core units.
bool IsNeverCoreClass(uint8_t unitClass);
// A unit of the artillery set.
bool IsArtilleryUnit(int16_t unit);
