// The battle location rules and SetUpBattleLocation: every pair of nations at four dates and
// three seeds stays in the region table with a bounded name; the pairs the rules name get their
// own places; the set-up's water, winter and name handling.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frontend/battle_location.h"
#include "frontend/battle_setup_screen.h"
#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/region_season.h"
#include "shell/random.h"
#include "tests/fixtures/game_tables.h"

namespace {

// Checks how two nations and a date become a region row, a place name and map requests. Most tests
// go through Pick, which fills gScenario, seeds the generator and calls PickBattleLocation; the
// row is returned, while the name, urbanisation and percentage come back in globals that must be
// read before the next pick. Broad tests sweep seeds and accept a set of names, while branch tests
// queue exact draws before the pick and clear the queue afterwards. The fixture resets the tables,
// the location state and the water condition so that nothing leaks between tests.
class BattleLocationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameTables(); }
    void TearDown() override {
        ResetLocationState();
        gWaterCondition = WATER_NONE;
        ResetGameTables();
    }
    // Writes the date and nations to gScenario as well as passing them, so a rule sees the same
    // battle whichever it reads. Years count from 1900, so 104 is 2004 and still fits the byte. A
    // negative result means no place was chosen.
    int32_t Pick(int a, int b, int month, int year, uint32_t seed) {
        gScenario.month = static_cast<uint8_t>(month);
        gScenario.year = static_cast<uint8_t>(year);
        gScenario.nation[0] = static_cast<uint8_t>(a);
        gScenario.nation[1] = static_cast<uint8_t>(b);
        SeedRandom(seed);
        return PickBattleLocation(year, month, a, b);
    }
};

} // namespace

TEST_F(BattleLocationTest, EveryPairAtFourDatesStaysInTheTableWithABoundedName) {
    // Month and year pairs: June 1956, October 1973, May 1985 and March 2005. With three seeds and
    // 92 by 92 nations this makes 101,568 picks, so the checks inside are ASSERTs that stop at the
    // first failure.
    const int dates[4][2] = {{6, 56}, {10, 73}, {5, 85}, {3, 105}};
    for (const auto& d : dates) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            for (int a = 1; a <= 92; ++a) {
                for (int b = 1; b <= 92; ++b) {
                    const int32_t r = Pick(a, b, d[0], d[1], seed);
                    ASSERT_GE(r, -1) << a << " " << b;
                    ASSERT_LE(r, 250) << a << " " << b;
                    // Looks for the terminator within 31 bytes before strlen runs, since strlen on
                    // an unterminated name would read past the buffer. A terminator at index 30 is
                    // the last one allowed and gives the longest name, 30 characters.
                    ASSERT_NE(std::memchr(gPendingLocationName, 0, 31), nullptr);
                    ASSERT_LE(std::strlen(gPendingLocationName), 30u);
                    // Either side being nation 4 is enough, so -1 is refused here although other
                    // pairs may return it.
                    if (a == 4 || b == 4) {
                        ASSERT_GE(r, 0) << "Israel is always placed";
                    }
                }
            }
        }
    }
}

TEST_F(BattleLocationTest, NamedPairsGetTheirOwnPlaces) {
    // The strings in anyOf are prefixes, and one match is enough. Unused places hold nullptr,
    // while an empty first string means that only the row is checked.
    struct Case {
        int a, b, month, year;
        const char* anyOf[3];
    };
    const Case cases[] = {
        {12, 11, 5, 85, {"", nullptr, nullptr}}, // South Germany: a German place or its region
        {4, 1, 6, 73, {"Sinai", nullptr, nullptr}},
        {3, 4, 6, 73, {"Golan", "Golan Heights", nullptr}},
        {4, 90, 7, 76, {"Entebbe, Uganda", nullptr, nullptr}},
        {26, 12, 5, 105, {"Afghanistan", "Afghan", nullptr}},
        {1, 6, 10, 56, {"Suez Canal Zone", "Port Said", nullptr}},
    };
    for (const Case& c : cases)
        for (uint32_t seed : {1u, 5u, 9u}) {
            SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " seed " << seed);
            EXPECT_GE(Pick(c.a, c.b, c.month, c.year, seed), 0);
            // Must come before the search: an empty prefix has length 0 and would match every
            // name, so the name check would prove nothing.
            if (c.anyOf[0][0] == 0) continue;
            bool found = false;
            // The comparison covers only the length of the expected text, so a longer name that
            // begins with it also passes. The null test comes first because strlen must not be
            // given the unused places.
            for (const char* n : c.anyOf)
                if (n && std::strncmp(n, gPendingLocationName, std::strlen(n)) == 0) found = true;
            EXPECT_TRUE(found) << gPendingLocationName;
        }
}

