// Map drawing: RedrawMapView paints the visible part of the battle map into pane slot 0 for a
// viewing side (terrain, edges, streams, roads and fields with their shadows, the grid, features,
// units, wrecks, markers, air units and their shadows, labels, map texts, smoke, the cursor). Also
// the choice of a unit's sprites, the palette upload, the text colour reset and two pane utilities.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

// Switches the screens toggle.
extern uint8_t gShowUnitLabels;    // unit labels
extern uint8_t gShowMapText;       // map text labels; initially on
extern uint8_t gHideWrecks;        // 1 = wrecks and destroyed units are not drawn
extern uint8_t gSmokeLayerOn;      // 1 = the smoke layer is drawn
extern int16_t gSelectedFormation; // formation whose units are labelled in colour, -1 none
// No formation labelled in colour, as a new battle or a loaded game starts.
void ForgetLabelledFormation();

// The flag mask of DrawTileLayer that draws every cell.
constexpr uint32_t TILE_MASK_ALL = 0x80000000u;

void RedrawMapView(int present, int side);

// Tile id t (file * 250 + frame) of the current zoom's terrain tables at a pane position of the
// map, through the current translation table when translated is set; false when the tile cannot
// be drawn (no such file, frame or level-4 source).
bool DrawTerrainTile(int tile, int sx, int sy, bool translated);
// The table of the last tile file a pass of tiles drew from, so the resource cache is asked once
// for each run of tiles from one file, not for every tile. Good only within one pass, while
// nothing else loads or frees files: each pass starts with a fresh one.
struct TileFileMemoRec {
    int file = -1;
    const uint8_t* table = nullptr;
};
bool DrawTerrainTile(int tile, int sx, int sy, bool translated, TileFileMemoRec* memo);
void DrawTileLayer(const uint16_t (&layer)[MAP_HEX_COUNT], uint32_t mask);
void DrawTileLayer(const int16_t (&layer)[MAP_HEX_COUNT], uint32_t mask);
void DrawTileShadowLayer(const uint16_t (&layer)[MAP_HEX_COUNT], uint32_t mask);

// Sprites (icon file * 100 + frame) at a view cell, spread down the hex by their stack position.
void DrawHexSprite(int i, int j, int sprite, int facing, int stackIndex, int stackCount);
void DrawRotatedHexSprite(int i, int j, int sprite, int angle, int stackIndex, int stackCount);
void DrawSpriteShadow(int i, int j, int sprite, int angle, int stackIndex, int stackCount, int dx,
                      int dy);

void DrawUnitShadows(int side);
void DrawAirShadows(int side);
void DrawMapFeatures(int side);
void DrawGroundObjects(int side);
void DrawAirUnits(int side);
void DrawUnitLabel(int side, int unit);
void DrawMapTexts();
void DrawHexCursor();

// The unit's map object takes the side and the hull and turret sprites of its seasonal icon.
void SetUnitIconFrames(int side, int unit);
// A map object is visible to a side when it is on the map and is the side's or not hidden.
bool IsObjectVisibleTo(int object, int side);

void UploadPalette();    // all 256 entries from gGamePalette
void ResetTextColours(); // byte 9 of the six colour tables back to 10, 11, 14, 15, 13, 118
// Every pixel of the inclusive rectangle of the slot's pane with a colour above 0 becomes 0.
void ClearNonZeroPixels(int slot, int x0, int y0, int x1, int y1);
// Every pixel of the inclusive rectangle dims: 0..15 +128, 16..127 +112, 240..255 -64.
void ShiftPanePixelColours(int slot, int x0, int y0, int x1, int y1);
