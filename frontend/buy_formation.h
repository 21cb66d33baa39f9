// Buying a formation: the units of gTemplateUnits (BuildTemplateUnitList for the same template
// and side first) become formations, units and leaders of the side against its points. The
// purchase screens, the force HQ purchase and the computer player buy through it.
#pragma once

#include <cstdint>

// Unit cap of a purchase: a campaign's core force is smaller.
int PurchaseUnitCap();
// Buys what the side can pay of the list; stops quietly when records, points or the cap run out.
void BuyFormation(int side, int formTemplate);
