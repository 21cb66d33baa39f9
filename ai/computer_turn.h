// The computer's turn, shared between its driver and its movers: the tests of a computer side and
// of a unit the computer commands, the release of held formations and the screen refresh.
#pragma once

#include <cstdint>

// The side is played by the computer (gControlMode equals it, or both sides are).
bool IsComputerControlledSide(int side);
// The unit's formation is one the computer commands this turn (gFormCon).
bool InComputerFormation(int16_t unit);
// Fixed-wing and transport aircraft, which take no part in the turn's fire passes.
bool IsComputerAircraftClass(int unitClass);
// Every tenth unit the mission screen is shown and the frame presented.
void RefreshComputerTurnView(int index, int side, int mission);
// The base release chance of held formations from the victory hexes the side does not own.
int ComputeReleaseChance(int side);
// The reaction turns a side's free formations get on turn 1 by its mission.
void SetUpReactionTurns(int side);
// The release rolls of every unit of the side with the base chance.
void RunReleaseLoop(int side, int chance);
// The contact rule of the main passes: the unit's class and state show it is in contact (N the
// nearest enemy's distance, D its target's, V the enemies it sees). Class 175 rolls for it.
bool InContact(int16_t unit, int N, int D, int V);
// The hold rules of the main passes (pass number, N the nearest enemy's distance, V the enemies
// the unit sees): true when the unit keeps still in this pass.
bool MainPassHolds(int16_t unit, int pass, int N, int V);
// The direct-fire score of the unit's best seen target, which becomes its target (-1 none).
int16_t ChooseDirectFireTarget(int16_t unit, int pass);
