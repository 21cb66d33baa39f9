// The hit chance of direct fire (see hit_chance.h). The chance is worked in thousandths of a
// percent ("term") through the range accuracy, experience, size and cover, ranging, leadership,
// guided-weapon, air and movement rules, then scaled by the side's hit preference and given its
// floors and caps in percent. ComputeHitChance reads as the list of those terms, one function each,
// in the order they apply; the random draws (leadership, a guided crew's nerve, luck, point blank)
// come in that order too.
#include "combat/hit_chance.h"

#include <algorithm>
#include <initializer_list>

#include "combat/best_hit_chance.h"
#include "combat/combat_classes.h"
#include "combat/indirect_fire.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

uint8_t gShotAmmoKind = AMMO_HE;
uint8_t gHitChanceDisplay = 0;

static uint32_t HexFlagsOf(int16_t unit) {
    const MapObjectRec& at = gLoc[unit];
    return HexOnMap(at.x, at.y) ? HexAt(at.x, at.y)->flags : 0;
}

static int HexHeightOf(int16_t unit) {
    const MapObjectRec& at = gLoc[unit];
    return HexOnMap(at.x, at.y) ? HexAt(at.x, at.y)->height : 0;
}

bool HasCoverFromFirer(int16_t target, int16_t firer) {
    if (target < 0 || target >= MAX_UNITS || firer < 0 || firer >= MAX_UNITS) return false;
    const UnitRec& t = gUnit[target];
    if (t.dugIn) return true;
    if (t.hexesMoved != 0 || t.airborne) return false;
    if (HexFlagsOf(target) & (HEX_STONE_BUILDING | HEX_ROUGH)) return true;
    return HexHeightOf(target) > HexHeightOf(firer) + 1;
}

int16_t GetRangeAccuracy(int16_t weapon, int16_t range) {
    if (!IsWeaponIndex(weapon)) return RANGE_ACCURACY_NO_WEAPON;
    const WeaponRec& w = gWeaponCache[weapon];
    const uint8_t c = w.weaponClass;
    int M = w.range, m = w.minRange;
    if (gStandoffAttack &&
        (c == WEAPON_CLASS_SAM || c == WEAPON_CLASS_ARM || c == WEAPON_CLASS_PGM))
        m = 0;
    if (range > M) return RANGE_ACCURACY_BEYOND;
    int t = 10 * w.accuracy;
    if (w.warhead == 1) {
        if (range > 4) t = TruncatedProduct(t, 0.8);
        if (range > 8) t = TruncatedProduct(t, 0.8);
    }
    if (gStandoffAttack && (c == WEAPON_CLASS_ARM || c == WEAPON_CLASS_PGM)) t += 15;
    if (t <= 0) return 0;
    if (c == WEAPON_CLASS_11 && M < 2) return static_cast<int16_t>(t);
    if (IsGuidedWeaponClass(c)) {
        if (range < m) return RANGE_ACCURACY_TOO_CLOSE;
        return static_cast<int16_t>(range < 2 * m ? t / 4 : t / 2);
    }
    const int pivot = 10 * w.accuracy;
    if (pivot >= 10 * range) return static_cast<int16_t>((pivot - 10 * range) * 240 / pivot + 250);
    int g = 10 * M - pivot;
    if (g <= 0) g = 10;
    return static_cast<int16_t>(250 - (10 * range - pivot) * 240 / g);
}

int16_t GetTargetSizeFactor(int16_t level, int16_t unit) {
    static constexpr int16_t kSmall[] = {3, 4, 5, 6, 10, 15, 25, 50}; // levels -7 .. 0
    if (level < -7) level = -7;
    if (level <= 0) return kSmall[level + 7];
    if (level == 1) return unit >= 0 && unit < MAX_UNITS && gUnit[unit].isVehicle ? 100 : 75;
    if (level == 2) return 125;
    return static_cast<int16_t>(30 * level + 90);
}

int16_t ScaleHitChanceByVisibility(int16_t chance) {
    int c = chance;
    if (gScenario.visibility <= 6) c = TruncatedProduct(c, 0.75);
    return static_cast<int16_t>(std::clamp(c, 1, 99));
}

static int LeaderRating(int16_t leader, uint8_t category) {
    if (leader < 0 || leader >= MAX_LEADERS) return 0;
    const LeaderRec& l = gLeader[leader];
    if (category == UNIT_CATEGORY_GUN) return l.artCommand;
    if (category == UNIT_CATEGORY_ARMOUR || category == UNIT_CATEGORY_CARRIER) return l.armCommand;
    return l.infCommand;
}