TEST_F(BattleLocationTest, GeneratorPercentKeepsOnlyZeroToHundred) {
    // A value outside the range is stored as 0, not cut to the nearest limit: 101 gives 0 rather
    // than 100. Both limits are in the list, so a shifted comparison would show.
    for (const auto& [value, stored] : {std::pair{101, 0}, {-1, 0}, {0, 0}, {100, 100}, {45, 45}}) {
        SetGeneratorPercent(static_cast<int16_t>(value));
        EXPECT_EQ(gGenPercent, stored) << value;
    }
}

TEST_F(BattleLocationTest, WinterChanceByClimateAndMonth) {
    struct Case {
        int climate, month, chance;
    };
    // At climate 30 the chance is 90 in December and January, 30 in November and March, and 0 in
    // October and April, so both edges of the winter are covered. Climate 0 gives 0 even in
    // January.
    const Case cases[] = {{0, 1, 0},   {1, 1, 1},    {2, 12, 2}, {30, 1, 90}, {30, 12, 90},
                          {30, 3, 30}, {30, 11, 30}, {30, 4, 0}, {30, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WinterChance(c.climate, c.month), c.chance) << c.climate << " " << c.month;
}

TEST_F(BattleLocationTest, SetUpTakesTheRulesPlaceAndNameAndTheWaterCondition) {
    // Nations 4 and 90 in July 1976 have a rule of their own, so the set-up has both a row and a
    // pending name to take over.
    gScenario.nation[0] = 4;
    gScenario.nation[1] = 90;
    gScenario.month = 7;
    gScenario.year = 76;
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    gScenario.locationChoice = 999;
    gWaterCondition = WATER_BEACH;
    SetUpBattleLocation();
    // Reads exactly 15 characters, the length of the expected text, so the check does not depend
    // on a terminator and ignores what follows.
    EXPECT_EQ(std::string(gScenario.locationName, 15), "Entebbe, Uganda");
    EXPECT_EQ(gScenario.locationId, 77);
    EXPECT_EQ(gPendingLocationName[0], 0) << "the pending name is used up";
    EXPECT_EQ(+gBeach, 1);
    EXPECT_EQ(+gWideRiver, 0);

    // Nations without a rule keep the row the region search found, and that row's name.
    gScenario.nation[0] = 93;
    // The first set-up has used up its pending name, so this second one can show the fallback to
    // the row's own name. Nations 93 and 94 lie outside the 1 to 92 that the pair sweep covers.
    gScenario.nation[1] = 94;
    gWaterCondition = WATER_RIVER_RANDOM;
    SetUpBattleLocation();
    // An ASSERT because the next line uses the row as an index into gRegionNames; going on with a
    // row above 250 could read outside it.
    ASSERT_LE(gScenario.locationId, 250);
    // A row may have no name, and building a std::string from a null pointer is undefined, so null
    // is read as the empty name.
    const char* name = gRegionNames[gScenario.locationId] ? gRegionNames[gScenario.locationId] : "";
    // Both sides are limited to 30 characters: strnlen stops there if the field has no terminator,
    // and substr cuts a longer region name to the same length.
    EXPECT_EQ(std::string(gScenario.locationName, strnlen(gScenario.locationName, 30)),
              std::string(name).substr(0, 30));
    EXPECT_EQ(+gWideRiver, 1);
    EXPECT_EQ(+gMapFlags[MAPFLAG_RIVER_COURSE], 1);
}

namespace {

// The comparison is case-sensitive and anchored at the start of the name. An empty list gives
// false, so a case without names can never pass this check.
bool StartsWithAny(const char* name, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (std::strncmp(name, p, std::strlen(p)) == 0) return true;
    return false;
}

} // namespace

TEST_F(BattleLocationTest, TheLaterRulesAndTheWarsNameTheirPairs) {
    // The lists are written directly inside the initialiser of the cases array, which keeps their
    // backing arrays alive as long as that array. A Case filled from a temporary list elsewhere
    // would be left with dangling names.
    struct Case {
        int a, b, month, year;
        std::initializer_list<const char*> names; // prefixes; {} for no choice at all
        bool emptyNameToo = false;                // a region's own name may stand
    };
    // Several pairs appear at more than one date or in both orders, because either can change the
    // place: 12 against 17 gives Iraqi places in 2004 but Kuwait or Al Khafji in February 1991.
    // The blank at the end of "Pandshir I " matters, as without it "Pandshir II" would pass too.
    const Case cases[] = {
        {12, 14, 5, 85, {"China", "South China"}, true},
        {12,
         17,
         5,
         104,
         {"Iraq", "Sunni Triangle", "Baghdad", "Ramadi", "Fallujah", "Samarra", "Tikrit", "Balad",
          "Karbala"}},
        {12, 17, 2, 91, {"Kuwait", "Al Khafji"}},
        {12, 19, 5, 85, {"Korea", "Seoul"}},
        {14, 19, 11, 50, {"Korea", "North Korea", "Seoul"}},
        {22, 11, 9, 80, {"Pandshir I "}},
        {26, 11, 3, 80, {"Paktia Province", "Khost City"}},
        {22, 11, 7, 86, {"Afghanistan"}},
        {11, 22, 5, 85, {"Kunar", "Asadabad City"}},
        {6, 22, 6, 115, {"Sahel", "West Africa", "W. Africa"}},
        {17, 10, 4, 81, {"Basra Province, Iraq"}},
        {10, 17, 1, 83, {"Khuzestan Province, Iran"}},
        {17, 10, 8, 88, {"Iraq", "Iran"}},
        {90, 89, 3, 79, {"Lukaya", "Musaka"}},
        {45, 7, 5, 82, {"Darwin", "Mount", "Two Sisters", "Wireless Ridge"}, true},
        {5, 14, 5, 85, {"An East China Sea Island"}},
        {88, 78, 5, 85, {"Somalia", "Eritrea"}},
        {70, 11, 1, 100, {"Chechenya", "Grozny"}},
        {11, 79, 5, 100, {"Ukraine", "Russia"}, true},
        {15, 12, 5, 85, {"Northern Australia", "Darwin", "Australian Outback"}, true},
        {40, 6, 5, 85, {"Libya", "Chad"}},
        {47, 12, 5, 85, {"Cyprus"}},
        {32, 31, 5, 85, {"Greece", "Northern Greece", "Cyprus", "Turkey"}},
        {37, 11, 8, 68, {"Czechoslovakia"}},
        {24, 72, 2, 68, {"Tet 68 - Hue City"}},
        {58, 24, 5, 75, {"Cambodia"}},
        {52, 49, 5, 85, {"Southern Africa", "Namib", "Namibia"}, true},
        {86, 49, 5, 85, {"Southern Africa"}},
        {66,
         29,
         1,
         85,
         {"Sweden", "Hothagen", "Riksgransen", "Kiruna", "Arvika", "Dalsland"},
         true},
    };
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " " << c.month << "/"
                                            << c.year << " seed " << seed);
            const int32_t r = Pick(c.a, c.b, c.month, c.year, seed);
            EXPECT_GE(r, 0);
            // The row has already been checked, so an empty name is accepted only for the cases
            // marked for it; in the others it fails the prefix check below.
            if (c.emptyNameToo && gPendingLocationName[0] == 0) continue;
            EXPECT_TRUE(StartsWithAny(gPendingLocationName, c.names)) << gPendingLocationName;
        }
    // Pairs that the later rules clear again, and those no rule takes.
    struct Open {
        int a, b, month, year;
    };
    // The name must be empty as well as the row negative, so a rule whose choice is cleared later
    // may not leave its name behind.
    for (const Open& o : {Open{43, 14, 5, 85}, Open{66, 65, 5, 85}, Open{78, 12, 5, 85},
                          Open{75, 49, 5, 85}, Open{0, 11, 6, 43}})
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            EXPECT_LT(Pick(o.a, o.b, o.month, o.year, seed), 0) << o.a << " vs " << o.b;
            EXPECT_EQ(gPendingLocationName[0], 0) << o.a << " vs " << o.b;
        }
}

