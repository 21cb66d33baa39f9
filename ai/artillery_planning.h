// The computer's fire plans for its artillery and aircraft, made without knowing where the enemy
// will be: smoke and bombardment in the early turns of an assault, a battle-start barrage around
// the enemy's centre or along its depth, and battle-start air missions towards the enemy's side.
// The computer's battle start (PlanAiBattleStart) and its turn call them; they only set missions.
#pragma once

#include <cstdint>

// One artillery unit's smoke or bombardment order for this turn.
void PlanArtilleryUnitFire(int16_t unit);
// Battle start: bombardment missions for every artillery unit of a computer side.
void AssignSideBombard(int side);
// Battle start: missions for every aircraft of a computer side.
void AssignSideAirMissions(int side);
