// The battle date picker "Select Battle Date": a month list and a year list (1946 to 2020); it
// keeps its selection between uses.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

constexpr int DATE_FIRST_YEAR = 46; // years since 1900 of the year list's first entry
constexpr int DATE_YEAR_COUNT = 75; // 1946 .. 2020

class TFormPickDate : public QDialog {
public:
    explicit TFormPickDate(QWidget* parent = nullptr);

    void FillYearList();

    QListWidget* ListBoxMonth;
    QListWidget* ListBoxYear;
    QPushButton* BitBtnOK;
    QPushButton* BitBtnCancel;
};