// One shot: the firer, the target and the weapon, and the working values of its chance, named as
// the rules name them.
struct ChanceWork {
    int16_t unit, target, weapon;
    const UnitRec& u;
    const UnitRec& t;
    const WeaponRec& w;
    uint8_t cls;  // the weapon's class
    bool display; // a screen asks: every random term is fixed
    int R = 0, fc = 0, rf = 0, acc = 0, wh = 0, fm = 0, tm = 0, stab = 0, rs = 0, lead = 0;
    int tmRaw = 0;    // hexes the target moved, as its record holds them
    int altitude = 0; // the target's height above the ground
    bool guided = false, atgm = false, radar = false, moved = false, targetAir = false;
    bool smallArms = false, apAsHeat = false;
};

static constexpr uint32_t kStillCover = HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_STONE_BUILDING |
                                        HEX_ROUGH | HEX_IMPASSABLE | HEX_HEDGEROW | HEX_TRENCH |
                                        HEX_WOOD_BUILDING;

// The working values before any rule: the range, fire control, range finder, accuracy and the two
// movements, with the anti-tank rocket's bonus to fire control and range finder.
static ChanceWork StartWork(int16_t unit, int16_t weapon, int16_t target, int16_t range) {
    const UnitRec& u = gUnit[unit];
    const UnitRec& t = gUnit[target];
    const WeaponRec& w = gWeaponCache[weapon];
    ChanceWork k{unit, target, weapon, u, t, w, w.weaponClass, gHitChanceDisplay != 0};
    const uint8_t cls = k.cls;
    k.R = std::max<int>(range, 1);
    k.fm = IsStrikeAircraftClass(u.unitClass) ? 0 : u.hexesMoved;
    k.moved = k.fm > 0;
    k.fc = u.fireControl % 100 + (k.moved ? 0 : 1);
    k.rf = u.rangeFinder;
    k.atgm = IsAtgmWeaponClass(cls);
    k.acc = w.accuracy + (!k.moved && !k.atgm ? 2 : 0);
    k.wh = w.warhead;
    k.stab = u.stabiliser;
    k.radar = u.fireControl > 99;
    k.targetAir = gUnitClassMoveType[t.unitClass] == MOVE_AIR;
    k.rs = u.target == target ? u.rangingShots : 0;
    if (k.rs == 255) k.rs = 0;
    k.tmRaw = t.hexesMoved;
    if (IsFixedWingClass(t.unitClass) && t.unitClass != 215)
        k.tm = t.speed < 5 ? 32 : t.speed < 7 ? 33 : t.speed < 9 ? 34 : 35;
    else
        k.tm = std::min(30, IsHelicopterClass(t.unitClass) ? 2 * k.tmRaw : k.tmRaw);
    if (cls == WEAPON_CLASS_KRV_LAW) {
        const int add = k.moved ? 2 : 4;
        k.fc += add;
        k.rf += add;
    }
    k.smallArms = cls == WEAPON_CLASS_SMALL_ARMS;
    k.apAsHeat = k.wh > 1 && InClassSet(cls, {2, 3, 26}) && t.isVehicle && w.range >= 4 &&
                 w.range <= 29 && w.pen[AMMO_AP] == AP_PEN_IS_HEAT && w.accuracy < 11;
    k.altitude = t.heliAltitude;
    return k;
}

// An air target in the air is hard to aim at, unless the firer is an anti-aircraft vehicle or
// the weapon a SAM; only anti-aircraft guns keep some of their accuracy.
static void AimAtFlyingTarget(ChanceWork& k) {
    if (!(k.targetAir && k.altitude > 0) || InClassSet(k.u.unitClass, {8, 22, 29, 128, 181}) ||
        k.cls == WEAPON_CLASS_SAM)
        return;
    k.fc = 0;
    k.acc = k.altitude > 1 ? k.acc / 4 : k.acc / 2;
    if (k.t.speed > 8) k.acc /= 2;
    if (k.cls == WEAPON_CLASS_AAA && k.wh < 3) {
        if (k.t.speed > 8 || k.altitude > 1) k.acc = 1;
        if (k.tmRaw > 20 && k.R > 2) k.acc /= 2;
    } else if (k.cls != WEAPON_CLASS_AAA) {
        k.acc = 1;
    }
    if (k.acc == 0) k.acc = 1;
}

