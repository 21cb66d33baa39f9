// The OOB set manager's handlers over the listing and copying of oob_sets.cpp. Its messages are
// built as Qt strings, so a long path is shown whole.
#include "apps/setupdeck/form_oob_manager.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "apps/setupdeck/launcher_folders.h"
#include "apps/setupdeck/launcher_seams.h"
#include "apps/setupdeck/oob_sets.h"

// Lets the player choose a folder of OOB files and copies its listed files into the game. Each
// showing starts from the default set with Install disabled; picking a file switches the source to
// that file's folder, refills the list and enables Install. Install and Restore both ask first and
// end in the same copy loop, which works from the list and mSource together, so the list must be
// refilled whenever the source changes. Leaving the dialog passes through done(), which resets the
// working directory.
TFormOOBManager::TFormOOBManager(QWidget* parent) : QDialog(parent) {
    setWindowTitle("OOB Manager");
    setFixedSize(600, 330);
    BitBtnRestore = new QPushButton("Restore Default OOBS", this);
    BitBtnRestore->setGeometry(8, 8, 160, 30);
    BitBtnRestore->setToolTip("Restore the OOB set to the factory default");
    BitBtn1 = new QPushButton("Pick Custom OOB Set", this);
    BitBtn1->setGeometry(176, 8, 160, 30);
    BitBtn1->setToolTip("Select the custom OOB folder");
    BitBtnInstall = new QPushButton("Install", this);
    BitBtnInstall->setGeometry(344, 8, 120, 30);
    BitBtnInstall->setToolTip("INSTALL the selected custom OOB set to the game OOB folder");
    BitBtnCancel = new QPushButton("Cancel", this);
    BitBtnCancel->setGeometry(472, 8, 120, 30);
    BitBtnCancel->setToolTip("Exit the OOB Manager");
    EditSource = new QLineEdit(this);
    EditSource->setGeometry(8, 46, 584, 26);
    EditSource->setReadOnly(true);
    QFont bold = EditSource->font();
    bold.setBold(true);
    EditSource->setFont(bold);
    ListBoxFiles = new QListWidget(this);
    ListBoxFiles->setGeometry(8, 80, 584, 242);
    ListBoxFiles->setFlow(QListView::TopToBottom);
    ListBoxFiles->setWrapping(true);
    ListBoxFiles->setResizeMode(QListView::Adjust);
    ListBoxFiles->setGridSize(QSize(116, 18)); // five columns
    connect(BitBtnRestore, &QPushButton::clicked, this,
            &TFormOOBManager::ActionRestoreDefaultOOBSExecute);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormOOBManager::ActionPickFolderExecute);
    connect(BitBtnInstall, &QPushButton::clicked, this, &TFormOOBManager::BitBtnInstallClick);
    connect(BitBtnCancel, &QPushButton::clicked, this, &TFormOOBManager::BitBtnCancelClick);
}

void TFormOOBManager::FormShow() {
    mDialogFolder = LauncherGamePath(OOB_DEFAULT_SET_FOLDER);
    mDestination = LauncherGamePath(OOB_GAME_FOLDER);
    mSource = mDialogFolder;
    ActionSelectFilesExecute();
    // The default set is listed only for viewing here; it is installed through Restore, and
    // Install waits for a picked folder.
    BitBtnInstall->setEnabled(false);
}

void TFormOOBManager::ActionSelectFilesExecute() {
    ListBoxFiles->clear();
    const QString line = "Source Dir: " + mSource;
    EditSource->setText(line);
    // Moves the view to the start of the text, since a path longer than the field would otherwise
    // show its end; the tooltip carries the full line.
    EditSource->setCursorPosition(0);
    EditSource->setToolTip(line);
    ListBoxFiles->addItems(ListOobSetFiles(mSource));
}

void TFormOOBManager::ActionPickFolderExecute() {
    mDialogFolder = LauncherGamePath(OOB_CUSTOM_SETS_FOLDER);
    mSource = mDialogFolder;
    const QString picked = PickOobFile(this, mDialogFolder);
    if (picked.isEmpty()) return;
    // One picked file stands for its whole folder: picking "custom oobs/alpha/x.obf" makes "custom
    // oobs/alpha" the source, and the files listed from there are what Install copies.
    mSource = QFileInfo(picked).absolutePath();
    ActionSelectFilesExecute();
    BitBtnInstall->setEnabled(true);
}

void TFormOOBManager::BitBtnInstallClick() {
    if (LauncherMessage(this, MESSAGE_YES_NO, "Install", "Install these Custom OOBs?")) {
        ActionCopyFilesExecute();
    }
}

void TFormOOBManager::ActionRestoreDefaultOOBSExecute() {
    if (LauncherMessage(this, MESSAGE_YES_NO, "Restore", "Restore the default OOB set?")) {
        ActionSetFactoryDefaultsExecute();
    }
}

void TFormOOBManager::ActionSetFactoryDefaultsExecute() {
    // The source is about to become the default set again, so Install returns to its state at
    // showing.
    BitBtnInstall->setEnabled(false);
    mDialogFolder = LauncherGamePath(OOB_DEFAULT_SET_FOLDER);
    mDestination = LauncherGamePath(OOB_GAME_FOLDER);
    mSource = mDialogFolder;
    // Must come before the copy, which takes its file names from the list and would otherwise look
    // for the previous set's names in the default folder.
    ActionSelectFilesExecute();
    ActionCopyFilesExecute();
}

void TFormOOBManager::ActionCopyFilesExecute() {
    int copied = 0;
    for (int i = 0; i < ListBoxFiles->count(); ++i) {
        const QString name = ListBoxFiles->item(i)->text();
        const QString sourcePath = mSource + "/" + name;
        EditSource->setText("Copying File : " + name);
        QString why;
        // mDestination is not handed over here; it only appears in the closing message. A failed
        // file is reported and skipped, and the loop goes on: with 5 files listed and 1 failing,
        // the player sees one error and then "4 Files copied".
        if (CopyOobSetFile(sourcePath, name, &why)) {
            ++copied;
        } else {
            LauncherMessage(this, MESSAGE_ERROR, "ERROR!",
                            "Error copying " + sourcePath + ": " + why +
                                ". The game's file of that name is kept as it was.");
        }
        // The loop holds up the event loop, so without this call the "Copying File" text would not
        // be repainted between files.
        QApplication::processEvents();
    }
    LauncherMessage(this, MESSAGE_INFORMATION, "Files Copied",
                    QString("%1 Files copied to %2").arg(copied).arg(mDestination));
    // Reached with an empty list or after errors as well, so the count may be 0.
    close();
}

void TFormOOBManager::BitBtnCancelClick() {
    close();
}

void TFormOOBManager::FormClose() {
    QDir::setCurrent(gLauncherGameDir);
}

void TFormOOBManager::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormOOBManager::done(int result) {
    // close(), Escape and the window's close button all end in done(), so the reset of the working
    // directory belongs here and not in a button's handler.
    FormClose();
    QDialog::done(result);
}
