// "Change Nation Number": the nation dialog of the main window's "Nation" button, reused by the
// formation editor for leaders with its two check boxes disabled. It keeps its texts, ticks and
// results between uses.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class TUpDownEdit;

class TFormRenationalise : public QDialog {
    Q_OBJECT
public:
    explicit TFormRenationalise(QWidget* parent);
    void ButtonOKClick();

    int fromNation = 0, toNation = 16;
    bool changeIdTag = true, changeVictoryHexes = true;

    TUpDownEdit *EditNatOne, *EditNatTwo;
    QCheckBox *CheckBoxIDTag, *CheckBoxChangeVictoryHexes;
    QPushButton *ButtonOK, *ButtonCancel;
};
