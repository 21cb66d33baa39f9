// The MAP EDIT screen's line tools (see map_edit_internal.h): the first pick marks the start hex,
// a second pick on it lays one piece there, a pick elsewhere lays the segment between the two and
// chooses the pieces of both ends. A segment the layer refuses drops the tool.
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "maps/building_tiles.h"
#include "maps/ground_tiles.h"
#include "maps/linear_features.h"
#include "maps/map_edit_buttons.h"
#include "maps/map_edit_internal.h"
#include "maps/map_preparation.h"
#include "maps/terrain_paint.h"
#include "screens/clear_hex_highlights.h"
#include "shell/hex_edges.h"
#include "shell/input.h"
#include "shell/map_view.h"

namespace {

using SegmentLayer = int16_t (*)(int16_t, int16_t, int16_t, int16_t, int16_t);
using TileChooser = uint16_t (*)(int16_t, int16_t, int16_t*);

enum LineFamily : uint8_t { LINE_ROAD, LINE_STREAM, LINE_HEDGE, LINE_TRENCH };

struct LineToolRec {
    int16_t code;
    SegmentLayer layer;
    TileChooser chooser;
    uint16_t* plane; // the layer the pieces go into
    LineFamily family;
};

const LineToolRec kLineTools[] = {
    {14, LayRoadSegment, ChooseRoadTile, gRoad, LINE_ROAD},
    {15, LayPavedRoadSegment, ChoosePavedRoadTile, gPaved, LINE_ROAD},
    {59, LayRailSegment, ChooseRailTile, gRoad, LINE_ROAD},
    {61, LayTramSegment, ChooseTramTile, gRoad, LINE_ROAD},
    {16, LayStreamSegment, ChooseStreamTile, gRiver, LINE_STREAM},
    {55, LayHedgeSegment, ChooseHedgeTile, gRiver, LINE_HEDGE},
    {56, LayTrenchSegment, ChooseTrenchTile, gRiver, LINE_TRENCH},
};

const LineToolRec* ToolOf(int16_t code) {
    for (const LineToolRec& t : kLineTools)
        if (t.code == code) return &t;
    return nullptr;
}

void ClearBuilding(int16_t x, int16_t y) {
    if (HexAt(x, y)->flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) RemoveBuildingFromHex(x, y);
}

// The chooser's piece for the hex into the tool's layer; a hex that gets none keeps its piece.
void PutPiece(const LineToolRec& t, int16_t x, int16_t y, int16_t* direction) {
    const uint16_t tile = t.chooser(x, y, direction);
    if (tile != TILE_NONE) t.plane[HexIndex(x, y)] = tile;
}

void FinishLine() {
    ApplyBuildingFootprints();
    FinishWaterHexes();
    BuildHexEdges();
    ScrollViewToCursorTight();
}

// A second pick on the start hex: one piece there.
void LaySinglePiece(MapEditStateRec& s, const LineToolRec& t, int16_t x, int16_t y) {
    BeforeMapChange(s);
    PaintTerrainOnHex(x, y, t.code);
    if (t.family == LINE_ROAD) {
        MergeCrossingTiles(x, y);
        t.chooser(x, y, &s.direction); // only the direction is kept
    } else {
        if (t.family != LINE_STREAM) ClearBuilding(x, y);
        PutPiece(t, x, y, &s.direction);
    }
    HexAt(x, y)->mark = 0;
    RequestFullRedraw();
    ScrollViewToCursorTight();
}

void LaySegment(MapEditStateRec& s, const LineToolRec& t, int16_t x, int16_t y) {
    BeforeMapChange(s);
    const int16_t x0 = s.startX, y0 = s.startY;
    const int16_t result = t.layer(x0, y0, x, y, s.direction);
    s.direction = result;
    switch (t.family) {
    case LINE_ROAD:
        PutPiece(t, x, y, &s.direction);
        PutPiece(t, x0, y0, &s.direction);
        ClearHexHighlights();
        ScrollViewToCursorTight();
        break;
    case LINE_STREAM:
        PutPiece(t, x, y, &s.direction);
        PutPiece(t, x0, y0, &s.direction);
        ClearHexHighlights();
        FinishLine();
        break;
    case LINE_HEDGE:
        PutPiece(t, x, y, &s.direction);
        ClearBuilding(x, y);
        PutPiece(t, x0, y0, &s.direction);
        ClearHexHighlights();
        ClearBuilding(x0, y0);
        FinishLine();
        break;
    case LINE_TRENCH:
        PutPiece(t, x, y, &s.direction);
        ClearBuilding(x, y);
        ClearBuilding(x0, y0);
        PutPiece(t, x0, y0, &s.direction);
        ClearHexHighlights();
        FinishLine();
        break;
    }
    s.startX = x;
    s.startY = y;
    RequestFullRedraw();
    if (result == -1) s.code = TERRAIN_CODE_SELECT;
}

} // namespace

void RunLineToolStep(MapEditStateRec& s) {
    ClearMouseClicks();
    const LineToolRec* t = ToolOf(s.code);
    const int tool = LineToolIndex(s.code);
    if (!t || tool < 0) return;
    const int16_t x = gCursorX, y = gCursorY;
    if (!s.started[tool]) {
        s.started[tool] = 1;
        HexAt(x, y)->mark = 1;
        ScrollViewToCursorTight();
        s.startX = x;
        s.startY = y;
        return;
    }
    s.started[tool] = 0;
    if (x == s.startX && y == s.startY)
        LaySinglePiece(s, *t, x, y);
    else
        LaySegment(s, *t, x, y);
}
