// The "GET NEW HQ" screen of the deployment: attaches a unit to another formation by a click on
// one of that formation's units.
#pragma once

#include <cstdint>

// Runs until a unit is assigned, "Quit" or Esc. Support units, HQ units and core units asked to
// join a non-core formation are refused with a message.
void RunAssignHqScreen(int16_t unit);
// The assignment without the screen: true when the unit joined the picked unit's formation.
bool AssignUnitToFormationOf(int16_t unit, int16_t picked);
