// The clearing tools (see hex_clearing.h). Objects leave the map through the object service, so
// both coordinates go to -1 and the stacks stay right. A clearing over many hexes looks at each
// map object once, testing it against the zone, instead of scanning the objects hex by hex.
#include "apps/hexforge/hex_clearing.h"

#include <algorithm>
#include <cstdio>

#include "apps/hexforge/editor_notice.h"
#include "apps/hexforge/map_selection.h"
#include "gamedata/map_access.h"
#include "maps/building_tiles.h"
#include "maps/ground_tiles.h"
#include "maps/linear_features.h"
#include "maps/map_reset.h"
#include "shell/hex_edges.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/waits.h"

// Takes craters, rubble and damage objects off a hex, a zone or the whole map. ClearZoneDamage
// serves all three sizes: a single hex is a zone of one, the map a zone from 0,0 to its last hex.
// ClearSelectionTerrain rewrites the hexes itself instead. The selection and whole-map tools renew
// the building footprints once at their end; ClearZoneDamage and the single-hex functions do not.
void ClearRoughForObject(int16_t x, int16_t y, int16_t object) {
    if (!HexOnMap(x, y) || !MapObjectIndexValid(object)) return;
    HexRec& hex = gBlock[HexIndex(x, y)];
    const int16_t sprite = gLoc[object].sprite;
    if (hex.flags != 0 && sprite >= RUBBLE_SPRITE_FIRST && sprite <= RUBBLE_SPRITE_LAST)
        hex.flags &= ~HEX_ROUGH;
}

bool ClearZoneDamage(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, MapWidth() - 1);
    y1 = std::min(y1, MapHeight() - 1);
    // Empty after clipping, or corners out of order: on a map 10 wide, columns 12..15 become 12..9
    // and nothing is touched.
    if (x0 > x1 || y0 > y1) return false;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) gBlock[HexIndex(x, y)].flags &= ~HEX_HOLE;
    // Set by objects only; a zone that loses just craters still returns false.
    bool removed = false;
    for (int k = DAMAGE_OBJECT_FIRST; k < MAX_MAP_OBJECTS; ++k) {
        // Copied before the removal, which sets both coordinates to -1, because the hex index
        // below needs the old place. Objects already at -1 fail the zone test, as x0 and y0 are at
        // least 0 by now.
        const int16_t x = gLoc[k].x, y = gLoc[k].y;
        if (x < x0 || x > x1 || y < y0 || y > y1) continue;
        const auto object = static_cast<int16_t>(k);
        RemoveObjectFromMap(object);
        const int i = HexIndex(x, y);
        gSmoke[i] = -1;
        gBlock[i].mark = 0;
        ClearRoughForObject(x, y, object);
        removed = true;
    }
    return removed;
}

uint8_t ClearHexDamage(int16_t x, int16_t y) {
    if (!HexOnMap(x, y)) return 0;
    return ClearZoneDamage(x, y, x, y) ? 1 : 0;
}

void ResetHexToPlainGround(int16_t x, int16_t y) {
    if (HexOnMap(x, y)) ResetHexGround(HexIndex(x, y));
}

void ClearHexTerrain(int16_t x, int16_t y) {
    if (!HexOnMap(x, y)) return;
    ResetHexToPlainGround(x, y);
    ClearHexDamage(x, y);
}

void ClearSelectionDamage() {
    if (!gSelection.zoneComplete) return;
    // ClearZoneDamage expects the smaller column and row first; an anchor at column 8 with a
    // corner at 3 would clear nothing.
    PutSelectionInOrder();
    const SelectionRec& s = gSelection;
    ClearZoneDamage(s.anchorX, s.anchorY, s.cornerX, s.cornerY);
    ApplyBuildingFootprints();
}

void ClearSelectionTerrain() {
    if (!gSelection.zoneComplete) return;
    PutSelectionInOrder();
    const SelectionRec& s = gSelection;
    for (int x = s.anchorX; x <= s.cornerX; ++x) {
        for (int y = s.anchorY; y <= s.cornerY; ++y) {
            // The zone is not clipped here, so each hex is tested before it is used as an index.
            if (!HexOnMap(x, y)) continue;
            const int i = HexIndex(x, y);
            HexRec& hex = gBlock[i];
            hex.flags = 0;
            hex.height = static_cast<int16_t>(RandomBelow(3));
            hex.obstacleHeight = hex.density = 0;
            hex.smoke = 0;
            gSmoke[i] = -1;
            gRoad[i] = gRiver[i] = gPaved[i] = gField[i] = TILE_NONE;
            gTerrain[i] = GroundTypeTile(gGroundType);
            gTerId[i] = gGroundType;
        }
    }
    // Removal alone is enough here: the loop above has already reset the flags and smoke of these
    // hexes.
    for (int k = DAMAGE_OBJECT_FIRST; k < MAX_MAP_OBJECTS; ++k) {
        const int16_t x = gLoc[k].x, y = gLoc[k].y;
        if (x >= s.anchorX && x <= s.cornerX && y >= s.anchorY && y <= s.cornerY)
            RemoveObjectFromMap(static_cast<int16_t>(k));
    }
    BuildHexEdges();
    ResetMapBorder();
    ApplyBuildingFootprints();
}

void RemoveAllMapDamage() {
    const int w = MapWidth(), h = MapHeight();
    char text[64];
    StartEditorProgress();
    // This pass only reports progress; the call to ClearZoneDamage after it does the clearing.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            std::snprintf(text, sizeof text, "Checking hex %3.3d,%3.3d", x, y);
            ShowEditorProgress(text, x == w - 1 && y == h - 1);
        }
    }
    // Must come before the loop over the objects, which sends them to -1: smoke, marks and rough
    // ground are cleared at the place where each object still stands.
    ClearZoneDamage(0, 0, w - 1, h - 1);
    constexpr int kLastShown = MAX_MAP_OBJECTS - 10;
    for (int k = LOC_WRECK_FIRST; k < MAX_MAP_OBJECTS; ++k) {
        if (k % 10 == 0) {
            // Counted from the first wreck record, 1000: object 1230 shows as 00230.
            std::snprintf(text, sizeof text, "Checking for surplus trenches %5.5d of %5.5d",
                          k - LOC_WRECK_FIRST, MAX_MAP_OBJECTS - LOC_WRECK_FIRST);
            ShowEditorProgress(text, k == kLastShown);
        }
        MapObjectRec& object = gLoc[k];
        // Off the map means -1 in both coordinates; a record with only one of them at -1 is still
        // removed.
        if (object.x != -1 || object.y != -1) RemoveObjectFromMap(static_cast<int16_t>(k));
        object.stackIndex = 0;
        object.stackCount = 1;
    }
    BuildHexEdges();
    ResetMapBorder();
    ApplyBuildingFootprints();
    RetileAllRoads();
    ShowEditorProgress("Task completed!", true);
    DelayMs(2000);
}
