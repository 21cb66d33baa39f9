// The purchase's shared state (see purchase_adjustments.h).
#include "frontend/purchase_adjustments.h"

#include "gamedata/game_state.h"
#include "shell/fractions.h"

int8_t gCurExpMod = 0;
int8_t gCurMoraleMod = 0;
int16_t gSupportMode = 0;
uint8_t gSupportModeOn = 0;
uint8_t gCapturedMode = 0;
uint8_t gOwnNation[2] = {0, 0};
uint8_t gAiBuyTag = 0;
uint8_t gRebuildActive = 0;
uint8_t gPurchaseNoExit = 0;
uint8_t gExpandCore = 0;
uint8_t gCorePurchase = 0;
uint8_t gMapViewEditable = 0;

int RatingNation(int side) {
    if (side < 0 || side > 1) return 0;
    return gCapturedMode ? gOwnNation[side] : gScenario.nation[side];
}

int ApplySupportReduction(int price) {
    if (!gSupportModeOn) return price;
    if (gSupportMode == 1) return TruncatedProduct(price, 0.75);
    if (gSupportMode == 2) return TruncatedProduct(price, 0.5);
    return price;
}
