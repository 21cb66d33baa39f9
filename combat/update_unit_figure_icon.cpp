// Picks the map picture of a foot unit by the men it has left. (see update_unit_figure_icon.h).
#include "combat/update_unit_figure_icon.h"

// Not built yet. The picture stays as it is.
void UpdateUnitFigureIcon(int16_t) {}
