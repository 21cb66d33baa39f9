// The computer's purchase: the pick-list files (table, dates, parameters) and what damaged files
// leave, the built-in sets of nation 40, and the purchase itself within its points and cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "ai/computer_player.h"
#include "ai/computer_purchase.h"
#include "ai/computer_purchase_script.h"
#include "ai/pick_lists.h"
#include "battle/battle_setup.h"
#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/random_draws.h"

namespace {

// Puts the game root in a temporary folder that starts with an empty pick-list folder, so a test
// sees just the files it writes itself. The game tables are reset on both sides of a test because
// they are globals, and the scenario date is set to 6/85, with years counted from 1900.
class PickListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        std::filesystem::create_directories(folder.root + "/game data/picklists");
        // The old root has to be read before the new one is set, or TearDown would restore the
        // temporary folder.
        oldRoot = paths::GameRoot();
        paths::SetGameRoot(folder.root);
        gScenario.month = 6;
        gScenario.year = 85;
    }
    void TearDown() override {
        paths::SetGameRoot(oldRoot);
        ResetGameTables();
    }
    // Opening the stream truncates an earlier file of that name, so a test replaces a file by
    // writing it again. The stream is a temporary and closes at the end of the statement, so the
    // text is on disk before the next read.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.root + "/game data/picklists/" + name) << text;
    }
    TempFolder folder{"picklists"};
    std::string oldRoot;
};

// Builds long files out of one line; n of 0 gives an empty text.
std::string Repeat(const std::string& line, int n) {
    std::string text;
    for (int k = 0; k < n; ++k) text += line;
    return text;
}

} // namespace

TEST_F(PickListFiles, TheTableGivesTheIdOfTheFirstLineWhoseDatesHoldTheBattle) {
    // Line k of this file is the table number against opponent k. Nation 12 against opponent 3
    // therefore gets table 3, which is the file PK012003.dat.
    Write("PK201200.dat", "1\n2\n3\n");
    // Each line is from month, from year, to month, to year and list id. The date 6/85 misses the
    // first line, which ends in 12/79, and lies in both of the others, so the order of the lines
    // decides for 12 over 13.
    Write("PK012003.dat", "1 50 12 79 11\n1 80 12 99 12\n6 85 6 85 13\n");
    EXPECT_EQ(ReadPickListTable(12, 3), 3);
    EXPECT_EQ(ReadPickListTable(12, 7), 3) << "past the file's end the last line read stands";
    EXPECT_EQ(ReadPickListTable(0, 3), 0);
    // An opponent past 99 gives table 0 and does not fall back on the last line as opponent 7 does
    // above.
    EXPECT_EQ(ReadPickListTable(12, 100), 0);
    Write("PK201200.dat", Repeat("1\n", 98) + "4\n");
    EXPECT_EQ(ReadPickListTable(12, 99), 4) << "opponent 99 is the last line";
    Write("PK201200.dat", "1\n2\n3\n");
    EXPECT_EQ(ReadPickListTable(13, 3), 0) << "no table file";
    EXPECT_EQ(ReadPickListId(12, 3), 12);
    gScenario.year = 40;
    // The two failures differ: a table that was read but holds no line for the date gives -1, a
    // table file that cannot be opened gives id 1. Year 40 lies before the first line's 1950.
    EXPECT_EQ(ReadPickListId(12, 3), -1) << "no line holds the date";
    EXPECT_EQ(ReadPickListId(12, 1), 1) << "table 1 cannot be opened";
    // The table is read for 300 lines at most: a match on line 301 is not seen.
    std::string lines;
    // These 300 lines end in 12/60, so none of them holds 6/85 and the one match is the line put
    // after them.
    for (int k = 0; k < 300; ++k) lines += "1 50 12 60 11\n";
    Write("PK012003.dat", lines + "1 50 12 120 12\n");
    // Back to 1985, since year 40 would give -1 whatever the line limit is.
    gScenario.year = 85;
    EXPECT_EQ(ReadPickListId(12, 3), -1);
    Write("PK012003.dat", lines.substr(0, lines.size() / 300 * 299) + "1 50 12 120 12\n");
    EXPECT_EQ(ReadPickListId(12, 3), 12) << "line 300 is";
}

// A whole list of its own numbers, slot s holding GoodSlot(s) (a template of 2 to 8 everywhere,
// none the default of slot 0).
int GoodSlot(int s) {
    // Slots 0, 1, 2 and 3 get 2, 5, 8 and 4. Neighbouring slots differ, because 3 and 7 have no
    // common factor, so a list read one slot out of place fails the comparison.
    return s * 3 % 7 + 2;
}
// Writes one number to a line for the full PICK_LIST_SLOTS; a list with fewer numbers would be
// refused as cut short.
std::string GoodList() {
    std::string text;
    for (int s = 0; s < PICK_LIST_SLOTS; ++s) text += std::to_string(GoodSlot(s)) + "\n";
    return text;
}

