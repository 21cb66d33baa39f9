// The computer's standing fire plans (see fire_plans.h).
#include "ai/fire_plans.h"

#include <algorithm>

#include "gamedata/game_state.h"

// Not built yet. Leaves every bombardment as it is.
void ShiftBombardTarget(int) {}

// Not built yet. Sets the turn, the arrival hex and a certain arrival.
void SetReinforcementArrival(int16_t unit, int16_t x, int16_t y, int16_t turn) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    u.reinfTurn = static_cast<uint8_t>(std::clamp<int>(turn, 0, 255));
    u.arrivalX = static_cast<uint8_t>(std::clamp<int>(x, 0, 255));
    u.arrivalY = static_cast<uint8_t>(std::clamp<int>(y, 0, 255));
    u.arrivalChance = 100;
}
