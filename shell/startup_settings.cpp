// The game's reading of the settings file that the options program writes: every value read as
// an integer with its default through the profile reader, then held by the rule of its key.
#include <cstdint>

#include "platform/win32/win32.h"
#include "shell/startup.h"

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

static int32_t ReadInt(const char* section, const char* key, int defaultValue) {
    return (int32_t)GetPrivateProfileIntA(section, key, defaultValue, SETTINGS_FILE_NAME);
}

// A switch is on only when the stored integer is exactly 1.
static uint8_t ReadSwitch(const char* section, const char* key) {
    return ReadInt(section, key, 0) == 1 ? 1 : 0;
}

static int32_t Clamp(int32_t v, int32_t low, int32_t high) {
    return v < low ? low : v > high ? high : v;
}

void ReadDisplaySettings() {
    // Compared as unsigned 16-bit, so a negative value stays as a large one.
    UnitMoveDelay = (uint16_t)ReadInt("graphics", "UnitMoveDelay", 50);
    if (UnitMoveDelay < 5) UnitMoveDelay = 5;
    Graphdelay = ReadInt("graphics", "Graphdelay", 20);
    ShellExpDelay = (int16_t)ReadInt("graphics", "ShellExpDelay", 25);
    ShellExpDelayMulti = (int16_t)ReadInt("graphics", "ShellExpDelayMulti", 3);
    Defaultspeed = (int16_t)ReadInt("graphics", "Defaultspeed", 30);
    DefaultshotDelay = (int16_t)ReadInt("graphics", "DefaultshotDelay", 5);
    MissilesSpeed = (int16_t)ReadInt("graphics", "MissilesSpeed", 7);
    MGspeed = (int16_t)ReadInt("graphics", "MGspeed", 45);
    MGshotDelay = (int16_t)ReadInt("graphics", "MGshotDelay", 2);
    BattleSoundsLevel = ReadInt("graphics", "BattleSoundsLevel", -600);
    gScreenWidth = 640;
    ScreenWidth = ReadInt("screen", "ScreenWidth", 640);
    gScreenWidth = ScreenWidth;
    gDesktopMode = ScreenWidth > 9000 ? 2 : 0;
    UseWindowsCrossHairIcon = ReadSwitch("graphics", "UseWindowsCrossHairIcon");
    UseDXInWindows = ReadSwitch("screen", "UseDXInWindows");
    LaunchInFullScreen = ReadSwitch("screen", "LaunchInFullScreen");
    ShowIntro = ReadSwitch("screen", "ShowIntro");
    FLAGBuildAllTer = ReadSwitch("debug", "FLAGBuildAllTer");
    FLAGDebugFileOn = ReadSwitch("debug", "FLAGDebugFileOn");
    FLAGCheatOn = ReadSwitch("debug", "FLAGCheatOn");
    UseLargeFont = ReadSwitch("screen", "UseLargeFont");
    ReadGameSettings();
}

void ReadGameSettings() {
    int32_t aiAdjust = (int16_t)ReadInt("game", "AIAdjustPercent", 0);
    AIAdjustPercent = (int16_t)(aiAdjust < 0 ? 0 : aiAdjust);
    ShowBlastCircles = ReadSwitch("game", "ShowBlastCircles");
    ScrollSensitivity = ReadInt("game", "ScrollSensitivity", 12);
    ScrollSpeed = ReadInt("game", "ScrollSpeed", 500);
    QvrShotgunpercent = (int16_t)ReadInt("game", "QvrShotgunpercent", 50);
    QvrShowIDNos = ReadSwitch("game", "QvrShowIDNos");
    QvrInterfaceClick = ReadInt("game", "QvrInterfaceClick", 1) != 0 ? 1 : 0;
    DelayAdjust = ReadInt("game", "DelayAdjust", 0);
    QvrRangeCode = (int16_t)ReadInt("game", "QvrRangeCode", 0);
    QvrPlayer0 = (uint8_t)ReadInt("game", "QvrPlayer0", 7);
    QvrPlayer1 = (uint8_t)ReadInt("game", "QvrPlayer1", 11);
    QvrScenarioMonth = (uint8_t)Clamp(ReadInt("game", "QvrScenarioMonth", 5), 1, 12);
    QvrScenarioYear = (uint8_t)Clamp(ReadInt("game", "QvrScenarioYear", 70), 46, 120);
}
