// "Problem Units List": the problems the report flags, unit by unit, as a snapshot taken when the
// window is shown; "Save" writes it to a text file chosen in the save dialog. Modeless.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;

class TFormListProblemUnits : public QWidget {
    Q_OBJECT
public:
    // lines builds the list from the main window's report.
    TFormListProblemUnits(QWidget* mainWindow, std::function<std::vector<std::string>()> lines);
    void FormShow();
    bool BitBtn2Click(); // Save

    QPushButton *BitBtn2, *BitBtn1;
    QPlainTextEdit* MemoListProblem;
    QStatusBar* StatusBar1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<std::vector<std::string>()> lines_;
};
