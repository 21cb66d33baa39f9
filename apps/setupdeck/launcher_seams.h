// What the launcher asks of the desktop, each behind a hook a test can set: message boxes, the
// primary display's width, starting a program or opening a document, and the OOB file dialog.
// With no hook set each does the real thing through Qt.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

enum LauncherMessageKind {
    MESSAGE_INFORMATION, // OK
    MESSAGE_ERROR,       // OK
    MESSAGE_OK_CANCEL,   // true on OK
    MESSAGE_YES_NO,      // true on Yes
};

// Shows a message box; true when the player answered OK or Yes.
bool LauncherMessage(QWidget* parent, LauncherMessageKind kind, const QString& title,
                     const QString& text);
extern std::function<bool(LauncherMessageKind, const QString& title, const QString& text)>
    gLauncherMessageHook;

// Width in pixels of the primary display.
int PrimaryDisplayWidth();
extern std::function<int()> gPrimaryDisplayWidthHook;

enum LaunchKind {
    LAUNCH_PROGRAM, // a program started directly with an argument list, no shell
    LAUNCH_OPEN,    // a document, folder or web address handed to the desktop's opener
};

struct LaunchRequestRec {
    LaunchKind kind;
    QString target; // program file, or the URL to open
    QStringList arguments;
    QString workingDir;
};

// Starts the program or opens the target; false when that failed.
bool LaunchDetached(const LaunchRequestRec& request);
extern std::function<bool(const LaunchRequestRec&)> gLaunchHook;

// The OOB file dialog: the picked file's full path, empty when the player cancelled.
QString PickOobFile(QWidget* parent, const QString& initialDir);
extern std::function<QString(const QString& initialDir)> gPickOobFileHook;
