// The scenario utility's forms driven by their buttons on the offscreen platform: the Renumber
// tab, Name Search, the batch scan and the CSV export (against a stored file), and every editing
// dialog on one scenario that is then saved and read back by the game's own loader.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "apps/plotsmith/form_cud.h"
#include "apps/plotsmith/form_formeditor.h"
#include "apps/plotsmith/form_leader_random.h"
#include "apps/plotsmith/form_list_problem_units.h"
#include "apps/plotsmith/form_renationalise.h"
#include "apps/plotsmith/form_scen_error_list.h"
#include "apps/plotsmith/form_scen_rename_units.h"
#include "apps/plotsmith/form_scenario_data.h"
#include "apps/plotsmith/form_scenutil_main.h"
#include "apps/plotsmith/form_search_icon.h"
#include "apps/plotsmith/scenario_edits.h"
#include "apps/plotsmith/slot_files.h"
#include "apps/plotsmith/updown_edit.h"
#include "gamedata/nation_names.h"
#include "platform/paths/paths.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/plotsmith/plotsmith_fixture.h"

namespace fs = std::filesystem;

namespace {

// Adds to the shared tables the means to work real widgets. Buttons, lists and keys get
// synthesized events, so a test covers the link from a control to its handler as well as the
// handler's result.
class PlotsmithForms : public PlotsmithTables {
protected:
    // The base set-up comes first so that the tables are ready, and the QApplication must exist
    // before a test body constructs its first widget. PlotsmithApp creates it on the first call
    // and hands back the same one afterwards.
    void SetUp() override {
        PlotsmithTables::SetUp();
        PlotsmithApp();
    }
    static void Shot(QWidget* w, const char* name) {
        w->grab().save(QString::fromStdString(TestShotPath(name)));
    }
    // The row must exist. It is scrolled into view first because visualItemRect is in viewport
    // coordinates, and a row out of view has its centre outside the area that can be clicked. The
    // click goes to the viewport, which is the widget that takes an item view's mouse events.
    static void ClickItem(QListWidget* list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // Runs `act` inside the modal dialog's event loop once it is shown, then clicks `button`.
    static void WhileModal(QDialog* dialog, std::function<void()> act, QPushButton* button) {
        // Call this before the click that opens the dialog: the timer of 0 ms waits until an event
        // loop runs, and that is the dialog's own. The lambda copies its captures because
        // WhileModal has returned by then. What `act` holds by reference stays alive, since the
        // test is still inside the opening click. `button` has to close the dialog, or that click
        // never returns.
        QTimer::singleShot(0, dialog, [=] {
            // The picture is named after the dialog's object name, so a test sets that name before
            // it opens the dialog.
            Shot(dialog, (dialog->objectName().toStdString() + ".png").c_str());
            act();
            QTest::mouseClick(button, Qt::LeftButton);
        });
    }
    // A slot's number is also its row in the list. The load has finished when the click returns,
    // so the labels and the report can be checked straight away.
    static void Load(TFormScenutilMain& w, int slot) {
        w.ListBoxScennames->setCurrentRow(slot);
        QTest::mouseClick(w.ButtonTest, Qt::LeftButton);
    }
};

} // namespace

TEST_F(PlotsmithForms, TheRenumberTabMovesCopiesAndDeletesSlots) {
    SaveSlot(3, "Three");
    WriteScenarioBriefing(3, "Brief");
    SaveSlot(5, "Five");
    TFormScenutilMain w;
    w.show();
    w.Pages->setCurrentIndex(0);
    QTest::mouseClick(w.SpeedButtonMoveScen, Qt::LeftButton);
    EXPECT_EQ(asked.back(), "Please select a scenario to move in the source scenario column!");
    ClickItem(w.ListViewMoveSource, 3);
    EXPECT_EQ(w.PanelSourceScenario->text(), "Three");
    ClickItem(w.ListViewMoveTarget, 10);
    QTest::mouseClick(w.SpeedButtonMoveScen, Qt::LeftButton);
    // One move has to show in three lists: the title arrives at row 10 in the source column and
    // the main list, and row 3 of the target column falls back to its number and the unused mark.
    EXPECT_EQ(w.ListViewMoveSource->item(10)->text(), "Three");
    EXPECT_EQ(w.ListViewMoveTarget->item(3)->text(), "3 - UNUSED - ");
    EXPECT_EQ(w.ListBoxScennames->item(10)->text(), "Three");
    // The chosen source is forgotten after a move, which is why the steps below click their source
    // again.
    EXPECT_EQ(w.PanelSourceScenario->text(), "No source");
    EXPECT_EQ(ReadScenarioBriefing(10), "Brief");
    Shot(&w, "plotsmith_renumber.png");
    // Copy onto the used slot 5: cancelled, then confirmed.
    ClickItem(w.ListViewMoveSource, 10);
    ClickItem(w.ListViewMoveTarget, 5);
    // The fixture's message hook returns this value, so false stands for Cancel. The handler is
    // called directly here because it returns whether the copy was made, which a mouse click
    // cannot tell.
    answer = false;
    EXPECT_FALSE(w.SpeedButtonCopyScenClick());
    EXPECT_EQ(asked.back(), "Overwrite Existing target Scenario 5 => Five?");
    EXPECT_EQ(w.ListBoxScennames->item(5)->text(), "Five");
    answer = true;
    QTest::mouseClick(w.SpeedButtonCopyScen, Qt::LeftButton);
    EXPECT_EQ(w.ListBoxScennames->item(5)->text(), "Three");
    EXPECT_EQ(w.ListBoxScennames->item(10)->text(), "Three");
    // Onto itself: refused.
    ClickItem(w.ListViewMoveSource, 5);
    ClickItem(w.ListViewMoveTarget, 5);
    // `answer` is still true, so the false result is the form's own refusal and not a cancelled
    // question. The file check after it shows that the slot did not lose its scenario.
    EXPECT_FALSE(w.SpeedButtonMoveScenClick());
    EXPECT_TRUE(ScenarioSlotFileExists(5, SLOT_FILE_SCENARIO));
    ClickItem(w.ListViewMoveSource, 5);
    QTest::mouseClick(w.SpeedButtonDeleteScenario, Qt::LeftButton);
    EXPECT_EQ(asked.back(), "Delete Scenario 5 => Three?");
    EXPECT_EQ(w.ListBoxScennames->item(5)->text(), "5 - UNUSED - ");
    EXPECT_FALSE(ScenarioSlotFileExists(5, SLOT_FILE_TITLE));
}

// Slot 2 has a unit without a type, slot 4 is damaged; slots 0 and 2 go into the export.
TEST_F(PlotsmithForms, SearchScanAndExportRunOverTheSlots) {
    // The doubled percent sign prints as one, giving Say "Go" 5%. The quotes put the export's CSV
    // quoting to work.
    std::snprintf(gUnit[0].name, sizeof gUnit[0].name, "Say \"Go\" 5%%");
    SaveSlot(0, "Zero");
    // Changed after slot 0 was written, so only slot 2 carries the unit whose type does not exist.
    // The tables are shared, so the name given to unit 0 above goes into both slots.
    gUnit[1].oobIndex = 1200;
    SaveSlot(2, "Two \xe9");
    // Slot 4 gets a title and a file that is no scenario, so it is listed and can be chosen but
    // fails to load. It must also have no line in the scan's report below.
    WriteReal(ScenarioSlotFile(4, SLOT_FILE_SCENARIO), "not a scenario");
    Title(4, "Damaged");
    TFormScenutilMain w;
    w.show();
    Load(w, 4);
    EXPECT_EQ(w.LabelLoaded->text(), "None Loaded");
    EXPECT_FALSE(w.LabelStatus->text().isEmpty()) << "the loader's reason";
    Load(w, 0);
    // Units 4 and 9 are not in use and have no such name in the tables, so finding them shows that
    // the search reads the report's cells. Typing "recce" for "Recce" shows that case is ignored.
    for (int row : {4, 9}) w.StringGridReport->item(row, COL_NAME)->setText("Recce");
    w.EditNameSearch->setText("recce");
    std::vector<int> rows;
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
        rows.push_back(w.StringGridReport->currentRow());
    }
    // The third press passes the end of the grid and comes round to row 4 again.
    EXPECT_EQ(rows, (std::vector<int>{4, 9, 4}));

    QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
    // Slot 2's title was stored with the single byte E9, which must come out here as the character
    // U+00E9.
    EXPECT_EQ(w.FormScenErrorList->Memo1->toPlainText(),
              QString::fromUtf8("Start Run\n===\n\nProblem Found in scenario 2  --- Two \u00e9\n\n"
                                "===\nRun Complete"));
    EXPECT_TRUE(w.FormScenErrorList->isVisible());
    EXPECT_EQ(w.LabelLoaded->text(), "Zero") << "the scan ends with slot 0 loaded";
    Shot(w.FormScenErrorList, "plotsmith_scan.png");

    QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
    const std::string golden = std::string(KORVAN_SOURCE_DIR) + "/tests/plotsmith/golden/";
    // Read in binary so that the line endings are compared byte for byte with the exported file.
    std::ifstream in(golden + "scenario_data.csv", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // A new file's name is lower case in the game folder.
    EXPECT_EQ(ReadReal("scenariodata.csv"), expected);
    EXPECT_EQ(w.ListBoxScennames->currentRow(), 999);
}

// One scenario changed by every dialog, saved and read back by the game's loader.
TEST_F(PlotsmithForms, EveryDialogChangesTheScenarioAndTheGameLoadsIt) {
    // The links are set from both ends: formation 0 names unit 0 as headquarters and leader's
    // unit, the three tanks point back to the formation, and leader 0 and unit 0 name each other.
    // The formation editor below shows "Smith" and "Tank 0" from them.
    gForm[0].inUse = 1;
    std::snprintf(gForm[0].name, sizeof gForm[0].name, "Alpha");
    gForm[0].hqUnit = 0;
    gForm[0].leaderUnit = 0;
    for (int u = 0; u < 3; ++u) gUnit[u].formation = 0;
    gUnit[0].leader = 0;
    gLeader[0].active = 1;
    gLeader[0].unit = 0;
    gLeader[0].nation = 12;
    std::snprintf(gLeader[0].name, sizeof gLeader[0].name, "Smith");
    gUnit[1].oobIndex = 1200; // a problem for the list
    // Both types belong to nation 13, which the units join in the first dialog, and their years 40
    // to 120 take in the scenario's 85. The change of type further down offers just these two. A
    // cost takes two bytes per type, hence the index 2 * t where the other tables use t.
    for (int t : {5, 6}) {
        gOobBuffer[OOB_TYPE_NATION + t] = 13;
        gOobBuffer[OOB_TYPE_CLASS + t] = 13;
        gOobBuffer[OOB_TYPE_FIRST_YEAR + t] = 40;
        gOobBuffer[OOB_TYPE_LAST_YEAR + t] = 120;
        gOobBuffer[OOB_TYPE_COST + 2 * t] = 50;
    }
    NameOobType(6, "M1A1");
    gMoney = 1000;
    SaveSlot(7, "Seven");
    TFormScenutilMain w;
    w.show();
    Load(w, 7);
    ASSERT_EQ(w.LabelLoaded->text(), "Seven");

    w.FormRenationalise->setObjectName("plotsmith_nation");
    WhileModal(
        w.FormRenationalise,
        [&] {
            w.FormRenationalise->EditNatOne->SetText("12");
            w.FormRenationalise->EditNatTwo->SetText("13");
        },
        w.FormRenationalise->ButtonOK);
    // This click returns only after the queued steps have pressed OK, so the report can be checked
    // on the next line.
    QTest::mouseClick(w.SpeedButtonEdit, Qt::LeftButton);
    EXPECT_EQ(w.StringGridReport->item(0, COL_OOB)->text(), "13");
    EXPECT_EQ(w.LabelNat1Name->text(), gNationName[13]);

    w.FormScenRenameUnits->setObjectName("plotsmith_rename");
    WhileModal(
        w.FormScenRenameUnits,
        [&] {
            // The blanks and the small letter are deliberate: the target is matched without regard
            // to either, and the new name is stored trimmed as "Panzer".
            w.FormScenRenameUnits->EditTargetName->setText(" tank 1");
            w.FormScenRenameUnits->EditNewName->setText("Panzer ");
        },
        w.FormScenRenameUnits->BitBtnOK);
    QTest::mouseClick(w.SpeedButtonRename, Qt::LeftButton);
    EXPECT_EQ(w.StringGridReport->item(1, COL_NAME)->text(), "Panzer");

    TFormScenarioData* data = w.FormScenarioData;
    data->setObjectName("plotsmith_scenario_data");
    WhileModal(
        data,
        [&] {
            EXPECT_EQ(data->EditEndTurn->text(), "20");
            data->EditEndTurn->setText("0");
            data->EditScenLocName->setText("Hill 112");
            // The fixture starts the home edges at 0 and 1. One step up turns the pair into 1 and
            // 0, which the reloaded scenario must show at the end.
            QTest::mouseClick(data->EditP1MapSide->up, Qt::LeftButton);
            EXPECT_EQ(data->EditP2MapSide->Position(), 0) << "side 1 follows side 0";
            // Visibility runs from 1 to 90, so a step down from 1 has to stay at 1, the value read
            // back at the end.
            data->EditScenVis->SetPosition(1);
            QTest::mouseClick(data->EditScenVis->down, Qt::LeftButton);
            data->MemoScenText->setPlainText("Hold the hill.");
            QTest::mouseClick(data->BitBtnsaveScenText, Qt::LeftButton);
        },
        data->ButtonCancel); // Cancel stores the shown values too
    QTest::mouseClick(w.SpeedButtonScenariodata, Qt::LeftButton);
    EXPECT_EQ(w.LabelLength->text(), "Length: 0");

    TFormFormeditor* forms = w.FormFormeditor;
    forms->setObjectName("plotsmith_formations");
    WhileModal(
        forms,
        [&] {
            EXPECT_EQ(forms->StringGridLeaders->item(0, LCOL_NAME)->text(), "Smith");
            // 40000 is above 32767, so it comes back intact only if the grid, the record and the
            // file all treat kills as an unsigned 16-bit number.
            forms->StringGridLeaders->item(0, LCOL_KILLS)->setText("40000");
            QTest::mouseClick(forms->SpeedButtonSaveLeader, Qt::LeftButton);
            forms->Pages->setCurrentIndex(0);
            forms->CheckListBoxforms->setCurrentRow(0);
            EXPECT_EQ(forms->EditCmdUnitName->text(), "Tank 0");
            // The unused level is not stored as chosen: it becomes level 1, Company, both in the
            // list line and in the saved formation.
            forms->ComboBoxFormLevel->setCurrentIndex(FORMATION_LEVEL_UNUSED);
            QTest::mouseClick(forms->SpeedButtonSetFormationname, Qt::LeftButton);
            EXPECT_TRUE(forms->CheckListBoxforms->item(0)->text().endsWith("level = 1 Company"));
            Shot(forms, "plotsmith_formations_tab.png");
        },
        forms->ButtonOK);
    QTest::mouseClick(w.SpeedButtonScenFormationEdit, Qt::LeftButton);

    TFormLeaderRandom* ratings = w.FormLeaderRandom;
    ratings->setObjectName("plotsmith_ratings");
    WhileModal(
        ratings,
        [&] {
            // Ratings go by order-of-battle nation, and the first dialog moved the units from 12
            // to 13, so 12 would no longer find them.
            ratings->EditNatOne->SetText("13");
            EXPECT_EQ(ratings->LabelNationName->text(), gNationName[13]);
            // With the other ratings unticked and the range off, morale becomes exactly 80 and no
            // random roll enters the result.
            for (int k = 0; k < RATING_KINDS; ++k) ratings->apply[k]->setChecked(false);
            ratings->apply[RATING_MORALE]->setChecked(true);
            ratings->low[RATING_MORALE]->SetText("80");
            ratings->range[RATING_MORALE]->setChecked(false);
        },
        ratings->ButtonOK);
    QTest::mouseClick(w.SpeedButtonRandomLeaders, Qt::LeftButton);
    EXPECT_EQ(w.StringGridReport->item(2, COL_MORALE)->text(), "80");

    // The modeless icon search: it stays open beside the main window.
    QTest::mouseClick(w.SpeedButtonIconSearch, Qt::LeftButton);
    ASSERT_TRUE(w.FormSearchIcon->isVisible());
    // The loader set the icons from the types: unit 0's shows in the report.
    const QString icon = w.StringGridReport->item(0, COL_ICON)->text();
    w.FormSearchIcon->EditTargetIcon->setText(icon);
    // An icon is an unsigned 16-bit number, so -1 wraps to 65535. The question shows the wrapped
    // value before anything is replaced.
    w.FormSearchIcon->EditNewIcon->setText("-1");
    QTest::mouseClick(w.FormSearchIcon->BitBtnReplace, Qt::LeftButton);
    EXPECT_EQ(asked.back(), "Replace instances of " + icon + "\nwith 65535 ?");
    EXPECT_EQ(w.StringGridReport->item(0, COL_ICON)->text(), "65535");
    Shot(w.FormSearchIcon, "plotsmith_icon_search.png");

    QTest::mouseClick(w.SpeedButtonCUD, Qt::LeftButton);
    TFormCUD* cud = w.FormCUD;
    ASSERT_TRUE(cud->isVisible());
    // Row 0 is type 5 and row 1 is type 6, "M1A1".
    ASSERT_EQ(cud->ListBoxTargetTypes->count(), 2);
    cud->ListBoxTargetTypes->setCurrentRow(1);
    EXPECT_EQ(cud->typeLabel[0]->text(), "M1A1");
    cud->CheckListBoxUnit->item(2)->setCheckState(Qt::Checked);
    cud->CheckListBoxUnit->item(1)->setCheckState(Qt::Checked); // the other side: left alone
    QTest::mouseClick(cud->BitBtnOK, Qt::LeftButton);
    EXPECT_EQ(w.StringGridReport->item(2, COL_NAME)->text(), "M1A1");
    EXPECT_EQ(w.StringGridReport->item(2, COL_OOB_INDEX)->text(), "6");
    EXPECT_EQ(cud->CheckListBoxUnit->item(1)->checkState(), Qt::Unchecked);
    Shot(cud, "plotsmith_cud.png");

    ASSERT_TRUE(w.SpeedButtonproblemList->isVisible());
    QTest::mouseClick(w.SpeedButtonproblemList, Qt::LeftButton);
    ASSERT_TRUE(w.FormListProblemUnits->isVisible());
    // Stands in for the file dialog. The path it returns has no extension, and the form adds
    // ".txt", as the read below shows.
    gPlotsmithSaveFileHook = [&](const QString&, const QString& name) {
        EXPECT_EQ(name, "ProblemList.txt");
        return QString::fromStdString(Real("problems"));
    };
    QTest::mouseClick(w.FormListProblemUnits->BitBtn2, Qt::LeftButton);
    // Nine characters: the five of "Seven", a carriage return and line feed, and the first two of
    // the rule under the title.
    EXPECT_EQ(ReadReal("problems.txt").substr(0, 9), "Seven\r\n==");
    Shot(w.FormListProblemUnits, "plotsmith_problem_list.png");

    w.EditScenarioName->setText("Changed by all");
    QTest::mouseClick(w.SpeedButtonSave, Qt::LeftButton);
    EXPECT_EQ(w.ListBoxScennames->item(7)->text(), "Changed by all");
    w.close();

    // Clears the tables so that the values checked below can come only from slot 7's file and not
    // from what the form left in memory.
    ResetGameTables();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_SCENARIO, 7, 0, nullptr), 1) << gSaveFault;
    EXPECT_EQ(gUnit[0].oobNation, 13);
    EXPECT_EQ(gUnit[0].flagNation, 13);
    EXPECT_EQ(gScenario.nation[0], 13);
    EXPECT_STREQ(gUnit[1].name, "Panzer");
    EXPECT_EQ(gScenario.turnLimit, 0) << "no fixed last turn";
    EXPECT_EQ(gScenario.homeEdge[0], 1);
    EXPECT_EQ(gScenario.homeEdge[1], 0);
    EXPECT_EQ(gScenario.visibility, 1);
    EXPECT_STREQ(gScenario.locationName, "Hill 112");
    EXPECT_EQ(gForm[0].commandLevel, 1);
    EXPECT_EQ(int(gLeader[0].kills), 40000);
    EXPECT_EQ(gUnit[0].morale, 80);
    EXPECT_EQ(int(gUnit[0].icon), 65535);
    EXPECT_EQ(gUnit[0].changed, 1) << "an icon edit marks the unit";
    EXPECT_EQ(int(gUnit[2].oobIndex), 6);
    EXPECT_EQ(ReadScenarioBriefing(7), "Hold the hill.");
    Shot(&w, "plotsmith_fixer.png");
}

