// Point costs of units by their quality.
#include "frontend/unit_cost.h"

#include <algorithm>

// Not built yet. The cost unscaled, at least 1.
int16_t ScaleCostByYear(int, int, int cost) {
    return static_cast<int16_t>(std::clamp(cost, 1, 32767));
}
