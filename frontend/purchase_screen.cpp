// The purchase screens (see purchase_screen.h).
#include "frontend/purchase_screen.h"

#include "frontend/force_value.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"

// Not built yet. Buys nothing and is never left with EXIT.
bool RunPurchaseScreen(int) {
    return true;
}

// Not built yet. No panel is shown.
void ShowUnitListPanel(int, int16_t, int, int, int) {}

// Not built yet. No landing craft are offered.
void OfferLandingCraft(int) {}

// The share of artillery a mission allows before the opponent is paid for the excess: none for
// an assault, more for an advance against a defence than in a meeting of two advances.
bool ComputeArtilleryOverloadVp(int side, int32_t* points) {
    if (points) *points = 0;
    if (gRebuildActive || side < 0 || side > 1) return false;
    const int32_t p = GetSideArtilleryPercent(side);
    const int64_t a = SumSideArtilleryCost(side);
    const int64_t t = SumSideUnitCost(side, 0);
    int limit = 15;
    double share = 0.15;
    if (gScenario.mission[side] == MISSION_ASSAULT) return false;
    if (gScenario.mission[side] == MISSION_ADVANCE) {
        const bool meeting = gScenario.mission[1 - side] == MISSION_ADVANCE;
        limit = meeting ? 20 : 30;
        share = meeting ? 0.2 : 0.3;
    }
    if (p <= limit) return false;
    const int64_t allowance = static_cast<int64_t>(static_cast<double>(t) * share);
    if (points) *points = static_cast<int32_t>(static_cast<double>(a - allowance) * 0.5);
    return true;
}
