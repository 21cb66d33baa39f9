// The editing rules of the scenario utility over the game tables: the slot files, Name Search,
// the export's lines, the nation, rename, scenario data and icon edits, the problem list, the
// formation and leader editor, the change of unit type and the ratings.
#include <filesystem>

#include "apps/plotsmith/leader_edits.h"
#include "apps/plotsmith/leader_ratings.h"
#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/report_search.h"
#include "apps/plotsmith/scenario_edits.h"
#include "apps/plotsmith/scenario_report.h"
#include "apps/plotsmith/slot_files.h"
#include "apps/plotsmith/unit_change.h"
#include "frontend/unit_cost.h"
#include "shell/random.h"
#include "tests/plotsmith/plotsmith_fixture.h"

namespace fs = std::filesystem;

namespace {

class PlotsmithRules : public PlotsmithTables {
protected:
    // The slot's files as text, "" for a missing one.
    std::string Slot(int slot, SlotFileKind kind) const {
        const std::string path = Real(ScenarioSlotFile(slot, kind));
        return fs::exists(path) ? ReadReal(ScenarioSlotFile(slot, kind)) : "";
    }
    void MakeSlot(int slot, const std::string& body, bool withText) const {
        WriteReal(ScenarioSlotFile(slot, SLOT_FILE_SCENARIO), body + "-dat");
        WriteReal(ScenarioSlotFile(slot, SLOT_FILE_TITLE), body + "-cmt");
        if (withText) WriteReal(ScenarioSlotFile(slot, SLOT_FILE_TEXT), body + "-txt");
    }
    void Report() {
        ResetReportGrid(&state, &grid);
        FillUnitReport(&state, &grid);
    }
    ScenutilStateRec state;
    ReportGridRec grid;
};

} // namespace

TEST_F(PlotsmithRules, SlotsMoveCopyAndDeleteAsWholes) {
    EXPECT_EQ(ScenarioSlotFile(10, SLOT_FILE_TITLE), "scenarios/qvscn010.cmt");
    MakeSlot(3, "three", true);
    ASSERT_TRUE(MoveScenarioFiles(3, 10)) << gSlotFileFault;
    EXPECT_EQ(Slot(10, SLOT_FILE_SCENARIO), "three-dat");
    EXPECT_EQ(Slot(10, SLOT_FILE_TITLE), "three-cmt");
    EXPECT_EQ(Slot(10, SLOT_FILE_TEXT), "three-txt");
    for (const SlotFileKind k : {SLOT_FILE_SCENARIO, SLOT_FILE_TITLE, SLOT_FILE_TEXT})
        EXPECT_FALSE(ScenarioSlotFileExists(3, k));
    // A copy onto a used slot leaves it with the source's files only.
    MakeSlot(4, "four", false);
    ASSERT_TRUE(CopyScenarioFiles(4, 10)) << gSlotFileFault;
    EXPECT_EQ(Slot(10, SLOT_FILE_SCENARIO), "four-dat");
    EXPECT_FALSE(ScenarioSlotFileExists(10, SLOT_FILE_TEXT)) << "the old target's text goes";
    EXPECT_EQ(Slot(4, SLOT_FILE_SCENARIO), "four-dat") << "a copy keeps the source";
    // Onto itself: refused, nothing lost.
    EXPECT_FALSE(MoveScenarioFiles(4, 4));
    EXPECT_FALSE(CopyScenarioFiles(4, 4));
    EXPECT_EQ(Slot(4, SLOT_FILE_SCENARIO), "four-dat");
    EXPECT_FALSE(MoveScenarioFiles(4, 1000));
    // Deleting a slot without a title or text file succeeds; an empty slot fails.
    fs::remove(Real(ScenarioSlotFile(4, SLOT_FILE_TITLE)));
    EXPECT_TRUE(DeleteScenarioFiles(4));
    EXPECT_FALSE(ScenarioSlotFileExists(4, SLOT_FILE_SCENARIO));
    EXPECT_FALSE(DeleteScenarioFiles(4));
    EXPECT_EQ(fs::directory_iterator(Real("scenarios")) == fs::directory_iterator(), false);
}

