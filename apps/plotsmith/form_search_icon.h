// "Search For Icon": lists the loaded scenario's units that use a map icon number and replaces
// one number by another in the icon kinds ticked, in the units and the main window's report.
// Modeless; it stays above the main window.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
struct ReportGridRec;

class TFormSearchIcon : public QWidget {
    Q_OBJECT
public:
    TFormSearchIcon(QWidget* mainWindow, ReportGridRec* grid);
    void FormShow();
    void BitBtnGoClick();
    void BitBtnReplaceClick();
    // Called after a replace so the main window shows the new report cells.
    std::function<void()> reportChanged;

    QTabWidget* PageControl;
    QLineEdit *EditFindIcon, *EditTargetIcon, *EditNewIcon;
    QCheckBox *CheckBoxIcon, *CheckBoxDesert, *CheckBoxWinter;
    QPushButton *BitBtnGo, *BitBtnReplace;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ReportGridRec* grid_;
};
