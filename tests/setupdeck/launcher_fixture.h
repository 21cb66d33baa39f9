// The launcher's test fixture: one offscreen QApplication for the test program, a private copy of
// the kit's game folder as the game root, the launcher's hooks recording message boxes, starts
// and the display width, and helpers to drive modal dialogs and read the settings file.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/setupdeck/form_gcp.h"
#include "apps/setupdeck/form_oob_manager.h"
#include "apps/setupdeck/form_vista_directory_warning.h"
#include "apps/setupdeck/launcher_folders.h"
#include "apps/setupdeck/launcher_seams.h"
#include "apps/setupdeck/launcher_settings.h"
#include "apps/setupdeck/nation_table.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "tests/fixtures/kit_folder.h"

inline QApplication& LauncherTestApp() {
    static int argc = 1;
    static char name[] = "test_setupdeck";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

struct MessageSeenRec {
    LauncherMessageKind kind;
    std::string title, text;
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        LauncherTestApp();
        savedRoot = paths::GameRoot();
        char cwd[4096];
        savedCwd = getcwd(cwd, sizeof cwd) ? cwd : ".";
        game = std::make_unique<PrivateGameFolder>("setupdeck");
        root = game->root;
        paths::SetGameRoot(root);
        gLauncherProgramDir = QString::fromStdString(root + "/no-programs-here");
        gLauncherMessageHook = [this](LauncherMessageKind kind, const QString& title,
                                      const QString& text) {
            messages.push_back({kind, title.toStdString(), text.toStdString()});
            return answer;
        };
        gPrimaryDisplayWidthHook = [this] { return displayWidth; };
        gLaunchHook = [this](const LaunchRequestRec& request) {
            launches.push_back(request);
            return true;
        };
        gLauncherWriteLog = &writes;
    }
    void TearDown() override {
        window.reset();
        oobManager.reset();
        warning.reset();
        gLauncherMessageHook = nullptr;
        gPrimaryDisplayWidthHook = nullptr;
        gLaunchHook = nullptr;
        gPickOobFileHook = nullptr;
        gLauncherWriteLog = nullptr;
        CloseLauncherSettings();
        if (chdir(savedCwd.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << savedCwd;
        paths::SetGameRoot(savedRoot);
        game.reset();
    }

    // The settings file replaced whole (never written in place: the folder's files are links).
    void StoreSettings(const std::string& text) {
        const std::string path = Real(KIT_SETTINGS_FILE);
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << text;
    }
    // The raw value of a key in the settings file, "<missing>" when it is not there.
    std::string Stored(const char* section, const char* key) {
        ini::IniFile file;
        ini::LoadIni(KIT_SETTINGS_FILE, &file);
        std::string value;
        return ini::GetIniValue(file, section, key, &value) ? value : "<missing>";
    }
    std::string Real(const std::string& relative) const { return root + "/" + relative; }

    // Makes the three lasting forms as the program's entry point does; the window runs its
    // start-up sequence as it is made.
    TFormGCP& OpenWindow(bool show = true) {
        oobManager = std::make_unique<TFormOOBManager>();
        warning = std::make_unique<TFormVistaDirectoryWarning>();
        window = std::make_unique<TFormGCP>(oobManager.get(), warning.get());
        if (show) window->show();
        return *window;
    }

    // Runs act on the next modal dialog once it is up; a dialog that never opens fails the test
    // through its caller's check of what act did.
    static void WhenModal(std::function<void(QWidget*)> act) {
        QTimer::singleShot(0, [act] { PollForModal(act, 200); });
    }
    static void PollForModal(std::function<void(QWidget*)> act, int left) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (left > 0) {
            QTimer::singleShot(10, [act, left] { PollForModal(act, left - 1); });
        }
    }

    int MessagesTitled(const std::string& title) const {
        int n = 0;
        for (const MessageSeenRec& m : messages) n += m.title == title ? 1 : 0;
        return n;
    }

    std::unique_ptr<PrivateGameFolder> game;
    std::string root, savedRoot, savedCwd;
    std::unique_ptr<TFormOOBManager> oobManager;
    std::unique_ptr<TFormVistaDirectoryWarning> warning;
    std::unique_ptr<TFormGCP> window;
    std::vector<MessageSeenRec> messages;
    std::vector<LaunchRequestRec> launches;
    std::vector<std::pair<std::string, int>> writes;
    bool answer = true; // what every message box answers
    int displayWidth = 1920;
};
