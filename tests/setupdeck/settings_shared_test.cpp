// What the launcher writes is what the game holds: options set through the window, then read
// with the game's own settings code from the same game folder.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "tests/setupdeck/launcher_fixture.h"

namespace {

// Stored settings are seeded first, then the window is opened on them and driven by clicks and
// keystrokes, and last ReadDisplaySettings fills the globals that are compared. The order matters:
// a click flips what was stored, so LaunchInFullScreen goes from 1 to 0 and UseLargeFont from 0 to
// 1.
class SettingsSharedTest : public LauncherTest {};

void Retype(QLineEdit* edit, const char* text) {
    // Typing goes to the selection, so the old text is replaced; without selectAll the new digits
    // would join the old ones.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST_F(SettingsSharedTest, TheGameReadsWhatTheLauncherWrote) {
    // No step below touches ScreenWidth, so 9999 must survive the launcher's writes.
    StoreSettings("[Screen]\nScreenWidth=9999\nLaunchInFullScreen=1\n[screen]\nUseLargeFont=0\n");
    TFormGCP& w = OpenWindow();
    QTest::mouseClick(w.SpeedButtonLaunchMode, Qt::LeftButton); // windowed
    QTest::mouseClick(w.SpeedButtonVideoOnOff, Qt::LeftButton); // no introduction
    QTest::mouseClick(w.SpeedButtonUseGDI, Qt::LeftButton);     // DirectX
    // A field on a hidden tab page cannot take focus, so the page is switched before typing.
    w.PageControl1->setCurrentIndex(1);
    Retype(w.EditScrollSensitivity, "40");
    Retype(w.EditScrollSpeed, "75");
    Retype(w.EditShotgun, "0");
    Retype(w.EditGraphdelay, "11");
    // Below the floor on purpose: 2 reads back as 5, while the shotgun's 0 stays 0.
    Retype(w.EditUnitMoveDelay, "2");
    Retype(w.EditAIAdvantage, "250");
    QTest::mouseClick(w.SpeedButtonQvrShowIDNos, Qt::LeftButton);   // on
    QTest::mouseClick(w.SpeedButtonQvrRangeCode, Qt::LeftButton);   // 1 -> 2, hexes
    QTest::mouseClick(w.SpeedButtonInterfaceClick, Qt::LeftButton); // off
    QTest::mouseClick(w.SpeedButtonuseLargeFont, Qt::LeftButton);   // on
    w.QvrPlayer0 = 19;
    w.ActiongQvrPlayer0Execute();

    // No save or close step precedes this read, so the changes must already be stored.
    ReadDisplaySettings();
    EXPECT_EQ(LaunchInFullScreen, 0);
    EXPECT_EQ(ShowIntro, 0);
    EXPECT_EQ(UseDXInWindows, 1);
    EXPECT_EQ(ScreenWidth, 9999);
    EXPECT_EQ(gDesktopMode, 2);
    EXPECT_EQ(UseLargeFont, 1) << "written under \"screen\", read as the same section";
    EXPECT_EQ(ScrollSensitivity, 40);
    EXPECT_EQ(ScrollSpeed, 75);
    EXPECT_EQ(QvrShotgunpercent, 0);
    EXPECT_EQ(Graphdelay, 11);
    EXPECT_EQ(UnitMoveDelay, 5) << "the game waits at least 5 ms per hex";
    EXPECT_EQ(AIAdjustPercent, 250);
    EXPECT_EQ(QvrShowIDNos, 1);
    EXPECT_EQ(QvrRangeCode, 2);
    EXPECT_EQ(QvrInterfaceClick, 0);
    EXPECT_EQ(QvrPlayer0, 19);
    EXPECT_EQ(QvrPlayer1, 11);
    EXPECT_EQ(QvrScenarioMonth, 5) << "no date picked: the game keeps its own";
    EXPECT_EQ(QvrScenarioYear, 70);
}

} // namespace
