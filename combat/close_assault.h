// Close assault: infantry storming an adjacent vehicle or position.
#pragma once

#include <cstdint>

void ResolveCloseAssault(int16_t attacker, int16_t defender, int16_t mode);