// The kit's game folder: its three scenarios are listed by title and load with their nations,
// date and length; the rest of the slots are unused.
TEST_F(PlotsmithForms, TheKitsScenariosAreListedAndLoad) {
    const std::string temp = paths::GameRoot();
    paths::SetGameRoot(SharedGameFolder());
    // Marks no order of battle as loaded, so the fixture's nation 12 in memory is not taken for
    // the kit's own file.
    gOobLoaded = -1;
    {
        // The inner block destroys the form before the game folder is switched back. Its checks
        // use EXPECT because a failed ASSERT would leave the test with the shared folder still
        // set.
        TFormScenutilMain w;
        w.show();
        EXPECT_EQ(w.ListBoxScennames->item(0)->text(), "Kit: Hill 112, Aug 1985");
        EXPECT_TRUE(w.ListBoxScennames->item(2)->text().startsWith("Kit: Winter line"));
        EXPECT_EQ(w.ListBoxScennames->item(3)->text(), "3 - UNUSED - ");
        Load(w, 0);
        EXPECT_EQ(w.LabelLoaded->text(), "Kit: Hill 112, Aug 1985");
        EXPECT_EQ(w.LabelNat1Name->text(), "Russia");
        EXPECT_EQ(w.LabelNat2Name->text(), "U.S.Army");
        EXPECT_EQ(w.LabelBattleDate->text(), "08/1985");
        EXPECT_EQ(w.LabelLength->text(), "Length: 20");
        EXPECT_TRUE(w.SpeedButtonSave->isEnabled());
        EXPECT_EQ(ReadScenarioBriefing(0).substr(0, 18), "Northern Germany, ");
        Shot(&w, "plotsmith_kit.png");
    }
    gOobLoaded = -1;
    paths::SetGameRoot(temp);
}

