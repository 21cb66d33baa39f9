// Screen state that the orders, deployment, HQ, op-fire filter and support-mission screens write
// while they run and the status line reads to describe the map and pick the mouse cursor.
#pragma once

#include <cstdint>

extern int16_t gActingUnit;         // unit whose orders or mission are being given; -1 none
extern uint8_t gActingUnitCanFire;  // the acting unit has shots left
extern uint8_t gHexTargeting;       // a screen is picking a target hex
extern uint8_t gTargetRangeCheck;   // with gHexTargeting: only hexes the acting unit reaches count
extern uint8_t gMissionTargeting;   // the support-mission screen runs: fire ranges, not sight
extern uint8_t gMapInfoLine;        // 1 while a map screen wants the unit or hex under the mouse
extern uint8_t gFormationOrderMode; // orders apply to the current unit's whole formation

// Every value above at its start, as a new battle or a loaded game starts: no acting unit, no
// target being picked, orders for one unit.
void ResetMapScreenState();
