// Mines left by submunitions (see scattered_mines.h). A hex keeps one minefield object; new mines
// strengthen it, else the last free object of the range is laid there.
#include "combat/scattered_mines.h"

#include <algorithm>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/hex_geometry.h"
#include "shell/object_location.h"
#include "shell/random.h"

// Lays or strengthens one minefield per hex by reusing a fixed range of map objects. A scan finds
// the hex's own object or a free one, the random growth is added, and the hex planes and object
// fields are then written together. The object's turretFacing holds the strength.
constexpr int16_t MINE_PICTURE_FIRST = 1426; // 1426..1429 by strength
constexpr int16_t MINE_FACING_WORD = 5;

void AddScatteredMines(int16_t x, int16_t y) {
    if (!HexOnMap(x, y) || GetHexPlane(gWire, x, y) == 1 || IsHexOnMapBorder(x, y)) return;
    int16_t object = -1;
    int strength = 0;
    for (int16_t i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i) {
        const MapObjectRec& o = gLoc[i];
        if (o.x == x && o.y == y) {
            object = i;
            strength = std::clamp<int>(o.turretFacing, 0, MAX_MINE_STRENGTH);
            break;
        }
        // The scan goes on past a free object, because the hex's own field may lie further on and
        // must win.
        if (o.x < 1 && o.y < 1) {
            object = i;
            strength = 0;
        }
    }
    // With no field here and no free object the mines are dropped before the planes are marked.
    if (object < 0) return;
    strength = std::min(strength + RandomBelow(7) + 4, static_cast<int>(MAX_MINE_STRENGTH));
    SetHexPlane(gMine, x, y, 1);
    SetHexPlane(gMineDetect, x, y, 1);
    MapObjectRec& o = gLoc[object];
    o.turretFacing = static_cast<int16_t>(strength);
    SetObjectLocation(object, x, y);
    o.side = gCurrentSide;
    o.hidden = 0;
    o.sprite = static_cast<int16_t>(MINE_PICTURE_FIRST + std::clamp(strength / 10 - 1, 0, 3));
    o.hullFacing = MINE_FACING_WORD;
    o.turretSprite = -1;
}

void MaybeAddScatteredMines(int16_t x, int16_t y) {
    if (RandomBelow(100) >= 96) AddScatteredMines(x, y);
}
