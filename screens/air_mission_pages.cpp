// The air mission pages (see air_mission_pages.h).
#include "screens/air_mission_pages.h"

// Not built yet. No air transport is listed.
int16_t ChooseLandingZone(int16_t, uint8_t, int16_t, int16_t) {
    return 0;
}

// Not built yet. No spotter plane is listed.
int16_t ChooseObservationArea(int16_t, uint8_t, int16_t, int16_t) {
    return 0;
}
