// "Scenario Data": the loaded scenario's location name, length, map sides, date and visibility,
// and the slot's briefing text with its own "Save Scen Text" button. Every way of closing stores
// the shown values into the scenario (the main window's Save writes them).
#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TUpDownEdit;

class TFormScenarioData : public QDialog {
    Q_OBJECT
public:
    TFormScenarioData(QWidget* parent, const int16_t* loadedSlot);
    void FormShow();
    bool BitBtnsaveScenTextClick();
    void done(int result) override; // FormCloseQuery: equal map sides keep it open

    QLineEdit *EditScenLocName, *EditEndTurn;
    TUpDownEdit *EditP1MapSide, *EditP2MapSide, *EditScenMonth, *EditscenYear, *EditScenVis;
    QPlainTextEdit* MemoScenText;
    QPushButton *ButtonOK, *ButtonCancel, *BitBtnsaveScenText;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const int16_t* loadedSlot_;
};
