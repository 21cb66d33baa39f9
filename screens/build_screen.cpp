// The build screen (see build_screen.h): the commands act on the build hex, the last hex clicked
// strictly inside the map border, and only inside the side's building zone.
#include "screens/build_screen.h"
#include "screens/map_side_screen.h"

#include <algorithm>
#include <cctype>

#include "ai/hex_path.h"
#include "ai/obstacle_hexes.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "maps/map_preparation.h"
#include "maps/terrain_paint.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/obstacle_building.h"
#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/hex_edges.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Runs the loop in which a side spends its build points on obstacles, one hex at a time. Clicks
// and number keys set the build hex in BuildStateRec, and Command applies the chosen button to
// that hex after checking the map bounds and the building zone. Trenches go their own way: the
// button starts a small state machine and TrenchClick takes the following map clicks as end
// points. The helpers keep three things in step: the object record in gLoc, the per-hex layers and
// the side's balance in gMineBuy2. Handlers only set the redraw flag; the drawing happens at the
// top of the next pass.
enum : int16_t {
    BUILD_ADD_MINES = 2,
    BUILD_SUB_MINES = 3,
    BUILD_ADD_TEETH = 4,
    BUILD_SUB_TEETH = 5,
    BUILD_ZOOM_IN = 6,
    BUILD_ZOOM_OUT = 7,
    BUILD_QUIT = 8,
    BUILD_ADD_TRENCH = 9,
    BUILD_SUB_TRENCH = 10,
    BUILD_ADD_WIRE = 11,
    BUILD_SUB_WIRE = 12,
};

constexpr int16_t WIRE_PICTURE = 1491;
constexpr int16_t TEETH_PICTURE = 1421;      // + 0..1 at value 10
constexpr int16_t TEETH_MORE_PICTURE = 1423; // + 0..1 from 20

// One sidebar button. The pzbut flag says which of the two shape files its frame number belongs
// to.
struct BuildButtonRec {
    int16_t id, x, y, frame;
    bool pzbut;
    int key;
    const char* help;
};

constexpr BuildButtonRec kBuildButtons[] = {
    {BUILD_ADD_MINES, 4, 20, 144, true, 'a', "Add a Minefield at the Cursor Location\n"},
    {BUILD_SUB_MINES, 36, 20, 148, true, 's', "Subtract a Minefield from the Cursor Location\n"},
    {BUILD_ZOOM_IN, 68, 20, 300, false, '+', "Zoom the Map\n"},
    {BUILD_ADD_TEETH, 4, 50, 152, true, 'd', "Add Dragon's Teeth to the Cursor Location\n"},
    {BUILD_SUB_TEETH, 36, 50, 156, true, 'x', "Subtract Dragon's Teeth from the Cursor Location\n"},
    {BUILD_ZOOM_OUT, 68, 50, 305, false, '-', "Unzoom the Map\n"},
    {BUILD_ADD_TRENCH, 4, 80, 160, true, 't', "Add a fire trench - set start & end points"},
    {BUILD_SUB_TRENCH, 36, 80, 164, true, 'y', "Remove any fire trench from hex"},
    {BUILD_ADD_WIRE, 4, 110, 168, true, 'w', "Add barbed wire to hex"},
    {BUILD_SUB_WIRE, 36, 110, 172, true, 'r', "Remove any barbed wire from hex"},
    {BUILD_QUIT, 36, 140, 440, false, 'q', "Quit the Build Menu\n"},
};

// The button moves Off to Start, the first click in the zone moves Start to End, and the mode then
// stays at End so that each further click adds a segment. Pressing the button again returns to
// Off.
enum class TrenchMode { Off, Start, End };

struct BuildStateRec {
    int side;
    // The build hex. Until one is chosen it is -1, which Command rejects, so the add and subtract
    // buttons do nothing.
    int16_t bx = -1, by = -1;
    TrenchMode trench = TrenchMode::Off;
    // The direction handed to LayTrenchSegment and replaced by its result, so each segment knows
    // how the one before it ran. 99 is the value for a chain that has no segment yet.
    int16_t trenchDir = 99;
    bool redraw = true, done = false;
};

