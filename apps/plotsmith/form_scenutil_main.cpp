// The scenario utility's main window (see form_scenutil_main.h).
#include "apps/plotsmith/form_scenutil_main.h"

#include <QCloseEvent>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "apps/plotsmith/form_cud.h"
#include "apps/plotsmith/form_formeditor.h"
#include "apps/plotsmith/form_leader_random.h"
#include "apps/plotsmith/form_list_problem_units.h"
#include "apps/plotsmith/form_renationalise.h"
#include "apps/plotsmith/form_scen_error_list.h"
#include "apps/plotsmith/form_scen_rename_units.h"
#include "apps/plotsmith/form_scenario_data.h"
#include "apps/plotsmith/form_search_icon.h"
#include "apps/plotsmith/scenario_edits.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/save_container.h"

namespace {

// Runs the main window around one report: grid_ holds the cell texts, StringGridReport displays
// them, and state_ holds the loaded slot and the problem flag. Load() brings a slot into the
// game's scenario data and fills grid_ from it; ShowReport() then copies grid_ to the table. The
// dialogs change the scenario in memory, after which the report is rebuilt or its affected columns
// are refreshed. Save() goes the other way, reading the table back into grid_ before it stores the
// report and writes the scenario. A negative loadedSlot means that nothing is loaded.
QPushButton* SpeedButton(QWidget* parent, const char* caption, const char* hint) {
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    return b;
}

} // namespace

