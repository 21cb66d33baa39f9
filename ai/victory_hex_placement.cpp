// The victory hexes of a battle (see computer_player.h).
#include "ai/computer_player.h"

// Not built yet. The victory hexes stay as they are.
void PlaceVictoryHexes() {}
