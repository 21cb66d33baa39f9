// The computer's purchase: the pick-list files (table, dates, parameters) and what damaged files
// leave, the built-in sets of nation 40, and the purchase itself within its points and cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ai/computer_player.h"
#include "ai/computer_purchase.h"
#include "ai/pick_lists.h"
#include "battle/battle_setup.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/paths/paths.h"
#include "shell/random.h"
#include "tests/battle/battle_fixture.h"

namespace {

class PickListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameTables();
        std::filesystem::create_directories(folder.root + "/game data/picklists");
        oldRoot = paths::GameRoot();
        paths::SetGameRoot(folder.root);
        gScenario.month = 6;
        gScenario.year = 85;
    }
    void TearDown() override {
        paths::SetGameRoot(oldRoot);
        ResetGameTables();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.root + "/game data/picklists/" + name) << text;
    }
    TempFolder folder{"picklists"};
    std::string oldRoot;
};

} // namespace

TEST_F(PickListFiles, TheTableGivesTheIdOfTheFirstLineWhoseDatesHoldTheBattle) {
    Write("PK201200.dat", "1\n2\n3\n");
    Write("PK012003.dat", "1 50 12 79 11\n1 80 12 99 12\n6 85 6 85 13\n");
    EXPECT_EQ(ReadPickListTable(12, 3), 3);
    EXPECT_EQ(ReadPickListTable(12, 7), 3) << "past the file's end the last line read stands";
    EXPECT_EQ(ReadPickListTable(0, 3), 0);
    EXPECT_EQ(ReadPickListTable(12, 100), 0);
    EXPECT_EQ(ReadPickListTable(13, 3), 0) << "no table file";
    EXPECT_EQ(ReadPickListId(12, 3), 12);
    gScenario.year = 40;
    EXPECT_EQ(ReadPickListId(12, 3), -1) << "no line holds the date";
    EXPECT_EQ(ReadPickListId(12, 1), 1) << "table 1 cannot be opened";
    // The table is read for 300 lines at most: a match on line 301 is not seen.
    std::string lines;
    for (int k = 0; k < 300; ++k) lines += "1 50 12 60 11\n";
    Write("PK012003.dat", lines + "1 50 12 120 12\n");
    gScenario.year = 85;
    EXPECT_EQ(ReadPickListId(12, 3), -1);
    Write("PK012003.dat", lines.substr(0, lines.size() / 300 * 299) + "1 50 12 120 12\n");
    EXPECT_EQ(ReadPickListId(12, 3), 12) << "line 300 is";
}

std::string Repeat(const std::string& line, int n) {
    std::string text;
    for (int k = 0; k < n; ++k) text += line;
    return text;
}

TEST_F(PickListFiles, DamagedParameterFilesKeepTheDefaults) {
    Write("PK201200.dat", "1\n");
    Write("PK012001.dat", "1 50 12 120 7\n");
    PickListRec defaults{};
    SetDefaultPickList(&defaults);
    struct Case {
        const char* name;
        std::string text;
        int slot, expected;
    };
    const Case cases[] = {
        {"a whole file", std::string(146, '\n').replace(0, 0, "9\n"), 0, 9},
        {"text keeps every default", "not a number\n", 0, defaults.slot[0]},
        {"a short file keeps the rest", "5\n6\n", 8, defaults.slot[8]},
        {"a short file's own slots", "5\n6\n", 1, 6},
        {"an out-of-range value keeps the default", "1\n-77\n", 1, defaults.slot[1]},
        {"a long file stops at slot 145", Repeat("3\n", 145) + "8\n9\n", 145, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("P0120007.dat", c.text);
        PickListRec p{};
        LoadPickList(0, 12, 1, &p);
        EXPECT_EQ(p.slot[c.slot], c.expected);
    }
    std::filesystem::remove(folder.root + "/game data/picklists/P0120007.dat");
    PickListRec p{};
    LoadPickList(0, 12, 1, &p);
    EXPECT_EQ(std::vector<int32_t>(p.slot, p.slot + PICK_LIST_SLOTS),
              std::vector<int32_t>(defaults.slot, defaults.slot + PICK_LIST_SLOTS));
}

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
    LoadPickList(0, 40, 40, &p);
    EXPECT_EQ(p.slot[1], 6) << "side 0 keeps the defaults";
    gScenario.year = 112;
    LoadPickList(0, 40, 12, &p);
    EXPECT_EQ(p.slot[9], 520);
    EXPECT_EQ(p.slot[15], 40);
}

