// A demolition charge goes off on its hex (see detonate_explosives.h).
#include "combat/detonate_explosives.h"

#include "shell/object_location.h"

// Not built yet. The charge goes off without harming anything: it leaves the map.
bool DetonateExplosives(int16_t unit) {
    RemoveObjectFromMap(unit);
    return true;
}
