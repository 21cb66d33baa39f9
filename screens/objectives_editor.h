// The scenario editor's objectives editor: the 21 victory hexes placed on the map one after
// another, each with its point value and owner. The scenario editor's deployment screen and the
// purchase map view open it.
#pragma once

#include <cstdint>

// Runs the SET OBJ screen until "q" or Esc.
void RunObjectivesEditor();

// The "clear all" answers applied: with yes every objective stands on hex (2, 2); a value 0..250
// (read unsigned: a negative one counts as above) becomes every objective's value, an owner 0, 1
// or 2 every objective's owner; other answers leave them.
void ClearAllObjectives(bool yes, int16_t value, int16_t owner);