// Exact branches through queued draws: the prelude's two draws come first.
TEST_F(BattleLocationTest, QueuedDrawsTakeTheRulesBranches) {
    struct Case {
        const char* what;
        int a, b, month, year;
        std::initializer_list<int16_t> draws;
        int region;
        const char* name;
        int urb, pct;
    };
    // Draws are used up in order, so one draw added or removed early in a rule shifts all later
    // ones and sends the case down another branch. The Falklands case shows the pattern: 1 and 1
    // go to the prelude, then 85 and 45 lead to Mount Longdon in region 241. In the Fallujah case
    // the final 9 picks the ninth city.
    const Case cases[] = {
        {"the Afghan war's Paktia city",
         22,
         11,
         3,
         80,
         {1, 1, 50, 50, 10, 50, 5, 10, 10, 2},
         148,
         "Khost City",
         8,
         0},
        {"Iran against Iraq, 9/1981, the balance against Iraq",
         17,
         10,
         9,
         81,
         {1, 1, 0, 0, 0, 0, 0, 0, 70, 50, 0, 0, 0, 0, 0, 0, 10},
         250,
         "Iran",
         1,
         0},
        {"the Falklands' hills", 45, 7, 5, 82, {1, 1, 85, 45}, 241, "Mount Longdon", 0, 0},
        {"Grozny", 70, 11, 6, 100, {1, 1, 10, 70, 70, 60}, 43, "Grozny", 0, 60},
        {"Seoul in September 1950",
         19,
         12,
         9,
         50,
         {1, 1, 50, 0, 0, 0, 0, 0, 0, 90, 1},
         209,
         "Seoul City, Korea",
         8,
         0},
        {"Fallujah in 2004, the ninth city",
         17,
         12,
         6,
         104,
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 10, 0, 10, 50, 60, 0, 60, 9},
         12,
         "Fallujah City",
         6,
         0},
        {"Egypt and France in October 1956: Port Said",
         1,
         6,
         10,
         56,
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 70, 70, 1},
         12,
         "Port Said",
         7,
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vector outlives the call that clears the queue, so the pointer handed over stays
        // valid throughout the pick.
        const std::vector<int16_t> draws(c.draws);
        QueueLocationDraws(draws.data(), static_cast<int>(draws.size()));
        EXPECT_EQ(Pick(c.a, c.b, c.month, c.year, 1), c.region);
        EXPECT_STREQ(gPendingLocationName, c.name);
        EXPECT_EQ(gUrbanisationRequest, c.urb);
        EXPECT_EQ(gGenPercent, c.pct);
        // Empties the queue so that draws a case did not use cannot reach the next one. The checks
        // above are EXPECTs, so a failed case still gets here.
        QueueLocationDraws(nullptr, 0);
    }
}

