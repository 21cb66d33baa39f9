// The screens of a new battle's set-up: the quick battle set-up and the battle location. The battle
// driver calls them in its set-up phase.
#pragma once

#include <cstdint>

#include "frontend/purchase_screen.h"

constexpr int WATER_NONE = 0;
constexpr int WATER_RIVER_NS = 1;
constexpr int WATER_BEACH = 2;
constexpr int WATER_RIVER_RANDOM = 3;

constexpr int BATTLE_TYPE_COUNT = 5; // ids 170..174: player 2 assaults .. player 1 assaults
constexpr int TIMED_VALUE_MAX = 30;  // timed objectives 0, 3, 6 .. 30

extern uint8_t gWaterCondition; // WATER_*: offered only while one side assaults
extern uint8_t gTimedSetting;   // the set-up screens' timed-objective value while they run
extern int16_t gBattleType;     // 0..4, the picture's marked type

// The date buttons of the quick battle and scenario editor set-up screens: their ids, the six
// arrows beside the date box, and the step each gives.
constexpr int SETUP_ID_MONTH_DOWN = 201, SETUP_ID_MONTH_UP = 202;
constexpr int SETUP_ID_DECADE_DOWN = 237, SETUP_ID_DECADE_UP = 238;
constexpr int SETUP_ID_YEAR_DOWN = 239, SETUP_ID_YEAR_UP = 240;
void AddSetupDateArrows(ButtonMenuRec* menu);
// Steps the battle date for one of those ids (wrap as StepBattleYear takes it); false for any
// other id.
bool StepSetupDate(int id, bool wrap);
// What both set-up screens start from: the help cleared, the text line set from the layout's
// offsets, the full pane current, the menu opened at (110, 330) over the screen's picture.
void OpenSetupScreenMenu(ButtonMenuRec* menu, int dx, int dy);

// The {2, 0, 1, 3} table from a control index (bit 0 player 1 computer, bit 1 player 2) to
// gControlMode, and back (2 when no index gives the mode).
int ControlModeOfIndex(int index);
int ControlIndexOfMode(int mode);

// The quick battle set-up's start values (settings nations and date, player 1 human against a
// computer player 2, a meeting engagement on a random map); RunQuickBattleSetup calls it first.
void ResetQuickBattleSetup();
// Acts on one command id of the set-up screen as the screen does; true when the screen is to be
// built again. EXIT sets gMoveInterrupted.
bool ActOnQuickBattleId(int id);
// What the set-up leaves for the battle when it ends (the e-mail copies of the control, the water
// condition of a battle without an assault).
void FinishQuickBattleSetup();

// Tests of the battle driver set a hook that takes the screen's place, so that the set-up they
// made stands; null (the default) shows the screen.
using QuickBattleSetupHook = void (*)();
extern QuickBattleSetupHook gQuickBattleSetupHook;

// The set-up screen (nations, date, missions, control, map kind); sets gMoveInterrupted to 1 when
// the player cancels.
void RunQuickBattleSetup();
// Chooses the location from the nations and date: season, climate, name, visibility, gBeach and
// gWideRiver.
void SetUpBattleLocation();
