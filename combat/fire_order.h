// The fire order: a unit fires every weapon slot at the target stored in its record.
#pragma once

#include <cstdint>

extern uint8_t gFireDone; // the current fire order has fired at least once

// Fires the unit at UnitRec.target with that many shots per slot (-1: what each slot has left);
// returns the order's result code.
int16_t FireUnitAtTarget(int16_t unit, int shots);
