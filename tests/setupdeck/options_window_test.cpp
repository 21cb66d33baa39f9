// The options window driven through its controls: switches, number edits, the range code, the
// screen width, the nation and date pickers, the factory reset, the 640 rule, and the start-up
// sequence over stored, damaged, read-only and missing files.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <sys/stat.h>

#include "apps/setupdeck/form_choose_resolution.h"
#include "apps/setupdeck/form_nation_pick.h"
#include "apps/setupdeck/form_pick_date.h"
#include "tests/setupdeck/launcher_fixture.h"

namespace {

class OptionsWindowTest : public LauncherTest {};

// Sends a press and a release to the widget's centre, so the handler runs as it would for a
// player.
void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

struct SwitchCase {
    QToolButton* TFormGCP::*button;
    int tab;
    const char* section;
    const char* key;
    // The caption for a stored 1, and below it the caption for a stored 0.
    const char* on;
    const char* off;
};

// Each switch is clicked twice: the first click must change caption and file, and the second must
// bring the file back. The rows therefore leave the settings as they found them.
TEST_F(OptionsWindowTest, EverySwitchFlipsAndWritesItsKey) {
    const SwitchCase cases[] = {
        {&TFormGCP::SpeedButtonVideoOnOff, 0, "Screen", "ShowIntro", "Yes", "No"},
        {&TFormGCP::SpeedButtonLaunchMode, 0, "Screen", "LaunchInFullScreen", "Full Screen",
         "Windowed"},
        {&TFormGCP::SpeedButtonUseGDI, 0, "Screen", "UseDXInWindows", "DirectX", "GDI"},
        {&TFormGCP::SpeedButtonQvrShowIDNos, 1, "game", "QvrShowIDNos", "Yes", "No"},
        {&TFormGCP::SpeedButtonInterfaceClick, 1, "game", "QvrInterfaceClick", "On", "Off"},
        {&TFormGCP::SpeedButtonuseLargeFont, 1, "Screen", "UseLargeFont", "On", "Off"},
    };
    TFormGCP& w = OpenWindow();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.key);
        w.PageControl1->setCurrentIndex(c.tab);
        QToolButton* button = w.*c.button;
        // The starting state is taken from the file and not assumed, so the test holds whatever
        // the kit's settings are. Start-up has already written its values back at this point.
        const bool wasOn = Stored(c.section, c.key) == "1";
        EXPECT_EQ(button->text().toStdString(), wasOn ? c.on : c.off);
        Click(button);
        EXPECT_EQ(button->text().toStdString(), wasOn ? c.off : c.on);
        EXPECT_EQ(Stored(c.section, c.key), wasOn ? "0" : "1");
        Click(button);
        EXPECT_EQ(Stored(c.section, c.key), wasOn ? "1" : "0");
    }
    // The launch mode switch could raise the 640 message, but the fixture's display is 1920 wide,
    // so nothing may appear.
    EXPECT_TRUE(messages.empty());
}

struct NumberCase {
    QLineEdit* TFormGCP::*edit;
    const char* section;
    const char* key;
    bool selectAll; // replace the text, or type after it
    const char* typed;
    const char* shown; // also what the file holds
};

// The rows build on each other. "ab" is typed after the 100 left by the row above, and "x" falls
// back to the 32000 that 40000 was cut to, so the order must be kept. Empty AI advantage gives its
// default of 100, while 0 is raised to 1.
TEST_F(OptionsWindowTest, NumberEditsConvertClampAndWrite) {
    const NumberCase cases[] = {
        {&TFormGCP::EditScrollSensitivity, "game", "ScrollSensitivity", true, "150", "100"},
        {&TFormGCP::EditScrollSensitivity, "game", "ScrollSensitivity", false, "ab", "100"},
        {&TFormGCP::EditScrollSensitivity, "game", "ScrollSensitivity", true, "7", "7"},
        {&TFormGCP::EditScrollSpeed, "game", "ScrollSpeed", true, "40000", "32000"},
        {&TFormGCP::EditScrollSpeed, "game", "ScrollSpeed", true, "x", "32000"},
        {&TFormGCP::EditShotgun, "game", "QvrShotgunpercent", true, "75", "75"},
        {&TFormGCP::EditGraphdelay, "graphics", "Graphdelay", true, "0", "0"},
        {&TFormGCP::EditUnitMoveDelay, "graphics", "UnitMoveDelay", true, "120", "120"},
        {&TFormGCP::EditAIAdvantage, "game", "AIAdjustPercent", true, "", "100"},
        {&TFormGCP::EditAIAdvantage, "game", "AIAdjustPercent", true, "0", "1"},
        {&TFormGCP::EditAIAdvantage, "game", "AIAdjustPercent", true, "999", "500"},
    };
    TFormGCP& w = OpenWindow();
    // The number edits are on this page, and they must be visible to take the focus and the keys.
    w.PageControl1->setCurrentIndex(1);
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " typed \"" + c.typed + "\"");
        QLineEdit* edit = w.*c.edit;
        edit->setFocus();
        if (c.selectAll) {
            edit->selectAll();
            // keyClicks sends nothing for an empty text, so the selected text has to be deleted
            // with a key of its own.
            if (*c.typed == '\0') QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            // Moves the cursor behind the last character without selecting, so the typed text is
            // added to the old.
            edit->end(false);
        }
        QTest::keyClicks(edit, c.typed);
        // Checked with the focus still in the edit: converting and writing happen while typing,
        // not on leaving.
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        EXPECT_EQ(Stored(c.section, c.key), c.shown);
    }
}

