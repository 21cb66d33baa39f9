// Obstacle building (see obstacle_building.h).
#include "screens/obstacle_building.h"

#include <algorithm>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/object_location.h"

namespace {

// Puts ten-strength steps of mines on a hex and takes them off again, keeping the object's
// strength and picture, the gMine flag and the side's points in step. Both directions find the
// hex's object in the LOC_MINE range with FindObstacleAt and return false before changing anything
// when a test fails.
constexpr int16_t WIRE_PICTURE = 1491;

bool OnMap(int x, int y) {
    return x >= 0 && y >= 0 && x < gMaxX && y < gMaxY;
}

// Strength 10 gives level 0 (picture 1426), 40 gives level 3 (1429), and the clamp keeps level 3
// for anything stronger.
int16_t MinefieldPicture(int strength) {
    return static_cast<int16_t>(MINEFIELD_PICTURE +
                                std::clamp(strength / MINEFIELD_STEP - 1, 0, 3));
}

} // namespace

int16_t FindObstacleAt(int first, int last, int x, int y) {
    for (int o = first; o <= last; ++o)
        if (gLoc[o].x == x && gLoc[o].y == y) return static_cast<int16_t>(o);
    return -1;
}

bool AddMinefieldAt(int side, int x, int y) {
    if (side < 0 || side > 1 || !OnMap(x, y) || x < 1 || gMineBuy2[side] <= 0) return false;
    const int hex = HexIndex(x, y);
    if (gWire[hex] || (gBlock[hex].flags & HEX_TRENCH)) return false;
    int16_t o = FindObstacleAt(LOC_MINE_FIRST, LOC_MINE_LAST, x, y);
    // Wire objects can occupy the same slot range, so the picture tells them apart.
    if (o >= 0 && gLoc[o].sprite == WIRE_PICTURE) return false;
    // No minefield here yet: take the highest free slot, where free means both coordinates are
    // below 1.
    if (o < 0)
        for (int i = LOC_MINE_LAST; i >= LOC_MINE_FIRST && o < 0; --i)
            if (gLoc[i].x < 1 && gLoc[i].y < 1) o = static_cast<int16_t>(i);
    if (o < 0) return false;
    MapObjectRec& mine = gLoc[o];
    mine.turretFacing = static_cast<int16_t>(mine.turretFacing + MINEFIELD_STEP);
    gMine[hex] = 1;
    gWire[hex] = 0;
    --gMineBuy2[side];
    mine.side = static_cast<int16_t>(side);
    mine.hullFacing = 5;
    mine.sprite = MinefieldPicture(mine.turretFacing);
    mine.hidden = 1;
    SetObjectLocation(o, static_cast<int16_t>(x), static_cast<int16_t>(y));
    return true;
}

bool SubtractMinefieldAt(int side, int x, int y) {
    if (side < 0 || side > 1 || !OnMap(x, y)) return false;
    const int hex = HexIndex(x, y);
    if (gWire[hex]) return false;
    const int16_t o = FindObstacleAt(LOC_MINE_FIRST, LOC_MINE_LAST, x, y);
    if (o < 0 || gLoc[o].turretFacing < MINEFIELD_STEP) return false;
    MapObjectRec& mine = gLoc[o];
    mine.turretFacing = static_cast<int16_t>(mine.turretFacing - MINEFIELD_STEP);
    ++gMineBuy2[side];
    // The object goes only with its last step; until then just the picture changes.
    if (mine.turretFacing == 0) {
        RemoveObjectFromMap(o);
        gMine[hex] = gWire[hex] = 0;
    } else {
        mine.sprite = MinefieldPicture(mine.turretFacing);
    }
    return true;
}