// What the edits let a person type: their lengths are the records' fields.
TEST_F(PlotsmithForms, TheEditsHoldWhatTheirFieldsHold) {
    TFormScenutilMain w;
    w.show();
    struct Mask {
        QLineEdit* edit;
        int length;
    } const masks[] = {
        {w.EditScenarioName, 33},
        {w.FormScenRenameUnits->EditTargetName, 15},
        {w.FormScenRenameUnits->EditNewName, 15},
        {w.FormScenarioData->EditScenLocName, 30},
        {w.FormFormeditor->EditFormName, 15},
    };
    for (const Mask& m : masks) {
        m.edit->clear();
        // Forty characters are more than the longest limit, 33, so every edit in the table has to
        // cut the input.
        QTest::keyClicks(m.edit, QString(40, 'k'));
        EXPECT_EQ(m.edit->text().size(), m.length) << m.edit->objectName().toStdString();
    }
    // A map side changes only through its arrows, while the end turn can be typed.
    EXPECT_TRUE(w.FormScenarioData->EditP1MapSide->edit->isReadOnly());
    EXPECT_FALSE(w.FormScenarioData->EditEndTurn->isReadOnly());
}

// A Save that cannot write its file says so naming it; the list keeps the old title and no
// title file is written.
TEST_F(PlotsmithForms, AFailedSaveNamesTheFileAndWritesNoTitle) {
    SaveSlot(7, "Seven");
    TFormScenutilMain w;
    w.show();
    Load(w, 7);
    // The scenario's name taken by a folder: the write is refused.
    fs::remove(Real(ScenarioSlotFile(7, SLOT_FILE_SCENARIO)));
    fs::create_directories(Real(ScenarioSlotFile(7, SLOT_FILE_SCENARIO)));
    w.EditScenarioName->setText("Renamed");
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(asked.back().startsWith("Save FAILED!")) << asked.back().toStdString();
    EXPECT_TRUE(asked.back().contains("qvscn007")) << asked.back().toStdString();
    // The title is still the old one in the list and on disk, so a failed save cannot leave a new
    // title over an old scenario.
    EXPECT_EQ(w.ListBoxScennames->item(7)->text(), "Seven");
    EXPECT_EQ(ScenarioSlotTitle(7), "Seven");
    // A full disk: said, and the scenario written before stays whole.
    fs::remove(Real(ScenarioSlotFile(7, SLOT_FILE_SCENARIO)));
    SaveSlot(7, "Seven");
    // Reads the whole file raw, so that even a partly written scenario would differ from the copy
    // taken before the save.
    auto bytes = [this] {
        std::ifstream in(Real(ScenarioSlotFile(7, SLOT_FILE_SCENARIO)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    Load(w, 7);
    w.EditScenarioName->setText("Renamed");
    paths::InjectWriteFault(paths::WRITE_STEP_WRITE, ENOSPC);
    EXPECT_FALSE(w.Save());
    // The fault is switched off before the checks so that it cannot reach a later write.
    paths::InjectWriteFault(paths::WRITE_STEP_NONE, 0);
    EXPECT_EQ(asked.back().toStdString(), "Save FAILED!\nscenarios/qvscn007.dat: the disk is full");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(ScenarioSlotTitle(7), "Seven");
    // An empty name is refused before anything is written.
    fs::remove(Real(ScenarioSlotFile(7, SLOT_FILE_SCENARIO)));
    w.EditScenarioName->clear();
    EXPECT_FALSE(w.Save());
    EXPECT_FALSE(ScenarioSlotFileExists(7, SLOT_FILE_SCENARIO));
}
