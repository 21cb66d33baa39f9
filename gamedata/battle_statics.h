// The working values of a battle that live outside the saved tables: the last bombardment and
// smoke hexes, the impact queue, the computer's objective hexes and deployment band, the
// occupancy map, a move to undo, a stop request, the move cost's step origin, the retreat phase,
// and the map screens' state (acting unit, formation orders, HQ menu unit, current formation,
// the last pick, the labelled formation, the status line's unit). A new battle and a loaded game
// start from none of the previous battle's; each module resets its own.
#pragma once

// Every such value back to its start: the game's start-up, a new battle's set-up and every load
// of a game or scenario call it.
void ResetBattleStatics();

// Every recorder channel closed and its record cleared, as the game starts: a new battle replays
// and saves nothing the last battle recorded. (A load replaces the channels with the file's.)
void CloseBattleRecorder();
