// Area fire of a slot at a hex (mine-lets, bomblets, cluster bombardment).
#pragma once

#include <cstdint>

void FireAtHex(int16_t unit, int16_t slot, int16_t x, int16_t y);