// Each failure leaves both slots as they were, and no staged file behind.
TEST_F(PlotsmithRules, AFailedMoveOrCopyLeavesBothSlotsAsTheyWere) {
    MakeSlot(3, "three", true);
    MakeSlot(10, "ten", true);
    // The target's title name is taken by a folder: found before anything moves.
    fs::remove(Real(ScenarioSlotFile(10, SLOT_FILE_TITLE)));
    fs::create_directories(Real(ScenarioSlotFile(10, SLOT_FILE_TITLE)));
    EXPECT_FALSE(MoveScenarioFiles(3, 10));
    EXPECT_NE(gSlotFileFault.find("qvscn010.cmt"), std::string::npos) << gSlotFileFault;
    fs::remove(Real(ScenarioSlotFile(10, SLOT_FILE_TITLE)));
    // A source without its title file cannot be moved or copied.
    fs::remove(Real(ScenarioSlotFile(3, SLOT_FILE_TITLE)));
    EXPECT_FALSE(MoveScenarioFiles(3, 10));
    EXPECT_FALSE(CopyScenarioFiles(3, 10));
    // A source file that cannot be read (a folder under its name) fails at the staging step.
    fs::create_directories(Real(ScenarioSlotFile(3, SLOT_FILE_TITLE)));
    EXPECT_FALSE(CopyScenarioFiles(3, 10));
    EXPECT_EQ(Slot(3, SLOT_FILE_SCENARIO), "three-dat");
    EXPECT_EQ(Slot(3, SLOT_FILE_TEXT), "three-txt");
    EXPECT_EQ(Slot(10, SLOT_FILE_SCENARIO), "ten-dat");
    EXPECT_EQ(Slot(10, SLOT_FILE_TEXT), "ten-txt");
    for (const fs::directory_entry& e : fs::directory_iterator(Real("scenarios")))
        EXPECT_EQ(e.path().string().find(".new"), std::string::npos) << e.path();
}

TEST_F(PlotsmithRules, NameSearchWrapsAndMovesItsCursor) {
    Report();
    for (int u : {4, 9}) grid.cells[u + 1][COL_NAME] = "Recce Team";
    int cursor = 2;
    std::vector<int> found;
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(SearchGridColumn(grid.cells, COL_NAME, "  recce ", &cursor));
        found.push_back(cursor);
    }
    EXPECT_EQ(found, (std::vector<int>{4, 9, 4}));
    // From the starting cursor 0 the first press does not test unit 0.
    Report();
    grid.cells[1][COL_NAME] = "Lone";
    cursor = 0;
    EXPECT_FALSE(SearchGridColumn(grid.cells, COL_NAME, "LONE", &cursor));
    EXPECT_EQ(cursor, 999);
    EXPECT_TRUE(SearchGridColumn(grid.cells, COL_NAME, "LONE", &cursor));
    EXPECT_EQ(cursor, 0);
    EXPECT_FALSE(SearchGridColumn(grid.cells, COL_NAME, "   ", &cursor));
    EXPECT_TRUE(SearchGridColumn(grid.cells, COL_NAME, "inactive", &cursor)) << "the grid is read";
}

TEST_F(PlotsmithRules, CsvFieldsAreQuotedInUtf8) {
    Report();
    grid.cells[1][COL_NAME] = "Say \"hi\" 5%\xe9";
    EXPECT_EQ(CsvUnitLine(7, "Caf\xe9", grid.cells[1]),
              "7,\"Caf\xc3\xa9\",0,\"Say \"\"hi\"\" 5%\xc3\xa9\",0,12,\"U.S.Army\",\"No\",\"No\","
              "0,100,0,0,5,\"No\"\r\n");
    EXPECT_EQ(CsvHeaderLine().substr(0, 30), "\"Scenario ID\",\"Scenario Name\",");
    EXPECT_EQ(CsvHeaderLine().substr(CsvHeaderLine().size() - 13), ",\"Problem?\"\r\n");
}

TEST_F(PlotsmithRules, RenationalisingAndRenamingChangeTheRightRecords) {
    gUnit[1].oobNation = 11;
    gUnit[5].oobNation = 12; // not in use
    gScenario.nation[1] = 12;
    RenationaliseScenarioUnits(12, 13, true, false);
    EXPECT_EQ(gUnit[0].oobNation, 13);
    EXPECT_EQ(gUnit[0].flagNation, 13);
    EXPECT_EQ(gUnit[1].oobNation, 11);
    EXPECT_EQ(gUnit[5].oobNation, 12);
    EXPECT_EQ(gScenario.nation[0], 12) << "victory hexes unticked: the player nations stay";
    RenationaliseScenarioUnits(13, 14, false, true);
    EXPECT_EQ(gUnit[0].flagNation, 13);
    RenationaliseScenarioUnits(12, 13, false, true);
    EXPECT_EQ(gScenario.nation[0], 13);
    EXPECT_EQ(gScenario.nation[1], 13);

    EXPECT_EQ(RenameScenarioUnits(" tank 1 ", " Panzer "), 1);
    EXPECT_STREQ(gUnit[1].name, "Panzer");
    // An empty target matches every empty name, in use or not.
    EXPECT_EQ(RenameScenarioUnits("", "A sixteen char name"), MAX_UNITS - 3);
    EXPECT_STREQ(gUnit[999].name, "A sixteen char ");
}

