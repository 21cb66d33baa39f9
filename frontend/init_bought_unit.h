// Turns a free unit record into a bought unit of an order-of-battle type of the side's nation.
#pragma once

#include <cstdint>

// Returns the side's unit count afterwards.
int16_t InitBoughtUnit(int16_t unit, int16_t unitType, int16_t side, uint8_t withLeader);
