// "Scenario Errors List": the batch scan's list of slots with a problem. Modeless.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class TFormScenErrorList : public QWidget {
    Q_OBJECT
public:
    explicit TFormScenErrorList(QWidget* mainWindow);
    QPlainTextEdit* Memo1;
};