// state_ is made in the initialiser list because the body already passes &state_->loadedSlot to a
// dialog. Replacing the object later would leave that pointer dangling.
TFormScenutilMain::TFormScenutilMain() : state_(std::make_unique<ScenutilStateRec>()) {
    setWindowTitle("Plotsmith Scenario Utility for Korvan V1.4");
    resize(872, 669);
    auto* outer = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    outer->addWidget(Pages);

    // Both pages start without a parent; addTab() below hands them to Pages, which then owns them.
    auto* fixer = new QWidget;
    auto* v = new QVBoxLayout(fixer);
    auto* top = new QHBoxLayout;
    ButtonTest = SpeedButton(fixer, "Load", "Load a Scenario to Fix (Alt+A)");
    LabelSelected = new QLabel("None Selected", fixer);
    BitBtnClose = new QPushButton("Close", fixer);
    top->addWidget(ButtonTest);
    top->addWidget(LabelSelected, 1);
    top->addWidget(BitBtnClose);
    v->addLayout(top);

    ListBoxScennames = new QListWidget(fixer);
    ListBoxScennames->setFixedHeight(200);
    ListBoxScennames->setToolTip("Alt+A loads the selected scenario; Alt+T scans every slot for "
                                 "problem units; Alt+X exports every slot to ScenarioData.csv");
    v->addWidget(ListBoxScennames);

    auto* info = new QHBoxLayout;
    auto* heading = new QLabel("<b>Scenario Report</b>", fixer);
    LabelLoaded = new QLabel(fixer);
    LabelNat1Name = new QLabel(fixer);
    LabelNat2Name = new QLabel(fixer);
    LabelBattleDate = new QLabel(fixer);
    LabelLength = new QLabel("Length", fixer);
    for (QLabel* l : {LabelNat1Name, LabelNat2Name, LabelBattleDate, LabelLength})
        l->setMinimumWidth(90);
    info->addWidget(heading);
    info->addWidget(LabelLoaded, 1);
    info->addWidget(new QLabel("Nation 1", fixer));
    info->addWidget(LabelNat1Name);
    info->addWidget(new QLabel("Nation 2", fixer));
    info->addWidget(LabelNat2Name);
    info->addWidget(new QLabel("Battle Date", fixer));
    info->addWidget(LabelBattleDate);
    info->addWidget(LabelLength);
    v->addLayout(info);

    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel("<b>Scenario Name</b>", fixer));
    EditScenarioName = new QLineEdit(fixer);
    EditScenarioName->setMaxLength(33);
    tools->addWidget(EditScenarioName, 1);
    SpeedButtonEdit = SpeedButton(fixer, "Nation", "Renationalise units, flags and victory hexes");
    SpeedButtonRename = SpeedButton(fixer, "Rename", "Rename units (search and Replace)");
    SpeedButtonScenariodata = SpeedButton(fixer, "Scenario", "Edit Scenario data");
    SpeedButtonScenFormationEdit =
        SpeedButton(fixer, "Formations", "Edit Formation and leader data");
    SpeedButtonIconSearch = SpeedButton(fixer, "Icon Search", "Search for and/or replace Icons");
    SpeedButtonRandomLeaders =
        SpeedButton(fixer, "Ratings", "Adjust Morale, Experience and leader ratings");
    SpeedButtonCUD = SpeedButton(fixer, "Change", "Change Unit Data");
    SpeedButtonSave = SpeedButton(fixer, "Save", "Save your changes");
    for (QPushButton* b :
         {SpeedButtonEdit, SpeedButtonRename, SpeedButtonScenariodata, SpeedButtonScenFormationEdit,
          SpeedButtonIconSearch, SpeedButtonRandomLeaders, SpeedButtonCUD, SpeedButtonSave})
        tools->addWidget(b);
    LabelProblem = new QLabel("Problem Unit(s) Found", fixer);
    LabelProblem->setStyleSheet("color: red");
    SpeedButtonproblemList =
        SpeedButton(fixer, "List Problem Units", "List Units that appear to have problems");
    // This edit and its button are created here but laid out in the search row further down.
    EditNameSearch = new QLineEdit(fixer);
    SpeedButton1 = SpeedButton(fixer, "Name Search", "Search for Unit Name in scenario");
    v->addLayout(tools);
    // The problem label, its list and Name Search on a row of their own.
    auto* search = new QHBoxLayout;
    EditScenarioName->setMinimumWidth(220);
    EditNameSearch->setMinimumWidth(160);
    search->addStretch();
    search->addWidget(LabelProblem);
    search->addWidget(SpeedButtonproblemList);
    search->addWidget(EditNameSearch);
    search->addWidget(SpeedButton1);
    v->addLayout(search);

    // Grid row 0 has no row in the table, hence one row less: table row 0 shows grid row 1.
    // ShowReport() and ReadTableIntoGrid() both convert with row - 1.
    StringGridReport = new QTableWidget(REPORT_ROWS - 1, REPORT_COLUMNS, fixer);
    for (int c = 0; c < REPORT_COLUMNS; ++c) {
        StringGridReport->setHorizontalHeaderItem(c, new QTableWidgetItem(kReportHeaders[c]));
        StringGridReport->setColumnWidth(c, kReportColumnWidths[c]);
    }
    StringGridReport->verticalHeader()->hide();
    StringGridReport->verticalHeader()->setDefaultSectionSize(20);
    v->addWidget(StringGridReport, 1);
    LabelStatus = new QLabel(fixer);
    v->addWidget(LabelStatus);

    auto* renumber = new QWidget;
    BuildRenumberTab(renumber);
    Pages->addTab(renumber, "Renumber");
    Pages->addTab(fixer, "Scenario Fixer");
    // Needed because the renumber page was added first and would otherwise be the current one.
    Pages->setCurrentWidget(fixer);

    connect(ButtonTest, &QPushButton::clicked, this, [this] { Load(); });
    connect(SpeedButtonSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(BitBtnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ListBoxScennames, &QListWidget::itemSelectionChanged, this,
            [this] { ListBoxScennamesClick(); });
    connect(ListBoxScennames, &QListWidget::itemDoubleClicked, this, [this] { Load(); });
    connect(SpeedButtonEdit, &QPushButton::clicked, this, [this] { SpeedButtonEditClick(); });
    connect(SpeedButtonRename, &QPushButton::clicked, this, [this] { SpeedButtonRenameClick(); });
    connect(SpeedButtonScenariodata, &QPushButton::clicked, this,
            [this] { SpeedButtonScenariodataClick(); });
    connect(SpeedButtonScenFormationEdit, &QPushButton::clicked, this,
            [this] { SpeedButtonScenFormationEditClick(); });
    connect(SpeedButtonIconSearch, &QPushButton::clicked, this,
            [this] { SpeedButtonIconSearchClick(); });
    connect(SpeedButtonRandomLeaders, &QPushButton::clicked, this,
            [this] { SpeedButtonRandomLeadersClick(); });
    connect(SpeedButtonCUD, &QPushButton::clicked, this, [this] { SpeedButtonCUDClick(); });
    connect(SpeedButtonproblemList, &QPushButton::clicked, this,
            [this] { SpeedButtonproblemListClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { NameSearch(); });

    // The dialogs are made once and keep their state between uses.
    FormRenationalise = new TFormRenationalise(this);
    FormScenRenameUnits = new TFormScenRenameUnits(this);
    FormScenarioData = new TFormScenarioData(this, &state_->loadedSlot);
    FormLeaderRandom = new TFormLeaderRandom(this);
    // The editor gets the same two dialogs that the Nation and Ratings buttons open, so they have
    // to exist by now, and entries made from one place show up at the other.
    FormFormeditor = new TFormFormeditor(this, FormRenationalise, FormLeaderRandom);
    // A ratings change inside the editor refreshes just the morale and experience cells instead of
    // building the whole report again.
    FormFormeditor->ratingsChanged = [this] {
        RefreshReportMoraleExperience(&grid_);
        ShowReport();
    };
    FormSearchIcon = new TFormSearchIcon(this, &grid_);
    FormSearchIcon->reportChanged = [this] { ShowReport(); };
    // The callback runs when the list window is shown, so it reports the grid as it stands at that
    // moment.
    FormListProblemUnits = new TFormListProblemUnits(this, [this] { return ProblemListLines(); });
    FormCUD = new TFormCUD(this, &grid_);
    FormCUD->rebuildReport = [this] { RebuildReport(); };
    FormScenErrorList = new TFormScenErrorList(this);

    LabelProblem->hide();
    SpeedButtonproblemList->hide();
    FillScenarioNameList();
    FillSlotListViews();
    ResetReportGrid(state_.get(), &grid_);
    ShowReport();
    // Editing stays off until a load succeeds, and the Load button until a usable slot is
    // selected.
    SetEditingEnabled(false);
    ButtonTest->setEnabled(false);
}

// Defined here, where ScenutilStateRec is a complete type, which deleting it through state_
// requires.
TFormScenutilMain::~TFormScenutilMain() = default;

// Lines are added in slot order, so a list row is the slot number; Load() and Save() depend on
// that. Clearing loses the current row, which is why Save() sets it again afterwards.
void TFormScenutilMain::FillScenarioNameList() {
    ListBoxScennames->clear();
    for (int slot = 0; slot < SCENARIO_SLOTS; ++slot)
        ListBoxScennames->addItem(FromGameText(ScenarioSlotTitleLine(slot)));
}

// Copies grid_ into the table and shows or hides the problem controls by state_->problemFound.
// While batchRun_ is set, only the problem controls are updated and the table keeps its contents.
void TFormScenutilMain::ShowReport() {
    LabelProblem->setVisible(state_->problemFound);
    SpeedButtonproblemList->setVisible(state_->problemFound);
    if (batchRun_) return;
    // With signals blocked, filling the cells is not announced as a series of item changes.
    StringGridReport->blockSignals(true);
    for (int row = 1; row < REPORT_ROWS; ++row)
        for (int c = 0; c < REPORT_COLUMNS; ++c) {
            QTableWidgetItem* item = StringGridReport->item(row - 1, c);
            // The table starts without items; the first pass creates them and later passes reuse
            // them.
            if (!item) StringGridReport->setItem(row - 1, c, item = new QTableWidgetItem);
            item->setText(FromGameText(grid_.cells[row][c]));
        }
    StringGridReport->blockSignals(false);
    LabelProblem->setVisible(state_->problemFound);
    SpeedButtonproblemList->setVisible(state_->problemFound);
}

// The way back from the table to grid_, through which Save() picks up cells typed by hand. It has
// to run before the grid is stored; a ShowReport() ahead of it would put the grid's own text over
// what was typed.
void TFormScenutilMain::ReadTableIntoGrid() {
    for (int row = 1; row < REPORT_ROWS; ++row)
        for (int c = 0; c < REPORT_COLUMNS; ++c) {
            const QTableWidgetItem* item = StringGridReport->item(row - 1, c);
            std::string text;
            // A cell with a character the game cannot hold is left as the report filled it.
            if (item && ToGameText(item->text(), &text)) grid_.cells[row][c] = text;
        }
}

void TFormScenutilMain::ListBoxScennamesClick() {
    QListWidgetItem* item = ListBoxScennames->currentItem();
    // A list can have a current item that is not selected, so both are tested.
    if (!item || !item->isSelected()) {
        LabelSelected->setText("None Selected");
        ButtonTest->setEnabled(false);
        return;
    }
    LabelSelected->setText(item->text());
    // The unused marker is looked for in the line's text. It governs just the button; a double
    // click and Alt+A go straight to Load().
    ButtonTest->setEnabled(!item->text().contains(" - UNUSED - "));
}

// Covers the buttons that work on a loaded scenario. Load() switches them together according to
// its result, so a new editing button belongs in this list too.
void TFormScenutilMain::SetEditingEnabled(bool on) {
    for (QPushButton* b : {SpeedButtonEdit, SpeedButtonSave, SpeedButtonRename,
                           SpeedButtonScenariodata, SpeedButtonScenFormationEdit,
                           SpeedButtonIconSearch, SpeedButtonRandomLeaders, SpeedButtonCUD})
        b->setEnabled(on);
}

// Loads the selected slot and returns whether that worked. Both outcomes set the labels, the
// buttons and loadedSlot, so nothing on display still refers to the scenario loaded before.
bool TFormScenutilMain::Load() {
    const int slot = ListBoxScennames->currentRow();
    if (slot < 0 || !ListBoxScennames->currentItem()->isSelected()) return false;
    // Resetting first means that a failed load shows the reset grid and not the previous
    // scenario's rows.
    ResetReportGrid(state_.get(), &grid_);
    const bool ok = LoadScenarioSlot(state_.get(), slot);
    if (ok) {
        LabelLoaded->setText(ListBoxScennames->currentItem()->text());
        FillUnitReport(state_.get(), &grid_);
        SetEditingEnabled(true);
        state_->loadedSlot = static_cast<int16_t>(slot);
        // The remainder keeps the index inside the name table: a nation number of NATION_COUNT + 2
        // shows the name of nation 2.
        LabelNat1Name->setText(gNationName[gScenario.nation[0] % NATION_COUNT]);
        LabelNat2Name->setText(gNationName[gScenario.nation[1] % NATION_COUNT]);
        LabelBattleDate->setText(
            QString::fromStdString(BattleDateLabel(gScenario.month, gScenario.year)));
        LabelLength->setText(QString("Length: %1").arg(gScenario.turnLimit));
        // The name starts from the slot's own title, never from the list's placeholder line.
        EditScenarioName->setText(FromGameText(ScenarioSlotTitle(slot)));
        LabelStatus->clear();
    } else {
        LabelLoaded->setText("None Loaded");
        SetEditingEnabled(false);
        // From here on Save() returns at once, RebuildReport() leaves the grid reset, and the
        // scenario data dialog neither reads nor writes a briefing.
        state_->loadedSlot = -1;
        LabelNat1Name->clear();
        LabelNat2Name->clear();
        LabelBattleDate->clear();
        LabelLength->setText("Length: ");
        EditScenarioName->setText(LabelLoaded->text());
        LabelStatus->setText(QString::fromLocal8Bit(gSaveFault));
    }
    ShowReport();
    return ok;
}

// Asks for confirmation, then checks the title before anything is stored, so a title that is empty
// or cannot be converted leaves both the scenario and its files as they were. Returns true once
// the scenario itself is written.
bool TFormScenutilMain::Save() {
    if (state_->loadedSlot < 0) return false;
    if (!PlotsmithMessage(this, "Save Scenario", "Save these edits?", true)) return false;
    std::string title;
    if (!ToGameText(EditScenarioName->text(), &title)) {
        PlotsmithMessage(this, "", "The scenario name holds a character the game cannot show.",
                         false);
        return false;
    }
    if (title.empty()) {
        PlotsmithMessage(this, "", "Give the scenario a name before saving it.", false);
        return false;
    }
    ReadTableIntoGrid();
    if (!StoreReportAndSaveScenario(*state_, &grid_)) {
        PlotsmithMessage(
            this, "", QString("Save FAILED!\n%1").arg(QString::fromLocal8Bit(gSaveFault)), false);
        return false;
    }
    // The title is written separately and after the scenario. If this fails the user is told, but
    // the save still counts as done.
    if (!SaveScenarioTitle(state_->loadedSlot, title))
        PlotsmithMessage(this, "",
                         "The scenario was saved, but its title file could not be written.", false);
    const int slot = state_->loadedSlot;
    // Refilling the list picks up the new title; the loaded slot's row is then selected again.
    FillScenarioNameList();
    ListBoxScennames->setCurrentRow(slot);
    // StoreReportAndSaveScenario gets grid_ by pointer and may alter cells, so the table is filled
    // from it again.
    ShowReport();
    return true;
}

// Acts when the letter is released, so Alt must still be held at that moment; letting go of Alt
// first does nothing. The shortcuts do not depend on the Load button being enabled.
void TFormScenutilMain::keyReleaseEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) {
        if (event->key() == Qt::Key_A) Load();
        if (event->key() == Qt::Key_T) ScanAllScenariosForProblems();
        if (event->key() == Qt::Key_X) ExportScenarioDataCsv();
    }
    QWidget::keyReleaseEvent(event);
}

