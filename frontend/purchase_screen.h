// The purchase screens of a new battle: the purchase screen with its template lists, the unit
// list panel, formation deletion with refund, landing craft and the artillery overload points.
// The battle driver calls them in its purchase phase; the formation screen opens from here.
#pragma once

#include <cstdint>

struct ButtonMenuRec;

// The side's purchase; true after DONE, false when the player leaves it with EXIT or Esc.
bool RunPurchaseScreen(int side);
// The unit list panel: the panel picture (with draw), the in-use units of gCurrentSide from
// unit first on; with buttons each unit is button 5000 + unit, with paging the page buttons;
// marked is drawn pressed, and below 0 the buttons delete formations. The last unit shown, -1
// none.
int16_t ShowUnitListPanel(int draw, int16_t first, int withButtons, int withPaging, int marked);
// A purchase screen's page made afresh: the layout, the background, the menu opened empty, no
// help lines and no hover types.
void OpenPurchasePage(ButtonMenuRec* menu);
// The screen whose unit list panel follows: its menu, its panel picture, help lines or none.
void SetUnitListPanelScreen(ButtonMenuRec* menu, const char* picture, bool withoutHelp);
// Deletes the unit's formation with refund; the force HQ, auxiliary and (outside a rebuild)
// core formations are refused.
void DeleteLastFormation(int16_t unit);
// The page start after the formation of unit deleted was deleted from the page first..last; -1
// to go back one page.
int16_t ListStartAfterDelete(int16_t first, int16_t last, int16_t deleted);
// "No units are available..." for a moment.
void ShowNoUnitsMessage();
// The side's nation afterwards: the ALLIES choice.
int PickAlliedNation(int side);
// In a beach-landing battle, offers landing craft for the side's units.
void OfferLandingCraft(int side);
// The artillery victory points the side gives the opponent, into points; true when over.
bool ComputeArtilleryOverloadVp(int side, int32_t* points);
