// Spotting: the observer's spotting value against the target's concealment, the heights of
// helicopters over the map, and the flags that keep a spotting pass from running inside another.
// The spotting update, the target list and the computer opponent ask these.
#pragma once

#include <cstdint>

extern uint8_t gSpottingBusy; // 1 while UpdateUnitSpotting runs: a nested update returns at once
extern uint8_t gDeploymentActive; // 1 while the deployment screen runs: nobody's sight changes

// The observer's spotting value against the target: experience, the side's spotting percentage,
// movement, smoke, facing and night sight; 0 when it cannot spot at all. Raises the observer's
// movedLastTurn to its hexes moved this turn.
int32_t GetSpottingValue(int16_t observer, int16_t target);
// The spotting value the observer needs to see the target: size, cover, activity, distance and
// movement; 0 for a target already in view, 999 for a demolition charge. Raises the target's
// movedLastTurn to its hexes moved this turn.
int32_t GetConcealmentThreshold(int16_t observer, int16_t target);
// True when the observer sees the target unit: the value test and a clear line within its vision.
bool UnitSeesUnit(int16_t observer, int16_t target);
// Sets a helicopter's map-object height from its altitude; with takeOff a landed one takes off
// (paying half its speed), except before the first turn and in the scenario editor.
void UpdateHelicopterHeight(int16_t unit, uint8_t takeOff);
