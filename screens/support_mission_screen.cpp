// The support-mission screen (see support_mission_screen.h).
#include "screens/support_mission_screen.h"

// Not built yet. Left at once, as by EXIT.
int16_t RunSupportMissionScreen(int16_t, int) {
    return SUPPORT_MISSION_LEFT;
}
