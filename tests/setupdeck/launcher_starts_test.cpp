// What each start button would start, checked through the launch hook without starting anything:
// programs beside the launcher with no arguments in the game folder, documents and folders of
// the game folder by their resolved names, the two fixed addresses; a missing target is named.
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <sys/stat.h>

#include "apps/setupdeck/launcher_starts.h"
#include "tests/setupdeck/launcher_fixture.h"

namespace {

class LauncherStartsTest : public LauncherTest {
protected:
    // The base must run first: it makes root, and it points the program folder at a place with no
    // programs, which the last line here replaces.
    void SetUp() override {
        LauncherTest::SetUp();
        programs = root + "/programs";
        std::filesystem::create_directories(programs);
        for (const char* name : {"korvan", "plotsmith"}) {
            const std::string path = programs + "/" + name;
            std::ofstream(path) << "#!/bin/sh\n";
            // The execute bit is what makes these two files count as programs.
            chmod(path.c_str(), 0755);
        }
        // The file exists but lacks the execute bit, so the map editor's button must report it as
        // missing just as if it were not there.
        std::ofstream(programs + "/hexforge") << "not a program"; // not executable
        gLauncherProgramDir = QString::fromStdString(programs);
    }
    std::string programs;
};

TEST_F(LauncherStartsTest, PlayStartsKorvanInTheGameFolderAndCloses) {
    TFormGCP& w = OpenWindow();
    QTest::mouseClick(w.SpeedButtonPlay, Qt::LeftButton);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].kind, LAUNCH_PROGRAM);
    EXPECT_EQ(launches[0].target.toStdString(), programs + "/korvan");
    EXPECT_TRUE(launches[0].arguments.isEmpty());
    EXPECT_EQ(launches[0].workingDir.toStdString(), root);
    EXPECT_FALSE(w.isVisible()) << "the launcher closes";
    // Closing has to release the settings as well as hide the window.
    EXPECT_FALSE(gLauncherSettings.open);
}

TEST_F(LauncherStartsTest, EveryButtonStartsItsTargetOrNamesWhatIsMissing) {
    // Only the help page is put in this folder. Its button therefore finds a target, while the
    // button for the program in the same folder has to name what is missing.
    std::filesystem::create_directories(root + "/trovik");
    std::ofstream(root + "/trovik/tkkrvhelp.htm") << "<html></html>";
    const struct {
        // A pointer to member, so the table can be built before the window exists and is applied
        // to it with w.*c.button.
        QToolButton* TFormGCP::*button;
        int tab;
        const char* started; // what the hook sees; empty when a message names the target
        const char* named;   // a part of the message
    } cases[] = {
        {&TFormGCP::SpeedButtonMapEditor, 2, "", "/programs/hexforge"},
        {&TFormGCP::SpeedButton8, 2, "/programs/plotsmith", ""},
        {&TFormGCP::SpeedButtonTrovik, 2, "", "/trovik/trovikkrv.exe"},
        {&TFormGCP::SpeedButtonmapviewer, 2, "", "/game data/oobs/dravix.exe"},
        {&TFormGCP::SpeedButton9, 2, "", "/marvoltkrv.exe"},
        {&TFormGCP::SpeedButton5, 2, "file:///pbem games", ""},
        {&TFormGCP::SpeedButton6, 2, "file:///tournaments", ""},
        {&TFormGCP::SpeedButtonGG, 3, "file:///game notes/korvanguide.htm", ""},
        {&TFormGCP::SpeedButtonTrovikHelp, 3, "file:///trovik/tkkrvhelp.htm", ""},
        {&TFormGCP::SpeedButton1, 3, KORVAN_PAGE_ADDRESS, ""},
        {&TFormGCP::SpeedButton3, 3, DISCUSSION_GROUP_ADDRESS, ""},
    };
    TFormGCP& w = OpenWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started[0] ? c.started : c.named);
        // Both records are emptied for each row because the checks below count from zero.
        launches.clear();
        messages.clear();
        // A button can be clicked only while its page is the current one.
        w.PageControl1->setCurrentIndex(c.tab);
        QTest::mouseClick(w.*c.button, Qt::LeftButton);
        if (c.started[0] == '\0') {
            EXPECT_TRUE(launches.empty());
            ASSERT_EQ(messages.size(), 1u);
            // A part is searched for, since the message also carries the private folder's path,
            // which differs from run to run.
            EXPECT_NE(messages[0].text.find(c.named), std::string::npos) << messages[0].text;
            continue;
        }
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_TRUE(messages.empty());
        const LaunchRequestRec& r = launches[0];
        std::string target = r.target.toStdString();
        EXPECT_TRUE(r.arguments.isEmpty());
        if (target.rfind("file://", 0) == 0) {
            target = "file://" + QUrl(r.target).toLocalFile().toStdString().substr(root.size());
        } else if (r.kind == LAUNCH_PROGRAM) {
            // Programs are compared by their path below the root. The web addresses pass through
            // neither branch and are compared whole.
            target = target.substr(root.size());
        }
        EXPECT_EQ(target, c.started);
        // Play closes the launcher, but these buttons must leave it open.
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(LauncherStartsTest, AFailedStartIsReportedAndTheLauncherStays) {
    // Replaces the recording hook from SetUp after the fixture is ready; TearDown clears whichever
    // hook is set.
    gLaunchHook = [](const LaunchRequestRec&) { return false; };
    TFormGCP& w = OpenWindow();
    QTest::mouseClick(w.SpeedButtonPlay, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("korvan"), std::string::npos);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
