// The season and climate of a battle from its location and month: the quick battle set-up, the
// location search and tools/mapgen call it before a map is generated for the location.
#pragma once

#include <cstdint>

// Winter chance in percent of climate byte c in a month: c x 3 from December to February, c in
// March and November, 0 from April to October; c itself whenever c is below 3.
int WinterChance(int climate, int month);
// Winter chance in percent of a location's climate byte c in a month: c x 3 from December to
// February, c in March and November, 0 from April to October; c itself whenever c is below 3.
int RegionWinterChance(int regionId, int month);

// Sets gSeason and gClimate from region row regionId (row 0 outside the table) and the month:
// summer when summerOnly or gArid is 1; desert for an arid climate byte; winter when
// RandomBelow(100) is below the winter chance and the chance is above 2 (the number is drawn
// whatever the chance); else summer. gClimate
// becomes 3 for a jungle byte, 0 for an arid one, 2 otherwise. While a scenario map is being
// edited (gMapFlags element 7) the season stays and only the climate is set.
void SetSeasonFromRegion(int regionId, int month, int summerOnly);
