// The end of a battle: the standard scores from the victory hexes and the enemy's losses, the
// loss counts of the battle and of the whole game, and the BATTLE REPORT with the result of each
// side and its result text. The battle driver calls FinishBattle once when a battle ends, and
// ShowBattleReport alone when a finished battle is opened again.
#pragma once

#include <cstdint>

// 1 when the game was left for good (turn 99): nothing is scored. Nothing sets it yet: EXIT GAME
// sets gBattleQuit, which scores the battle and skips the report.
extern uint8_t gGameExited;

constexpr int LOSS_CATEGORIES = 10;
constexpr int LOSS_CATEGORY_AIRCRAFT = 8;
constexpr int LOSS_CATEGORY_AIR_TRANSPORT = 9;

// The category a destroyed unit of the class is counted in.
int LossCategoryOfClass(uint8_t unitClass);
// Results of side 0 and side 1 (BATTLE_RESULT_*, -2..2) for the two totals.
void DecideBattleResults(uint32_t total0, uint32_t total1, int16_t* result0, int16_t* result1);
// The report's total of a side: standard score, the overload points the other side gives, the
// side's timed points.
uint32_t BattleReportTotal(int side);

void FinishBattle();
void ShowBattleReport();
// Clears the range fields of every unit before the main menu shows itself again.
void ResetUnitRangeFields();
