// The random map generator (see map_generator.h).
#include "maps/map_generator.h"

#include "maps/map_reset.h"

// Not built yet. The map is the reset map of plain ground.
void GenerateRandomMap(int, int, int, int, int, int, int, int) {
    ResetWholeMap();
}
