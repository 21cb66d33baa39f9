// Hex utilities (see hex_utilities.h).
#include "battle/hex_utilities.h"

#include <cstdlib>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"

// Turns units and their turrets toward hexes, answers hex questions about direction, arc and
// water, and strips bridges from the map. FaceHex takes the hull and turret facing from
// GetHexDirection and the finer angles from the bearing. GetHexDirection first tries the six
// neighbours for an exact match, then falls back on the offsets: dx 3 and dy 3 compare 2.01 with 3
// and give a diagonal, dx 5 and dy 3 compare 3.35 with 3 and give plain east or west. Equal hexes
// give 3.
int16_t GetHexDirection(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    for (int16_t d = 0; d < 6; ++d) {
        int16_t nx, ny;
        StepHexInDirection(d, 1, x1, y1, &nx, &ny);
        if (nx == x2 && ny == y2) return d;
    }
    const int dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
    const bool east = x2 > x1;
    if (ExtendedFraction(0.67) * dx < dy) {
        if (y2 < y1) return east ? 5 : 4;
        if (y2 > y1) return east ? 1 : 2;
    }
    return east ? 0 : 3;
}

bool IsHexInFacingArc(int16_t unit, int16_t x, int16_t y) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    const UnitRec& u = gUnit[unit];
    // A turreted class without a turret sprite is judged by its hull angle. The limit of 45
    // degrees is inclusive.
    const bool turret = gUnitClassTurreted[u.unitClass] && gLoc[unit].turretSprite != -1;
    const int16_t facing = turret ? u.turretAngle : u.hullAngle;
    return AngleDifference(HexBearing(gLoc[unit].x, gLoc[unit].y, x, y), facing) <= 45;
}

void FaceHex(int16_t unit, int x, int y, const FacingRuleRec& rule) {
    UnitRec& u = gUnit[unit];
    MapObjectRec& loc = gLoc[unit];
    // This test comes before any write, so a fortification that stays keeps both its facings and
    // both its angles.
    if (u.unitClass == UNIT_CLASS_FORTIFICATIONS &&
        (rule.fortifications == FacingRuleRec::FORT_STAYS ||
         (rule.fortifications == FacingRuleRec::FORT_WITHOUT_TURRET_STAYS &&
          loc.turretSprite == -1)))
        return;
    const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y);
    const int16_t d = GetHexDirection(loc.x, loc.y, tx, ty);
    const bool sameHex = loc.x == tx && loc.y == ty;
    const int16_t a =
        rule.sameHexKeepsAngle && sameHex ? u.turretAngle : HexBearing(loc.x, loc.y, tx, ty);
    const uint8_t category = gUnitClassCategory[u.unitClass];
    const bool mobile = category == UNIT_CATEGORY_GUN || u.speed > 0;
    const bool infantry = category == UNIT_CATEGORY_INFANTRY;
    if (mobile || !rule.hullFacingIfMobile) loc.hullFacing = d;
    if (mobile || !rule.hullAngleIfMobile) u.hullAngle = a;
    if (!infantry || !rule.infantryKeepsTurretAngle) u.turretAngle = a;
    if (!infantry) loc.turretFacing = d;
}

bool IsWaterHex(int16_t x, int16_t y) {
    return (HexAt(x, y)->flags & HEX_WATER) != 0;
}

void RemoveAllBridges() {
    constexpr uint32_t bridges = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
    for (int x = 1; x < MapWidth(); ++x)
        for (int y = 1; y < MapHeight(); ++y) {
            const int i = HexIndex(x, y);
            HexRec& hex = gBlock[i];
            if (!(hex.flags & bridges)) continue;
            if (hex.flags & HEX_WATER) {
                // Plain assignment drops every other flag along with the bridge, leaving bare
                // water here and no flags at all on thick ice. A bridge over any other ground
                // keeps its tiles and flags.
                gRoad[i] = gPaved[i] = TILE_NONE;
                hex.flags = HEX_WATER;
            } else if (gTerId[i] == GROUND_THICK_ICE) {
                gRoad[i] = gPaved[i] = TILE_NONE;
                hex.flags = 0;
            }
        }
}
