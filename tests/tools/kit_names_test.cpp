// Leader and rank name files as the start-up reads them: ranks keep 8 characters from 32..122,
// leader names 15 characters, 100 a nation.
#include <set>

#include "tests/tools/kit_fixture.h"

// Reads the rank and leader files as one name a line and checks the number of lines, the length
// and the characters of each name. Both kinds are found by a two-digit number in the file name,
// but the ranks end at 98 and the leaders at 99.
TEST(KitRanks, ElevenRanksANationOfAtMostEightPlainCharacters) {
    for (int n = 0; n < 99; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/ranks/rnk%02d.dat", n);
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = ReadLines(KitFile(name));
        ASSERT_EQ(lines.size(), 11u);
        for (const std::string& rank : lines) {
            EXPECT_FALSE(rank.empty());
            EXPECT_LE(rank.size(), 8u) << rank;
            for (unsigned char c : rank) EXPECT_TRUE(c >= 32 && c <= 122) << rank;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(KitFile("game data/ranks/rnk99.dat")));
}

TEST(KitLeaderNames, AHundredDifferentNamesANationOfAtMostFifteenCharacters) {
    for (int n = 0; n < 100; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/names/ldr%02d.dat", n);
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = ReadLines(KitFile(name));
        EXPECT_EQ(lines.size(), 100u);
        std::set<std::string> seen;
        for (const std::string& leader : lines) {
            EXPECT_FALSE(leader.empty());
            EXPECT_LE(leader.size(), 15u) << leader;
            EXPECT_NE(leader.back(), ' ') << leader;
            for (unsigned char c : leader) EXPECT_TRUE(c >= 32 && c < 127) << leader;
            // The set refuses a name it already holds, and the second part of the result is then
            // false.
            EXPECT_TRUE(seen.insert(leader).second) << leader << " twice";
        }
    }
}

TEST(KitLeaderNames, NationsSharingANameListGetTheirOwnNames) {
    // GB, the U.S. Army and Canada draw on one list.
    const auto gb = ReadLines(KitFile("game data/names/ldr07.dat"));
    const auto us = ReadLines(KitFile("game data/names/ldr12.dat"));
    // The whole lists are compared, so the same names in another order would pass too; single
    // names may recur between the two.
    EXPECT_NE(gb, us);
}
