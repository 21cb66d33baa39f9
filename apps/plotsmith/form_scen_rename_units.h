// "Rename Units": the target and new names of the main window's "Rename" button.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormScenRenameUnits : public QDialog {
    Q_OBJECT
public:
    explicit TFormScenRenameUnits(QWidget* parent);
    QLineEdit *EditTargetName, *EditNewName;
    QPushButton *BitBtnOK, *BitBtnCancel;
};