TEST_F(OptionsWindowTest, RangeCodeCyclesAndAStoredFiveShowsHexes) {
    StoreSettings("[game]\nQvrRangeCode=5\n");
    TFormGCP& w = OpenWindow();
    w.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(w.SpeedButtonQvrRangeCode->text(), "Hexes");
    // A code outside 0 to 2 is only displayed as Hexes; the file keeps the 5 until the player
    // clicks.
    EXPECT_EQ(Stored("game", "QvrRangeCode"), "5");
    // Clicking on from Hexes wraps to Yards, so the first step writes 0. The fourth step repeats
    // the first to show that the cycle closes.
    const char* cycle[][2] = {{"Yards", "0"}, {"Metres", "1"}, {"Hexes", "2"}, {"Yards", "0"}};
    for (const auto& step : cycle) {
        Click(w.SpeedButtonQvrRangeCode);
        EXPECT_EQ(w.SpeedButtonQvrRangeCode->text().toStdString(), step[0]);
        EXPECT_EQ(Stored("game", "QvrRangeCode"), step[1]);
    }
}

// A width must match a listed one exactly, so 700 is not rounded to 800, and text counts as no
// width. 9999 is kept because it asks for the desktop's size.
TEST_F(OptionsWindowTest, StoredWidthsOutsideTheTableBecome640) {
    const struct {
        const char* stored;
        const char* caption;
        const char* written;
    } cases[] = {{"700", "640 x 480", "640"},
                 {"500", "640 x 480", "640"},
                 {"9999", "Desktop", "9999"},
                 {"1152", "1152 x 864", "1152"},
                 {"wide", "640 x 480", "640"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the window is made, since the window reads the file while it is being
        // constructed.
        StoreSettings(std::string("[Screen]\nScreenWidth=") + c.stored + "\n");
        TFormGCP& w = OpenWindow();
        EXPECT_EQ(w.SpeedButtonScreenWidth->text().toStdString(), c.caption);
        EXPECT_EQ(Stored("Screen", "ScreenWidth"), c.written);
    }
}

TEST_F(OptionsWindowTest, TheResolutionChooserWritesThePickedWidth) {
    TFormGCP& w = OpenWindow();
    // Set up before the click, because the click does not return until the dialog has closed. The
    // dialog can be worked only from a timer that fires inside its own event loop.
    WhenModal([](QWidget* modal) {
        auto* chooser = dynamic_cast<TFormChooseResolution*>(modal);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->RadioButtons[0]->isChecked()) << "the stored 640 is preset";
        // The buttons follow the widths in rising order, so index 2 is 1024, after 640 and 800.
        Click(chooser->RadioButtons[2]);
        Click(chooser->ButtonOK);
    });
    Click(w.SpeedButtonScreenWidth);
    EXPECT_EQ(w.SpeedButtonScreenWidth->text(), "1024 x 768");
    EXPECT_EQ(Stored("Screen", "ScreenWidth"), "1024");
}

