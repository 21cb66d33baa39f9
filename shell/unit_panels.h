// Three panels that draw a unit type's or a unit's armour values around its icon pictures, in the
// current text pane at an origin: the encyclopaedia, purchase and unit screens call them.
#pragma once

#include <cstdint>

constexpr int32_t PANEL_REDUCED_SCALE = 40960; // 0.625 in 16.16

// A type of the resident order-of-battle file, laid out horizontally: hull left, turret right.
void DrawUnitArmourPanel(int x, int y, int type);
// The same type in a compact vertical layout (aircraft, helicopters and a few other classes).
void DrawUnitIconPanel(int x, int y, int type);
// A unit's armour: view 0 and 1 columns AMMO_AP and AMMO_HEAT of its armour table, view 2 its
// reactive armour. fromMap takes the pictures from its map object instead of its icon.
void DrawUnitSideViewPanel(int x, int y, int unit, int fromMap, int view);
