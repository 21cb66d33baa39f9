// Experience points earned in battle and their use between the battles of a campaign. The fire
// code credits kills (ApplyUnitCasualties) and taking part in fire; the campaign drivers turn the
// accounts into experience, rally and command ratings and promote the formation leaders.
#pragma once

#include <cstdint>

constexpr uint16_t MAX_LEADER_KILLS = 50000;

// A unit that took part in fire: 1, 2 or 5 points by its experience (the light award 0, 1, 2).
void AddUnitStress(int16_t unit);
void AddUnitStressLight(int16_t unit);
// Sets (not adds to) the leader's four accounts from rolls below points, in the arm of the unit.
void RollLeaderExperience(int16_t leader, uint8_t points, int16_t unit);
// The kill points of a victim for a shooter: the victim type's cost (at most 10) by a factor of
// the shooter's experience (20, 10, 6, 3).
int16_t KillExperiencePoints(int16_t unit, int16_t victim);
// The between-battles progression of side 0's core force and of all leaders; counts side 0's
// result.
void UpdateUnitsBetweenBattles();
// The progression of one side's core force, its leaders and formation leaders (a PBEM campaign
// calls it for each side): the same steps without the veteran floor and the result count.
void CarryOverExperience(int16_t side);
