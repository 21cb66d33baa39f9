// The unit status line in the message bar of the map screens: an enemy in view by name and state,
// an own unit with its formation, contact, load, target, shots per slot, fire range and moves.
// The orders, deployment, target, fire-range, op-fire and load screens redraw it after every order.
#pragma once

#include <cstdint>

// With present set the line is put on the screen at once. A hidden enemy or a negative index
// shows nothing. Drops a target that is gone or out of sight.
void DrawUnitStatusLine(int16_t unit, int present);
// Shots a slot may still fire this turn, as the status line shows them.
int16_t StatusShotsLeft(int16_t unit, int slot);