TEST_F(OptionsWindowTest, NationPickerOkWithoutAPickChangesNothing) {
    TFormGCP& w = OpenWindow();
    const QString before = w.SpeedButtonPlayerOne->text();
    EXPECT_EQ(before, "U.S.Army");
    // Start-up logs its own writes, so the log is emptied to leave only what the picker does.
    writes.clear();
    WhenModal([](QWidget* modal) {
        auto* picker = dynamic_cast<TFormNationPick*>(modal);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->ListView1->count(), 92);
        // OK is pressed with no nation chosen. This must act like a cancel: same caption, same
        // number and no write.
        Click(picker->BitBtnOK);
    });
    Click(w.SpeedButtonPlayerOne);
    EXPECT_EQ(w.SpeedButtonPlayerOne->text(), before);
    EXPECT_EQ(w.QvrPlayer0, 12);
    EXPECT_TRUE(writes.empty());

    WhenModal([](QWidget* modal) {
        auto* picker = dynamic_cast<TFormNationPick*>(modal);
        ASSERT_NE(picker, nullptr);
        // The entry is found by its name, so the test does not depend on where the list puts it.
        const QList<QListWidgetItem*> found =
            picker->ListView1->findItems("Israel", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // An item's rectangle is relative to the visible part of the list, so the item must be
        // scrolled into view before its centre can be clicked.
        picker->ListView1->scrollToItem(found[0]);
        const QRect cell = picker->ListView1->visualItemRect(found[0]);
        // A list takes its mouse events on the viewport; a click sent to the list itself would not
        // select the item.
        QTest::mouseClick(picker->ListView1->viewport(), Qt::LeftButton, {}, cell.center());
        Click(picker->BitBtnOK);
    });
    Click(w.SpeedButtonPlayerTwo);
    EXPECT_EQ(w.SpeedButtonPlayerTwo->text(), "Israel");
    // The keys count players from 0, so the second player's choice goes to QvrPlayer1.
    EXPECT_EQ(Stored("game", "QvrPlayer1"), "4");
}

TEST_F(OptionsWindowTest, StoredNationsOutsideTheListAreShownClampedAndKept) {
    // For display, 0 is raised to 1 and 95 is lowered to 93. Only the captions use the clamped
    // numbers, and start-up must not write them over the stored ones.
    StoreSettings("[game]\nQvrPlayer0=0\nQvrPlayer1=95\n");
    TFormGCP& w = OpenWindow();
    EXPECT_EQ(w.SpeedButtonPlayerOne->text(), "Egypt"); // nation 1
    EXPECT_EQ(w.SpeedButtonPlayerTwo->text(), "");      // 93 is not in use
    EXPECT_EQ(Stored("game", "QvrPlayer0"), "0");
    EXPECT_EQ(Stored("game", "QvrPlayer1"), "95");
}

TEST_F(OptionsWindowTest, DatePickerWritesMonthAndYearOnlyWhenPicked) {
    StoreSettings("[game]\nQvrScenarioMonth=13\nQvrScenarioYear=80\n");
    TFormGCP& w = OpenWindow();
    // The caption is month, space and year. With no month the space stays, and 80 is shown as 1900
    // + 80.
    EXPECT_EQ(w.SpeedButtonYrMonth->text(), " 1980") << "month 13 leaves no month selected";
    EXPECT_EQ(Stored("game", "QvrScenarioMonth"), "13") << "not written back at start";
    WhenModal([](QWidget* modal) {
        auto* picker = dynamic_cast<TFormPickDate*>(modal);
        ASSERT_NE(picker, nullptr);
        // The years run from 46 to 120, which makes 120 - 46 + 1 = 75 rows.
        EXPECT_EQ(picker->ListBoxYear->count(), 75);
        // Rows count from 0 and months from 1, so row 2 is March and is stored as 3.
        picker->ListBoxMonth->setCurrentRow(2);
        // Row 73 is 46 + 73 = 119, shown as 2019.
        picker->ListBoxYear->setCurrentRow(73);
        Click(picker->BitBtnOK);
    });
    Click(w.SpeedButtonYrMonth);
    EXPECT_EQ(w.SpeedButtonYrMonth->text(), "March 2019");
    EXPECT_EQ(Stored("game", "QvrScenarioMonth"), "3");
    EXPECT_EQ(Stored("game", "QvrScenarioYear"), "119");
}

