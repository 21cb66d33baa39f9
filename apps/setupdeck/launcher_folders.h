// The launcher's folders and its system check. The game folder is the working directory the
// launcher starts in, as for the game; the programs it starts lie beside its own program file.
#pragma once

#include <QString>

// The game folder, without a trailing separator.
extern QString gLauncherGameDir;
// The folder of the launcher's own program file; korvan, hexforge and plotsmith lie there.
extern QString gLauncherProgramDir;

// The game folder followed by a game path (backslashes and case as the game writes them),
// resolved through the game-folder resolver; the plain joined path when it is refused.
QString LauncherGamePath(const char* gamePath);

enum WindowsClass {
    WINDOWS_CLASS_UNKNOWN = 0,
    WINDOWS_CLASS_XP_OR_EARLIER = 1,
    WINDOWS_CLASS_VISTA_7 = 2,
    WINDOWS_CLASS_8_OR_LATER = 3,
};

// There is no Windows to ask: always WINDOWS_CLASS_UNKNOWN, so neither Windows flag is set.
WindowsClass ClassifyWindowsVersion();
// The name of the system the launcher runs on, for the system line of the main tab.
QString LauncherSystemName();
