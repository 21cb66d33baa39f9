// The scenario fixer's rules: slot title lines and dates, the unit report with its weapon and
// ammunition check, and the starred columns stored back and read by the game's own loader.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/wait.h>

#include "apps/plotsmith/form_scenutil_main.h"
#include "apps/plotsmith/scenario_report.h"
#include "frontend/scenario_editor_setup.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/save_check.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "gamedata/type_cache.h"
#include "shell/game_heap.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/fixtures/test_files.h"
#include "tests/plotsmith/plotsmith_fixture.h"

namespace {

// Slot number shared by the save, the title and the read-back in a test. The title test spells the
// number out as "7 - UNUSED - ", so that text has to change along with it.
constexpr int kSlot = 7;

class ScenarioReport : public PlotsmithTables {
protected:
    // LoadScenarioSlot fills this and StoreReportAndSaveScenario takes it without a slot number,
    // so it carries the link between load and save. GoogleTest builds a new fixture object for
    // each test, so neither it nor the grid carries over, while tables such as gUnit are globals.
    ScenutilStateRec state;
    // Row 0 holds the column headings, so unit n stands in row n + 1.
    ReportGridRec grid;
};

} // namespace

TEST_F(ScenarioReport, SlotLinesAndDatesReadAsTheListShowsThem) {
    EXPECT_EQ(ScenarioSlotTitleLine(3), "3 - UNUSED - ");
    // The line ends at the first line break, so only "Hill 112" is left of this title.
    Title(4, "Hill 112\r\nsecond line");
    EXPECT_EQ(ScenarioSlotTitleLine(4), "Hill 112");
    // A break in the very first position does not cut the title, which would otherwise leave an
    // empty line in the list.
    Title(5, "\nLeading break kept");
    EXPECT_EQ(ScenarioSlotTitleLine(5), "\nLeading break kept");
    // The year counts from 1900, so 85 gives 1985 and 105 gives 2005; the month is padded to two
    // digits.
    EXPECT_EQ(BattleDateLabel(6, 85), "06/1985");
    EXPECT_EQ(BattleDateLabel(6, 105), "06/2005");
    EXPECT_EQ(BattleDateLabel(12, 99), "12/1999");
}

TEST_F(ScenarioReport, TheReportShowsUnitsAndTheirProblems) {
    // An out-of-range nation. The OOB cell still shows the 150 that was found, while the record is
    // set to 0 and the nation column reads Germany.
    gUnit[1].oobNation = 150;
    gUnit[2].oobIndex = 1200; // past the file's 1000 types: an empty slot
    std::snprintf(gWeaponCache[0].name, sizeof gWeaponCache[0].name, "Coax MG");
    gUnit[0].weapon[0] = 0;   // a named weapon without rounds: cache entry 0 is checked too
    gUnit[1].weapon[1] = 600; // no weapon the cache holds
    std::snprintf(gWeaponCache[3].name, sizeof gWeaponCache[3].name, "Bombs");
    gWeaponCache[3].kill[AMMO_HE] = 5;
    gUnit[1].weapon[2] = 3;
    gUnit[1].ammo[2][AMMO_AP] = 4; // AP rounds of a weapon without AP penetration
    // These HE rounds are no problem because the weapon has an HE kill value of 5; only the AP
    // rounds above count against unit 1.
    gUnit[1].ammo[2][AMMO_HE] = 4;
    ResetReportGrid(&state, &grid);
    FillUnitReport(&state, &grid);
    const auto& row0 = grid.cells[1];
    EXPECT_EQ(grid.cells[0][COL_OOB_INDEX], "OOB Index*");
    EXPECT_EQ(row0[COL_NAME], "Tank 0");
    EXPECT_EQ(row0[COL_NATION], "U.S.Army");
    EXPECT_EQ(row0[COL_PROBLEM], "Yes - Wpn ");
    EXPECT_EQ(grid.cells[2][COL_OOB], "150");
    EXPECT_EQ(grid.cells[2][COL_NATION], "Germany");
    EXPECT_EQ(gUnit[1].oobNation, 0) << "the repair happens in the record";
    EXPECT_EQ(grid.cells[2][COL_PROBLEM], "Yes - Wpn + Ammo");
    // A bad unit type alone gives a bare "Yes", without the weapon or ammunition words.
    EXPECT_EQ(grid.cells[3][COL_PROBLEM], "Yes");
    // An inactive unit keeps a row of its own, so row numbers and unit numbers stay in step.
    EXPECT_EQ(grid.cells[4][COL_NAME], " - INACTIVE - ");
    EXPECT_TRUE(state.problemFound);
    // A fighter-bomber's AP rounds are not held against its weapon.
    gUnit[1].unitClass = 44;
    // Takes away the unknown weapon 600 as well. With that cause gone, a "No" can only mean that
    // class 44 lifts the AP check.
    gUnit[1].weapon[1] = -1;
    // The grid is filled again without a reset, so the old problem text must be overwritten.
    FillUnitReport(&state, &grid);
    EXPECT_EQ(grid.cells[2][COL_PROBLEM], "No");
}

