// The formation screen of the purchase: the unit types one template gives at the battle date,
// class by class, the chosen type of each class, the price and BUY. The purchase screen opens it.
#pragma once

// Runs the screen for the side and template until EXIT, or until nothing more can be bought.
void RunFormationPurchaseList(int side, int formTemplate);
