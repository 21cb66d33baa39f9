// Spotting values, concealment thresholds and helicopter heights (see spotting.h). All divisions
// truncate; the percentage factors are applied in floating point and truncated.
#include "combat/spotting.h"

#include <algorithm>
#include <cstdlib>

#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "combat/fire_order.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"

// Decides whether one unit sees another by setting GetSpottingValue, the observer's strength,
// against GetConcealmentThreshold, the target's hiding. UnitSeesUnit makes the comparison and then
// also requires a spotting range below RANGE_NONE. Both calculations truncate at each step, so the
// order of their factors matters, and both may raise the stored movedLastTurn of a unit, so a
// query is not free of side effects. UpdateHelicopterHeight sets the map object height, which the
// spotting value reads for helicopters.
uint8_t gSpottingBusy = 0;
uint8_t gDeploymentActive = 0;

// Concealment by size class (rows) and cover (0 dug in and in cover, 1, 2 open).
static constexpr int16_t kConcealment[7][3] = {
    {130, 120, 100}, {100, 75, 50}, {85, 65, 30}, {75, 55, 15},
    {65, 45, 8},     {50, 40, 5},   {45, 35, 4},
};
// Divisors by activity (shots and movement this turn, 0..6).
static constexpr int32_t kActivityDivisor[7] = {20, 100, 150, 200, 300, 500, 600};

// Snipers and observers, harder to spot while they keep still.
static constexpr uint8_t kStillHiders[] = {45, 63, 143, 147, 164, 229, 235, 242, 243, 249};
// Aircraft that see only ahead; the second list sees at half value.
static constexpr uint8_t kForwardLooking[] = {44, 47, 50, 53, 60, 61, 62, 214, 215, 223, 253};
static constexpr uint8_t kHalfSight[] = {47, 60, 61, 62, 214, 253};

// The list length is deduced from the array, so lists of different sizes need no separate count.
template <size_t N> static bool InList(const uint8_t (&list)[N], uint8_t unitClass) {
    return std::find(list, list + N, unitClass) != list + N;
}

static bool Rated(int16_t unit) {
    return unit >= 0 && unit < gUnitCount && unit < MAX_UNITS;
}

// The spotting percentage of the side that the observer's map object is shown for.
static int32_t SideSpotPercent(int16_t observer) {
    const int side = gLoc[observer].side == 1 ? 1 : 0;
    return gPref[PREF_SPOT0 + side];
}

static bool OnMap(int16_t unit) {
    const MapObjectRec& at = gLoc[unit];
    return static_cast<uint16_t>(at.x) < static_cast<uint16_t>(MapWidth()) &&
           static_cast<uint16_t>(at.y) < static_cast<uint16_t>(MapHeight());
}

static uint8_t RaiseMovedLastTurn(UnitRec& u) {
    // Keeps the larger of this turn's and last turn's movement and stores it, so the penalty for
    // moving cannot shrink during a turn.
    u.movedLastTurn = std::max(u.hexesMoved, u.movedLastTurn);
    return u.movedLastTurn;
}