TEST_F(ScenarioReport, TypedCellsAreStoredAndTheGameLoadsThem) {
    // The slot needs a file on disk before LoadScenarioSlot can open it.
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_SCENARIO, kSlot, 0, nullptr), 1) << gSaveFault;
    Title(kSlot, "Test slot");
    ASSERT_TRUE(LoadScenarioSlot(&state, kSlot)) << gSaveFault;
    ResetReportGrid(&state, &grid);
    FillUnitReport(&state, &grid);
    auto& a = grid.cells[1];
    // Typed numbers are not all limited in the same way: the tag 250 comes back as 100, the nation
    // 150 as 0, and the morale 300 as 44, which is 300 - 256, the low byte.
    a[COL_ID_TAG] = "250";
    a[COL_MORALE] = "300";
    a[COL_OOB] = "150";
    a[COL_EXPERIENCE] = "seventy"; // not an integer: the field stays
    // Only the first fifteen characters survive the store, giving "A very long uni".
    a[COL_NAME] = "A very long unit name indeed";
    a[COL_CHANGED] = "No";
    a[COL_ICON] = "101"; // an icon edit sets changed whatever "Changed?*" says
    auto& b = grid.cells[2];
    b[COL_CHANGED] = "yes";
    auto& c = grid.cells[3];
    // Set after the report was filled, so the record and the cell differ, and the check below
    // shows that the record's value wins over an empty cell.
    gUnit[2].changed = 1;
    c[COL_CHANGED] = "";
    ASSERT_TRUE(StoreReportAndSaveScenario(state, &grid)) << gSaveFault;
    // Empties the tables so that the values checked below can only have come from the file.
    ResetGameTables();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_SCENARIO, kSlot, 0, nullptr), 1) << gSaveFault;
    EXPECT_EQ(gUnit[0].flagNation, 100);
    EXPECT_EQ(gUnit[0].morale, 44);
    EXPECT_EQ(gUnit[0].oobNation, 0);
    EXPECT_EQ(gUnit[0].experience, 70);
    EXPECT_STREQ(gUnit[0].name, "A very long uni");
    EXPECT_EQ(gUnit[0].icon, 101);
    EXPECT_EQ(gUnit[0].changed, 1);
    EXPECT_EQ(gUnit[1].changed, 1);
    EXPECT_EQ(gUnit[2].changed, 1) << "an empty cell leaves it";
    EXPECT_EQ(gScenario.scenarioFlag, 1);
}

// A scenario the game's editor saved opens in the report with the edited name and armour; one
// the report saved loads through the editor's Load (the game's checked scenario loader).
TEST_F(ScenarioReport, EditorScenariosOpenHereAndThisOnesLoadInTheEditor) {
    std::snprintf(gUnit[0].name, sizeof gUnit[0].name, "Edited Tank");
    gUnit[0].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] = 99;
    gUnit[0].changed = 1;
    // Has to run before the checked write, as the records go into the file in the state it leaves
    // them.
    PrepareScenarioForSave();
    ASSERT_EQ(WriteCheckedSaveFile(SAVE_KIND_SCENARIO, kSlot, 0, nullptr), 1) << gSaveFault;
    Title(kSlot, "Editor slot");
    ResetGameTables();
    ASSERT_TRUE(LoadScenarioSlot(&state, kSlot)) << gSaveFault;
    ResetReportGrid(&state, &grid);
    FillUnitReport(&state, &grid);
    EXPECT_EQ(grid.cells[1][COL_NAME], "Edited Tank");
    // The unary plus hands GoogleTest a promoted copy of the field, not a reference to it.
    EXPECT_EQ(+gUnit[0].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE], 99);
    // Row 2 is unit 1. Unit 0 is left alone here, so its armour of 99 must pass through the
    // report's save unchanged.
    grid.cells[2][COL_NAME] = "Renamed";
    ASSERT_TRUE(StoreReportAndSaveScenario(state, &grid)) << gSaveFault;
    ResetGameTables();
    ASSERT_TRUE(LoadScenario(kSlot)) << gSaveFault;
    EXPECT_STREQ(gUnit[1].name, "Renamed");
    EXPECT_EQ(+gUnit[0].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE], 99);
}

TEST_F(ScenarioReport, TitlesAreSavedWholeAndAnEmptyOneIsRefused) {
    EXPECT_FALSE(SaveScenarioTitle(kSlot, ""));
    EXPECT_EQ(ScenarioSlotTitleLine(kSlot), "7 - UNUSED - ");
    // An overlong title is accepted and shortened: of 250 characters 199 are kept, and the call
    // still returns true.
    EXPECT_TRUE(SaveScenarioTitle(kSlot, std::string(250, 'x')));
    EXPECT_EQ(ScenarioSlotTitle(kSlot), std::string(199, 'x'));
}

