// Hit chance of direct fire (see hit_chance.h).
#include "combat/hit_chance.h"

#include "gamedata/map_access.h"

bool HasCoverFromFirer(int16_t target, int16_t firer) {
    if (target < 0 || target >= MAX_UNITS || firer < 0 || firer >= MAX_UNITS) return false;
    const UnitRec& t = gUnit[target];
    if (t.dugIn) return true;
    if (t.hexesMoved != 0 || t.airborne) return false;
    const HexRec hex = *HexAt(gLoc[target].x, gLoc[target].y);
    if (hex.flags & (HEX_STONE_BUILDING | HEX_ROUGH)) return true;
    const int16_t firerHeight = HexAt(gLoc[firer].x, gLoc[firer].y)->height;
    return hex.height > firerHeight + 1;
}
