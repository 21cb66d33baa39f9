// "Adjust Leader Ratings": the ratings dialog of the main window's and the formation editor's
// "Ratings" buttons. Created once; it keeps its entries between uses.
#pragma once

#include <QDialog>

#include "apps/plotsmith/leader_ratings.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TUpDownEdit;

class TFormLeaderRandom : public QDialog {
    Q_OBJECT
public:
    explicit TFormLeaderRandom(QWidget* parent);
    void ButtonOKClick();

    TUpDownEdit* EditNatOne;
    QLabel* LabelNationName;
    QCheckBox* apply[RATING_KINDS];
    TUpDownEdit *low[RATING_KINDS], *high[RATING_KINDS];
    QCheckBox* range[RATING_KINDS];
    QPushButton *ButtonOK, *ButtonCancel;
};
