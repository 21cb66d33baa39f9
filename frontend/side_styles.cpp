// The side styles of the battle's two nations (see side_styles.h).
#include "frontend/side_styles.h"

#include "gamedata/game_state.h"

// clang-format off
const uint8_t gNationStyle[100] = {
    0, 2, 1, 2, 1, 3, 1, 1, 4, 2, // 0..9
    2, 2, 1, 1, 2, 1, 0, 4, 1, 4, // 10..19
    1, 1, 2, 4, 1, 4, 2, 1, 1, 1, // 20..29
    1, 4, 1, 0, 0, 0, 1, 2, 1, 1, // 30..39
    3, 1, 1, 2, 0, 0, 1, 2, 1, 2, // 40..49
    0, 1, 1, 0, 2, 0, 4, 2, 1, 4, // 50..59
    0, 0, 0, 1, 3, 0, 1, 2, 1, 2, // 60..69
    0, 1, 0, 1, 4, 0, 1, 2, 3, 0, // 70..79
    3, 4, 2, 0, 1, 0, 0, 4, 1, 4, // 80..89
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 90..99
};
// clang-format on

namespace {

// A nation number outside 0..99 takes style 0, so the table is never read past its ends.
uint8_t StyleOf(int nation) {
    return nation >= 0 && nation < 100 ? gNationStyle[nation] : 0;
}

} // namespace

void DeriveSideStyles() {
    uint8_t s0 = StyleOf(gScenario.nation[0]);
    uint8_t s1 = StyleOf(gScenario.nation[1]);
    // Only side 1 gives way on a tie: styles 2 and 2 become 2 and 3, while 3 and 3 become 3 and 4.
    if (s0 == s1) s1 = s0 == SIDE_STYLE_DESERT ? 4 : SIDE_STYLE_DESERT;
    constexpr uint8_t kDesertSeason = 0;
    // The styles differ by now, so at most one of these two tests fires. Nations of styles 1 and 1
    // already hold 1 and 3, and stay so even in season 0.
    if (s0 == 1 && s1 != SIDE_STYLE_DESERT && gSeason == kDesertSeason) s0 = SIDE_STYLE_DESERT;
    if (s1 == 1 && s0 != SIDE_STYLE_DESERT && gSeason == kDesertSeason) s1 = SIDE_STYLE_DESERT;
    gMapFlags[MAPFLAG_SIDE_STYLE_0] = s0;
    gMapFlags[MAPFLAG_SIDE_STYLE_1] = s1;
}
