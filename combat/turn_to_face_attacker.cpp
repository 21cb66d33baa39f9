// A hit vehicle turns to face its attacker (see turn_to_face_attacker.h).
#include "combat/turn_to_face_attacker.h"

#include <algorithm>

#include "battle/movement.h"
#include "combat/combat_classes.h"
#include "combat/fire_order.h"
#include "combat/smoke_dischargers.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Decides whether a hit vehicle reacts to its attacker, turns it, and may then fire its smoke
// dischargers. TurnToFaceAttacker filters by status, class and landing state, rolls against
// NoReactionChance and then against experience, and only a unit that passes both is turned. Smoke
// comes last, so a unit that fails to turn never fires it. The experience roll and the turning
// itself are shared with the reaction to a hidden firer.
constexpr int16_t FACING_ANGLE_OFFSET = 17;

bool PassFacingExperienceRoll(int16_t unit, int d) {
    const int exp = gUnit[unit].experience;
    // Experience 100 at distance 10 needs a draw on 125 to come in under 50. Distance widens the
    // draw, so far attackers are harder to react to, and experience above 119 adds nothing.
    const int E = exp > 119 ? 60 : exp / 2;
    return RandomOneToN(static_cast<int16_t>(std::min(d / 2 + 120, 30000))) < E;
}

void TurnUnitToward(int16_t unit, int16_t x, int16_t y, bool turnHull) {
    UnitRec& u = gUnit[unit];
    MapObjectRec& o = gLoc[unit];
    const int16_t dir = HexDirectionTo(nullptr, o.x, o.y, x, y);
    const int16_t angle =
        NormalizeBearing(static_cast<int16_t>(HexBearing(o.x, o.y, x, y) + FACING_ANGLE_OFFSET));
    if (u.speed != 0 && turnHull) {
        o.hullFacing = dir;
        u.hullAngle = angle;
    }
    o.turretFacing = dir;
    u.turretAngle = angle;
}

static bool UnitInTable(int16_t u) {
    return u >= 0 && u < gUnitCount && u < MAX_UNITS;
}

// The chance in 100 that a hit vehicle does not react: more when it moved without a turret or
// without a stabiliser, more when damaged; 5..90.
static int NoReactionChance(const UnitRec& u, bool turreted) {
    // A turretless unit that moved 3 hexes with stabiliser 0 and damage 1 gets m 5, w 5 and
    // multiplier 7, so 35. With a turret the same unit gets 3 times 4, so 12. One that stood still
    // gets 0, raised to 5.
    int m = u.hexesMoved;
    if (!turreted && m > 0) m += 2;
    const int w = (turreted ? 2 : 4) + u.damage;
    const int multiplier = u.stabiliser < u.hexesMoved ? m + 1 + (turreted ? 0 : 1) : m;
    return std::clamp(w * multiplier, 5, 90);
}

static bool DischargerReason(const UnitRec& u, bool firerHidden) {
    // One reason is enough, and later draws are made only when the earlier ones fail. An undamaged
    // unit cannot pass this first one.
    if (RandomOneToN(3) < u.damage) return true;
    if (RandomOneToN(5) > u.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP]) return true;
    if (u.status == UNIT_STATUS_PINNED && RandomOneToN(10) > 4) return true;
    return firerHidden && RandomOneToN(3) >= 2;
}

void TurnToFaceAttacker(int16_t t, int16_t a) {
    if (!UnitInTable(t) || !UnitInTable(a)) return;
    UnitRec& u = gUnit[t];
    if (u.status > UNIT_STATUS_RETREATING) return;
    if (InClassSet(gUnit[a].unitClass, {44, 223, 253, 62, 215})) return;
    const uint8_t cat = gUnitClassCategory[u.unitClass];
    if ((cat != UNIT_CATEGORY_ARMOUR && cat != UNIT_CATEGORY_CARRIER) || u.unitClass == 0 ||
        u.airborne || u.landingState == 4 || u.landingState == 5)
        return;
    if (u.status == UNIT_STATUS_RETREATING && RandomBelow(99) > 60) return;
    const bool turreted = gUnitClassTurreted[u.unitClass] && gLoc[t].turretSprite != -1;
    if (RandomBelow(100) < NoReactionChance(u, turreted)) return;
    const bool hidden = gLoc[a].hidden != 0;
    // Damage shortens the distance used by the rolls below. At 0 the unit does not react at all,
    // so damage 3 stops a reaction to an attacker 3 hexes away.
    int d = std::max(0, GetHexRange(gLoc[t].x, gLoc[t].y, gLoc[a].x, gLoc[a].y) - u.damage);
    if (hidden && d > 1 && RandomOneToN(8) == 1) d /= 2;
    if (!PassFacingExperienceRoll(t, d) || u.status >= UNIT_STATUS_RETREATING || d <= 0) return;
    // Only a unit that can move turns its hull, and only then is the turret's hull roll made.
    const bool hull =
        u.speed != 0 && (!turreted || RandomIndex(99) < 51 || u.stabiliser >= u.hexesMoved);
    TurnUnitToward(t, gLoc[a].x, gLoc[a].y, hull);
    if (u.smokeDischargers == 0 || d < 2 || u.dischargersHeld) return;
    // A high draw fires without any reason; otherwise DischargerReason must supply one.
    if (RandomOneToN(10) <= 7 && !DischargerReason(u, hidden)) return;
    // Up to distance 40 this always passes, beyond that it depends on the draw. An attacker with
    // vision of 40 or more, the thermal sight limit of the spotting ranges, draws no smoke.
    if (RandomBelow(15) + 40 >= d && gUnit[a].vision < 40) {
        FireSmokeDischargers(t);
        u.aiOrdered = 1;
        gMoveInterrupted = 1;
        gFirerPanicStop = 1;
    }
}
