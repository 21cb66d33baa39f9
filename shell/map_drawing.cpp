// The map view's redraw and its tile layers (terrain, streams, roads, fields, smoke, the cursor),
// the palette upload, the default text colours and the two pane pixel utilities. The objects on
// the map are drawn by map_drawing_objects.cpp; the edge tiles by hex_edges.cpp.
#include "shell/map_drawing.h"

#include "gamedata/map_access.h"
#include "platform/vfx/vfx.h"
#include "shell/animation.h"
#include "shell/hex_edges.h"
#include "shell/map_scroll_redraw.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"

uint8_t gShowUnitLabels = 0;
uint8_t gShowMapText = 1;
uint8_t gHideWrecks = 0;
uint8_t gSmokeLayerOn = 0;
int16_t gSelectedFormation = -1;

void ForgetLabelledFormation() {
    gSelectedFormation = -1;
}

// Tile shadows fall down and to the left, further at the larger zoom levels.
static constexpr int8_t TILE_SHADOW_OFFSET[ZOOM_LEVELS][2] = {{0, 1},  {0, 2},  {-1, 4},
                                                              {-2, 7}, {-2, 8}, {-3, 12}};

static VfxPane MapPane() {
    return &gPaneClips[PANE_SLOT_MAP];
}

// The current zoom's table of a terrain file, loaded or built from its level-4 file when missing.
static const uint8_t* ZoomedTerrainTable(int file) {
    if (file < 0 || file >= TERRAIN_FILE_COUNT) return nullptr;
    const int z = CurrentZoomIndex();
    if (!LoadCachedResource(static_cast<uint32_t>(gTerrainCacheGroup[z]),
                            static_cast<uint32_t>(file)) &&
        !BuildZoomedTerrainShapes(static_cast<int16_t>(file)))
        return nullptr;
    return gZoomedTerrain[CurrentZoomIndex()][file];
}

// The table and frame of a tile id, or null when it names no drawable frame.
static const uint8_t* TileShape(int tile, int* frame) {
    const int t = static_cast<int16_t>(tile); // 0xFFFF and every other negative id: no tile
    if (t < 0) return nullptr;
    const uint8_t* table = ZoomedTerrainTable(t / TILES_PER_FILE);
    *frame = t % TILES_PER_FILE;
    if (!table || *frame >= VfxShapeCount(table)) return nullptr;
    return table;
}

bool DrawTerrainTile(int tile, int sx, int sy, bool translated, TileFileMemoRec* memo) {
    const int t = static_cast<int16_t>(tile); // 0xFFFF and every other negative id: no tile
    if (t < 0) return false;
    const int file = t / TILES_PER_FILE;
    if (memo->file != file || !memo->table) {
        memo->table = ZoomedTerrainTable(file);
        memo->file = file;
        if (!memo->table) return false;
    }
    // The draw says whether the table holds the frame, as counting it would.
    if (translated)
        return VfxDrawShapeTranslated(MapPane(), memo->table, t % TILES_PER_FILE, sx, sy);
    return VfxDrawShape(MapPane(), memo->table, t % TILES_PER_FILE, sx, sy);
}

bool DrawTerrainTile(int tile, int sx, int sy, bool translated) {
    TileFileMemoRec memo;
    return DrawTerrainTile(tile, sx, sy, translated, &memo);
}

// Calls draw(hex index, sx, sy) for every view cell whose hex is on the map and shares a flag with
// the mask.
template <class Draw> static void ForEachViewCell(uint32_t mask, Draw draw) {
    const ViewCellRec* cells;
    const int count = DrawnViewCells(&cells);
    for (int k = 0; k < count; k++) {
        const ViewCellRec& c = cells[k];
        if (mask != TILE_MASK_ALL && !(gBlock[c.index].flags & mask)) continue;
        draw(c.index, c.sx, c.sy);
    }
}

// The cells' hexes are on the map: their planes are read at the hex's own index; a negative tile
// id draws nothing.
void DrawTileLayer(const uint16_t (&layer)[MAP_HEX_COUNT], uint32_t mask) {
    TileFileMemoRec memo;
    ForEachViewCell(mask, [&](int hex, int sx, int sy) {
        if (static_cast<int16_t>(layer[hex]) >= 0)
            DrawTerrainTile(layer[hex], sx, sy, gBlock[hex].mark != 0, &memo);
    });
}

void DrawTileLayer(const int16_t (&layer)[MAP_HEX_COUNT], uint32_t mask) {
    TileFileMemoRec memo;
    ForEachViewCell(mask, [&](int hex, int sx, int sy) {
        if (layer[hex] >= 0) DrawTerrainTile(layer[hex], sx, sy, gBlock[hex].mark != 0, &memo);
    });
}

void DrawTileShadowLayer(const uint16_t (&layer)[MAP_HEX_COUNT], uint32_t mask) {
    const int8_t* offset = TILE_SHADOW_OFFSET[CurrentZoomIndex()];
    TileFileMemoRec memo;
    ForEachViewCell(mask, [&](int hex, int sx, int sy) {
        if (static_cast<int16_t>(layer[hex]) >= 0)
            DrawTerrainTile(layer[hex], sx + offset[0], sy + offset[1], true, &memo);
    });
}