int32_t GetSpottingValue(int16_t observer, int16_t target) {
    if (!Rated(observer) || !Rated(target)) return 0;
    UnitRec& o = gUnit[observer];
    const UnitRec& t = gUnit[target];
    if (o.unitClass == UNIT_CLASS_DEMOLITION || t.unitClass == UNIT_CLASS_DEMOLITION) return 0;
    if (o.status >= UNIT_STATUS_RETREATING) return 0;
    const bool night = CanSeeThroughDarkness(observer, target);
    const int32_t d = UnitDistance(observer, target);
    const uint8_t moveType = gUnitClassMoveType[o.unitClass];

    // Experience 70 gives 10500, which a side percentage of 100 leaves unchanged.
    int32_t v = o.experience * 1500 / 10;
    v = static_cast<int32_t>(static_cast<uint32_t>(v * SideSpotPercent(observer)) / 100u);
    if (moveType != MOVE_FOOT && o.loadLink < 0 && !o.airborne) v /= 2;
    if (o.status == UNIT_STATUS_PINNED) v /= 4;
    int32_t moved = RaiseMovedLastTurn(o);
    // Movement above 10 counts as 20: after 5 hexes two thirds of the value remain, after 11 or
    // more only a third.
    if (moved > 10) moved = 20;
    v = v * 10 / (moved + 10);

    const bool turretPicture = moveType > MOVE_WHEEL && gLoc[observer].turretSprite != -1;
    const bool turret = turretPicture && gUnitClassTurreted[o.unitClass];
    const int16_t facing = turretPicture ? o.turretAngle : o.hullAngle;

    // Smoke on the observer's own hex: 50 halves the value. An observer off the map counts as
    // having none, and one that sees through darkness is not hindered.
    if (!night)
        v = v * 50 /
            ((OnMap(observer) ? HexAt(gLoc[observer].x, gLoc[observer].y)->smoke : 0) + 50);
    if (night && d < o.vision && (o.hexesMoved <= 2 * o.stabiliser || o.airborne) && t.isVehicle &&
        !t.airborne)
        v = TruncatedProduct(v, 1.15);
    if (IsHelicopterClass(o.unitClass) && gLoc[observer].height > 1 && gScenario.turn >= 1 &&
        o.hexesMoved <= 10 && t.status == UNIT_STATUS_READY)
        v = TruncatedProduct(v, 1.15);
    if (gScenario.visibility >= 30 && t.isVehicle && d <= 10 && !o.isVehicle &&
        t.status == UNIT_STATUS_READY)
        v = TruncatedProduct(v, 1.15);

    const int16_t bearing =
        HexBearing(gLoc[observer].x, gLoc[observer].y, gLoc[target].x, gLoc[target].y);
    // A turret looking more than 30 degrees away halves the value, and a hull also turned away
    // halves it again. Without a turret the hull alone decides, with a sixth left for move types
    // above MOVE_WHEEL.
    if (turret) {
        if (AngleDifference(bearing, facing) > 30) {
            v /= 2;
            if (AngleDifference(bearing, o.hullAngle) > 30) v /= 2;
        }
    } else if (InList(kForwardLooking, o.unitClass) && AngleDifference(bearing, o.hullAngle) > 15) {
        v = 0;
    } else if (AngleDifference(bearing, o.hullAngle) > 30) {
        v = moveType > MOVE_WHEEL ? v / 6 : v / 2;
    }
    // Applies within the forward arc too, as the classes listed here are also in the
    // forward-looking list.
    if (InList(kHalfSight, o.unitClass)) v /= 2;
    return v;
}

static bool HasCoverTerrain(int16_t unit) {
    if (!OnMap(unit)) return false;
    constexpr uint32_t cover =
        HEX_TREES | HEX_STONE_BUILDING | HEX_STREAM | HEX_WOOD_BUILDING | HEX_ROUGH;
    return (HexAt(gLoc[unit].x, gLoc[unit].y)->flags & cover) != 0;
}

