// The clean slate of the end-of-turn step tests: every game table empty, the unit-type and weapon
// caches and the resident order-of-battle file too (the game tables' reset leaves them), a 40 x 30
// test map at turn `turn`, and no waits behind the steps' messages.
#pragma once

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/type_cache.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"

inline void ClearEndTurnTables() {
    ResetGameTables();
    std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    gOobLoaded = -1;
}

inline void StartEndTurnTest(int turn) {
    ClearEndTurnTables();
    MakeTestMap(40, 30);
    gWaitsEnabled = 0;
    gScenario.turn = static_cast<uint8_t>(turn);
}

inline void EndEndTurnTest() {
    gWaitsEnabled = 1;
    ClearEndTurnTables();
}
