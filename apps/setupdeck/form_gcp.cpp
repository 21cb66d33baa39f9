// The main window's start-up sequence and option handlers. Switches flip and write "1" or "0";
// number edits convert the whole text, keep the previous value when it is not a whole number,
// clamp to the key's range and write; every value is on disk the moment it changes.
#include "apps/setupdeck/form_gcp.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "apps/setupdeck/form_choose_resolution.h"
#include "apps/setupdeck/form_nation_pick.h"
#include "apps/setupdeck/form_oob_manager.h"
#include "apps/setupdeck/form_pick_date.h"
#include "apps/setupdeck/form_vista_directory_warning.h"
#include "apps/setupdeck/launcher_folders.h"
#include "apps/setupdeck/launcher_seams.h"
#include "apps/setupdeck/launcher_settings.h"
#include "apps/setupdeck/launcher_starts.h"
#include "apps/setupdeck/nation_table.h"
#include "apps/setupdeck/picture_page.h"
#include "apps/setupdeck/settings_table.h"
#include "platform/paths/paths.h"

namespace {

// The factory reset's keys in the order it writes them; the values are the table's.
constexpr const char* kFactoryResetOrder[] = {
    "ShowIntro",     "LaunchInFullScreen", "ScreenWidth",       "UseDXInWindows",    "QvrPlayer0",
    "QvrPlayer1",    "QvrScenarioMonth",   "QvrScenarioYear",   "ScrollSensitivity", "ScrollSpeed",
    "QvrShowIDNos",  "QvrRangeCode",       "QvrShotgunpercent", "QvrInterfaceClick", "Graphdelay",
    "UnitMoveDelay", "AIAdjustPercent",
};

// These codes are both the value stored under "QvrRangeCode" and the order in which the range
// button steps, so renumbering them changes what an existing settings file means.
constexpr int RANGE_CODE_YARDS = 0;
constexpr int RANGE_CODE_METRES = 1;
constexpr int RANGE_CODE_HEXES = 2;
constexpr int PLAYER_NATION_LOWEST = 1;
// The two nation bounds limit just the number looked up for a button's caption; the stored player
// value is not clamped to them.
constexpr int PLAYER_NATION_HIGHEST = 93;
constexpr int SCREEN_WIDTH_LOWEST = LauncherScreenWidth(0); // 640, also for widths outside the list
// Compared with the primary display's width and with ScreenWidth alike, because a display this
// wide admits a single combination: full screen at 640.
constexpr int SMALL_DISPLAY_WIDTH = 640;

// The lookup result is dereferenced as it comes, so the key must be in the settings table. A key
// newly passed to RunNumberEdit or put in kFactoryResetOrder needs its record there first.
const launcher_table::SettingKeyRec& KeyRec(const char* key) {
    return *launcher_table::FindSettingKey(key);
}

// Any non-zero value gives 0, so the result is 0 or 1 whatever number the field held.
int Flipped(int value) {
    return value ? 0 : 1;
}

// A run of writes (the start-up sequence, the factory reset) reports a refused write once.
struct WriteBatch {
    // Batches nest: FormCreate and the factory reset open one and then call LoadAllSettings, which
    // opens its own. The inner one finds *batch already true and leaves *reported alone, so a file
    // that refuses writes in both parts gives one message box, not two.
    explicit WriteBatch(bool* batch, bool* reported) : mBatch(batch), mWasBatch(*batch) {
        if (!mWasBatch) *reported = false;
        *batch = true;
    }
    // Puts back the earlier state instead of plain false; otherwise the end of the inner batch in
    // LoadAllSettings would switch off the outer one too early.
    ~WriteBatch() { *mBatch = mWasBatch; }
    bool* mBatch;
    bool mWasBatch;
};

} // namespace

