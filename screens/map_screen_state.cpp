// Map screen state shared with the status line; every screen that sets a flag clears it again.
#include "screens/map_screen_state.h"

int16_t gActingUnit = -1;
uint8_t gActingUnitCanFire = 0;
uint8_t gHexTargeting = 0;
uint8_t gTargetRangeCheck = 0;
uint8_t gMissionTargeting = 0;
uint8_t gMapInfoLine = 0;
uint8_t gFormationOrderMode = 0;

void ResetMapScreenState() {
    gActingUnit = -1;
    gActingUnitCanFire = 0;
    gHexTargeting = 0;
    gTargetRangeCheck = 0;
    gMissionTargeting = 0;
    gMapInfoLine = 0;
    gFormationOrderMode = 0;
}
