// The draws the game's random source will give next, read ahead without using them up, so that a
// seeded case can say which outcome each draw of a rule must lead to.
#pragma once

#include <cstdint>

#include "shell/random.h"

class NextDraws {
public:
    NextDraws() : state_(gRandomState) {}
    // What the next RandomBelow(n) of the rule will give (each call reads one draw further).
    int Below(int n) {
        const uint64_t saved = gRandomState;
        gRandomState = state_;
        const int r = RandomBelow(static_cast<int16_t>(n));
        state_ = gRandomState;
        gRandomState = saved;
        return r;
    }

private:
    uint64_t state_;
};
