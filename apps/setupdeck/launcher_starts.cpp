// The table of start targets and the one routine that starts them. Every start is checked first
// (the file is there, a program can be run), so nothing missing reaches QProcess or the opener.
#include "apps/setupdeck/launcher_starts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "apps/setupdeck/launcher_folders.h"
#include "apps/setupdeck/launcher_seams.h"

namespace {

enum LaunchPlace {
    PLACE_SIBLING_PROGRAM, // beside the launcher's program file
    PLACE_GAME_PROGRAM,    // a program below the game folder
    PLACE_GAME_DOCUMENT,   // a document below the game folder
    PLACE_GAME_FOLDER,     // a folder below the game folder
    PLACE_WEB,             // a fixed address
};

struct LaunchTargetRec {
    LaunchPlace place;
    const char* path; // program name, game path or address
    const char* what; // how the messages name it
};

// clang-format off
constexpr LaunchTargetRec kLaunchTargets[LAUNCH_TARGET_COUNT] = {
    {PLACE_SIBLING_PROGRAM, "korvan",                      "The game korvan"},
    {PLACE_SIBLING_PROGRAM, "hexforge",                    "The map editor hexforge"},
    {PLACE_SIBLING_PROGRAM, "plotsmith",                   "The scenario utility plotsmith"},
    {PLACE_GAME_PROGRAM,    "\\marvoltkrv.exe",            "The campaign utility Marvolt"},
    {PLACE_GAME_PROGRAM,    "\\trovik\\trovikkrv.exe",     "The OOB editor Trovik"},
    {PLACE_GAME_PROGRAM,    "\\game data\\oobs\\dravix.exe", "The OOB cost calculator"},
    {PLACE_GAME_DOCUMENT,   "\\game notes\\korvanguide.htm", "The game manual"},
    {PLACE_GAME_DOCUMENT,   "\\trovik\\tkkrvhelp.htm",     "Trovik's help page"},
    {PLACE_GAME_FOLDER,     "\\PBEM Games",                "The PBEM games folder"},
    {PLACE_GAME_FOLDER,     "\\Tournaments",               "The tournament games folder"},
    {PLACE_WEB,             DISCUSSION_GROUP_ADDRESS,      "The discussion group's page"},
    {PLACE_WEB,             KORVAN_PAGE_ADDRESS,           "The Korvan page"},
};
// clang-format on

bool SayNotThere(QWidget* parent, const char* what, const QString& path) {
    LauncherMessage(parent, MESSAGE_ERROR, "Not There",
                    QString("%1 is not there:\n%2").arg(what, path));
    return false;
}

bool SayFailed(QWidget* parent, const char* what, const QString& path) {
    LauncherMessage(parent, MESSAGE_ERROR, "Cannot Start",
                    QString("%1 could not be started or opened:\n%2").arg(what, path));
    return false;
}

} // namespace

bool StartLaunchTarget(QWidget* parent, LaunchTarget target) {
    if (target < 0 || target >= LAUNCH_TARGET_COUNT) return false;
    const LaunchTargetRec& rec = kLaunchTargets[target];
    LaunchRequestRec request{LAUNCH_PROGRAM, QString(), QStringList(), gLauncherGameDir};
    QString path;
    switch (rec.place) {
    case PLACE_SIBLING_PROGRAM:
    case PLACE_GAME_PROGRAM: {
        path = rec.place == PLACE_SIBLING_PROGRAM ? gLauncherProgramDir + "/" + rec.path
                                                  : LauncherGamePath(rec.path);
        const QFileInfo file(path);
        if (!file.isFile() || !file.isExecutable()) return SayNotThere(parent, rec.what, path);
        request.target = path;
        break;
    }
    case PLACE_GAME_DOCUMENT:
    case PLACE_GAME_FOLDER: {
        path = LauncherGamePath(rec.path);
        const QFileInfo file(path);
        const bool there = rec.place == PLACE_GAME_FOLDER ? file.isDir() : file.isFile();
        if (!there) return SayNotThere(parent, rec.what, path);
        request.kind = LAUNCH_OPEN;
        request.target = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        break;
    }
    case PLACE_WEB:
        path = rec.path;
        request.kind = LAUNCH_OPEN;
        request.target = path;
        break;
    }
    if (!LaunchDetached(request)) return SayFailed(parent, rec.what, path);
    return true;
}
