// Adds suppression to a unit and recomputes its morale status. (see update_morale_state.h).
#include "battle/update_morale_state.h"

// Not built yet. Suppression is added (held at 99); the status is not recomputed.
#include "gamedata/game_state.h"

void UpdateMoraleState(int16_t unit, int16_t suppression) {
    if (unit < 0 || unit >= MAX_UNITS || suppression <= 0) return;
    const int total = gUnit[unit].suppression + suppression;
    gUnit[unit].suppression = static_cast<uint8_t>(total > 99 ? 99 : total);
}
