// Tile ids of the pieces of linear map features (streams, roads, hedgerows, trenches) from the
// piece codes that the map generator's tile choosers compute. The shape file comes from a fixed
// row of the ground type table and depends on season and climate.
#pragma once

#include <cstdint>

// The stream tile (gRiver) of a channel piece code; frozen streams in deep winter.
int16_t TerrainIconId(int16_t code);
// The tile of a road-family piece code 988..1031.
int16_t MapObjectIconId(int16_t code);
// The hedgerow tile of a channel piece code.
int16_t VehicleIconId(int16_t code);
// The trench tile of a channel piece code; also sets the text colour of colour table 0 to 10 in
// desert and summer and 14 in winter.
int16_t InfantryIconId(int16_t code);
