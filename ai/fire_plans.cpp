// The computer's standing fire plans (see fire_plans.h).
#include "ai/fire_plans.h"

// Not built yet. Leaves every bombardment as it is.
void ShiftBombardTarget(int) {}
