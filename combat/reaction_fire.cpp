// Reaction fire (see reaction_fire.h). A decision answers 1 only when the fire order really fired
// (gFireDone) or an assault ran: a refused order leaves a hidden firer hidden.
#include "combat/reaction_fire.h"

#include <algorithm>

#include "combat/best_hit_chance.h"
#include "combat/close_assault.h"
#include "combat/fire_order.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "screens/op_fire_filter.h"
#include "shell/game_heap.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Weapon classes the decision tells apart.
static constexpr uint8_t kSmallArms = 1, kAaa = 4, kSam = 12, kAtgm = 13, kAutocannon = 19,
                         kTopAttackAtgm = 20, kDualAtgm = 21;

// A firer of these classes is turned away before the filter branch in DecideReactionFire, so an
// active op-fire filter does not bring it back.
static constexpr uint8_t kNeverReactAircraft[] = {44, 50, 61, 62, 214, 215, 223, 253};
// Tested last in DecideReactionFire, after the close assault, so these classes may still assault.
// The filtered decision does not consult this list.
static constexpr uint8_t kMortarsAndRockets[] = {5,   38,  133, 137, 151, 152,
                                                 153, 200, 201, 202, 236, 255};
// While hidden, these hold their fire against foot soldiers more than 6 hexes away.
static constexpr uint8_t kAntiTankGuns[] = {6, 8, 22, 128, 157, 158, 181};
// While hidden, these fire at nothing beyond 1 hex.
static constexpr uint8_t kQuietSpotters[] = {55, 56,  57,  58,  63,  80,  81,  82,
                                             94, 101, 150, 168, 229, 234, 243, 248};
static constexpr uint8_t kAntiAircraftGuns[] = {8, 22, 128, 181};
// These classes are exempt from the early-turn hold on air targets while hidden, and get a bonus
// on the experience roll against aircraft.
static constexpr uint8_t kAntiAircraft[] = {8, 22, 128, 181, 16, 29, 30};
// Targets of these classes are measured against the filter's atgRange without a look at their
// weapons.
static constexpr uint8_t kAtgTeams[] = {2, 6, 8, 157, 206, 207, 208, 209, 212, 213};
// Classes that may close assault although their category is not infantry.
static constexpr uint8_t kAssaultClasses[] = {2, 142, 146, 244};

template <size_t N> static bool InList(const uint8_t (&list)[N], uint8_t value) {
    return std::find(list, list + N, value) != list + N;
}

// Null covers an empty, absent or disabled slot. The index is tested first so that a negative one
// does not reach WeaponAt.
static const WeaponRec* SlotWeapon(const UnitRec& u, int slot) {
    if (u.weapon[slot] < 0 || !u.slotPresent[slot] || u.slotDisabled[slot]) return nullptr;
    return WeaponAt(u.weapon[slot]);
}

// Adds up the rounds of every ammunition kind, so one round of any sort makes the slot count as
// loaded.
static int SlotRounds(const UnitRec& u, int slot) {
    int rounds = 0;
    for (int k = 0; k < AMMO_KINDS; ++k) rounds += u.ammo[slot][k];
    return rounds;
}

static bool MovesByAir(int16_t unit) {
    return gUnitClassMoveType[gUnit[unit].unitClass] == MOVE_AIR;
}

static uint8_t Category(int16_t unit) {
    return gUnitClassCategory[gUnit[unit].unitClass];
}

static bool FootSoldiers(int16_t unit) {
    const uint8_t c = Category(unit);
    return c == UNIT_CATEGORY_INFANTRY || c == UNIT_CATEGORY_SUPPORT;
}

// The front hull value against AP stands for the whole vehicle's armour throughout the decisions
// here.
static uint8_t FrontArmour(int16_t unit) {
    return gUnit[unit].armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP];
}

int16_t ChooseReactionWeapon(int16_t unit, int16_t target) {
    if (unit < 0 || unit >= MAX_UNITS) return -1;
    const UnitRec& u = gUnit[unit];
    // A target index outside the unit table counts as not hard, which leaves the choice to reach
    // and rounds alone.
    const bool hardTarget = target >= 0 && target < MAX_UNITS && !IsSoftTarget(target);
    int16_t best = -1;
    int bestRange = -1;
    for (int slot = 0; slot < 4; ++slot) {
        const WeaponRec* w = SlotWeapon(u, slot);
        if (!w || SlotRounds(u, slot) <= 0) continue;
        // A hidden firer gives itself away only with rounds that can hurt a hard target.
        if (hardTarget && gLoc[unit].hidden) {
            const bool armourRounds =
                u.ammo[slot][AMMO_AP] || u.ammo[slot][AMMO_SABOT] || u.ammo[slot][AMMO_HEAT];
            // HE counts when its penetration at least equals the front armour: 3 against 2
            // qualifies, 3 against 4 does not.
            const bool heWorks = u.ammo[slot][AMMO_HE] && w->pen[AMMO_HE] > 0 &&
                                 w->pen[AMMO_HE] >= FrontArmour(target);
            if (!armourRounds && !heWorks) continue;
        }
        // Slots are compared with one another, not with the distance to the target. The strict
        // comparison keeps the lower slot on a tie.
        if (w->range > bestRange) {
            bestRange = w->range;
            best = static_cast<int16_t>(slot);
        }
    }
    return best;
}