// The range term of an HE round (or an AP round fired indirect): the range accuracy, small arms
// close in, crowds, then fire control and warhead; an off-board firer has a fixed term.
// HIT_CHANCE_NO_RANGE_HE when the range accuracy refuses the shot.
static int64_t HeRangeTerm(ChanceWork& k) {
    const UnitRec& u = k.u;
    const WeaponRec& w = k.w;
    const int R = k.R;
    int64_t term = GetRangeAccuracy(k.weapon, static_cast<int16_t>(R));
    if (term < 0) return HIT_CHANCE_NO_RANGE_HE;
    const bool saShort = k.smallArms && w.range < 4 && w.kill[AMMO_HE] > 4;
    const bool saLong = k.smallArms && w.kill[AMMO_HE] > 1 && w.range >= 4;
    const bool saLongHeavy = saLong && w.kill[AMMO_HE] > 2;
    if (!u.offBoard && R < 11) {
        if (saShort || saLong || saLongHeavy) term += R < 6 ? 10 : 5;
        if (saShort || saLongHeavy) {
            if (R < 4) term += 5;
            if (R < 2) term += 5;
        }
        if (saShort && !saLongHeavy && R < 4) term += 15;
    }
    if (gShotAmmoKind == AMMO_HE && k.t.men > 13 && !u.offBoard) term += 5 * (k.t.men - 13);
    if (k.smallArms) {
        if (R > 5) term -= 6;
        if (R > 8) term -= 5;
        if (term < 0) term = 0;
    }
    if (u.offBoard && !gStandoffAttack) return k.t.isVehicle ? 130 + 2 * k.t.size : 100;
    if (IsGuidedWeaponClass(k.cls)) {
        term += 2 * k.fc + 2 * k.rf;
        if (k.cls == WEAPON_CLASS_ARM) term += 35;
        if (k.cls == WEAPON_CLASS_PGM) term += 40;
        k.guided = true;
    } else if (R > 2 * k.acc + k.fc + k.wh + 5 && !k.targetAir) {
        term = TruncatedProduct(term, 0.7);
        if (R > 4 * k.wh + 20) term = TruncatedProduct(term, 0.7);
    } else {
        term += k.fc;
        if (R < 3 * k.wh) term = TruncatedProduct(term, 1.2);
        if (R < k.wh + 1) term = TruncatedProduct(term, 1.5);
        if (R < 2 && k.wh > 2) term = TruncatedProduct(term, 1.5);
    }
    return term;
}

// The range term of the other rounds: the range accuracy and fire control, five times over for a
// guided weapon. HIT_CHANCE_NO_RANGE_AT when the range accuracy refuses the shot.
static int64_t OtherRangeTerm(ChanceWork& k) {
    int64_t term = GetRangeAccuracy(k.weapon, static_cast<int16_t>(k.R));
    if (term < 0) return HIT_CHANCE_NO_RANGE_AT;
    if (IsGuidedWeaponClass(k.cls)) {
        term += 5 * k.fc;
        k.guided = true;
    } else {
        term += k.fc;
    }
    return term;
}

// The leadership of the shot (one draw): the unit's own leader, or on a low roll its formation's
// leader when better, else its experience; plus the ranging shots. An ATGM crew that has ranged
// in twice loses a quarter.
static int64_t Leadership(ChanceWork& k, int64_t term) {
    const UnitRec& u = k.u;
    const int roll = k.display ? 99 : RandomBelow(100);
    const uint8_t cat = gUnitClassCategory[u.unitClass];
    const int own = LeaderRating(u.leader, cat);
    int formLead = -1;
    if (FormationIndexValid(u.formation))
        formLead = LeaderRating(gForm[u.formation].leaderUnit, cat);
    if (roll >= 50)
        k.lead = own;
    else
        k.lead = formLead > own ? formLead : u.experience;
    k.lead += u.rangingShots == 255 ? 0 : u.rangingShots;
    if (k.atgm && u.rangingShots > 1 && u.rangingShots != 255) term = TruncatedProduct(term, 0.75);
    return term;
}

