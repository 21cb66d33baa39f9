// Start-up of the game state: brings every table and working flag to its start value and loads
// the start-up data. Called once by RunGame after the display mode is set.
#pragma once

// Returns the result of loading the colour-cycle table, its last step, which RunGame passes on.
int InitGameState();