TEST_F(BattleLocationTest, TheIranIraqCalendarOutsideItsWarAndTheTanzanianWar) {
    gScenario.month = 8;
    gScenario.year = 88;
    // The name and the request of 3 are markers: August 1988 is outside the calendar's war, so the
    // call must return 0 and leave both as they were.
    SetPendingLocationName("kept");
    gUrbanisationRequest = 3;
    EXPECT_EQ(PickIranIraqLocation(), 0);
    EXPECT_STREQ(gPendingLocationName, "kept");
    EXPECT_EQ(gUrbanisationRequest, 3);

    // Near Entebbe, then Entebbe itself; the caller's requests stay.
    gScenario.month = 4;
    gScenario.year = 79;
    // Set beforehand to tell kept values from overwritten ones: the jungle request must still be 1
    // afterwards, while the percentage must drop from 60 to 0 and the urbanisation left at 3 must
    // become 5.
    gJungleFieldsRequest = 1;
    gGenPercent = 60;
    const int16_t draws[] = {0, 0, 0, 60, 70};
    QueueLocationDraws(draws, 5);
    EXPECT_EQ(PickTanzaniaLocation(), 77);
    QueueLocationDraws(nullptr, 0);
    EXPECT_STREQ(gPendingLocationName, "Entebbe, Uganda");
    EXPECT_EQ(gUrbanisationRequest, 5);
    EXPECT_EQ(gGenPercent, 0);
    EXPECT_EQ(+gSavannah, 1);
    EXPECT_EQ(+gJungleFieldsRequest, 1);
}

