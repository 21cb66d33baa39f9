// The OOB set manager "OOB Manager": installs a custom set of order-of-battle files from a folder
// below "game data\oobs\custom oobs", or restores the factory set from "default oobs", by
// copying every listed file into "game data\oobs". A copy run always closes the manager.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QPushButton;

class TFormOOBManager : public QDialog {
public:
    explicit TFormOOBManager(QWidget* parent = nullptr);

    void FormShow();
    void FormClose();
    void ActionSelectFilesExecute();
    void ActionPickFolderExecute();
    void BitBtnInstallClick();
    void ActionRestoreDefaultOOBSExecute();
    void ActionSetFactoryDefaultsExecute();
    void ActionCopyFilesExecute();
    void BitBtnCancelClick();

    QPushButton* BitBtnRestore;
    QPushButton* BitBtn1;
    QPushButton* BitBtnInstall;
    QPushButton* BitBtnCancel;
    QLineEdit* EditSource;
    QListWidget* ListBoxFiles;

    QString mDestination; // full paths
    QString mSource;
    QString mDialogFolder; // the file dialog's initial folder

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};
