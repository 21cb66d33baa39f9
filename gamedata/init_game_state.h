// Start-up of the game state: brings every table and working flag to its start value and loads
// the start-up data. Called once by RunGame after the display mode is set.
#pragma once

// The program whose game state is set up: the game itself, or the scenario utility, which takes
// the heap, the tables' defaults, the reset map, the resident order-of-battle file, the settings
// and the preferences, but not the start-up data, timers, system options or PBEM files.
// The map editor takes the game's start-up data, timers and options, but keeps clear of the PBEM
// files, the units of the two sides, the op-fire filters and the extra block, and reads the
// settings by its own column.
enum GameProgram { PROGRAM_GAME, PROGRAM_PLOTSMITH, PROGRAM_HEXFORGE };

// Returns the result of loading the colour-cycle table, its last step, which RunGame passes on.
int InitGameState(int program = PROGRAM_GAME);