TEST_F(OptionsWindowTest, FactoryResetWritesTheFactoryValuesInOrderAndKeepsTheLargeFont) {
    // Three values that differ from the factory's: the width and the scroll speed must change, and
    // the large font must survive.
    StoreSettings("[Screen]\nUseLargeFont=1\nScreenWidth=1280\n[game]\nScrollSpeed=9\n");
    TFormGCP& w = OpenWindow();
    w.PageControl1->setCurrentIndex(1);
    // The refusal is tried first, with the log emptied of the start-up writes, so a single entry
    // would show that Cancel had written something.
    answer = false;
    writes.clear();
    Click(w.SpeedButtonReset);
    EXPECT_TRUE(writes.empty()) << "Cancel writes nothing";
    answer = true;
    Click(w.SpeedButtonReset);
    // The vectors are compared element by element, so the order of the writes is checked along
    // with the values. UseLargeFont is absent because the reset does not touch it.
    const std::vector<std::pair<std::string, int>> expected = {
        {"ShowIntro", 1},          {"LaunchInFullScreen", 1}, {"ScreenWidth", 800},
        {"UseDXInWindows", 1},     {"QvrPlayer0", 12},        {"QvrPlayer1", 11},
        {"QvrScenarioMonth", 6},   {"QvrScenarioYear", 67},   {"ScrollSensitivity", 12},
        {"ScrollSpeed", 250},      {"QvrShowIDNos", 0},       {"QvrRangeCode", 1},
        {"QvrShotgunpercent", 50}, {"QvrInterfaceClick", 1},  {"Graphdelay", 40},
        {"UnitMoveDelay", 50},     {"AIAdjustPercent", 100},
    };
    // Must be an ASSERT: the next line steps expected.size() entries into writes and would run
    // past its end if there were fewer.
    ASSERT_GE(writes.size(), expected.size());
    // Only the front of the log is compared, so further writes after the reset's own values are
    // allowed.
    EXPECT_EQ(std::vector(writes.begin(), writes.begin() + expected.size()), expected);
    // The question was asked twice, once for the refused reset and once for the accepted one.
    EXPECT_EQ(MessagesTitled("Reset"), 2);
    EXPECT_EQ(Stored("Screen", "UseLargeFont"), "1");
    EXPECT_EQ(w.SpeedButtonuseLargeFont->text(), "On");
    // The controls must follow the new values without a restart of the window.
    EXPECT_EQ(w.SpeedButtonScreenWidth->text(), "800 x 600");
    EXPECT_EQ(w.EditScrollSpeed->text(), "250");
    EXPECT_EQ(w.SpeedButtonYrMonth->text(), "June 1967");
}

TEST_F(OptionsWindowTest, The640RuleActsOnceOnlyOnA640Display) {
    const std::string windowed = "[Screen]\nLaunchInFullScreen=0\nScreenWidth=800\n";
    // 641 is the nearest width that must still be free of the rule. At each of these the click
    // goes from Windowed to Full Screen with no message, and the 800 stays.
    for (int width : {1024, 800, 641}) {
        SCOPED_TRACE(width);
        // Set before the window is made, since the rule also acts during start-up.
        displayWidth = width;
        StoreSettings(windowed);
        TFormGCP& w = OpenWindow();
        Click(w.SpeedButtonLaunchMode);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Stored("Screen", "ScreenWidth"), "800");
    }
    displayWidth = 640;
    StoreSettings(windowed);
    TFormGCP& w = OpenWindow();
    // The stored windowed 800 breaks the rule on a 640 display, so start-up itself changes both
    // settings and says so one time, not once per setting.
    ASSERT_EQ(messages.size(), 1u) << "shown once during the start";
    EXPECT_EQ(messages[0].text, "640 screen can only be set to \n 640 wide full-screen mode");
    EXPECT_EQ(messages[0].title, "Information");
    EXPECT_EQ(Stored("Screen", "LaunchInFullScreen"), "1");
    EXPECT_EQ(Stored("Screen", "ScreenWidth"), "640");
    EXPECT_EQ(w.SpeedButtonLaunchMode->text(), "Full Screen");
    messages.clear();
    // The click would switch to Windowed, which the rule turns back at once with another message.
    Click(w.SpeedButtonLaunchMode); // Windowed is refused
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(w.SpeedButtonLaunchMode->text(), "Full Screen");
    EXPECT_EQ(Stored("Screen", "LaunchInFullScreen"), "1");
}

