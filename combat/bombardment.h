// The shell of a bombardment mission that every indirect fire order uses: where each shell lands,
// how it is shown and what it does. The bombardment phase (bombardment_phase.h) fires the missions.
#pragma once

#include <cstdint>

extern uint8_t gBombardmentShot; // 1 while a bombardment shell is resolved

// One shell of the unit's slot at the mission hex.
void ResolveBombardmentMission(int16_t unit, int16_t slot, int16_t x, int16_t y);

// Volleys the unit fires in one bombardment phase.
int16_t GetBombardVolleys(int16_t unit);
// True when one of the side's target points is used and lies at (x, y).
bool IsPreRegisteredTarget(int side, int16_t x, int16_t y);

// Impacts held back while a fast artillery phase fires, played together after each mission.
constexpr int IMPACT_QUEUE_SIZE = 50;
struct ImpactRec {
    int16_t x, y, picture;
    uint8_t count, spread;
};
extern ImpactRec gImpactQueue[IMPACT_QUEUE_SIZE];
extern int16_t gImpactQueueCount; // entries to play; rises only while below 49