// The size level the target shows the firer.
static int SizeLevel(const ChanceWork& k) {
    const UnitRec& u = k.u;
    const UnitRec& t = k.t;
    const MapObjectRec& at = gLoc[k.target];
    const bool border = IsHexOnMapBorder(at.x, at.y);
    const uint32_t flags = HexFlagsOf(k.target);
    int level = t.size;
    if (t.isVehicle && !t.airborne && t.unitClass != 0) {
        if (k.R >= 2 && !u.offBoard && !border && !k.atgm) {
            if (HasCoverFromFirer(k.target, k.unit)) level -= 1;
            if ((flags & (HEX_TREES | HEX_WOOD_BUILDING | HEX_STONE_BUILDING | HEX_STREAM)) ||
                HexHeightOf(k.target) > HexHeightOf(k.unit) + 1)
                level -= 1;
        }
        return level;
    }
    if (t.isVehicle || t.airborne || border) return level;
    if (t.leavesWreck == 0) {
        if (InClassSet(t.unitClass, {45, 63, 143, 147, 164, 229, 235, 242, 243, 249})) level -= 1;
        if (t.experience >= 91 && !u.offBoard)
            level -= 1;
        else if (t.experience < 60)
            level += 1;
        if (k.tm > 2) level += 1;
    }
    constexpr uint32_t kHard =
        HEX_STONE_BUILDING | HEX_IMPASSABLE | HEX_HEDGEROW | HEX_TRENCH | HEX_ROUGH;
    if (!t.dugIn && !(flags & kHard)) {
        if (flags & (HEX_TREES | HEX_WOOD_BUILDING | HEX_STREAM)) level -= 1;
    } else if (t.unitClass == 0) {
        if (flags & kHard) level -= 1;
    } else {
        level -= (!t.hasFired && t.leavesWreck == 0) ? 3 : 2;
        if (k.R > 2 && !u.offBoard && k.wh < 3) level -= 1;
    }
    if (k.tm == 0 && (flags & kStillCover)) level -= (k.R > 3 && !u.offBoard) ? 2 : 1;
    if (k.tm > 0 && (flags & (HEX_PAVED_ROAD | HEX_STONE_BRIDGE | HEX_MUD | HEX_SWAMP))) level += 1;
    const bool mgFirer =
        IsMachineGunOrBunkerClass(u.unitClass) || (k.cls == WEAPON_CLASS_5 && k.w.warhead == 1);
    if (mgFirer && !k.smallArms && k.tm > 1) level += 2;
    return level;
}

// The ranging percentage: how far the firer has ranged in, by its ranging shots, range finder,
// fire control and steadiness.
static int RangingPercent(const ChanceWork& k) {
    const bool steady = k.fm <= k.stab;
    const int R = k.R, rf = k.rf, fc = k.fc;
    int p;
    if (k.rs > 1 || k.guided) {
        p = (k.rs > 2 || k.guided) ? 100 : (R <= rf && steady) ? (R <= rf / 2 ? 75 : 70) : 66;
    } else {
        p = (R <= rf && steady) ? (R <= rf / 2 ? 45 : 40) : 33;
    }
    if (k.smallArms && R < 6 && p < 50) p = 50;
    if (k.u.target > 1000) p = 100;
    auto gain = [&p](int by) {
        if (p < 80) p = std::min(80, p + by);
    };
    if (R <= 4 * rf && k.fm < 2) gain(5);
    if (R <= 2 * rf && steady) gain(R <= rf ? 40 : 20);
    if (R <= 2 * fc && steady) gain(R <= fc ? 30 : 15);
    if (R <= 4 * fc && k.fm == 0) {
        gain(R <= 2 * fc ? 10 : 5);
        if (R <= fc) gain(10);
    }
    if (p < 70 && R <= rf && R <= fc && steady) p = 70;
    if (p < 50 && rf > 19 && R <= 3 * rf) p = 50;
    if (k.guided) p = 100;
    if (k.cls == WEAPON_CLASS_KRV_LAW && p < 50 && R <= 3 * rf && steady) p = 50;
    if (p > 100) p = 100;
    if (p == 0) p = 1;
    return p;
}

// The leadership bonus at a unit target on the ground, in thousandths of a percent before it is
// weighed by the leadership.
static int64_t LeadershipBonus(const ChanceWork& k) {
    const UnitRec& t = k.t;
    const bool steady = k.fm <= k.stab;
    const int R = k.R, rf = k.rf, fc = k.fc;
    int64_t n = 0;
    if (!t.isVehicle && t.unitClass != 0 && gUnitClassCategory[t.unitClass] != UNIT_CATEGORY_GUN) {
        if (R <= rf) n += steady ? 4000 : 2000;
        if (fc > 0 && R <= fc) n += steady ? 4000 : 2000;
    } else {
        if (R <= rf)
            n += steady ? 20000 : 10000;
        else if (2 * R <= 3 * rf)
            n += steady ? 15000 : 5000;
        else if (R <= 2 * rf)
            n += steady ? 10000 : 0;
        else if (2 * R <= 5 * rf)
            n += steady ? 5000 : 0;
        if (fc > 0 && R <= 2 * fc) {
            if (steady) n += 5000;
            if (R <= fc) n += (fc / 5 + 5) * 1000;
            if (2 * R <= fc && steady) n += 5000;
        }
    }
    return k.lead * n / 65;
}