// The element type of the list is spelled out because the four windows are of different classes,
// from which no common type would be deduced.
void TFormScenutilMain::closeEvent(QCloseEvent* event) {
    // The modeless windows close with the main window.
    for (QWidget* w : std::initializer_list<QWidget*>{FormSearchIcon, FormListProblemUnits, FormCUD,
                                                      FormScenErrorList})
        w->close();
    QWidget::closeEvent(event);
}

// Builds the report anew from the scenario in memory, without reading the slot's file, so unsaved
// changes made by the dialogs stay and become visible. With nothing loaded the grid is just reset.
void TFormScenutilMain::RebuildReport() {
    ResetReportGrid(state_.get(), &grid_);
    if (state_->loadedSlot >= 0) FillUnitReport(state_.get(), &grid_);
    ShowReport();
}

void TFormScenutilMain::SpeedButtonEditClick() {
    if (FormRenationalise->exec() != QDialog::Accepted) return;
    RenationaliseScenarioUnits(FormRenationalise->fromNation, FormRenationalise->toNation,
                               FormRenationalise->changeIdTag,
                               FormRenationalise->changeVictoryHexes);
    RebuildReport();
    // The change may have replaced one of the scenario's own two nations, so their labels are read
    // again.
    LabelNat1Name->setText(gNationName[gScenario.nation[0] % NATION_COUNT]);
    LabelNat2Name->setText(gNationName[gScenario.nation[1] % NATION_COUNT]);
}

