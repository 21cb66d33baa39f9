// A vehicle's smoke dischargers: one use lays smoke 75 on the three hexes ahead of its turret (or
// hull). The turn-to-face reaction and the orders screen's "d" call it.
#pragma once

#include <cstdint>

constexpr int16_t DISCHARGER_SMOKE = 75;

void FireSmokeDischargers(int16_t unit);
