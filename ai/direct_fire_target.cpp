// The computer's choice of a direct-fire target (see computer_turn.h): every seen enemy is scored
// by the firer's best hit chance, raised for the targets each kind of firer is meant for.
#include <algorithm>

#include "ai/computer_turn.h"
#include "ai/unit_facts.h"
#include "combat/combat_classes.h"
#include "combat/hit_chance.h"
#include "combat/spotting_range.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

using unit_facts::Category;

bool Unarmed(int16_t t) {
    for (int s = 0; s < WEAPON_SLOTS; ++s)
        if (gUnit[t].weapon[s] >= 0) return false;
    return true;
}

bool Crewed(int16_t unit) {
    return gUnit[unit].leavesWreck != 0;
}

// The best hit chance of the usable slots, -1 when none reaches (HE slots only when heOnly).
int BestSlotChance(int16_t u, int16_t t, int d, bool heOnly) {
    int best = -1;
    for (int16_t s = 0; s < WEAPON_SLOTS; ++s) {
        if (!IsSlotUsable(u, s)) continue;
        if (heOnly && GetSlotAmmoTotal(u, s, AMMO_HE) <= 0) continue;
        if (gUnit[t].airborne && !CanSlotReachTarget(u, t, s)) continue;
        best = std::max<int>(
            best, ComputeHitChance(u, gUnit[u].weapon[s], t, static_cast<int16_t>(d), s));
    }
    return best;
}

int Score(int16_t u, int16_t t, int p) {
    const UnitRec& a = gUnit[u];
    const UnitRec& b = gUnit[t];
    const int d = UnitDistance(u, t);
    const bool empty = b.loadLink < 0, unarmed = Unarmed(t);
    const int tc = Category(t), uc = Category(u);
    if (p < 8 && tc == UNIT_CATEGORY_SOFT && unarmed && empty && d > 2) return -1;
    if (p < 6 && !b.airborne && unarmed && empty && d > 2 && b.unitClass == 56) return -1;
    if (p < 3 && uc == UNIT_CATEGORY_ARMOUR && tc != UNIT_CATEGORY_ARMOUR &&
        tc != UNIT_CATEGORY_CARRIER && tc != UNIT_CATEGORY_GUN && d > 5)
        return -1;
    if (b.unitClass == 54 && d > 2) return -1;
    // An airborne target scores the best chance of a slot that reaches it.
    if (b.airborne) return BestSlotChance(u, t, d, false);
    if (b.isVehicle) {
        int k = 0;
        for (int16_t s = 0; s < WEAPON_SLOTS; ++s) {
            if (!IsSlotUsable(u, s)) continue;
            const int h = ComputeHitChance(u, a.weapon[s], t, static_cast<int16_t>(d), s);
            int v = h < 10 ? 1 : h;
            if (h >= 10 && IsSoftTarget(t) && IsMachineGunClass(a.unitClass) && h > 15) v = 30;
            if (!empty && v > 0) v += 15;
            if (v > 5 && (uc == UNIT_CATEGORY_ARMOUR || uc == UNIT_CATEGORY_GUN)) {
                if (tc == UNIT_CATEGORY_ARMOUR && d < 30)
                    v += 50;
                else if (tc == UNIT_CATEGORY_CARRIER && d < 20)
                    v += 20;
            }
            if (v > 5 && uc == UNIT_CATEGORY_CARRIER && tc == UNIT_CATEGORY_CARRIER && d < 20)
                v += 30;
            if (b.status >= UNIT_STATUS_RETREATING && tc != UNIT_CATEGORY_ARMOUR && v > 40 && p < 3)
                v = 40;
            k = std::max(k, v);
        }
        return k;
    }
    if (Crewed(t)) {
        if (!Crewed(u)) return (10 - d) * 11;
        if (b.status >= UNIT_STATUS_ROUTED) return -1;
        return std::max(-1, BestSlotChance(u, t, d, true) / 2);
    }
    if (Crewed(u)) return b.status >= UNIT_STATUS_ROUTED ? -1 : 8 - d;
    return BestSlotChance(u, t, d, true);
}

} // namespace

int16_t ChooseDirectFireTarget(int16_t unit, int pass) {
    if (unit < 0 || unit >= MAX_UNITS) return -1;
    UnitRec& u = gUnit[unit];
    int best = -1;
    int16_t target = -1;
    const int last = std::min<int>(gUnitCount, MAX_UNITS);
    const bool unitOnBorder = IsHexOnMapBorder(gLoc[unit].x, gLoc[unit].y);
    for (int16_t t = 0; t < last && !unitOnBorder; ++t) {
        const UnitRec& e = gUnit[t];
        if (!gLosList[unit][t] || !e.inUse || e.side == u.side ||
            e.status >= UNIT_STATUS_ABANDONED || e.offMapSupport || u.offMapSupport ||
            e.reinfTurn || u.reinfTurn || IsHexOnMapBorder(gLoc[t].x, gLoc[t].y))
            continue;
        const int s = Score(unit, t, pass);
        if (s > best) {
            best = s;
            target = t;
        }
    }
    u.target = target;
    return static_cast<int16_t>(target < 0 ? -1 : best);
}
