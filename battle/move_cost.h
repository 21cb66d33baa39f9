// What entering one hex costs a unit in movement points, or that it cannot enter it
// (MOVE_COST_IMPASSABLE). The move step asks for every hex it tries; the path search and the
// orders screen's move-range display plan with it (forMove 0), so the same numbers decide where
// units go, how far they get and which routes are planned.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"

constexpr int16_t MOVE_COST_IMPASSABLE = 19999;

// The hex a planning caller is expanding from; the slope test of road hexes measures from it.
struct CostFromHexRec {
    uint8_t set;
    int16_t x;
    int16_t y;
};
extern CostFromHexRec gCostFromHex;
// No step origin and no planner's hex, as a new battle or a loaded game starts
// (ResetBattleStatics calls it).
void ResetMoveCostStatics();

int16_t GetHexMoveCost(int16_t x, int16_t y, int16_t unit, uint8_t forMove);

// What the move cost reads of one unit and of the battle's settings, worked out once, so that a
// planner costing many hexes for the same unit (the path search) pays for them once: the costs it
// then gives are GetHexMoveCost's as long as the unit, the settings and gCostFromHex stay as they
// were when it was made.
struct MoveCostUnitRec {
    bool valid;         // a unit index in range; otherwise every hex costs MOVE_COST_IMPASSABLE
    bool computer;      // the unit's side is the computer's: congestion and charges surcharged
    bool air;           // its class moves in the air: 1 wherever it may enter
    bool hover;         // the hovercraft
    bool airborne;      // in the air: no wire, impassable ground passable
    bool dragonStops;   // teeth refuse it
    bool noWire;        // wire refuses it
    bool footWire;      // a foot unit on the ground: wire costs footWireCost, not wireCost
    bool engineer;      // clears known charges, no surcharge
    bool defendsMines;  // its side defends: its own mines cost as known ones
    bool amphibious;    // waterSpeed above 0
    bool boatOnRoad;    // a barge, boat or hovercraft on a water hex's road or bridge
    bool seasonOnRoad;  // winter adds 1 to a cheap road for it
    bool seasonOffRoad; // winter adds 1 to cheap ground off the road for it
    bool frozenStreams; // the streams are frozen
    bool carriesBoat;
    bool forMove;
    bool planningSwimmer; // planning for an amphibious unit of speed 0: dry ground costs 5
    bool impassableSurcharge;
    bool impassableRefused; // impassable ground refuses it (not the foot unit's surcharge)
    uint8_t move;           // column of the cost table
    uint8_t readySurcharge; // 1 when the unit is not ready
    uint8_t wireCost, footWireCost;
    uint8_t amphibiousWaterStep, paddyStep;
    uint8_t railwayCost, softSandCost, snowdriftCost;
    // Table sums: 19999 and more for the movement classes the ground refuses.
    int16_t treesCost, hedgerowCost, mudCost, trenchCost, impassableCost;
    int16_t unit;
    int16_t side;
    int16_t roadFromHeight; // a road slope climbs from this height
    int16_t ownHeight;      // other slopes climb from the unit's own hex
    int16_t width, height;  // map size
};
MoveCostUnitRec PrepareMoveCost(int16_t unit, uint8_t forMove);
// GetHexMoveCost(x, y, mover's unit, mover's forMove).
int16_t UnitHexMoveCost(const MoveCostUnitRec& mover, int16_t x, int16_t y);
// UnitHexMoveCost as if no unit stood on the hex (no congestion, no charge), which is never more
// than the cost with any units there.
int16_t EmptyHexMoveCost(const MoveCostUnitRec& mover, int16_t x, int16_t y);
// The mover of every unit whose record gives the same costs except for the slopes, which this one
// never climbs: with EmptyHexMoveCost, the least any such unit can pay for a hex wherever it
// stands and whoever stands about.
MoveCostUnitRec LeastMoveCostMover(const MoveCostUnitRec& mover);

// The costs one mover's planner has worked out, by what the hexes hold: most hexes of a map hold
// the same few things (ground, features, a unit or two), so most are answered without working
// their cost out again. Good for one MoveCostUnitRec; cleared before it is used with another.
constexpr int MOVE_COST_MEMO_SIZE = 1024;
struct MoveCostMemoRec {
    uint64_t key[MOVE_COST_MEMO_SIZE]; // 0 empty
    int16_t cost[MOVE_COST_MEMO_SIZE];
};
void ClearMoveCostMemo(MoveCostMemoRec* memo);
// UnitHexMoveCost(mover, x, y), from the memo where a hex holding the same was costed before.
int16_t RememberedHexMoveCost(MoveCostMemoRec* memo, const MoveCostUnitRec& mover, int16_t x,
                              int16_t y);
// RememberedHexMoveCost of the rows 1 .. map height - 2 of column x into costs[row]: a sweep down
// a column in memory order, the hexes' keys worked out in one run first. The other entries are
// left as they are.
void RememberedColumnMoveCosts(MoveCostMemoRec* memo, const MoveCostUnitRec& mover, int16_t x,
                               int16_t (&costs)[MAP_MAX_Y]);
// Whether the planning cost of (x, y) depends on the hex the unit comes from (gCostFromHex): a
// planner may keep a hex's cost for the whole of a search only where it does not.
bool MoveCostDependsOnFromHex(int16_t x, int16_t y);
// A demolition charge (class 134) in use on (x, y) of the side or not hidden.
bool KnownDemolitionAtHex(int16_t side, int16_t x, int16_t y);
bool IsSnowMovementUnit(int16_t unit);
// The side is played by the computer (gControlMode names it, or both sides are).
bool IsComputerSide(int16_t side);
// The cost table by terrain row 0..14 and movement class MOVE_FOOT .. MOVE_AIR.
int16_t MoveCostTable(int row, int moveClass);
