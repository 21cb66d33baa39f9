// A vehicle's or gun's crew leaves it as a unit of its own. (see bail_out_crew.h).
#include "battle/bail_out_crew.h"

// Not built yet. No crew bails out (-1).
int16_t BailOutCrew(int16_t, int16_t, int16_t) {
    return -1;
}
