// Area fire of a slot at a hex (mine-lets, bomblets, cluster bombardment). (see fire_at_hex.h)
#include "combat/fire_at_hex.h"

// Not built yet. Nothing falls on the hex.
void FireAtHex(int16_t, int16_t, int16_t, int16_t) {}
