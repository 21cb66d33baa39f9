// The purchase's class sets (see purchase_class_sets.h): one list a set, looked up through a
// 256-bit mask per set built at compile time.
#include "frontend/purchase_class_sets.h"

#include <array>
#include <initializer_list>

#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"

namespace {

using ClassMask = std::array<bool, 256>;

constexpr ClassMask MakeMask(std::initializer_list<int> classes) {
    ClassMask mask{};
    for (int c : classes) mask[c] = true;
    return mask;
}

// clang-format off
constexpr ClassMask kArtillery = MakeMask({5, 9, 10, 21, 31, 38, 43, 56, 130, 133, 137, 139, 151, 152, 153, 154, 155, 156, 184, 196, 200, 201, 202, 210, 211, 236, 245, 252, 255});
constexpr ClassMask kAirStrike = MakeMask({44, 50, 62, 203, 214, 215, 221, 222, 223, 253});
constexpr ClassMask kOffMapSupport = MakeMask({10, 31, 44, 50, 155, 156, 210, 211, 214, 215, 223});
constexpr ClassMask kBeachOffMapArtillery = MakeMask({10, 155, 156, 210, 211});
constexpr ClassMask kNeverChosen = MakeMask({42, 216});
constexpr ClassMask kArtilleryLeader = MakeMask({21, 38, 43, 46, 50, 57, 63, 130, 204, 229, 243});
constexpr ClassMask kSeniorLeader = MakeMask({43, 46, 50, 57, 63, 204, 229, 243});
constexpr ClassMask kNeverCore = MakeMask({0, 41, 42, 43, 44, 46, 47, 50, 60, 61, 62, 214, 215, 223, 253});
// clang-format on

} // namespace

bool IsArtilleryClass(uint8_t c) {
    return kArtillery[c];
}
// The flying classes are the class table's: movement type air.
bool IsAircraftOrHeloClass(uint8_t c) {
    return IsAirClass(c);
}
bool IsAirStrikeClass(uint8_t c) {
    return kAirStrike[c];
}
bool IsOffMapSupportClass(uint8_t c) {
    return kOffMapSupport[c];
}
bool IsBeachOffMapArtilleryClass(uint8_t c) {
    return kBeachOffMapArtillery[c];
}
bool IsNeverChosenClass(uint8_t c) {
    return kNeverChosen[c];
}
bool IsArtilleryLeaderClass(uint8_t c) {
    return kArtilleryLeader[c];
}
bool IsSeniorLeaderClass(uint8_t c) {
    return kSeniorLeader[c];
}
bool IsNeverCoreClass(uint8_t c) {
    return kNeverCore[c];
}

bool IsArtilleryUnit(int16_t unit) {
    return unit >= 0 && unit < MAX_UNITS && IsArtilleryClass(gUnit[unit].unitClass);
}
