// The unit-class sets that the artillery and air rules name: observers, strike aircraft by kind of
// flight, mortars and bombardment rocket launchers, and the air-landing classes. One predicate a
// set, so the phase, the flights and the mission lists never repeat a list of class numbers.
#pragma once

#include <cstdint>

#include "combat/combat_classes.h"

// 55, 57, 63, 204, 229, 243: forward observers (HQ, FO vehicle, FO, light helicopter, para and
// marine FO), whose missions answer faster.
inline bool IsForwardObserverClass(int c) {
    return InClassSet(c, {55, 57, 63, 204, 229, 243});
}
// The observers that may carry a laser designator (ew 15).
inline bool IsLaserObserverClass(int c) {
    return InClassSet(c, {57, 63, 204, 229, 243});
}
// Fighter-bombers, SEAD aircraft and COIN fighters: the dive attack.
inline bool IsDiveAttackClass(int c) {
    return InClassSet(c, {44, 214, 223});
}
// Level and COIN bombers: the bomb run.
inline bool IsBombRunClass(int c) {
    return c == 62 || c == 253;
}
constexpr int GUNSHIP_CLASS = 215;
constexpr int LIGHT_AIRCRAFT_CLASS = 50;
constexpr int GLIDER_CLASS = 47;
// Gliders, paratroop transports and transport aircraft.
inline bool IsAirLandingClass(int c) {
    return c == 47 || c == 60 || c == 61;
}
// Rocket launchers whose bombardment fires every rated volley (no extra mortar volley).
inline bool IsSalvoRocketClass(int c) {
    return InClassSet(c, {31, 43, 137, 151, 236});
}
// The rocket launchers of the firing sound.
inline bool IsBombardRocketClass(int c) {
    return InClassSet(c, {31, 43, 137, 151, 236, 245});
}
