// "Change Unit Data": re-creates the checked units of one side as another unit type of its
// order-of-battle file at the scenario date, keeping experience and morale. Modeless, created
// once; it keeps its state between showings.
#pragma once

#include <QWidget>
#include <functional>

#include "apps/plotsmith/unit_change.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class TFormCUD : public QWidget {
    Q_OBJECT
public:
    TFormCUD(QWidget* mainWindow, const ReportGridRec* grid);
    void FillUnitChangeLists();
    void CheckListBoxUnitClick();
    void ListBoxTargetTypesClick();
    void BitBtnOKClick();
    // The main window rebuilds its report after a change.
    std::function<void()> rebuildReport;

    QComboBox* ComboBoxNatSel;
    QListWidget *CheckListBoxUnit, *ListBoxTargetTypes;
    QCheckBox *CheckBoxShowProblemUnits, *CheckBoxKeepUnitNames, *CheckBoxShowOnlyProblemClasses;
    QLabel* unitLabel[8]; // name, class, men, cost, weapons 1..4
    QLabel* typeLabel[9]; // name, class, men, cost, OOB slot, weapons 1..4
    QPushButton *BitBtnOK, *BitBtnClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ReportGridRec* grid_;
    UnitChangeListsRec lists_;
};
