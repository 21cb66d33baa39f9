// Distances, vision and the spotting and fire ranges (see spotting_range.h). Both ranges follow
// the sight line both ways through TraceHexLineBothWays; spotting spends the observer's vision
// budget on smoke and cover, fire a fixed budget with smoke counted at a fifteenth.
#include "combat/spotting_range.h"

#include <algorithm>

#include "combat/can_weapon_engage.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "gamedata/type_cache.h"
#include "shell/hex_geometry.h"
#include "shell/line_trace.h"

// Measures hex distances and decides whether a unit can see or fire at another unit or a hex. The
// two range functions run in the same order: find where the target stands, return 0 for the
// firer's or observer's own hex, refuse a target beyond the distance limit, then trace the sight
// line. Their result is the distance itself or RANGE_NONE, never the budget left over from the
// trace. The code only reads the unit, location and map tables and changes none of them.
constexpr int16_t FIRE_LINE_BUDGET = 199;
constexpr int16_t RADAR_BUDGET = 999;
constexpr uint8_t RADAR_FIRE_CONTROL = 100;
constexpr uint8_t THERMAL_VISION = 40;
constexpr int16_t EYE_HEIGHT = 3;

// Checks against the table size, not against gUnitCount, so an unused slot also passes.
static bool UnitValid(int16_t unit) {
    return unit >= 0 && unit < MAX_UNITS;
}

uint16_t UnitDistance(int16_t a, int16_t b) {
    if (!UnitValid(a) || !UnitValid(b)) return 0;
    const int16_t ca = gUnit[a].carrier >= 0 ? FollowCarrierChain(a) : a;
    const int16_t cb = gUnit[b].carrier >= 0 ? FollowCarrierChain(b) : b;
    // When the carrier chain yields no valid index, the unit's own location is used instead.
    const MapObjectRec& pa = gLoc[UnitValid(ca) ? ca : a];
    const MapObjectRec& pb = gLoc[UnitValid(cb) ? cb : b];
    // Two units at (-1, -1) would otherwise measure 0 and look as if they shared a hex.
    if (pa.x == -1 && pa.y == -1 && pb.x == -1 && pb.y == -1) return 100;
    return static_cast<uint16_t>(HexDistance(pa.x, pa.y, pb.x, pb.y));
}

int16_t GetHexRange(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    return HexDistance(x0, y0, x1, y1);
}

int16_t GetUnitHeight(int16_t unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return 0;
    const MapObjectRec& at = gLoc[unit];
    // The unsigned casts turn -1 into 65535, so one comparison rejects both negative and too large
    // coordinates before HexAt is asked.
    if (static_cast<uint16_t>(at.x) >= static_cast<uint16_t>(MapWidth()) ||
        static_cast<uint16_t>(at.y) >= static_cast<uint16_t>(MapHeight()))
        return 0;
    if (gUnit[unit].airborne) return at.height;
    return static_cast<int16_t>(HexAt(at.x, at.y)->height + EYE_HEIGHT);
}

// No upper limit applies here, unlike in GetVisionRange: a vision of 40 lets a target 35 hexes
// away pass the distance test, though the trace then has a budget of only 30.
int16_t GetUnitVision(int16_t unit) {
    const int16_t battle = gScenario.visibility;
    if (!UnitValid(unit)) return battle;
    return std::max<int16_t>(battle, gUnit[unit].vision);
}

int16_t GetVisionRange(int16_t unit) {
    // With visibility 20 and vision 10 the budget is 21; with vision 40 it is cut to 30.
    const int16_t battle = static_cast<int16_t>(gScenario.visibility + 1);
    const int16_t own = UnitValid(unit) ? gUnit[unit].vision : 0;
    return std::min<int16_t>(std::max(battle, own), 30);
}

bool CanSeeThroughDarkness(int16_t observer, int16_t target) {
    if (!UnitValid(observer)) return false;
    if (gUnit[observer].vision >= THERMAL_VISION) return true;
    // Radar helps only against a valid unit in the air, so a hex target, whose index is negative,
    // needs thermal sight.
    return gUnit[observer].fireControl >= RADAR_FIRE_CONTROL && UnitValid(target) &&
           gUnit[target].airborne;
}