// Guided weapons suffer a pinned crew and ranges beyond their accuracy; a guided weapon or an
// anti-tank rocket gains at a target that stands still, most at a fortification.
static int64_t GuidedAim(const ChanceWork& k, int64_t term) {
    const UnitRec& u = k.u;
    if (k.guided) {
        if (u.status == UNIT_STATUS_PINNED)
            term = TruncatedProduct(term, u.isVehicle ? 0.75 : 0.66);
        if (k.R > k.w.accuracy) term = TruncatedProduct(term, 0.75);
    }
    if ((k.guided || k.cls == WEAPON_CLASS_KRV_LAW) && k.t.hexesMoved == 0)
        term += (k.t.unitClass == 0 && u.status == UNIT_STATUS_READY && u.hexesMoved == 0) ? 20000
                                                                                           : 5000;
    return term;
}

// A guided weapon's crew under fire may lose its aim (up to three draws), and the term is capped.
static int64_t GuidedCrewNerve(const ChanceWork& k, int64_t term) {
    if (!k.guided || k.display) return term;
    const UnitRec& u = k.u;
    if (RandomBelow(static_cast<int16_t>(2 * u.suppression + 155)) > k.lead)
        term = TruncatedProduct(term, RandomBelow(100) < u.suppression ? 0.45 : 0.75);
    if (RandomBelow(155) > k.lead) term = TruncatedProduct(term, 0.8);
    if (term > 90000) term = 90000;
    return term;
}

// Unguided fire at a unit beyond what accuracy, range finder, warhead and fire control cover;
// a fast or high aircraft is cut hardest, less with radar.
static int64_t LongRange(const ChanceWork& k, int64_t term) {
    if (k.u.target >= 1001 || k.guided || k.R <= k.acc + 4 * k.rf + k.wh + k.fc) return term;
    if (!k.t.airborne) {
        term = TruncatedProduct(term, 0.75);
        if (k.R > 2 * k.acc + 6 * k.rf + 2 * k.wh + 2 * k.fc) term = TruncatedProduct(term, 0.75);
    } else if (k.t.speed > 8 || k.altitude > 1) {
        term = TruncatedProduct(term, k.radar ? 0.6 : 0.3);
    }
    return term;
}

// An airborne target: its height and speed against the firer's radar, guidance and electronic
// warfare; a landed helicopter is easier.
static int64_t AirborneTarget(const ChanceWork& k, int64_t term) {
    const UnitRec& u = k.u;
    const UnitRec& t = k.t;
    if (!t.airborne) return term;
    const int R = k.R, altitude = k.altitude, tmRaw = k.tmRaw;
    if (!k.guided && !k.radar && !k.atgm && altitude > 0) {
        term = TruncatedProduct(term, 0.5);
        if (tmRaw > 30) term = TruncatedProduct(term, 0.5);
        if (tmRaw > 60) term = TruncatedProduct(term, 0.5);
        if (altitude > 1) term = TruncatedProduct(term, 0.5);
    }
    if (k.radar && !k.atgm) {
        term += k.fc / 2;
        if (!k.guided) {
            if (tmRaw > 60) term = TruncatedProduct(term, 0.8);
            if (altitude > 1) term = TruncatedProduct(term, 0.8);
        }
    }
    if (altitude == 0) term += k.fc + 15;
    const int firerEw = k.radar ? u.ew : k.w.accuracy / 15;
    if (k.guided && !k.atgm && k.radar) {
        if (altitude < 2) term = TruncatedProduct(term, 0.8);
        if (R > 40) term = TruncatedProduct(term, 0.8);
        if (R < 20) term = TruncatedProduct(term, 0.9);
        if (R < 10) term = TruncatedProduct(term, 0.9);
    }
    if ((k.radar || k.guided) && !k.atgm && firerEw < t.ew) {
        const int diff = t.ew - firerEw;
        term = diff == 1 ? TruncatedProduct(term, 0.8) : term / diff;
    }
    return term;
}

// Unguided fire at a vehicle: one fleeing at range, one moving (most against AP rounds that
// behave as HEAT), and AP-as-HEAT at a still vehicle far off.
static int64_t VehicleTarget(const ChanceWork& k, int64_t term) {
    const UnitRec& t = k.t;
    const int R = k.R, tm = k.tm, fc = k.fc, rf = k.rf;
    if (t.isVehicle && t.status >= UNIT_STATUS_RETREATING && R > 10 && !k.guided)
        term = TruncatedProduct(term, 0.7);
    if (t.isVehicle && tm > 0 && !k.guided) {
        if (k.u.target < 1001) {
            term -= fc < R * tm ? tm * 25 : tm * 15;
            if (term < 1) term = 1;
            if (R > k.acc + 5 * fc + 5) term = TruncatedProduct(term, 0.9);
            if (R > 2 * k.acc + 15 * fc + 10) term /= 2;
            if (k.apAsHeat && R > 2) {
                const bool far = R > 2 * fc + 2 * rf;
                term = TruncatedProduct(term, 0.75);
                if (R > 4 && far) term = TruncatedProduct(term, 0.75);
                if (tm > 3 || R > 10) term = TruncatedProduct(term, 0.75);
                if (R > 10 && far) term = TruncatedProduct(term, 0.66);
            }
            if (term < 1) term = 1;
        } else {
            term = TruncatedProduct(term, 0.75);
        }
    }
    if (k.apAsHeat && tm == 0 && R > 10 && R > 2 * fc + 2 * rf) term = TruncatedProduct(term, 0.75);
    return term;
}

