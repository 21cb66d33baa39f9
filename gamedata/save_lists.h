// The save lists and loaders: the list screens on which a player picks a slot to save into or to
// load from, and the loaders that read a slot through the save container and report a failure.
// The phase menus, the battle driver, the editors and the main menu call them.
#pragma once

// The SAVE GAME LIST (slots 0..999) or, with pbem, the PBEM GAME LIST (0..249); true when the
// game was saved, false when the list was left without a save.
bool RunSaveGameListScreen(int pbem);
// The SAVE MAP LIST: a map under a typed title ("Map N" to start with in an empty slot); true when
// a map was written.
bool RunSaveMapListScreen();
// The SCENARIO SAVE LIST: the whole game state as a scenario under a typed title.
void RunScenarioSaveListScreen();
// The TOURNAMENT SCENARIO SAVE LIST: as the scenario list, once player 2 has set the initial
// password; "Tourney Saved OK!" after the save.
void RunTournamentSaveListScreen();
// The LOAD MAP LIST; true when a map was read.
bool RunLoadMapListScreen();
// The SCENARIO LIST with the picked scenario's briefing; LOAD reads it. True with the slot
// loaded in *slot; EXIT gives false and -1.
bool RunScenarioListScreen(int* slot);
// Read saved-game (or PBEM), scenario and tournament slots; on a failure each shows the failure
// box and leaves the game as it was. True when the game was read and applied.
bool LoadSavedGame(int slot, int pbem);
bool LoadScenario(int slot);
bool LoadTournamentGame(int slot);
// The failure box of the loaders, with the whole of gSaveFault under it.
void ShowLoadFailureBox();
// After a failed WriteSaveFile: a message box with what the container met (gSaveFault), saying
// that the old file is kept. Nothing when the container refused the save and said so itself.
void ShowSaveFailure();