// The four tabs must be built before FormCreate runs, because it writes to LabelVista, the option
// buttons and the edits that the builders create. The two dialogs passed in are kept as plain
// pointers and are not deleted here.
TFormGCP::TFormGCP(TFormOOBManager* oobManager, TFormVistaDirectoryWarning* directoryWarning)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      mOobManager(oobManager), mDirectoryWarning(directoryWarning) {
    setWindowTitle("Korvan Game Options");
    // Nothing is arranged by Qt layouts: the window and the tab widget share the same fixed size,
    // and the controls sit at pixel positions within it.
    setFixedSize(607, 423);
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, 607, 423);
    // The order of the names sets the index in TabSheets, which the builder calls below and the
    // picture list in LoadTabPictures also rely on.
    const char* tabNames[4] = {"Main", "Misc", "Utilities", "Help"};
    for (int i = 0; i < 4; ++i) {
        TabSheets[i] = new PicturePage();
        PageControl1->addTab(TabSheets[i], tabNames[i]);
    }
    BuildMainTab(TabSheets[0]);
    BuildMiscTab(TabSheets[1]);
    BuildUtilitiesTab(TabSheets[2]);
    BuildHelpTab(TabSheets[3]);
    FormCreate();
}

TFormGCP::~TFormGCP() {
    FormDestroy();
}

// The steps depend on each other: both dialogs are made and the nation names loaded before
// LoadAllSettings, which selects rows in the date lists and shows the nations on the player
// buttons.
void TFormGCP::FormCreate() {
    const WindowsClass windowsClass = ClassifyWindowsVersion();
    mVista7Flag = windowsClass == WINDOWS_CLASS_VISTA_7;
    mWindows8Flag = windowsClass == WINDOWS_CLASS_8_OR_LATER;
    // The system name is the fallback; it stays on the label when neither of the two version
    // classes applies.
    LabelVista->setText(LauncherSystemName());
    if (mVista7Flag) LabelVista->setText("Windows Vista or Windows 7");
    if (mWindows8Flag) LabelVista->setText("Windows 8 or Greater");
    // Hints are on for the whole application: Qt shows tool tips unless told otherwise.
    FormNationPick = new TFormNationPick(this);
    FormPickDate = new TFormPickDate(this);
    // The year list needs its rows before LoadAllSettings selects one, since a row number means
    // nothing in an empty list.
    FormPickDate->FillYearList();
    gLauncherGameDir = QString::fromStdString(paths::GameRoot());
    OpenLauncherSettings();
    // A missing picture ends the start-up here: the option fields keep their defaults from the
    // class, and mStartupFinished stays false, which StartupFinished() passes on.
    if (!LoadTabPictures()) return;
    LoadNationNames();
    // A refused write is reported once for the whole sequence; the options are still loaded
    // and shown, so a read-only file shows what it holds.
    WriteBatch batch(&mBatch, &mBatchWriteReported);
    // The second key is skipped when the first write is refused, but the loading below goes on
    // either way.
    if (WriteSetting("WindowsVistaOrHigher", mVista7Flag ? 1 : 0)) {
        WriteSetting("Windows8", mWindows8Flag ? 1 : 0);
    }
    LoadAllSettings();
    PageControl1->setCurrentIndex(0);
    // Reached even when writes were refused, so the flag means that the sequence ran through, not
    // that the file was updated.
    mStartupFinished = true;
}

// Stops at the first picture that does not load, names its path in a message and gives false; tabs
// handled before it keep their pictures. The list follows the tab order, not the numbers in the
// file names.
bool TFormGCP::LoadTabPictures() {
    // Main, Misc, Utilities, Help.
    constexpr const char* kPictures[4] = {
        "\\game data\\pictures\\interface\\JYRPic.jpg",
        "\\game data\\pictures\\interface\\JYRPic1.jpg",
        "\\game data\\pictures\\interface\\JYRPic3.jpg",
        "\\game data\\pictures\\interface\\JYRPic2.jpg",
    };
    for (int i = 0; i < 4; ++i) {
        const QString path = LauncherGamePath(kPictures[i]);
        QPixmap picture;
        if (!picture.load(path)) {
            LauncherMessage(this, MESSAGE_ERROR, "Error",
                            "The picture " + path + " cannot be loaded.");
            return false;
        }
        TabSheets[i]->SetPicture(picture);
    }
    return true;
}

void TFormGCP::FormShow() {
    if (FormNationPick != nullptr) FormNationPick->FillNationList();
    // "programfiles" has no meaning here and is not read, so the game folder always counts as
    // outside it and the warning is not shown on any class.
    const bool gameDirOutsideProgramFiles = true;
    if ((mVista7Flag || mWindows8Flag) && !gameDirOutsideProgramFiles && mDirectoryWarning) {
        mDirectoryWarning->exec();
    }
}

