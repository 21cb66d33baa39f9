// A demolition charge goes off on its hex. (see detonate_explosives.h).
#include "combat/detonate_explosives.h"

// Not built yet. The charge is spent without effect: it leaves the map.
#include "shell/object_location.h"

void DetonateExplosives(int16_t unit) {
    RemoveObjectFromMap(unit);
}
