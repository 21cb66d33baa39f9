// The mission shell (see bombardment.h).
#include "combat/bombardment.h"

#include "combat/artillery_classes.h"
#include "gamedata/game_state.h"

uint8_t gBombardmentShot = 0;
ImpactRec gImpactQueue[IMPACT_QUEUE_SIZE];
int16_t gImpactQueueCount = 0;

// Not built yet. The shell falls without effect.
void ResolveBombardmentMission(int16_t, int16_t, int16_t, int16_t) {}

// Not built yet. The volley count by class and rate of fire, held at 20 for a foreign rate.
int16_t GetBombardVolleys(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    UnitRec& u = gUnit[unit];
    int r = u.rateOfFire;
    if (u.unitClass == LIGHT_AIRCRAFT_CLASS && r == 0) u.rateOfFire = 9, r = 9;
    if (IsMortarFirerClass(u.unitClass) && !IsSalvoRocketClass(u.unitClass) && r >= 5) r += 1;
    if (u.unitClass == 210) r = 1;
    if (u.unitClass == 211) r = r + 1 < 2 ? 1 : (r + 1) / 2 > 3 ? 3 : (r + 1) / 2;
    return static_cast<int16_t>(r > 20 ? 20 : r);
}

// Not built yet. Scans the side's ten target points.
bool IsPreRegisteredTarget(int side, int16_t x, int16_t y) {
    if (side < 0 || side > 1) return false;
    for (const TargetPointRec& p : gPri[side])
        if (p.used == 1 && p.x == x && p.y == y) return true;
    return false;
}
