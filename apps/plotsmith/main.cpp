// plotsmith, the scenario utility: loads one of the 1000 scenario slots into the game's own
// tables, reports and repairs its units and saves it back. It runs in the game folder, the
// working directory it is started in.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <exception>

#include "apps/plotsmith/form_scenutil_main.h"
#include "gamedata/init_game_state.h"
#include "platform/paths/paths.h"

constexpr int EXIT_NOT_GAME_FOLDER = 2;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Korvan Plotsmith");
    const QString here = QDir::currentPath();
    if (!QFileInfo(here + "/game data").isDir()) {
        const QString text = QString("\"%1\" is not a game folder (it has no \"game data\" "
                                     "folder). Start plotsmith in the game folder, or from "
                                     "setupdeck.")
                                 .arg(here);
        std::fprintf(stderr, "plotsmith: %s\n", text.toLocal8Bit().constData());
        // Without a screen (the offscreen platform) nobody could close the box.
        const QString platform = QGuiApplication::platformName();
        if (platform != "offscreen" && platform != "minimal")
            QMessageBox::critical(nullptr, "Korvan Plotsmith", text);
        return EXIT_NOT_GAME_FOLDER;
    }
    paths::SetGameRoot(here.toStdString());
    InitGameState(PROGRAM_PLOTSMITH);
    TFormScenutilMain window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    try {
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Korvan Plotsmith", error.what());
    } catch (...) {
        QMessageBox::critical(nullptr, "Korvan Plotsmith", "An unexpected error occurred.");
    }
    return 1;
}
