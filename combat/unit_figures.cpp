// Unit figure pictures (see unit_figures.h).
#include "combat/unit_figures.h"

// Not built yet. The unit keeps the picture it has.
void UpdateUnitFigureIcon(int16_t) {}
