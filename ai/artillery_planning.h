// The computer's artillery and air planners: battle-start bombardments and air missions of a
// computer side, and one artillery unit's smoke or bombardment order for the turn.
#pragma once

#include <cstdint>

void AssignSideBombard(int16_t side);
void AssignSideAirMissions(int16_t side);
void PlanArtilleryUnitFire(int16_t unit);
