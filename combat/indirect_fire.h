// Set by the fire code while it resolves indirect fire, whose shells leave the ground unmarked.
#pragma once

#include <cstdint>

extern uint8_t gIndirectFire;
