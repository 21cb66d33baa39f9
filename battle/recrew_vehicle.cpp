// Re-crewing a vehicle (see recrew_vehicle.h).
#include "battle/recrew_vehicle.h"

// Not built yet. No vehicle is re-manned.
int16_t RecrewVehicle(int16_t, int16_t, int16_t) {
    return -1;
}
