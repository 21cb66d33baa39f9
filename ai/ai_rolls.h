// The short forms the computer player's rules are written in: rolls of the one random source,
// truncation of map fractions toward zero, and membership of a class in a list.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "shell/fractions.h"
#include "shell/random.h"

namespace ai_rolls {

// 0 .. n - 1.
inline int R(int n) {
    return RandomBelow(static_cast<int16_t>(n));
}
// 1 .. n.
inline int R1(int n) {
    return RandomOneToN(static_cast<int16_t>(n));
}
// A sum with a fraction product in it (ExtendedFraction, fractions.h), truncated as a whole.
inline int T(long double v) {
    return static_cast<int>(v);
}
inline bool Is(int c, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

} // namespace ai_rolls
