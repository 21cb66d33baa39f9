// The nation picker. The list flows in columns like a list view in list style; a click that
// selects nothing leaves the picked nation as it was.
#include "apps/setupdeck/form_nation_pick.h"

#include <QListWidget>
#include <QPushButton>

#include "apps/setupdeck/nation_table.h"

// Offers the nations in use as a sorted list and hands back the number of the clicked one. The
// constructor also empties the shared nation table, so the table has to be loaded after the dialog
// is built and before FillNationList reads it. Each showing resets the pick to -1, a click stores
// the number kept in the item, and the caller reads it through PickedNation once the dialog has
// closed.
TFormNationPick::TFormNationPick(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Pick Nation");
    setFixedSize(660, 400);
    ListView1 = new QListWidget(this);
    ListView1->setGeometry(8, 8, 644, 342);
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setFlow(QListView::TopToBottom);
    ListView1->setWrapping(true);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setGridSize(QSize(160, 20)); // four columns, the longest name whole
    ListView1->setSortingEnabled(true);
    BitBtnOK = new QPushButton("OK", this);
    BitBtnOK->setGeometry(460, 360, 90, 30);
    BitBtnCancel = new QPushButton("Cancel", this);
    BitBtnCancel->setGeometry(562, 360, 90, 30);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &TFormNationPick::BitBtnCancelClick);
    connect(ListView1, &QListWidget::itemClicked, this, &TFormNationPick::ListView1Click);
    connect(ListView1, &QListWidget::itemDoubleClicked, this, &TFormNationPick::ListView1DblClick);
    ClearNationTable();
}

void TFormNationPick::FillNationList() {
    ListView1->clear();
    // Slot 0 is passed over, so it never becomes an entry even if it is in use.
    for (int n = 1; n < NATION_SLOTS; ++n) {
        NationDataStruct& slot = gNationTable[n];
        if (!slot.inUse) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(slot.name));
        item->setData(Qt::UserRole, slot.number);
        ListView1->addItem(item);
        slot.listPosition = ListView1->row(item);
    }
}

void TFormNationPick::FormShow() {
    mPickedNation = -1;
}

void TFormNationPick::ListView1Click(QListWidgetItem* item) {
    if (item != nullptr) mPickedNation = item->data(Qt::UserRole).toInt();
}

void TFormNationPick::ListView1DblClick(QListWidgetItem* item) {
    // The pick is stored first because the click on OK runs accept() at once and closes the
    // dialog.
    ListView1Click(item);
    BitBtnOK->click();
}

void TFormNationPick::BitBtnCancelClick() {
    // Drops an earlier click, so PickedNation gives -1 after this button.
    mPickedNation = -1;
    reject();
}

void TFormNationPick::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}
