// The OOB set manager: a custom set with upper-case names is listed and installed over the game's
// own files, its sub-folders left out; installing twice gives the same count; restoring without
// the factory set copies nothing; a file that cannot be copied is named once and the rest still
// copied, and a full disk said; the long path of a set is shown whole.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cerrno>

#include "apps/setupdeck/oob_sets.h"
#include "platform/paths/paths.h"
#include "tests/setupdeck/launcher_fixture.h"

namespace {

class OobManagerTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        // The forms are made but the options window is not shown, as these cases work on the
        // manager alone.
        OpenWindow(false);
    }
    // Builds a set in which just two files qualify. Everything else is there to be left out: a
    // folder with a set file's name, an older copy one level down, and a text file.
    std::string MakeSet(const std::string& name) {
        const std::string folder = Real("game data/oobs/custom oobs/" + name);
        std::filesystem::create_directories(folder + "/obat099.obf"); // a folder, not listed
        std::filesystem::create_directories(folder + "/older");
        // The word "old" is a marker: if it turns up in the game's obat050.obf, a sub-folder was
        // copied by mistake.
        std::ofstream(folder + "/older/obat050.obf") << "old";
        std::ofstream(folder + "/OBAT012.OBF", std::ios::binary) << "custom twelve";
        std::ofstream(folder + "/Obat013.obf", std::ios::binary) << "custom thirteen";
        std::ofstream(folder + "/notes.txt") << "not a set file";
        return folder;
    }
    // Opens the manager, picks the set through the file dialog and installs it.
    void Install(const std::string& folder) {
        oobManager->show();
        // The folder is captured by value because the hook stays in place after this method has
        // returned.
        gPickOobFileHook = [folder](const QString& initial) {
            EXPECT_TRUE(initial.endsWith("custom oobs")) << initial.toStdString();
            // One picked file stands for its whole folder: Obat013.obf is installed as well,
            // though it is not named here.
            return QString::fromStdString(folder + "/OBAT012.OBF");
        };
        // Install must be off each time the manager is shown, including the second time in one
        // test, so a pick from the last visit cannot be installed by accident.
        EXPECT_FALSE(oobManager->BitBtnInstall->isEnabled());
        QTest::mouseClick(oobManager->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(oobManager->BitBtnInstall->isEnabled());
        // The question and the closing count both go through the message hook, which replies with
        // answer, so no box waits for a person.
        QTest::mouseClick(oobManager->BitBtnInstall, Qt::LeftButton);
    }
    // Gives the file's bytes unchanged; a file that cannot be opened gives an empty string.
    std::string Bytes(const std::string& relative) {
        std::ifstream in(Real(relative), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Destination() { return root + "/game data/oobs"; }
};

TEST_F(OobManagerTest, ACustomSetWithUpperCaseNamesReplacesTheGamesFiles) {
    const std::string folder = MakeSet("mine");
    oobManager->show();
    EXPECT_EQ(oobManager->ListBoxFiles->count(), 93) << "the factory set is listed first";
    Install(folder);
    EXPECT_EQ(Bytes("game data/oobs/obat012.obf"), "custom twelve");
    EXPECT_EQ(Bytes("game data/oobs/obat013.obf"), "custom thirteen");
    // On a file system that respects case, the copy could land beside the game's file instead of
    // replacing it. The upper-case names must therefore not exist afterwards.
    EXPECT_FALSE(std::filesystem::exists(Real("game data/oobs/OBAT012.OBF")));
    EXPECT_FALSE(std::filesystem::exists(Real("game data/oobs/Obat013.obf")));
    EXPECT_NE(Bytes("game data/oobs/obat050.obf"), "old") << "sub-folders are not installed";
    ASSERT_EQ(MessagesTitled("Files Copied"), 1);
    // The count is the last message of a run, so back() finds it whatever was asked before.
    EXPECT_EQ(messages.back().text, "2 Files copied to " + Destination());
    EXPECT_FALSE(oobManager->isVisible()) << "a copy run closes the manager";
    EXPECT_EQ(ListOobSetFiles(QString::fromStdString(folder)),
              (QStringList{"OBAT012.OBF", "Obat013.obf"}));

    // The second run starts with the files already in place. Clearing the messages makes sure that
    // the count read below belongs to this run.
    messages.clear();
    Install(folder);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, "2 Files copied to " + Destination());

    messages.clear();
    oobManager->show();
    QTest::mouseClick(oobManager->BitBtnRestore, Qt::LeftButton);
    // The factory set has the 93 files listed at the start, so restoring also undoes the two
    // custom files.
    EXPECT_EQ(messages.back().text, "93 Files copied to " + Destination());
    EXPECT_EQ(Bytes("game data/oobs/obat012.obf"),
              Bytes("game data/oobs/default oobs/obat012.obf"));
}

TEST_F(OobManagerTest, RestoringWithoutTheFactorySetCopiesNothing) {
    // Removed before the manager is shown, because the list is filled on showing and has to come
    // up empty.
    std::filesystem::remove_all(Real("game data/oobs/default oobs"));
    const std::string before = Bytes("game data/oobs/obat012.obf");
    oobManager->show();
    EXPECT_EQ(oobManager->ListBoxFiles->count(), 0);
    QTest::mouseClick(oobManager->BitBtnRestore, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 2u); // the question, then the count
    EXPECT_EQ(messages[0].title, "Restore");
    EXPECT_EQ(messages[1].text, "0 Files copied to " + Destination());
    EXPECT_EQ(Bytes("game data/oobs/obat012.obf"), before);
}

TEST_F(OobManagerTest, AFileThatCannotBeCopiedIsNamedOnceAndTheOthersAreCopied) {
    // A long folder name of two-byte characters: the messages carry the whole path.
    std::string longName;
    // 110 characters of two bytes are 220 bytes, still within the usual limit of 255 for one name,
    // but long enough to show a message that cuts the path.
    for (int i = 0; i < 110; ++i) longName += "\xc3\xa4"; // a-umlaut
    const std::string folder = MakeSet(longName);
    // The game's file has to go first, since a folder cannot be made under a name that a file
    // still holds.
    std::filesystem::remove(Real("game data/oobs/obat013.obf"));
    // The folder is not empty, so it cannot simply be replaced by the copied file.
    std::filesystem::create_directories(Real("game data/oobs/obat013.obf/in the way"));
    Install(folder);
    ASSERT_EQ(MessagesTitled("ERROR!"), 1);
    for (const MessageSeenRec& m : messages) {
        if (m.title == "ERROR!") {
            EXPECT_EQ(m.text, "Error copying " + folder +
                                  "/Obat013.obf: a folder of that name is in the way. The "
                                  "game's file of that name is kept as it was.");
        }
    }
    // Of the set's two files only OBAT012.OBF got through, so the count covers files copied and
    // not files tried.
    EXPECT_EQ(messages.back().text, "1 Files copied to " + Destination());
    EXPECT_EQ(Bytes("game data/oobs/obat012.obf"), "custom twelve");
    EXPECT_NE(oobManager->EditSource->text().toStdString().find("Obat013.obf"), std::string::npos);
}

// A disk that fills during the copies: each file not copied says so, and keeps its old bytes.
TEST_F(OobManagerTest, ACopyOntoAFullDiskSaysSoAndKeepsTheOldFile) {
    const std::string folder = MakeSet("full");
    const std::string before = Bytes("game data/oobs/obat012.obf");
    // The fault stays on until it is cleared, so both copies of the set fail and two errors are
    // expected.
    paths::InjectWriteFault(paths::WRITE_STEP_WRITE, ENOSPC);
    Install(folder);
    // Cleared before the ASSERT below, which may leave the test early; the fault would otherwise
    // reach the tests that follow.
    paths::InjectWriteFault(paths::WRITE_STEP_NONE, 0);
    ASSERT_EQ(MessagesTitled("ERROR!"), 2);
    for (const MessageSeenRec& m : messages)
        if (m.title == "ERROR!") {
            EXPECT_NE(m.text.find(": the disk is full. The game's file of that name is kept"),
                      std::string::npos)
                << m.text;
        }
    EXPECT_EQ(messages.back().text, "0 Files copied to " + Destination());
    // The write failed part-way through the copy, yet the game's file must still hold its old
    // bytes.
    EXPECT_EQ(Bytes("game data/oobs/obat012.obf"), before);
}

TEST_F(OobManagerTest, ACancelledPickLeavesTheListAndInstallAsTheyWere) {
    oobManager->show();
    // An empty name is what the picker gives when it is cancelled.
    gPickOobFileHook = [](const QString&) { return QString(); };
    QTest::mouseClick(oobManager->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(oobManager->ListBoxFiles->count(), 93);
    EXPECT_FALSE(oobManager->BitBtnInstall->isEnabled());
    // From here the message hook answers No, so the restore must stop at its question and leave
    // the manager open.
    answer = false;
    QTest::mouseClick(oobManager->BitBtnRestore, Qt::LeftButton);
    EXPECT_EQ(MessagesTitled("Files Copied"), 0) << "No asks nothing more";
    EXPECT_TRUE(oobManager->isVisible());
}

} // namespace
