// Retreat and rout at the end of a side's turn: shaken gun crews may abandon their guns, units on
// the outer ring leave the map, and every Retreating or Routed unit holds or falls back toward
// its formation's rally hex or its home edge. A step of end_of_turn.h; a single unit given falls
// back at once.
#pragma once

#include <cstdint>

extern uint8_t gRetreatPhase; // 1 while RetreatRoutedUnits runs (reaction fire reads it)
void ResetRetreatStatics();

constexpr uint8_t ROUT_MARK_GIVEN_UP = 223;

// unit -1: every unit of the side.
void RetreatRoutedUnits(int side, int16_t unit);