int32_t GetConcealmentThreshold(int16_t observer, int16_t target) {
    if (observer < 0 || target < 0 || observer >= MAX_UNITS || target >= MAX_UNITS) return 0;
    // Paired with a spotting value of 0, this threshold keeps demolition units from seeing or
    // being seen.
    if (gUnit[observer].unitClass == UNIT_CLASS_DEMOLITION ||
        gUnit[target].unitClass == UNIT_CLASS_DEMOLITION)
        return 999;
    if (!Rated(observer) || !Rated(target)) return 0;
    if (!gLoc[target].hidden) return 0;
    const UnitRec& o = gUnit[observer];
    UnitRec& t = gUnit[target];
    const bool night = CanSeeThroughDarkness(observer, target);
    const int32_t d = UnitDistance(observer, target);
    const uint8_t category = gUnitClassCategory[t.unitClass];

    int size = std::min<int>(t.size, 6);
    // Starts at the open column; digging in and covering terrain or greater height each move it
    // one column towards 0.
    int cover = 2;
    if (t.dugIn) --cover;
    bool covered = false;
    if (HasCoverTerrain(target) || GetUnitHeight(target) > GetUnitHeight(observer)) {
        --cover;
        covered = true;
    }
    cover = std::max(cover, 0);
    // Seen through darkness, a vehicle is treated as larger and so hides worse: size 2 in cover
    // becomes 5, while one in the open or on the move goes straight to 6.
    if (night) {
        if (d < o.vision && t.isVehicle && (cover == 2 || t.hexesMoved))
            size = 6;
        else if (t.isVehicle && d < o.vision)
            size = size * 2 + 1;
        else if (!t.isVehicle && d < o.vision / 2 && !covered)
            size = size + 1;
        size = std::clamp(size, 0, 6);
    }
    // Size 3 in the open, experience 70 and distance 10 give 15 * 70 * 10 / 2 = 5250. The activity
    // divisor then makes that 2625 when quiet and 262 at activity 3.
    int32_t h = kConcealment[size][cover] * t.experience * d / 2;

    int32_t activity = t.shotsThisTurn;
    // For a unit that has moved, half the move points beyond firedNoMove are taken off its shots.
    if (t.hexesMoved) activity -= (t.movePointsUsed - t.firedNoMove) / 2;
    activity = std::clamp<int32_t>(activity, 0, 6);
    if (size == 0) activity = std::min<int32_t>(activity, 1);
    // Must follow the limit for size 0, or the smallest units would escape it.
    if (gLaunchReaction) activity = 6; // a missile launch gives the firer away
    h = h * 10 / kActivityDivisor[activity];

    const uint8_t moved = RaiseMovedLastTurn(t);
    if (size > 0) {
        if (moved > 1)
            h /= moved;
        else if (moved == 1)
            h = TruncatedProduct(h, 0.75);
    }
    const int32_t spot = SideSpotPercent(observer);
    // Next to the target, a high enough side percentage removes concealment altogether. Otherwise
    // it grows with distance: at 5 hexes the factor (5 + 15) / 10 doubles it.
    if (d < 2 && (spot >= 150 || (spot >= 125 && activity > 0)))
        h = 0;
    else if (d > 0)
        h = (d + 15) * h / 10;
    else
        h = TruncatedProduct(h, 0.33);
    if (gPref[PREF_HIDDEN_FIRE] == 0 && activity > 0) h = 0;
    if (t.airborne) h = t.heliAltitude > HELI_LOW ? h / 4 : h / 2;
    if (t.isVehicle) {
        h = TruncatedProduct(h, 0.75);
        if (night && d < o.vision) h /= 2;
    }
    if (t.hexesMoved > 1 && t.isVehicle) {
        h = TruncatedProduct(h, 0.85);
        if (t.hexesMoved > 3) h /= 2;
    } else if (t.hexesMoved > 3 && !t.isVehicle) {
        h = TruncatedProduct(h, 0.85);
    }
    const bool footSoldiers =
        category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT;
    // With visibility 15 this starts beyond 20 hexes. The added 33 gives some concealment back
    // even to a unit whose firing has just brought it to 0.
    if (d > gScenario.visibility * 4.0 / 3.0) {
        if (!night) h = TruncatedProduct(h, 1.25) + 33;
        if (footSoldiers && gScenario.visibility <= 10) h = TruncatedProduct(h, 1.25);
    }
    if (footSoldiers && t.hexesMoved == 0) h = TruncatedProduct(h, 1.25);
    // Stacks with the line above: a listed foot unit that has not moved gains the quarter twice.
    if (InList(kStillHiders, t.unitClass) && t.hexesMoved < 2) h = TruncatedProduct(h, 1.25);
    return h;
}

bool UnitSeesUnit(int16_t observer, int16_t target) {
    // Equality counts as seen, so an unhidden target with threshold 0 passes even at a value of 0,
    // and the range test decides.
    if (GetSpottingValue(observer, target) < GetConcealmentThreshold(observer, target))
        return false;
    return GetSpottingRange(observer, target, GetUnitVision(observer)) < RANGE_NONE;
}

void UpdateHelicopterHeight(int16_t unit, uint8_t takeOff) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    MapObjectRec& at = gLoc[unit];
    if (!IsHelicopterClass(u.unitClass)) return;
    // Unsigned, so that a unit off the map at (-1, -1) fails as well.
    if (static_cast<uint16_t>(at.x) >= static_cast<uint16_t>(MapWidth()) ||
        static_cast<uint16_t>(at.y) >= static_cast<uint16_t>(MapHeight()))
        return;
    const HexRec* hex = HexAt(at.x, at.y);
    // Clearance is measured from the higher of ground and obstacle: ground 10 with an obstacle of
    // 14 puts a landed helicopter at 17 and a low one at 23. High flight uses a fixed 250.
    const int16_t top = static_cast<int16_t>(std::max<int>(hex->height, hex->obstacleHeight));
    // Placing a helicopter before the first turn or in the editor does not lift it.
    const bool liftOff = takeOff && gScenario.turn != 0 && gMapFlags[MAPFLAG_SCENARIO] != 1;
    switch (u.heliAltitude) {
    case HELI_LANDED:
        at.height = static_cast<int16_t>(top + 3);
        if (liftOff) {
            at.height = static_cast<int16_t>(top + 9);
            u.heliAltitude = HELI_LOW;
            // Lifting off costs half the unit's speed in move points, and happens only from the
            // landed state.
            u.movePointsUsed = AddSaturated(u.movePointsUsed, u.speed / 2);
            gUndoUnit = -1; // a take-off cannot be undone
        }
        break;
    case HELI_LOW:
        at.height = static_cast<int16_t>(top + 9);
        break;
    case HELI_HIGH:
        at.height = 250;
        break;
    default:
        break;
    }
}