int16_t ChooseAntiAircraftWeapon(int16_t unit, int16_t target) {
    if (unit < 0 || unit >= MAX_UNITS || target < 0 || target >= MAX_UNITS) return -1;
    const UnitRec& u = gUnit[unit];
    const int16_t d = HexDistance(gLoc[unit].x, gLoc[unit].y, gLoc[target].x, gLoc[target].y);
    const bool helicopter = IsHelicopterClass(gUnit[target].unitClass);
    int16_t best = -1;
    int bestRange = -1;
    for (int slot = 0; slot < 4; ++slot) {
        const WeaponRec* w = SlotWeapon(u, slot);
        if (!w || SlotRounds(u, slot) <= 0) continue;
        // A SAM is ruled out at its minimum range as well as inside it.
        if (w->weaponClass == kSam && d <= w->minRange) continue;
        bool candidate = false;
        // Small arms join in against helicopters alone, within 10 hexes and within their own
        // reach. The classes in the other branch are not measured against the distance here.
        if (helicopter && w->weaponClass == kSmallArms && w->range > 2 && w->range >= d && d < 11)
            candidate = true;
        else if (w->weaponClass == kAaa || w->weaponClass == kSam || w->weaponClass == kAutocannon)
            candidate =
                !(w->weaponClass == kSam && w->warhead > 14 && gUnit[target].unitClass == 50);
        if (candidate && w->range > bestRange) {
            bestRange = w->range;
            best = static_cast<int16_t>(slot);
        }
    }
    return best;
}

// Gates that the filtered and the general decision share: the firer's standing orders and
// fleeing targets.
static bool HoldsForOrdersOrFleeing(int16_t a, int16_t b, int d) {
    // A unit ordered to bombard, lay smoke or fire cluster rounds keeps that order instead of
    // reacting. The later tests rely on the status values being ordered, with those from
    // UNIT_STATUS_RETREATING upward taken as fleeing.
    const int16_t target = gUnit[a].target;
    if (target == TARGET_BOMBARD || target == TARGET_SMOKE || target == TARGET_CLUSTER_BOMBARD)
        return true;
    if (Category(b) > 2 && Category(a) < 2 && gUnit[b].status >= UNIT_STATUS_RETREATING)
        return true;
    return d > 4 && gUnit[b].status >= UNIT_STATUS_RETREATING;
}

// Beyond the battle's visibility only the unit's own vision (or radar against aircraft) reaches.
static bool BeyondSight(int16_t a, int16_t b, int d) {
    // With visibility 10 and vision 20, a target at 20 hexes is in sight and one at 21 is not.
    // Inside the visibility, vision is not consulted.
    if (d <= gScenario.visibility) return false;
    if (MovesByAir(b) && gUnit[a].fireControl >= 100) return false;
    return d > gUnit[a].vision;
}

// This includes a roll, so two calls for the same pair may differ. Without suppression it succeeds
// 5 times in 6, and from suppression 5 upward it cannot. The target has to be armoured, on the
// ground and not a foot mover.
static bool CanCloseAssault(int16_t a, int16_t b, int d) {
    const UnitRec& u = gUnit[a];
    const bool assaulter =
        Category(a) == UNIT_CATEGORY_INFANTRY || InList(kAssaultClasses, u.unitClass);
    return assaulter && d < 2 && u.status == UNIT_STATUS_READY && !gUnit[b].airborne &&
           u.landingState != 1 && RandomBelow(6) > u.suppression &&
           gUnitClassMoveType[gUnit[b].unitClass] != MOVE_FOOT && FrontArmour(b) > 0;
}

// Gives the unit the target and runs the fire order; 1 when it fired.
static int16_t OpenFire(int16_t a, int16_t b) {
    UnitRec& u = gUnit[a];
    if (u.target != b) {
        // Changing target gets harder with each shot this turn: after 5 shots it is refused one
        // time in 3, after 15 without exception. A unit that stays on its target skips the roll
        // and keeps its ranging shots.
        if (RandomBelow(15) < u.shotsThisTurn) return 0;
        u.rangingShots = 0;
    }
    u.target = b;
    // Cleared first, so that the value read afterwards comes from this fire order and not from an
    // earlier one. The new target stays set even when the order does not fire.
    gFireDone = 0;
    FireUnitAtTarget(a, -1);
    CheckGameHeap();
    return gFireDone ? 1 : 0;
}

