// Books the shots a unit fired against its slots and its turn.
#pragma once

#include <cstdint>

constexpr uint8_t SLOT_SHOTS_MAX = 127; // readers take slotShots as a signed byte

// Adds shots to the slot's slotShots; a slot outside 0..3 adds them to all four slots and nothing
// else. With markFired, the unit has fired, and during a fire order that has not fired yet its
// shots this turn grow and firing costs its movement points.
void RecordShotsFired(int16_t unit, int16_t slot, int16_t shots, int16_t markFired);