TEST_F(PlotsmithRules, ScenarioDataIsStoredWithinItsBounds) {
    struct Case {
        const char* typed;
        uint8_t old, stored;
    } const cases[] = {
        {"0", 20, 0}, // no fixed last turn stays so
        {"95", 20, 90}, {"300", 20, 90}, {"12", 20, 12}, {"soon", 20, 20}, {"soon", 120, 90},
    };
    for (const Case& c : cases) {
        gScenario.turnLimit = c.old;
        ScenarioDataRec d = ReadScenarioData();
        d.endTurn = c.typed;
        ASSERT_TRUE(StoreScenarioData(d));
        EXPECT_EQ(gScenario.turnLimit, c.stored) << c.typed;
    }
    ScenarioDataRec d = ReadScenarioData();
    EXPECT_EQ(d.mapSide[0] + d.mapSide[1], 1) << "the pair is complementary";
    d.locationName = std::string(30, 'L');
    d.month = 2;
    d.year = 105;
    d.visibility = 33;
    ASSERT_TRUE(StoreScenarioData(d));
    EXPECT_EQ(std::string(gScenario.locationName), std::string(29, 'L'));
    EXPECT_EQ(gScenario.year, 105);
    EXPECT_EQ(gScenario.visibility, 33);
    d.mapSide[1] = d.mapSide[0];
    d.month = 9;
    EXPECT_FALSE(StoreScenarioData(d)) << "equal map sides";
    EXPECT_EQ(gScenario.month, 2) << "nothing stored";
    EXPECT_EQ(StepVisibility(1, -1), 1);
    EXPECT_EQ(StepVisibility(90, 1), 90);
    EXPECT_EQ(StepVisibility(200, -1), 90) << "a value from the file steps into 1..90";
    // The briefing: written whole, read back, cut at the pager's bound.
    ASSERT_TRUE(WriteScenarioBriefing(7, "Take the bridge.\r\n"));
    EXPECT_EQ(ReadScenarioBriefing(7), "Take the bridge.\r\n");
    ASSERT_TRUE(WriteScenarioBriefing(7, std::string(BRIEFING_MAX_BYTES + 10, 'b')));
    EXPECT_EQ(ReadScenarioBriefing(7).size(), BRIEFING_MAX_BYTES);
    // A longer file from elsewhere gives the part the pager reads, never an empty text that a
    // save would write over it; control bytes read as the blanks the pager makes of them.
    const std::string longer =
        std::string("Hold\0the\x01hill.", 14) + std::string(BRIEFING_MAX_BYTES, 'c');
    WriteReal(ScenarioSlotFile(7, SLOT_FILE_TEXT), longer);
    const std::string read = ReadScenarioBriefing(7);
    EXPECT_EQ(read.size(), BRIEFING_MAX_BYTES);
    EXPECT_EQ(read.substr(0, 14), "Hold the hill.");
    std::string back;
    ASSERT_TRUE(ToGameText(FromGameText(read), &back));
    EXPECT_EQ(back, read) << "the dialog's text takes back the same bytes";
}

TEST_F(PlotsmithRules, IconsAreFoundAndReplacedByKind) {
    gUnit[0].desertIcon = 500;
    gUnit[1].icon = 500;
    gUnit[2].winterIcon = 500;
    gUnit[2].icon = 0;
    Report();
    EXPECT_EQ(SearchUnitIcons(0), (std::vector<std::string>{"000 - Tank 0  - i100 d500 w0 -",
                                                            "001 - Tank 1  - i500 d0 w0 -",
                                                            "002 - Tank 2  - i0 d0 w500 -"}));
    const bool desertOnly[3] = {false, true, false};
    EXPECT_EQ(ReplaceUnitIcons(500, 600, desertOnly, &grid),
              (std::vector<std::string>{"000 - Tank 0  - i100 d600 w0 -", "Changed 1"}));
    EXPECT_EQ(int(gUnit[1].icon), 500);
    EXPECT_EQ(int(gUnit[2].winterIcon), 500);
    EXPECT_EQ(grid.cells[1][COL_DESERT_ICON], "600");
    const bool all[3] = {true, true, true};
    EXPECT_EQ(ReplaceUnitIcons(4321, 1, all, &grid), (std::vector<std::string>{"Changed 0"}));
}