// Where the target stands and the height the line ends at: a unit's own height, a hex's ground
// height + 3.
struct RangeTargetRec {
    int16_t x, y, height;
};

// A target of -12 with y 7 or -7 gives column 12, row 7. Only negative values name a hex, because
// 0 is already unit 0. The hex is not checked against the map here, so callers must pass one that
// lies on it.
static RangeTargetRec LocateTarget(int16_t target, int16_t y) {
    if (target >= 0) {
        const int16_t at = UnitValid(target) ? target : 0;
        return {gLoc[at].x, gLoc[at].y, GetUnitHeight(at)};
    }
    const int16_t hx = static_cast<int16_t>(-target), hy = static_cast<int16_t>(y < 0 ? -y : y);
    return {hx, hy, static_cast<int16_t>(HexAt(hx, hy)->height + EYE_HEIGHT)};
}

int16_t GetSpottingRange(int16_t observer, int16_t target, int16_t y) {
    if (!UnitValid(observer) || target >= MAX_UNITS) return RANGE_NONE;
    int16_t budget = GetVisionRange(observer);
    const RangeTargetRec t = LocateTarget(target, y);
    const MapObjectRec& o = gLoc[observer];
    const int16_t r = GetHexRange(o.x, o.y, t.x, t.y);
    if (r == 0) return 0;
    // Distance is tested before the line is traced. Beyond normal vision only an airborne target
    // in front of an observer with radar fire control goes on to the trace.
    if (r > GetUnitVision(observer)) {
        const bool radarTarget = target >= 1 && gUnit[target].inUse &&
                                 gUnit[target].airborne == 1 &&
                                 gUnit[observer].fireControl >= RADAR_FIRE_CONTROL;
        if (!radarTarget) return RANGE_NONE;
        // A radar target at height 0 keeps the ordinary budget, so smoke and cover count against
        // it as for normal sight.
        if (GetUnitHeight(target) > 0) budget = RADAR_BUDGET;
    }
    const int16_t left = TraceHexLineBothWays(o.x, o.y, t.x, t.y, GetUnitHeight(observer), t.height,
                                              budget, CanSeeThroughDarkness(observer, target));
    return left < 0 ? RANGE_NONE : r;
}

int16_t GetFireRange(int16_t firer, int16_t target, int16_t y) {
    if (!UnitValid(firer) || target >= MAX_UNITS) return RANGE_NONE;
    const RangeTargetRec t = LocateTarget(target, y);
    const MapObjectRec& o = gLoc[firer];
    const int16_t r = GetHexRange(o.x, o.y, t.x, t.y);
    if (r == 0) return 0;
    const UnitRec& u = gUnit[firer];
    int16_t reach = 0;
    // The longest range among the usable slots decides. With weapons of range 20 and 8, a target
    // at 15 hexes is in reach; once the first slot is disabled, reach falls to 8 and the answer is
    // RANGE_NONE. With no usable weapon reach stays 0, which fails for any other hex.
    for (int16_t slot = 0; slot < 4; ++slot) {
        const WeaponRec* weapon = u.weapon[slot] >= 0 ? WeaponAt(u.weapon[slot]) : nullptr;
        if (!weapon || !u.slotPresent[slot] || u.slotDisabled[slot]) continue;
        // The weapon is tested against a hex even when the target is a unit, so this range does
        // not prove that the weapon can engage that unit.
        if (!CanWeaponEngage(firer, TARGET_HEX, slot)) continue;
        reach = std::max<int16_t>(reach, weapon->range);
    }
    if (r > reach) return RANGE_NONE;
    // The last argument is fixed at 1, where spotting passes the result of CanSeeThroughDarkness,
    // so the firer's own night sight plays no part.
    const int16_t left = TraceHexLineBothWays(o.x, o.y, t.x, t.y, GetUnitHeight(firer), t.height,
                                              FIRE_LINE_BUDGET, 1);
    return left < 0 ? RANGE_NONE : r;
}
