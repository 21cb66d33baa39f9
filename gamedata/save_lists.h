// The save lists and loaders: the list screens on which a player picks a slot to save into or to
// load from, and the loaders that read a slot through the save container and report a failure.
// The phase menus, the battle driver and the main menu call them.
#pragma once

// The SAVE GAME LIST (slots 0..999) or, with pbem, the PBEM GAME LIST (0..249).
void RunSaveGameListScreen(int pbem);
// The LOAD MAP LIST; true when a map was read.
bool RunLoadMapListScreen();
// Reads saved-game (or PBEM) slot; on a failure shows the failure box and leaves the game as it
// was. True when the game was read and applied.
bool LoadSavedGame(int slot, int pbem);
// The failure box of the loaders, with gSaveFault under it.
void ShowLoadFailureBox();
