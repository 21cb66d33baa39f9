// Approach directions of the computer's air missions (see mission_approach.h).
#include "ai/mission_approach.h"

#include "ai/hex_path.h"
#include "ai/mission_orders.h"
#include "battle/unit_queries.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

namespace {

// What a hex adds to a direction's score: its occupancy count, for the enemy, against own units.
int HexWeight(int16_t x, int16_t y, int side) {
    // An off-map hex weighs nothing, so rays that leave the map need no test of their own before
    // calling this.
    if (!HexOnMap(x, y)) return 0;
    const int16_t there = FindLiveUnitAtHex(x, y);
    if (there < 0) return 0;
    const int n = gHexOccupancy[HexIndex(x, y)];
    return gLoc[there].side == side ? -n : n;
}

} // namespace

int16_t ScoreApproachDirections(int16_t unit) {
    if (!UnitIndexValid(unit)) return -1;
    const UnitRec& u = gUnit[unit];
    const int side = u.side & 1;
    const int k = CountGroundAttackOrdnance(unit);
    // HexWeight reads gHexOccupancy, so the map has to be built before the first ray is scored.
    BuildHexOccupancyMap(static_cast<int16_t>(side));
    int score[6] = {0, 0, 0, 0, 0, 0};
    static constexpr int16_t kHomeLow[] = {2, 3, 4}, kHomeHigh[] = {0, 1, 5};
    const int16_t* dirs = gScenario.homeEdge[side] ? kHomeHigh : kHomeLow;
    for (int n = 0; n < 3; ++n) {
        const int16_t d = dirs[n];
        // The near side counts three hexes on the way in, steps 1 to 3. The mission hex itself is
        // never scored.
        for (int16_t step = 1; step <= 3; ++step) {
            int16_t x = 0, y = 0;
            StepHexInDirection(d, step, u.missionX, u.missionY, &x, &y);
            score[d] += HexWeight(x, y, side);
        }
        const int16_t back = WrapDirection(static_cast<int16_t>(d + 3));
        // The ray beyond the target is k + 1 hexes long: with 4 rounds counted it covers steps 1
        // to 5. It stops at the map edge, and the limit of 300 bounds it for very large loads.
        for (int step = 1; step <= k + 1 && step < 300; ++step) {
            int16_t x = 0, y = 0;
            StepHexInDirection(back, static_cast<int16_t>(step), u.missionX, u.missionY, &x, &y);
            if (!HexOnMap(x, y)) break;
            score[d] += HexWeight(x, y, side);
        }
    }
    // With top starting at 0 and a strict comparison, a tie keeps the lower direction. The three
    // directions not in dirs stay at 0 and so can't win.
    int16_t best = -1;
    int top = 0;
    for (int16_t d = 0; d < 6; ++d)
        if (score[d] > top) {
            top = score[d];
            best = d;
        }
    return best;
}

void ChooseMissionApproachDirection(int16_t unit) {
    if (!UnitIndexValid(unit)) return;
    UnitRec& u = gUnit[unit];
    if (u.moveClass != MOVE_AIR) return;
    const int16_t d = ScoreApproachDirections(unit);
    const int y = u.missionY;
    // The two edge bands are 15 rows deep or nearly so. Where a low map makes them overlap, top is
    // tested first below.
    const bool top = y<15, bottom = y> gMaxY - 15;
    if (d >= 0) {
        static constexpr uint8_t kExit[6][3] = {{4, 2, 3}, {5, 5, 5}, {4, 4, 4},
                                                {5, 1, 0}, {2, 2, 2}, {1, 1, 1}};
        u.airEntry = static_cast<uint8_t>(d);
        // The row is the entry direction, the column the band: entry 0 leaves by 4 near the top, 2
        // near the bottom and 3 between.
        u.airExit = kExit[d][top ? 0 : bottom ? 1 : 2];
        return;
    }
    const bool high = gScenario.homeEdge[u.side & 1] != 0;
    // Drawn before the bands are tested, so a random number is used up even where the result isn't
    // read. Moving it would shift later rolls.
    const bool second = RandomBelow(1000) < 500;
    if (top || bottom) {
        u.airEntry = high ? 0 : 3;
        u.airExit = high ? 2 : 1;
        // Rows below 11 replace the exit just set: 4 instead of 2, or 5 instead of 1.
        if (y < 11) u.airExit = high ? 4 : 5;
    } else if (high) {
        u.airEntry = second ? 5 : 1;
        u.airExit = second ? 1 : 5;
    } else {
        u.airEntry = second ? 4 : 2;
        u.airExit = second ? 2 : 4;
    }
}
