// The computer's mission orders: a hex given to the side's artillery to bombard or to smoke, with
// the caller as the observer, and the choice of that hex from what a spotter sees. The
// battle-start planners, the computer's turn and its movers call them; they only write mission
// fields that the bombardment phase and the air missions carry out.
#pragma once

#include <cstdint>

// Class sets of the fire planner.
bool IsMortarClass(int16_t unit);          // 5, 38, 133, 152, 200, 201, 202
bool IsGunClass(int16_t unit);             // 9, 21, 130, 137, 139, 154, 184
bool IsOffMapArtilleryClass(int16_t unit); // 10, 151, 155, 156
// A slot with an anti-radiation weapon that still holds HE rounds.
bool HasLoadedArmWeapon(int16_t unit);
// A slot with a guided missile: ATGM, top-attack or dual-charge ATGM.
bool HasGuidedMissileWeapon(int16_t unit);
// A slot with a minelet weapon.
bool HasMineletWeapon(int16_t unit);
// Bomb and rocket rounds for an air mission: minelets and cluster rounds twice, weapons of reach
// below 2 once.
int CountGroundAttackOrdnance(int16_t unit);
// Units of guns, infantry, support, soft and off-map categories near centre: friends of side
// unit a (mode 1, routed or better) or its enemies (mode 0, ready or pinned); 3 within 1 hex, 2
// within 3, 1 within 6.
uint16_t WeighUnitsNearUnit(int16_t a, int16_t centre, int mode);

// The spotter may have one unit of its side smoke a hex three quarters of the way towards the
// most threatening enemy it sees at 10 hexes or more.
void PlanAiSmoke(int16_t spotter);
// Stores the hex as the caller's mission hex and gives the first eligible smoke firer of its side
// a smoke mission there.
void AssignSmokeMission(int16_t caller, int16_t x, int16_t y);
// The spotter chooses the enemy unit worth most as an artillery target, or a harassing-fire hex,
// and has it bombarded.
void PlanAiArtilleryTargets(int16_t spotter);
// Keeps the hex on the map, stores it as the caller's mission hex and gives one, a few or all
// eligible firers of its side a bombardment there.
void AssignBombardHex(int16_t caller, int16_t x, int16_t y);
// The formation mates of an artillery unit that fire spread bombard the hexes around its mission
// hex, one step in the direction of their slot.
void AssignArtilleryToBombard(int16_t unit);
