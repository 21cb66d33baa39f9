// The opportunity-fire filters.
#include "screens/op_fire_filter.h"

// Not built yet. The filters stay as they are (zero after the start-up's clear).
void ResetAllOpFireFilters() {}
