// The unit-class sets of the fire rules (see combat_classes.h).
#include "combat/combat_classes.h"

#include <initializer_list>

#include "gamedata/unit_classes.h"

// Sorts unit class numbers into the groups the combat rules ask about, either by scanning a short
// literal list through InClassSet or by testing a class-table flag through UnitClassHas. The
// groups overlap, so one class can satisfy several predicates: 44 is striker, fixed-wing, air
// firer and bombardment-immune at once. No state is kept, and the order of numbers within a list
// has no effect.
bool IsStrikerClass(uint8_t c) {
    return InClassSet(c, {44, 62, 214, 223, 253});
}
bool IsFixedWingClass(uint8_t c) {
    return InClassSet(c, {44, 47, 50, 60, 61, 62, 214, 215, 223, 253});
}
// The fixed-wing list less 47. Nothing links the two lists, so a new aircraft class has to be
// entered in each one separately.
bool IsMoraleFreeAircraftClass(uint8_t c) {
    return InClassSet(c, {44, 50, 60, 61, 62, 214, 215, 223, 253});
}
bool IsAirFirerClass(uint8_t c) {
    return InClassSet(c, {44, 214, 223});
}
bool IsSniperClass(uint8_t c) {
    return InClassSet(c, {45, 143, 147, 164, 235, 242, 249});
}
bool IsMachineGunClass(uint8_t c) {
    return InClassSet(c, {4, 7, 144, 149, 176, 177, 193, 194, 254});
}
bool IsMachineGunTeamClass(uint8_t c) {
    return InClassSet(c, {4, 144, 149, 176, 177, 193, 194, 254});
}
bool IsRocketLauncherClass(uint8_t c) {
    return InClassSet(c, {137, 151, 236});
}
bool IsStrafingClass(uint8_t c) {
    return UnitClassHas(c, CLASS_FLAG_STRIKE_AIRCRAFT);
}
bool IsMountedClass(uint8_t c) {
    return InClassSet(c, {3, 49, 187, 188});
}
bool IsMotorcycleClass(uint8_t c) {
    return UnitClassHas(c, CLASS_FLAG_MOTORCYCLE);
}
bool IsAntiAircraftFirerClass(uint8_t c) {
    return InClassSet(c, {8, 16, 22, 29, 30, 128, 181});
}
bool IsInfantryAntiTankClass(uint8_t c) {
    return InClassSet(c, {2, 142, 146, 165, 244});
}
bool IsAntiTankTeamClass(uint8_t c) {
    return InClassSet(c, {2, 3, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213});
}
bool IsMortarFirerClass(uint8_t c) {
    return InClassSet(c, {5, 38, 133, 152, 153, 200, 201, 202, 255});
}
bool IsLargeSoftClass(uint8_t c) {
    return InClassSet(c, {49, 187, 188, 150, 182, 109, 0, 3});
}
bool IsMachineGunOrBunkerClass(uint8_t c) {
    return InClassSet(c, {0, 4, 144, 149, 176, 177, 193, 194, 254});
}
bool IsBombardRocketClass(uint8_t c) {
    return InClassSet(c, {31, 43, 137, 151, 236, 245});
}
bool IsForwardObserverClass(uint8_t c) {
    return InClassSet(c, {55, 57, 63, 204, 229, 243});
}
// The fixed-wing list less 215, the same exception that ApplyExplosionBlast makes for airborne
// aircraft.
bool IsBombardmentImmuneClass(uint8_t c) {
    return InClassSet(c, {44, 47, 50, 60, 61, 62, 214, 223, 253});
}
