// A crew climbs back into its abandoned vehicle: the vehicle takes the crew's men, state and
// leader, and the crew record is freed. The end of turn (reach 0: same hex only), the deployment
// screen and the end of a campaign battle (reach 999) call it.
#pragma once

#include <cstdint>

// A negative vehicle (crew) means the first one within reach of the other. The vehicle's index,
// -1 when nothing happened.
int16_t RecrewVehicle(int16_t vehicle, int16_t crew, int16_t reach);

// The end of a campaign battle (turn 99): every core crew goes back into its vehicle wherever
// they stand, destroyed core units are left Destroyed, and every unit not of the core force is
// freed.
void SweepUnitsEndOfBattle();
