// The formation and leader editor (see form_formeditor.h).
#include "apps/plotsmith/form_formeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstring>

#include "apps/plotsmith/form_leader_random.h"
#include "apps/plotsmith/form_renationalise.h"
#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/report_search.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"

namespace {

// Builds and runs a dialog with two pages, one for formations and one for leaders, both refilled
// at each showing. Row numbers tie the widgets to the game data: a row of the formation list is
// the formation's number, and a row of the leader table is the leader's number. Formation changes
// are stored at once by their buttons, while edits in the leader table wait in its cells until a
// save copies them into grid_ and stores the whole grid. A refill of either page replaces what its
// widgets held, including check marks and unsaved cells.
QPushButton* ToolButton(QWidget* parent, const char* caption, const char* hint) {
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    return b;
}

// Reads at most 15 bytes, so a name that fills its field without a terminator is still bounded,
// and drops everything from the first line break on: "Adams\nB" gives "Adams".
std::string LeaderName(int l) {
    std::string s(gLeader[l].name, strnlen(gLeader[l].name, 15));
    const size_t cut = s.find('\n');
    if (cut != std::string::npos) s.resize(cut);
    return s;
}

} // namespace

// The two helper dialogs are kept as pointers and run later from the leader page, so they must
// outlive this one. The lists stay empty here; showEvent fills them.
TFormFormeditor::TFormFormeditor(QWidget* parent, TFormRenationalise* nations,
                                 TFormLeaderRandom* ratings)
    : QDialog(parent), nations_(nations), ratings_(ratings) {
    setWindowTitle("Formations Editor");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(745, 430);
    auto* outer = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    outer->addWidget(Pages);

    auto* forms = new QWidget;
    auto* h = new QHBoxLayout(forms);
    CheckListBoxforms = new QListWidget(forms);
    h->addWidget(CheckListBoxforms, 1);
    auto* right = new QVBoxLayout;
    auto* corner = new QHBoxLayout;
    SpeedButton1 = ToolButton(forms, "Save Leaders", "Save leader data");
    corner->addStretch();
    corner->addWidget(SpeedButton1);
    right->addLayout(corner);
    ListBoxSubUnits = new QListWidget(forms);
    ListBoxSubUnits->setFixedHeight(128);
    right->addWidget(ListBoxSubUnits);
    PanelFormname = new QLabel(forms);
    PanelFormname->setFrameShape(QFrame::Panel);
    right->addWidget(PanelFormname);
    auto* details = new QFormLayout;
    EditShowleaderID = new QLineEdit(forms);
    EditShowleaderrank = new QLineEdit(forms);
    EditShowleaderrankString = new QLineEdit(forms);
    EditShowleadername = new QLineEdit(forms);
    EditFormName = new QLineEdit(forms);
    EditFormName->setMaxLength(15);
    EditCmdUnitID = new QLineEdit(forms);
    EditCmdUnitName = new QLineEdit(forms);
    for (QLineEdit* e :
         {EditShowleaderID, EditShowleaderrankString, EditCmdUnitID, EditCmdUnitName})
        e->setReadOnly(true);
    details->addRow("Leader ID", EditShowleaderID);
    auto* rank = new QHBoxLayout;
    rank->addWidget(EditShowleaderrank);
    rank->addWidget(EditShowleaderrankString);
    details->addRow("Rank", rank);
    details->addRow("Name", EditShowleadername);
    auto* name = new QHBoxLayout;
    name->addWidget(EditFormName);
    SpeedButtonSetFormationname = ToolButton(forms, "Set", "Save leader data");
    name->addWidget(SpeedButtonSetFormationname);
    details->addRow("Formation Name", name);
    auto* cmd = new QHBoxLayout;
    cmd->addWidget(EditCmdUnitID);
    cmd->addWidget(EditCmdUnitName);
    details->addRow("Command Unit", cmd);
    ComboBoxFormLevel = new QComboBox(forms);
    ComboBoxFormLevel->addItems({"0 = Platoon", "1 = Company", "2 = UNUSED!", "3 = Force HQ"});
    details->addRow("Formation Level", ComboBoxFormLevel);
    right->addLayout(details);
    BitBtnChecked = ToolButton(forms, "Update Checked to level",
                               "Update all CHECKED formations to the above level");
    ButtonOK = new QPushButton("OK", forms);
    ButtonOK->setStyleSheet("font-weight: bold");
    right->addWidget(BitBtnChecked);
    right->addStretch();
    right->addWidget(ButtonOK);
    h->addLayout(right, 1);
    Pages->addTab(forms, "Formations");

    auto* leaders = new QWidget;
    auto* lv = new QVBoxLayout(leaders);
    auto* bar = new QHBoxLayout;
    SpeedButtonSaveLeader = ToolButton(leaders, "Save", "Save leader data");
    SpeedButtoncancelleader =
        ToolButton(leaders, "Reset", "Reset leader changes to last saved values");
    SpeedButtonRenat =
        ToolButton(leaders, "Renationalise", "Block change nation ID to new nationality");
    SpeedButtonRandomLeaders =
        ToolButton(leaders, "Ratings", "Adjust Morale, Experience and leader ratings");
    EditLeaderFind = new QLineEdit(leaders);
    SpeedButtonLeaderSearch =
        ToolButton(leaders, "Find Leader", "Adjust Morale, Experience and leader ratings");
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButtonSaveLeader, SpeedButtoncancelleader, SpeedButtonRenat,
             SpeedButtonRandomLeaders, EditLeaderFind, SpeedButtonLeaderSearch})
        bar->addWidget(w);
    bar->addStretch();
    lv->addLayout(bar);
    // Row 0 of grid_ has no row in the table, whose headings are set apart below. Table row r
    // therefore shows grid_ row r + 1, which is why the loops over grid_ start at 1 and use row -
    // 1 for the table.
    StringGridLeaders = new QTableWidget(LEADER_ROWS - 1, LEADER_COLUMNS, leaders);
    for (int c = 0; c < LEADER_COLUMNS; ++c) {
        StringGridLeaders->setHorizontalHeaderItem(c, new QTableWidgetItem(kLeaderHeaders[c]));
        StringGridLeaders->setColumnWidth(c, kLeaderColumnWidths[c]);
    }
    StringGridLeaders->verticalHeader()->hide();
    StringGridLeaders->verticalHeader()->setDefaultSectionSize(20);
    lv->addWidget(StringGridLeaders, 1);
    Pages->addTab(leaders, "Leaders");
    Pages->setCurrentWidget(leaders);

    connect(CheckListBoxforms, &QListWidget::currentRowChanged, this,
            [this](int row) { ShowFormationDetails(row); });
    connect(SpeedButtonSetFormationname, &QPushButton::clicked, this,
            [this] { SpeedButtonSetFormationnameClick(); });
    connect(BitBtnChecked, &QPushButton::clicked, this, [this] { BitBtnCheckedClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    // Both save buttons share one handler, so the one on the Formations page stores the whole
    // leader table too.
    for (QPushButton* b : {SpeedButton1, SpeedButtonSaveLeader})
        connect(b, &QPushButton::clicked, this, [this] { SpeedButtonSaveLeaderClick(); });
    // A reset is just a refill: the cells are overwritten and edits not yet saved are lost.
    connect(SpeedButtoncancelleader, &QPushButton::clicked, this, [this] { FillLeaderGrid(); });
    connect(SpeedButtonRenat, &QPushButton::clicked, this, [this] { SpeedButtonRenatClick(); });
    connect(SpeedButtonRandomLeaders, &QPushButton::clicked, this,
            [this] { SpeedButtonRandomLeadersClick(); });
    connect(ListBoxSubUnits, &QListWidget::itemDoubleClicked, this,
            [this] { ListBoxSubUnitsDblClick(); });
    connect(SpeedButtonLeaderSearch, &QPushButton::clicked, this,
            [this] { SpeedButtonLeaderSearchClick(); });
}

void TFormFormeditor::showEvent(QShowEvent* event) {
    FillFormationList();
    FillLeaderGrid();
    QDialog::showEvent(event);
}

void TFormFormeditor::FillFormationList() {
    // Without the block, clearing the list could report a row change and run ShowFormationDetails
    // in the middle of the refill.
    CheckListBoxforms->blockSignals(true);
    CheckListBoxforms->clear();
    ListBoxSubUnits->clear();
    PanelFormname->clear();
    // Each formation number gets a line, with none skipped, because the handlers use the row
    // directly as an index into gForm.
    for (int f = 0; f < MAX_FORMATIONS; ++f) {
        auto* item = new QListWidgetItem(FromGameText(FormationListLine(f)), CheckListBoxforms);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    CheckListBoxforms->setCurrentRow(-1);
    CheckListBoxforms->blockSignals(false);
}

void TFormFormeditor::ShowFormationDetails(int f) {
    std::vector<std::string> lines;
    // leaderNumbers is filled along with the lines, and a double click on a sub-unit looks up its
    // leader there by row.
    const int count = FormationSubUnitLines(f, &lines, &leaderNumbers);
    ListBoxSubUnits->clear();
    PanelFormname->clear();
    // A negative count ends the call with the sub-unit list and the panel already emptied, before
    // f is used as an index.
    if (count < 0) return;
    for (const std::string& line : lines) ListBoxSubUnits->addItem(FromGameText(line));
    const FormationRec& form = gForm[f];
    const std::string formName(form.name, strnlen(form.name, 15));
    PanelFormname->setText(FromGameText(std::to_string(f) + " - " +
                                        GetFormationLetter(static_cast<int16_t>(f)) + " -> " +
                                        formName + " Units= " + std::to_string(count)));
    const int l = form.leaderUnit;
    EditShowleaderID->setText(QString::number(l));
    // The ID is shown whatever its value, but name and rank are read only for a number within
    // gLeader; a leaderUnit of -1 shows -1 and leaves those fields blank.
    const bool leader = l >= 0 && l < MAX_LEADERS;
    EditShowleadername->setText(leader ? FromGameText(LeaderName(l)) : "");
    EditShowleaderrank->setText(leader ? QString::number(gLeader[l].rank) : "");
    // The title is looked up only for ranks up to 10; a rank of 11 shows its number with no title
    // beside it.
    EditShowleaderrankString->setText(
        leader && gLeader[l].rank <= 10 ? gLeaderRankName[gLeader[l].rank] : "");
    EditFormName->setText(FromGameText(formName));
    const int hq = form.hqUnit;
    EditCmdUnitID->setText(QString::number(hq));
    EditCmdUnitName->setText(
        hq >= 0 && hq < MAX_UNITS
            ? FromGameText(std::string(gUnit[hq].name, strnlen(gUnit[hq].name, 15)))
            : "");
    // A level above 3 has no entry in the box, so index -1 leaves it without a choice.
    ComboBoxFormLevel->setCurrentIndex(form.commandLevel <= 3 ? form.commandLevel : -1);
}

// Rebuilds the list so that its lines show the new data, then returns to formation f. The refill
// leaves no row selected, so for an f of -1 the row does not change and no signal follows; the
// direct call still brings the details up to date.
void TFormFormeditor::ReselectFormation(int f) {
    FillFormationList();
    CheckListBoxforms->setCurrentRow(f);
    ShowFormationDetails(f);
}

void TFormFormeditor::SpeedButtonSetFormationnameClick() {
    const int f = CheckListBoxforms->currentRow();
    if (f < 0) return;
    std::string name;
    // Text that cannot be converted ends the handler before anything is stored, so the formation
    // keeps both its old name and its old level.
    if (!ToGameText(EditFormName->text(), &name)) {
        PlotsmithMessage(this, "", "The name holds a character the game cannot show.", false);
        return;
    }
    SetFormationNameAndLevel(f, name, ComboBoxFormLevel->currentIndex());
    ReselectFormation(f);
}

void TFormFormeditor::BitBtnCheckedClick() {
    // The level comes from the same box that shows the selected formation's level, so selecting
    // another formation after choosing a level replaces the choice.
    const int level = ComboBoxFormLevel->currentIndex();
    for (int f = 0; f < CheckListBoxforms->count(); ++f)
        if (CheckListBoxforms->item(f)->checkState() == Qt::Checked) SetFormationLevel(f, level);
    // The current row is read before the refill clears it. The refill also removes the check
    // marks, so a second press changes nothing until formations are checked again.
    ReselectFormation(CheckListBoxforms->currentRow());
}

void TFormFormeditor::FillLeaderGrid() {
    ::FillLeaderGrid(&grid_);
    StringGridLeaders->blockSignals(true);
    for (int row = 1; row < LEADER_ROWS; ++row)
        for (int c = 0; c < LEADER_COLUMNS; ++c) {
            QTableWidgetItem* item = StringGridLeaders->item(row - 1, c);
            // A new table has no items, so the first fill creates them; later fills find them and
            // only change their text.
            if (!item) StringGridLeaders->setItem(row - 1, c, item = new QTableWidgetItem);
            item->setText(FromGameText(grid_[row][c]));
        }
    StringGridLeaders->blockSignals(false);
}

void TFormFormeditor::SpeedButtonSaveLeaderClick() {
    for (int row = 1; row < LEADER_ROWS; ++row)
        for (int c = 0; c < LEADER_COLUMNS; ++c) {
            const QTableWidgetItem* item = StringGridLeaders->item(row - 1, c);
            std::string text;
            // A cell whose text cannot be converted is passed over, and grid_ keeps the value it
            // had there. The other cells are still saved.
            if (item && ToGameText(item->text(), &text)) grid_[row][c] = text;
        }
    StoreLeaderGrid(grid_);
}

void TFormFormeditor::SpeedButtonRenatClick() {
    // These two boxes are switched off only while the dialog serves the leaders. They are switched
    // on again after either outcome, because the dialog belongs to the caller and keeps its state.
    nations_->CheckBoxIDTag->setEnabled(false);
    nations_->CheckBoxChangeVictoryHexes->setEnabled(false);
    if (nations_->exec() == QDialog::Accepted) {
        // The table is refilled after the change, as its cells would otherwise still hold the old
        // nations and the next save would write them back.
        RenationaliseLeaders(nations_->fromNation, nations_->toNation);
        FillLeaderGrid();
    }
    nations_->CheckBoxIDTag->setEnabled(true);
    nations_->CheckBoxChangeVictoryHexes->setEnabled(true);
}

void TFormFormeditor::SpeedButtonRandomLeadersClick() {
    // A cancelled dialog leaves the table alone, so unsaved edits survive it. After an accepted
    // one the refill replaces them, and ratingsChanged is called if it has been set.
    if (ratings_->exec() != QDialog::Accepted) return;
    FillLeaderGrid();
    if (ratingsChanged) ratingsChanged();
}

void TFormFormeditor::ListBoxSubUnitsDblClick() {
    const int line = ListBoxSubUnits->currentRow();
    // The row is -1 when nothing is selected, and the number found may itself belong to no leader,
    // so both are checked before the page is switched.
    if (line < 0 || line >= static_cast<int>(leaderNumbers.size())) return;
    const int l = leaderNumbers[line];
    if (l < 0 || l >= MAX_LEADERS) return;
    // Index 1 is the Leaders page, the second one added; a page inserted before it would break
    // this.
    Pages->setCurrentIndex(1);
    // The leader's number serves as the table row without an offset, since the heading row exists
    // only in grid_.
    StringGridLeaders->setCurrentCell(l, LCOL_ACTIVE);
    StringGridLeaders->scrollToItem(StringGridLeaders->item(l, LCOL_ACTIVE),
                                    QAbstractItemView::PositionAtTop);
}

bool TFormFormeditor::SpeedButtonLeaderSearchClick() {
    std::string text;
    if (EditLeaderFind->text().isEmpty() || !ToGameText(EditLeaderFind->text(), &text))
        return false;
    // The search runs on grid_, so the names in the cells are copied there first and edits not yet
    // saved can be found. Only the name column is copied; the other columns wait for a save.
    for (int row = 1; row < LEADER_ROWS; ++row)
        if (const QTableWidgetItem* item = StringGridLeaders->item(row - 1, LCOL_NAME)) {
            std::string cell;
            if (ToGameText(item->text(), &cell)) grid_[row][LCOL_NAME] = cell;
        }
    // leaderCursor outlives the call and is used below as a table row. Without a match the
    // function returns here, leaving the selected cell and the focus where they were.
    if (!SearchGridColumn(grid_, LCOL_NAME, text, &leaderCursor)) return false;
    StringGridLeaders->setCurrentCell(leaderCursor, LCOL_NAME);
    StringGridLeaders->setFocus();
    return true;
}
