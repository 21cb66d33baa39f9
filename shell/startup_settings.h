// The settings the game reads from "game data\VANTORGAME.INI", each held for the whole run and
// named by its key, and the two readers over the shared settings key table.
#pragma once

#include <cstdint>

// "graphics"
extern uint16_t UnitMoveDelay;
extern int32_t Graphdelay;
extern int16_t ShellExpDelay;
extern int16_t ShellExpDelayMulti;
extern int16_t Defaultspeed;
extern int16_t DefaultshotDelay;
extern int16_t MissilesSpeed;
extern int16_t MGspeed;
extern int16_t MGshotDelay;
extern int32_t BattleSoundsLevel;
extern uint8_t UseWindowsCrossHairIcon;
// "screen"
extern int32_t ScreenWidth;
extern uint8_t UseDXInWindows;
extern uint8_t LaunchInFullScreen;
extern uint8_t ShowIntro;
extern uint8_t UseLargeFont;
// "debug"
extern uint8_t FLAGBuildAllTer;
extern uint8_t FLAGDebugFileOn;
extern uint8_t FLAGCheatOn;
// "game"
extern int16_t AIAdjustPercent;
extern uint8_t ShowBlastCircles;
extern int32_t ScrollSensitivity;
extern int32_t ScrollSpeed;
extern int16_t QvrShotgunpercent;
extern int16_t QvrShowIDNos;
extern int16_t QvrInterfaceClick;
extern int32_t DelayAdjust;
extern int16_t QvrRangeCode;
extern uint8_t QvrPlayer0;
extern uint8_t QvrPlayer1;
extern uint8_t QvrScenarioMonth;
extern uint8_t QvrScenarioYear;

void ReadGameSettings(); // "game": also restores the defaults of the next battle
// "graphics", "screen", "debug", then the "game" section by the program's reader.
void ReadDisplaySettings(void (*readGameSection)() = ReadGameSettings);
// "game" by the map editor's column: the nations of the two sides and the battle date are set
// from it too.
void ReadEditorSettings();