TEST_F(OptionsWindowTest, StartUpShowsAndWritesBackAStoredFile) {
    // Most values are ordinary, but ShowIntro 2, shotgun 150 and AI adjustment 0 are out of range
    // and come back as 1, 100 and 1. UseLargeFont sits in a second section spelled "screen" to
    // show that it is found there too.
    StoreSettings("; kept\n[Screen]\nShowIntro=2\nLaunchInFullScreen=0\nScreenWidth=1600\n"
                  "UseDXInWindows=1\n[game]\nQvrPlayer0=7\nQvrPlayer1=11\nQvrScenarioMonth=2\n"
                  "QvrScenarioYear=100\nScrollSensitivity=33\nScrollSpeed=120\nQvrShowIDNos=1\n"
                  "QvrRangeCode=0\nQvrShotgunpercent=150\nQvrInterfaceClick=0\n"
                  "AIAdjustPercent=0\nForeign=yes\n[graphics]\nGraphdelay=15\nUnitMoveDelay=3\n"
                  "[screen]\nUseLargeFont=1\n");
    TFormGCP& w = OpenWindow();
    EXPECT_TRUE(w.StartupFinished());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w.SpeedButtonVideoOnOff->text(), "Yes");
    EXPECT_EQ(w.SpeedButtonLaunchMode->text(), "Windowed");
    EXPECT_EQ(w.SpeedButtonScreenWidth->text(), "1600 x 1280");
    EXPECT_EQ(w.SpeedButtonUseGDI->text(), "DirectX");
    EXPECT_TRUE(w.SpeedButtonUseGDI->isEnabled());
    EXPECT_EQ(w.SpeedButtonPlayerOne->text(), "GB");
    EXPECT_EQ(w.SpeedButtonPlayerTwo->text(), "Russia");
    // Years are stored as an offset from 1900, so 100 is the year 2000.
    EXPECT_EQ(w.SpeedButtonYrMonth->text(), "February 2000");
    EXPECT_EQ(w.EditScrollSensitivity->text(), "33");
    EXPECT_EQ(w.EditScrollSpeed->text(), "120");
    EXPECT_EQ(w.SpeedButtonQvrShowIDNos->text(), "Yes");
    EXPECT_EQ(w.SpeedButtonQvrRangeCode->text(), "Yards");
    EXPECT_EQ(w.EditShotgun->text(), "100");
    EXPECT_EQ(w.SpeedButtonInterfaceClick->text(), "Off");
    EXPECT_EQ(w.EditGraphdelay->text(), "15");
    EXPECT_EQ(w.EditUnitMoveDelay->text(), "3");
    EXPECT_EQ(w.EditAIAdvantage->text(), "1");
    EXPECT_EQ(w.SpeedButtonuseLargeFont->text(), "On");
    EXPECT_FALSE(w.LabelVista->text().isEmpty()) << "names the system it runs on";
    EXPECT_FALSE(w.mVista7Flag || w.mWindows8Flag);
    EXPECT_FALSE(warning->isVisible()) << "no Windows class asks for the directory warning";
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    // Written back as shown; the Windows records are 0; foreign lines stay.
    EXPECT_EQ(Stored("Screen", "ShowIntro"), "1");
    EXPECT_EQ(Stored("game", "QvrShotgunpercent"), "100");
    EXPECT_EQ(Stored("game", "AIAdjustPercent"), "1");
    EXPECT_EQ(Stored("Screen", "WindowsVistaOrHigher"), "0");
    EXPECT_EQ(Stored("Screen", "Windows8"), "0");
    EXPECT_EQ(Stored("game", "Foreign"), "yes");
    // The date keys are read at start but must not be among the writes; the log shows this even
    // where the value would have been unchanged.
    for (const auto& [key, value] : writes) {
        EXPECT_NE(key, "QvrScenarioMonth");
        EXPECT_NE(key, "QvrScenarioYear");
    }
    // Read as plain text, because the comment line is not a key and Stored cannot return it. It
    // must still be first after all the write-backs.
    std::ifstream in(Real(KIT_SETTINGS_FILE));
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "; kept");
}

TEST_F(OptionsWindowTest, DamagedOrMissingSettingsShowTheDefaults) {
    const std::string damaged("\x01\xff[[[\nShowIntro\n=5\n[Screen\nScreenWidth=12x\n\0\0", 40);
    // Both states must end in the same defaults and raise no message, since neither is an error to
    // the player.
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "damaged");
        if (missing) {
            std::filesystem::remove(Real(KIT_SETTINGS_FILE));
        } else {
            StoreSettings(damaged);
        }
        TFormGCP& w = OpenWindow();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(w.SpeedButtonVideoOnOff->text(), "Yes");
        EXPECT_EQ(w.SpeedButtonScreenWidth->text(), "640 x 480");
        EXPECT_EQ(w.EditScrollSpeed->text(), "250");
        EXPECT_EQ(w.SpeedButtonYrMonth->text(), "June 1967");
        // Start-up writes its values back, which also creates the file again in the missing case.
        EXPECT_EQ(Stored("game", "ScrollSpeed"), "250");
    }
}

