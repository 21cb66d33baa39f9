// setupdeck, the options editor and launcher: the application, its three lasting forms, and the
// message loop. It runs in the game folder, the working directory it is started in.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <exception>

#include "apps/setupdeck/form_gcp.h"
#include "apps/setupdeck/form_oob_manager.h"
#include "apps/setupdeck/form_vista_directory_warning.h"
#include "apps/setupdeck/launcher_folders.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gLauncherProgramDir = QCoreApplication::applicationDirPath();
    TFormOOBManager oobManager;
    TFormVistaDirectoryWarning directoryWarning;
    TFormGCP window(&oobManager, &directoryWarning);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    try {
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Korvan Game Options", error.what());
    } catch (...) {
        QMessageBox::critical(nullptr, "Korvan Game Options", "An unexpected error occurred.");
    }
    return 1;
}
