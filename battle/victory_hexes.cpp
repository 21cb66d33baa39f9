// Victory hexes taken by moving or unloading units, and their flag objects (see movement.h).
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "shell/map_view.h"
#include "shell/object_location.h"

// Hands a victory hex to the side of the unit standing on it and redraws its flag.
// CaptureVictoryHex changes the owner first, because PlaceVictoryFlag and SetVictoryFlagObject
// read it from gScenario to choose the picture. PlaceVictoryFlag also moves the cursor to the hex
// and scrolls the view there.
constexpr int VICTORY_HEXES = 21;
constexpr int16_t VICTORY_FLAG_PICTURE_OFFSET = 9500;
constexpr int16_t SAME_NATION_SIDE_1 = 100;
constexpr int FLAG_KIND_VICTORY = 3;

void SetVictoryFlagObject(int16_t i) {
    if (i < 0 || i >= VICTORY_HEXES) return;
    const int owner = gScenario.vhOwner[i];
    // An owner that is neither 0 nor 1 gets the flag of side 0's nation.
    int nation = owner < 2 ? gScenario.nation[owner] : gScenario.nation[0];
    if (owner == 1 && gScenario.nation[0] == gScenario.nation[1]) nation = SAME_NATION_SIDE_1;
    MapObjectRec& flag = gLoc[LOC_VICTORY_FLAG_FIRST + i];
    flag.sprite = static_cast<int16_t>(GetNationFlagIcon(nation, FLAG_KIND_VICTORY) +
                                       VICTORY_FLAG_PICTURE_OFFSET);
    flag.turretSprite = -1;
    flag.side = 2;
    flag.hullFacing = 5;
    flag.turretFacing = 0;
    flag.hidden = 0;
    SetObjectLocation(static_cast<int16_t>(LOC_VICTORY_FLAG_FIRST + i), gScenario.vhX[i],
                      gScenario.vhY[i]);
}

void PlaceVictoryFlag(int16_t i) {
    if (i < 0 || i >= VICTORY_HEXES) return;
    SetVictoryFlagObject(i);
    gCursorX = gScenario.vhX[i];
    gCursorY = gScenario.vhY[i];
    ScrollViewToCursor();
}

void CaptureVictoryHex(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const uint8_t side = gUnit[unit].side;
    for (int16_t i = 0; i < VICTORY_HEXES; ++i)
        if (gScenario.vhX[i] == gLoc[unit].x && gScenario.vhY[i] == gLoc[unit].y &&
            gScenario.vhOwner[i] != side) {
            gScenario.vhOwner[i] = side;
            PlaceVictoryFlag(i);
        }
}