// Anti-tank missiles: a steady crew's well-placed shot at a vehicle gains, the minimum range
// cuts, and a fast target far off is hard to track.
static int64_t AtgmShot(const ChanceWork& k, int64_t term) {
    if (!k.atgm) return term;
    const UnitRec& u = k.u;
    const WeaponRec& w = k.w;
    const int R = k.R;
    if (k.fm <= k.stab && u.status == UNIT_STATUS_READY && 2 * w.minRange < R &&
        R <= w.accuracy / 2 && k.t.isVehicle) {
        term += k.t.hexesMoved == 0 ? 45000 : 20000;
        if (gLoc[k.unit].hidden) term += 5000;
    }
    if (R < w.minRange)
        term = 0;
    else if (R <= w.minRange + 3)
        term /= 2;
    if (k.tmRaw > 3 && R > 20) {
        for (int step : {20, 30, 50, 70, 90})
            if (R > step) term = TruncatedProduct(term, 0.9);
        if (k.tm > 6) term = TruncatedProduct(term, 0.8);
        if (k.tm > 9) term = TruncatedProduct(term, 0.8);
        if (k.tmRaw > 6) term = TruncatedProduct(term, 0.8);
        if (k.tmRaw > 10) term = TruncatedProduct(term, 0.6);
    }
    return term;
}

// Luck against the leadership (one or two draws at a unit, one at a pseudo target).
static int64_t Luck(const ChanceWork& k, int64_t term) {
    if (k.display) return term;
    if (k.u.target < 1001) {
        if (RandomBelow(static_cast<int16_t>(k.R + 50)) > k.lead)
            term = TruncatedProduct(term, 0.9);
        else if (RandomBelow(static_cast<int16_t>(k.R + 50)) < k.lead - 60)
            term = TruncatedProduct(term, 1.1);
    } else if (RandomBelow(110) < k.lead) {
        term = TruncatedProduct(term, 1.1);
    }
    return term;
}

// The firer: calm at a unit gains; a fighter-bomber gains close in or in a stand-off attack;
// suppression cuts (twice as hard for an ATGM crew); moving cuts by stabiliser and hexes moved.
static int64_t FirerState(const ChanceWork& k, int64_t term) {
    const UnitRec& u = k.u;
    if (u.suppression == 0 && u.target < 1001) term += 5000;
    if (u.unitClass == 44 || u.unitClass == 223) {
        if (k.R < 2 * k.acc)
            term = TruncatedProduct(term, 1.25);
        else if (gStandoffAttack)
            term += 5000;
    }
    int f = 100 - (k.atgm ? 4 : 2) * u.suppression;
    if (f < 1) f = 1;
    term = term * f / 100;
    if (k.fm > 0) {
        if (u.airborne && IsHelicopterClass(u.unitClass) && k.guided) {
            const int g = std::clamp(k.stab * 8 + 50 - 5 * k.fm, 5, 100);
            term = term * g / 100;
        } else if (!u.airborne && k.guided) {
            term = TruncatedProduct(term, 0.7);
        } else {
            const int g = std::clamp((k.stab + 4) * 8 + 50 - 5 * k.fm, 5, 90);
            term = term * g / 100;
        }
    }
    return term;
}

// An airborne target evades missiles by moving, and every weapon but SAM and AAA by height,
// range and speed beyond the firer's stabiliser.
static int64_t AirborneEvasion(const ChanceWork& k, int64_t term) {
    if (!k.t.airborne) return term;
    if (k.atgm) {
        term /= 2;
        if (k.tm > 5) term /= 2;
        if (k.tm > 10) term /= 2;
        if (k.tm > 15) term /= 2;
        if (k.tm > 20) term /= 4;
    }
    if (k.cls != WEAPON_CLASS_SAM && k.cls != WEAPON_CLASS_AAA) {
        term = TruncatedProduct(term, 0.7);
        if (k.R > 6 * k.stab || k.R > 30) term /= 2;
        if (k.tmRaw > k.u.stabiliser) term /= 2;
    }
    return term;
}

