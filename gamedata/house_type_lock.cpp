// The map painter's house-type lock.
#include "gamedata/house_type_lock.h"

int16_t gLastHouseType = -1;
int16_t gLockedHouseType = -1;

void LockHouseType() {
    if (gLastHouseType != -1) gLockedHouseType = gLastHouseType;
}
