// The purchase screens of a new battle: the purchase screen and its unit list, landing craft and
// the artillery overload points. The battle driver calls them in its purchase phase.
#pragma once

#include <cstdint>

// The side's purchase; false when the player leaves it with EXIT.
bool RunPurchaseScreen(int side);
// The unit list panel of the purchase screens from the unit given.
void ShowUnitListPanel(int mode, int16_t unit, int a, int b, int c);
// In a beach-landing battle, offers landing craft for the side's units.
void OfferLandingCraft(int side);
// The artillery victory points the side gives the opponent, into points; returns a flag.
bool ComputeArtilleryOverloadVp(int side, int32_t* points);
