// Command and control at the end of a side's turn: whether each formation is in contact with its
// higher headquarters and each unit with its own (near it, in sight, or by radio and a roll on its
// leader's rating), and which demolition charges can be set off by remote control. A step of
// end_of_turn.h; the orders and support screens read the result.
#pragma once

#include <cstdint>

constexpr uint8_t CHQ_OUT_OF_CONTACT = 0;
constexpr uint8_t CHQ_RADIO_CONTACT = 1;

// The command rating of the unit's headquarters' leader for the unit's category; 0 without one.
int HqCommandRating(int16_t hq, int16_t unit);
void ResolveCommandAndControl(int side);
