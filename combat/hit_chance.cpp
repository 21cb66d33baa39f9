// The hit chance of direct fire (see hit_chance.h). The chance is worked in thousandths of a
// percent ("term") through the range accuracy, experience, size and cover, ranging, leadership,
// guided-weapon, air and movement rules, then scaled by the side's hit preference.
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

// Working values of one chance, named as the rules name them.
struct ChanceWork {
    int R, fc, rf, acc, wh, fm, tm, stab, rs, lead;
    bool guided, atgm, radar, moved, targetAir;
};

static constexpr uint32_t kStillCover = HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_STONE_BUILDING |
                                        HEX_ROUGH | HEX_IMPASSABLE | HEX_HEDGEROW | HEX_TRENCH |
                                        HEX_WOOD_BUILDING;

// Step 9: the size level the target shows the firer.
static int SizeLevel(int16_t unit, int16_t target, const WeaponRec& w, const ChanceWork& k) {
    const UnitRec& u = gUnit[unit];
    const UnitRec& t = gUnit[target];
    const MapObjectRec& at = gLoc[target];
    const bool border = IsHexOnMapBorder(at.x, at.y);
    const uint32_t flags = HexFlagsOf(target);
    int level = t.size;
    if (t.isVehicle && !t.airborne && t.unitClass != 0) {
        if (k.R >= 2 && !u.offBoard && !border && !IsAtgmWeaponClass(w.weaponClass)) {
            if (HasCoverFromFirer(target, unit)) level -= 1;
            if ((flags & (HEX_TREES | HEX_WOOD_BUILDING | HEX_STONE_BUILDING | HEX_STREAM)) ||
                HexHeightOf(target) > HexHeightOf(unit) + 1)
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
    const bool mgFirer = IsMachineGunOrBunkerClass(u.unitClass) ||
                         (w.weaponClass == WEAPON_CLASS_5 && w.warhead == 1);
    if (mgFirer && w.weaponClass != WEAPON_CLASS_SMALL_ARMS && k.tm > 1) level += 2;
    return level;
}

// Step 10: the ranging percentage.
static int RangingPercent(const UnitRec& u, const WeaponRec& w, const ChanceWork& k) {
    const bool steady = k.fm <= k.stab;
    const int R = k.R, rf = k.rf, fc = k.fc;
    int p;
    if (k.rs > 1 || k.guided) {
        p = (k.rs > 2 || k.guided) ? 100 : (R <= rf && steady) ? (R <= rf / 2 ? 75 : 70) : 66;
    } else {
        p = (R <= rf && steady) ? (R <= rf / 2 ? 45 : 40) : 33;
    }
    if (w.weaponClass == WEAPON_CLASS_SMALL_ARMS && R < 6 && p < 50) p = 50;
    if (u.target > 1000) p = 100;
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
    if (w.weaponClass == WEAPON_CLASS_KRV_LAW && p < 50 && R <= 3 * rf && steady) p = 50;
    if (p > 100) p = 100;
    if (p == 0) p = 1;
    return p;
}

// Step 12: the leadership bonus at a unit target on the ground.
static int64_t LeadershipBonus(const UnitRec& t, const ChanceWork& k) {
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

int16_t ComputeHitChance(int16_t unit, int16_t weapon, int16_t target, int16_t range,
                         int16_t slot) {
    if (unit < 0 || unit >= MAX_UNITS || target < 0 || target >= MAX_UNITS ||
        !IsWeaponIndex(weapon) || gUnit[unit].status >= UNIT_STATUS_RETREATING)
        return HIT_CHANCE_BAD;
    const UnitRec& u = gUnit[unit];
    const UnitRec& t = gUnit[target];
    const WeaponRec& w = gWeaponCache[weapon];
    const uint8_t cls = w.weaponClass;
    if (IsHexOnMapBorder(gLoc[target].x, gLoc[target].y) && !gStandoffAttack)
        return HIT_CHANCE_MAP_BORDER;
    if (!CanSlotReachTarget(unit, target, slot)) return 0;
    const bool display = gHitChanceDisplay != 0;

    ChanceWork k{};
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
    const int tmRaw = t.hexesMoved;
    if (IsFixedWingClass(t.unitClass) && t.unitClass != 215)
        k.tm = t.speed < 5 ? 32 : t.speed < 7 ? 33 : t.speed < 9 ? 34 : 35;
    else
        k.tm = std::min(30, IsHelicopterClass(t.unitClass) ? 2 * tmRaw : tmRaw);
    if (cls == WEAPON_CLASS_KRV_LAW) {
        const int add = k.moved ? 2 : 4;
        k.fc += add;
        k.rf += add;
    }
    const int R = k.R;
    const bool smallArms = cls == WEAPON_CLASS_SMALL_ARMS;
    const bool saShort = smallArms && w.range < 4 && w.kill[AMMO_HE] > 4;
    const bool saLong = smallArms && w.kill[AMMO_HE] > 1 && w.range >= 4;
    const bool saLongHeavy = saLong && w.kill[AMMO_HE] > 2;
    const bool apAsHeat = k.wh > 1 && InClassSet(cls, {2, 3, 26}) && t.isVehicle && w.range >= 4 &&
                          w.range <= 29 && w.pen[AMMO_AP] == AP_PEN_IS_HEAT && w.accuracy < 11;
    const int altitude = t.heliAltitude;
    const bool targetFlying = k.targetAir && altitude > 0;

    // Step 3: air targets in the air.
    if (targetFlying && !InClassSet(u.unitClass, {8, 22, 29, 128, 181}) &&
        cls != WEAPON_CLASS_SAM) {
        k.fc = 0;
        k.acc = altitude > 1 ? k.acc / 4 : k.acc / 2;
        if (t.speed > 8) k.acc /= 2;
        if (cls == WEAPON_CLASS_AAA && k.wh < 3) {
            if (t.speed > 8 || altitude > 1) k.acc = 1;
            if (tmRaw > 20 && R > 2) k.acc /= 2;
        } else if (cls != WEAPON_CLASS_AAA) {
            k.acc = 1;
        }
        if (k.acc == 0) k.acc = 1;
    }
    // Step 4.
    if (k.atgm && k.moved) k.acc = std::max(0, k.acc - (u.airborne ? 3 : 5) * k.fm);

    // Step 5: the range term.
    int64_t term;
    const bool heBranch = gShotAmmoKind == AMMO_HE || (gShotAmmoKind == AMMO_AP && gIndirectFire);
    if (heBranch) {
        term = GetRangeAccuracy(weapon, static_cast<int16_t>(R));
        if (term < 0) return -20;
        if (!u.offBoard && R < 11) {
            if (saShort || saLong || saLongHeavy) term += R < 6 ? 10 : 5;
            if (saShort || saLongHeavy) {
                if (R < 4) term += 5;
                if (R < 2) term += 5;
            }
            if (saShort && !saLongHeavy && R < 4) term += 15;
        }
        if (gShotAmmoKind == AMMO_HE && t.men > 13 && !u.offBoard) term += 5 * (t.men - 13);
        if (smallArms) {
            if (R > 5) term -= 6;
            if (R > 8) term -= 5;
            if (term < 0) term = 0;
        }
        if (!u.offBoard || gStandoffAttack) {
            if (IsGuidedWeaponClass(cls)) {
                term += 2 * k.fc + 2 * k.rf;
                if (cls == WEAPON_CLASS_ARM) term += 35;
                if (cls == WEAPON_CLASS_PGM) term += 40;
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
        } else {
            term = t.isVehicle ? 130 + 2 * t.size : 100;
        }
    } else {
        term = GetRangeAccuracy(weapon, static_cast<int16_t>(R));
        if (term < 0) return -30;
        if (IsGuidedWeaponClass(cls)) {
            term += 5 * k.fc;
            k.guided = true;
        } else {
            term += k.fc;
        }
    }
    // Step 6.
    term = term * 100 * u.experience / 65;
    // Step 7: leadership.
    {
        const int roll = display ? 99 : RandomBelow(100);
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
        if (k.atgm && u.rangingShots > 1 && u.rangingShots != 255)
            term = TruncatedProduct(term, 0.75);
    }
    // Step 8.
    if (k.moved) k.rf = std::max(0, k.rf - 1);
    // Steps 9 to 11.
    const int64_t factor =
        GetTargetSizeFactor(static_cast<int16_t>(SizeLevel(unit, target, w, k)), target);
    const int p = RangingPercent(u, w, k);
    term = factor * term / 100 * p / 100;
    // Step 12.
    if (u.target < 1001 && !t.airborne && term < 75000) {
        term += LeadershipBonus(t, k);
        if (term > 75000) term = 75000;
    }
    // Step 13.
    if (k.guided) {
        if (u.status == UNIT_STATUS_PINNED)
            term = TruncatedProduct(term, u.isVehicle ? 0.75 : 0.66);
        if (R > w.accuracy) term = TruncatedProduct(term, 0.75);
    }
    if ((k.guided || cls == WEAPON_CLASS_KRV_LAW) && t.hexesMoved == 0)
        term +=
            (t.unitClass == 0 && u.status == UNIT_STATUS_READY && u.hexesMoved == 0) ? 20000 : 5000;
    // Step 14.
    if (k.guided && !display) {
        if (RandomBelow(static_cast<int16_t>(2 * u.suppression + 155)) > k.lead)
            term = TruncatedProduct(term, RandomBelow(100) < u.suppression ? 0.45 : 0.75);
        if (RandomBelow(155) > k.lead) term = TruncatedProduct(term, 0.8);
        if (term > 90000) term = 90000;
    }
    // Step 15.
    if (u.target < 1001 && !k.guided && R > k.acc + 4 * k.rf + k.wh + k.fc) {
        if (!t.airborne) {
            term = TruncatedProduct(term, 0.75);
            if (R > 2 * k.acc + 6 * k.rf + 2 * k.wh + 2 * k.fc) term = TruncatedProduct(term, 0.75);
        } else if (t.speed > 8 || altitude > 1) {
            term = TruncatedProduct(term, k.radar ? 0.6 : 0.3);
        }
    }
    // Step 16.
    if (t.airborne) {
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
        const int firerEw = k.radar ? u.ew : w.accuracy / 15;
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
    }
    // Step 17.
    if (t.isVehicle && t.status >= UNIT_STATUS_RETREATING && R > 10 && !k.guided)
        term = TruncatedProduct(term, 0.7);
    // Step 18.
    if (t.isVehicle && k.tm > 0 && !k.guided) {
        if (u.target < 1001) {
            term -= k.fc < R * k.tm ? k.tm * 25 : k.tm * 15;
            if (term < 1) term = 1;
            if (R > k.acc + 5 * k.fc + 5) term = TruncatedProduct(term, 0.9);
            if (R > 2 * k.acc + 15 * k.fc + 10) term /= 2;
            if (apAsHeat && R > 2) {
                const bool far = R > 2 * k.fc + 2 * k.rf;
                term = TruncatedProduct(term, 0.75);
                if (R > 4 && far) term = TruncatedProduct(term, 0.75);
                if (k.tm > 3 || R > 10) term = TruncatedProduct(term, 0.75);
                if (R > 10 && far) term = TruncatedProduct(term, 0.66);
            }
            if (term < 1) term = 1;
        } else {
            term = TruncatedProduct(term, 0.75);
        }
    }
    // Step 19.
    if (apAsHeat && k.tm == 0 && R > 10 && R > 2 * k.fc + 2 * k.rf)
        term = TruncatedProduct(term, 0.75);
    // Step 20.
    if (k.atgm) {
        if (k.fm <= k.stab && u.status == UNIT_STATUS_READY && 2 * w.minRange < R &&
            R <= w.accuracy / 2 && t.isVehicle) {
            term += t.hexesMoved == 0 ? 45000 : 20000;
            if (gLoc[unit].hidden) term += 5000;
        }
        if (R < w.minRange)
            term = 0;
        else if (R <= w.minRange + 3)
            term /= 2;
        if (tmRaw > 3 && R > 20) {
            for (int step : {20, 30, 50, 70, 90})
                if (R > step) term = TruncatedProduct(term, 0.9);
            if (k.tm > 6) term = TruncatedProduct(term, 0.8);
            if (k.tm > 9) term = TruncatedProduct(term, 0.8);
            if (tmRaw > 6) term = TruncatedProduct(term, 0.8);
            if (tmRaw > 10) term = TruncatedProduct(term, 0.6);
        }
    }
    // Step 21: luck.
    if (!display) {
        if (u.target < 1001) {
            if (RandomBelow(static_cast<int16_t>(R + 50)) > k.lead)
                term = TruncatedProduct(term, 0.9);
            else if (RandomBelow(static_cast<int16_t>(R + 50)) < k.lead - 60)
                term = TruncatedProduct(term, 1.1);
        } else if (RandomBelow(110) < k.lead) {
            term = TruncatedProduct(term, 1.1);
        }
    }
    // Step 22.
    if (u.suppression == 0 && u.target < 1001) term += 5000;
    if (u.unitClass == 44 || u.unitClass == 223) {
        if (R < 2 * k.acc)
            term = TruncatedProduct(term, 1.25);
        else if (gStandoffAttack)
            term += 5000;
    }
    // Step 23.
    {
        int f = 100 - (k.atgm ? 4 : 2) * u.suppression;
        if (f < 1) f = 1;
        term = term * f / 100;
    }
    // Step 24.
    if (k.fm > 0) {
        if (u.airborne && IsHelicopterClass(u.unitClass) && k.guided) {
            const int f = std::clamp(k.stab * 8 + 50 - 5 * k.fm, 5, 100);
            term = term * f / 100;
        } else if (!u.airborne && k.guided) {
            term = TruncatedProduct(term, 0.7);
        } else {
            const int f = std::clamp((k.stab + 4) * 8 + 50 - 5 * k.fm, 5, 90);
            term = term * f / 100;
        }
    }
    // Step 25.
    if (t.airborne) {
        if (k.atgm) {
            term /= 2;
            if (k.tm > 5) term /= 2;
            if (k.tm > 10) term /= 2;
            if (k.tm > 15) term /= 2;
            if (k.tm > 20) term /= 4;
        }
        if (cls != WEAPON_CLASS_SAM && cls != WEAPON_CLASS_AAA) {
            term = TruncatedProduct(term, 0.7);
            if (R > 6 * k.stab || R > 30) term /= 2;
            if (tmRaw > u.stabiliser) term /= 2;
        }
    }
    // Step 26.
    if (!u.airborne && !IsHexOnMapBorder(gLoc[unit].x, gLoc[unit].y)) {
        const uint32_t f = HexFlagsOf(unit);
        if ((f & HEX_WATER) &&
            !(f & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_ROAD | HEX_PAVED_ROAD))) {
            term /= u.speed == 0 ? 2 : 5;
            if (k.guided) term /= 2;
        }
    }
    // Step 27.
    if (gShotAmmoKind == AMMO_HEAT && R > 2 * k.wh + k.rf + 20 && !k.guided)
        term = TruncatedProduct(term, 0.75);
    if (t.unitClass == UNIT_CLASS_DEMOLITION && R > 2) term = TruncatedProduct(term, 0.25);
    // Step 28.
    const int side = gLoc[unit].side == 1 ? 1 : 0;
    int chance = static_cast<int>(term * gPref[PREF_HIT0 + side] / 100 / 1000);
    // Step 29.
    if (R < 2 && chance < k.lead / 3) chance = k.lead / 3 + (display ? 0 : RandomBelow(4));
    if (chance >= 100) chance = 99;
    const int rangedFloor = (u.rangingShots == 255 ? 0 : u.rangingShots) + 2;
    if (chance < rangedFloor) chance = rangedFloor;
    if (!k.guided) chance = std::clamp(chance, 1, 100 - R / 5);
    // Step 30: blast.
    const bool bothGround = !u.airborne && !t.airborne;
    if (k.wh > 3 && R < 22 && chance < 2 * k.wh + 10 && !gIndirectFire &&
        !InClassSet(cls, {8, 9, 18}) && u.hexesMoved == 0 && gShotAmmoKind == AMMO_HE &&
        bothGround) {
        int b;
        if (!t.dugIn)
            b = (k.wh - 3) * 3 + (7 - R / 3) + 2 * k.wh;
        else if (u.target < 1001)
            b = ((k.wh - 3) * 2 + (7 - R / 3) + 2 * k.wh) / 3;
        else
            b = (4 * k.wh - 6) / 3;
        b += 3 * t.size;
        const uint8_t tcat = gUnitClassCategory[t.unitClass];
        if (tcat == UNIT_CATEGORY_GUN || R < 6) b += 5;
        if (R < 3) b += 10;
        if (t.hexesMoved > 1 &&
            (tcat == UNIT_CATEGORY_INFANTRY || (tcat == UNIT_CATEGORY_SUPPORT && !t.dugIn)))
            b += 3 * t.hexesMoved;
        b = std::clamp(b, 1, 2 * k.wh + 10);
        chance = std::clamp(chance + b, 5, 2 * k.wh + 10);
    }
    // Step 31: machine guns.
    const uint8_t tcat = gUnitClassCategory[t.unitClass];
    const bool footTarget = tcat == UNIT_CATEGORY_INFANTRY || tcat == UNIT_CATEGORY_SUPPORT;
    if (R < 16 && (IsMachineGunClass(u.unitClass) || (cls == WEAPON_CLASS_5 && w.warhead == 1)) &&
        !smallArms && u.hexesMoved == 0 && !u.airborne && !t.dugIn && !t.airborne) {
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
        if (footTarget && (HexFlagsOf(target) & kStillCover)) chance = std::min(chance, cap + 2);
    }
    // Step 32: snipers.
    if (IsSniperClass(u.unitClass) && R < 12 && u.hexesMoved == 0 &&
        u.status == UNIT_STATUS_READY && smallArms && w.warhead == 1 && w.accuracy > 19 &&
        bothGround) {
        if (t.unitClass == UNIT_CLASS_DEMOLITION)
            chance += t.size;
        else
            chance += t.size + (t.dugIn ? 3 : 15);
    }
    // Step 33.
    if (t.unitClass == 0 && R < 3 && u.status == UNIT_STATUS_READY && u.hexesMoved == 0 &&
        bothGround)
        chance += 5;
    // Step 34.
    if (!t.airborne && R > 10) {
        const uint32_t f = HexFlagsOf(target);
        if ((f & HEX_WATER) && (!(f & HEX_STONE_BRIDGE) || (f & HEX_WOOD_BRIDGE)))
            chance = TruncatedProduct(chance, 0.66);
    }
    // Step 35: visibility.
    if ((!k.radar || !t.airborne) && u.target < 1001 && u.target >= 0) {
        chance =
            ScaleHitChanceByVisibility(static_cast<int16_t>(std::clamp(chance, -32000, 32000)));
        if (gScenario.visibility < 31 &&
            ((u.airborne && u.hexesMoved > 5) || (t.airborne && tmRaw > 3)))
            chance /= 2;
    }
    // Step 36.
    chance = std::clamp(chance, 1, gStandoffAttack ? 90 : 99);
    return static_cast<int16_t>(chance);
}
