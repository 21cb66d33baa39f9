// Close assault: infantry attacks an adjacent (or co-located) armoured vehicle with charges,
// grenades and short-range anti-tank weapons. The fire order hands such attacks over; the
// computer and reaction fire call it directly. A failed assault may cost the attacker a man, make
// it flee, surrender or disperse.
#pragma once

#include <cstdint>

// fromFireOrder 1 when the fire order called it (the assault then never falls back on firing).
void ResolveCloseAssault(int16_t attacker, int16_t defender, int16_t fromFireOrder);
void ResolveFailedAssault(int16_t unit, int16_t mode, int16_t enemy);
// True when the unit dispersed or surrendered (it is then destroyed).
bool CheckSurrenderOrDisperse(int16_t unit, int16_t enemy, uint8_t checkSurrender);
extern uint8_t gFreeAmmo; // set-up switch: an assault spends no round