TEST_F(OptionsWindowTest, AReadOnlySettingsFileIsNamedOnceAndLeftAlone) {
    StoreSettings("[game]\nScrollSpeed=77\n");
    ASSERT_EQ(chmod(Real(KIT_SETTINGS_FILE).c_str(), 0444), 0);
    TFormGCP& w = OpenWindow();
    // Start-up tries many writes, and after the first refusal the others are skipped, so the
    // player sees one box instead of one for each key.
    ASSERT_EQ(messages.size(), 1u) << "one error box for the whole start-up";
    EXPECT_NE(messages[0].text.find("vantorgame.ini"), std::string::npos) << messages[0].text;
    EXPECT_EQ(w.EditScrollSpeed->text(), "77") << "what the file holds is still shown";
    messages.clear();
    // Changed after the window was made, so start-up ran on a wide display and only the click
    // below meets the 640 rule.
    displayWidth = 640; // the rule's own writes are skipped after the first refusal
    Click(w.SpeedButtonLaunchMode);
    EXPECT_EQ(MessagesTitled("Error"), 1);
    EXPECT_EQ(MessagesTitled("Information"), 0) << "the rest of the handler is skipped";
    EXPECT_EQ(Stored("game", "ScrollSpeed"), "77");
    // The file did not have this key, and its absence shows that none of the start-up writes got
    // through.
    EXPECT_EQ(Stored("Screen", "ShowIntro"), "<missing>");
}

TEST_F(OptionsWindowTest, AMissingTabPictureStopsTheStartUp) {
    // Removes the entry in the private game folder only; the kit's own picture is not affected.
    std::filesystem::remove(Real("game data/pictures/interface/jyrpic2.jpg"));
    StoreSettings("[game]\nScrollSpeed=77\n");
    TFormGCP& w = OpenWindow();
    // The window object exists and can be used here, but its start-up sequence broke off at the
    // picture.
    EXPECT_FALSE(w.StartupFinished());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MESSAGE_ERROR);
    EXPECT_NE(messages[0].text.find("jyrpic2.jpg"), std::string::npos) << messages[0].text;
    // A null second argument asks only whether the nation is there, without taking its record.
    EXPECT_FALSE(GetNation(1, nullptr)) << "the nation names are not loaded";
    EXPECT_EQ(Stored("Screen", "Windows8"), "<missing>");
    // The checks on the nations, the file and this edit show that the steps after the pictures did
    // not run: the stored 77 was never put into the window.
    EXPECT_NE(w.EditScrollSpeed->text(), "77");
}

TEST_F(OptionsWindowTest, NationNamesFromTheListWithUnusedForWhatIsMissing) {
    // Without the list, loading must still fill all 92 nations, each with the name "Unused".
    std::filesystem::remove(Real("trovik/tkkrv.ini"));
    LoadNationNames();
    for (int n = 1; n <= 92; ++n) ASSERT_EQ(gNationTable[n].name, "Unused") << n;
    EXPECT_FALSE(GetNation(93, nullptr));

    // The list mixes good and bad lines. obat2 is absent and obat3 is empty, so both become
    // "Unused"; the lines without a key are passed over, and obat93 lies beyond the last nation
    // and is ignored.
    std::ofstream(Real("trovik/tkkrv.ini"), std::ios::binary)
        << "garbage line\n\xfe\xfe\n[NationNames]\nobat1=First\n=x\nobat3=\nobat92=Last\n"
           "obat93=Beyond\n";
    // The same table is loaded a second time, so names from the file must replace those left by
    // the first load.
    LoadNationNames();
    EXPECT_EQ(gNationTable[1].name, "First");
    EXPECT_EQ(gNationTable[2].name, "Unused");
    EXPECT_EQ(gNationTable[3].name, "Unused");
    EXPECT_EQ(gNationTable[92].name, "Last");
    EXPECT_FALSE(GetNation(93, nullptr));
    // Numbers off either end are refused with different results, so a caller can tell which limit
    // was passed.
    EXPECT_EQ(AddNation(100, true, "x", 100), ADD_NATION_TOO_HIGH);
    EXPECT_EQ(AddNation(0, true, "x", 0), ADD_NATION_TOO_LOW);
}

} // namespace