// The 640 rule comes first because it may write, and WriteSetting does nothing once the file is
// closed. The test of the open flag covers ActionExitExecute, which has already closed the
// settings when it calls close().
void TFormGCP::FormClose() {
    Enforce640ScreenRule();
    if (gLauncherSettings.open) CloseLauncherSettings();
}

// Clearing the pointers makes a second call harmless, as deleting a null pointer does nothing, and
// FormShow tests FormNationPick for null.
void TFormGCP::FormDestroy() {
    delete FormNationPick;
    FormNationPick = nullptr;
    delete FormPickDate;
    FormPickDate = nullptr;
}

void TFormGCP::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not refill the nation list.
    if (!event->spontaneous()) FormShow();
    QWidget::showEvent(event);
}

void TFormGCP::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// With the settings file closed this gives false without a message, so callers cannot tell that
// case from a refused write by the result.
bool TFormGCP::WriteSetting(const char* key, int value) {
    if (!gLauncherSettings.open) return false;
    if (WriteLauncherSetting(key, value)) return true;
    // Outside a batch each refused write shows the box. Inside one, the first refusal finds
    // mBatchWriteReported false and shows it; the flag set below then keeps the later ones quiet.
    if (!mBatch || !mBatchWriteReported) {
        LauncherMessage(this, MESSAGE_ERROR, "Error",
                        "Cannot write to the settings file " + LauncherSettingsPath());
    }
    if (mBatch) mBatchWriteReported = true;
    return false;
}

// For most options the value is read into its field and the option's own handler is run, which
// shows it and writes it back. A value that the handler corrects, such as a number outside its
// range, is therefore corrected in the file as well.
void TFormGCP::LoadAllSettings() {
    WriteBatch batch(&mBatch, &mBatchWriteReported);
    ShowIntro = ReadLauncherSetting("ShowIntro") != 0;
    ActionCheckForVideoExecute();
    LaunchInFullScreen = ReadLauncherSetting("LaunchInFullScreen") != 0;
    // This handler applies the 640 rule while ScreenWidth still has its earlier value, 640 at
    // start-up; the width from the file is judged after its own load below.
    ActionCheckFullscreenExecute();
    // Raises widths below the lowest choice; a larger width that is not in the table is replaced
    // in ActiongScreenWidthExecute.
    ScreenWidth = std::max(ReadLauncherSetting("ScreenWidth"), SCREEN_WIDTH_LOWEST);
    ActiongScreenWidthExecute();
    UseDXInWindows = ReadLauncherSetting("UseDXInWindows") != 0;
    // On this class DirectX is forced off and its button disabled, so a click cannot turn it on
    // again; the handler below then writes the 0 over whatever the file held.
    if (mVista7Flag) {
        UseDXInWindows = 0;
        SpeedButtonUseGDI->setEnabled(false);
    }
    ActiongUseDXInWindowsExecute();
    QvrPlayer0 = ReadLauncherSetting("QvrPlayer0");
    ActiongQvrPlayer0Execute();
    QvrPlayer1 = ReadLauncherSetting("QvrPlayer1");
    ActiongQvrPlayer1Execute();
    QvrScenarioMonth = ReadLauncherSetting("QvrScenarioMonth");
    // Months are stored from 1 and rows count from 0, so month 6 selects row 5. A month outside 1
    // to 12 selects no row, and ShowBattleDate then leaves the month name blank.
    const int monthRow = QvrScenarioMonth - 1;
    FormPickDate->ListBoxMonth->setCurrentRow(monthRow >= 0 && monthRow < 12 ? monthRow : -1);
    QvrScenarioYear = ReadLauncherSetting("QvrScenarioYear");
    // Years are stored as an offset from 1900 and the rows start at DATE_FIRST_YEAR. A year
    // outside the list selects no row but still appears in the caption, which is built from the
    // field.
    const int yearRow = QvrScenarioYear - DATE_FIRST_YEAR;
    FormPickDate->ListBoxYear->setCurrentRow(yearRow >= 0 && yearRow < DATE_YEAR_COUNT ? yearRow
                                                                                       : -1);
    ScrollSensitivity = ReadLauncherSetting("ScrollSensitivity");
    // The number must be in the edit before its action runs, because the action takes its value
    // from the text; without this the old text would overwrite the loaded value. The other number
    // options below follow the same order.
    PutNumber(EditScrollSensitivity, ScrollSensitivity);
    ActionScrollSensitivityExecute();
    ScrollSpeed = ReadLauncherSetting("ScrollSpeed");
    PutNumber(EditScrollSpeed, ScrollSpeed);
    ActionScrollSpeedExecute();
    QvrShowIDNos = ReadLauncherSetting("QvrShowIDNos") != 0;
    ActionQvrShowIDNosExecute();
    QvrRangeCode = ReadLauncherSetting("QvrRangeCode");
    ActionQvrRangeCodeExecute();
    QvrShotgunpercent = ReadLauncherSetting("QvrShotgunpercent");
    PutNumber(EditShotgun, QvrShotgunpercent);
    ActiongQvrShotgunpercentExecute();
    QvrInterfaceClick = ReadLauncherSetting("QvrInterfaceClick") != 0;
    ActiongQvrInterfaceClickExecute();
    Graphdelay = ReadLauncherSetting("Graphdelay");
    PutNumber(EditGraphdelay, Graphdelay);
    ActionGraphdelayExecute();
    UnitMoveDelay = ReadLauncherSetting("UnitMoveDelay");
    PutNumber(EditUnitMoveDelay, UnitMoveDelay);
    ActionUnitMoveDelayExecute();
    AIAdjustPercent = ReadLauncherSetting("AIAdjustPercent");
    PutNumber(EditAIAdvantage, AIAdjustPercent);
    ActionAIAdvantageExecute();
    UseLargeFont = ReadLauncherSetting("UseLargeFont") != 0;
    ActionSpeedButtonuseLargeFontExecute();
    // Month and year have no handler of their own, so their button is brought up to date here,
    // once the month row and the year field are set.
    ShowBattleDate();
}

