// The end of a battle: objective points, unit fix-ups, the battle report. The battle driver calls
// FinishBattle once when a battle ends, and ShowBattleReport alone when a finished battle is
// opened again.
#pragma once

void FinishBattle();
void ShowBattleReport();
// Clears the range fields of every unit before the main menu shows itself again.
void ResetUnitRangeFields();
