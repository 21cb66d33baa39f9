// The fire-mission list (see fire_mission_list.h).
#include "screens/fire_mission_list.h"

// Not built yet. No unit is listed.
int16_t RunFireMissionList(int16_t, uint8_t, int16_t, int16_t) {
    return 0;
}

// Not built yet. No target point may be set.
int16_t GetMaxTargetPoints(int16_t) {
    return 0;
}

// Not built yet. Nothing is set.
void ToggleTargetPoint(int16_t) {}
