// The computer's choice of a direct-fire target (see computer_turn.h): every seen enemy is scored
// by the firer's best hit chance, raised for the targets each kind of firer is meant for (armour
// for tanks and guns, carriers for carriers, armour for anti-tank teams, missile carriers and
// ammunition carriers for everyone) and lowered for soft vehicles and broken units. The early
// passes are choosier: they pass over empty trucks and, for armour and carriers, far targets
// that are not worth their rounds.
#include <algorithm>

#include "ai/ai_rolls.h"
#include "ai/computer_turn.h"
#include "ai/mission_orders.h"
#include "ai/unit_facts.h"
#include "combat/combat_classes.h"
#include "combat/hit_chance.h"
#include "combat/soft_target_shot.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"

namespace {

using ai_rolls::R;
using unit_facts::Category;

// Looks at weapon indexes alone, not at ammunition, so a unit that has fired off its rounds still
// counts as armed.
bool Unarmed(int16_t t) {
    for (int s = 0; s < WEAPON_SLOTS; ++s)
        if (IsWeaponIndex(gUnit[t].weapon[s])) return false;
    return true;
}

// Tells guns and other crewed weapons from men on foot, for firer and target alike; Score and both
// foot-side scorers branch on it.
bool Crewed(int16_t unit) {
    return gUnit[unit].leavesWreck != 0;
}

bool Steady(int16_t unit) {
    return gUnit[unit].status == UNIT_STATUS_READY || gUnit[unit].status == UNIT_STATUS_PINNED;
}

int HitChance(int16_t u, int16_t t, int d, int16_t s) {
    return ComputeHitChance(u, gUnit[u].weapon[s], t, static_cast<int16_t>(d), s);
}

// Reads the cache without checking the index, so the slot must have passed IsSlotUsable first, as
// it has in FootScore.
int Range(int16_t u, int16_t s) {
    return gWeaponCache[gUnit[u].weapon[s]].range;
}

bool HoldsHe(int16_t u, int16_t s) {
    return GetSlotAmmoTotal(u, s, AMMO_HE) > 0;
}

// The filters that pass over a target whatever it would score.
bool PassedOver(int16_t u, int16_t t, int d, int p) {
    const UnitRec& b = gUnit[t];
    const bool empty = b.loadLink < 0, unarmed = Unarmed(t);
    // This looks at the target's weapons, not the firer's: a missile carrier stays worth a long
    // shot on the early passes.
    const bool missiles = HasGuidedMissileWeapon(t);
    const int tc = Category(t), uc = Category(u);
    if (p < 8 && tc == UNIT_CATEGORY_SOFT && unarmed && empty && d > 2) return true;
    if (p < 6 && !b.airborne && unarmed && empty && d > 2 && b.unitClass == UNIT_CLASS_AMMO_CARRIER)
        return true;
    if (p < 3 && uc == UNIT_CATEGORY_ARMOUR && !missiles && tc != UNIT_CATEGORY_ARMOUR &&
        tc != UNIT_CATEGORY_CARRIER && tc != UNIT_CATEGORY_GUN && d > 5)
        return true;
    if (p < 3 && uc == UNIT_CATEGORY_CARRIER && !missiles && tc != UNIT_CATEGORY_CARRIER &&
        tc != UNIT_CATEGORY_GUN && tc != UNIT_CATEGORY_SUPPORT && d > 5)
        return true;
    return b.unitClass == UNIT_CLASS_CREW && d > 2;
}

// An airborne target scores the best chance of a slot that reaches it.
int AirborneScore(int16_t u, int16_t t, int d) {
    // The start of -1 is also the answer when no usable slot reaches the target, and
    // ChooseDirectFireTarget never picks a score of -1.
    int best = -1;
    for (int16_t s = 0; s < WEAPON_SLOTS; ++s)
        if (IsSlotUsable(u, s) && CanSlotReachTarget(u, t, s))
            best = std::max(best, HitChance(u, t, d, s));
    return best;
}

// One slot's value against a vehicle.
int VehicleSlotScore(int16_t u, int16_t t, int d, int p, int16_t s) {
    const UnitRec& a = gUnit[u];
    const UnitRec& b = gUnit[t];
    const int uc = Category(u), tc = Category(t);
    const bool empty = b.loadLink < 0;
    const int h = HitChance(u, t, d, s);
    bool able = false;
    int k;
    if (h < 10) {
        // A poor chance keeps a token value of 1 but leaves able false, which shuts out the large
        // bonuses below.
        k = 1;
    } else if (IsSoftTarget(t)) {
        k = h;
        able = true;
        // A flat 30, not a minimum: for a machine-gun team a chance of 16 rises to 30 and one of
        // 80 falls to it.
        if (IsMachineGunTeamClass(a.unitClass) && h > 15) k = 30;
    } else {
        uint8_t good = 0;
        // The returned ammunition is ignored; what counts is whether good was set. Without a good
        // round the slot drops to -1.
        ChooseAmmoForTarget(u, s, t, &good, -1);
        able = good != 0;
        k = able ? h : -1;
    }
    // Passengers add 15 if the round can harm the vehicle or the vehicle gives them no shelter.
    if (!empty && k > 0 && (able || !b.sheltersPassengers)) k += 15;
    // Replaces the chance before the bonuses are added, so a distant, empty, unarmed vehicle is
    // not chosen for its high hit chance alone.
    if (k > 30 && Unarmed(t) && empty && able && d > 4 && p < 4)
        k = (uc == UNIT_CATEGORY_ARMOUR ? 24 : 28) + R(9);
    if ((uc == UNIT_CATEGORY_ARMOUR || uc == UNIT_CATEGORY_GUN) && able && k > 5) {
        if (tc == UNIT_CATEGORY_ARMOUR && d < 30) {
            k += 50;
        } else if (b.unitClass != UNIT_CLASS_FORTIFICATIONS) {
            if (tc == UNIT_CATEGORY_CARRIER && d < 20) k += 20;
            // For example, a truck at chance 60 scores 35 and one at chance 30 scores 25.
            if (tc == UNIT_CATEGORY_SOFT) k = std::min(k - 5, 35);
        }
    }
    if (uc == UNIT_CATEGORY_CARRIER && able && k > 5) {
        if (tc == UNIT_CATEGORY_CARRIER && d < 20) k += 30;
        if (tc == UNIT_CATEGORY_SOFT) k = std::min(k - 5, 35);
    }
    if (IsAntiTankTeamClass(a.unitClass) && k > 5 && able) {
        if (tc == UNIT_CATEGORY_ARMOUR || b.unitClass == UNIT_CLASS_FORTIFICATIONS)
            k += 50;
        else if (tc == UNIT_CATEGORY_CARRIER)
            k += 30;
        else if (tc == UNIT_CATEGORY_SOFT)
            k -= 5;
    }
    // Outweighs every other bonus here. A tank with chance 20 against an empty missile carrier of
    // the carrier category at 10 hexes gives 20 + 20 + 100 = 140, ahead of an empty enemy tank at
    // chance 60 with 110.
    if (able && HasGuidedMissileWeapon(t)) k += 100;
    if (able && b.unitClass == UNIT_CLASS_AMMO_CARRIER) k += 50;
    // Must come last, as it cuts the bonuses above down to 40 too.
    if (b.status >= UNIT_STATUS_RETREATING && tc != UNIT_CATEGORY_ARMOUR && k > 40 && p < 3) k = 40;
    return k;
}

// A gun or another crewed unit that is no vehicle.
int CrewedScore(int16_t u, int16_t t, int d) {
    // A firer on foot judges by distance alone: 88 at 2 hexes, 0 at 10 and below zero beyond. This
    // comes before the routed test, which therefore binds crewed firers only.
    if (!Crewed(u)) return (10 - d) * 11;
    if (gUnit[t].status >= UNIT_STATUS_ROUTED) return -1;
    const bool missiles = HasGuidedMissileWeapon(t);
    const bool mg = IsMachineGunTeamClass(gUnit[u].unitClass);
    int best = -1;
    for (int16_t s = 0; s < WEAPON_SLOTS; ++s) {
        if (!IsSlotUsable(u, s) || !HoldsHe(u, s)) continue;
        const int v = HitChance(u, t, d, s) / 2;
        // best already holds the bonuses of earlier slots, so slot order matters: a first slot
        // worth 20 against a missile team becomes 45, and a second worth 30 no longer replaces it.
        if (v <= best) continue;
        best = v;
        if (missiles && v > 5) best += 25;
        if (mg && v > 15) best += 15;
    }
    return best;
}

// Infantry and teams.
int FootScore(int16_t u, int16_t t, int d) {
    const bool missiles = HasGuidedMissileWeapon(t);
    if (Crewed(u)) {
        if (gUnit[t].status >= UNIT_STATUS_ROUTED) return -1;
        // A crewed firer uses no hit chance against foot: 5 at 3 hexes, or 30 if the target has
        // missiles. Without missiles the score falls to -1 at 9 hexes.
        return 8 - d + (missiles ? 25 : 0);
    }
    const int tc = Category(t);
    const bool infantry = Category(u) == UNIT_CATEGORY_INFANTRY &&
                          (tc == UNIT_CATEGORY_INFANTRY || tc == UNIT_CATEGORY_SUPPORT);
    const bool mg = IsMachineGunTeamClass(gUnit[u].unitClass);
    int best = -1;
    for (int16_t s = 0; s < WEAPON_SLOTS; ++s) {
        if (!IsSlotUsable(u, s) || !HoldsHe(u, s)) continue;
        const int h = HitChance(u, t, d, s);
        // As in CrewedScore, a later slot has to beat the earlier one with its bonuses included.
        if (h <= best) continue;
        best = h;
        const int range = Range(u, s);
        // The roll is drawn only for an infantry firer close enough to charge.
        if (infantry && d < 6 && d < range && h >= 10 && R(99) > 60 && Steady(t)) best += 25;
        if (missiles && h > 5 && d < range && d < 30) best += 25;
        if (mg && h >= 10 && d < range && d < 30) best += 25;
    }
    return best;
}

// The airborne test stands before the vehicle test, so an aircraft that is also marked as a
// vehicle is judged by reach and not by ammunition.
int Score(int16_t u, int16_t t, int p) {
    const UnitRec& b = gUnit[t];
    const int d = UnitDistance(u, t);
    if (PassedOver(u, t, d, p)) return -1;
    if (b.airborne) return AirborneScore(u, t, d);
    if (b.isVehicle) {
        // Starting from 0 keeps a vehicle above the -1 of no target even when no slot does well
        // against it.
        int k = 0;
        for (int16_t s = 0; s < WEAPON_SLOTS; ++s)
            if (IsSlotUsable(u, s)) k = std::max(k, VehicleSlotScore(u, t, d, p, s));
        return k;
    }
    if (Crewed(t)) return CrewedScore(u, t, d);
    return FootScore(u, t, d);
}

} // namespace

