// The game folder from the path resolver, the program folder from Qt, and the system check.
#include "apps/setupdeck/launcher_folders.h"

#include <QSysInfo>
#include <string>

#include "platform/paths/paths.h"

QString gLauncherGameDir;
QString gLauncherProgramDir;

QString LauncherGamePath(const char* gamePath) {
    std::string resolved;
    if (paths::ResolveGamePath(gamePath, &resolved)) return QString::fromStdString(resolved);
    QString joined = QString::fromUtf8(gamePath).replace('\\', '/');
    if (!joined.startsWith('/')) joined.prepend('/');
    return gLauncherGameDir + joined;
}

WindowsClass ClassifyWindowsVersion() {
    return WINDOWS_CLASS_UNKNOWN;
}

QString LauncherSystemName() {
    const QString name = QSysInfo::prettyProductName();
    return name.isEmpty() ? QSysInfo::kernelType() : name;
}
