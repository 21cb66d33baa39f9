// A side's force value (see force_value.h).
#include "frontend/force_value.h"

#include "frontend/purchase_class_sets.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"

// Adds up the side's in-use units in gUnit, by stored cost or by adjusted value, and derives the
// artillery share from the two cost sums. Costs pass through uint16_t, so a unit's cost can never
// lower a sum.
int32_t SumSideUnitCost(int side, int currentValue) {
    int32_t sum = 0;
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side) continue;
        sum += currentValue ? GetAdjustedUnitValue(static_cast<int16_t>(i), 0)
                            : static_cast<uint16_t>(u.cost);
    }
    return sum;
}

uint32_t SumSideArtilleryCost(int side) {
    uint32_t sum = 0;
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.inUse && u.side == side && IsArtilleryUnit(static_cast<int16_t>(i)))
            sum += static_cast<uint16_t>(u.cost);
    }
    return sum;
}

int32_t GetSideArtilleryPercent(int side) {
    const int32_t total = SumSideUnitCost(side, 0);
    if (total == 0) return 0;
    // Widened to 64 bits so that the product with 100 cannot overflow; 250 of 900 gives 25000 /
    // 900 = 27.
    return static_cast<int32_t>(static_cast<int64_t>(SumSideArtilleryCost(side)) * 100 / total);
}
