// Books shots a unit fired against its slots and its turn. (see record_shots_fired.h).
#include "combat/record_shots_fired.h"

// Not built yet. The shots are counted in shotsThisTurn only (held at 255).
#include "gamedata/game_state.h"

void RecordShotsFired(int16_t unit, int16_t, int16_t shots, int16_t) {
    if (unit < 0 || unit >= MAX_UNITS || shots <= 0) return;
    const int total = gUnit[unit].shotsThisTurn + shots;
    gUnit[unit].shotsThisTurn = static_cast<uint8_t>(total > 255 ? 255 : total);
}
