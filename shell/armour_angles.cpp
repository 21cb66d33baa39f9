// The angle routines of the armour rules (see armour_angles.h). Bearings come from the hex
// geometry; the draws of TargetHitAspect are made in a fixed order that the ammunition choice
// relies on.
#include "shell/armour_angles.h"

#include <cmath>
#include <cstdlib>

#include "combat/armour_hit.h"
#include "combat/hit_chance.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

static bool IsUnitIndex(int16_t unit) {
    return unit >= 0 && unit < MAX_UNITS;
}

static int16_t UnitHexHeight(int16_t unit) {
    const MapObjectRec& object = gLoc[unit];
    return HexAt(object.x, object.y)->height;
}

static int16_t FacingOfPart(const UnitRec& unit, int16_t part) {
    return part == HIT_PART_TURRET ? unit.turretAngle : unit.hullAngle;
}

int16_t SlopedArmourThickness(int16_t thickness, int16_t slopeDegrees) {
    const float a = thickness;
    const float t = std::tan(std::abs(slopeDegrees) * 3.14159f / 180.0f);
    const float c = t * a;
    const double r = std::sqrt(static_cast<double>(a) * a + static_cast<double>(c) * c) + 0.5;
    // A slope near 90 degrees makes the plate endless; keep the result in its 16 bits.
    if (!(r < 32767.0)) return 32767;
    return static_cast<int16_t>(r);
}

int16_t AngleOffFacing(int16_t unit, int16_t other, int16_t quarterTurns, int16_t part) {
    if (!IsUnitIndex(unit) || !IsUnitIndex(other)) return 0;
    if (part > HIT_PART_TURRET)
        return gUnit[other].unitClass == UNIT_CLASS_FIGHTER_BOMBER ? 30 : 70;
    const int16_t facing =
        NormalizeBearing(static_cast<int16_t>(FacingOfPart(gUnit[unit], part) + quarterTurns * 90));
    const MapObjectRec& from = gLoc[unit];
    const MapObjectRec& to = gLoc[other];
    return AngleDifference(facing, HexBearing(from.x, from.y, to.x, to.y));
}

int16_t TargetHitAspect(int16_t target, int16_t firer, int16_t* part, uint8_t offBoardBonus) {
    if (!IsUnitIndex(target) || !IsUnitIndex(firer)) {
        if (part) *part = HIT_PART_TOP;
        return HIT_ASPECT_TOP;
    }
    int32_t a = RandomOneToN(90);
    int32_t b = RandomBelow(100);
    if (UnitHexHeight(target) + 9 < UnitHexHeight(firer)) b += 10;
    if (offBoardBonus && gUnit[firer].offBoard) b += 30;
    int16_t struck = b < 70 ? HIT_PART_HULL : b < 100 ? HIT_PART_TURRET : HIT_PART_TOP;
    if (struck == HIT_PART_HULL && HasCoverFromFirer(target, firer)) struck = HIT_PART_TURRET;
    if (part) *part = struck;
    // A fighter-bomber strikes the top more often.
    if (gUnit[firer].unitClass == UNIT_CLASS_FIGHTER_BOMBER && RandomBelow(100) < 67) {
        struck = HIT_PART_TOP;
    }
    if (struck == HIT_PART_TOP) return HIT_ASPECT_TOP;

    const MapObjectRec& at = gLoc[target];
    const MapObjectRec& from = gLoc[firer];
    const int16_t bearing = HexBearing(at.x, at.y, from.x, from.y);
    const int16_t facing = FacingOfPart(gUnit[target], struck);
    for (int16_t i = 0; i < 4; ++i) {
        const int16_t u =
            AngleDifference(NormalizeBearing(static_cast<int16_t>(facing + 90 * i)), bearing);
        if (u < 90) {
            if (a >= u) return i;
            a += 99; // the next sector within 90 degrees is certain
        }
    }
    EmptyArmourHook();
    return HIT_ASPECT_TOP;
}