// A firer standing in water (no bridge or road) on the ground fires poorly, a guided weapon worse.
static int64_t FirerInWater(const ChanceWork& k, int64_t term) {
    const UnitRec& u = k.u;
    if (u.airborne || IsHexOnMapBorder(gLoc[k.unit].x, gLoc[k.unit].y)) return term;
    const uint32_t f = HexFlagsOf(k.unit);
    if ((f & HEX_WATER) &&
        !(f & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_ROAD | HEX_PAVED_ROAD))) {
        term /= u.speed == 0 ? 2 : 5;
        if (k.guided) term /= 2;
    }
    return term;
}

// The term in percent: HEAT far off and a demolition charge beyond 2 hexes are cut, then the
// side's hit preference.
static int ChanceOfTerm(const ChanceWork& k, int64_t term) {
    if (gShotAmmoKind == AMMO_HEAT && k.R > 2 * k.wh + k.rf + 20 && !k.guided)
        term = TruncatedProduct(term, 0.75);
    if (k.t.unitClass == UNIT_CLASS_DEMOLITION && k.R > 2) term = TruncatedProduct(term, 0.25);
    const int side = gLoc[k.unit].side == 1 ? 1 : 0;
    return static_cast<int>(term * gPref[PREF_HIT0 + side] / 100 / 1000);
}

// Floors and caps: point blank by leadership (one draw), 99, the ranging shots, and unguided fire
// at most 100 - R / 5.
static int FloorsAndCaps(const ChanceWork& k, int chance) {
    if (k.R < 2 && chance < k.lead / 3) chance = k.lead / 3 + (k.display ? 0 : RandomBelow(4));
    if (chance >= 100) chance = 99;
    const int rangedFloor = (k.u.rangingShots == 255 ? 0 : k.u.rangingShots) + 2;
    if (chance < rangedFloor) chance = rangedFloor;
    if (!k.guided) chance = std::clamp(chance, 1, 100 - k.R / 5);
    return chance;
}

// Blast: a big HE warhead fired direct by a still firer on the ground raises a low chance, up to
// 2 x warhead + 10.
static int Blast(const ChanceWork& k, int chance) {
    const UnitRec& u = k.u;
    const UnitRec& t = k.t;
    const int R = k.R, wh = k.wh;
    if (!(wh > 3 && R < 22 && chance < 2 * wh + 10 && !gIndirectFire &&
          !InClassSet(k.cls, {8, 9, 18}) && u.hexesMoved == 0 && gShotAmmoKind == AMMO_HE &&
          !u.airborne && !t.airborne))
        return chance;
    int b;
    if (!t.dugIn)
        b = (wh - 3) * 3 + (7 - R / 3) + 2 * wh;
    else if (u.target < 1001)
        b = ((wh - 3) * 2 + (7 - R / 3) + 2 * wh) / 3;
    else
        b = (4 * wh - 6) / 3;
    b += 3 * t.size;
    const uint8_t tcat = gUnitClassCategory[t.unitClass];
    if (tcat == UNIT_CATEGORY_GUN || R < 6) b += 5;
    if (R < 3) b += 10;
    if (t.hexesMoved > 1 &&
        (tcat == UNIT_CATEGORY_INFANTRY || (tcat == UNIT_CATEGORY_SUPPORT && !t.dugIn)))
        b += 3 * t.hexesMoved;
    b = std::clamp(b, 1, 2 * wh + 10);
    return std::clamp(chance + b, 5, 2 * wh + 10);
}

// Machine guns at 15 hexes or less: moving men are easier, the chance has a floor by range, and
// men in cover are capped.
static int MachineGun(const ChanceWork& k, int chance) {
    const UnitRec& u = k.u;
    const UnitRec& t = k.t;
    const int R = k.R;
    if (!(R < 16 &&
          (IsMachineGunClass(u.unitClass) || (k.cls == WEAPON_CLASS_5 && k.w.warhead == 1)) &&
          !k.smallArms && u.hexesMoved == 0 && !u.airborne && !t.dugIn && !t.airborne))
        return chance;
    const uint8_t tcat = gUnitClassCategory[t.unitClass];
    const bool footTarget = tcat == UNIT_CATEGORY_INFANTRY || tcat == UNIT_CATEGORY_SUPPORT;
    int cap = 10;
    if (R < 11) cap += 6;
    if (R < 6) cap += 5;
    cap = std::min(cap, 15);
    if (footTarget && t.hexesMoved > 1) chance += 2 * t.hexesMoved;
    if (R < 12) {
        if (chance < 10) chance = 10;
    } else if (R < 6) {
        if (chance < 15) chance = 15;
    } else if (chance < 5) {
        chance = 5;
    }
    if (footTarget && (HexFlagsOf(k.target) & kStillCover)) chance = std::min(chance, cap + 2);
    return chance;
}

