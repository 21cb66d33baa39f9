// The change unit data dialog (see form_cud.h).
#include "apps/plotsmith/form_cud.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "gamedata/game_state.h"

namespace {

// Runs a window with two lists: the units of one side, with check boxes, and the unit types they
// can become. A refill builds both lists from the side, the two problem filters and the report
// grid, then selects a row in each so that the detail labels follow. OK changes the checked units
// to the selected type, has the report rebuilt and refills the lists. ShowDetails writes its texts
// to consecutive labels, so its order must agree with the label arrays: weapons start at label 4
// without the slot and at label 5 with it.
void ShowDetails(QLabel* const* labels, const UnitDetailsRec& d, bool withSlot) {
    int i = 0;
    for (const std::string* s : {&d.name, &d.unitClass, &d.men, &d.cost})
        labels[i++]->setText(FromGameText(*s));
    if (withSlot) labels[i++]->setText(FromGameText(d.slot));
    for (const std::string& w : d.weapon) labels[i++]->setText(FromGameText(w));
}

} // namespace

// The grid is kept as a pointer and read again at each refill, so it must outlive this window.
TFormCUD::TFormCUD(QWidget* mainWindow, const ReportGridRec* grid)
    : QWidget(mainWindow, Qt::Window), grid_(grid) {
    setWindowTitle("Change Unit Data");
    resize(860, 560);
    auto* outer = new QVBoxLayout(this);
    auto* split = new QSplitter(this);
    outer->addWidget(split, 1);

    auto* left = new QWidget;
    auto* lv = new QVBoxLayout(left);
    lv->addWidget(new QLabel("Select Unit(s) to change", left));
    ComboBoxNatSel = new QComboBox(left);
    ComboBoxNatSel->addItems({"Player 1", "Player 2"});
    lv->addWidget(ComboBoxNatSel);
    auto* ud = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        unitLabel[i] = new QLabel(left);
        // Labels run down the first column and then the second: label 5 goes to row 1, column 1,
        // which puts the four weapons beside the four general lines.
        ud->addWidget(unitLabel[i], i % 4, i / 4);
    }
    lv->addLayout(ud);
    CheckListBoxUnit = new QListWidget(left);
    lv->addWidget(CheckListBoxUnit, 1);
    CheckBoxShowProblemUnits = new QCheckBox("Show Only Problem Units", left);
    CheckBoxShowProblemUnits->setToolTip(
        "Show only units of this nation marked as possible problem units");
    lv->addWidget(CheckBoxShowProblemUnits);
    split->addWidget(left);

    auto* right = new QWidget;
    auto* rv = new QVBoxLayout(right);
    rv->addWidget(new QLabel("Select Unit Type to change to:", right));
    auto* td = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        typeLabel[i] = new QLabel(right);
        // Five rows here, because the slot adds a line: labels 0 to 4 fill the first column and
        // the weapons, 5 to 8, the second.
        td->addWidget(typeLabel[i], i % 5, i / 5);
    }
    rv->addLayout(td);
    ListBoxTargetTypes = new QListWidget(right);
    rv->addWidget(ListBoxTargetTypes, 1);
    CheckBoxKeepUnitNames = new QCheckBox("Keep Existing Unit Names", right);
    CheckBoxKeepUnitNames->setToolTip(
        "Keep the existing scenario name (do not replace with OOB unit name)");
    CheckBoxShowOnlyProblemClasses = new QCheckBox("Show Only Problem Unit Classes", right);
    rv->addWidget(CheckBoxKeepUnitNames);
    rv->addWidget(CheckBoxShowOnlyProblemClasses);
    auto* buttons = new QHBoxLayout;
    BitBtnOK = new QPushButton("OK", right);
    BitBtnOK->setToolTip("Execute changes");
    BitBtnClose = new QPushButton("Close", right);
    BitBtnClose->setToolTip("Close this form");
    buttons->addStretch();
    buttons->addWidget(BitBtnOK);
    buttons->addWidget(BitBtnClose);
    rv->addLayout(buttons);
    split->addWidget(right);

    connect(ComboBoxNatSel, &QComboBox::currentIndexChanged, this,
            [this] { FillUnitChangeLists(); });
    connect(CheckBoxShowProblemUnits, &QCheckBox::clicked, this, [this] { FillUnitChangeLists(); });
    connect(CheckBoxShowOnlyProblemClasses, &QCheckBox::clicked, this, [this] {
        // setChecked does not emit clicked, so the lists are filled once, by the call below. The
        // box is set even when the click turned the class filter off.
        CheckBoxShowProblemUnits->setChecked(true);
        FillUnitChangeLists();
    });
    connect(CheckListBoxUnit, &QListWidget::currentRowChanged, this,
            [this] { CheckListBoxUnitClick(); });
    connect(ListBoxTargetTypes, &QListWidget::currentRowChanged, this,
            [this] { ListBoxTargetTypesClick(); });
    connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
    connect(BitBtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TFormCUD::showEvent(QShowEvent* event) {
    FillUnitChangeLists();
    QWidget::showEvent(event);
}

void TFormCUD::FillUnitChangeLists() {
    ::FillUnitChangeLists(ComboBoxNatSel->currentIndex(), CheckBoxShowProblemUnits->isChecked(),
                          CheckBoxShowOnlyProblemClasses->isChecked(), *grid_, &lists_);
    // Clearing a list can change its current row, which would ask for details while the lists are
    // half filled.
    CheckListBoxUnit->blockSignals(true);
    ListBoxTargetTypes->blockSignals(true);
    CheckListBoxUnit->clear();
    for (const std::string& line : lists_.unitLines) {
        auto* item = new QListWidgetItem(FromGameText(line), CheckListBoxUnit);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    ListBoxTargetTypes->clear();
    for (const std::string& line : lists_.typeLines)
        ListBoxTargetTypes->addItem(FromGameText(line));
    CheckListBoxUnit->blockSignals(false);
    ListBoxTargetTypes->blockSignals(false);
    ListBoxTargetTypes->setCurrentRow(lists_.typeLines.empty() ? -1 : 0);
    // With no types the row stays at -1 and no signal comes, so the direct call is what refreshes
    // the labels. The unit list below is treated alike.
    ListBoxTargetTypesClick();
    CheckListBoxUnit->setCurrentRow(0);
    CheckListBoxUnitClick();
}

void TFormCUD::CheckListBoxUnitClick() {
    ShowDetails(unitLabel, UnitChangeDetails(CheckListBoxUnit->currentRow()), false);
}

void TFormCUD::ListBoxTargetTypesClick() {
    const int line = ListBoxTargetTypes->currentRow();
    const int type =
        line >= 0 && line < static_cast<int>(lists_.typeMap.size()) ? lists_.typeMap[line] : -1;
    // A row outside typeMap is passed on as type -1.
    ShowDetails(typeLabel, TypeChangeDetails(ComboBoxNatSel->currentIndex(), type), true);
}

void TFormCUD::BitBtnOKClick() {
    // The refill below selects row 0, so the user's row is noted here and put back at the end.
    const int remembered = CheckListBoxUnit->currentRow();
    const int side = ComboBoxNatSel->currentIndex();
    const int line = ListBoxTargetTypes->currentRow();
    // Without a type (every type filtered out) nothing is changed.
    if (line >= 0 && line < static_cast<int>(lists_.typeMap.size())) {
        const int type = lists_.typeMap[line];
        // Row n of the list is taken as unit number n, so checking row 12 changes gUnit[12]. The
        // filling of the list has to keep that match.
        for (int n = 0; n < MAX_UNITS && n < CheckListBoxUnit->count(); ++n) {
            QListWidgetItem* item = CheckListBoxUnit->item(n);
            if (item->checkState() != Qt::Checked || !gUnit[n].inUse || gUnit[n].side != side)
                continue;
            ChangeUnitClass(n, type, CheckBoxKeepUnitNames->isChecked());
            item->setCheckState(Qt::Unchecked);
        }
    }
    // The report comes before the refill because the lists are built from the report grid.
    if (rebuildReport) rebuildReport();
    FillUnitChangeLists();
    CheckListBoxUnit->setCurrentRow(remembered);
    CheckListBoxUnitClick();
}
