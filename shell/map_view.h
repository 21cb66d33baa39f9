// The map view: so far only the full-redraw request that the map reset and the editors raise.
#pragma once

#include <cstdint>

// Raised by RequestFullRedraw; the overview map lowers it.
extern uint8_t gFullRedraw;

void RequestFullRedraw();