// A c of -1 means the filter has no overwatch hex, and then the circle admits nothing.
static bool InCircle(const OpFireFilterRec& f, int c, uint8_t kindFlag) {
    return c >= 0 && f.circleRadius >= c && kindFlag;
}

int16_t DecideFilteredReactionFire(int16_t a, int16_t b) {
    const OpFireFilterRec& f = OpFireFilterOf(a);
    const int d = UnitDistance(a, b);
    const int c =
        HasOverwatchHex(f) ? HexDistance(f.overwatchX, f.overwatchY, gLoc[b].x, gLoc[b].y) : -1;
    // The slot serves as a gate only: without a usable loaded weapon there is no reaction, and the
    // fire order is not told which slot was found.
    const int16_t slot = ChooseReactionWeapon(a, b);
    if (slot < 0) return 0;
    if (HoldsForOrdersOrFleeing(a, b, d)) return 0;
    if (BeyondSight(a, b, d)) return 0;
    // The assault comes before the armour limits and the ranges by kind, so a target next to the
    // unit can be assaulted even when its armour lies outside the filter's limits.
    if (d <= f.afvRange && CanCloseAssault(a, b, d)) {
        ResolveCloseAssault(a, b, 0);
        return 1;
    }
    if (MovesByAir(b)) return 0;
    bool engage = false;
    if (!IsSoftTarget(b)) {
        const uint8_t armour = FrontArmour(b);
        // With limits 5 to 20, afvRange 6 and circleRadius 3, a target of armour 12 at 8 hexes is
        // still engaged if it stands 2 hexes from the overwatch hex and circleAfv is on.
        if (armour >= f.afvArmourMin && armour <= f.afvArmourMax)
            engage = d <= f.afvRange || InCircle(f, c, f.circleAfv);
    } else if (gUnit[b].isVehicle) {
        engage = d <= f.softRange || InCircle(f, c, f.circleSoft);
    }
    if (!engage && FootSoldiers(b)) engage = d <= f.infRange || InCircle(f, c, f.circleInf);
    // A second chance for soft targets that the ranges above left out: carrying an anti-tank
    // missile brings in atgRange. A slot counts here by its weapon alone, whatever its rounds.
    if (!engage && IsSoftTarget(b)) {
        bool atg = InList(kAtgTeams, gUnit[b].unitClass);
        for (int s = 0; s < 4 && !atg; ++s) {
            const WeaponRec* w = gUnit[b].weapon[s] >= 0 ? WeaponAt(gUnit[b].weapon[s]) : nullptr;
            atg = w && (w->weaponClass == kAtgm || w->weaponClass == kTopAttackAtgm ||
                        w->weaponClass == kDualAtgm);
        }
        if (atg) engage = d <= f.atgRange || InCircle(f, c, f.circleAtg);
    }
    // An enemy in the same hex overrides the armour limits and the ranges.
    if (d == 0) engage = true;
    if (!engage) return 0;
    return OpenFire(a, b);
}

// Whether an armoured firer sees the ground target as a threat worth giving itself away for.
static bool IsThreat(int16_t a, int16_t b, int r) {
    const UnitRec& t = gUnit[b];
    for (int s = 0; s < 4; ++s) {
        const WeaponRec* w = t.weapon[s] >= 0 ? WeaponAt(t.weapon[s]) : nullptr;
        if (!w) continue;
        if (w->weaponClass == kAtgm || w->weaponClass == kTopAttackAtgm ||
            w->weaponClass == kDualAtgm || w->weaponClass == kSam || w->weaponClass == 8 ||
            w->weaponClass == 9)
            return true;
    }
    const bool hidden = gLoc[a].hidden;
    // A target with a loadLink counts from closer in when the firer is hidden: under 7 hexes,
    // against a rolled limit of 10 to 14 when it is in the open.
    if (t.loadLink > -1 && r < (hidden ? 7 : RandomBelow(5) + 10)) return true;
    for (int v = 0; v < 21; ++v)
        if (HexDistance(gLoc[b].x, gLoc[b].y, gScenario.vhX[v], gScenario.vhY[v]) <= 4) return true;
    const uint8_t cat = Category(b);
    if (IsSoftTarget(b) || cat == UNIT_CATEGORY_CARRIER || cat == UNIT_CATEGORY_SOFT ||
        FrontArmour(b) < 6) {
        const uint8_t cls = gUnit[a].unitClass;
        const bool longEye =
            cls == 15 || cls == 17 || cls == 18 || cls == 39 || cls == 104 || cls == 106;
        // The limit for lightly armoured and soft targets is 6 hexes for a hidden firer, 20 to 29
        // for the classes of longEye and 10 to 19 for the others.
        const int reach = hidden ? 6 : longEye ? RandomBelow(10) + 20 : RandomBelow(10) + 10;
        if (r < reach) return true;
    }
    return cat == UNIT_CATEGORY_ARMOUR || t.unitClass == 41 || t.unitClass == 48;
}

