// The computer's mission orders (see mission_orders.h). Scores are taken in 64 bits and held in
// the 32-bit range; the first unit with the highest score wins, so ties keep the lower index.
#include "ai/mission_orders.h"

#include <algorithm>

#include "ai/ai_rolls.h"
#include "ai/mission_approach.h"
#include "ai/unit_facts.h"
#include "battle/unit_queries.h"
#include "combat/artillery_delay.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/message_pause.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/map_queries.h"
#include "shell/map_view.h"
#include "shell/text_output.h"

using ai_rolls::Is;
using ai_rolls::R;
using ai_rolls::R1;

namespace {

using unit_facts::LastUnit;

// Null stands for an empty slot or an index outside the weapon cache, so callers test the pointer
// before reading the weapon.
const WeaponRec* SlotWeapon(int16_t unit, int slot) {
    const int16_t w = gUnit[unit].weapon[slot];
    return w >= 0 && w < WEAPON_CACHE_SIZE ? &gWeaponCache[w] : nullptr;
}

// The index is checked first because it is then used to read gFormCon.
bool InComputerFormation(int16_t unit) {
    const int f = gUnit[unit].formation;
    return FormationIndexValid(f) && gFormCon[f] == CONTROL_COMPUTER;
}

bool Steady(const UnitRec& u) {
    return u.status == UNIT_STATUS_READY || u.status == UNIT_STATUS_PINNED;
}

bool IsStrikeAircraft(int c) {
    return IsAirFirerClass(static_cast<uint8_t>(c));
}

// A mission on a hex outside the map (a smaller map was loaded after it) is dropped.
void DropStaleMission(UnitRec& u) {
    // Dropping only sets target to -1; the stored mission hex stays as it was. Both assigners call
    // this before they look at target, so a stale mission doesn't keep a unit from getting a new
    // one.
    if (u.target > 1000 && (u.missionX > gMaxX - 1 || u.missionY > gMaxY - 1)) u.target = -1;
}

// Distance from the hex to the unit's hex; 99 for a unit off the map's first row or column.
int DistanceToUnit(int16_t unit, int16_t x, int16_t y) {
    const MapObjectRec& o = gLoc[unit];
    // The 99 passes the planners' minimum distance of 20, but still fails the range test for a
    // weapon that reaches less than 99.
    return o.x >= 1 && o.y >= 1 ? HexDistance(x, y, o.x, o.y) : 99;
}

int64_t Saturate(int64_t v) {
    return std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
}

// Classes 31, 137 and 151 are held back until turn 3, class 236 until turn 2.
bool LateRocketWaits(int c) {
    const int turn = gScenario.turn;
    return (Is(c, {31, 137, 151}) && turn < 3) || (c == 236 && turn < 2);
}

} // namespace

bool IsMortarClass(int16_t unit) {
    return UnitIndexValid(unit) && Is(gUnit[unit].unitClass, {5, 38, 133, 152, 200, 201, 202});
}

bool IsGunClass(int16_t unit) {
    return UnitIndexValid(unit) && Is(gUnit[unit].unitClass, {9, 21, 130, 137, 139, 154, 184});
}

bool IsOffMapArtilleryClass(int16_t unit) {
    return UnitIndexValid(unit) && Is(gUnit[unit].unitClass, {10, 151, 155, 156});
}

// An empty weapon doesn't count. AssignBombardHex uses this to keep such units for hexes whose
// occupant has a fireControl above 99.
bool HasLoadedArmWeapon(int16_t unit) {
    if (!UnitIndexValid(unit)) return false;
    for (int s = 0; s < 4; ++s) {
        const WeaponRec* w = SlotWeapon(unit, s);
        if (w && w->weaponClass == 16 && gUnit[unit].ammo[s][AMMO_HE] != 0) return true;
    }
    return false;
}

