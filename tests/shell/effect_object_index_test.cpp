// The effect-object index answers exactly what the plain search of the effect range answers, while
// objects are placed, moved, taken off the map and moved away from under it.
#include "shell/effect_object_index.h"

#include <gtest/gtest.h>

#include "shell/object_location.h"
#include "shell/random.h"
#include "tests/shell/map_fixture.h"

namespace {

struct Answer {
    int16_t slot;
    bool onHex;
};

Answer Indexed(int16_t x, int16_t y) {
    Answer a{};
    a.slot = FindEffectObjectSlot(x, y, &a.onHex);
    return a;
}

Answer Searched(int16_t x, int16_t y) {
    // A closed index answers from the search; reopening rebuilds it from the table.
    EndEffectObjectIndex();
    Answer a{};
    a.slot = FindEffectObjectSlot(x, y, &a.onHex);
    return a;
}

struct EffectObjectIndexTest : ::testing::Test {
    void SetUp() override {
        MakeTestMap(30, 30);
        for (int i = LOC_EFFECT_FIRST; i <= LOC_EFFECT_LAST; ++i) gLoc[i].x = gLoc[i].y = -1;
    }
    void TearDown() override { EndEffectObjectIndex(); }
};

TEST_F(EffectObjectIndexTest, AnswersLikeTheSearchThroughEveryKindOfMove) {
    // Two objects on one hex, the higher first; a gap of free slots below them.
    SetObjectLocation(LOC_EFFECT_FIRST + 9, 4, 4);
    SetObjectLocation(LOC_EFFECT_FIRST + 5, 4, 4);
    SetObjectLocation(LOC_EFFECT_FIRST + 0, 7, 7);
    struct Step {
        int16_t object, x, y; // the move made before the queries
    };
    const Step steps[] = {
        {-1, 0, 0},                     // nothing moved: queries only
        {LOC_EFFECT_FIRST + 1, 8, 8},   // the lowest free slot is taken
        {LOC_EFFECT_FIRST + 0, -1, -1}, // a slot below the lowest free one is freed
        {LOC_EFFECT_FIRST + 9, 2, 2},   // not the lowest of its hex: the index follows
        {LOC_EFFECT_FIRST + 5, 3, 3},   // the lowest of its hex leaves: the index gives up
        {LOC_EFFECT_FIRST + 2, 4, 4},
    };
    BeginEffectObjectIndex();
    for (const Step& s : steps) {
        if (s.object >= 0) SetObjectLocation(s.object, s.x, s.y);
        for (int16_t x = 0; x < 10; ++x) {
            for (int16_t y = 0; y < 10; ++y) {
                const Answer a = Indexed(x, y);
                const Answer b = Searched(x, y);
                BeginEffectObjectIndex();
                ASSERT_EQ(a.slot, b.slot) << "object " << s.object << " hex " << x << "," << y;
                ASSERT_EQ(a.onHex, b.onHex) << "object " << s.object << " hex " << x << "," << y;
            }
        }
    }
}

TEST_F(EffectObjectIndexTest, RandomMovesKeepTheAnswers) {
    SeedRandom(7);
    BeginEffectObjectIndex();
    for (int n = 0; n < 1000; ++n) {
        const int16_t object = static_cast<int16_t>(LOC_EFFECT_FIRST + RandomBelow(40));
        const bool off = RandomBelow(4) == 0;
        SetObjectLocation(object, off ? -1 : RandomBelow(6), off ? -1 : RandomBelow(6));
        const int16_t x = RandomBelow(6), y = RandomBelow(6);
        const Answer a = Indexed(x, y);
        const Answer b = Searched(x, y);
        BeginEffectObjectIndex();
        ASSERT_EQ(a.slot, b.slot) << "move " << n;
        ASSERT_EQ(a.onHex, b.onHex) << "move " << n;
    }
}

TEST_F(EffectObjectIndexTest, FullRangeHasNoFreeSlot) {
    for (int i = LOC_EFFECT_FIRST; i <= LOC_EFFECT_LAST; ++i) gLoc[i].x = gLoc[i].y = 1;
    BeginEffectObjectIndex();
    EXPECT_EQ(Indexed(5, 5).slot, -1);
    EXPECT_EQ(Indexed(1, 1).slot, LOC_EFFECT_FIRST);
    EXPECT_TRUE(Indexed(1, 1).onHex);
}

} // namespace
