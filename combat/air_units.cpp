// Air units at the start of the battle (see air_units.h).
#include "combat/air_units.h"

#include <cstring>

#include "gamedata/game_state.h"

// Not built yet. Only clears the spotting matrix; no air unit leaves the map.
void StartTurnAirUnits() {
    std::memset(gLosList, 0, sizeof gLosList);
}
