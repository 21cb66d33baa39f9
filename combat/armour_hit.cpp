// Armour hits (see armour_hit.h).
#include "combat/armour_hit.h"

void EmptyArmourHook() {}
