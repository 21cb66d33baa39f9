// The unit-class sets that the fire, damage and morale rules name: aircraft kinds, snipers,
// machine guns, rocket launchers and the like. Each set is one table row in combat_classes.cpp
// and one predicate here, so a rule asks by name and never repeats a list of class numbers.
#pragma once

#include <cstdint>
#include <initializer_list>

// The attack aircraft that fire from the air are the class table's strike aircraft
// (IsStrikeAircraftClass, gamedata/unit_classes.h).
// 44, 62, 214, 223, 253: the attack aircraft of the fire order's own checks and the bombing runs
// (no gunship).
bool IsStrikerClass(uint8_t c);
// Attack aircraft and gliders, light aircraft and transports.
bool IsFixedWingClass(uint8_t c);
// Fixed-wing classes whose morale never changes (the glider is always Ready instead).
bool IsMoraleFreeAircraftClass(uint8_t c);
// 44, 214, 223: may fire with no shots left and use the air range gate; fly the dive attack.
bool IsAirFirerClass(uint8_t c);
bool IsSniperClass(uint8_t c);
// Machine-gun teams and the grenade launcher: 4, 7, 144, 149, 176, 177, 193, 194, 254.
bool IsMachineGunClass(uint8_t c);
// The machine-gun teams alone (no grenade launcher): 4, 144, 149, 176, 177, 193, 194, 254, as the
// computer's fire choice and contact rule name them.
bool IsMachineGunTeamClass(uint8_t c);
bool IsRocketLauncherClass(uint8_t c); // 137, 151, 236
// Fighter-bombers, SEAD, gunship and COIN aircraft (44, 214, 215, 223; the table's
// CLASS_FLAG_STRIKE_AIRCRAFT): strafe with AP rounds, keep their mission while moving, and take
// no part in the computer's ground passes.
bool IsStrafingClass(uint8_t c);
bool IsMountedClass(uint8_t c);           // 3, 49, 187, 188: cavalry and motorcycles
bool IsMotorcycleClass(uint8_t c);        // 49, 187, 188: the table's CLASS_FLAG_MOTORCYCLE
bool IsAntiAircraftFirerClass(uint8_t c); // 8, 16, 22, 29, 30, 128, 181
bool IsInfantryAntiTankClass(uint8_t c);  // 2, 142, 146, 165, 244
// The teams the computer's fire choice sends against armour: the anti-tank, missile and SAM
// teams and the cavalry (2, 3, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213).
bool IsAntiTankTeamClass(uint8_t c);
// Mortars and the like, whose plunging fire finds no hull-down cover: 5, 38, 133, 152, 153,
// 200, 201, 202, 255.
bool IsMortarFirerClass(uint8_t c);
// The rocket artillery of the bombardment rules: 31, 43, 137, 151, 236, 245.
bool IsBombardRocketClass(uint8_t c);
// Forward observers 55, 57, 63, 204, 229, 243; those that may carry a laser designator are the
// class table's observers (all but 55, IsObserverClass).
bool IsForwardObserverClass(uint8_t c);
// Aircraft that bombardment effects never touch: 44, 47, 50, 60, 61, 62, 214, 223, 253.
bool IsBombardmentImmuneClass(uint8_t c);
// Large soft targets besides the vehicles: 0, 3, 49, 109, 150, 182, 187, 188.
bool IsLargeSoftClass(uint8_t c);
// The machine-gun teams and the fortifications (0, 4, 144, 149, 176, 177, 193, 194, 254): their
// fire counts as machine-gun fire in the hit chance and the burst radius.
bool IsMachineGunOrBunkerClass(uint8_t c);

// True when the class (or any small number) is one of the set: for the rules' one-off lists.
inline bool InClassSet(int c, std::initializer_list<int> set) {
    for (int v : set)
        if (v == c) return true;
    return false;
}