bool HasMineletWeapon(int16_t unit) {
    if (!UnitIndexValid(unit)) return false;
    for (int s = 0; s < 4; ++s) {
        const WeaponRec* w = SlotWeapon(unit, s);
        if (w && w->weaponClass == WEAPON_CLASS_MINELETS) return true;
    }
    return false;
}

bool HasGuidedMissileWeapon(int16_t unit) {
    if (!UnitIndexValid(unit)) return false;
    for (int s = 0; s < 4; ++s) {
        const WeaponRec* w = SlotWeapon(unit, s);
        if (w && IsAtgmWeaponClass(w->weaponClass)) return true;
    }
    return false;
}

// HE rounds are summed over the four slots. Classes 14 and 15 count double whatever their range: 4
// rounds of class 14 and 6 of another class with range 1 give 14. ScoreApproachDirections turns
// the total into the length of its ray beyond the target.
int CountGroundAttackOrdnance(int16_t unit) {
    if (!UnitIndexValid(unit)) return 0;
    int k = 0;
    for (int s = 0; s < 4; ++s) {
        const WeaponRec* w = SlotWeapon(unit, s);
        if (!w) continue;
        const int he = gUnit[unit].ammo[s][AMMO_HE];
        if (w->weaponClass == 14 || w->weaponClass == 15)
            k += 2 * he;
        else if (w->range < 2)
            k += he;
    }
    return k;
}

uint16_t WeighUnitsNearUnit(int16_t a, int16_t centre, int mode) {
    if (!UnitIndexValid(a) || !UnitIndexValid(centre)) return 0;
    const int side = gLoc[a].side;
    uint16_t sum = 0;
    for (int16_t u = 0; u < LastUnit(); ++u) {
        const UnitRec& r = gUnit[u];
        if (!r.inUse || r.unitClass == 0 || gUnitClassCategory[r.unitClass] < UNIT_CATEGORY_GUN)
            continue;
        // Friends count down to routed, enemies only while ready or pinned. The unit at the centre
        // isn't left out: if it qualifies, it adds 3 for distance 0.
        const bool counted = mode == 1 ? gLoc[u].side == side && r.status <= UNIT_STATUS_ROUTED
                                       : gLoc[u].side != side && Steady(r);
        if (!counted) continue;
        const int d = UnitDistance(u, centre);
        // Units at distances 1, 3 and 6 add 3 + 2 + 1 = 6; from 7 hexes on a unit adds nothing.
        sum = static_cast<uint16_t>(sum + (d < 2 ? 3 : d < 4 ? 2 : d < 7 ? 1 : 0));
    }
    return sum;
}

// Picks the enemy in sight with the highest threat score and hands a hex between the two to
// AssignSmokeMission. Sides told to delay or defend don't plan smoke here.
void PlanAiSmoke(int16_t s) {
    if (!UnitIndexValid(s)) return;
    const int side = gLoc[s].side;
    const int mission = gScenario.mission[side & 1];
    if (mission == MISSION_DELAY || mission == MISSION_DEFEND) return;
    const int moveType = gUnitClassMoveType[gUnit[s].unitClass];
    int64_t best = -1;
    int16_t chosen = -1;
    for (int16_t e = 0; e < LastUnit(); ++e) {
        const UnitRec& t = gUnit[e];
        if (!t.inUse || gLoc[e].side == side || gLoc[e].x < 1 || gLoc[e].x > gMaxX - 1 ||
            gLosList[s][e] != 1)
            continue;
        // An enemy within 9 hexes keeps -1 and one with no weapon in its first slot gets 0.
        // Neither passes the score > 1 test, so they can't be chosen.
        int64_t score = -1;
        const WeaponRec* w = SlotWeapon(e, 0);
        if (!w) {
            score = 0;
        } else if (UnitDistance(s, e) > 9) {
            score = t.cost;
            // The threat depends on the spotter: units on foot or wheels weigh the enemy's HE kill
            // value a hundredfold, others its AP penetration.
            if (moveType == MOVE_FOOT || moveType == MOVE_WHEEL)
                score += 100 * w->kill[AMMO_HE];
            else
                score += w->kill[AMMO_HE] + 100 * w->pen[AMMO_AP];
        }
        if (score > 1 && score > best) {
            best = score;
            chosen = e;
        }
    }
    // A best score below 8 isn't worth a smoke mission.
    if (chosen < 0 || best < 8) return;
    const int ex = gLoc[chosen].x, ey = gLoc[chosen].y, sx = gLoc[s].x, sy = gLoc[s].y;
    // Halving twice puts the smoke nearer the enemy: with the spotter at x 10 and the enemy at x
    // 30 the middle is 20 and the smoke hex 25. The divisions drop fractions.
    const int mx = (ex + sx) / 2, my = (ey + sy) / 2;
    AssignSmokeMission(s, static_cast<int16_t>((ex + mx) / 2), static_cast<int16_t>((ey + my) / 2));
}

