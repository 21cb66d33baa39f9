// Both sides of a battle bought by the computer from the kit's pick lists (the U.S. Army, 12,
// against Germany, 44, in 1985, the home edges at column 0 and at the high-x edge) and placed at
// their start lines, the sides' objective hexes not yet chosen, for the tests and benchmarks of the
// computer's deployment and turn. The map and the random source are the caller's.
#pragma once

#include <cstdint>

#include "ai/ai_objectives.h"
#include "ai/computer_player.h"
#include "battle/start_lines.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"

struct ComputerSidesRec {
    int mission0, mission1;
    int32_t points0, points1;
    int turnLimit;
};

inline void BuyComputerSides(const ComputerSidesRec& r) {
    gOobLoaded = -1;
    gControlMode = CONTROL_BOTH_COMPUTER;
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    gScenario.year = 85;
    gScenario.mission[0] = static_cast<uint8_t>(r.mission0);
    gScenario.mission[1] = static_cast<uint8_t>(r.mission1);
    gScenario.homeEdge[0] = 0;
    gScenario.homeEdge[1] = 1;
    gScenario.turnLimit = static_cast<uint8_t>(r.turnLimit);
    for (int side = 0; side < 2; ++side) {
        gAllowed = side == 0 ? r.points0 : r.points1;
        gSpent = 0;
        gMineBuy = 0;
        BuyComputerForce(side, gScenario.nation[side]);
        gMineBuy2[side] = gMineBuy;
    }
    PlaceSidesAtStart(-1);
    gAiObjectiveX[0] = gAiObjectiveX[1] = gAiObjectiveY[0] = gAiObjectiveY[1] = -1;
}
