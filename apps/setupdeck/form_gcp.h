// The launcher's main window "Korvan Game Options": four tabs of options over the settings file,
// each change written at once, a factory reset, and the buttons that start the game, the other
// programs, the documents and the folders.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class PicturePage;
class TFormNationPick;
class TFormOOBManager;
class TFormPickDate;
class TFormVistaDirectoryWarning;

class TFormGCP : public QWidget {
public:
    // The OOB manager and the directory warning are made by the program's entry point and live
    // as long as the program; the window runs its start-up sequence as it is made.
    TFormGCP(TFormOOBManager* oobManager, TFormVistaDirectoryWarning* directoryWarning);
    ~TFormGCP() override;

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void LoadAllSettings();
    void Enforce640ScreenRule();
    void ShowPlayerNation(int player, int nation);
    void StoreBattleDate();
    void ShowBattleDate();
    bool StartupFinished() const { return mStartupFinished; }

    // Tab "Main".
    void SpeedButtonVideoOnOffClick();
    void SpeedButtonLaunchModeClick();
    void SpeedButtonUseGDIClick();
    void SpeedButtonScreenWidthClick();
    void SpeedButtonPlayerOneClick();
    void SpeedButtonPlayerTwoClick();
    void SpeedButtonYrMonthClick();
    void ActionCheckForVideoExecute();
    void ActionCheckFullscreenExecute();
    void ActiongUseDXInWindowsExecute();
    void ActiongScreenWidthExecute();
    void ActiongQvrPlayer0Execute();
    void ActiongQvrPlayer1Execute();
    void ActionPlayAGameExecute();
    void ActionExitExecute();

    // Tab "Misc".
    void SpeedButtonQvrShowIDNosClick();
    void SpeedButtonQvrRangeCodeClick();
    void SpeedButtonInterfaceClickClick();
    void SpeedButtonuseLargeFontClick();
    void ActionQvrShowIDNosExecute();
    void ActionQvrRangeCodeExecute();
    void ActiongQvrInterfaceClickExecute();
    void ActionSpeedButtonuseLargeFontExecute();
    void ActionScrollSensitivityExecute();
    void ActionScrollSpeedExecute();
    void ActiongQvrShotgunpercentExecute();
    void ActionGraphdelayExecute();
    void ActionUnitMoveDelayExecute();
    void ActionAIAdvantageExecute();
    void ActionSetDefaultsExecute();

    // Tabs "Utilities" and "Help".
    void ActionOpenPBEMDirExecute();
    void ActionOpenTourneyGamesExecute();
    void ActionManageCustomOOBSetsExecute();
    void ActionrunTrovikExecute();
    void ActionRunMapViewerExecute();
    void ActionRunMapEditorExecute();
    void ActionrunplotsmithExecute();
    void ActionRunMarvoltExecute();
    void ActionGameGuideExecute();
    void ActionTrovikHelpExecute();
    void ActionBrannoxHomeExecute();
    void ActionYahooGroupExecute();

    // The option values, as loaded and written.
    int ShowIntro = 1, LaunchInFullScreen = 1, ScreenWidth = 640, UseDXInWindows = 0;
    int QvrPlayer0 = 12, QvrPlayer1 = 11, QvrScenarioMonth = 6, QvrScenarioYear = 67;
    int ScrollSensitivity = 12, ScrollSpeed = 250, QvrShowIDNos = 0, QvrRangeCode = 1;
    int QvrShotgunpercent = 50, QvrInterfaceClick = 1, Graphdelay = 40, UnitMoveDelay = 50;
    int AIAdjustPercent = 100, UseLargeFont = 0;
    bool mVista7Flag = false, mWindows8Flag = false;

    QTabWidget* PageControl1;
    PicturePage* TabSheets[4]; // "Main", "Misc", "Utilities", "Help"
    QToolButton *SpeedButtonVideoOnOff, *SpeedButtonLaunchMode, *SpeedButtonUseGDI;
    QToolButton *SpeedButtonScreenWidth, *SpeedButtonPlayerOne, *SpeedButtonPlayerTwo;
    QToolButton *SpeedButtonYrMonth, *SpeedButtonPlay, *SpeedButtonExit;
    QLabel* LabelVista;
    QLineEdit *EditScrollSensitivity, *EditScrollSpeed, *EditShotgun, *EditGraphdelay;
    QLineEdit *EditUnitMoveDelay, *EditAIAdvantage;
    QToolButton *SpeedButtonQvrShowIDNos, *SpeedButtonQvrRangeCode, *SpeedButtonInterfaceClick;
    QToolButton *SpeedButtonuseLargeFont, *SpeedButtonReset;
    QLabel* LabelAiAdvantage;
    QToolButton *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButtonTrovik;
    QToolButton *SpeedButtonmapviewer, *SpeedButtonMapEditor, *SpeedButton8, *SpeedButton9;
    QToolButton *SpeedButtonGG, *SpeedButtonTrovikHelp, *SpeedButton1, *SpeedButton3;
    TFormNationPick* FormNationPick = nullptr;
    TFormPickDate* FormPickDate = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMainTab(QWidget* page);
    void BuildMiscTab(QWidget* page);
    void BuildUtilitiesTab(QWidget* page);
    void BuildHelpTab(QWidget* page);
    bool LoadTabPictures();
    // Writes a key; a refused write shows the error box (once in a batch) and gives false, so
    // the caller skips the rest of its handler.
    bool WriteSetting(const char* key, int value);
    void ShowSwitch(QToolButton* button, int value, const char* on, const char* off);
    bool RunNumberEdit(QLineEdit* edit, const char* key, int* value);
    void PutNumber(QLineEdit* edit, int value);

    TFormOOBManager* mOobManager;
    TFormVistaDirectoryWarning* mDirectoryWarning;
    bool mStartupFinished = false;
    bool mBatch = false;              // start-up or reset: one error box for refused writes
    bool mBatchWriteReported = false; // ... and it has been shown
};