TEST_F(PlotsmithRules, TheProblemListSpellsOutEachProblem) {
    gUnit[0].oobIndex = 7; // an empty order-of-battle slot
    std::snprintf(gWeaponCache[3].name, sizeof gWeaponCache[3].name, "Cannon");
    gWeaponCache[3].kill[AMMO_HE] = 5;
    gUnit[1].weapon[1] = 3;
    gUnit[1].ammo[1][AMMO_AP] = 6;
    Report();
    grid.cells[3][COL_PROBLEM] = "yes"; // typed into the report
    const std::vector<std::string> lines = ProblemUnitList(state, grid, "Hill 112");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Hill 112");
    EXPECT_EQ(lines[1], "===========================");
    EXPECT_EQ(lines[3], "000 - Tank 0 - OOB 12 U.S.Army  (OOB Index 7)");
    EXPECT_EQ(lines[4], "001 - Tank 1 - OOB 12 U.S.Army  (OOB Index 5) <Slot 2 bad AP Ammo>");
    EXPECT_EQ(lines[5].substr(0, 12), "002 - Tank 2");
}

TEST_F(PlotsmithRules, FormationsAndLeadersAreEditedWithinTheirBounds) {
    FormationRec& f = gForm[3];
    f.inUse = 1;
    std::snprintf(f.name, sizeof f.name, "Alpha");
    f.hqUnit = -1;
    SetFormationNameAndLevel(3, "Bravo", FORMATION_LEVEL_UNUSED);
    EXPECT_EQ(f.commandLevel, 1);
    const std::string line = FormationListLine(3);
    EXPECT_EQ(line.substr(line.size() - 23), "Bravo level = 1 Company") << line;
    EXPECT_EQ(FormationListLine(4), "4 - INACTIVE - ");
    std::vector<std::string> lines;
    std::vector<int> leaders;
    EXPECT_EQ(FormationSubUnitLines(400, &lines, &leaders), -1);

    for (int l : {0, 1}) {
        gLeader[l].active = 1;
        gLeader[l].nation = 12;
        gLeader[l].kills = 300;
    }
    gLeader[1].nation = 150; // repaired to 0 when the grid is filled
    gLeader[2].nation = 12;  // not active
    GridCells grid;
    FillLeaderGrid(&grid);
    EXPECT_EQ(grid[2][LCOL_NAT_ID], "150");
    EXPECT_EQ(gLeader[1].nation, 0);
    EXPECT_EQ(grid[3][LCOL_ACTIVE], "No");
    struct Case {
        const char *rank, *kills;
        uint8_t storedRank;
        uint16_t storedKills;
    } const cases[] = {{"14", "300", 10, 300}, {"-3", "70000", 0, 65535}, {"x", "y", 0, 65535}};
    for (const Case& c : cases) {
        grid[1][LCOL_RANK] = c.rank;
        grid[1][LCOL_KILLS] = c.kills;
        StoreLeaderGrid(grid);
        EXPECT_EQ(gLeader[0].rank, c.storedRank) << c.rank;
        EXPECT_EQ(int(gLeader[0].kills), c.storedKills) << c.kills;
    }
    gLeader[1].nation = 12;
    RenationaliseLeaders(12, 13);
    EXPECT_EQ(gLeader[0].nation, 13);
    EXPECT_EQ(gLeader[2].nation, 12) << "not active";
    EXPECT_EQ(gUnit[0].oobNation, 12) << "units stay";
}

