// The kit's per-class tables agree with the game's class table: the aircraft and helicopter art
// goes to exactly the air and helicopter classes, and the default sizes name real vehicle classes.
#include <gtest/gtest.h>

#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "tools/datakit/kit_classes.h"

namespace {

TEST(KitClasses, TheArtAndSizesFollowTheClassTable) {
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c) {
        SCOPED_TRACE(c);
        const uint8_t unitClass = static_cast<uint8_t>(c);
        const ArtKind kind = KitClassArtKind(unitClass);
        const bool rotor = kind == ART_HELICOPTER || kind == ART_ATTACK_HELICOPTER;
        const bool wings = kind == ART_JET || kind == ART_BOMBER || kind == ART_TRANSPORT_PLANE ||
                           kind == ART_LIGHT_PLANE;
        EXPECT_EQ(rotor, IsHelicopterClass(unitClass));
        EXPECT_EQ(rotor || wings, IsAirClass(unitClass));
        // Foot classes take their size from their men, so a size given one would never be read.
        const int size = KitClassDefaultSize(unitClass);
        if (size == 0) continue;
        EXPECT_LE(size, 6);
        EXPECT_NE(gUnitClassMoveType[c], MOVE_FOOT);
        EXPECT_NE(gUnitClassCategory[c], UNIT_CATEGORY_NONE);
    }
}

} // namespace
