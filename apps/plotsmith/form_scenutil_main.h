// The scenario utility's main window: the "Scenario Fixer" tab with the slot list, Load, the unit
// report and Save, and the buttons that open the editing dialogs; the "Renumber" tab beside it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "apps/plotsmith/scenario_report.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;

// The game's 8-bit text from Qt's text, false (out untouched) when a character has no game byte.
bool ToGameText(const QString& text, std::string* out);
QString FromGameText(const std::string& text);

// What the window asks of the person, behind a hook the tests can set: true on OK.
extern std::function<bool(const QString& caption, const QString& text, bool askOkCancel)>
    gPlotsmithMessageHook;
bool PlotsmithMessage(QWidget* parent, const QString& caption, const QString& text,
                      bool askOkCancel);

class TFormScenutilMain : public QWidget {
    Q_OBJECT
public:
    TFormScenutilMain();
    ~TFormScenutilMain() override;

    void FillScenarioNameList();
    void ShowReport(); // the grid's cells into the table
    bool Load();       // ButtonTestClick: the selected slot
    bool Save();       // SpeedButtonSaveClick, asked first

    ScenutilStateRec& State() { return *state_; }
    ReportGridRec& Grid() { return grid_; }

    QTabWidget* Pages;
    QListWidget* ListBoxScennames;
    QPushButton *ButtonTest, *BitBtnClose, *SpeedButtonEdit, *SpeedButtonRename,
        *SpeedButtonScenariodata, *SpeedButtonScenFormationEdit, *SpeedButtonIconSearch,
        *SpeedButtonRandomLeaders, *SpeedButtonCUD, *SpeedButtonSave, *SpeedButtonproblemList,
        *SpeedButton1;
    QLabel *LabelSelected, *LabelLoaded, *LabelNat1Name, *LabelNat2Name, *LabelBattleDate,
        *LabelLength, *LabelProblem, *LabelStatus;
    QLineEdit *EditScenarioName, *EditNameSearch;
    QTableWidget* StringGridReport;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ListBoxScennamesClick();
    void SetEditingEnabled(bool on);
    void ReadTableIntoGrid(); // typed cells back into the grid before Save

    std::unique_ptr<ScenutilStateRec> state_;
    ReportGridRec grid_;
};