// June 1944: types from 6/44 are offered, from 7/44 not, and one that ended in 5/44 not.
TEST_F(PlotsmithRules, ChangingUnitTypesOffersTheDateAndBooksTheCost) {
    gScenario.month = 6;
    gScenario.year = 44;
    struct Type {
        int t, firstMonth, firstYear, lastMonth, lastYear;
        bool offered;
    } const types[] = {
        {20, 6, 44, 12, 45, true},
        {21, 7, 44, 12, 45, false},
        {22, 1, 40, 5, 44, false},
        {23, 1, 40, 6, 44, true},
    };
    for (const Type& t : types) {
        NameOobType(t.t, "Type");
        gOobBuffer[OOB_TYPE_NATION + t.t] = 12;
        gOobBuffer[OOB_TYPE_CLASS + t.t] = 13;
        gOobBuffer[OOB_TYPE_FIRST_MONTH + t.t] = static_cast<uint8_t>(t.firstMonth);
        gOobBuffer[OOB_TYPE_FIRST_YEAR + t.t] = static_cast<uint8_t>(t.firstYear);
        gOobBuffer[OOB_TYPE_LAST_MONTH + t.t] = static_cast<uint8_t>(t.lastMonth);
        gOobBuffer[OOB_TYPE_LAST_YEAR + t.t] = static_cast<uint8_t>(t.lastYear);
        gOobBuffer[OOB_TYPE_COST + 2 * t.t] = 50;
        EXPECT_EQ(TypeExistsAtScenarioDate(t.t), t.offered) << t.t;
    }
    Report();
    UnitChangeListsRec lists;
    FillUnitChangeLists(0, false, false, grid, &lists);
    EXPECT_EQ(lists.typeMap, (std::vector<int16_t>{20, 23}));
    EXPECT_EQ(lists.unitLines[1], "001 -Enemy Unit-");
    EXPECT_EQ(lists.unitLines[5], "005 ---");
    EXPECT_EQ(gMapFlags[MAPFLAG_SCENARIO], 1);
    // Only problem classes: no unit of side 0 has a problem, so no type is offered.
    FillUnitChangeLists(0, true, true, grid, &lists);
    EXPECT_TRUE(lists.typeLines.empty());
    EXPECT_EQ(lists.unitLines[0], "000 -Non Problem Unit-");

    gSpent = 0;
    gMoney = 1000;
    const int price = GetUnitTypeCost(50, 0, 0, 0);
    gUnit[0].experience = 81;
    gUnit[0].morale = 77;
    for (int u : {0, 2}) ChangeUnitClass(u, 23, u == 0);
    EXPECT_EQ(gSpent, 2 * price);
    EXPECT_EQ(gMoney, 1000 - 2 * price);
    EXPECT_EQ(int(gUnit[0].oobIndex), 23);
    EXPECT_EQ(gUnit[0].experience, 81);
    EXPECT_EQ(gUnit[0].morale, 77);
    EXPECT_STREQ(gUnit[0].name, "Tank 0") << "kept";
    EXPECT_STREQ(gUnit[2].name, "Type") << "the type's name";
    EXPECT_EQ(int(gUnit[2].cost), price);
}

TEST_F(PlotsmithRules, RatingsAreRolledForOneNationFromASeed) {
    gRandomClockReseedEnabled = 0;
    gUnit[1].oobNation = 11; // another nation's file on side 1
    gLeader[0].active = 1;
    gLeader[0].nation = 12;
    RatingsRec r;
    r.nation = "12";
    r.entry[RATING_EXPERIENCE] = {true, "150", "65", false};
    r.entry[RATING_RALLY] = {true, "90", "200", true};
    std::string message;
    SeedRandom(7);
    ApplyLeaderRatings(&r, &message);
    EXPECT_TRUE(message.empty());
    for (int u : {0, 2}) {
        EXPECT_GE(gUnit[u].morale, 50);
        EXPECT_LE(gUnit[u].morale, 64);
        EXPECT_EQ(gUnit[u].experience, 140);
    }
    EXPECT_EQ(gUnit[1].morale, 60) << "chosen by order-of-battle nation, not by side";
    EXPECT_LE(gLeader[0].rally, 100);
    EXPECT_EQ(r.entry[RATING_EXPERIENCE].high, "150");
    // The same seed gives the same rolls.
    const uint8_t first = gUnit[0].morale;
    SeedRandom(7);
    ApplyLeaderRatings(&r, &message);
    EXPECT_EQ(gUnit[0].morale, first);
    // A high below the low: fixed at the low, the range turned off.
    r.entry[RATING_MORALE] = {true, "70", "60", true};
    ApplyLeaderRatings(&r, &message);
    EXPECT_EQ(gUnit[0].morale, 70);
    EXPECT_FALSE(r.entry[RATING_MORALE].range);
    EXPECT_EQ(r.entry[RATING_MORALE].high, "70");
    // A text that is no number names the rating and changes nothing.
    r.entry[RATING_MORALE].low = "40";
    r.entry[RATING_INF_COMMAND].low = "many";
    ApplyLeaderRatings(&r, &message);
    EXPECT_EQ(message, "InfCommand Min Value is not an integer");
    EXPECT_EQ(gUnit[0].morale, 70);
    // Nation 0 changes nothing.
    r.entry[RATING_INF_COMMAND].low = "50";
    r.nation = "0";
    EXPECT_EQ(ApplyLeaderRatings(&r, &message), 0);
    EXPECT_EQ(gUnit[0].morale, 70);
}
