// "Formations Editor": the 400 formation slots with their units and leaders (rename, command
// level) and the 1000 leader records in a grid (name, rank, rally, commands, kills), the leaders'
// renationalising and ratings. Changes go into gForm and gLeader at once.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "apps/plotsmith/leader_edits.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TFormLeaderRandom;
class TFormRenationalise;

class TFormFormeditor : public QDialog {
    Q_OBJECT
public:
    TFormFormeditor(QWidget* parent, TFormRenationalise* nations, TFormLeaderRandom* ratings);
    void FillFormationList();
    void ShowFormationDetails(int f);
    void FillLeaderGrid();
    void SpeedButtonSetFormationnameClick();
    void BitBtnCheckedClick();
    void SpeedButtonSaveLeaderClick();
    void SpeedButtonRenatClick();
    void SpeedButtonRandomLeadersClick();
    void ListBoxSubUnitsDblClick();
    bool SpeedButtonLeaderSearchClick();
    // The main window's report columns after the ratings changed.
    std::function<void()> ratingsChanged;

    int leaderCursor = 0;
    std::vector<int> leaderNumbers;

    QTabWidget* Pages;
    QListWidget *CheckListBoxforms, *ListBoxSubUnits;
    QLabel* PanelFormname;
    QLineEdit *EditShowleaderID, *EditShowleaderrank, *EditShowleaderrankString,
        *EditShowleadername, *EditFormName, *EditCmdUnitID, *EditCmdUnitName, *EditLeaderFind;
    QComboBox* ComboBoxFormLevel;
    QPushButton *SpeedButtonSetFormationname, *BitBtnChecked, *ButtonOK, *SpeedButton1,
        *SpeedButtonSaveLeader, *SpeedButtoncancelleader, *SpeedButtonRenat,
        *SpeedButtonRandomLeaders, *SpeedButtonLeaderSearch;
    QTableWidget* StringGridLeaders;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReselectFormation(int f);
    GridCells grid_;
    TFormRenationalise* nations_;
    TFormLeaderRandom* ratings_;
};