// --- Switches ------------------------------------------------------------------------------------

void TFormGCP::ShowSwitch(QToolButton* button, int value, const char* on, const char* off) {
    button->setText(value ? on : off);
}

// The switches share this split: the click handler flips the field, and the Action handler shows
// and writes it. LoadAllSettings calls the Action handler alone, so loading shows a value without
// flipping it.
void TFormGCP::SpeedButtonVideoOnOffClick() {
    ShowIntro = Flipped(ShowIntro);
    ActionCheckForVideoExecute();
}

void TFormGCP::ActionCheckForVideoExecute() {
    ShowSwitch(SpeedButtonVideoOnOff, ShowIntro, "Yes", "No");
    WriteSetting("ShowIntro", ShowIntro ? 1 : 0);
}

void TFormGCP::SpeedButtonLaunchModeClick() {
    LaunchInFullScreen = Flipped(LaunchInFullScreen);
    ActionCheckFullscreenExecute();
}

void TFormGCP::ActionCheckFullscreenExecute() {
    ShowSwitch(SpeedButtonLaunchMode, LaunchInFullScreen, "Full Screen", "Windowed");
    // After a refused write the 640 rule is skipped, as it could try further writes to the same
    // file and bring up a second error box.
    if (!WriteSetting("LaunchInFullScreen", LaunchInFullScreen ? 1 : 0)) return;
    Enforce640ScreenRule();
}

void TFormGCP::SpeedButtonUseGDIClick() {
    UseDXInWindows = Flipped(UseDXInWindows);
    ActiongUseDXInWindowsExecute();
}

void TFormGCP::ActiongUseDXInWindowsExecute() {
    ShowSwitch(SpeedButtonUseGDI, UseDXInWindows, "DirectX", "GDI");
    WriteSetting("UseDXInWindows", UseDXInWindows ? 1 : 0);
}

void TFormGCP::SpeedButtonQvrShowIDNosClick() {
    QvrShowIDNos = Flipped(QvrShowIDNos);
    ActionQvrShowIDNosExecute();
}

void TFormGCP::ActionQvrShowIDNosExecute() {
    ShowSwitch(SpeedButtonQvrShowIDNos, QvrShowIDNos, "Yes", "No");
    WriteSetting("QvrShowIDNos", QvrShowIDNos ? 1 : 0);
}

void TFormGCP::SpeedButtonInterfaceClickClick() {
    QvrInterfaceClick = Flipped(QvrInterfaceClick);
    ActiongQvrInterfaceClickExecute();
}

void TFormGCP::ActiongQvrInterfaceClickExecute() {
    ShowSwitch(SpeedButtonInterfaceClick, QvrInterfaceClick, "On", "Off");
    WriteSetting("QvrInterfaceClick", QvrInterfaceClick ? 1 : 0);
}

