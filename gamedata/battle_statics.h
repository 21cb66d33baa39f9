// The working values of a battle that live outside the saved tables: the last bombardment and
// smoke hexes, the impact queue, the computer's objective hexes and artillery rows, a move to undo,
// a stop request. A new battle and a loaded game start from none of the previous battle's.
#pragma once

// Every such value back to its start: the game's start-up, a new battle's set-up and every load
// of a game or scenario call it.
void ResetBattleStatics();
