// The paste buffer (see paste_buffer.h). Odd rows lie half a hex to the right, so a zone keeps
// its shape only when pasted onto rows of the same parity as the ones it came from.
#include "apps/hexforge/paste_buffer.h"

#include "apps/hexforge/editor_notice.h"
#include "apps/hexforge/hex_clearing.h"
#include "apps/hexforge/map_selection.h"
#include "gamedata/map_access.h"
#include "maps/building_tiles.h"
#include "maps/ground_tiles.h"
#include "maps/linear_features.h"
#include "maps/map_reset.h"
#include "shell/hex_edges.h"

// Moves a rectangle of hexes between the map planes and a buffer of the same layout. A copy
// empties the buffer, orders the selection's corners and stores the zone from buffer column 0, row
// 0; a paste replays it from a target hex. Both directions share CopyHex, so a plane added to the
// buffer needs a line in each of its branches. The copy records the parity of its first row, which
// the paste must match.
PasteBufferRec gPasteBuffer = {{}, {}, {}, {}, {}, {}, {}, {}, {}, -1, -1, 0, 0};

void ClearPasteBuffer() {
    PasteBufferRec& b = gPasteBuffer;
    for (int x = 0; x < MAP_MAX_X; ++x) {
        for (int y = 0; y < MAP_MAX_Y; ++y) {
            const int i = HexIndex(x, y);
            b.terrain[i] = GroundTypeTile(gGroundType);
            b.terId[i] = gGroundType;
            b.river[i] = b.road[i] = b.paved[i] = b.field[i] = TILE_NONE;
            b.smoke[i] = -1;
            b.hex[i] = HexRec{};
        }
    }
    b.width = b.height = -1;
    b.full = 0;
    b.sourceRowOdd = 0;
}

// One hex of the map into the buffer, or with toMap set from the buffer onto the map.
static void CopyHex(int mapIndex, int bufferIndex, bool toMap) {
    PasteBufferRec& b = gPasteBuffer;
    const int m = mapIndex, p = bufferIndex;
    if (toMap) {
        gTerrain[m] = b.terrain[p];
        gTerId[m] = b.terId[p];
        gRiver[m] = b.river[p];
        gRoad[m] = b.road[p];
        gPaved[m] = b.paved[p];
        gField[m] = b.field[p];
        gSmoke[m] = b.smoke[p];
        gBlock[m] = b.hex[p];
        gEdge[m] = b.edge[p];
    } else {
        b.terrain[p] = gTerrain[m];
        b.terId[p] = gTerId[m];
        b.river[p] = gRiver[m];
        b.road[p] = gRoad[m];
        b.paved[p] = gPaved[m];
        b.field[p] = gField[m];
        b.smoke[p] = gSmoke[m];
        b.hex[p] = gBlock[m];
        b.edge[p] = gEdge[m];
    }
}

uint8_t CopySelectionToPasteBuffer(uint8_t cut) {
    if (!gSelection.zoneComplete) return 0;
    ClearPasteBuffer();
    // The loops below count upwards from the anchor, and width and height are corner minus anchor
    // plus one, so the corners must be in order first: columns 3 to 7 give a width of 5.
    PutSelectionInOrder();
    const SelectionRec& s = gSelection;
    for (int x = s.anchorX, i = 0; x <= s.cornerX; ++x, ++i) {
        for (int y = s.anchorY, j = 0; y <= s.cornerY; ++y, ++j) {
            if (!HexOnMap(x, y)) continue;
            CopyHex(HexIndex(x, y), HexIndex(i, j), false);
            // The hex is reset only after it has been copied; the other way round the buffer would
            // receive the plain ground.
            if (cut) ResetHexToPlainGround(static_cast<int16_t>(x), static_cast<int16_t>(y));
        }
    }
    if (cut) ClearZoneDamage(s.anchorX, s.anchorY, s.cornerX, s.cornerY);
    gPasteBuffer.width = static_cast<int16_t>(s.cornerX - s.anchorX + 1);
    gPasteBuffer.height = static_cast<int16_t>(s.cornerY - s.anchorY + 1);
    gPasteBuffer.full = 1;
    BuildHexEdges();
    ResetMapBorder();
    ApplyBuildingFootprints();
    const bool odd = (s.anchorY & 1) != 0;
    gPasteBuffer.sourceRowOdd = odd ? 1 : 0;
    ShowEditorNotice(odd ? "Y hex was ODD - can only paste to an ODD Y hex\n"
                         : "Y hex was EVEN - can only paste to an EVEN Y hex\n",
                     2000);
    return 1;
}

void PasteBufferAt(int16_t x, int16_t y) {
    const PasteBufferRec& b = gPasteBuffer;
    if (!b.full) return;
    // With an odd source row and a target y of 4, the paste starts at row 5. The raised y also
    // serves the damage clearing below.
    if ((y & 1) != b.sourceRowOdd) {
        ++y;
        ShowEditorNotice("Y hex was out of synch - Target Y incremented\n", 2000);
    }
    for (int i = 0; i < b.width; ++i) {
        for (int j = 0; j < b.height; ++j) {
            // The test is made per hex, so a zone hanging over the map's border is pasted in part.
            if (HexOnMap(x + i, y + j)) CopyHex(HexIndex(x + i, y + j), HexIndex(i, j), true);
        }
    }
    ClearZoneDamage(x, y, x + b.width - 1, y + b.height - 1);
    BuildHexEdges();
    ResetMapBorder();
    ApplyBuildingFootprints();
    RetileAllRoads();
}