ButtonMenuRec gBuildMenu;

bool Editor() {
    return gMapFlags[MAPFLAG_SCENARIO] != 0;
}

// A value of 10 gives 1421 or 1422 and a value of 20 or more gives 1423 or 1424. The choice within
// a pair is random, so the look may change whenever the value does.
int16_t TeethPicture(int value) {
    return static_cast<int16_t>((value >= 20 ? TEETH_MORE_PICTURE : TEETH_PICTURE) +
                                RandomBelow(2));
}

// Searches an object range from its end for a record that is not on the map, meaning both
// coordinates are below 1. Returns -1 when the range is full, and callers must test for that
// before they index gLoc.
int16_t LastFree(int first, int last) {
    for (int i = last; i >= first; --i)
        if (gLoc[i].x < 1 && gLoc[i].y < 1) return static_cast<int16_t>(i);
    return -1;
}

// Fills in the record of an obstacle and then places it on the map. The caller sets turretFacing
// itself, since for obstacles that field holds a strength or a kind instead of a direction.
void PutObstacle(int16_t o, int side, int x, int y, int16_t picture, int hidden) {
    MapObjectRec& m = gLoc[o];
    m.side = static_cast<int16_t>(side);
    m.hullFacing = 5;
    m.sprite = picture;
    m.hidden = static_cast<uint8_t>(hidden);
    SetObjectLocation(o, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Rebuilds the edge data after trench flags have changed. It works on the whole map, so callers
// change all their hexes first and call it once.
void ReEdge() {
    AddTerrainFeatureEdges();
    FinishWaterHexes();
    BuildHexEdges();
}

void Redraw(BuildStateRec& s) {
    BeginMapSideScreen(&gBuildMenu, -1, s.side);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    if (gScreenWidth == 640) DrawActionIcon(PANE_SLOT_SIDEBAR, 12, 0);
    OpenMenu(&gBuildMenu, 4, 7, -1, "");
    PrintTextAt(38, 4, "BUILD");
    for (const BuildButtonRec& b : kBuildButtons) {
        // The two shape files share gScreenShapes, so the right one must be loaded before each
        // button is added. The frame numbers mean nothing in the other file.
        LoadButtonShapes(b.pzbut ? "pzbut.shp" : "newbut.shp");
        AddPictureButtonHotkey(&gBuildMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key, "%s",
                               "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    LoadButtonShapes("newbut.shp");
    DrawOverviewMap(s.side, 1);
    ClearMessagePane();
    PrintTextAt(20, 4, "%s",
                s.trench != TrenchMode::Off ? "Laying Trenches - select start & end points"
                                            : "MOVE CURSOR TO BUILD HEX");
    PrintTextAt(20, 14, "Build Points %u", static_cast<unsigned>(gMineBuy2[s.side]));
    RestoreTextState(saved);
    PumpAndPresentPane(PANE_SLOT_FULL);
    s.redraw = false;
}

// Adds one step of teeth for one build point. Teeth already on the hex are strengthened in their
// own record; otherwise a free record is taken. Returns false, with nothing spent, when points or
// records have run out or a trench is in the hex.
bool AddTeeth(int side, int x, int y) {
    if (gMineBuy2[side] <= 0 || (gBlock[HexIndex(x, y)].flags & HEX_TRENCH)) return false;
    int16_t o = FindObstacleAt(LOC_DRAGONS_TEETH_FIRST, LOC_DRAGONS_TEETH_LAST, x, y);
    if (o < 0) o = LastFree(LOC_DRAGONS_TEETH_FIRST, LOC_DRAGONS_TEETH_LAST);
    if (o < 0) return false;
    const int hex = HexIndex(x, y);
    // The strength is added to what the record holds. SubtractTeeth brings a record down to 0
    // before it frees it, so a record reused after that starts from nothing.
    gLoc[o].turretFacing = static_cast<int16_t>(gLoc[o].turretFacing + MINEFIELD_STEP);
    gDragon[hex] = 1;
    --gMineBuy2[side];
    PutObstacle(o, side, x, y, TeethPicture(gLoc[o].turretFacing), 0);
    gLoc[o].turretSprite = -1;
    // Teeth replace a building. The assignment overwrites the whole flag word, so the hex loses
    // its other flags too and keeps only HEX_SLOPE.
    if (gBlock[hex].flags & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) {
        gPaved[hex] = 0xFFFF;
        gBlock[hex].flags = HEX_SLOPE;
    }
    return true;
}

// Takes one step away and refunds one point. The object and the gDragon mark go only when the
// strength reaches 0; until then just the picture is chosen again.
bool SubtractTeeth(int side, int x, int y) {
    const int16_t o = FindObstacleAt(LOC_DRAGONS_TEETH_FIRST, LOC_DRAGONS_TEETH_LAST, x, y);
    if (o < 0 || gLoc[o].turretFacing < MINEFIELD_STEP) return false;
    gLoc[o].turretFacing = static_cast<int16_t>(gLoc[o].turretFacing - MINEFIELD_STEP);
    ++gMineBuy2[side];
    if (gLoc[o].turretFacing == 0) {
        RemoveObjectFromMap(o);
        gDragon[HexIndex(x, y)] = 0;
    } else {
        gLoc[o].sprite = TeethPicture(gLoc[o].turretFacing);
    }
    return true;
}

// Wire uses the same object range as minefields, so a hex can take only one of the two. Both the
// hex layers and the object list are checked, and the point is spent only after a record and a
// free hex have been found.
bool AddWire(int side, int x, int y) {
    const int hex = HexIndex(x, y);
    if (x < 1 || gMineBuy2[side] <= 0 || gMine[hex] || gWire[hex] ||
        (gBlock[hex].flags & HEX_TRENCH))
        return false;
    const int16_t there = FindObstacleAt(LOC_MINE_FIRST, LOC_MINE_LAST, x, y);
    if (there >= 0) return false; // wire or a minefield already
    const int16_t o = LastFree(LOC_MINE_FIRST, LOC_MINE_LAST);
    if (o < 0 || !IsHexFreeForObstacle(static_cast<int16_t>(x), static_cast<int16_t>(y)))
        return false;
    // With draws from 0 to 98, the values 81 to 98 give 1005, which is 18 cases in 99; the rest
    // give 1004.
    gLoc[o].turretFacing = RandomBelow(99) > 80 ? 1005 : 1004;
    gMine[hex] = 0;
    gWire[hex] = 1;
    --gMineBuy2[side];
    PutObstacle(o, side, x, y, WIRE_PICTURE, 0);
    return true;
}

// Mines and wire share their records, so gWire must be set and gMine clear before the object found
// here is treated as wire.
bool SubtractWire(int side, int x, int y) {
    const int hex = HexIndex(x, y);
    if (!gWire[hex] || gMine[hex]) return false;
    const int16_t o = FindObstacleAt(LOC_MINE_FIRST, LOC_MINE_LAST, x, y);
    if (o < 0) return false;
    // Cleared before the record is given back, so that a later minefield or wire in the same slot
    // does not inherit the value.
    gLoc[o].turretFacing = 0;
    ++gMineBuy2[side];
    RemoveObjectFromMap(o);
    gMine[hex] = gWire[hex] = 0;
    return true;
}

// Clears one hex of trench and refunds one point. It also ends any trench being laid, because the
// start point kept for it may be the hex just cleared.
bool RemoveTrench(BuildStateRec& s, int x, int y) {
    const int hex = HexIndex(x, y);
    if (!(gBlock[hex].flags & HEX_TRENCH)) return false;
    gBlock[hex].flags &= ~HEX_TRENCH;
    // 0xFFFF marks the hex as having no tile in this layer. The flag and the tile go before
    // ReEdge, so the edges are built from the hex without its trench.
    gRiver[hex] = 0xFFFF;
    s.trench = TrenchMode::Off;
    ReEdge();
    ++gMineBuy2[s.side];
    return true;
}

// Quit, zoom and the trench button are handled first because they need no build hex. Everything
// after them works on (bx, by) and is dropped silently if that hex is unset, off the map or
// outside the zone.
void Command(BuildStateRec& s, int16_t id) {
    s.redraw = true;
    if (id == BUILD_QUIT || id == 9999) {
        s.done = true;
        return;
    }
    if (id == BUILD_ZOOM_IN || id == BUILD_ZOOM_OUT) {
        StepMapZoom(id == BUILD_ZOOM_IN ? 1 : -1, s.side);
        return;
    }
    if (id == BUILD_ADD_TRENCH) {
        // Pressing the button while laying cancels the mode, even with no points left; only
        // starting needs a point.
        if (s.trench != TrenchMode::Off)
            s.trench = TrenchMode::Off;
        else if (gMineBuy2[s.side] > 0)
            s.trench = TrenchMode::Start;
        return;
    }
    const int x = s.bx, y = s.by;
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY || !IsInBuildZone(s.side, x)) return;
    bool changed = false;
    switch (id) {
    case BUILD_ADD_MINES:
        changed = AddMinefieldAt(s.side, x, y);
        break;
    case BUILD_SUB_MINES:
        changed = SubtractMinefieldAt(s.side, x, y);
        break;
    case BUILD_ADD_TEETH:
        changed = AddTeeth(s.side, x, y);
        break;
    case BUILD_SUB_TEETH:
        changed = SubtractTeeth(s.side, x, y);
        break;
    case BUILD_ADD_WIRE:
        changed = AddWire(s.side, x, y);
        break;
    case BUILD_SUB_WIRE:
        changed = SubtractWire(s.side, x, y);
        break;
    case BUILD_SUB_TRENCH:
        changed = RemoveTrench(s, x, y);
        break;
    default:
        break;
    }
    // A refused command leaves the view where it was.
    if (changed) ScrollViewToCursorTight();
}

// Only the clicked column is tested against the zone, and a click outside it changes neither the
// mode nor the start point.
void TrenchClick(BuildStateRec& s, int16_t x, int16_t y) {
    if (!IsInBuildZone(s.side, x)) return;
    if (s.trench == TrenchMode::Start) {
        s.bx = x;
        s.by = y;
        s.trench = TrenchMode::End;
        return;
    }
    // Clicking the start hex again makes a trench of that single hex and ends the mode.
    if (x == s.bx && y == s.by) {
        PaintTerrainOnHex(x, y, TERRAIN_TRENCH);
        gRiver[HexIndex(x, y)] = ChooseTrenchTile(x, y, nullptr);
        s.trench = TrenchMode::Off;
        return;
    }
    s.trenchDir = LayTrenchSegment(s.bx, s.by, x, y, s.trenchDir);
    // The end tiles are chosen after the segment is laid, because the start hex may now join an
    // earlier segment as well as the new one.
    gRiver[HexIndex(s.bx, s.by)] = ChooseTrenchTile(s.bx, s.by, nullptr);
    gRiver[HexIndex(x, y)] = ChooseTrenchTile(x, y, nullptr);
    ReEdge();
    // The end of this segment is the start of the next, so clicks on A, B and C lay A to B and
    // then B to C.
    s.bx = x;
    s.by = y;
    // A result of -1 from LayTrenchSegment or an empty balance ends the chain. The direction goes
    // back to 99, so the next trench does not continue this one.
    if (s.trenchDir == -1 || gMineBuy2[s.side] <= 0) {
        s.trench = TrenchMode::Off;
        s.trenchDir = 99;
    }
}

// While a trench is being laid, any hex on the map is passed on. Otherwise the border is excluded:
// on a map 40 columns wide, columns 1 to 38 can become the build hex, and a border click leaves
// the old one in place.
void Click(BuildStateRec& s) {
    s.redraw = true;
    const int16_t x = gCursorX, y = gCursorY;
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY) return;
    if (s.trench != TrenchMode::Off) {
        TrenchClick(s, x, y);
        return;
    }
    if (x > 0 && x < gMaxX - 1 && y > 0 && y < gMaxY - 1) {
        s.bx = x;
        s.by = y;
        if (gSelectedUnit >= 0 && gSelectedUnit < MAX_UNITS) DrawUnitStatusLine(gSelectedUnit, 1);
    }
}

// The number keys step the cursor; 8 and 2 move it a row without moving the build hex.
bool CursorKey(BuildStateRec& s, int key) {
    // The two arrays are read in parallel: key 1 is direction 2, 3 is 1, 6 is 3, 4 is 0, 7 is 4
    // and 9 is 5. Change them together.
    static const char kKeys[] = "136479";
    static const int kDirections[] = {2, 1, 3, 0, 4, 5};
    for (int i = 0; i < 6; ++i)
        if (key == kKeys[i]) {
            MoveCursorInDirection(kDirections[i], 0, 0, 1);
            s.bx = gCursorX;
            s.by = gCursorY;
            return true;
        }
    if (key == '8' && gCursorY > 0)
        --gCursorY;
    else if (key == '2' && gCursorY < gMaxY - 1)
        ++gCursorY;
    else if (key == '\r')
        Click(s);
    else
        return false;
    return true;
}

} // namespace

// A stored line counts only in campaign mode 3 and when it is not 0. With 40 columns the default
// is 20 and a stored 38 is held to 35. With 8 columns the upper bound would be 3, so it is raised
// to 5 to keep the clamp's bounds in order.
int BuildLine(int side) {
    int line = gMaxX / 2;
    if (side >= 0 && side <= 1 && gCampNum == 3 && gScenario.deployLine[side] != 0)
        line = gScenario.deployLine[side];
    return std::clamp(line, 5, std::max(5, static_cast<int>(gMaxX) - 5));
}

// The home edge decides which side of the line is allowed. The line's own column is included
// either way, so two sides with the same line can both build there. Outside the editor, a side
// other than 0 or 1 may build nowhere.
bool IsInBuildZone(int side, int x) {
    if (Editor()) return true;
    if (side < 0 || side > 1) return false;
    return gScenario.homeEdge[side] == 0 ? x <= BuildLine(side) : x >= BuildLine(side);
}

void RunBuildScreen() {
    BuildStateRec s;
    s.side = gCurrentSide == 1 ? 1 : 0;
    ClearActiveMenus();
    ClearButtonHelp();
    ClearMouseClicks();
    while (!s.done) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (s.redraw) Redraw(s);
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        // Real commands start above 1. The clicks are dropped afterwards so that the press on a
        // button is not also taken as a click on the map.
        if (id > 1) {
            Command(s, id);
            ClearMouseClicks();
        } else if (id == MENU_NONE && gLastKey > 0) {
            const int key = std::tolower(gLastKey);
            gLastKey = 0;
            if (key == VK_ESCAPE) break;
            if (CursorKey(s, key)) s.redraw = true;
        }
        if (s.done) break;
        // From here on, each kind of input is tried only if nothing earlier in the pass asked for
        // a redraw, so one pass acts on one input.
        if (!s.redraw && id == MENU_NONE && HandleOverviewClick(s.side, 1)) {
            CentreViewOnHex(gCursorX, gCursorY, 0, s.side);
            s.redraw = true;
        }
        if (!s.redraw && ApplyScrollKeys()) {
            ClearMouseClicks();
            s.redraw = true;
        }
        if (!s.redraw && PickHexUnderMouse()) Click(s);
        PresentScreen();
    }
    CloseMenu(&gBuildMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}
