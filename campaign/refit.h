// The refit and repair of a campaign's core force between battles: every core unit is restored
// from its unit type (ammunition, smoke, fire control, radio, counters and links) for nothing,
// and damaged units are repaired for rebuild points. The campaign drivers refit side 0's force;
// the rebuild screen repairs and refits the force of the side it shows.
#pragma once

#include <cstdint>

// RefitUnitFromType on every in-use core unit of side 0, which is then no longer dug in.
void RefitPlayerUnits();
// Restores one unit from its type entry; men, damage, speeds, armour, experience, morale and
// its place stay. A unit withdrawn off the map for repair is a map unit again.
void RefitUnitFromType(int16_t unit);
// The repair cost of a unit as the rebuild list shows it (one point above the charge at most).
int FixCostShown(int16_t unit);
// Repairs the unit when gMoney pays for it: damage, men, speeds and armour from its type, its
// crew back aboard, a unit without men rebuilt from its type. The points charged (0 when not
// paid for).
int FixUnit(int16_t unit);
// FixUnit on every in-use unit of the side in index order, core or not, damaged or not.
void FixAllUnits(int side);