TEST_F(BattleLocationTest, TheAfghanCalendarByMonth) {
    struct Month {
        int month, year;
        std::initializer_list<const char*> names;
    };
    const Month months[] = {
        {12, 79, {"Kabul", "Salang Tunnel Area"}},
        {1, 80, {"Kandahar"}},
        {3, 80, {"Paktia Province", "Khost City"}},
        {10, 80, {"Pandshir I Operation", "Pandshir I - Town"}},
        {11, 81, {"Herat Province", "Herat City", "Islam Qata City"}},
        {2, 82, {"Kandahar City"}},
        {7, 82, {"Paghman Hills"}},
        {12, 83, {"Shomali Valley"}},
        {5, 84, {"Pandshir VII", "Alishang Valley", "Andarab Valley"}},
        {9, 85, {"Paktia Province", "Khost City", "Gardez City", "Zawahr City"}},
        {3, 86, {"Andkhoy"}},
        {12, 86, {"Naizan Valley"}},
        {12, 87, {"Operation Magistral", "Paktia Province", "Khost", "Gardez", "Zawahr"}},
        {2, 88, {"Afghanistan"}},
        {3, 88, {"Urgun, Paktia Province"}},
    };
    // Twenty seeds for each of the 15 months let the random steps reach different places. The row
    // is checked against one set shared by all months, so only the name ties a result to its
    // month.
    for (const Month& m : months)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << m.month << "/" << m.year << " seed " << seed);
            const int32_t r = Pick(26, 11, m.month, m.year, seed);
            EXPECT_TRUE(r == 12 || r == 19 || r == 59 || r == 72 || r == 148 || r == 220 ||
                        r == 231 || r == 239)
                << r;
            EXPECT_TRUE(StartsWithAny(gPendingLocationName, m.names)) << gPendingLocationName;
        }
}

TEST_F(BattleLocationTest, TheIranIraqCalendarByMonth) {
    struct Month {
        int month, year;
        std::initializer_list<const char*> names;
    };
    // Spelling counts, as the prefixes are case-sensitive: September 1980 expects "Khuzestan
    // province" with a small p. July 1988 is the latest month listed; August is already outside
    // the calendar.
    const Month months[] = {
        {9, 80, {"Khuzestan province", "Near Susangerd", "Near Ahvaz"}},
        {10, 80, {"Khorramshahr, Iran"}},
        {5, 82, {"Operation Jerusalem", "Near Khorramshahr"}},
        {7, 83, {"Operation Dawn II", "Near Hajj Omran"}},
        {3, 84, {"Operation Khaibar", "Near Basra, Iraq"}},
        {6, 85, {"Majnun Island, Iraq"}},
        {7, 85, {"Kurdistan"}},
        {6, 86, {"Op Karbala II (Mehran)", "Mehran, Iran"}},
        {3, 87, {"Op Karbala VII", "Near Hajj Omran"}},
        {4, 88, {"Fao Peninsula, Iraq"}},
        {5, 88, {"Shalamcheh, Iraq", "Near Shalamcheh, Iraq"}},
        {7, 88, {"Iran"}},
        {12, 85, {"Basra Province, Iraq"}},
    };
    for (const Month& m : months)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << m.month << "/" << m.year << " seed " << seed);
            const int32_t r = Pick(10, 17, m.month, m.year, seed);
            // The set leaves out 0, which is what the calendar returns outside its war.
            EXPECT_TRUE(r == 250 || r == 71 || r == 72 || r == 192 || r == 12 || r == 33 ||
                        r == 195 || r == 32 || r == 190)
                << r;
            EXPECT_TRUE(StartsWithAny(gPendingLocationName, m.names)) << gPendingLocationName;
        }
}

