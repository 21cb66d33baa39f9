// The fire order: the one door through which a unit fires. The orders and target screens, the
// computer's turn, reaction fire, the bombardment phase, air strikes and close assault store the
// target in UnitRec.target (a unit, or a TARGET_* pseudo target with the mission hex) and call
// FireUnitAtTarget, which checks firer, target, ammunition and range, turns the firer and walks
// its four weapon slots.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h" // TARGET_* pseudo targets

// Result codes of FireUnitAtTarget (the order's internal code plus one; 0 stays 0).
// The results of the slot loop name the last slot that got past its gate; the four ranges
// from 51 up add the slot (0..3).
constexpr int16_t FIRE_RESULT_NONE = 0;
constexpr int16_t FIRE_RESULT_BOMBARDED = 2; // indirect fire at a pseudo target (never returned)
constexpr int16_t FIRE_RESULT_DIRECT = 3;
constexpr int16_t FIRE_RESULT_HARD = 4;
constexpr int16_t FIRE_RESULT_SMOKE = 5; // smoke at the mission hex (never returned)
constexpr int16_t FIRE_RESULT_OUT_OF_RANGE = 10;
constexpr int16_t FIRE_RESULT_TOO_CLOSE = 13;       // inside a guided weapon's least range
constexpr int16_t FIRE_RESULT_NOT_FACING = 14;      // a hull or aircraft weapon off the bearing
constexpr int16_t FIRE_RESULT_NO_TURRET = 15;       // a turretless firer off the bearing
constexpr int16_t FIRE_RESULT_AREA_OR_HELD = 16;    // area fire, or a small secondary held fire
constexpr int16_t FIRE_RESULT_NO_MEN = 51;          // + slot: the target has no men left
constexpr int16_t FIRE_RESULT_AIR_TOO_CLOSE = 61;   // + slot: an aircraft's long weapon at 0..1
constexpr int16_t FIRE_RESULT_NO_STANDOFF = 71;     // + slot: cannot join a stand-off attack
constexpr int16_t FIRE_RESULT_AIR_SHORT_REACH = 81; // + slot: an aircraft's weapon below 2
constexpr int16_t FIRE_RESULT_EXPLODED = 100;
constexpr int16_t FIRE_RESULT_NO_TARGET = 101;
constexpr int16_t FIRE_RESULT_BAD_FIRER = 102;
constexpr int16_t FIRE_RESULT_OWN_SIDE = 103;
constexpr int16_t FIRE_RESULT_OFF_MAP_HEX = 104;
constexpr int16_t FIRE_RESULT_NO_HE = 106;
constexpr int16_t FIRE_RESULT_ASSAULT = 107;
constexpr int16_t FIRE_RESULT_CANNOT_TURN = 109;
constexpr int16_t FIRE_RESULT_BAD_PSEUDO = 110;
constexpr int16_t FIRE_RESULT_UNSEEN = 111;
constexpr int16_t FIRE_RESULT_PANIC = 112;
constexpr int16_t FIRE_RESULT_FLAME_AT_AIR = 114;
constexpr int16_t FIRE_RESULT_SMOKE_SLOT = 117;
constexpr int16_t FIRE_RESULT_FIRER_BROKEN = 118;
constexpr int16_t FIRE_RESULT_NO_SHOTS = 155;
constexpr int16_t FIRE_RESULT_NOT_IN_USE = 157;
constexpr int16_t FIRE_RESULT_BEYOND_REACH = 161;
constexpr int16_t FIRE_RESULT_NO_AMMO = 178;
constexpr int16_t FIRE_RESULT_AIR_BEYOND_REACH = 194;
constexpr int16_t FIRE_RESULT_NOT_ARRIVED = 998;
constexpr int16_t FIRE_RESULT_AIR_NO_HE = 9091;
constexpr int16_t FIRE_RESULT_NO_BOAT_SLOT = 9092;
constexpr int16_t FIRE_RESULT_PSEUDO_TARGET = 9093;
constexpr int16_t FIRE_RESULT_CHARGE_ORDER = 11713;
constexpr int16_t FIRE_RESULT_NO_RADIO = 11714;
constexpr int16_t FIRE_RESULT_NO_CONTACT = 11715;

extern uint8_t gFireDone;         // 1 after an order in which some slot fired, else 0
extern int16_t gCurrentFirer;     // the firer during an order; -1 after some refusals
extern uint8_t gFirerPanicStop;   // set by a shot when the firer panics: the order stops
extern uint8_t gAreaFireOrder;    // 1 while the orders screen runs an area-fire order
extern uint8_t gLaunchReaction;   // 1 while enemies react to a missile launch
extern uint8_t gChosenWeaponSlot; // weapon slot picked by the player, 1..4; 0 all
// No area-fire order and no chosen weapon, as a new battle or a loaded game starts.
void ResetFireOrderStatics();
extern uint8_t gSlotRoundSpent; // the shot charged the slot its round this order

// shots >= 0 gives every slot that many shots; below 0 each slot its available shots.
// The fire's working flags back to their start (a new battle's set-up and every load call it
// through ResetBattleStatics): no order, shot, burst or flight of the last battle is in progress,
// and a hit chance asked before the first shot is asked of HE rounds.
void ResetCombatStatics();
int16_t FireUnitAtTarget(int16_t unit, int shots);