void DrawHexCursor() {
    if (gCursorHidden || !HexOnMap(gCursorX, gCursorY)) return;
    int frame;
    const uint8_t* table = TileShape(static_cast<uint16_t>(gCursorShape), &frame);
    if (!table) return;
    int sx, sy;
    ViewCellToScreen(gCursorX - gViewX, gCursorY - gViewY, &sx, &sy);
    const int w = CurrentZoom().w;
    // The zoomed tables are scaled already: the cursor is drawn at its own size.
    VfxDrawShapeTransformed(MapPane(), table, frame, sx + w, sy + w, nullptr, 0, 65536, 65536, 0);
}

// Steps 4 to 13 of the redraw: everything but the recording, the present and the cycling.
static void PaintMapView(int side) {
    VfxWipePane(MapPane(), PALETTE_BLACK);
    DrawTileLayer(gTerrain, TILE_MASK_ALL);
    DrawEdgeLayer();
    DrawTileLayer(gRiver, TILE_MASK_ALL);

    VfxSetShapeTranslation(gShadowTable);
    DrawTileShadowLayer(gPaved, HEX_STREAM | HEX_STONE_BRIDGE | HEX_SWAMP | HEX_WATER);
    DrawTileShadowLayer(gRoad, HEX_STREAM | HEX_WOOD_BRIDGE | HEX_SWAMP | HEX_WATER);
    VfxSetShapeTranslation(gMarkTable);
    DrawTileLayer(gRoad, HEX_SLOPE | HEX_STREAM | HEX_ROAD | HEX_WOOD_BRIDGE | HEX_SWAMP |
                             HEX_WATER | HEX_RAILWAY | HEX_TRAMLINE);
    DrawTileLayer(gPaved, HEX_SLOPE | HEX_STREAM | HEX_PAVED_ROAD | HEX_STONE_BRIDGE | HEX_SWAMP |
                              HEX_WATER);

    VfxSetShapeTranslation(gShadowTable);
    DrawTileShadowLayer(gField, HEX_TREES);
    DrawTileShadowLayer(gPaved, HEX_STONE_BUILDING | HEX_WOOD_BUILDING);
    VfxSetShapeTranslation(gMarkTable);
    DrawUnitShadows(side);

    DrawTileLayer(gField, TILE_MASK_ALL);
    DrawTileLayer(gRoad, HEX_TREES);
    DrawTileLayer(gPaved, TILE_MASK_ALL);
    DrawHexGrid();
    DrawMapFeatures(side);
    DrawGroundObjects(side);
    DrawAirShadows(side);
    DrawAirUnits(side);
    DrawMapTexts();
    if (gSmokeLayerOn == 1) DrawTileLayer(gSmoke, TILE_MASK_ALL);
    DrawHexCursor();
}

void RedrawMapView(int present, int side) {
    if (gWaitsEnabled == 0) return;
    // Effects left to play later finish over the old picture first.
    if (AnimationsPending()) RunAnimationFrames();
    if (gPresentHook) RecordEvent(REC_EVENT_VIEW);
    // The zoom builder draws and wipes its pane on the drawing page: after a build the view is
    // painted again, now from resident tables (a few times at most, should the cache evict them).
    // After a scroll only the strips that came into view are painted, on the kept paint.
    if (!RepaintMapViewAfterScroll(side, PaintMapView))
        for (int pass = 0; pass < 3; pass++) {
            const int32_t built = gZoomBuildCount;
            PaintMapView(side);
            if (gZoomBuildCount == built) break;
        }
    KeepMapViewPaint(side);
    if (present) PumpAndPresentPane(PANE_SLOT_MAP);
    StartPaletteCycling();
}

void UploadPalette() {
    for (int i = 0; i < 256; i++) VfxSetPaletteEntry(i, &gGamePalette[i * 3], 0);
}

void ResetTextColours() {
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++)
        gColourTables[t][FONT_PIXEL_INK] = DEFAULT_TEXT_INKS[t];
}

template <class Change>
static void ChangePanePixels(int slot, int x0, int y0, int x1, int y1, Change change) {
    if (slot < 0 || slot >= PANE_SLOT_COUNT || !gPanes[slot]) return;
    VfxPane pane = gPanes[slot];
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            const int c = VfxReadPixel(pane, x, y);
            if (c < 0) continue; // outside the pane
            const int n = change(c);
            if (n != c) VfxWritePixel(pane, x, y, n);
        }
}

void ClearNonZeroPixels(int slot, int x0, int y0, int x1, int y1) {
    ChangePanePixels(slot, x0, y0, x1, y1, [](int c) { return c > 0 ? 0 : c; });
}

void ShiftPanePixelColours(int slot, int x0, int y0, int x1, int y1) {
    ChangePanePixels(slot, x0, y0, x1, y1, [](int c) {
        if (c <= 15) return c + 128;
        if (c <= 127) return c + 112;
        if (c >= 240) return c - 64;
        return c;
    });
}
