// The indirect-fire flag (see indirect_fire.h). Area fire and the bombardment shell raise it.
#include "combat/indirect_fire.h"

uint8_t gIndirectFire = 0;
