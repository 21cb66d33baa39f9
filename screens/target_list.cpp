// The target list (see target_list.h).
#include "screens/target_list.h"

#include "combat/best_hit_chance.h"
#include "combat/spotting_range.h"
#include "gamedata/unit_classes.h"

// Builds a nearest-first list of the enemies a unit can engage, starting from its row of gLosList.
// BuildTargetList prunes that row, measures each enemy left into a scratch array, then picks the
// smallest distance again and again. Both functions clear marks in gLosList, so building a list
// also changes what the unit is marked as seeing.
int16_t gTargetList[MAX_UNITS];

static constexpr uint8_t kSnipers[] = {45, 143, 147, 164, 235, 242, 249};

static bool IsSniper(uint8_t unitClass) {
    for (uint8_t c : kSnipers)
        if (c == unitClass) return true;
    return false;
}

void PruneTargetRow(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        if (!gLosList[unit][i]) continue;
        const UnitRec& e = gUnit[i];
        if (e.status > UNIT_STATUS_ROUTED || !e.inUse || gLoc[i].hidden ||
            GetSpottingRange(unit, i, GetUnitVision(unit)) > 998)
            gLosList[unit][i] = 0;
    }
}

int16_t BuildTargetList(int16_t unit) {
    for (int16_t& t : gTargetList) t = -1;
    if (unit < 0 || unit >= gUnitCount) return 0;
    static int16_t distance[MAX_UNITS];
    const int enemy = 1 - gLoc[unit].side;
    PruneTargetRow(unit);
    const bool sniper = IsSniper(gUnit[unit].unitClass);
    for (int16_t i = 0; i < gUnitCount; ++i) {
        distance[i] = RANGE_NONE;
        const UnitRec& e = gUnit[i];
        if (!e.inUse || e.side != enemy || e.status > UNIT_STATUS_ROUTED || gLoc[i].hidden)
            continue;
        // A demolition charge needs no mark when a sniper looks, but it must still pass the range
        // and hit chance tests below.
        const bool charge = sniper && e.unitClass == UNIT_CLASS_DEMOLITION;
        if (!gLosList[unit][i] && !charge) continue;
        int16_t d = GetSpottingRange(unit, i, GetUnitVision(unit));
        if (GetShownHitChance(unit, i) == 0) d = RANGE_NONE;
        if (d > 998) {
            gLosList[unit][i] = 0;
            continue;
        }
        distance[i] = d;
    }
    int16_t count = 0;
    for (int16_t j = 0; j < gUnitCount; ++j) {
        int16_t best = -1;
        // The strict comparison keeps the lower index first on a tie: distances 5, 3, 3 give units
        // 1, 2, 0.
        for (int16_t i = 0; i < gUnitCount; ++i)
            if (distance[i] < RANGE_NONE && (best < 0 || distance[i] < distance[best])) best = i;
        if (best < 0) break;
        gTargetList[count++] = best;
        distance[best] = RANGE_NONE;
    }
    return count;
}
