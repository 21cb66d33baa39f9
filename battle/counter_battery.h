// Counter-battery fire at the end of a side's turn: its off-map batteries may find enemy off-map
// batteries that fired (the more shots, the likelier) and shell them. A step of end_of_turn.h.
#pragma once

#include <cstdint>

constexpr int COUNTER_BATTERY_PERIODS = 8;

// The skill multiplier of a nation (0..99) in a date period (0..7); 0 outside the table.
int16_t CounterBatteryFactor(int nation, int period);
// The date period of a year counted from 1900.
int CounterBatteryPeriod(int year);
void ResolveCounterBattery(int side);
