// The unit-class sets that the artillery and air rules name: observers, strike aircraft by kind of
// flight, mortars and bombardment rocket launchers, and the air-landing classes. One predicate a
// set, so the phase, the flights and the mission lists never repeat a list of class numbers.
#pragma once

#include <cstdint>

#include "combat/combat_classes.h"
#include "gamedata/unit_classes.h"

// Level and COIN bombers: the bomb run.
inline bool IsBombRunClass(int c) {
    return c == 62 || c == 253;
}
constexpr int GUNSHIP_CLASS = 215;
constexpr int LIGHT_AIRCRAFT_CLASS = 50;
constexpr int GLIDER_CLASS = 47;
// Gliders, paratroop transports and transport aircraft: the table's CLASS_FLAG_AIR_LANDING.
inline bool IsAirLandingClass(int c) {
    return c >= 0 && c < UNIT_CLASS_COUNT &&
           UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_AIR_LANDING);
}
// Rocket launchers whose bombardment fires every rated volley (no extra mortar volley).
inline bool IsSalvoRocketClass(int c) {
    return InClassSet(c, {31, 43, 137, 151, 236});
}