// A sniper's aimed shot, and a fortification close in, gain.
static int SniperAndFortification(const ChanceWork& k, int chance) {
    const UnitRec& u = k.u;
    const UnitRec& t = k.t;
    const bool bothGround = !u.airborne && !t.airborne;
    if (IsSniperClass(u.unitClass) && k.R < 12 && u.hexesMoved == 0 &&
        u.status == UNIT_STATUS_READY && k.smallArms && k.w.warhead == 1 && k.w.accuracy > 19 &&
        bothGround) {
        if (t.unitClass == UNIT_CLASS_DEMOLITION)
            chance += t.size;
        else
            chance += t.size + (t.dugIn ? 3 : 15);
    }
    if (t.unitClass == 0 && k.R < 3 && u.status == UNIT_STATUS_READY && u.hexesMoved == 0 &&
        bothGround)
        chance += 5;
    return chance;
}

// A target on water beyond 10 hexes is hard to see, and so is any unit in poor visibility; fast
// movers in the air halve it in less than 31 hexes.
static int SeeingTheTarget(const ChanceWork& k, int chance) {
    const UnitRec& u = k.u;
    const UnitRec& t = k.t;
    if (!t.airborne && k.R > 10) {
        const uint32_t f = HexFlagsOf(k.target);
        if ((f & HEX_WATER) && (!(f & HEX_STONE_BRIDGE) || (f & HEX_WOOD_BRIDGE)))
            chance = TruncatedProduct(chance, 0.66);
    }
    if ((!k.radar || !t.airborne) && u.target < 1001 && u.target >= 0) {
        chance =
            ScaleHitChanceByVisibility(static_cast<int16_t>(std::clamp(chance, -32000, 32000)));
        if (gScenario.visibility < 31 &&
            ((u.airborne && u.hexesMoved > 5) || (t.airborne && k.tmRaw > 3)))
            chance /= 2;
    }
    return chance;
}

int16_t ComputeHitChance(int16_t unit, int16_t weapon, int16_t target, int16_t range,
                         int16_t slot) {
    if (unit < 0 || unit >= MAX_UNITS || target < 0 || target >= MAX_UNITS ||
        !IsWeaponIndex(weapon) || gUnit[unit].status >= UNIT_STATUS_RETREATING)
        return HIT_CHANCE_BAD;
    if (IsHexOnMapBorder(gLoc[target].x, gLoc[target].y) && !gStandoffAttack)
        return HIT_CHANCE_MAP_BORDER;
    if (!CanSlotReachTarget(unit, target, slot)) return 0;

    ChanceWork k = StartWork(unit, weapon, target, range);
    AimAtFlyingTarget(k);
    // An ATGM fired on the move loses accuracy by the hexes moved.
    if (k.atgm && k.moved) k.acc = std::max(0, k.acc - (k.u.airborne ? 3 : 5) * k.fm);
    const bool heRound = gShotAmmoKind == AMMO_HE || (gShotAmmoKind == AMMO_AP && gIndirectFire);
    int64_t term = heRound ? HeRangeTerm(k) : OtherRangeTerm(k);
    if (term < 0) return static_cast<int16_t>(term);
    term = term * 100 * k.u.experience / 65;
    term = Leadership(k, term);
    if (k.moved) k.rf = std::max(0, k.rf - 1); // a moving firer's range finder loses a step
    const int64_t factor = GetTargetSizeFactor(static_cast<int16_t>(SizeLevel(k)), target);
    term = factor * term / 100 * RangingPercent(k) / 100;
    if (k.u.target < 1001 && !k.t.airborne && term < 75000) {
        term += LeadershipBonus(k);
        if (term > 75000) term = 75000;
    }
    term = GuidedAim(k, term);
    term = GuidedCrewNerve(k, term);
    term = LongRange(k, term);
    term = AirborneTarget(k, term);
    term = VehicleTarget(k, term);
    term = AtgmShot(k, term);
    term = Luck(k, term);
    term = FirerState(k, term);
    term = AirborneEvasion(k, term);
    term = FirerInWater(k, term);
    int chance = ChanceOfTerm(k, term);
    chance = FloorsAndCaps(k, chance);
    chance = Blast(k, chance);
    chance = MachineGun(k, chance);
    chance = SniperAndFortification(k, chance);
    chance = SeeingTheTarget(k, chance);
    chance = std::clamp(chance, 1, gStandoffAttack ? 90 : 99);
    return static_cast<int16_t>(chance);
}