// Steps that are no ladder each take their own chance; a ladder's step only follows the one before
// it. The Jordan rule's villages, its region 70 and its farmland are three steps of their own
// (only the farmland's villages and town are a ladder); the Spanish town and urban steps, Iran's
// town and urban steps against Iraq, and Finland's city (region 15 with its urbanisation, else
// region 141) likewise.
TEST_F(BattleLocationTest, StepsOutsideALadderTakeTheirOwnChance) {
    struct Case {
        const char* what;
        int a, b, month, year;
        std::initializer_list<int16_t> draws;
        int region;
        const char* name;
        int urb;
    };
    // After the prelude's two draws: Jordan's desert choice and the desert picker's six draws;
    // Iraq draws its six, then the Iran-Iraq calendar one.
    const Case cases[] = {
        {"Jordan: no villages, yet region 70",
         9,
         9,
         5,
         85,
         {1, 1, 50, 0, 0, 0, 0, 0, 0, 0, 80, 0},
         70,
         "Jordan",
         0},
        {"Jordan: the farmland and its villages without the first villages",
         9,
         9,
         5,
         85,
         {1, 1, 50, 0, 0, 0, 0, 0, 0, 0, 0, 80, 80, 0},
         38,
         "Jordan (Villages)",
         4},
        {"Spain: the urban step without the town",
         33,
         33,
         5,
         85,
         {1, 1, 0, 0, 0, 80, 1},
         16,
         "Spain - Urban",
         8},
        {"Iran against Iraq: the urban step without the town",
         17,
         10,
         1,
         95,
         {1, 1, 0, 0, 0, 0, 0, 0, 1, 50, 60, 0, 0, 80, 60, 1, 0},
         71,
         "Iran - Urban",
         8},
        {"Finland: the northern towns' region past the town",
         65,
         65,
         5,
         85,
         {1, 1, 50, 0, 0, 0, 0, 0, 0, 0, 0, 60, 80, 95, 60},
         141,
         "Finland - Town",
         5},
        {"Finland: the southern city",
         65,
         65,
         5,
         85,
         {1, 1, 50, 0, 0, 0, 0, 0, 0, 0, 0, 60, 80, 95, 10, 1},
         15,
         "Finland - Urban",
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int16_t> draws(c.draws);
        QueueLocationDraws(draws.data(), static_cast<int>(draws.size()));
        EXPECT_EQ(Pick(c.a, c.b, c.month, c.year, 1), c.region);
        EXPECT_STREQ(gPendingLocationName, c.name);
        EXPECT_EQ(gUrbanisationRequest, c.urb);
        QueueLocationDraws(nullptr, 0);
    }
}

// The Jordan rule's steps at their thresholds (a draw of 70 fails, 71 passes): the villages, region
// 70 and the farmland each on their own draw, then the farmland's ladder of villages and town.
// Against Syria the Jordan rule decides as well; against Israel it draws nothing.
TEST_F(BattleLocationTest, TheJordanRulesStepsAtTheirThresholds) {
    constexpr int kDesertRegion = 12; // the desert picker's when none of its six draws passes
    struct Case {
        const char* what;
        int a, b;
        std::initializer_list<int16_t> steps; // after the prelude, the desert choice and picker
        int region;
        const char* name;
        int urb;
    };
    // With {70, 71, 70} the villages fail, region 70 passes and the farmland fails, leaving plain
    // "Jordan". With {0, 0, 71, 70} the farmland passes but its villages fail, so the town is not
    // drawn for and the list ends after four. The Syrian case repeats the first list and must give
    // the same result.
    const Case cases[] = {
        {"no villages, region 70, no farmland", 9, 9, {70, 71, 70}, 70, "Jordan", 0},
        {"villages, not region 70", 9, 9, {71, 70, 70}, kDesertRegion, "Jordan (Villages)", 4},
        {"the farmland without its ladder", 9, 9, {0, 0, 71, 70}, 38, "Jordan (Farmland)", 0},
        {"the farmland's villages", 9, 9, {0, 0, 71, 71, 70}, 38, "Jordan (Villages)", 4},
        {"the farmland's town", 9, 9, {0, 0, 71, 71, 71}, 38, "Jordan (Town)", 5},
        {"Syria against Jordan", 3, 9, {70, 71, 70}, 70, "Jordan", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixed start common to all cases: two prelude draws, 50 for the desert choice, and
        // six zeros that all fail in the desert picker and so leave region 12. The case's own
        // steps must follow directly, or they would be taken by the picker.
        std::vector<int16_t> draws{1, 1, 50, 0, 0, 0, 0, 0, 0};
        draws.insert(draws.end(), c.steps.begin(), c.steps.end());
        QueueLocationDraws(draws.data(), static_cast<int>(draws.size()));
        EXPECT_EQ(Pick(c.a, c.b, 5, 85, 1), c.region);
        EXPECT_STREQ(gPendingLocationName, c.name);
        EXPECT_EQ(gUrbanisationRequest, c.urb);
        QueueLocationDraws(nullptr, 0);
    }
}
