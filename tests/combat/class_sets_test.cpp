// The class sets the fire rules and the computer's rules ask by name, each held to the list the
// rules give, whether the set is a list of its own or a flag of the class table: a change of the
// table that moves a class in or out of a rule's set shows here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ai/computer_transports.h"
#include "combat/artillery_classes.h"
#include "combat/combat_classes.h"
#include "frontend/purchase_class_sets.h"
#include "gamedata/unit_classes.h"

namespace {

struct ClassSetCase {
    const char* name;
    bool (*has)(int unitClass);
    std::set<int> classes;
};

std::set<int> Members(bool (*has)(int)) {
    std::set<int> out;
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c)
        if (has(c)) out.insert(c);
    return out;
}

template <bool (*F)(uint8_t)> bool ByByte(int c) {
    return F(static_cast<uint8_t>(c));
}

} // namespace

TEST(ClassSets, EachSetHoldsTheClassesItsRulesName) {
    const ClassSetCase cases[] = {
        {"strike aircraft (the table)",
         ByByte<IsStrikeAircraftClass>,
         {44, 62, 214, 215, 223, 253}},
        {"strafing aircraft, left out of the computer's passes",
         ByByte<IsStrafingClass>,
         {44, 214, 215, 223}},
        {"air firers, the dive attack", ByByte<IsAirFirerClass>, {44, 214, 223}},
        {"strikers and bombing runs", ByByte<IsStrikerClass>, {44, 62, 214, 223, 253}},
        {"observers (the table), the laser observers",
         ByByte<IsObserverClass>,
         {57, 63, 204, 229, 243}},
        {"forward observers", ByByte<IsForwardObserverClass>, {55, 57, 63, 204, 229, 243}},
        {"machine-gun teams",
         ByByte<IsMachineGunTeamClass>,
         {4, 144, 149, 176, 177, 193, 194, 254}},
        {"machine guns and the grenade launcher",
         ByByte<IsMachineGunClass>,
         {4, 7, 144, 149, 176, 177, 193, 194, 254}},
        {"machine-gun teams and bunkers",
         ByByte<IsMachineGunOrBunkerClass>,
         {0, 4, 144, 149, 176, 177, 193, 194, 254}},
        {"anti-tank teams of the direct-fire choice",
         ByByte<IsAntiTankTeamClass>,
         {2, 3, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213}},
        {"motorcycles (the table)", ByByte<IsMotorcycleClass>, {49, 187, 188}},
        {"air-landing aircraft (the table)", IsAirLandingClass, {47, 60, 61}},
        {"flying classes of the purchase (the table)",
         ByByte<IsAircraftOrHeloClass>,
         {44, 47, 50, 53, 60, 61, 62, 203, 204, 205, 214, 215, 221, 222, 223, 253}},
        {"carriers that take infantry aboard",
         IsCarrierClass,
         {23,  24,  25,  26,  27,  28,  32,  33,  34,  41,  42,  47,  53,
          60,  61,  120, 121, 122, 123, 124, 125, 126, 127, 136, 138, 167,
          183, 204, 205, 217, 219, 220, 237, 238, 239, 245, 251}},
    };
    for (const ClassSetCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Members(c.has), c.classes);
    }
}
