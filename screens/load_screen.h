// The load screen of the deployment and orders screens: puts the current unit into a transport,
// a transport's passengers out of it, or a whole platoon into its own transports.
#pragma once

#include <cstdint>

// Runs the screen for the unit; the unit the calling screen makes current afterwards (the unit
// itself, the carrier it boarded, or a passenger put down).
int16_t RunLoadScreen(int16_t unit);
