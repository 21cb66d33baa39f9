// Battle set-up operations: clearing a side's units and formations before a new battle.
#pragma once

// Frees every in-use unit of the side and takes every unit slot's foxhole object off the map.
void RemoveUnitsOfSide(int side);
