// The rename dialog (see form_scen_rename_units.h).
#include "apps/plotsmith/form_scen_rename_units.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Takes two names of at most 15 characters each and ends with Accepted or Rejected, without
// changing a unit itself. The caller reads both edits after exec(), trims them and converts them
// to game text. The dialog does no checks of its own, so empty names pass through to the caller.
TFormScenRenameUnits::TFormScenRenameUnits(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Rename Units");
    resize(422, 116);
    auto* grid = new QGridLayout(this);
    EditTargetName = new QLineEdit(this);
    EditNewName = new QLineEdit(this);
    EditTargetName->setMaxLength(15);
    EditNewName->setMaxLength(15);
    grid->addWidget(new QLabel("<b>Change any</b>", this), 0, 0);
    grid->addWidget(EditTargetName, 0, 1);
    grid->addWidget(new QLabel("(case Ignored)", this), 0, 2);
    grid->addWidget(new QLabel("<b>To</b>", this), 1, 0);
    grid->addWidget(EditNewName, 1, 1);
    BitBtnOK = new QPushButton("OK", this);
    BitBtnCancel = new QPushButton("Cancel", this);
    BitBtnCancel->setStyleSheet("font-weight: bold");
    grid->addWidget(BitBtnOK, 2, 1);
    grid->addWidget(BitBtnCancel, 2, 2);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