// Stores the choice in the unit's target and returns its score, or -1 when nothing qualifies. The
// old target is overwritten either way, also for a unit on the map border, whose loop never runs.
int16_t ChooseDirectFireTarget(int16_t unit, int pass) {
    if (unit < 0 || unit >= MAX_UNITS) return -1;
    UnitRec& u = gUnit[unit];
    int best = -1;
    int16_t target = -1;
    const bool unitOnBorder = IsHexOnMapBorder(gLoc[unit].x, gLoc[unit].y);
    for (int16_t t = 0; t < unit_facts::LastUnit() && !unitOnBorder; ++t) {
        const UnitRec& e = gUnit[t];
        if (!gLosList[unit][t] || !e.inUse || e.side == u.side ||
            e.status >= UNIT_STATUS_ABANDONED || e.offMapSupport || u.offMapSupport ||
            e.reinfTurn || u.reinfTurn || IsHexOnMapBorder(gLoc[t].x, gLoc[t].y))
            continue;
        const int s = Score(unit, t, pass);
        // The strict comparison keeps the lowest-numbered unit on a tie and turns down every score
        // of -1 or less.
        if (s > best) {
            best = s;
            target = t;
        }
    }
    u.target = target;
    return static_cast<int16_t>(target < 0 ? -1 : best);
}
