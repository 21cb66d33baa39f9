// The game's reading of the settings file that the options program writes: every value taken as
// the leading integer with its default, then held by the game's rule of its key (the settings
// key table shared with the other programs).
#include "shell/startup_settings.h"

#include <cstdint>

#include "gamedata/game_state.h"
#include "platform/ini/ini.h"
#include "settings/settings_keys.h"
#include "shell/startup_layout.h"

uint16_t UnitMoveDelay = 50;
int32_t Graphdelay = 20;
int16_t ShellExpDelay = 25;
int16_t ShellExpDelayMulti = 3;
int16_t Defaultspeed = 30;
int16_t DefaultshotDelay = 5;
int16_t MissilesSpeed = 7;
int16_t MGspeed = 45;
int16_t MGshotDelay = 2;
int32_t BattleSoundsLevel = -600;
uint8_t UseWindowsCrossHairIcon = 0;
int32_t ScreenWidth = 640;
uint8_t UseDXInWindows = 0;
uint8_t LaunchInFullScreen = 0;
uint8_t ShowIntro = 0;
uint8_t UseLargeFont = 0;
uint8_t FLAGBuildAllTer = 0;
uint8_t FLAGDebugFileOn = 0;
uint8_t FLAGCheatOn = 0;
int16_t AIAdjustPercent = 0;
uint8_t ShowBlastCircles = 0;
int32_t ScrollSensitivity = 12;
int32_t ScrollSpeed = 500;
int16_t QvrShotgunpercent = 50;
int16_t QvrShowIDNos = 0;
int16_t QvrInterfaceClick = 1;
int32_t DelayAdjust = 0;
int16_t QvrRangeCode = 0;
uint8_t QvrPlayer0 = 7;
uint8_t QvrPlayer1 = 11;
uint8_t QvrScenarioMonth = 5;
uint8_t QvrScenarioYear = 70;

// The value the game holds for a key: its default when missing, its rule and width applied.
static int32_t Setting(const ini::IniFile& file, const char* key) {
    return settings::ReadGameSetting(file, key, settings::SETTINGS_GAME);
}

void ReadDisplaySettings(void (*readGameSection)()) {
    ini::IniFile file;
    ini::LoadIni(settings::SETTINGS_FILE_NAME, &file);
    UnitMoveDelay = (uint16_t)Setting(file, "UnitMoveDelay");
    Graphdelay = Setting(file, "Graphdelay");
    ShellExpDelay = (int16_t)Setting(file, "ShellExpDelay");
    ShellExpDelayMulti = (int16_t)Setting(file, "ShellExpDelayMulti");
    Defaultspeed = (int16_t)Setting(file, "Defaultspeed");
    DefaultshotDelay = (int16_t)Setting(file, "DefaultshotDelay");
    MissilesSpeed = (int16_t)Setting(file, "MissilesSpeed");
    MGspeed = (int16_t)Setting(file, "MGspeed");
    MGshotDelay = (int16_t)Setting(file, "MGshotDelay");
    BattleSoundsLevel = Setting(file, "BattleSoundsLevel");
    gScreenWidth = 640;
    ScreenWidth = Setting(file, "ScreenWidth");
    gScreenWidth = ScreenWidth;
    gDesktopMode = ScreenWidthAsksDesktop(ScreenWidth) ? 2 : 0;
    UseWindowsCrossHairIcon = (uint8_t)Setting(file, "UseWindowsCrossHairIcon");
    UseDXInWindows = (uint8_t)Setting(file, "UseDXInWindows");
    LaunchInFullScreen = (uint8_t)Setting(file, "LaunchInFullScreen");
    ShowIntro = (uint8_t)Setting(file, "ShowIntro");
    FLAGBuildAllTer = (uint8_t)Setting(file, "FLAGBuildAllTer");
    FLAGDebugFileOn = (uint8_t)Setting(file, "FLAGDebugFileOn");
    FLAGCheatOn = (uint8_t)Setting(file, "FLAGCheatOn");
    UseLargeFont = (uint8_t)Setting(file, "UseLargeFont");
    readGameSection();
}

void ReadGameSettings() {
    ini::IniFile file;
    ini::LoadIni(settings::SETTINGS_FILE_NAME, &file);
    AIAdjustPercent = (int16_t)Setting(file, "AIAdjustPercent");
    ShowBlastCircles = (uint8_t)Setting(file, "ShowBlastCircles");
    ScrollSensitivity = Setting(file, "ScrollSensitivity");
    ScrollSpeed = Setting(file, "ScrollSpeed");
    QvrShotgunpercent = (int16_t)Setting(file, "QvrShotgunpercent");
    QvrShowIDNos = (int16_t)Setting(file, "QvrShowIDNos");
    // Held as read; the interface click is on for any value but 0.
    QvrInterfaceClick = (int16_t)Setting(file, "QvrInterfaceClick");
    DelayAdjust = Setting(file, "DelayAdjust");
    QvrRangeCode = (int16_t)Setting(file, "QvrRangeCode");
    QvrPlayer0 = (uint8_t)Setting(file, "QvrPlayer0");
    QvrPlayer1 = (uint8_t)Setting(file, "QvrPlayer1");
    QvrScenarioMonth = (uint8_t)Setting(file, "QvrScenarioMonth");
    QvrScenarioYear = (uint8_t)Setting(file, "QvrScenarioYear");
}

void ReadEditorSettings() {
    ini::IniFile file;
    ini::LoadIni(settings::SETTINGS_FILE_NAME, &file);
    const auto editor = [&](const char* key) {
        return settings::ReadGameSetting(file, key, settings::SETTINGS_EDITOR);
    };
    ScrollSensitivity = editor("ScrollSensitivity");
    // The editor's own key for the delay of one scroll step.
    ScrollSpeed = editor("gScrollSpeed");
    QvrShotgunpercent = (int16_t)editor("QvrShotgunpercent");
    QvrShowIDNos = (int16_t)editor("QvrShowIDNos");
    QvrInterfaceClick = (int16_t)editor("QvrInterfaceClick");
    QvrRangeCode = (int16_t)editor("QvrRangeCode");
    QvrPlayer0 = (uint8_t)editor("QvrPlayer0");
    QvrPlayer1 = (uint8_t)editor("QvrPlayer1");
    QvrScenarioMonth = (uint8_t)editor("QvrScenarioMonth");
    QvrScenarioYear = (uint8_t)editor("QvrScenarioYear");
    // The editor has no battle set-up: the nations and the date go to the set-up block at once.
    gScenario.nation[0] = QvrPlayer0;
    gScenario.nation[1] = QvrPlayer1;
    gScenario.month = QvrScenarioMonth;
    gScenario.year = QvrScenarioYear;
}
