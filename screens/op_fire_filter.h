// The opportunity-fire filters, one per unit slot inside gExtraBlock.
#pragma once

// Resets the filter of all 1000 unit slots to its default.
void ResetAllOpFireFilters();
