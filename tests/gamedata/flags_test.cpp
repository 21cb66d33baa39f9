// Nation flags by nation, kind and battle date.
#include <gtest/gtest.h>

#include <map>

#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"

namespace {

struct FlagCase {
    int nation, month, year;
    uint16_t button, map, emblem;
};

TEST(NationFlags, ByNationAndDate) {
    const FlagCase cases[] = {
        {1, 2, 58, 18, 9703, 3},                                  // Egypt from February 1958
        {1, 1, 58, 717, 9828, 128},                               // January 1958: the middle flag
        {1, 7, 53, 717, 9828, 128},   {1, 6, 53, 712, 9827, 127}, // earlier
        {1, 1, 120, 18, 9703, 3}, // an open range holds from then on
        {3, 3, 63, 28, 9701, 1},      {3, 2, 63, 702, 9825, 125},  {3, 10, 61, 702, 9825, 125},
        {3, 9, 61, 28, 9701, 1},      {3, 3, 58, 702, 9825, 125},  {10, 1, 79, 63, 9710, 10},
        {10, 12, 78, 697, 9824, 124}, {86, 5, 79, 547, 9794, 94},  {86, 4, 79, 542, 9793, 93},
        {86, 3, 65, 537, 9792, 92},   {86, 12, 63, 532, 9791, 91}, {86, 12, 52, 527, 9790, 90},
        {86, 5, 80, 527, 9790, 90},   // after the last range too
        {100, 6, 70, 228, 9805, 105}, // neutral
        {0, 6, 70, 228, 9743, 43},    // no nation of the game: the generic flag
        {93, 6, 70, 228, 9743, 43},   {-5, 6, 70, 228, 9743, 43},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nation << " " << c.month << "/" << c.year);
        EXPECT_EQ(NationFlagIconAt(c.nation, FLAG_KIND_CHOICE, c.month, c.year), c.button);
        EXPECT_EQ(NationFlagIconAt(c.nation, FLAG_KIND_MAP, c.month, c.year), c.map);
        EXPECT_EQ(NationFlagIconAt(c.nation, FLAG_KIND_EMBLEM, c.month, c.year), c.emblem);
    }
}

TEST(NationFlags, NationsWithoutRangesKeepOneFlagAtEveryDate) {
    for (int nation : {2, 44}) {
        uint16_t button = NationFlagIconAt(nation, FLAG_KIND_CHOICE, 1, 46);
        for (int year = 46; year <= 119; year += 7) {
            EXPECT_EQ(NationFlagIconAt(nation, FLAG_KIND_CHOICE, 5, year), button);
            EXPECT_EQ(NationFlagIconAt(nation, FLAG_KIND_MAP, 5, year), nation == 2 ? 9702 : 9700);
            EXPECT_EQ(NationFlagIconAt(nation, FLAG_KIND_EMBLEM, 5, year), nation == 2 ? 2 : 0);
        }
        EXPECT_EQ(button, nation == 2 ? 23 : 13);
    }
}

TEST(NationFlags, EveryNationAndDateGivesOnePictureOfItsOwnNumbering) {
    // Map flags and victory-hex flags never overlap, and no two nations share a picture at one
    // date (Germany 44 shares nation 0's, which is not a nation of the flag table).
    for (int year : {50, 70, 90, 103, 110}) {
        bool seen[200] = {};
        for (int nation = 1; nation <= 92; ++nation) {
            uint16_t emblem = NationFlagIconAt(nation, FLAG_KIND_EMBLEM, 6, year);
            ASSERT_LT(emblem, 200);
            EXPECT_FALSE(seen[emblem]) << nation << " " << year;
            seen[emblem] = true;
            EXPECT_EQ(NationFlagIconAt(nation, FLAG_KIND_MAP, 6, year), 9700 + emblem);
            EXPECT_LT(FLAG_VICTORY_HEX_BASE + emblem, 9700);
            // The neutral victory flag, drawn two frames on from its sprite, is no nation's.
            EXPECT_NE(emblem, FLAG_VICTORY_HEX_NEUTRAL - FLAG_VICTORY_HEX_BASE + 2) << nation;
        }
    }
}

TEST(NationFlags, TheBattleDateAndOtherKinds) {
    gScenario.month = 2;
    gScenario.year = 58;
    EXPECT_EQ(GetNationFlagIcon(1, FLAG_KIND_CHOICE), 18);
    gScenario.month = 1;
    EXPECT_EQ(GetNationFlagIcon(1, FLAG_KIND_CHOICE), 717);
    EXPECT_EQ(GetNationFlagIcon(1, 0), FLAG_NONE);
    EXPECT_EQ(GetNationFlagIcon(1, 4), FLAG_NONE);
}

TEST(NationFlags, SideOneOfABattleBetweenOneNationShowsTheNeutralFlag) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 11;
    EXPECT_EQ(FlagNationOfSide(0), 12);
    EXPECT_EQ(FlagNationOfSide(1), 11);
    gScenario.nation[1] = 12;
    EXPECT_EQ(FlagNationOfSide(0), 12);
    EXPECT_EQ(FlagNationOfSide(1), FLAG_NATION_NEUTRAL);
    EXPECT_EQ(NationFlagIconAt(FlagNationOfSide(1), FLAG_KIND_MAP, 1, 70), 9805);
}

// A flag button is five frames of "battle.shp" from its number on; none may cover another
// nation's, nor the sheet's own pictures and buttons (0, 6..12 and 253..292). The neutral flag
// shares nation 43's button.
TEST(NationFlags, FlagButtonsKeepClearOfEachOtherAndOfTheSheetsOwnFrames) {
    std::map<int, int> emblemOfButton;
    for (int nation = 0; nation < FLAG_NATION_NEUTRAL; ++nation)
        for (int year = 46; year <= 120; ++year)
            for (int month = 1; month <= 12; ++month) {
                const int button = NationFlagIconAt(nation, FLAG_KIND_CHOICE, month, year);
                const int emblem = NationFlagIconAt(nation, FLAG_KIND_EMBLEM, month, year);
                auto [it, added] = emblemOfButton.emplace(button, emblem);
                EXPECT_EQ(it->second, emblem) << "button " << button << " shows two flags";
            }
    int previousEnd = 13;
    for (const auto& [button, emblem] : emblemOfButton) {
        EXPECT_GE(button, previousEnd) << "button " << button << " overlaps the one before";
        EXPECT_TRUE(button + 4 < 253 || button > 292) << "button " << button;
        previousEnd = button + 5;
    }
    EXPECT_EQ(NationFlagIconAt(48, FLAG_KIND_CHOICE, 6, 70), 837);
    EXPECT_EQ(NationFlagIconAt(55, FLAG_KIND_CHOICE, 6, 70), 872);
    EXPECT_EQ(NationFlagIconAt(47, FLAG_KIND_CHOICE, 6, 70), 248);
    EXPECT_EQ(NationFlagIconAt(56, FLAG_KIND_CHOICE, 6, 70), 293);
    EXPECT_EQ(NationFlagIconAt(FLAG_NATION_NEUTRAL, FLAG_KIND_CHOICE, 6, 70),
              NationFlagIconAt(43, FLAG_KIND_CHOICE, 6, 70));
}

} // namespace