TEST_F(ScenarioReport, GameTextKeepsItsBytesAndRefusesWhatItCannotHold) {
    std::string bytes;
    ASSERT_TRUE(ToGameText(QString::fromUtf8("Caf\u00e9 \u20ac5 \u2013 ok"), &bytes));
    // One byte per character, as in Windows-1252: E9, 80 and 96. The literal is split after \x80
    // because a hex escape takes in every hex digit that follows, so the 5 would become part of
    // it.
    EXPECT_EQ(bytes, std::string("Caf\xe9 \x80"
                                 "5 \x96 ok"));
    EXPECT_EQ(FromGameText(bytes), QString::fromUtf8("Caf\u00e9 \u20ac5 \u2013 ok"));
    EXPECT_FALSE(ToGameText(QString::fromUtf8("\u0416"), &bytes)) << "no Cyrillic in the fonts";
}

// The main window over a folder with one used slot: the list, Load, the labels and Save.
TEST_F(ScenarioReport, TheMainWindowLoadsReportsAndSavesASlot) {
    ASSERT_EQ(WriteSaveFile(SAVE_KIND_SCENARIO, kSlot, 0, nullptr), 1) << gSaveFault;
    Title(kSlot, "Test slot");
    // Qt needs its application object before the first widget is built.
    PlotsmithApp();
    {
        // The inner block destroys the window before the tables are reset and the file is read
        // back.
        TFormScenutilMain window;
        window.show();
        // One row for each slot, with the row number equal to the slot number, which the lookups
        // below rely on.
        EXPECT_EQ(window.ListBoxScennames->count(), 1000);
        EXPECT_EQ(window.ListBoxScennames->item(3)->text(), "3 - UNUSED - ");
        EXPECT_EQ(window.ListBoxScennames->item(kSlot)->text(), "Test slot");
        window.ListBoxScennames->setCurrentRow(3);
        EXPECT_FALSE(window.ButtonTest->isEnabled()) << "an unused slot";
        window.ListBoxScennames->setCurrentRow(kSlot);
        ASSERT_TRUE(window.ButtonTest->isEnabled());
        // The click is delivered before mouseClick returns, so the labels can be checked at once.
        QTest::mouseClick(window.ButtonTest, Qt::LeftButton);
        EXPECT_EQ(window.LabelLoaded->text(), "Test slot");
        EXPECT_EQ(window.LabelNat1Name->text(), "U.S.Army");
        EXPECT_EQ(window.LabelNat2Name->text(), "Russia");
        EXPECT_EQ(window.LabelBattleDate->text(), "06/1985");
        EXPECT_EQ(window.LabelLength->text(), "Length: 20");
        // The table widget has no heading row among its items: unit 0 is row 0 here but row 1 in
        // ReportGridRec.
        EXPECT_EQ(window.StringGridReport->item(0, COL_NAME)->text(), "Tank 0");
        EXPECT_TRUE(window.SpeedButtonSave->isEnabled());
        window.grab().save(QString::fromStdString(TestShotPath("plotsmith_main.png")));
        // Row 1 is unit 1, whose men are checked after the file is read back.
        window.StringGridReport->item(1, COL_MEN)->setText("9");
        window.EditScenarioName->setText("Renamed slot");
        QTest::mouseClick(window.SpeedButtonSave, Qt::LeftButton);
        // Stops the test if no question was put, since front() on an empty container is undefined.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), "Save these edits?");
        EXPECT_EQ(window.ListBoxScennames->item(kSlot)->text(), "Renamed slot");
    }
    ResetGameTables();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_SCENARIO, kSlot, 0, nullptr), 1) << gSaveFault;
    EXPECT_EQ(gUnit[1].men, 9);
}

// Started outside a game folder the program says so and ends with exit code 2, writing nothing.
TEST(PlotsmithProgram, OutsideAGameFolderItSaysSoAndEnds) {
    TempFolder here("plotsmith");
    const std::string program = std::string(KORVAN_BINARY_DIR) + "/apps/plotsmith";
    const std::string err = here.root + "/err.txt";
    // The program takes the folder it is started in as the game folder, hence the cd. The
    // offscreen platform lets it run without a display, and its error output goes to a file that
    // can be searched.
    const int status = std::system(
        ("cd '" + here.root + "' && QT_QPA_PLATFORM=offscreen '" + program + "' 2> '" + err + "'")
            .c_str());
    // std::system returns a wait status, not an exit code; WEXITSTATUS has a meaning only after a
    // normal end.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(err);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("is not a game folder"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(here.root + "/game data"));
}