void AssignSmokeMission(int16_t c, int16_t x, int16_t y) {
    if (!UnitIndexValid(c)) return;
    UnitRec& caller = gUnit[c];
    // The caller's mission hex is written before the search, so it changes even if no firer is
    // found.
    caller.missionX = static_cast<uint8_t>(x);
    caller.missionY = static_cast<uint8_t>(y);
    const int side = caller.side;
    const bool assault = gScenario.mission[side & 1] == MISSION_ASSAULT;
    const int turn = gScenario.turn;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.reinfTurn != 0) continue;
        // The roll is made anew for each unit of the side, before its class and range are looked
        // at. An eligible unit can therefore be passed over in favour of a later one, or the call
        // can end with no mission. On a beach assault before turn 5 a unit is never passed over by
        // this roll.
        const bool launch = R1(3) == 1 || (gBeach == 1 && assault && turn < 5) ||
                            (assault && turn < 8 && R1(2) == 1);
        if (!launch) continue;
        DropStaleMission(u);
        const WeaponRec* w = SlotWeapon(i, 0);
        if (!w || !Is(u.unitClass, {5,   9,   10,  21,  38,  130, 133, 137, 151, 152, 153, 154, 155,
                                    156, 184, 196, 200, 201, 202, 210, 211, 236, 245, 252, 255}))
            continue;
        if (gLoc[i].side != gLoc[c].side || u.carrier >= 0 || !InComputerFormation(i)) continue;
        const int d = DistanceToUnit(i, x, y);
        if (d > w->range) continue;
        // Under 20 hexes only off-map units and mortar firers may take the mission.
        if (d < 20 && !u.offMap && !IsMortarFirerClass(u.unitClass)) continue;
        if (u.hexesMoved > 0 && !u.offMap) continue;
        // A unit already smoking or bombarding keeps its mission.
        if (u.smokeAmmo == 0 || u.target == TARGET_SMOKE || u.target == TARGET_BOMBARD) continue;
        const bool same = u.missionX == x && u.missionY == y;
        // The delay has to be worked out before the mission hex is overwritten, since it depends
        // on whether the unit was already laid on this hex.
        const int16_t delay = GetArtilleryResponseDelay(i, c, same ? 1 : 0);
        u.target = TARGET_SMOKE;
        u.missionX = static_cast<uint8_t>(x);
        u.missionY = static_cast<uint8_t>(y);
        u.missionCaller = c;
        u.missionDelay = static_cast<uint8_t>(delay);
        // The order is shown on screen unless the computer plays both sides or gControlMode equals
        // the current side.
        if (gControlMode != CONTROL_BOTH_COMPUTER && gControlMode != gCurrentSide) {
            CentreViewOnHex(x, y, 1, gCurrentSide);
            ShowCombatMessage(12, 20, "%.15s \nassigned to FIRE SMOKE", u.name);
            PumpAndPresent();
            PauseForMessage();
        }
        return;
    }
}

