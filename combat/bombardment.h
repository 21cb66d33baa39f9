// The shell of a bombardment mission that every indirect fire order uses: where a shell lands
// (scatter by the quality of the observation), how it is shown, and what it does to the units and
// the ground of its hex. The fire order calls it for a pseudo target, area fire through
// FireAtHex; the bombardment phase of each turn end (programmed barrages, fire missions and air
// strikes) asks for the volleys and plays the queued impacts.
#pragma once

#include <cstdint>

extern uint8_t gBombardmentShot;             // 1 while a bombardment shell is resolved
extern int16_t gLastBombardX, gLastBombardY; // hex of the last impact; -1 at a game's start

// Impacts held back while a fast artillery phase runs, played together after the mission.
struct ImpactRec {
    int16_t x, y;
    int16_t picture;
    uint8_t count;
    uint8_t spread;
};
constexpr int IMPACT_QUEUE_SIZE = 50;
extern ImpactRec gImpactQueue[IMPACT_QUEUE_SIZE];
extern int16_t gImpactQueueCount; // entries to play; from the 50th impact on each overwrites 49
// No last impact and an empty queue, as a new battle or a loaded game starts.
void ResetBombardmentStatics();

// One shell of the unit's slot at the mission hex.
void ResolveBombardmentMission(int16_t unit, int16_t slot, int16_t x, int16_t y);
// The effect of one shell on every unit standing at (x, y). blind is 1 when an area-fire order is
// fired at a hex the firer cannot see; slot is not used.
void ApplyBombardmentToHex(int16_t firer, int16_t slot, int16_t x, int16_t y, int16_t kill,
                           int16_t weapon, int16_t warhead, int16_t weaponClass, uint8_t blind,
                           int16_t firerClass, int16_t kind);
// True when one of the side's ten target points is used and lies at (x, y).
bool IsPreRegisteredTarget(int16_t side, int16_t x, int16_t y);
// Volleys the unit fires per bombardment phase (a class-50 unit without a rate of fire gets 9).
int16_t GetBombardVolleys(int16_t unit);
// Writes an impact at gImpactQueueCount, which rises only while below 49.
void QueueImpact(int16_t x, int16_t y, int16_t picture, uint8_t count, uint8_t spread);
