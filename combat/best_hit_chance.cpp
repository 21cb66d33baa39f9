// The best hit chance (see best_hit_chance.h).
#include "combat/best_hit_chance.h"

uint8_t gStandoffAttack = 0;

// Not built yet. No weapon can fire: chance 0.
int16_t GetBestHitChance(int16_t, int16_t) {
    return 0;
}
