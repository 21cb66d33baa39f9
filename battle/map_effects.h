// The battlefield's obstacles and its smoke, fire and damage marks: minefields, wire, dragon's
// teeth and demolition charges met by moving units, engineers clearing them, smoke and dust with
// their drift, burning hexes, collapsing buildings, blown bridges, craters. The move step calls
// the obstacle rules for every hex entered or left; the end of turn runs the engineers and the
// drift; the fire code calls the terrain effects of every shot.
#pragma once

#include <cstdint>

constexpr uint8_t HEX_SMOKE_BURNING = 101;

// A unit enters or leaves the mined hex (x, y).
void EnterMinefield(int16_t x, int16_t y, int16_t unit);
// 1 when an enemy demolition charge on the unit's hex went off.
int16_t TriggerDemolitions(int16_t unit);
void ClearMines(int16_t side);
void ClearDragonTeeth(int16_t side);
void ClearWire(int16_t side);
// Adds smoke or dust to a hex (held at 100; a burning hex stays burning) and sets its picture.
void AddSmokeToHex(int16_t x, int16_t y, int16_t amount);
void DriftAndDecaySmoke();
// A hex n random steps from (x, y).
void ScatterHex(int16_t n, int16_t x, int16_t y, int16_t* outX, int16_t* outY);
// An explosion may blow the hex's bridge and leaves a crater or ruin; -1 crater only, 99 final.
void DestroyHexStructure(int16_t x, int16_t y, int16_t strength);
void ApplyShellToTerrain(int16_t x, int16_t y, int16_t weapon, int16_t blastStructures);
void SpreadFire(int16_t x, int16_t y, int16_t weapon);
// Losses to the foot units in a collapsing building.
void BuildingCollapseCasualties(int16_t x, int16_t y, int16_t maxLosses);
