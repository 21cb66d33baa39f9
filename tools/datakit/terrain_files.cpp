// The terrain shape files "game data/graphics/ter%02dz4.shp": every frame of every file drawn by
// its role (terrain_looks.cpp) and packed into one shape table per file.
#include "tools/datakit/terrain_files.h"

#include <cstdio>

#include "platform/vfx/shape_file.h"
#include "tools/datakit/products.h"
#include "tools/datakit/terrain_art.h"

// Edge overlays cut their ground from the file's first few ground tiles.
constexpr int kEdgeGrounds = 5;

// Only ROLE_GROUND reads grounds, and it must not be empty there, because the edge case takes the
// frame number modulo its size. With five grounds, edge frame 7 is cut from grounds[2].
static KitImageRec DrawTerrainFrame(const KitTerrainFileRec& file, int frame,
                                    const std::vector<KitImageRec>& grounds) {
    switch (file.role) {
    case ROLE_GROUND:
        return frame < KIT_EDGE_FRAMES
                   ? DrawEdgeTile(file, frame, grounds[size_t(frame) % grounds.size()])
                   : DrawGroundTile(file, frame - KIT_GROUND_FIRST);
    case ROLE_STREAM:
    case ROLE_SHORE:
    case ROLE_HEDGE:
    case ROLE_TRENCH:
        return DrawChannelTile(file, frame);
    case ROLE_ROAD:
    case ROLE_RAIL:
        return DrawRoadTile(file, frame);
    case ROLE_TREES:
        return DrawTreeTile(file, frame);
    case ROLE_ORCHARD:
        return DrawOrchardTile(file, frame);
    case ROLE_HOUSES:
        return DrawHouseTile(frame);
    case ROLE_WOODEN_BLOCKS:
        return DrawBlockTile(false, frame);
    case ROLE_STONE_BLOCKS:
        return DrawBlockTile(true, frame);
    case ROLE_SMOKE:
        return DrawSmokeTile(frame);
    case ROLE_CURSOR:
        // Two cursor frames have a picture. The rest return an empty hex image, so each frame
        // still fills its own slot in the shape table.
        if (frame == 1) return DrawCursorTile();
        if (frame == KIT_GROUND_FIRST) return DrawNoGroundTile();
        return MakeHexImage();
    }
    return MakeHexImage();
}

std::vector<uint8_t> BuildTerrainFile(int file) {
    const KitTerrainFileRec& row = KitTerrainFile(file);
    std::vector<std::vector<uint8_t>> shapes;
    const int frames = KitTerrainFrameCount(file);
    std::vector<KitImageRec> grounds;
    if (row.role == ROLE_GROUND) {
        // The grounds come before any frame because the edge overlays at the start of the table
        // already cut from them.
        for (int v = 0; v < kEdgeGrounds; ++v) grounds.push_back(DrawGroundTile(row, v));
    }
    for (int f = 0; f < frames; ++f) {
        // These tiles exist already, so they are encoded from the list instead of drawn twice:
        // frame KIT_GROUND_FIRST + 2 is grounds[2].
        if (row.role == ROLE_GROUND && f >= KIT_GROUND_FIRST && f - KIT_GROUND_FIRST < kEdgeGrounds)
            shapes.push_back(EncodeKitImage(grounds[size_t(f - KIT_GROUND_FIRST)]));
        else
            shapes.push_back(EncodeKitImage(DrawTerrainFrame(row, f, grounds)));
    }
    return BuildShapeTable(shapes);
}

std::string TerrainFileName(int file, int level) {
    // File 7 at level 4 gives "ter07z4.shp"; the whole path takes 30 characters, well inside the
    // buffer.
    char name[64];
    std::snprintf(name, sizeof name, "game data/graphics/ter%02dz%d.shp", file, level);
    return name;
}

void WriteTerrainFiles(const KitOutput& out) {
    for (int file = 0; file < KIT_TERRAIN_FILES; ++file) {
        WriteKitFile(out, TerrainFileName(file, 4), BuildTerrainFile(file));
    }
    // This must stay after the loop, since the other levels are made from the level-4 files
    // written there.
    WriteZoomedTerrainFiles(out);
}
