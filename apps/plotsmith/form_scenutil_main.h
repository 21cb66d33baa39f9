// The scenario utility's main window: the "Scenario Fixer" tab with the slot list, Load, the unit
// report and Save, and the buttons that open the editing dialogs; the "Renumber" tab beside it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/scenario_report.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;

class TFormCUD;
class TFormFormeditor;
class TFormLeaderRandom;
class TFormListProblemUnits;
class TFormRenationalise;
class TFormScenErrorList;
class TFormScenRenameUnits;
class TFormScenarioData;
class TFormSearchIcon;

class TFormScenutilMain : public QWidget {
    Q_OBJECT
public:
    TFormScenutilMain();
    ~TFormScenutilMain() override;

    void FillScenarioNameList();
    void ShowReport();    // the grid's cells into the table
    bool Load();          // ButtonTestClick: the selected slot
    bool Save();          // SpeedButtonSaveClick, asked first
    void RebuildReport(); // ResetReportGrid and FillUnitReport of the loaded scenario, shown

    // The dialogs' buttons.
    void SpeedButtonEditClick();
    void SpeedButtonRenameClick();
    void SpeedButtonScenariodataClick();
    void SpeedButtonScenFormationEditClick();
    void SpeedButtonIconSearchClick();
    void SpeedButtonRandomLeadersClick();
    void SpeedButtonCUDClick();
    void SpeedButtonproblemListClick();

    // Name Search, the batch scan (Alt+T) and the export (Alt+X).
    bool NameSearch();
    void ScanAllScenariosForProblems();
    bool ExportScenarioDataCsv();
    std::vector<std::string> ProblemListLines() const;

    // The Renumber tab.
    void FillSlotListViews();
    void ListViewMoveSourceClick();
    void ListViewMoveTargetClick();
    bool SpeedButtonDeleteScenarioClick();
    bool SpeedButtonMoveScenClick();
    bool SpeedButtonCopyScenClick();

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

    QLabel *PanelSourceScenario, *PaneltargetSlot;
    QListWidget *ListViewMoveSource, *ListViewMoveTarget;
    QPushButton *SpeedButtonDeleteScenario, *SpeedButtonMoveScen, *SpeedButtonCopyScen;

    TFormRenationalise* FormRenationalise;
    TFormScenRenameUnits* FormScenRenameUnits;
    TFormScenarioData* FormScenarioData;
    TFormLeaderRandom* FormLeaderRandom;
    TFormFormeditor* FormFormeditor;
    TFormSearchIcon* FormSearchIcon;
    TFormListProblemUnits* FormListProblemUnits;
    TFormCUD* FormCUD;
    TFormScenErrorList* FormScenErrorList;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildRenumberTab(QWidget* page);
    bool CopyOrMoveClick(bool move);
    void LoadRow(int slot); // selects the slot's line and loads it, as a double click
    void ListBoxScennamesClick();
    void SetEditingEnabled(bool on);
    void ReadTableIntoGrid(); // typed cells back into the grid before Save

    std::unique_ptr<ScenutilStateRec> state_;
    bool batchRun_ = false; // a whole-slot run: the table is shown once at its end
    ReportGridRec grid_;
};
