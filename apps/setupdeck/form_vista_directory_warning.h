// The directory warning "Directory Warning": a read-only text and OK. The launcher shows it only
// on the Windows classes that ask for it, so here it is never shown.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormVistaDirectoryWarning : public QDialog {
public:
    explicit TFormVistaDirectoryWarning(QWidget* parent = nullptr);
    void Button1Click();

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};