void TFormGCP::SpeedButtonuseLargeFontClick() {
    UseLargeFont = Flipped(UseLargeFont);
    ActionSpeedButtonuseLargeFontExecute();
}

void TFormGCP::ActionSpeedButtonuseLargeFontExecute() {
    ShowSwitch(SpeedButtonuseLargeFont, UseLargeFont, "On", "Off");
    WriteSetting("UseLargeFont", UseLargeFont ? 1 : 0);
}

void TFormGCP::SpeedButtonQvrRangeCodeClick() {
    QvrRangeCode = QvrRangeCode + 1;
    // The cycle runs 0, 1, 2 and back: from Hexes, 2 + 1 = 3 exceeds the highest code and becomes
    // 0, Yards. A larger code read from the file also returns to 0 on the next click.
    if (QvrRangeCode > RANGE_CODE_HEXES) QvrRangeCode = 0;
    ActionQvrRangeCodeExecute();
}

void TFormGCP::ActionQvrRangeCodeExecute() {
    // Any code other than 0 and 1 is captioned "Hexes", while the number itself is written
    // unchanged.
    SpeedButtonQvrRangeCode->setText(QvrRangeCode == RANGE_CODE_YARDS    ? "Yards"
                                     : QvrRangeCode == RANGE_CODE_METRES ? "Metres"
                                                                         : "Hexes");
    WriteSetting("QvrRangeCode", QvrRangeCode);
}

// --- Numbers -------------------------------------------------------------------------------------

void TFormGCP::PutNumber(QLineEdit* edit, int value) {
    // Without the blocker, setText would emit textChanged and run the edit's action again from
    // inside RunNumberEdit.
    const QSignalBlocker quiet(edit);
    edit->setText(QString::number(value));
}

// Serves typing and loading alike. With a previous value of 40, the text "12a" or an empty edit
// does not convert, so 40 stays, goes back into the edit and is written again.
bool TFormGCP::RunNumberEdit(QLineEdit* edit, const char* key, int* value) {
    // The record supplies the range for the clamp; its low bound must not be above its high one,
    // as std::clamp requires.
    const launcher_table::SettingKeyRec& rec = KeyRec(key);
    bool whole = false;
    // Converting to 64 bits lets the next line detect numbers too large for an int: "3000000000"
    // is whole but above INT32_MAX, so the previous value is kept instead of being cut off or
    // clamped from the typed number.
    const long long typed = edit->text().toLongLong(&whole, 10);
    if (whole && typed >= INT32_MIN && typed <= INT32_MAX) *value = (int)typed;
    *value = std::clamp(*value, rec.launcherLo, rec.launcherHi);
    // Shows the number that is about to be written, so the edit, the field and the file agree
    // after each change of the text.
    PutNumber(edit, *value);
    return WriteSetting(key, *value);
}

void TFormGCP::ActionScrollSensitivityExecute() {
    RunNumberEdit(EditScrollSensitivity, "ScrollSensitivity", &ScrollSensitivity);
}

void TFormGCP::ActionScrollSpeedExecute() {
    RunNumberEdit(EditScrollSpeed, "ScrollSpeed", &ScrollSpeed);
}

void TFormGCP::ActiongQvrShotgunpercentExecute() {
    RunNumberEdit(EditShotgun, "QvrShotgunpercent", &QvrShotgunpercent);
}

void TFormGCP::ActionGraphdelayExecute() {
    RunNumberEdit(EditGraphdelay, "Graphdelay", &Graphdelay);
}

void TFormGCP::ActionUnitMoveDelayExecute() {
    RunNumberEdit(EditUnitMoveDelay, "UnitMoveDelay", &UnitMoveDelay);
}

void TFormGCP::ActionAIAdvantageExecute() {
    RunNumberEdit(EditAIAdvantage, "AIAdjustPercent", &AIAdjustPercent);
}

// --- Screen width and the 640 rule ---------------------------------------------------------------

void TFormGCP::SpeedButtonScreenWidthClick() {
    // The result of exec() is not looked at; the width is taken from the dialog however it was
    // closed. PresetResolution must therefore come first, since the dialog's own initial value of
    // 1 is no screen width, and the dialog is deleted only after ChosenWidth is read.
    auto* chooser = new TFormChooseResolution(this);
    chooser->PresetResolution(ScreenWidth);
    chooser->exec();
    ScreenWidth = chooser->ChosenWidth();
    ActiongScreenWidthExecute();
    delete chooser;
}

