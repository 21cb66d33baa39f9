// Air landings at the end of a side's turn: gliders and transports set down their loads, and the
// landings are resolved.
#pragma once

void LaunchAirLandings(int side);
void ResolveLandings(int side);
