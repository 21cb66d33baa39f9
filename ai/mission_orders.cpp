// The computer's mission orders (see mission_orders.h).
#include "ai/mission_orders.h"

#include "ai/mission_approach.h"
#include "combat/artillery_delay.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

int16_t gAiRowMin[2] = {0, 0};
int16_t gAiRowMax[2] = {0, 0};

static bool IdleBattery(int16_t i, int side) {
    const UnitRec& u = gUnit[i];
    return u.inUse && u.side == side && u.offBoard && u.status <= UNIT_STATUS_PINNED &&
           u.reinfTurn == 0 && u.target != TARGET_BOMBARD && u.target != TARGET_SMOKE &&
           u.target != TARGET_CLUSTER_BOMBARD && u.moveClass != MOVE_AIR;
}

static bool Reaches(int16_t i, int16_t x, int16_t y) {
    const UnitRec& u = gUnit[i];
    const int16_t w = u.weapon[0];
    if (w < 0 || w >= WEAPON_CACHE_SIZE) return false;
    return u.offMap || gWeaponCache[w].range >= HexDistance(gLoc[i].x, gLoc[i].y, x, y);
}

static void OrderMission(int16_t i, int16_t caller, int16_t target, int16_t x, int16_t y) {
    UnitRec& u = gUnit[i];
    u.target = target;
    u.missionX = static_cast<uint8_t>(x);
    u.missionY = static_cast<uint8_t>(y);
    u.missionCaller = caller;
    u.rangingShots = 0;
    ChooseMissionApproachDirection(i);
    u.missionDelay = static_cast<uint8_t>(GetArtilleryResponseDelay(i, caller, 0));
}

static void StoreCallerHex(int16_t caller, int16_t x, int16_t y) {
    gUnit[caller].missionX = static_cast<uint8_t>(x);
    gUnit[caller].missionY = static_cast<uint8_t>(y);
}

// Not built yet. Up to three idle batteries that reach the hex and hold HE rounds join, in index
// order, each with even odds; the computer opponent's own choice is missing.
void AssignBombardHex(int16_t caller, int16_t x, int16_t y) {
    if (caller < 0 || caller >= MAX_UNITS) return;
    const int16_t most = static_cast<int16_t>(gMaxX * 0.98);
    x = x < 2 ? 2 : (x > most ? most : x);
    y = y < 2 ? 2 : (y > gMaxY - 2 ? static_cast<int16_t>(gMaxY - 2) : y);
    StoreCallerHex(caller, x, y);
    const int side = gUnit[caller].side;
    int left = RandomOneToN(3);
    for (int16_t i = 0; i < gUnitCount && left > 0; ++i) {
        if (!IdleBattery(i, side) || !Reaches(i, x, y) || gUnit[i].ammo[0][AMMO_HE] == 0) continue;
        if (RandomBelow(2) == 0) continue;
        OrderMission(i, caller, TARGET_BOMBARD, x, y);
        --left;
    }
}

// Not built yet. Every idle battery with smoke rounds that reaches the hex joins.
void AssignSmokeMission(int16_t caller, int16_t x, int16_t y) {
    if (caller < 0 || caller >= MAX_UNITS) return;
    StoreCallerHex(caller, x, y);
    const int side = gUnit[caller].side;
    for (int16_t i = 0; i < gUnitCount; ++i)
        if (IdleBattery(i, side) && gUnit[i].smokeAmmo > 0 && Reaches(i, x, y))
            OrderMission(i, caller, TARGET_SMOKE, x, y);
}

// Not built yet. Plans nothing.
void PlanAiSmoke(int16_t) {}

// Not built yet. Plans nothing.
void PlanAiArtilleryTargets(int16_t) {}
