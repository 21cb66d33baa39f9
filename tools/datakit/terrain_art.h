// The drawing of every kind of level-4 terrain frame. Each function returns one image whose
// origin is the hex's top-left corner (the cursor's is the point the map drawing puts at the
// hex's far corner); terrain_files.cpp calls them frame by frame for every terrain file.
#pragma once

#include "tools/datakit/terrain_looks.h"
#include "tools/datakit/terrain_raster.h"

// A hex-sized image with a small margin round the hex.
KitImageRec MakeHexImage();
// The tone of the file's ground at a point for a given seed (a palette index).
int KitGroundTone(const KitTerrainFileRec& file, double x, double y, uint32_t seed);

// terrain_ground.cpp
KitImageRec DrawGroundTile(const KitTerrainFileRec& file, int variant);
// Edge overlay k: the ground (a drawn ground tile of the file) spilling over the sides of edge
// frame mask k.
KitImageRec DrawEdgeTile(const KitTerrainFileRec& file, int frame, const KitImageRec& ground);
// True for a pixel of a hex image inside the hex grown by about half a pixel (the ground's
// extent) or, with `wide`, by one and a half (the extent of linear pieces).
bool KitHexPixel(int x, int y, bool wide);

// terrain_linear.cpp: linear features by frame (streams, shore, hedgerows, trenches, roads, rails)
KitImageRec DrawChannelTile(const KitTerrainFileRec& file, int frame);
KitImageRec DrawRoadTile(const KitTerrainFileRec& file, int frame);
// The sides a piece frame joins (bit d = direction d), 0 when the frame shows no piece.
int KitChannelJoins(int frame);
int KitRoadJoins(int frame); // frames 0..49; 52..101 are the same pieces paved

// terrain_cover.cpp
KitImageRec DrawTreeTile(const KitTerrainFileRec& file, int variant);
KitImageRec DrawOrchardTile(const KitTerrainFileRec& file, int variant);
KitImageRec DrawHouseTile(int frame);
KitImageRec DrawBlockTile(bool stone, int frame);
KitImageRec DrawSmokeTile(int frame);
KitImageRec DrawCursorTile();
KitImageRec DrawNoGroundTile();