TEST_F(ComputerBattleTest, APurchaseStaysWithinItsPointsAndEndsWithNoPointsLeft) {
    struct Case {
        int32_t allowed;
        int mission;
    };
    const Case cases[] = {{0, MISSION_ASSAULT},
                          {800, MISSION_DEFEND},
                          {6000, MISSION_ASSAULT},
                          {20000, MISSION_DELAY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowed);
        RemoveUnitsOfSide(0);
        RemoveFormationsOfSide(0);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gAllowed = c.allowed;
        gSpent = 0;
        SeedRandom(11);
        BuyComputerForce(0, gScenario.nation[0]);
        EXPECT_LE(gSpent, c.allowed);
        EXPECT_LE(CountSideUnits(0), 500);
        if (c.allowed == 0) {
            EXPECT_EQ(gSpent, 0) << "no points buy nothing, and the one cycle costs nothing";
        } else {
            EXPECT_GE(CountSideUnits(0), 2) << "the HQ and more";
        }
    }
}

TEST_F(ComputerBattleTest, WithoutPickListsASideBuysItsHqAndDefaultTemplatesOnly) {
    std::filesystem::remove_all(folder.root + "/game data/picklists");
    PickListRec defaults{};
    SetDefaultPickList(&defaults);
    std::set<int> allowed(defaults.slot, defaults.slot + PICK_LIST_SLOTS);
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
    EXPECT_GT(formations, 1);
}

namespace {

// One slot set to a template the kit's nation 12 holds at the battle date, every other slot 0,
// written as the pick list of nation 12 against nation 44; the purchase then buys only by the
// steps that read that slot.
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
        for (int t = 2; t < 300 && formTemplate == 0; ++t)
            if (IsTemplateAvailableAtDate(t, 0)) formTemplate = t;
        ASSERT_GT(formTemplate, 0);
    }
    void TearDown() override {
        gBeach = 0;
        gWideRiver = 0;
        gAirControl[0] = 0;
        gPref[PREF_AITKHVY] = 0;
        ComputerBattleTest::TearDown();
    }
    // Buys side 0 from a list holding the template in the given slot; counts the side's
    // formations of that template, and of them those bought in a support mode.
    void Buy(int slot, int32_t allowed, int seed, int* bought, int* supported) {
        std::string lines;
        for (int s = 0; s < PICK_LIST_SLOTS; ++s)
            lines += std::to_string(s == slot ? formTemplate : 0) + "\n";
        std::ofstream(folder.root + "/game data/picklists/P0120009.dat") << lines;
        RemoveUnitsOfSide(0);
        RemoveFormationsOfSide(0);
        gAllowed = allowed;
        gSpent = 0;
        SeedRandom(seed);
        BuyComputerForce(0, 12);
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
        EXPECT_LE(gSpent, allowed);
    }
    int formTemplate = 0;
};

} // namespace

// Over six seeds: a step whose battle calls for it buys its slot in some of them, and a step
// whose battle does not buys it in none.
TEST_F(OneSlotPurchase, EachLateStepBuysItsSlotOnlyWhereItsBattleCallsForIt) {
    struct Case {
        const char* what;
        int slot, mission, air, beach, river, heavy;
        int32_t allowed;
        bool bought, supported;
    };
    const Case cases[] = {
        {"an assault's first cycle buys its extra twice", 19, MISSION_ASSAULT, 0, 0, 0, 44, 5000,
         true, false},
        {"a defender buys no assault extra", 19, MISSION_DEFEND, 0, 0, 0, 44, 5000, false, false},
        {"air strikes in clear weather buy the air template", 111, MISSION_ADVANCE, 3, 0, 0, 44,
         5000, true, false},
        {"without air strikes no air template", 111, MISSION_ADVANCE, 0, 0, 0, 44, 5000, false,
         false},
        {"the second air template alone is bought with points to spare", 112, MISSION_DELAY, 1, 0,
         0, 44, 5000, true, false},
        {"a beach landing's assault group", 143, MISSION_ASSAULT, 0, 1, 0, 44, 5000, true, false},
        {"no beach, no beach assault group", 143, MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"an attacker on a river map buys bridging", 88, MISSION_ASSAULT, 0, 0, 1, 44, 5000, true,
         false},
        {"no river, no bridging", 88, MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"a small defending force buys the late small template", 115, MISSION_DEFEND, 0, 0, 0, 44,
         300, true, false},
        {"a large assault does not", 115, MISSION_ASSAULT, 0, 0, 0, 44, 5000, false, false},
        {"an attack's fire support comes in a support mode", 37, MISSION_ADVANCE, 0, 0, 0, 44, 4000,
         true, true},
        {"a defender's fire support does not", 37, MISSION_DEFEND, 0, 0, 0, 44, 3000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gPref[PREF_AITKHVY] = static_cast<int16_t>(c.heavy);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        gAirControl[0] = static_cast<uint8_t>(c.air);
        int bought = 0, supported = 0;
        for (int seed = 1; seed <= 6; ++seed) {
            int b = 0, sup = 0;
            Buy(c.slot, c.allowed, seed, &b, &sup);
            bought += b;
            supported += sup;
        }
        EXPECT_EQ(bought > 0, c.bought) << bought;
        EXPECT_EQ(supported > 0, c.supported) << supported;
    }
}