namespace {

bool InSet(int c, std::initializer_list<int> set) {
    return Is(c, set);
}

// The classes whose men count 25 each: headquarters, observers, carriers of ammunition and
// barges, anti-tank, anti-aircraft and missile teams.
bool IsPriorityTeam(int c) {
    return InSet(c, {2,   16,  19,  29,  30,  48,  55,  56,  57,  63,  129, 142,
                     146, 165, 204, 206, 207, 208, 209, 212, 213, 229, 243, 244});
}

// This set and IsThreeFoldFoot share no class, so a class gets one of the two factors. A
// fireControl above 4 can still add the threefold one to a class listed here.
bool IsSixFoldFoot(int c) {
    if ((c >= 64 && c <= 101) || (c >= 109 && c <= 119) || (c >= 140 && c <= 147) ||
        (c >= 160 && c <= 166) || (c >= 168 && c <= 174) || (c >= 176 && c <= 179) ||
        (c >= 189 && c <= 195) || (c >= 224 && c <= 228) || (c >= 230 && c <= 234) ||
        (c >= 246 && c <= 250))
        return true;
    return InSet(c, {1, 3, 4, 6, 20, 40, 51, 149, 150, 185, 186, 218, 240, 241, 244, 254});
}

bool IsThreeFoldFoot(int c) {
    return (c >= 23 && c <= 28) || (c >= 120 && c <= 127) ||
           InSet(c, {130, 136, 138, 167, 217, 219, 220, 237, 238, 239, 245, 251});
}

bool IsSixFoldVehicle(int c) {
    return (c >= 21 && c <= 30) || (c >= 120 && c <= 130) ||
           InSet(c, {2,   16,  19,  38,  48,  56,  57,  133, 136, 137, 138, 181, 204, 206,
                     207, 208, 209, 212, 213, 217, 219, 220, 237, 238, 239, 245, 251});
}

// A result of -1 rules the target out, because PlanAiArtilleryTargets accepts only scores above 0.
// L weighs the spotter's friends around the target, M the target's own side there. The foot and
// wheel branch multiplies its factors, while the vehicle branch mostly adds the weights.
int64_t ScoreArtilleryTarget(int16_t s, int16_t t, int air) {
    const UnitRec& u = gUnit[t];
    const int64_t L = WeighUnitsNearUnit(s, t, 1);
    const int64_t M = WeighUnitsNearUnit(s, t, 0);
    const bool seen = gLosList[s][t] != 0;
    const int moveType = gUnitClassMoveType[u.unitClass];
    if (moveType == MOVE_FOOT || moveType == MOVE_WHEEL) {
        if (u.unitClass == 0 || UnitDistance(s, t) <= 2) return -1;
        // Ten men of a sixfold class, seen and steady, with no friends near and M at 3, score 10 *
        // 6 * 6 * 4 * 7 = 10080, if fireControl is 4 or less.
        int64_t score = IsPriorityTeam(u.unitClass) ? 25 * u.men : u.men;
        if (IsSixFoldFoot(u.unitClass)) score *= 6;
        if (IsThreeFoldFoot(u.unitClass) || u.fireControl > 4) score *= 3;
        // This overwrites the factors so far, but the ones for sight, steadiness and surroundings
        // still apply to the 1.
        if (u.unitClass == 54) score = 1;
        if (seen) score *= 6;
        if (Steady(u)) score *= 4;
        // With friends near the target, its own side must outweigh them more than twice. M 7
        // against L 3 gives a factor of 4, while M 6 against L 3 rules the target out.
        if (L == 0)
            score *= M + 4;
        else if (M > 2 * L)
            score *= M - L;
        else
            score = -1;
        return Saturate(score);
    }
    if (moveType == MOVE_AIR) return -1;
    const int he = u.armour[ARMOUR_ROW_SIDE_TURRET_2][AMMO_HE];
    // The base comes from the HE value of one armour row and is partly rolled, so the same vehicle
    // can score differently from call to call.
    int64_t score = he == 0 ? 3 + R(4) : he == 1 ? 1 + R(3) : 2;
    if (seen) score *= 4;
    score += M - L;
    if (air > 0) {
        // M and L were already added once, so friends weigh heavily here. With air 20, a base of
        // 12, M 5 and L 0 the score is 20 * (17 + 5) = 440, then 1760 as no friend is near; with L
        // 1 it is only 20 * (16 + 5 - 10) = 220.
        score = air * (score + M - 10 * L);
        if (L == 0) score *= 4;
    }
    if (IsSixFoldVehicle(u.unitClass)) score *= 6;
    return Saturate(score);
}

// Side of the spotter and what it owns of the victory hexes decide where harassing fire falls.
void PlanHarassingFire(int16_t s) {
    const int side = gLoc[s].side & 1;
    const int mission = gScenario.mission[side];
    const bool holding = mission == MISSION_DELAY || mission == MISSION_DEFEND;
    const int turn = gScenario.turn;
    // A side that isn't holding waits until turn 2. The roll stands last, so it is drawn only when
    // the other conditions allow harassing fire.
    if (!(turn > 1 || holding) || gScenario.scenarioFlag != 0 || R(32) != 1) return;
    const int home = gScenario.homeEdge[side] ? 1 : 0;
    const int W = gMaxX, H = gMaxY;
    int chosen = -1;
    for (int k = 0; k < 21; ++k) {
        const int owner = gScenario.vhOwner[k];
        if (owner == side) continue;
        // The candidate is stored before the rolls that may end the loop. If none of them does,
        // the last victory hex the side doesn't own is used.
        chosen = k;
        const int vx = gScenario.vhX[k];
        const bool far = home == 0 ? vx > W / 2 : vx < W / 2;
        if (owner == 2 && far && (R(6) == 1 || turn < 6)) break;
        if (owner != 2 && owner != side && R(12) == 1) break;
    }
    int x = 0, y = 0;
    // Nothing is left to take, so a holding side shells a belt of the map instead, in turns 1 to
    // 16. With W 100 and home 0 the belt starts near x 66 in turns 1 and 2, near 60 up to turn 5
    // and near 55 after that, less a small roll.
    if (chosen < 0) {
        if (!holding || turn < 1 || turn > 16 || R1(3) != 1) return;
        if (turn <= 2)
            x = home ? TruncatedProduct(W, 0.33) + R(6) : TruncatedProduct(W, 0.66) - R(4);
        else if (turn <= 5)
            x = home ? TruncatedProduct(W, 0.40) + R(6) : TruncatedProduct(W, 0.60) - R(6);
        else
            x = home ? TruncatedProduct(W, 0.45) + R(6) : TruncatedProduct(W, 0.55) - R(6);
        // Averaging two rolls draws the row towards the middle of the map, and the 10 keeps it off
        // the first rows.
        y = (R(H - 20) + R(H - 20)) / 2 + 10;
        if (R1(2) != 1) {
            const int16_t road = PickRiverOrRoadHexInColumn(static_cast<int16_t>(x));
            // A negative answer means no such hex in the column, and the rolled row stands.
            if (road >= 0) y = road;
        }
    } else {
        x = gScenario.vhX[chosen];
        y = gScenario.vhY[chosen];
        if (R(3) > 1) {
            x = x + R(12) - R(12);
            y = y + R(12) - R(12);
        }
        // When both sides have the same mission, the fire is shifted away from the home edge;
        // otherwise it is sometimes pulled back towards it by 3 or more hexes.
        if (gScenario.mission[0] == gScenario.mission[1]) {
            x += home == 0 ? R(8) : -R(8);
            if (R1(2) == 1) {
                const int16_t road = PickRiverOrRoadHexInColumn(static_cast<int16_t>(x));
                if (road >= 0) y = road;
            }
        } else if (R(3) == 1) {
            const int step = 3 + R(6);
            x += home == 0 ? -step : step;
        }
    }
    // The scatter above can carry the hex off the map; AssignBombardHex brings it back before
    // storing it in bytes.
    AssignBombardHex(s, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

} // namespace

void PlanAiArtilleryTargets(int16_t s) {
    if (!UnitIndexValid(s)) return;
    const int side = gLoc[s].side;
    int air = 0;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& u = gUnit[i];
        // Each undamaged strafing aircraft without a target adds 20, so two of them give 40.
        // ScoreArtilleryTarget multiplies vehicle scores by this; foot and wheel targets ignore
        // it.
        if (u.inUse && gLoc[i].side == side && IsStrafingClass(u.unitClass) && u.target < 0 &&
            u.damage == 0)
            air += 20;
    }
    int64_t best = 0;
    int16_t chosen = -1;
    for (int16_t t = 0; t < LastUnit(); ++t) {
        const UnitRec& u = gUnit[t];
        const MapObjectRec& o = gLoc[t];
        // A target with a non-zero aiArtilleryCount is skipped, which spreads the fire over
        // different units. A hidden unit passes here only if it has fired this turn, and must also
        // be offBoard to be chosen below.
        if (!u.inUse || o.side == side || o.x < 1 || o.x > gMaxX - 2 || o.y < 1 ||
            o.y > gMaxY - 2 || !Steady(u) || u.hexesMoved >= 5 || u.aiArtilleryCount != 0 ||
            (o.hidden && u.shotsThisTurn == 0))
            continue;
        const int64_t score = ScoreArtilleryTarget(s, t, air);
        if (score > best && (!o.hidden || u.offBoard)) {
            best = score;
            chosen = t;
        }
    }
    if (chosen >= 0) {
        // Marks the target as taken for later spotters, on top of the 1 that AssignBombardHex adds
        // for each firer it finds.
        gUnit[chosen].aiArtilleryCount = static_cast<uint8_t>(gUnit[chosen].aiArtilleryCount + 2);
        AssignBombardHex(s, gLoc[chosen].x, gLoc[chosen].y);
        return;
    }
    PlanHarassingFire(s);
}

void AssignBombardHex(int16_t c, int16_t x, int16_t y) {
    if (!UnitIndexValid(c)) return;
    const int W = gMaxX, H = gMaxY;
    // The hex is pulled inside the map before it is cut to bytes and before its occupant is looked
    // up. The margin also leaves room for the mates' one-step spread. A W of 60 limits x to 58.
    x = std::max<int16_t>(x, 2);
    y = std::max<int16_t>(y, 2);
    if (x > ExtendedFraction(0.98) * W) x = static_cast<int16_t>(ExtendedFraction(0.98) * W);
    if (y > H - 2) y = static_cast<int16_t>(H - 2);
    gUnit[c].missionX = static_cast<uint8_t>(x);
    gUnit[c].missionY = static_cast<uint8_t>(y);
    const int16_t onHex = FindLiveUnitAtHex(x, y);
    // Units with a loaded anti-radiation weapon join in only against such an occupant.
    const bool emitter = onHex >= 0 && gUnit[onHex].fireControl > 99;
    // One firer by default, sometimes a few; 99 means as many as are eligible. The second roll is
    // drawn only if the first fails.
    int wanted = 1;
    if (R(99) > 80)
        wanted = 99;
    else if (R(99) > 50)
        wanted = 1 + R(4);
    int fired = 0;
    for (int16_t j = 0; j < LastUnit(); ++j) {
        UnitRec& u = gUnit[j];
        if (!u.inUse) continue;
        DropStaleMission(u);
        const WeaponRec* w = SlotWeapon(j, 0);
        const int c0 = u.unitClass;
        if (!w ||
            !Is(c0, {5,   9,   10,  21,  31,  38,  43,  44,  130, 133, 137, 151, 152, 153, 154, 155,
                     156, 184, 196, 200, 201, 202, 210, 211, 214, 215, 223, 236, 245, 252, 255}))
            continue;
        if (LateRocketWaits(c0) || u.carrier >= 0 || !InComputerFormation(j)) continue;
        if (HasLoadedArmWeapon(j) && !emitter) continue;
        if (gLoc[j].side != gLoc[c].side || u.reinfTurn != 0) continue;
        const bool strike = IsStrikeAircraft(c0);
        const int d = DistanceToUnit(j, x, y);
        // Strike aircraft are exempt from range, minimum distance and the ammunition test, but
        // must be undamaged.
        if (d > w->range && !strike) continue;
        if (strike && u.damage != 0) continue;
        // Unlike for smoke, being off the map gives no exemption by itself; only the listed
        // classes may fire at less than 20 hexes.
        if (!strike && d < 20 && !Is(c0, {5, 38, 43, 133, 152, 153, 200, 201, 202, 255})) continue;
        if (u.hexesMoved > 0 && !u.offMap) continue;
        if (!strike && u.ammo[0][AMMO_HE] + u.ammo[0][AMMO_AP] < 1) continue;
        if (u.target == TARGET_SMOKE || u.target == TARGET_CLUSTER_BOMBARD ||
            u.target == TARGET_BOMBARD)
            continue;
        if (u.offMap && !u.airborne && !u.offMapSupport) continue;
        // A unit already laid on this hex needs a delay of just 1. The old mission hex is compared
        // here, so this must come before it is overwritten.
        const int16_t delay =
            u.missionX == x && u.missionY == y ? int16_t{1} : GetArtilleryResponseDelay(j, c, 0);
        if (onHex >= 0)
            gUnit[onHex].aiArtilleryCount = static_cast<uint8_t>(gUnit[onHex].aiArtilleryCount + 1);
        u.target = TARGET_BOMBARD;
        u.missionX = static_cast<uint8_t>(x);
        u.missionY = static_cast<uint8_t>(y);
        u.missionCaller = c;
        u.missionDelay = static_cast<uint8_t>(delay);
        if (u.offBoard && u.ammo[0][AMMO_AP] > 0 && !strike) u.target = TARGET_CLUSTER_BOMBARD;
        // The mission fields must be complete by now, since the mates copy them. Mates given a
        // mission here no longer pass the target test above, so this loop skips them and they
        // don't count towards wanted.
        AssignArtilleryToBombard(j);
        ChooseMissionApproachDirection(j);
        if (++fired >= wanted) return;
    }
}

// Gives the lead's order to its formation mates. Class, use and aircraft damage are tested, but
// range, rounds and a mission already held are not, so an earlier order is replaced. The lead's
// mission hex, caller and delay must be set before the call.
void AssignArtilleryToBombard(int16_t a) {
    if (!UnitIndexValid(a)) return;
    const UnitRec& lead = gUnit[a];
    for (int16_t m = 0; m < LastUnit(); ++m) {
        UnitRec& u = gUnit[m];
        if (m == a || u.inUse != 1 || u.formation != lead.formation) continue;
        if (!Is(u.unitClass, {5,   9,   21,  38,  43,  44,  130, 133, 137, 151, 152, 153,
                              154, 184, 196, 200, 201, 202, 214, 223, 236, 245, 252, 255}))
            continue;
        if (IsStrikeAircraft(u.unitClass) && u.damage > 0) continue;
        int16_t x = lead.missionX, y = lead.missionY;
        // A mate with formSlot 2 fires one hex from the lead's mission hex in direction 2. The
        // step starts from the lead's hex each time, so the offsets don't add up from mate to
        // mate.
        StepHexInDirection(WrapDirection(u.formSlot), 1, x, y, &x, &y);
        u.missionX = static_cast<uint8_t>(x);
        u.missionY = static_cast<uint8_t>(y);
        u.target = TARGET_BOMBARD;
        u.missionCaller = lead.missionCaller;
        u.missionDelay = lead.missionDelay;
        // Called last because the approach is scored around the mate's own mission hex, just
        // written; for units that don't fly it does nothing.
        ChooseMissionApproachDirection(m);
    }
}
