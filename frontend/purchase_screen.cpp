// The purchase screens (see purchase_screen.h).
#include "frontend/purchase_screen.h"

// Not built yet. Buys nothing and is never left with EXIT.
bool RunPurchaseScreen(int) {
    return true;
}

// Not built yet. No panel is shown.
void ShowUnitListPanel(int, int16_t, int, int, int) {}

// Not built yet. No landing craft are offered.
void OfferLandingCraft(int) {}

// Not built yet. No side gives artillery points.
bool ComputeArtilleryOverloadVp(int, int32_t* points) {
    if (points) *points = 0;
    return false;
}
