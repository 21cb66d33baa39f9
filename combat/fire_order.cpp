// The fire order (see fire_order.h).
#include "combat/fire_order.h"

uint8_t gFireDone = 0;
int16_t gCurrentFirer = -1;
uint8_t gFirerPanicStop = 0;
uint8_t gAreaFireOrder = 0;
uint8_t gLaunchReaction = 0;
uint8_t gChosenWeaponSlot = 0;
uint8_t gSlotRoundSpent = 0;

// Not built yet. Nothing fires.
int16_t FireUnitAtTarget(int16_t, int) {
    gFireDone = 0;
    return FIRE_RESULT_NONE;
}
