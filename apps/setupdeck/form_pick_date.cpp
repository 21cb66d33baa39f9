// The date picker's controls; the main window reads and sets its selections.
#include "apps/setupdeck/form_pick_date.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// Lets the player choose a month and a year from two lists side by side. The months are filled in
// on construction, in calendar order, so a row is the month less one: row 0 is January, row 11
// December. The year list stays empty until FillYearList is called, which has to happen before a
// year can be selected.
static constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};

TFormPickDate::TFormPickDate(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select Battle Date");
    setFixedSize(300, 330);
    auto* month = new QLabel("Month", this);
    month->setGeometry(10, 6, 140, 20);
    auto* year = new QLabel("Year", this);
    year->setGeometry(160, 6, 130, 20);
    ListBoxMonth = new QListWidget(this);
    ListBoxMonth->setGeometry(10, 28, 140, 250);
    for (const char* name : kMonthNames) ListBoxMonth->addItem(name);
    ListBoxYear = new QListWidget(this);
    ListBoxYear->setGeometry(160, 28, 130, 250);
    BitBtnOK = new QPushButton("OK", this);
    BitBtnOK->setGeometry(100, 290, 90, 30);
    BitBtnCancel = new QPushButton("Cancel", this);
    BitBtnCancel->setGeometry(200, 290, 90, 30);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPickDate::FillYearList() {
    // Clearing first keeps a repeated call from doubling the years, but it also drops the selected
    // year.
    ListBoxYear->clear();
    // The row is the year less 1946: row 0 is 1946, row 54 is 2000 and row 74 the last, 2020.
    for (int i = 0; i < DATE_YEAR_COUNT; ++i) ListBoxYear->addItem(QString::number(1946 + i));
}