// Runs from cheap exclusions to costly ones: state of both units, the filter, range and sight, a
// usable weapon, the restraint of hidden units, close assault, hit chance, and last the rolls on
// experience. Each gate answers 0 by itself, and just an assault or OpenFire can answer 1.
int16_t DecideReactionFire(int16_t a, int16_t b) {
    CheckGameHeap();
    if (a < 0 || b < 0 || a >= gUnitCount || b >= gUnitCount) return 0;
    const UnitRec& u = gUnit[a];
    const UnitRec& t = gUnit[b];
    if (!u.inUse || !t.inUse || u.reinfTurn > 0 || u.carrier >= 0 || u.side == t.side ||
        u.landingState == 1 || u.offMap == 1)
        return 0;
    if (InList(kNeverReactAircraft, u.unitClass)) return 0;
    const int d = UnitDistance(a, b);
    // In a standoff attack the tests on r see 50 hexes whatever the map distance, so the firer
    // needs a fireRange of at least 50. The close assault keeps using the real distance d.
    const int r = gStandoffAttack ? 50 : d;
    const bool airTarget = MovesByAir(b);
    // For ground targets an active filter replaces the rest of this function, including fireRange,
    // the holds of hidden units and the hit chance test. Air targets stay on the general path and
    // meet the filter again at aaaHold.
    if (OpFireFilterOf(a).active && !airTarget) return DecideFilteredReactionFire(a, b);
    if (r > u.fireRange) return 0;
    if (BeyondSight(a, b, r)) return 0;
    const int16_t slot = airTarget ? ChooseAntiAircraftWeapon(a, b) : ChooseReactionWeapon(a, b);
    if (slot < 0) return 0;
    const WeaponRec* w = WeaponAt(u.weapon[slot]);
    if (HoldsForOrdersOrFleeing(a, b, r)) return 0;
    const bool hidden = gLoc[a].hidden;
    if (hidden) {
        if (InList(kAntiTankGuns, u.unitClass) && FootSoldiers(b) && r > 6) return 0;
        if (InList(kQuietSpotters, u.unitClass) && r > 1) return 0;
        const uint8_t mission = gScenario.mission[u.side];
        if (airTarget && (mission == MISSION_DELAY || mission == MISSION_DEFEND) &&
            gScenario.turn < 15 && r > 4 && !InList(kAntiAircraft, u.unitClass) &&
            t.unitClass != 60 && t.unitClass != 61 && t.unitClass != 47)
            return 0;
    }
    // The limit rolls 5 to 9: a crew within 5 hexes passes, one at 7 is spared 2 times in 5, and
    // one at 10 or more is left alone.
    if (t.unitClass == UNIT_CLASS_CREW && RandomBelow(5) + 5 < r) return 0;
    bool urgent = false;
    if (Category(a) == UNIT_CATEGORY_ARMOUR && !airTarget) {
        if (!IsThreat(a, b, r)) return 0;
        // A target judged a threat skips the holds on poor long shots below.
        urgent = true;
    }
    if (CanCloseAssault(a, b, d)) {
        ResolveCloseAssault(a, b, 0);
        return 1;
    }
    const int16_t g = GetBestHitChance(a, b);
    if (g <= 0) return 0;
    if (!airTarget && !urgent) {
        // Long shots with a poor chance are held.
        if (t.isVehicle && r > 5 && g < 6 && RandomBelow(99) > 33) return 0;
        if (!t.isVehicle && r > 15 && g < 6 && RandomBelow(99) > 50) return 0;
    }
    if (r > 1 && FootSoldiers(a) && hidden && w && w->weaponClass == kSmallArms && t.isVehicle)
        return 0;
    if (airTarget) {
        if (OpFireFilterOf(a).active && OpFireFilterOf(a).aaaHold) return 0;
        // The unit fires when a roll of 0 to 89 does not exceed e. Experience 40 with a hit chance
        // of 8 leaves e at 31 to 35, so 32 to 36 chances in 90. Experience 60 with a hit chance of
        // 45 reaches 90 and fires without fail.
        int32_t e = u.experience;
        if (InList(kAntiAircraft, u.unitClass)) e += RandomBelow(5) + 5;
        if (g > 39) e += 30;
        if (g < 10) e -= RandomBelow(5) + 5;
        if (RandomBelow(90) > e) return 0;
    }
    if (InList(kMortarsAndRockets, u.unitClass)) return 0;
    return OpenFire(a, b);
}
