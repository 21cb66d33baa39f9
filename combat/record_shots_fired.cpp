// Books the shots a unit fired (see record_shots_fired.h).
#include "combat/record_shots_fired.h"

#include "combat/fire_order.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"

// Adds shots to byte counters that stop at their limits instead of wrapping round, so a large
// burst stays at the maximum and a negative count ends at 0.
static void AddShots(uint8_t& counter, int shots) {
    const int total = counter + shots;
    counter = static_cast<uint8_t>(total > SLOT_SHOTS_MAX ? SLOT_SHOTS_MAX : total < 0 ? 0 : total);
}

void RecordShotsFired(int16_t unit, int16_t slot, int16_t shots, int16_t markFired) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    if (slot < 0 || slot >= WEAPON_SLOTS) {
        for (uint8_t& counter : u.slotShots) AddShots(counter, shots);
        return;
    }
    AddShots(u.slotShots[slot], shots);
    if (!markFired) return;
    u.hasFired = 1;
    // With gFireDone already set, the slot count and hasFired have changed, but the turn's shots
    // and the movement cost are left alone.
    if (gFireDone) return;
    const int total = u.shotsThisTurn + shots;
    u.shotsThisTurn = static_cast<uint8_t>(total > 255 ? 255 : total < 0 ? 0 : total);
    GetFiringMovementCost(unit, slot);
}
