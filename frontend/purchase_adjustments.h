// The state a purchase shares between the screens, the buying and the computer player: the
// template modifiers of the formation being bought, the support mode, captured units, the
// computer's buy tag and the campaign modes the purchase screens honour.
#pragma once

#include <cstdint>

extern int8_t gCurExpMod;    // the template being bought: experience modifier
extern int8_t gCurMoraleMod; // and morale modifier (InitBoughtUnit reads both)
// Artillery support: 0 under command, 1 direct support (75 % price), 2 general support (50 %).
extern int16_t gSupportMode;
extern uint8_t gSupportModeOn; // the reduction applies to what is priced now
// While set, the side buys another nation's units as captured equipment: ratings, leader names
// and flags stay the side's own nation, gOwnNation.
extern uint8_t gCapturedMode;
extern uint8_t gOwnNation[2];
extern uint8_t gAiBuyTag;        // copied into every bought unit; 0 for a human purchase
extern uint8_t gRebuildActive;   // the campaign rebuild screen is open
extern uint8_t gPurchaseNoExit;  // the purchase screen offers no EXIT
extern uint8_t gExpandCore;      // a campaign's core force is being expanded
extern uint8_t gCorePurchase;    // a campaign's core force is being bought
extern uint8_t gMapViewEditable; // alias gViewMapMenu: the purchase's map view may edit the map

// The nation whose tables rate the side's units: its own nation while captured units are bought.
int RatingNation(int side);
// The price after the support reduction, when it applies.
int ApplySupportReduction(int price);
