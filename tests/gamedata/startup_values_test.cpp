// Start-up values that do not need a game folder: the map size taken from the preferences, the
// house-type lock, and the password predicates over gEmail.
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/house_type_lock.h"
#include "gamedata/map_size.h"
#include "gamedata/preferences.h"

namespace {

// Sets globals directly, calls one function and reads the globals or predicates back, so no game
// folder is needed. The map size accepts widths from 20 to 160 and heights from 20 to 200, and the
// cases stand on both sides of these limits: 19 falls back to the largest size, while 20 is kept.
TEST(MapSizeFromPreferences, OutOfRangeGivesTheLargestMap) {
    const struct {
        int width, height, maxX, maxY;
    } cases[] = {{10, 19, 160, 200},   {300, 201, 160, 200}, {20, 20, 20, 20},
                 {160, 200, 160, 200}, {19, 0, 160, 200},    {161, -1, 160, 200},
                 {100, 120, 100, 120}};
    for (auto c : cases) {
        gPref[PREF_MAP_WIDTH] = static_cast<int16_t>(c.width);
        gPref[PREF_MAP_HEIGHT] = static_cast<int16_t>(c.height);
        SetMapSizeFromPreferences();
        EXPECT_EQ(gMaxX, c.maxX) << c.width;
        EXPECT_EQ(gMaxY, c.maxY) << c.height;
    }
}

TEST(HouseTypeLock, LocksOnlyAHouseThepainterDrew) {
    gLastHouseType = -1;
    gLockedHouseType = -1;
    // With no house type drawn yet, -1 must not be taken over as a lock.
    LockHouseType();
    EXPECT_EQ(gLockedHouseType, -1);
    gLastHouseType = 4;
    LockHouseType();
    EXPECT_EQ(gLockedHouseType, 4);
    gLastHouseType = -1;
    LockHouseType();
    EXPECT_EQ(gLockedHouseType, 4); // a later "none" keeps the lock
}

TEST(PasswordPredicates, FirstByteOfEitherSide) {
    const struct {
        char first0, first1;
        bool side0, side1, inProgress;
    } cases[] = {{0, 0, false, false, false},
                 {'x', 0, true, false, true},
                 {0, 'y', false, true, true},
                 {'x', 'y', true, true, true}};
    for (auto c : cases) {
        // Filling every byte first proves that an empty password is recognised by its first byte
        // alone, even with text behind it.
        std::memset(gEmail.password, 'z', sizeof gEmail.password); // later bytes do not count
        gEmail.password[0][0] = c.first0;
        gEmail.password[1][0] = c.first1;
        EXPECT_EQ(SideHasPassword(0), c.side0);
        EXPECT_EQ(SideHasPassword(1), c.side1);
        EXPECT_EQ(IsPbemGameInProgress(), c.inProgress);
    }
    // Only sides 0 and 1 exist. Other numbers answer false.
    EXPECT_FALSE(SideHasPassword(2));
    EXPECT_FALSE(SideHasPassword(-1));
    // gEmail is global, so the passwords are cleared for whatever test runs next.
    std::memset(gEmail.password, 0, sizeof gEmail.password);
}

} // namespace
