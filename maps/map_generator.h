// The random map generator: the battle driver and the campaigns make a battle's map with it from
// the location's generator levels.
#pragma once

void GenerateRandomMap(int streams, int hillDensity, int urbanisation, int trees, int maxHill,
                       int hillBase, int grass, int rough);
