// The nation dialog (see form_renationalise.h).
#include "apps/plotsmith/form_renationalise.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/scenario_report.h"
#include "apps/plotsmith/updown_edit.h"

namespace {

// Collects a source and a target nation number and two ticks, and keeps them in public fields that
// the caller reads after exec() returns Accepted. NationNumber turns an entry into a number: "16"
// gives 16, while text that cannot be converted or is no integer gives 0. Cancel leaves the fields
// at the last confirmed values, though the controls still show what was entered.
int NationNumber(const QString& text) {
    std::string bytes;
    long v = 0;
    return ToGameText(text, &bytes) && CellInteger(bytes, &v) ? static_cast<int>(v) : 0;
}

} // namespace

TFormRenationalise::TFormRenationalise(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Change Nation Number");
    resize(402, 151);
    auto* grid = new QGridLayout(this);
    auto* from = new QLabel("<b>Change Nation</b>", this);
    auto* to = new QLabel("<b>to</b>", this);
    EditNatOne = new TUpDownEdit(0, 99, 0, false, this);
    // The starting 16 and the ticks below match the defaults of toNation, changeIdTag and
    // changeVictoryHexes in the header, so controls and fields agree before the first OK.
    EditNatTwo = new TUpDownEdit(0, 99, 16, false, this);
    CheckBoxIDTag = new QCheckBox("Change ID Tag", this);
    CheckBoxChangeVictoryHexes = new QCheckBox("Change Victory Hexes", this);
    CheckBoxIDTag->setChecked(true);
    CheckBoxChangeVictoryHexes->setChecked(true);
    grid->addWidget(from, 0, 0);
    grid->addWidget(EditNatOne, 0, 1);
    grid->addWidget(to, 0, 2);
    grid->addWidget(EditNatTwo, 0, 3);
    grid->addWidget(CheckBoxIDTag, 1, 0, 1, 2);
    grid->addWidget(CheckBoxChangeVictoryHexes, 1, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton("OK", this);
    ButtonCancel = new QPushButton("Cancel", this);
    ButtonCancel->setStyleSheet("font-weight: bold");
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    grid->addLayout(buttons, 2, 0, 1, 4);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormRenationalise::ButtonOKClick() {
    // The fields are set before accept(), which ends exec() and lets the caller read them.
    fromNation = NationNumber(EditNatOne->Text());
    toNation = NationNumber(EditNatTwo->Text());
    changeVictoryHexes = CheckBoxChangeVictoryHexes->isChecked();
    changeIdTag = CheckBoxIDTag->isChecked();
    accept();
}