void TFormGCP::ActiongScreenWidthExecute() {
    // Corrects the field itself, so the caption, the written value and the 640 rule below work
    // with the same width.
    if (!IsScreenWidthChoice(ScreenWidth)) ScreenWidth = SCREEN_WIDTH_LOWEST;
    SpeedButtonScreenWidth->setText(ScreenWidthCaption(ScreenWidth));
    if (!WriteSetting("ScreenWidth", ScreenWidth)) return;
    Enforce640ScreenRule();
}

// On a display 1920 wide this returns at once. On one 640 wide, windowed mode at 1024 brings the
// message and is changed to full screen at 640. Fields and captions are set directly, because the
// two Action handlers for them call back into this method.
void TFormGCP::Enforce640ScreenRule() {
    if (PrimaryDisplayWidth() != SMALL_DISPLAY_WIDTH) return;
    if (LaunchInFullScreen && ScreenWidth == SMALL_DISPLAY_WIDTH) return;
    LauncherMessage(this, MESSAGE_INFORMATION, "Information",
                    "640 screen can only be set to \n 640 wide full-screen mode");
    LaunchInFullScreen = 1;
    ScreenWidth = SMALL_DISPLAY_WIDTH;
    ShowSwitch(SpeedButtonLaunchMode, LaunchInFullScreen, "Full Screen", "Windowed");
    SpeedButtonScreenWidth->setText(ScreenWidthCaption(ScreenWidth));
    // The fields and captions have already changed by now, so a refused write does not bring the
    // message back on the next call; it just leaves the second key unwritten.
    if (!WriteSetting("LaunchInFullScreen", 1)) return;
    WriteSetting("ScreenWidth", SMALL_DISPLAY_WIDTH);
}

// --- Nations and the battle date -----------------------------------------------------------------

void TFormGCP::ShowPlayerNation(int player, int nation) {
    // Changes the local copy alone: a stored 0 is shown as nation 1 and 120 as nation 93, but the
    // caller still writes its own number.
    nation = std::clamp(nation, PLAYER_NATION_LOWEST, PLAYER_NATION_HIGHEST);
    NationDataStruct slot;
    // A failed lookup gives an empty caption instead of text from an unfilled slot.
    const QString name = GetNation(nation, &slot) ? QString::fromStdString(slot.name) : QString();
    (player == 1 ? SpeedButtonPlayerOne : SpeedButtonPlayerTwo)->setText(name);
}

// The keys count players from 0 and the buttons from 1, so QvrPlayer0 belongs to player one's
// button and QvrPlayer1 to player two's.
void TFormGCP::ActiongQvrPlayer0Execute() {
    ShowPlayerNation(1, QvrPlayer0);
    WriteSetting("QvrPlayer0", QvrPlayer0);
}

void TFormGCP::ActiongQvrPlayer1Execute() {
    ShowPlayerNation(2, QvrPlayer1);
    WriteSetting("QvrPlayer1", QvrPlayer1);
}

void TFormGCP::SpeedButtonPlayerOneClick() {
    // One dialog serves both players. Cancelling it, or accepting without a nation above 0, leaves
    // the player as it was and writes nothing.
    if (FormNationPick->exec() == QDialog::Accepted && FormNationPick->PickedNation() > 0) {
        QvrPlayer0 = FormNationPick->PickedNation();
        ActiongQvrPlayer0Execute();
    }
}

void TFormGCP::SpeedButtonPlayerTwoClick() {
    if (FormNationPick->exec() == QDialog::Accepted && FormNationPick->PickedNation() > 0) {
        QvrPlayer1 = FormNationPick->PickedNation();
        ActiongQvrPlayer1Execute();
    }
}

void TFormGCP::SpeedButtonYrMonthClick() {
    if (FormPickDate->exec() != QDialog::Accepted) return;
    StoreBattleDate();
    ShowBattleDate();
}