// Every damaged or hostile parameter file is refused whole, with a message box naming it and
// what is wrong, and the computer buys by its defaults, as for a missing file.
TEST_F(PickListFiles, AHostileParameterFileIsRefusedNamingItAndTheDefaultsBuy) {
    // Opponent 1 leads to table 1, and that table gives list 7 for the date, so LoadPickList(0,
    // 12, 1) ends at P0120007.dat, the file each case below rewrites.
    Write("PK201200.dat", "1\n");
    Write("PK012001.dat", "1 50 12 120 7\n");
    PickListRec defaults{};
    SetDefaultPickList(&defaults);
    // The defaults are copied to a vector so that one comparison covers every slot.
    const std::vector<int32_t> defaultSlots(defaults.slot, defaults.slot + PICK_LIST_SLOTS);
    // A fixed start makes the same text on each run. The product wraps in 32 unsigned bits: the
    // first value is 3554416254, which the cast turns into -740551042, so the list already fails
    // at slot 0.
    uint32_t noise = 12345;
    std::string random;
    for (int s = 0; s < PICK_LIST_SLOTS; ++s) {
        noise = noise * 1103515245u + 12345u;
        random += std::to_string(static_cast<int32_t>(noise)) + "\n";
    }
    struct Case {
        const char* name;
        std::string text;
        const char* said; // null: accepted
    };
    // Slots have limits of their own: slot 0 takes 0 to 65000, slot 1 a template of 0 to 999. That
    // is why a file of nothing but 65000 is refused at slot 1 and not at slot 0. In "6x" the digit
    // is not counted as a number, so the message speaks of 1 number read. Where a good list
    // follows the bad value, the length of the file is not what gets it refused.
    const Case cases[] = {
        {"a whole list", GoodList(), nullptr},
        {"a long list stops at slot 145", GoodList() + "99999999\nwords\n", nullptr},
        {"all 65000", Repeat("65000\n", PICK_LIST_SLOTS),
         "slot 1 holds 65000, where a formation "
         "template of 0 to 999 belongs"},
        {"all -1", Repeat("-1\n", PICK_LIST_SLOTS), "slot 0 holds -1, where a value of 0 to 65000"},
        {"random values", random, "slot 0 holds"},
        {"a value past 65000", "65001\n" + GoodList(), "slot 0 holds 65001"},
        {"a number no slot can hold", "123456789012345678901234567890\n" + GoodList(),
         "slot 0 holds 123456789012345678901234..."},
        {"a template past 999", "1\n1000\n" + GoodList(), "slot 1 holds 1000"},
        {"cut short", "5\n6\n", "it holds 2 of the 146 numbers"},
        {"text", "not a number\n", "it holds 0 of the 146 numbers of a pick list, then a word"},
        {"text in a slot", "5\n6x\n" + GoodList(), "it holds 1 of the 146"},
        {"empty", "", "it holds 0 of the 146"},
        {"longer than any list", Repeat("1 ", 40000), "longer than a pick list can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("P0120007.dat", c.text);
        // The log keeps growing from case to case, so each case compares with the count taken just
        // before its own load.
        const size_t boxes = headless::MessageBoxLog().size();
        PickListRec p{};
        LoadPickList(0, 12, 1, &p);
        const std::vector<int32_t> slots(p.slot, p.slot + PICK_LIST_SLOTS);
        // An accepted list must bring its own numbers and no box at all. The text after slot 145
        // in the second case is not read as damage.
        if (!c.said) {
            EXPECT_EQ(headless::MessageBoxLog().size(), boxes);
            for (int k = 0; k < PICK_LIST_SLOTS; ++k) EXPECT_EQ(slots[(size_t)k], GoodSlot(k)) << k;
            continue;
        }
        // The whole list is replaced, including slots read well before the bad one, such as the 5
        // and 6 of the file that is cut short.
        EXPECT_EQ(slots, defaultSlots);
        // This has to be an ASSERT, because back() on an empty log is undefined behaviour.
        ASSERT_EQ(headless::MessageBoxLog().size(), boxes + 1);
        const std::string box = headless::MessageBoxLog().back();
        EXPECT_NE(box.find("\"game data/picklists/P0120007.dat\" is damaged"), std::string::npos)
            << box;
        EXPECT_NE(box.find(c.said), std::string::npos) << box;
        EXPECT_NE(box.find("as if the file were missing"), std::string::npos) << box;
    }
    // With the file gone the load must give the same defaults as a refused file, but without a
    // box, which is what keeps the two cases apart for the player.
    std::filesystem::remove(folder.root + "/game data/picklists/P0120007.dat");
    const size_t boxes = headless::MessageBoxLog().size();
    PickListRec p{};
    LoadPickList(0, 12, 1, &p);
    EXPECT_EQ(std::vector<int32_t>(p.slot, p.slot + PICK_LIST_SLOTS), defaultSlots);
    EXPECT_EQ(headless::MessageBoxLog().size(), boxes) << "a missing file is no damage";
}

// The table file and the table are refused the same way, and read as missing: table 0, then id 1.
TEST_F(PickListFiles, AHostileTableIsRefusedNamingIt) {
    struct Case {
        const char* file;
        std::string text;
        int id;
        const char* said;
    };
    // A refused opponent file gives table 0, and a refused table gives id 1, so the damaged cases
    // all end at 1. In the case with two date lines the first ends in 12/79 and does not hold
    // 6/85, so the reader goes on to the second line and meets month 13.
    const Case cases[] = {
        {"PK201200.dat", Repeat("65000\n", 99), 1, "line 1 names table 65000"},
        {"PK201200.dat", Repeat("-1\n", 99), 1, "line 1 names table -1"},
        {"PK201200.dat", "3\n1000\n", 1, "line 2 names table 1000"},
        {"PK012003.dat", "1 50 12 120 65000\n", 1, "line 1 names pick list 65000"},
        {"PK012003.dat", "1 50 12 79 11\n13 85 6 85 13\n", 1, "line 2 holds the dates 13/85"},
        {"PK012003.dat", "-1 -1 -1 -1 -1\n", 1, "line 1 holds the dates -1/-1 to -1/-1"},
        {"PK012003.dat", Repeat("65000 ", 1500), 1, "line 1 holds the dates 65000/65000"},
        // The limits themselves are taken (said ""): table 0, 12/255, pick list 0 and 9999.
        {"PK201200.dat", "3\n3\n0\n", 1, ""},
        {"PK012003.dat", "1 0 12 255 0\n", 0, ""},
        {"PK012003.dat", "12 50 12 255 9999\n", 9999, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // Both files are put right before one is replaced, so no damage carries over from the case
        // before. The good pair leads to table 3 and id 12, so an id of 1 can come just from the
        // text under test.
        Write("PK201200.dat", "1\n2\n3\n");
        Write("PK012003.dat", "1 50 12 120 12\n");
        Write(c.file, c.text);
        const size_t boxes = headless::MessageBoxLog().size();
        EXPECT_EQ(ReadPickListId(12, 3), c.id);
        // An empty said marks an accepted file. The id alone cannot tell, since an accepted table
        // 0 gives id 1 just as a refused file does, so the box count is checked.
        if (!c.said[0]) {
            EXPECT_EQ(headless::MessageBoxLog().size(), boxes) << "taken: " << c.text;
            continue;
        }
        ASSERT_EQ(headless::MessageBoxLog().size(), boxes + 1);
        const std::string box = headless::MessageBoxLog().back();
        EXPECT_NE(box.find(std::string("\"game data/picklists/") + c.file + "\" is damaged"),
                  std::string::npos)
            << box;
        EXPECT_NE(box.find(c.said), std::string::npos) << box;
    }
}

// Every list the kit writes is read whole: for each nation, in each of its periods.
TEST(KitPickLists, EveryNationsListsAreReadWithoutAComplaint) {
    TempGameFolder game;
    paths::SetGameRoot(SharedGameFolder());
    ResetGameTables();
    const size_t boxes = headless::MessageBoxLog().size();
    // The four periods are sampled at the years 1950, 1970, 1990 and 2010, and the kit numbers its
    // lists 1 to 4 in that order, so the expected id is period + 1.
    for (int nation = 1; nation <= 92; ++nation)
        for (int period = 0; period < 4; ++period) {
            gScenario.month = 6;
            gScenario.year = static_cast<uint8_t>(50 + 20 * period);
            EXPECT_EQ(ReadPickListId(nation, 12), period + 1) << nation << ", period " << period;
            PickListRec p{};
            // The contents are not compared; a list that broke a rule would show as a message box
            // in the count after the loops.
            LoadPickList(0, nation, 12, &p);
        }
    EXPECT_EQ(headless::MessageBoxLog().size(), boxes);
    ResetGameTables();
}

// The fixture's pick-list folder stays empty here, so no value can come from a file. Year 111 is
// 2011.
TEST_F(PickListFiles, NationFortyUsesItsBuiltInSetsForSideOneIn2011) {
    gScenario.nation[0] = gScenario.nation[1] = 40;
    gScenario.month = 6;
    gScenario.year = 111;
    PickListRec p{};
    LoadPickList(1, 40, 40, &p);
    EXPECT_EQ(p.slot[0], 6);
    EXPECT_EQ(p.slot[1], 503);
    EXPECT_EQ(p.slot[142], 206);
    EXPECT_EQ(p.slot[37], 0);
    EXPECT_EQ(p.airDefenceLimit, 1);
    // The same record is loaded again, so the load must overwrite what side 1 left: slot 1 goes
    // from 503 back to 6.
    LoadPickList(0, 40, 40, &p);
    EXPECT_EQ(p.slot[1], 6) << "side 0 keeps the defaults";
    gScenario.year = 112;
    LoadPickList(0, 40, 12, &p);
    EXPECT_EQ(p.slot[9], 520);
    EXPECT_EQ(p.slot[15], 40);
}

TEST_F(ComputerBattleTest, APurchaseStaysWithinItsPointsAndEndsWithNoPointsLeft) {
    // A beach or river assault stops buying once it holds more than its cap; the formation then
    // being bought may run past it.
    struct Case {
        int32_t allowed;
        int mission, beach, river, cap;
    };
    // The two capped cases have 65000 points so that the unit cap, not the money, ends the
    // purchase. Buying stops past 350 units on a beach and past 400 at a river, and
    // TEMPLATE_UNIT_ENTRIES is the room for the one formation still being bought.
    const Case cases[] = {{0, MISSION_ASSAULT, 0, 0, 500},
                          {800, MISSION_DEFEND, 0, 0, 500},
                          {6000, MISSION_ASSAULT, 0, 0, 500},
                          {20000, MISSION_DELAY, 0, 0, 500},
                          {65000, MISSION_DEFEND, 0, 0, 500},
                          {65000, MISSION_ASSAULT, 1, 0, 350 + TEMPLATE_UNIT_ENTRIES},
                          {65000, MISSION_ASSAULT, 0, 1, 400 + TEMPLATE_UNIT_ENTRIES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.allowed << " points, beach " << c.beach << ", river " << c.river);
        // The side is emptied before each case; units left from the last one would count against
        // this case's cap.
        RemoveUnitsOfSide(0);
        RemoveFormationsOfSide(0);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        gAllowed = c.allowed;
        gSpent = 0;
        // The purchase rolls dice, so a fixed seed gives each case the same draws on every run.
        SeedRandom(11);
        BuyComputerForce(0, gScenario.nation[0]);
        EXPECT_LE(gSpent, c.allowed);
        EXPECT_LE(CountSideUnits(0), c.cap);
        if (c.allowed == 0) {
            EXPECT_EQ(gSpent, 0) << "no points buy nothing, and the one cycle costs nothing";
        } else {
            EXPECT_GE(CountSideUnits(0), 2) << "the HQ and more";
        }
    }
    // Both are globals that outlive the test, and a beach or river left set would change what
    // later tests buy.
    gBeach = gWideRiver = 0;
}

TEST_F(ComputerBattleTest, WithoutPickListsASideBuysItsHqAndDefaultTemplatesOnly) {
    std::filesystem::remove_all(folder.root + "/game data/picklists");
    PickListRec defaults{};
    SetDefaultPickList(&defaults);
    // Every slot goes in, also slot 0 with its wider range of values, so the set may hold numbers
    // that are no templates. It is an upper bound for what may be bought.
    std::set<int> allowed(defaults.slot, defaults.slot + PICK_LIST_SLOTS);
    // Template 1 is let in for the HQ, whether or not the default list names it.
    allowed.insert(1);
    RemoveUnitsOfSide(0);
    RemoveFormationsOfSide(0);
    gScenario.mission[0] = MISSION_ASSAULT;
    gAllowed = 5000;
    SeedRandom(2);
    BuyComputerForce(0, gScenario.nation[0]);
    int formations = 0;
    for (const FormationRec& f : gForm) {
        if (!f.inUse || f.side != 0) continue;
        ++formations;
        EXPECT_TRUE(allowed.count(f.formTemplate)) << f.formTemplate;
    }
    // More than one formation means something was bought besides the HQ; without this the loop
    // above could pass on an empty side.
    EXPECT_GT(formations, 1);
}

// The kit's pick list of the U.S. Army names its anti-aircraft templates in slots 27 to 33;
// against nation 22 (of S1, S3 and S7) most air-defence rules refuse them.
TEST_F(ComputerBattleTest, AgainstANationOfS1LittleAirDefenceIsBought) {
    gScenario.mission[0] = MISSION_DEFEND;
    PickListRec p{};
    LoadPickList(0, 12, 44, &p);
    // The end pointer is one past slot 33, so the set covers slots 27 to 33. Templates named twice
    // merge, and an unused slot puts in a 0.
    const std::set<int> airDefence(p.slot + 27, p.slot + 34);
    // A set is ordered, so rbegin is its largest value. If it were 0 the list would name no
    // anti-aircraft template and both counts would be 0 for the wrong reason.
    ASSERT_GT(*airDefence.rbegin(), 0);
    int bought[2] = {};
    const int opponents[2] = {44, 22};
    for (int k = 0; k < 2; ++k) {
        gScenario.nation[1] = static_cast<uint8_t>(opponents[k]);
        // The same four seeds run against both opponents and their counts are added up, so a
        // single lucky roll does not decide the comparison.
        for (int seed = 1; seed <= 4; ++seed) {
            RemoveUnitsOfSide(0);
            RemoveFormationsOfSide(0);
            gAllowed = 8000;
            gSpent = 0;
            SeedRandom(seed);
            BuyComputerForce(0, 12);
            // The test on formTemplate > 0 is needed because the set may hold the 0 of an empty
            // slot.
            for (const FormationRec& f : gForm)
                if (f.inUse && f.side == 0 && f.formTemplate > 0 &&
                    airDefence.count(f.formTemplate))
                    ++bought[k];
        }
    }
    // Puts the opponent back to 44, as the scenario is a global.
    gScenario.nation[1] = 44;
    EXPECT_GT(bought[0], 0);
    // Fewer, not none: some rules may still buy these templates against nation 22.
    EXPECT_LT(bought[1], bought[0]) << bought[1] << " against " << bought[0];
}

namespace {

// Stand-ins for the two templates of the fixture in a test's pick list.
constexpr int kA = -1; // the template counted
constexpr int kB = -2; // a cheap second template that other slots may name

struct SlotRec {
    int slot, value; // value kA, kB or a number
};

// A few slots set (most often one, to a template the kit's nation 12 holds at the battle date),
// every other slot 0, written as the pick list of nation 12 against nation 44; the purchase then
// buys only by the steps that read those slots.
class OneSlotPurchase : public ComputerBattleTest {
protected:
    void SetUp() override {
        ComputerBattleTest::SetUp();
        const std::string dir = folder.root + "/game data/picklists/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "PK201200.dat") << Repeat("1\n", 44);
        std::ofstream(dir + "PK012001.dat") << "1 0 12 199 9\n";
        LoadOobFile(12);
        // The search starts at 2 because template 1 is the HQ's, and an HQ would be counted as a
        // purchase of the slot under test. It stops at the first template available to side 0 at
        // the date.
        for (int t = 2; t < 300 && formTemplate == 0; ++t)
            if (IsTemplateAvailableAtDate(t, 0)) formTemplate = t;
        // The second template must differ from the first, as Count looks for formTemplate alone,
        // and must cost less than 400 so that buying it leaves points in the cases with small
        // sums, such as 1400.
        for (int t = 2; t < 300 && cheapTemplate == 0; ++t)
            if (t != formTemplate && IsTemplateAvailableAtDate(t, 0) &&
                BuildTemplateUnitList(t, 0) < 400)
                cheapTemplate = t;
        // A template left at 0 would be written as an empty slot and the cases would test nothing.
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_GT(formTemplate, 0);
        ASSERT_GT(cheapTemplate, 0);
    }
    // Undoes the globals the cases change before the base class clears up: beach, river, air
    // strikes, the heavy preference, and the opponent's nation and mission.
    void TearDown() override {
        gBeach = 0;
        gWideRiver = 0;
        gAirControl[0] = 0;
        gPref[PREF_AITKHVY] = 0;
        gScenario.nation[1] = 44;
        gScenario.mission[1] = MISSION_DEFEND;
        ComputerBattleTest::TearDown();
    }
    int Value(const SlotRec& s) const {
        return s.value == kA ? formTemplate : (s.value == kB ? cheapTemplate : s.value);
    }
    // Buys side 0 from a list holding the slots given; counts the side's formations of the
    // template, and of them those bought in a support mode.
    void Buy(const std::vector<SlotRec>& slots, int32_t allowed, int seed, int* bought,
             int* supported) {
        // Starting from zeros leaves each slot that a case does not name empty, so its step finds
        // no template there.
        int values[PICK_LIST_SLOTS] = {};
        for (const SlotRec& s : slots) values[s.slot] = Value(s);
        std::string lines;
        // All slots are written, zeros too, because a file with fewer numbers is refused and the
        // side would then buy from the defaults.
        for (int v : values) lines += std::to_string(v) + "\n";
        std::ofstream(folder.root + "/game data/picklists/P0120009.dat") << lines;
        // Units and formations of the last purchase are removed first, or Count would include
        // them.
        RemoveUnitsOfSide(0);
        RemoveFormationsOfSide(0);
        gAllowed = allowed;
        gSpent = 0;
        SeedRandom(seed);
        BuyComputerForce(0, 12);
        Count(bought, supported);
        // Holds the points limit in every case and seed, next to what the case itself asks.
        EXPECT_LE(gSpent, allowed);
    }
    // Looks at side 0's formations of formTemplate. One unit with a fireSupportGrade above 0 marks
    // the whole formation as supporting, and the break keeps it from being counted once per unit.
    // Both results are set to zero first, so callers add them up themselves.
    void Count(int* bought, int* supported) const {
        *bought = *supported = 0;
        for (int f = 0; f < MAX_FORMATIONS; ++f) {
            if (!gForm[f].inUse || gForm[f].side != 0 || gForm[f].formTemplate != formTemplate)
                continue;
            ++*bought;
            for (const UnitRec& u : gUnit)
                if (u.inUse && u.formation == f && u.fireSupportGrade > 0) {
                    ++*supported;
                    break;
                }
        }
    }
    // 0 means not found yet; both searches in SetUp run while their value is 0.
    int formTemplate = 0, cheapTemplate = 0;
};

} // namespace

// Over six seeds: a step whose battle calls for it buys its slot in some of them, and a step
// whose battle does not buys it in none.
TEST_F(OneSlotPurchase, EachStepBuysItsSlotOnlyWhereItsBattleCallsForIt) {
    // Most cases come in pairs with the same slots and one setting changed, so a difference can be
    // put down to that setting. Slot 88 is bought with river 1 and not with river 0. Slot 91 is
    // not bought with 800 points but is with 801, which puts the limit at more than 800.
    struct Case {
        const char* what;
        std::vector<SlotRec> slots;
        int mission, air, beach, river, heavy;
        int32_t allowed;
        bool bought, supported;
    };
    // clang-format off
    const Case cases[] = {
        // what; slots; mission, air strikes, beach, river, heavy; points; bought, supported
        {"an assault's first cycle buys its extra twice", {{19, kA}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, true, false},
        {"a defender buys no assault extra", {{19, kA}},
         MISSION_DEFEND, 0, 0, 0, 44, 5000, false, false},
        {"an assault's second extra", {{21, 4}, {145, kA}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, true, false},
        {"a defender's none", {{21, 4}, {145, kA}},
         MISSION_DEFEND, 0, 0, 0, 44, 5000, false, false},
        {"air strikes in clear weather buy the air template", {{111, kA}},
         MISSION_ADVANCE, 3, 0, 0, 44, 5000, true, false},
        {"without air strikes no air template", {{111, kA}},
         MISSION_ADVANCE, 0, 0, 0, 44, 5000, false, false},
        {"the second air template alone is bought with points to spare", {{112, kA}},
         MISSION_DELAY, 1, 0, 0, 44, 5000, true, false},
        {"air strikes to spare buy air-delivered groups", {{22, kA}, {25, 100}, {26, 2}},
         MISSION_ASSAULT, 3, 0, 0, 44, 5000, true, false},
        {"without air strikes none", {{22, kA}, {25, 100}, {26, 2}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"points to spare buy the larger group",
         {{22, kB}, {23, kA}, {24, 100}, {25, 100}, {26, 2}},
         MISSION_ASSAULT, 3, 0, 0, 44, 5000, true, false},
        {"a heavy side's main purchase brings the second line", {{1, kB}, {59, kA}},
         MISSION_ASSAULT, 0, 0, 0, 1, 1400, true, false},
        {"with too few points for it a side that is not heavy has none", {{1, kB}, {59, kA}},
         MISSION_ASSAULT, 0, 0, 0, 0, 1400, false, false},
        {"a beach landing's assault group", {{143, kA}},
         MISSION_ASSAULT, 0, 1, 0, 44, 5000, true, false},
        {"no beach, no beach assault group", {{143, kA}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"an attacker on a river map buys bridging", {{88, kA}},
         MISSION_ASSAULT, 0, 0, 1, 44, 5000, true, false},
        {"no river, no bridging", {{88, kA}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"armour's alternative M gives way to N",
         {{64, kB}, {72, kB}, {74, 100}, {75, kA}, {77, 100}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, true, false},
        {"a defender's recon group takes its alternative P", {{84, kA}, {86, 100}},
         MISSION_DEFEND, 0, 0, 0, 44, 5000, true, false},
        {"an attacker's does not", {{84, kA}, {86, 100}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"support with points to spare takes the alternative of slot 91", {{91, kA}},
         MISSION_DELAY, 0, 0, 0, 44, 5000, true, false},
        {"not with 800 points or fewer", {{91, kA}},
         MISSION_DELAY, 0, 0, 0, 44, 800, false, false},
        {"but with 801", {{91, kA}},
         MISSION_DELAY, 0, 0, 0, 44, 801, true, false},
        {"support's later choice once two are in", {{100, kA}},
         MISSION_DELAY, 0, 0, 0, 44, 5000, true, false},
        {"a defender's special template H", {{49, kA}, {53, 50}},
         MISSION_DEFEND, 0, 0, 0, 44, 5000, true, false},
        {"an assault has no chance of H or I", {{49, kA}, {53, 50}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"special template J", {{54, kA}, {56, 100}},
         MISSION_DELAY, 0, 0, 0, 44, 5000, true, false},
        {"a delaying side with few points buys no fire support", {{54, kA}, {56, 100}},
         MISSION_DELAY, 0, 0, 0, 44, 700, false, false},
        {"an attacker group's larger template", {{130, kA}, {139, 2}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, true, false},
        {"a defender has no attacker group", {{130, kA}, {139, 2}},
         MISSION_DEFEND, 0, 0, 0, 44, 5000, false, false},
        {"a small defending force buys the late small template", {{115, kA}},
         MISSION_DEFEND, 0, 0, 0, 44, 300, true, false},
        {"a large assault does not", {{115, kA}},
         MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"an attack's fire support comes in a support mode", {{37, kA}},
         MISSION_ADVANCE, 0, 0, 0, 44, 4000, true, true},
        {"a defender's fire support does not", {{37, kA}},
         MISSION_DEFEND, 0, 0, 0, 44, 3000, true, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every setting is written for every case, so nothing is inherited from the one before.
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gPref[PREF_AITKHVY] = static_cast<int16_t>(c.heavy);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        gAirControl[0] = static_cast<uint8_t>(c.air);
        int bought = 0, supported = 0;
        // The steps roll dice, so one seed may miss a purchase that is allowed. The sum needs one
        // hit in six seeds for true, and false fails at the first purchase in any of them.
        for (int seed = 1; seed <= 6; ++seed) {
            int b = 0, sup = 0;
            Buy(c.slots, c.allowed, seed, &b, &sup);
            bought += b;
            supported += sup;
        }
        // The count is printed on failure, since the comparison itself shows just true or false.
        EXPECT_EQ(bought > 0, c.bought) << bought;
        EXPECT_EQ(supported > 0, c.supported) << supported;
    }
}

// One cycle of the script from a set state, over eight seeds: how often a step with passes or a
// follow-on round buys its template in a cycle. Every seed's count lies in the range and some
// seed reaches its top.
TEST_F(OneSlotPurchase, PassesAndFollowOnRoundsBuyAgainWithinOneCycle) {
    // least and most bound the count for a single seed. j is the number of armour purchases made
    // before this cycle: with 1 a second armour formation may follow, with 3 it does not.
    struct Case {
        const char* what;
        std::vector<SlotRec> slots;
        int mission, otherMission, opponent, air, river, heavy, j;
        int32_t points;
        int least, most;
    };
    // clang-format off
    const Case cases[] = {
        // what; slots; mission, other side's, opponent, air strikes, river, heavy, armour
        // purchases before; points; least, most
        // Step 13 may buy the first anti-aircraft template once more in the first cycles.
        {"air defence with points to spare takes a second pass", {{27, kA}},
         MISSION_ASSAULT, MISSION_DEFEND, 44, 0, 0, 0, 0, 20000, 2, 3},
        {"against a nation of S4 the passes end after one purchase", {{27, kA}},
         MISSION_ASSAULT, MISSION_DEFEND, 19, 0, 0, 0, 0, 20000, 1, 2},
        {"without points to spare one pass", {{27, kA}},
         MISSION_ASSAULT, MISSION_DEFEND, 44, 0, 0, 0, 0, 3000, 1, 2},
        // Slot 65 keeps step 6 from choosing the armour template.
        {"a second or third armour purchase may bring another", {{64, kA}, {65, 19000}},
         MISSION_DELAY, MISSION_ASSAULT, 44, 0, 0, 0, 1, 20000, 1, 2},
        {"a fourth does not", {{64, kA}, {65, 19000}},
         MISSION_DELAY, MISSION_ASSAULT, 44, 0, 0, 0, 3, 20000, 1, 1},
        {"a defender's fire support takes one pass", {{54, kA}, {56, 100}},
         MISSION_DEFEND, MISSION_ASSAULT, 44, 0, 0, 0, 0, 20000, 1, 1},
        {"an advance of one side takes two in its first cycle", {{54, kA}, {56, 100}},
         MISSION_ADVANCE, MISSION_DEFEND, 44, 0, 0, 0, 0, 20000, 2, 2},
        {"both advancing, one", {{54, kA}, {56, 100}},
         MISSION_ADVANCE, MISSION_ADVANCE, 44, 0, 0, 0, 0, 20000, 1, 1},
        {"an assault two, or on to four with points to spare", {{54, kA}, {56, 100}},
         MISSION_ASSAULT, MISSION_DEFEND, 44, 0, 0, 0, 0, 20000, 2, 4},
        {"a heavy side's recon group may take a second pass", {{81, kA}},
         MISSION_DELAY, MISSION_ASSAULT, 44, 0, 0, 1, 0, 20000, 1, 2},
        {"otherwise one", {{81, kA}},
         MISSION_DELAY, MISSION_ASSAULT, 44, 0, 0, 0, 0, 20000, 1, 1},
        {"an attack over a river may take two air-delivered groups",
         {{22, kA}, {25, 100}, {26, 4}},
         MISSION_ASSAULT, MISSION_DEFEND, 44, 3, 1, 0, 0, 20000, 1, 2},
        {"elsewhere one", {{22, kA}, {25, 100}, {26, 4}},
         MISSION_ASSAULT, MISSION_DEFEND, 44, 3, 0, 0, 0, 20000, 1, 1},
        {"a defender mostly none", {{22, kA}, {25, 100}, {26, 4}},
         MISSION_DEFEND, MISSION_ASSAULT, 44, 3, 0, 0, 0, 20000, 0, 1},
        {"recon of the small template, one in three", {{87, kA}},
         MISSION_DELAY, MISSION_ASSAULT, 44, 0, 0, 0, 0, 20000, 0, 1},
        {"none against nation 22", {{87, kA}},
         MISSION_DELAY, MISSION_ASSAULT, 22, 0, 0, 0, 0, 20000, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gScenario.mission[1] = static_cast<uint8_t>(c.otherMission);
        gScenario.nation[1] = static_cast<uint8_t>(c.opponent);
        gWideRiver = static_cast<uint8_t>(c.river);
        gAirControl[0] = static_cast<uint8_t>(c.air);
        int top = 0;
        for (int seed = 1; seed <= 8; ++seed) {
            RemoveUnitsOfSide(0);
            RemoveFormationsOfSide(0);
            // The cycle is run directly and not through BuyComputerForce, so the test itself sets
            // the points, the tag and the enemy-air flag, and fills in the record the steps read.
            gAllowed = c.points;
            gSpent = 0;
            gAiBuyTag = 0;
            gNoEnemyAir = 0;
            SeedRandom(seed);
            purchase_script::BuyRec b;
            b.side = 0;
            b.own = 12;
            b.opponent = c.opponent;
            b.mission = c.mission;
            b.heavy = c.heavy != 0;
            b.river = c.river != 0;
            // Whole thousands by integer division: 20000 points give 20 and 3000 give 3.
            b.thousands = c.points / 1000;
            b.j = c.j;
            // The slots go straight into the record; no pick-list file is read in this test.
            for (const SlotRec& s : c.slots) b.p.slot[s.slot] = Value(s);
            purchase_script::RunPurchaseCycle(b);
            int bought = 0, supported = 0;
            Count(&bought, &supported);
            EXPECT_GE(bought, c.least) << "seed " << seed;
            EXPECT_LE(bought, c.most) << "seed " << seed;
            // Keeps the highest count over the seeds. It must equal most, so an upper limit set
            // too high fails as well: the assault with 2 to 4 needs a seed that really buys 4.
            // Where most is 0, the starting 0 already fits.
            top = std::max(top, bought);
        }
        EXPECT_EQ(top, c.most);
    }
}

// A defender's mines lower the points the later steps of the cycle read: from 20 + 20 above the
// main line's 250 points (with the first mines' roll) or 20 above (without it), the defender
// buys its main line; at the limit itself it falls back on slot 8.
TEST_F(OneSlotPurchase, MinesLowerThePointsTheLaterStepsRead) {
    // Two cheap templates are needed, one for the main line and one to fall back on, so that the
    // one bought shows which way the step went.
    std::vector<int> cheap;
    for (int t = 2; t < 300 && cheap.size() < 2; ++t) {
        // An unavailable template counts as price 0 and is dropped with those that cost nothing.
        // The limit of 230 keeps both affordable in the lowest case, where 251 points less 20 for
        // mines leave 231.
        const int price = IsTemplateAvailableAtDate(t, 0) ? BuildTemplateUnitList(t, 0) : 0;
        if (price > 0 && price <= 230) cheap.push_back(t);
    }
    ASSERT_EQ(cheap.size(), 2u);
    const int mainLine = cheap[0], fallBack = cheap[1];
    struct Case {
        int32_t allowed;
        bool firstMines; // the first mines' R(99) < 50
        int bought;
    };
    // With the first mines 40 points go: 291 leaves 251, above 250, and buys the main line, while
    // 290 leaves 250 and falls back. Without them 20 go: 271 leaves 251 and 270 leaves 250. With
    // 251 points the main line would be in reach if the mines were not taken off.
    const Case cases[] = {
        {291, true, mainLine},  {290, true, fallBack},  {289, true, fallBack},
        {271, false, mainLine}, {270, false, fallBack}, {251, false, fallBack},
    };
    gScenario.mission[0] = MISSION_DEFEND;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowed << " points, first mines " << c.firstMines);
        RemoveUnitsOfSide(0);
        RemoveFormationsOfSide(0);
        gAllowed = c.allowed;
        gSpent = 0;
        gMineBuy = 0;
        gNoEnemyAir = 0;
        // The working points are kept by the script outside the record, so what the last case's
        // mines took off must be cleared before the next cycle.
        purchase_script::ResetWorkingPoints();
        // Finds a seed whose first draw falls on the side the case wants and leaves the generator
        // at its start; 0 means none was found. Nothing between here and the cycle may draw a
        // number, or the first mines would get another roll.
        ASSERT_NE(SeedWhoseDraws([&] { return (RandomBelow(99) < 50) == c.firstMines; }), 0u);
        purchase_script::BuyRec b;
        b.side = 0;
        b.own = 12;
        b.opponent = 44;
        b.mission = MISSION_DEFEND;
        b.mineQuota = 100;
        b.p.slot[1] = mainLine;
        b.p.slot[8] = fallBack;
        purchase_script::RunPurchaseCycle(b);
        // The first formation bought is the main line's step.
        int first = 0;
        // Takes the used formation of side 0 with the lowest index. If nothing was bought first
        // stays 0, which matches neither template, as both are 2 or more.
        for (int f = 0; f < MAX_FORMATIONS && first == 0; ++f)
            if (gForm[f].inUse && gForm[f].side == 0) first = gForm[f].formTemplate;
        EXPECT_EQ(first, c.bought);
        // Each purchase of mines costs 20 points and adds 40 to gMineBuy, so both together give 80
        // and the second alone 40.
        EXPECT_EQ(gMineBuy, c.firstMines ? 80 : 40);
    }
    // Clears the mines and the working points for the tests that follow.
    gMineBuy = 0;
    purchase_script::ResetWorkingPoints();
}

// Air strikes given up: a first roll above 66 takes them; in poor visibility before 1991 a
// second roll is drawn whatever the first did, and above 66 takes them too.
TEST(ComputerPurchaseAir, AirStrikesAreGivenUpByEachRollInTurn) {
    struct Case {
        int air, heavy, visibility, year;
        bool first, second; // rolls above 66
        int draws, airAfter;
    };
    // The second roll needs visibility of 10 or less and a year before 91. At visibility 11 or in
    // year 91 there is one draw, and a second roll that would be above 66 leaves the 2 air strikes
    // alone. A heavy side and a side without air strikes draw nothing.
    const Case cases[] = {
        {2, 0, 10, 90, true, false, 2, 0},  {2, 0, 10, 90, false, true, 2, 0},
        {2, 0, 10, 90, false, false, 2, 2}, {2, 0, 10, 90, true, true, 2, 0},
        {2, 0, 11, 90, false, true, 1, 2},  {2, 0, 10, 91, false, true, 1, 2},
        {2, 0, 11, 90, true, false, 1, 0},  {2, 1, 10, 90, true, true, 0, 2},
        {0, 0, 10, 90, true, true, 0, 0},
    };
    // This test has no fixture to restore the globals, so it saves the three it changes and puts
    // them back at the end.
    const uint8_t oldAir = gAirControl[0];
    const uint8_t oldVisibility = gScenario.visibility;
    const auto oldYear = gScenario.year;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "air " << c.air << " heavy " << c.heavy << " visibility " << c.visibility
                     << " year " << c.year << " rolls " << c.first << c.second);
        gAirControl[0] = static_cast<uint8_t>(c.air);
        gScenario.visibility = static_cast<uint8_t>(c.visibility);
        gScenario.year = static_cast<decltype(gScenario.year)>(c.year);
        // The two rolls are tried in the order the code under test draws them. If the first does
        // not fit, && skips the second, which does no harm because that seed is rejected anyway.
        const uint32_t seed = SeedWhoseDraws([&] {
            return (RandomBelow(99) > 66) == c.first && (RandomBelow(99) > 66) == c.second;
        });
        ASSERT_NE(seed, 0u);
        purchase_script::BuyRec b;
        b.side = 0;
        b.heavy = c.heavy != 0;
        purchase_script::WithdrawAirStrikes(b);
        // Counts the draws made since the seed was set. This tells apart cases with the same
        // result, such as a first roll that gives up the strikes with a second one drawn (2) and
        // without (1).
        EXPECT_EQ(RandomDrawsSince(seed), c.draws);
        EXPECT_EQ(gAirControl[0], c.airAfter);
    }
    gAirControl[0] = oldAir;
    gScenario.visibility = oldVisibility;
    gScenario.year = oldYear;
}