void TFormScenutilMain::SpeedButtonRenameClick() {
    if (FormScenRenameUnits->exec() != QDialog::Accepted) return;
    QLineEdit* target = FormScenRenameUnits->EditTargetName;
    QLineEdit* name = FormScenRenameUnits->EditNewName;
    // The trimmed names are put back into the edits, so the dialog shows them that way when it is
    // next opened.
    target->setText(target->text().trimmed());
    name->setText(name->text().trimmed());
    std::string from, to;
    // Both names are converted before any unit is renamed; if either fails, nothing changes.
    if (!ToGameText(target->text(), &from) || !ToGameText(name->text(), &to)) {
        PlotsmithMessage(this, "", "A name holds a character the game cannot show.", false);
        return;
    }
    RenameScenarioUnits(from, to);
    RebuildReport();
}

void TFormScenutilMain::SpeedButtonScenariodataClick() {
    // The result is ignored because the dialog stores its values on Cancel as well as on OK, so
    // the labels need refreshing either way.
    FormScenarioData->exec();
    LabelLength->setText(QString("Length: %1").arg(gScenario.turnLimit));
    LabelBattleDate->setText(
        QString::fromStdString(BattleDateLabel(gScenario.month, gScenario.year)));
}

void TFormScenutilMain::SpeedButtonScenFormationEditClick() {
    // No refresh follows here; changed ratings come back through the ratingsChanged callback set
    // in the constructor.
    FormFormeditor->exec();
}

void TFormScenutilMain::SpeedButtonIconSearchClick() {
    if (!FormSearchIcon->isVisible()) FormSearchIcon->show();
}

void TFormScenutilMain::SpeedButtonRandomLeadersClick() {
    // The ratings dialog has already applied its entries when it returns Accepted, so only the
    // affected cells remain to be refreshed.
    if (FormLeaderRandom->exec() != QDialog::Accepted) return;
    RefreshReportMoraleExperience(&grid_);
    ShowReport();
}

void TFormScenutilMain::SpeedButtonCUDClick() {
    FormCUD->show();
    // show() does nothing for a window that is already open, so raise() brings it to the front.
    FormCUD->raise();
}

void TFormScenutilMain::SpeedButtonproblemListClick() {
    FormListProblemUnits->show();
    FormListProblemUnits->raise();
}

// Supplies the lines for the problem list window, using the text of LabelLoaded as the title. That
// text is a list line that came from game text, or "None Loaded" after a failed load.
std::vector<std::string> TFormScenutilMain::ProblemListLines() const {
    std::string title;
    ToGameText(LabelLoaded->text(), &title);
    return ProblemUnitList(*state_, grid_, title);
}