// The reverse of the row selection in LoadAllSettings: row 5 becomes month 6, and the year row is
// added to DATE_FIRST_YEAR.
void TFormGCP::StoreBattleDate() {
    QvrScenarioMonth = FormPickDate->ListBoxMonth->currentRow() + 1;
    QvrScenarioYear = FormPickDate->ListBoxYear->currentRow() + DATE_FIRST_YEAR;
    // Both fields are set before the writes, so the caption that follows shows the picked date
    // even if the file refuses it.
    if (!WriteSetting("QvrScenarioMonth", QvrScenarioMonth)) return;
    WriteSetting("QvrScenarioYear", QvrScenarioYear);
}

void TFormGCP::ShowBattleDate() {
    // The month name comes from the selected list row, not from QvrScenarioMonth, so the row must
    // be set before this call. The year comes from the field: 67 is shown as 1967.
    const QListWidgetItem* month = FormPickDate->ListBoxMonth->currentItem();
    SpeedButtonYrMonth->setText((month != nullptr ? month->text() : QString()) + " " +
                                QString::number(QvrScenarioYear + 1900));
}

// --- Factory reset -------------------------------------------------------------------------------

void TFormGCP::ActionSetDefaultsExecute() {
    if (!LauncherMessage(this, MESSAGE_OK_CANCEL, "Reset",
                         "Do you want to apply the Factory Default Settings?")) {
        return;
    }
    // This batch also covers the LoadAllSettings call below, so the reset and the reload together
    // show at most one error box for refused writes.
    WriteBatch batch(&mBatch, &mBatchWriteReported);
    // Stops at the first refused write. UseLargeFont is not in the list, so a reset leaves that
    // option as it is.
    for (const char* key : kFactoryResetOrder) {
        if (!WriteSetting(key, KeyRec(key).launcherReset)) return;
    }
    // Reading the file back refreshes the fields and controls through the same handlers as at
    // start-up, so the reset needs no display code of its own.
    LoadAllSettings();
}

// --- Starts --------------------------------------------------------------------------------------

void TFormGCP::ActionPlayAGameExecute() {
    // Nothing started, nothing to leave for: the launcher stays open after the message.
    if (StartLaunchTarget(this, LAUNCH_KORVAN)) close();
}

// The rule has to run while the settings are open, since it may write. close() then leads through
// closeEvent to FormClose, which finds the file closed and does not close it twice.
void TFormGCP::ActionExitExecute() {
    Enforce640ScreenRule();
    CloseLauncherSettings();
    close();
}

// Unlike the Play button, this start and those below ignore the result, so the launcher stays open
// whether or not the target started.
void TFormGCP::ActionRunMapEditorExecute() {
    StartLaunchTarget(this, LAUNCH_HEXFORGE);
}

void TFormGCP::ActionrunplotsmithExecute() {
    StartLaunchTarget(this, LAUNCH_PLOTSMITH);
}

void TFormGCP::ActionRunMarvoltExecute() {
    StartLaunchTarget(this, LAUNCH_MARVOLT);
}

void TFormGCP::ActionrunTrovikExecute() {
    StartLaunchTarget(this, LAUNCH_TROVIK);
}

// The button for this is captioned "OOB Cost Calculator Utility" on the Utilities tab, despite the
// handler's name.
void TFormGCP::ActionRunMapViewerExecute() {
    StartLaunchTarget(this, LAUNCH_DRAVIX);
}

void TFormGCP::ActionGameGuideExecute() {
    StartLaunchTarget(this, LAUNCH_GAME_GUIDE);
}

void TFormGCP::ActionTrovikHelpExecute() {
    StartLaunchTarget(this, LAUNCH_TROVIK_HELP);
}

void TFormGCP::ActionOpenPBEMDirExecute() {
    StartLaunchTarget(this, LAUNCH_PBEM_GAMES);
}

void TFormGCP::ActionOpenTourneyGamesExecute() {
    StartLaunchTarget(this, LAUNCH_TOURNAMENTS);
}

void TFormGCP::ActionYahooGroupExecute() {
    StartLaunchTarget(this, LAUNCH_DISCUSSION_GROUP);
}

void TFormGCP::ActionBrannoxHomeExecute() {
    StartLaunchTarget(this, LAUNCH_KORVAN_PAGE);
}

void TFormGCP::ActionManageCustomOOBSetsExecute() {
    // Without a manager the button does nothing; otherwise exec() holds the main window until the
    // dialog is closed.
    if (mOobManager != nullptr) mOobManager->exec();
}
