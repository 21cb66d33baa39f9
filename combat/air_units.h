// Air units at the start of the battle: the battle driver calls StartTurnAirUnits once, at turn 0,
// before both sides' battle-start plans.
#pragma once

#include <cstdint>

// Clears the spotting matrix, hides every unit on the map and takes pending air units (gliders,
// light aircraft, transports) off the map with their passengers. A glider hulk stays.
void StartTurnAirUnits();
// Marks the passengers chained to an air unit as off the map (13 at most).
void TakeAirUnitChainOffMap(int16_t unit);
