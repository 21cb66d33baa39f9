// A target's defences against a missile in flight: a close-in weapon system or active protection
// (UnitRec.ew 1, 2: close-in shots left; 3, 4: active protection, two or one engagement), the
// SAM's own limits, defensive ECM against a SAM, and the evasive manoeuvre of a target that can
// move. The hard-target shot applies them to its hit chance.
#pragma once

#include <cstdint>

// The hit chance h of a shot of weapon class weaponClass from firer at target after the defences,
// at range hexes; tells each defence that acts.
int ApplyMissileDefences(int16_t firer, int16_t target, uint8_t weaponClass, int range, int h);
// The unit turns its turret toward the threat and fires its smoke (active protection). Returns
// the unit.
int16_t FaceThreatAndFireSmoke(int16_t unit, int16_t threat);
// The unit turns its turret toward the threat and shows its close-in weapon system firing.
void TurnTurretAndShowLaunch(int16_t unit, int16_t threat);
