// The desktop behind the launcher's hooks: QMessageBox, the primary screen, QProcess and
// QDesktopServices (the desktop's opener), QFileDialog.
#include "apps/setupdeck/launcher_seams.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>

// Carries out the launcher's requests to the desktop, or hands them to a replacement. The four
// hooks start out empty, and each function looks at its own hook first; a hook that is set takes
// over completely, and its answer is returned unchanged. Hooks do not receive the parent widget.
std::function<bool(LauncherMessageKind, const QString&, const QString&)> gLauncherMessageHook;
std::function<int()> gPrimaryDisplayWidthHook;
std::function<bool(const LaunchRequestRec&)> gLaunchHook;
std::function<QString(const QString&)> gPickOobFileHook;

bool LauncherMessage(QWidget* parent, LauncherMessageKind kind, const QString& title,
                     const QString& text) {
    if (gLauncherMessageHook) return gLauncherMessageHook(kind, title, text);
    switch (kind) {
    case MESSAGE_INFORMATION:
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
        return true;
    case MESSAGE_ERROR:
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
        return true;
    case MESSAGE_OK_CANCEL:
        // Closing the box with Escape counts as Cancel, and in the next case as No, so both give
        // false.
        return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    case MESSAGE_YES_NO:
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
    return false;
}

int PrimaryDisplayWidth() {
    if (gPrimaryDisplayWidthHook) return gPrimaryDisplayWidthHook();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Gives 0 when there is no screen, so a caller must not take the width as always positive.
    return screen != nullptr ? screen->geometry().width() : 0;
}

bool LaunchDetached(const LaunchRequestRec& request) {
    if (gLaunchHook) return gLaunchHook(request);
    if (request.kind == LAUNCH_PROGRAM) {
        // The arguments stay separate strings, so spaces in them need no quoting. The call does
        // not wait for the program to end; true only means that it started.
        return QProcess::startDetached(request.target, request.arguments, request.workingDir);
    }
    // The opener takes nothing but the address; arguments and workingDir are ignored for this
    // kind.
    return QDesktopServices::openUrl(QUrl(request.target));
}

QString PickOobFile(QWidget* parent, const QString& initialDir) {
    if (gPickOobFileHook) return gPickOobFileHook(initialDir);
    // Both spellings of the extension are listed so that upper-case files also show where file
    // names are case-sensitive.
    QFileDialog dialog(parent, "Select OOB Set", initialDir, "OOB Files (*.obf *.OBF)");
    dialog.setDefaultSuffix("obf");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    // The check for an empty selection protects first(), which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}
