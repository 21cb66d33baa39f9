// The short notation the location rules and pickers are written in: a fresh draw below n (B) or
// from 1 to n (O), a name, an urbanisation request. Only the battle location files include it.
#pragma once

#include <cstdint>

#include "frontend/battle_location.h"
#include "shell/random.h"

namespace location_notation {

inline int B(int n) {
    return RandomBelow(static_cast<int16_t>(n));
}
inline int O(int n) {
    return RandomOneToN(static_cast<int16_t>(n));
}
inline void Name(const char* name) {
    SetPendingLocationName(name);
}
inline void Urb(int n) {
    gUrbanisationRequest = static_cast<int16_t>(n);
}

} // namespace location_notation
