// The computer's artillery and air planners (see artillery_planning.h).
#include "ai/artillery_planning.h"

// Not built yet. No battle-start bombardment.
void AssignSideBombard(int16_t) {}

// Not built yet. No air mission.
void AssignSideAirMissions(int16_t) {}

// Not built yet. No order.
void PlanArtilleryUnitFire(int16_t) {}
