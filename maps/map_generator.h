// The random map generator's driver: the battle driver, the campaigns, the map editor and
// tools/mapgen make a battle's map with it from the location's generator levels. The passes
// (relief, water, cover, roads, towns) live in their own files and are called only from here and
// from the editor's commands.
#pragma once

#include <cstdint>

// The eight levels GenerateRandomMap takes as arguments.
struct GeneratorLevelsRec {
    int16_t streams;
    int16_t hillDensity;
    int16_t urbanisation;
    int16_t treeLevel;
    int16_t maxHillHeight;
    int16_t hillBaseSize;
    int16_t grassLevel;
    int16_t roughLevel;
};

// Builds the whole map from the levels, the other generator variables, the map size, the
// location, season, climate and month, and consumes the one-shot requests.
void GenerateRandomMap(int16_t streams, int16_t hillDensity, int16_t urbanisation,
                       int16_t treeLevel, int16_t maxHillHeight, int16_t hillBaseSize,
                       int16_t grassLevel, int16_t roughLevel);
// The same with the levels of a record.
void GenerateRandomMap(const GeneratorLevelsRec& levels);

// Loads region regionId's rows (row 0 outside 0..250): the road and terrain-modifier codes, the
// field level, the river and cover levels, lakes and marsh into their globals; returns the eight
// levels for GenerateRandomMap. The battle driver and the campaigns load a location this way.
GeneratorLevelsRec LoadRegionGenerator(int regionId);

// Sets gJungleMap, loads row gLocationId and generates; with recentre the view is centred again
// at its zoom; off a scenario map the victory hexes are placed again.
void GenerateMapForRegion(uint8_t recentre);

// The base ground type from season, climate, month, location and options.
void AdjustGroundTypeForLocation();
void AdjustGroundTypeForSeason();

// Victory hexes, target points and the sector grid's guide marks of a fresh generation.
void ResetObjectivesAndSectors();

// The typed width digit of the last generation's wide river ('7' when none was asked).
extern char gRiverWidthDigit;
