// The generator's scatter and damage passes: every stream and water body gets its valley
// (flattened, stepped banks with mud, marsh, rough and trees by the region's river levels) and
// steep slopes turn rough or into cliffs; after the roads and towns, the region's road-side
// cover and its terrain-modifier case (field boundaries and hedgerows, embankments, war damage).
#pragma once

#include <cstdint>

void ScatterRiversideCover();
void RoughenSteepSlopes();
void ApplyMapDamage();
void AddFieldBoundaries(int16_t mode);
void AddFieldHedgerows();
// Hedgerows beside the roads (alongRoads) and paved roads (alongPaved).
void AddRoadsideHedgerows(uint8_t alongPaved, uint8_t alongRoads);
void AddRoadsideCover();
void RaiseRoadEmbankments(int16_t mode);
void ScatterFeatureDamage(int16_t passes, int16_t fromColumn, int16_t toColumn);
void PlantTreesOnHex(int16_t x, int16_t y);
